/*
 * Presents the map to assistive technologies as one graphic with a button for each pin. A pin's
 * interface is created when pin() is first asked for it and handed to Qt's accessibility cache,
 * which owns it from then on, while m_pins keeps just the ids. The interfaces hold no pin data but
 * look it up in the map by index, so an index is good only for the pin list it was made for, and
 * pinsChanged() has to be called when that list is replaced. Qt reaches all this through
 * mapFactory, once install() has registered it.
 */
#include "map/MapAccessible.h"

#include "map/MapView.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWindow>

#include <algorithm>

namespace {

// One pin of a map: no object of its own, so it keeps the map and its place in the pins.
class MapPinAccessible final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    MapPinAccessible(MapView* map, int index) : m_map(map), m_index(index) {}

    bool isValid() const override
    {
        // A client can hold on to a pin longer than the map or the pin list lasts: the pointer
        // turns null with the widget, and the index can lie past the end of a shorter list. The
        // methods that read a pin's data test this first.
        return m_map && m_index < static_cast<int>(m_map->pins().size());
    }
    QObject* object() const override { return nullptr; }
    // The map may have no native window of its own, so the handle is taken from its top-level
    // widget.
    QWindow* window() const override { return m_map ? m_map->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return m_map ? QAccessible::queryAccessibleInterface(m_map.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid()) {
            return {};
        }
        if (t == QAccessible::Name) {
            return m_map->pinAccessibleName(m_index);
        }
        if (t == QAccessible::Description) {
            const MapPin& pin = m_map->pins()[static_cast<size_t>(m_index)];
            // Works on a copy, since the map's pin must stay as it is. The lines "a" and "b" are
            // read out as "a; b".
            return QString(pin.subtitle).replace(QLatin1Char('\n'), QLatin1String("; "));
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid()) {
            return {};
        }
        // Rounds outwards so that the whole pin is covered: a span from 10.4 to 20.2 becomes 10 to
        // 21. Accessibility clients expect screen coordinates, hence the mapping below.
        const QRect local = m_map->pinRect(m_index).toAlignedRect();
        return {m_map->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        const bool current = m_map->selectedPinIndex() == m_index;
        state.selected = current;
        // Keyboard focus belongs to the map widget, so the selected pin reports it on the map's
        // behalf.
        state.focused = current && m_map->hasFocus();
        // A pin outside the visible part of the map stays a child, so that indices keep matching
        // the pin list, and is only marked as out of view.
        if (!m_map->rect().intersects(m_map->pinRect(m_index).toAlignedRect())) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast to the action base has to come before the conversion to void*: the two base
        // classes lie at different addresses in the object, and the caller casts the result
        // straight back to the action interface.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QString localizedActionDescription(const QString& name) const override
    {
        return name == pressAction()
                   ? QCoreApplication::translate("MapView", "Open the earthquake's details")
                   : QString();
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && isValid()) {
            m_map->activatePin(m_index);
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        return name == pressAction() ? QStringList{QStringLiteral("Return")} : QStringList{};
    }

private:
    QPointer<MapView> m_map;
    int m_index;
};

// Returning null leaves the object to Qt's other factories.
QAccessibleInterface* mapFactory(const QString& key, QObject* object)
{
    if (key == QLatin1String("MapView")) {
        if (auto* map = qobject_cast<MapView*>(object)) {
            return new MapAccessible(map);
        }
    }
    return nullptr;
}

} // namespace

MapAccessible::MapAccessible(MapView* map) : QAccessibleWidget(map, QAccessible::Graphic) {}

// The pins' interfaces stay with the cache here: this one is deleted by the cache itself, at
// times (the end of the process) when it must not be asked to delete others. They are invalid
// once the map is gone.
MapAccessible::~MapAccessible() = default;

void MapAccessible::install()
{
    // The initialiser of a local static runs once, so further calls do not register the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(mapFactory);
        return true;
    }();
    (void)installed;
}

MapView* MapAccessible::map() const
{
    return static_cast<MapView*>(widget());
}

// Const because pin() calls it, which is why m_pins is mutable. Deleting by id also takes the
// interface out of Qt's cache.
void MapAccessible::dropChildren() const
{
    for (const QAccessible::Id id : m_pins) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    m_pins.clear();
}

void MapAccessible::pinsChanged()
{
    dropChildren();
}

QAccessibleInterface* MapAccessible::pin(int index) const
{
    if (!isValid() || index < 0 || index >= static_cast<int>(map()->pins().size())) {
        return nullptr;
    }
    // Covers the first call, when m_pins is still empty, and a changed number of pins. New pins in
    // the same number do not show here; pinsChanged() has to announce them.
    if (m_pins.size() != map()->pins().size()) {
        dropChildren();
        m_pins.assign(map()->pins().size(), 0);
    }
    QAccessible::Id& id = m_pins[static_cast<size_t>(index)];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(new MapPinAccessible(map(), index));
    }
    return QAccessible::accessibleInterface(id);
}

QAccessible::Role MapAccessible::role() const
{
    return QAccessible::Graphic;
}

QString MapAccessible::text(QAccessible::Text t) const
{
    // A name set on the widget takes precedence over this default.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        return QCoreApplication::translate("MapView", "Map");
    }
    return QAccessibleWidget::text(t);
}

int MapAccessible::childCount() const
{
    return isValid() ? static_cast<int>(map()->pins().size()) : 0;
}

QAccessibleInterface* MapAccessible::child(int index) const
{
    return pin(index);
}

int MapAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child) {
        return -1;
    }
    // The search goes by id because m_pins holds no pointers: with ids 5, 0 and 9, the interface
    // with id 9 has index 2. An interface that is no pin of this map gives -1.
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    const auto it = std::find(m_pins.begin(), m_pins.end(), id);
    return it == m_pins.end() ? -1 : static_cast<int>(it - m_pins.begin());
}

QAccessibleInterface* MapAccessible::childAt(int x, int y) const
{
    if (!isValid()) {
        return nullptr;
    }
    // The point comes in screen coordinates, while the map's hit test is given the widget's own. A
    // negative index means that no pin is there.
    const int index = map()->pinIndexAt(map()->mapFromGlobal(QPoint(x, y)));
    return index >= 0 ? pin(index) : nullptr;
}
