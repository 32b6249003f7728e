#pragma once

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

// Draws a cell's colour decoration as a small round mark, like the pins on the map, rather
// than the square swatch Qt draws for a colour; outlined so that it stands out from the rows'
// colours of the palette, light or dark.
class ColourMarkDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QPixmap mark(const QColor& colour, const QColor& outline, int side, qreal ratio) const;

    // A few colours at one size: each drawn once.
    mutable QHash<QString, QPixmap> m_marks;
};
