#include "feed/FeedValue.h"

FeedValue FeedValue::string(const QString& text)
{
    FeedValue value(Kind::String);
    value.m_string = text;
    return value;
}

FeedValue FeedValue::number(double number)
{
    FeedValue value(Kind::Number);
    value.m_number = number;
    return value;
}

QVariant FeedValue::toVariant() const
{
    switch (m_kind) {
    case Kind::Absent:
        return {};
    case Kind::Null:
        return QVariant::fromValue(nullptr);
    case Kind::String:
        return m_string;
    case Kind::Number:
        return m_number;
    }
    return {};
}

bool operator==(const FeedValue& a, const FeedValue& b)
{
    if (a.m_kind != b.m_kind) {
        return false;
    }
    switch (a.m_kind) {
    case FeedValue::Kind::Absent:
    case FeedValue::Kind::Null:
        return true;
    case FeedValue::Kind::String:
        return a.m_string == b.m_string;
    case FeedValue::Kind::Number:
        return a.m_number == b.m_number;
    }
    return false;
}

bool isTsunamiAlert(const FeedValue& value)
{
    return value.isNumber() && value.toNumber() == 1.0;
}
