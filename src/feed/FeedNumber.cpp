#include "feed/FeedNumber.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>

void FeedNumber::setLongNumber(std::string_view text)
{
    double value = 0.0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
        // Beyond the double range: strtod's reading, an infinity or a zero of its sign.
        value = std::strtod(std::string(text).c_str(), nullptr);
    }
    if (std::isfinite(value)) {
        // The shortest text reads back as exactly this value.
        const auto written = std::to_chars(m_text, m_text + textCapacity, value);
        if (written.ec == std::errc()) {
            m_length = static_cast<quint8>(written.ptr - m_text);
            return;
        }
    }
    static_assert(sizeof(double) <= textCapacity);
    m_long = true;
    m_length = 0;
    std::memcpy(m_text, &value, sizeof value);
}

double FeedNumber::value() const
{
    if (m_kind != Kind::Number) {
        return 0.0;
    }
    if (m_long) {
        double value = 0.0;
        std::memcpy(&value, m_text, sizeof value);
        return value;
    }
    double value = 0.0;
    const auto read = std::from_chars(m_text, m_text + m_length, value);
    if (read.ec == std::errc::result_out_of_range) {
        return std::strtod(std::string(m_text, m_length).c_str(), nullptr);
    }
    return value;
}
