#pragma once

#include <QString>
#include <QVariant>

// A value as the feed document gives it: a string, a number or the JSON null, or nothing at
// all when the key is missing. Kept apart from QVariant so that "null" and "missing" cannot be
// confused.
class FeedValue final
{
public:
    enum class Kind
    {
        Absent,
        Null,
        String,
        Number
    };

    FeedValue() = default;
    static FeedValue null() { return FeedValue(Kind::Null); }
    static FeedValue string(const QString& text);
    static FeedValue number(double value);

    Kind kind() const { return m_kind; }
    bool isAbsent() const { return m_kind == Kind::Absent; }
    bool isNull() const { return m_kind == Kind::Null; }
    bool isString() const { return m_kind == Kind::String; }
    bool isNumber() const { return m_kind == Kind::Number; }

    // The string, or a null QString for any other kind.
    const QString& toString() const { return m_string; }
    // The number, or 0 for any other kind.
    double toNumber() const { return m_number; }

    // Absent: an invalid QVariant; null: a QVariant holding std::nullptr_t (valid, isNull());
    // a string: QString; a number: double.
    QVariant toVariant() const;

    friend bool operator==(const FeedValue& a, const FeedValue& b);

private:
    explicit FeedValue(Kind kind) : m_kind(kind) {}

    Kind m_kind = Kind::Absent;
    QString m_string;
    double m_number = 0.0;
};

// The tsunami flag is set only by the number 1; the string "1", 0 or null do not count.
bool isTsunamiAlert(const FeedValue& value);
