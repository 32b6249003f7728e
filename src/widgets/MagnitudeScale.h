#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <vector>

namespace platform {

// One colour scale for earthquakes wherever they are drawn (map pins, the list's marks, the
// legends), so a colour means the same magnitude in every window: yellow for the weak ones
// through orange to red for the strong, darker red beyond 7.
QColor magnitudeColor(double magnitude);

// Magnitudes are drawn in steps of a half between 0 and 10: the step a magnitude falls in.
// Magnitudes that are no number count as 0.
double magnitudeStep(float magnitude);

struct MagnitudeLegendEntry
{
    double magnitude;
    QString label;
};
// The magnitudes a legend shows, weakest first.
const std::vector<MagnitudeLegendEntry>& magnitudeLegend();
// The legend as rich text for tooltips: a dot of each colour with its magnitude.
QString magnitudeLegendHtml();

// WCAG 2 relative luminance of a colour (0 black, 1 white), and the contrast ratio of two
// colours (1 to 21).
double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& a, const QColor& b);
// Marks and symbols must stand out from what surrounds them by at least this ratio.
constexpr double minimumMarkContrast = 3.0;

// The line to draw round a mark of this fill on these backgrounds: the fill's own darker edge
// while the fill stands out from every background by the minimum contrast, else the first of
// darker edges, black and white that does (by a little more: a thin line blends at its edges).
QColor markOutline(const QColor& fill, const QList<QColor>& backgrounds);

} // namespace platform
