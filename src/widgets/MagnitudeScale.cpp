/*
 * Turns magnitudes into colours and half steps, and works out which outline keeps a mark visible.
 * The legend's HTML takes its dots from magnitudeColor, so a change to the scale reaches the
 * tooltip too. markOutline rests on contrastRatio, which in turn compares two relativeLuminance
 * values. The functions share no mutable state.
 */
#include "widgets/MagnitudeScale.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

namespace platform {

QColor magnitudeColor(double magnitude)
{
    // Infinity counts as 0 as well, so it gets the weakest colour, not the darkest red.
    if (!std::isfinite(magnitude)) {
        magnitude = 0.0;
    }
    // Hue falls from 55 degrees at magnitude 1 or less to 0 at 7: magnitude 4 gives t = 0.5, hue
    // 27.5.
    const double t = std::clamp((magnitude - 1.0) / 6.0, 0.0, 1.0);
    // Magnitude 8 gives 0.83; the floor of 0.55 is reached only beyond 10.3.
    const double value = magnitude > 7.0 ? std::max(0.55, 0.95 - (magnitude - 7.0) * 0.12) : 0.95;
    return QColor::fromHsvF(static_cast<float>((55.0 - 55.0 * t) / 360.0), 0.9f,
                            static_cast<float>(value));
}

double magnitudeStep(float magnitude)
{
    const float m = std::isfinite(magnitude) ? std::clamp(magnitude, 0.0f, 10.0f) : 0.0f;
    // Halves round up: 5.25 doubles to 10.5, rounds to 11 and gives 5.5, while 5.2 gives 5.0.
    return static_cast<double>(std::lround(m * 2.0f)) / 2.0;
}

const std::vector<MagnitudeLegendEntry>& magnitudeLegend()
{
    static const std::vector<MagnitudeLegendEntry> entries{
        {1.0, QStringLiteral("1")}, {3.0, QStringLiteral("3")}, {5.0, QStringLiteral("5")},
        {7.0, QStringLiteral("7")}, {9.0, QStringLiteral("9")},
    };
    return entries;
}

QString magnitudeLegendHtml()
{
    // Unbroken lines: a tooltip would otherwise wrap them at its own width.
    QString html =
        QStringLiteral("<nobr>") +
        QCoreApplication::translate("MagnitudeScale", "Colour by magnitude, as on the map:") +
        QStringLiteral("</nobr><br/><nobr>");
    for (const MagnitudeLegendEntry& entry : magnitudeLegend()) {
        html += QStringLiteral("<span style=\"color:%1\">&#x25CF;</span>&nbsp;M%2&nbsp; ")
                    .arg(magnitudeColor(entry.magnitude).name(), entry.label);
    }
    return html + QStringLiteral("</nobr>");
}

double relativeLuminance(const QColor& colour)
{
    // Undoes the sRGB transfer curve, since the weights below apply to linear light.
    const auto channel = [](float value) {
        const double c = static_cast<double>(value);
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // Lighter over darker, so the argument order does not matter; black and white give 1.05 / 0.05
    // = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor markOutline(const QColor& fill, const QList<QColor>& backgrounds)
{
    // True for an empty list, so without backgrounds the plain edge is returned.
    const auto standsOut = [&backgrounds](const QColor& colour, double wanted) {
        return std::all_of(backgrounds.begin(), backgrounds.end(), [&](const QColor& back) {
            return contrastRatio(colour, back) >= wanted;
        });
    };
    const QColor edge = fill.darker(160);
    // The fill is tested here, not the edge, which may itself contrast less.
    if (standsOut(fill, minimumMarkContrast)) {
        return edge;
    }
    // A line of a pixel or so is smoothed into the background at its edges: it needs more.
    constexpr double lineContrast = minimumMarkContrast * 1.25;
    // Order matters: the first candidate reaching 3.75 against every background wins, so the
    // fill's own hue is preferred.
    for (const QColor& candidate : {edge, fill.darker(250), QColor(Qt::black), QColor(Qt::white)}) {
        if (standsOut(candidate, lineContrast)) {
            return candidate;
        }
    }
    // Backgrounds both light and dark: the darkest line stands out from the light ones.
    return QColor(Qt::black);
}

} // namespace platform
