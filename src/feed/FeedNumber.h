#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <cstring>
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
    static FeedNumber number(std::string_view text)
    {
        FeedNumber number(Kind::Number);
        if (text.size() > textCapacity) {
            number.setLongNumber(text);
        } else {
            std::memcpy(number.m_text, text.data(), text.size());
            number.m_length = static_cast<quint8>(text.size());
        }
        return number;
    }
    // The same for a token that lies in a text ending at textEnd: where the text goes on for
    // textCapacity bytes, they are copied as one block, without a copy of variable length.
    static FeedNumber numberInText(std::string_view token, const char* textEnd)
    {
        if (token.size() > textCapacity || textEnd - token.data() < qsizetype(textCapacity)) {
            return number(token);
        }
        FeedNumber number(Kind::Number);
        std::memcpy(number.m_text, token.data(), textCapacity);
        number.m_length = static_cast<quint8>(token.size());
        return number;
    }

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
    // A text too long to keep: the shortest text of its value where that fits, which reads
    // back as the same value; otherwise the value itself, without a text.
    void setLongNumber(std::string_view text);

    // Only the first m_length characters count; the rest is never read. While m_long, the
    // first bytes hold the value instead (a double, unaligned: a record holds several of
    // these, and 16 bytes each keep them small).
    char m_text[textCapacity];
    quint8 m_length = 0;
    Kind m_kind = Kind::Absent;
    bool m_long = false;
};
