#include "feed/FeedNumber.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>

FeedNumber FeedNumber::number(std::string_view text)
{
    FeedNumber number(Kind::Number);
    if (text.size() <= textCapacity) {
        std::memcpy(number.m_text, text.data(), text.size());
        number.m_length = static_cast<quint8>(text.size());
        return number;
    }
    number.m_long = true;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), number.m_longValue);
    if (read.ec == std::errc::result_out_of_range) {
        // Beyond the double range: strtod's reading, an infinity or a zero of its sign.
        number.m_longValue = std::strtod(std::string(text).c_str(), nullptr);
    }
    if (std::isfinite(number.m_longValue)) {
        const auto written =
            std::to_chars(number.m_text, number.m_text + textCapacity, number.m_longValue);
        number.m_length =
            written.ec == std::errc() ? static_cast<quint8>(written.ptr - number.m_text) : 0;
    }
    return number;
}

double FeedNumber::value() const
{
    if (m_kind != Kind::Number) {
        return 0.0;
    }
    if (m_long) {
        return m_longValue;
    }
    double value = 0.0;
    const auto read = std::from_chars(m_text, m_text + m_length, value);
    if (read.ec == std::errc::result_out_of_range) {
        return std::strtod(std::string(m_text, m_length).c_str(), nullptr);
    }
    return value;
}
