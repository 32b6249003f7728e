#include "feed/CoordinateText.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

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

// The text in UTF-16 (QString) or UTF-8 (a listing's bytes); all but the degree sign is ASCII.
template <typename Char, std::size_t capacity> class TextBuffer
{
public:
    void put(char16_t c) { m_text[m_size++] = static_cast<Char>(c); }
    void putDegreeSign()
    {
        if constexpr (sizeof(Char) == 1) {
            put(0xc2);
            put(0xb0);
        } else {
            put(degreeSign);
        }
    }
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
    const Char* data() const { return m_text.data(); }
    qsizetype size() const { return m_size; }

private:
    std::array<Char, capacity> m_text;
    qsizetype m_size = 0;
};

// Everything a feed can hold in a sane coordinate goes through the quick path; the rest (huge
// values, infinities) is left to printf itself.
bool fitsQuickPath(const Sexagesimal& s)
{
    return s.degrees < 1e9 && s.minutes < 1e9 && s.seconds < 1e9;
}

template <typename Buffer>
void putHalf(Buffer& out, char16_t letter, const Sexagesimal& s, int degreeWidth)
{
    out.put(letter);
    out.put(u' ');
    out.putWhole(s.degrees, degreeWidth);
    out.putDegreeSign();
    out.put(u' ');
    out.putWhole(s.minutes, 2);
    out.put(u'\'');
    out.put(u' ');
    out.putSeconds(s.seconds);
    out.put(u'"');
}

struct Halves
{
    char16_t latitudeLetter;
    char16_t longitudeLetter;
    Sexagesimal latitude;
    Sexagesimal longitude;
};

Halves halvesOf(float latitude, float longitude)
{
    return {latitude > 0 ? u'N' : u'S', longitude > 0 ? u'E' : u'W', sexagesimal(latitude),
            sexagesimal(longitude)};
}

bool fitsQuickPath(const Halves& h)
{
    return fitsQuickPath(h.latitude) && fitsQuickPath(h.longitude);
}

QString printedText(const Halves& h)
{
    return QString::asprintf("%c %02.0f\u00B0 %02.0f' %06.3f\",   %c %03.0f\u00B0 %02.0f' %06.3f\"",
                             static_cast<char>(h.latitudeLetter), h.latitude.degrees,
                             h.latitude.minutes, h.latitude.seconds,
                             static_cast<char>(h.longitudeLetter), h.longitude.degrees,
                             h.longitude.minutes, h.longitude.seconds);
}

template <typename Buffer> void putText(Buffer& out, const Halves& h)
{
    putHalf(out, h.latitudeLetter, h.latitude, 2);
    out.put(u',');
    out.put(u' ');
    out.put(u' ');
    out.put(u' ');
    putHalf(out, h.longitudeLetter, h.longitude, 3);
}

} // namespace

QString coordinateText(float latitude, float longitude)
{
    const Halves h = halvesOf(latitude, longitude);
    if (!fitsQuickPath(h)) {
        return printedText(h);
    }
    TextBuffer<char16_t, 96> out;
    putText(out, h);
    return QString(reinterpret_cast<const QChar*>(out.data()), out.size());
}

qsizetype coordinateTextUtf8(float latitude, float longitude, char* out)
{
    const Halves h = halvesOf(latitude, longitude);
    if (!fitsQuickPath(h)) {
        const QByteArray printed = printedText(h).toUtf8();
        const qsizetype size = std::min<qsizetype>(printed.size(), coordinateTextUtf8Capacity);
        std::memcpy(out, printed.constData(), static_cast<std::size_t>(size));
        return size;
    }
    TextBuffer<char, 128> text;
    putText(text, h);
    std::memcpy(out, text.data(), static_cast<std::size_t>(text.size()));
    return text.size();
}
