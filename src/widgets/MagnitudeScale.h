#pragma once

#include <QColor>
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

} // namespace platform
