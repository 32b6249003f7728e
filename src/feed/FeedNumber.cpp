#include "feed/FeedNumber.h"

#include <charconv>
#include <cmath>
#include <cstring>

FeedNumber FeedNumber::number(double value, std::string_view text)
{
    FeedNumber number(Kind::Number);
    number.m_value = value;
    if (text.size() <= textCapacity) {
        std::memcpy(number.m_text, text.data(), text.size());
        number.m_length = static_cast<quint8>(text.size());
    } else if (std::isfinite(value)) {
        // The shortest text that reads back as the same double.
        const auto result = std::to_chars(number.m_text, number.m_text + textCapacity, value);
        number.m_length =
            result.ec == std::errc() ? static_cast<quint8>(result.ptr - number.m_text) : 0;
    }
    return number;
}
