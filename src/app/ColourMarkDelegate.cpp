#include "app/ColourMarkDelegate.h"

#include "widgets/MagnitudeScale.h"

#include <QPainter>

#include <algorithm>

QPixmap ColourMarkDelegate::mark(const QColor& colour, const QColor& outline, int side,
                                 qreal ratio) const
{
    const QString key = QStringLiteral("%1/%2/%3/%4")
                            .arg(colour.name(QColor::HexArgb), outline.name(QColor::HexArgb))
                            .arg(side)
                            .arg(ratio);
    if (const auto it = m_marks.constFind(key); it != m_marks.cend()) {
        return *it;
    }
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(outline, 1.0));
        painter.setBrush(colour);
        painter.drawEllipse(QRectF(0.5, 0.5, side - 1.0, side - 1.0));
    }
    m_marks.insert(key, pixmap);
    return pixmap;
}

void ColourMarkDelegate::initStyleOption(QStyleOptionViewItem* option,
                                         const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant decoration = index.data(Qt::DecorationRole);
    if (decoration.typeId() != QMetaType::QColor) {
        return;
    }
    const int side = std::max(6, option->fontMetrics.height() * 3 / 5);
    const qreal ratio = option->widget ? option->widget->devicePixelRatioF() : 1.0;
    const QColor fill = decoration.value<QColor>();
    const QPalette& palette = option->palette;
    const QColor outline = platform::markOutline(
        fill, {palette.color(QPalette::Base), palette.color(QPalette::AlternateBase)});
    option->icon = QIcon(mark(fill, outline, side, ratio));
    option->decorationSize = QSize(side, side);
    option->features |= QStyleOptionViewItem::HasDecoration;
}
