#include "feed/CoordinateText.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

struct Sexagesimal
{
    double degrees;
    double minutes;
    double seconds;
};

// The minutes and seconds are worked out in 32-bit floats on purpose: the text must show
// exactly what that arithmetic gives.
Sexagesimal sexagesimal(float value)
{
    const double a = std::fabs(static_cast<double>(value));
    const double degrees = std::trunc(a);
    const float m = static_cast<float>(a - degrees) * 60.0f;
    const float minutes = std::trunc(m);
    const float seconds = (m - minutes) * 60.0f;
    return {degrees, static_cast<double>(minutes), static_cast<double>(seconds)};
}

constexpr char16_t degreeSign = u'\u00B0';

class TextBuffer
{
public:
    void put(char16_t c) { m_text[m_size++] = c; }
    // A whole number below 10^19, zero-padded to width.
    void putWhole(double value, int width)
    {
        auto whole = static_cast<std::uint64_t>(value);
        std::array<char16_t, 20> digits{};
        int count = 0;
        do {
            digits[static_cast<std::size_t>(count++)] = char16_t(u'0' + whole % 10);
            whole /= 10;
        } while (whole != 0);
        for (int pad = width - count; pad > 0; --pad) {
            put(u'0');
        }
        while (count > 0) {
            put(digits[static_cast<std::size_t>(--count)]);
        }
    }
    // Three decimals, zero-padded to six characters, rounded as printf rounds. The seconds are a
    // widened float, so seconds * 1000 is exact in a double (24 + 10 bits) and rounding it to the
    // nearest integer, ties to even, is exactly printf's correctly rounded "%.3f".
    void putSeconds(double value)
    {
        const auto thousandths = static_cast<std::uint64_t>(std::nearbyint(value * 1000.0));
        putWhole(static_cast<double>(thousandths / 1000), 2);
        put(u'.');
        const auto fraction = static_cast<unsigned>(thousandths % 1000);
        put(char16_t(u'0' + fraction / 100));
        put(char16_t(u'0' + fraction / 10 % 10));
        put(char16_t(u'0' + fraction % 10));
    }
    QString text() const { return QString(reinterpret_cast<const QChar*>(m_text.data()), m_size); }

private:
    std::array<char16_t, 96> m_text;
    qsizetype m_size = 0;
};

// Everything a feed can hold in a sane coordinate goes through the quick path; the rest (huge
// values, infinities) is left to printf itself.
bool fitsQuickPath(const Sexagesimal& s)
{
    return s.degrees < 1e9 && s.minutes < 1e9 && s.seconds < 1e9;
}

void putHalf(TextBuffer& out, char16_t letter, const Sexagesimal& s, int degreeWidth)
{
    out.put(letter);
    out.put(u' ');
    out.putWhole(s.degrees, degreeWidth);
    out.put(degreeSign);
    out.put(u' ');
    out.putWhole(s.minutes, 2);
    out.put(u'\'');
    out.put(u' ');
    out.putSeconds(s.seconds);
    out.put(u'"');
}

} // namespace

QString coordinateText(float latitude, float longitude)
{
    const char16_t latitudeLetter = latitude > 0 ? u'N' : u'S';
    const char16_t longitudeLetter = longitude > 0 ? u'E' : u'W';
    const Sexagesimal lat = sexagesimal(latitude);
    const Sexagesimal lon = sexagesimal(longitude);

    if (!fitsQuickPath(lat) || !fitsQuickPath(lon)) {
        return QString::asprintf(
            "%c %02.0f\u00B0 %02.0f' %06.3f\",   %c %03.0f\u00B0 %02.0f' %06.3f\"",
            static_cast<char>(latitudeLetter), lat.degrees, lat.minutes, lat.seconds,
            static_cast<char>(longitudeLetter), lon.degrees, lon.minutes, lon.seconds);
    }
    TextBuffer out;
    putHalf(out, latitudeLetter, lat, 2);
    out.put(u',');
    out.put(u' ');
    out.put(u' ');
    out.put(u' ');
    putHalf(out, longitudeLetter, lon, 3);
    return out.text();
}
