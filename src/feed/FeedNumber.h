#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <string_view>

// A number of the feed as the feed wrote it: its value and its text ("7.9", "8.806", "12"),
// told apart from a JSON null, a missing key and a value of another kind (a string where a
// number belongs). The text is kept inline, so a record holds several of these without a
// single allocation.
class FeedNumber final
{
public:
    enum class Kind : quint8
    {
        Absent,
        Null,
        Number,
        Other
    };

    // The longest number text kept as written; a longer one is written out from its value.
    static constexpr std::size_t textCapacity = 14;

    FeedNumber() = default;
    static FeedNumber null() { return FeedNumber(Kind::Null); }
    static FeedNumber other() { return FeedNumber(Kind::Other); }
    // A number token as the JSON text has it; its value is read when asked for.
    static FeedNumber number(std::string_view text);

    Kind kind() const { return m_kind; }
    bool isNumber() const { return m_kind == Kind::Number; }
    // The value, or 0 for any other kind.
    double value() const;
    // The feed's text of the number; empty for any other kind.
    std::string_view textUtf8() const { return std::string_view(m_text, m_length); }
    QString text() const { return QString::fromLatin1(m_text, static_cast<qsizetype>(m_length)); }
    // A number as a double; anything else as an invalid QVariant.
    QVariant toVariant() const { return isNumber() ? QVariant(value()) : QVariant(); }

    friend bool operator==(const FeedNumber& a, const FeedNumber& b)
    {
        return a.m_kind == b.m_kind && a.textUtf8() == b.textUtf8();
    }

private:
    explicit FeedNumber(Kind kind) : m_kind(kind) {}

    // A text too long to keep: its value, and the shortest text of that value.
    double m_longValue = 0.0;
    // Only the first m_length characters count; the rest is never read.
    char m_text[textCapacity];
    quint8 m_length = 0;
    Kind m_kind = Kind::Absent;
    bool m_long = false;
};
