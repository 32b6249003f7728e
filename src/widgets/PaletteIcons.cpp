/*
 * Supplies toolbar icons, taken from the desktop's theme when it has the named one and otherwise
 * drawn with QPainter by an icon engine. The engine keeps only the symbol and works out colour and
 * size at each paint, so a change of palette needs no new icon. Painting directly and asking for a
 * pixmap both end in the same paint().
 */
#include "widgets/PaletteIcons.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <cmath>

namespace platform {
namespace {

class SymbolIconEngine final : public QIconEngine
{
public:
    explicit SymbolIconEngine(ToolbarSymbol symbol) : m_symbol(symbol) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette palette = QGuiApplication::palette();
        const QColor colour = palette.color(
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
        // The symbol is drawn in the largest centred square: a 32 by 20 rectangle gives a side of
        // 20, starting 6 from the left.
        const double side = std::min(rect.width(), rect.height());
        const QRectF box(rect.x() + (rect.width() - side) / 2.0,
                         rect.y() + (rect.height() - side) / 2.0, side, side);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        if (m_symbol == ToolbarSymbol::Reload) {
            // A ninth of the side, which is 2 at a side of 18, but never thinner than 1.5.
            const double pen = std::max(1.5, side / 9.0);
            const QRectF ring = box.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2);
            painter->setPen(QPen(colour, pen, Qt::SolidLine, Qt::FlatCap));
            painter->setBrush(Qt::NoBrush);
            // From the top, round the clock to a quarter before the top; the arrow points on.
            painter->drawArc(ring, 90 * 16, -280 * 16);
            const double r = ring.width() / 2.0;
            // Qt counts arc angles anticlockwise from three o'clock, in sixteenths of a degree.
            // The arc ends at 90 - 280 = -190 degrees, the same direction as 170, so a change to
            // its span must be repeated here. The sine is subtracted below because y grows
            // downwards.
            const double angle = (90.0 + 80.0) * M_PI / 180.0; // where the arc ends
            const QPointF end(ring.center().x() + r * std::cos(angle),
                              ring.center().y() - r * std::sin(angle));
            const double head = side * 0.2;
            QPainterPath arrow;
            arrow.moveTo(end + QPointF(head, 0.0));
            arrow.lineTo(end + QPointF(-head * 0.2, -head));
            arrow.lineTo(end + QPointF(-head * 0.2, head));
            arrow.closeSubpath();
            painter->setPen(Qt::NoPen);
            painter->setBrush(colour);
            painter->drawPath(arrow);
        } else {
            QPainterPath triangle;
            triangle.moveTo(box.left() + side * 0.28, box.top() + side * 0.18);
            triangle.lineTo(box.left() + side * 0.82, box.top() + side * 0.5);
            triangle.lineTo(box.left() + side * 0.28, box.top() + side * 0.82);
            triangle.closeSubpath();
            painter->setPen(Qt::NoPen);
            painter->setBrush(colour);
            painter->drawPath(triangle);
        }
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // A new pixmap starts with undefined pixels, which would show around the symbol.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new SymbolIconEngine(m_symbol); }
    QString key() const override { return QStringLiteral("TremlaSymbol"); }

private:
    ToolbarSymbol m_symbol;
};

} // namespace

QIcon ownToolbarIcon(ToolbarSymbol symbol)
{
    // The icon takes ownership of the engine.
    return QIcon(new SymbolIconEngine(symbol));
}

QIcon toolbarIcon(const QString& themeName, ToolbarSymbol symbol)
{
    const QIcon themed = QIcon::fromTheme(themeName);
    return themed.isNull() ? ownToolbarIcon(symbol) : themed;
}

} // namespace platform
