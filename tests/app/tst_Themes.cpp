#include "app/ColourMarkDelegate.h"
#include "map/MapView.h"
#include "widgets/MagnitudeScale.h"
#include "widgets/PaletteIcons.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

namespace {

struct Theme
{
    const char* name;
    QColor window;
    QColor base;
    QColor alternateBase;
    QColor buttonText;
};

// A light theme as Qt's own, and dark ones as the common desktops ship them.
const Theme themes[] = {
    {"light", QColor(0xef, 0xef, 0xef), QColor(0xff, 0xff, 0xff), QColor(0xf7, 0xf7, 0xf7),
     QColor(0x00, 0x00, 0x00)},
    {"dark grey", QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a), QColor(0x42, 0x42, 0x42),
     QColor(0xff, 0xff, 0xff)},
    {"dark blue-grey", QColor(0x2a, 0x2e, 0x32), QColor(0x1b, 0x1e, 0x20), QColor(0x23, 0x26, 0x29),
     QColor(0xfc, 0xfc, 0xfc)},
};

QPalette paletteOf(const Theme& theme)
{
    QPalette palette;
    palette.setColor(QPalette::Window, theme.window);
    palette.setColor(QPalette::Base, theme.base);
    palette.setColor(QPalette::AlternateBase, theme.alternateBase);
    palette.setColor(QPalette::ButtonText, theme.buttonText);
    palette.setColor(QPalette::Button, theme.window);
    return palette;
}

// The highest contrast of any pixel of the image against the background, weighting each pixel
// by its opacity over that background.
double bestContrast(const QImage& image, const QColor& background)
{
    double best = 1.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            best = std::max(best, platform::contrastRatio(image.pixelColor(x, y), background));
        }
    }
    return best;
}

} // namespace

// Readable under light and dark themes alike: the list's magnitude marks, the map's pins and
// our own toolbar icons keep a contrast of at least 3:1 with what lies around them.
class TestThemes final : public QObject
{
    Q_OBJECT

private slots:
    void contrastRatioIsWcags()
    {
        QCOMPARE(platform::contrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(platform::contrastRatio(Qt::white, Qt::white), 1.0);
        // #767676 on white is the palest grey with 4.5:1.
        QVERIFY(qAbs(platform::contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) - 4.54) < 0.01);
        QVERIFY(qAbs(platform::contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white) - 4.48) < 0.01);
    }

    void listMarksStandOut_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<double>("magnitude");
        for (int t = 0; t < int(std::size(themes)); ++t) {
            for (double m = 0.0; m <= 10.0; m += 0.5) {
                QTest::addRow("%s, M%.1f", themes[t].name, m) << t << m;
            }
        }
    }
    void listMarksStandOut()
    {
        QFETCH(int, theme);
        QFETCH(double, magnitude);
        const Theme& th = themes[theme];
        // The mark as the table draws it, in a cell of each of the rows' colours.
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), platform::magnitudeColor(magnitude), Qt::DecorationRole);
        QTableView view;
        view.setPalette(paletteOf(th));
        ColourMarkDelegate delegate;
        for (const QColor& row : {th.base, th.alternateBase}) {
            QImage cell(40, 24, QImage::Format_ARGB32);
            cell.fill(row);
            QStyleOptionViewItem option;
            option.initFrom(&view);
            option.widget = &view;
            option.palette = paletteOf(th);
            option.rect = cell.rect();
            option.features |= QStyleOptionViewItem::Alternate;
            {
                QPainter painter(&cell);
                delegate.paint(&painter, option, model.index(0, 0));
            }
            const double contrast = bestContrast(cell, row);
            QVERIFY2(contrast >= platform::minimumMarkContrast,
                     qPrintable(QStringLiteral("%1:1 on %2").arg(contrast).arg(row.name())));
        }
    }

    void pinsStandOutFromTheMap_data()
    {
        QTest::addColumn<double>("magnitude");
        for (double m = 0.0; m <= 10.0; m += 0.5) {
            QTest::addRow("M%.1f", m) << m;
        }
    }
    void pinsStandOutFromTheMap()
    {
        QFETCH(double, magnitude);
        const QColor fill = platform::magnitudeColor(magnitude);
        const QColor outline =
            platform::markOutline(fill, {MapView::seaColor(), MapView::landColor()});
        for (const QColor& ground : {MapView::seaColor(), MapView::landColor()}) {
            const double contrast = std::max(platform::contrastRatio(fill, ground),
                                             platform::contrastRatio(outline, ground));
            QVERIFY2(contrast >= platform::minimumMarkContrast,
                     qPrintable(QStringLiteral("%1:1 on %2").arg(contrast).arg(ground.name())));
        }
    }

    void outlineKeepsTheMarksOwnEdgeWhereTheFillStandsOut()
    {
        // A red mark on white needs no help: its edge is its own darker red, as it always was.
        const QColor red = platform::magnitudeColor(7.0);
        QVERIFY(platform::contrastRatio(red, Qt::white) >= platform::minimumMarkContrast);
        QCOMPARE(platform::markOutline(red, {Qt::white}), red.darker(160));
        // The dark red of the strongest is lost on a dark row; its line is light.
        const QColor strongest = platform::magnitudeColor(9.0);
        const QColor dark(0x2a, 0x2a, 0x2a);
        QVERIFY(platform::contrastRatio(strongest, dark) < platform::minimumMarkContrast);
        QVERIFY(platform::relativeLuminance(platform::markOutline(strongest, {dark})) > 0.5);
    }

    void ownToolbarIconsFollowThePalette_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<int>("symbol");
        for (int t = 0; t < int(std::size(themes)); ++t) {
            QTest::addRow("%s, reload", themes[t].name)
                << t << int(platform::ToolbarSymbol::Reload);
            QTest::addRow("%s, automatic reload", themes[t].name)
                << t << int(platform::ToolbarSymbol::AutoReload);
        }
    }
    void ownToolbarIconsFollowThePalette()
    {
        QFETCH(int, theme);
        QFETCH(int, symbol);
        const QPalette before = QGuiApplication::palette();
        QApplication::setPalette(paletteOf(themes[theme]));
        const QIcon icon = platform::ownToolbarIcon(static_cast<platform::ToolbarSymbol>(symbol));
        QImage image(24, 24, QImage::Format_ARGB32);
        image.fill(themes[theme].window);
        {
            QPainter painter(&image);
            icon.paint(&painter, image.rect());
        }
        QApplication::setPalette(before);
        QVERIFY(bestContrast(image, themes[theme].window) >= 7.0);
    }
};

QTEST_MAIN(TestThemes)
#include "tst_Themes.moc"
