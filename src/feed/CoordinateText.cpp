#include "feed/CoordinateText.h"

#include <array>
#include <charconv>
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
    void putLatin1(const char* begin, const char* end)
    {
        while (begin != end) {
            put(static_cast<unsigned char>(*begin++));
        }
    }
    // A whole number of at most 19 digits, zero-padded to width.
    void putWhole(double value, int width)
    {
        std::array<char, 24> digits{};
        const auto [end, ec] =
            std::to_chars(digits.data(), digits.data() + digits.size(),
                          static_cast<std::uint64_t>(value));
        (void)ec;
        for (int pad = width - static_cast<int>(end - digits.data()); pad > 0; --pad) {
            put(u'0');
        }
        putLatin1(digits.data(), end);
    }
    // Three decimals, rounded as printf rounds, zero-padded to six characters.
    void putSeconds(double value)
    {
        std::array<char, 48> digits{};
        const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                             std::chars_format::fixed, 3);
        (void)ec;
        for (int pad = 6 - static_cast<int>(end - digits.data()); pad > 0; --pad) {
            put(u'0');
        }
        putLatin1(digits.data(), end);
    }
    QString text() const { return QString(reinterpret_cast<const QChar*>(m_text.data()), m_size); }

private:
    std::array<char16_t, 96> m_text{};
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
        return QString::asprintf("%c %02.0f\u00B0 %02.0f' %06.3f\",   %c %03.0f\u00B0 %02.0f' %06.3f\"",
                                 static_cast<char>(latitudeLetter), lat.degrees, lat.minutes,
                                 lat.seconds, static_cast<char>(longitudeLetter), lon.degrees,
                                 lon.minutes, lon.seconds);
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
