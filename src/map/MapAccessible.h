#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

#include <vector>

class MapView;

// What assistive technologies see of a map view: a graphic named "Map" whose children are its
// pins, in their order, each named by its magnitude, place and distance, with one action that
// opens the earthquake's details. The pins' interfaces are made as they are asked for and
// dropped when the map gets new pins.
class MapAccessible final : public QAccessibleWidget
{
public:
    explicit MapAccessible(MapView* map);
    ~MapAccessible() override;

    // Makes Qt ask us for every map view; once per process, after the application exists.
    static void install();
    // The map's pins were replaced: the children made for the old ones go.
    void pinsChanged();
    // The interface of the pin, made on first use; null for no such pin.
    QAccessibleInterface* pin(int index) const;

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    MapView* map() const;
    void dropChildren() const;

    mutable std::vector<QAccessible::Id> m_pins; // 0 where none was made yet
};
