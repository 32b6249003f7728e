#pragma once

#include <QString>
#include <QtGlobal>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

// The first place where a text breaks the JSON grammar (RFC 8259), and what breaks it there.
struct JsonSyntaxError
{
    enum class Kind
    {
        Empty,                  // nothing but whitespace
        UnexpectedCharacter,    // where a value should start
        ExpectedKey,            // an object's key must be a string
        ExpectedColon,          // after a key
        ExpectedCommaOrBrace,   // after a value in an object
        ExpectedCommaOrBracket, // after a value in an array
        InvalidNumber,
        InvalidEscape,
        ControlCharacter, // unescaped, inside a string
        InvalidUtf8,
        EndsEarly,
        ContentAfterEnd,
        TooDeep,
    };
    Kind kind;
    // Where in the text, in bytes from its start.
    qsizetype offset;
};

// Objects and arrays nest at most this deep, as in Qt's own reader.
inline constexpr int maxJsonDepth = 1024;

// 3 when the text starts with a UTF-8 byte-order mark, which a reader may skip (RFC 8259, 8.1).
qsizetype jsonByteOrderMarkLength(std::string_view text);

// "not JSON: <what> at line L, column C (byte offset B)": lines count LF, CR LF and lone CR
// breaks, columns count characters, both from 1, after the byte-order mark; the offset counts
// bytes of the whole text from 0.
QString describeJsonSyntaxError(std::string_view text, const JsonSyntaxError& error);

// A place in a text with its line and column, counted as describeJsonSyntaxError counts them.
struct JsonTextMark
{
    qsizetype offset = 0;
    qsizetype line = 1;
    qsizetype column = 1;
};

// Where the counting starts: right after the byte-order mark, at line 1, column 1.
JsonTextMark jsonTextStart(std::string_view text);

// The mark at offset to, counted on from an earlier one. Reads the text from the earlier mark up
// to and including the byte at to.
JsonTextMark advancedJsonTextMark(std::string_view text, const JsonTextMark& from, qsizetype to);

// The same description, counted on from a mark at or before the error: for a text whose bytes
// before the mark may be gone.
QString describeJsonSyntaxError(std::string_view text, const JsonSyntaxError& error,
                                const JsonTextMark& from);

// The contents of a string (what lies between its quotes) with its escapes resolved, in UTF-8.
// A \u escape of half a surrogate pair without its other half right after it becomes U+FFFD.
// Only for contents the scanner has passed.
std::string unescapedJsonString(std::string_view contents);

enum class JsonLiteral
{
    True,
    False,
    Null
};

namespace jsonscan {

bool isUtf8(std::string_view text);
// Where the first byte lies that does not belong to well-formed UTF-8; the size if none.
qsizetype firstInvalidUtf8(std::string_view text);

// A handler that also wants to know where each object stands in the text: objectOpensAt(p) with
// p at its '{' right before beginObject(), objectClosesAt(p) with p right after its '}' right
// before endObject().
template <typename Handler>
concept HearsObjectPlaces = requires(Handler& handler, const char* p) {
    handler.objectOpensAt(p);
    handler.objectClosesAt(p);
};

// A one-pass check of the grammar that tells a handler what it passes, in document order:
//   beginObject(), then key(contents, escaped) before each member's value, endObject();
//   beginArray(), endArray(); string(contents, escaped), number(token), literal(JsonLiteral).
// Contents and tokens are views into the text; escaped says whether the contents hold any
// escape. The encoding is not checked here (see scanJson). What the handler heard before an
// error counts for nothing.
template <typename Handler> class GrammarScanner
{
public:
    GrammarScanner(std::string_view text, Handler& handler)
        : m_begin(reinterpret_cast<const Byte*>(text.data())), m_p(m_begin),
          m_end(m_begin + text.size()), m_handler(handler)
    {
    }

    std::optional<JsonSyntaxError> run()
    {
        m_p += jsonByteOrderMarkLength(
            std::string_view(reinterpret_cast<const char*>(m_begin), m_end - m_begin));
        skipWhitespace();
        if (m_p == m_end) {
            return JsonSyntaxError{JsonSyntaxError::Kind::Empty, m_end - m_begin};
        }
        if (!document()) {
            return m_error;
        }
        return std::nullopt;
    }

private:
    using Byte = unsigned char;
    using Kind = JsonSyntaxError::Kind;

    static bool isWhitespace(Byte c)
    {
        constexpr std::uint64_t spaces =
            (1ull << ' ') | (1ull << '\n') | (1ull << '\r') | (1ull << '\t');
        return c <= ' ' && ((spaces >> c) & 1) != 0;
    }

    static bool isDigit(Byte c) { return c >= '0' && c <= '9'; }

    // A byte that would run on from a number or a literal into one bad token ("12abc", "nul").
    static bool continuesToken(Byte c)
    {
        const Byte lower = c | 0x20;
        return isDigit(c) || (lower >= 'a' && lower <= 'z') || c == '.' || c == '+' || c == '-' ||
               c >= 0x80;
    }

    static int hexValue(Byte c)
    {
        if (isDigit(c)) {
            return c - '0';
        }
        const Byte lower = c | 0x20;
        return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
    }

    static std::string_view view(const Byte* from, const Byte* to)
    {
        return std::string_view(reinterpret_cast<const char*>(from),
                                static_cast<std::size_t>(to - from));
    }

    bool fail(Kind kind, const Byte* at)
    {
        m_error = JsonSyntaxError{kind, at - m_begin};
        return false;
    }

    void skipWhitespace()
    {
        while (m_p < m_end && isWhitespace(*m_p)) {
            ++m_p;
        }
    }

    // A state machine whose states are the labels: a value is due, a member (key) is due, or a
    // value has just ended. Whitespace before a due value or member has been skipped.
    bool document()
    {
    value:
        if (m_p == m_end) {
            return fail(Kind::EndsEarly, m_end);
        }
        // Strings and numbers first: they are most values of a feed.
        if (*m_p == '"') {
            std::string_view contents;
            bool escaped = false;
            if (!string(contents, escaped)) {
                return false;
            }
            m_handler.string(contents, escaped);
            goto afterValue;
        }
        if (isDigit(*m_p) || *m_p == '-') {
            const Byte* const start = m_p;
            if (!number()) {
                return false;
            }
            m_handler.number(view(start, m_p));
            goto afterValue;
        }
        switch (*m_p) {
        case '{':
            if (!open(true)) {
                return false;
            }
            if constexpr (HearsObjectPlaces<Handler>) {
                m_handler.objectOpensAt(reinterpret_cast<const char*>(m_p));
            }
            m_handler.beginObject();
            ++m_p;
            skipWhitespace();
            if (m_p < m_end && *m_p == '}') {
                ++m_p;
                close();
                goto afterValue;
            }
            goto member;
        case '[':
            if (!open(false)) {
                return false;
            }
            m_handler.beginArray();
            ++m_p;
            skipWhitespace();
            if (m_p < m_end && *m_p == ']') {
                ++m_p;
                close();
                goto afterValue;
            }
            goto value;
        case 't':
            if (!literal("true", 4)) {
                return false;
            }
            m_handler.literal(JsonLiteral::True);
            goto afterValue;
        case 'f':
            if (!literal("false", 5)) {
                return false;
            }
            m_handler.literal(JsonLiteral::False);
            goto afterValue;
        case 'n':
            if (!literal("null", 4)) {
                return false;
            }
            m_handler.literal(JsonLiteral::Null);
            goto afterValue;
        default:
            return fail(Kind::UnexpectedCharacter, m_p);
        }

    member:
        if (m_p == m_end) {
            return fail(Kind::EndsEarly, m_end);
        }
        if (*m_p != '"') {
            return fail(Kind::ExpectedKey, m_p);
        }
        {
            std::string_view contents;
            bool escaped = false;
            if (!string(contents, escaped)) {
                return false;
            }
            m_handler.key(contents, escaped);
        }
        skipWhitespace();
        if (m_p == m_end) {
            return fail(Kind::EndsEarly, m_end);
        }
        if (*m_p != ':') {
            return fail(Kind::ExpectedColon, m_p);
        }
        ++m_p;
        skipWhitespace();
        goto value;

    afterValue:
        skipWhitespace();
        if (m_depth == 0) {
            return m_p == m_end || fail(Kind::ContentAfterEnd, m_p);
        }
        if (m_p == m_end) {
            return fail(Kind::EndsEarly, m_end);
        }
        if (*m_p == ',') {
            ++m_p;
            skipWhitespace();
            if (m_inObject) {
                goto member;
            }
            goto value;
        }
        if (*m_p == (m_inObject ? '}' : ']')) {
            ++m_p;
            close();
            goto afterValue;
        }
        return fail(m_inObject ? Kind::ExpectedCommaOrBrace : Kind::ExpectedCommaOrBracket, m_p);
    }

    // The nesting, one bit a level, set for an object.
    bool open(bool object)
    {
        if (m_depth == maxJsonDepth) {
            return fail(Kind::TooDeep, m_p);
        }
        const std::uint64_t bit = std::uint64_t(1) << (m_depth % 64);
        std::uint64_t& word = m_objects[m_depth / 64];
        word = object ? word | bit : word & ~bit;
        ++m_depth;
        m_inObject = object;
        return true;
    }

    void close()
    {
        const bool object = m_inObject;
        --m_depth;
        m_inObject = m_depth > 0 && ((m_objects[(m_depth - 1) / 64] >> ((m_depth - 1) % 64)) & 1);
        if (object) {
            if constexpr (HearsObjectPlaces<Handler>) {
                m_handler.objectClosesAt(reinterpret_cast<const char*>(m_p));
            }
            m_handler.endObject();
        } else {
            m_handler.endArray();
        }
    }

    bool literal(const char* word, std::ptrdiff_t length)
    {
        const std::ptrdiff_t left = m_end - m_p;
        if (left < length) {
            const bool cutShort = std::memcmp(m_p, word, static_cast<std::size_t>(left)) == 0;
            return cutShort ? fail(Kind::EndsEarly, m_end) : fail(Kind::UnexpectedCharacter, m_p);
        }
        if (std::memcmp(m_p, word, static_cast<std::size_t>(length)) != 0 ||
            (left > length && continuesToken(m_p[length]))) {
            return fail(Kind::UnexpectedCharacter, m_p);
        }
        m_p += length;
        return true;
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?, and no letter, digit or sign right after.
    bool number()
    {
        const Byte* const start = m_p;
        const Byte* p = m_p;
        const auto digits = [&] {
            if (p == m_end) {
                return fail(Kind::EndsEarly, m_end);
            }
            if (!isDigit(*p)) {
                return fail(Kind::InvalidNumber, start);
            }
            p = digitsEnd(p + 1);
            return true;
        };
        if (*p == '-') {
            ++p;
        }
        if (p < m_end && *p == '0') {
            ++p;
        } else if (!digits()) {
            return false;
        }
        if (p < m_end && *p == '.') {
            ++p;
            if (!digits()) {
                return false;
            }
        }
        if (p < m_end && (*p | 0x20) == 'e') {
            ++p;
            if (p < m_end && (*p == '+' || *p == '-')) {
                ++p;
            }
            if (!digits()) {
                return false;
            }
        }
        if (p < m_end && continuesToken(*p)) {
            return fail(Kind::InvalidNumber, start);
        }
        m_p = p;
        return true;
    }

    // The first byte from p on that is no digit, or the end. Eight bytes at a time: the length
    // of a run of digits is hard to predict, and a byte loop mispredicts its end nearly always.
    const Byte* digitsEnd(const Byte* p) const
    {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        while (m_end - p >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, sizeof word);
            // Zero bytes for '0' to '9': high half 3, low half at most 9.
            const std::uint64_t high = (word & 0xf0f0f0f0f0f0f0f0u) ^ 0x3030303030303030u;
            const std::uint64_t low =
                ((word & 0x0f0f0f0f0f0f0f0fu) + 0x0606060606060606u) & 0xf0f0f0f0f0f0f0f0u;
            if (const std::uint64_t other = high | low) {
                return p + __builtin_ctzll(other) / 8;
            }
            p += 8;
        }
#endif
        while (p < m_end && isDigit(*p)) {
            ++p;
        }
        return p;
    }

    // The first quote, backslash or control character from p on, or the end.
    const Byte* stringStop(const Byte* p) const
    {
#if defined(__SSE2__)
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i backslash = _mm_set1_epi8('\\');
        const __m128i lastControl = _mm_set1_epi8(0x1f);
        while (m_end - p >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(bytes, lastControl), bytes);
            const int hits = _mm_movemask_epi8(_mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)),
                control));
            if (hits != 0) {
                return p + __builtin_ctz(static_cast<unsigned>(hits));
            }
            p += 16;
        }
#endif
        while (p < m_end && *p != '"' && *p != '\\' && *p >= 0x20) {
            ++p;
        }
        return p;
    }

    // The string whose opening quote is at m_p.
    [[gnu::always_inline]] bool string(std::string_view& contents, bool& escaped)
    {
        const Byte* const start = m_p + 1;
        const Byte* p = start;
        for (;;) {
            p = stringStop(p);
            if (p == m_end) {
                return fail(Kind::EndsEarly, m_end);
            }
            if (*p == '"') {
                contents = view(start, p);
                m_p = p + 1;
                return true;
            }
            if (*p != '\\') {
                return fail(Kind::ControlCharacter, p);
            }
            escaped = true;
            if (!escape(p)) {
                return false;
            }
        }
    }

    // The escape at p (a backslash); p moves past it. The grammar takes any four hex digits
    // after \u, also half of a surrogate pair without its other half: such a half reads as
    // U+FFFD (see unescapedJsonString).
    bool escape(const Byte*& p)
    {
        if (m_end - p < 2) {
            return fail(Kind::EndsEarly, m_end);
        }
        switch (p[1]) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            p += 2;
            return true;
        case 'u':
            break;
        default:
            return fail(Kind::InvalidEscape, p);
        }
        int unit = 0;
        if (!codeUnit(p, unit)) {
            return false;
        }
        p += 6;
        return true;
    }

    // The four hex digits of the \u escape at p.
    bool codeUnit(const Byte* p, int& unit)
    {
        unit = 0;
        for (int i = 2; i < 6; ++i) {
            if (p + i == m_end) {
                return fail(Kind::EndsEarly, m_end);
            }
            const int digit = hexValue(p[i]);
            if (digit < 0) {
                return fail(Kind::InvalidEscape, p);
            }
            unit = unit * 16 + digit;
        }
        return true;
    }

    const Byte* const m_begin;
    const Byte* m_p;
    const Byte* const m_end;
    Handler& m_handler;
    std::uint64_t m_objects[maxJsonDepth / 64] = {};
    int m_depth = 0;
    bool m_inObject = false;
    std::optional<JsonSyntaxError> m_error;
};

// Hears nothing: for the grammar alone.
struct NoHandler
{
    void beginObject() {}
    void endObject() {}
    void beginArray() {}
    void endArray() {}
    void key(std::string_view, bool) {}
    void string(std::string_view, bool) {}
    void number(std::string_view) {}
    void literal(JsonLiteral) {}
};

} // namespace jsonscan

// Reads the whole text once, every value in it, against the grammar, the UTF-8 encoding and the
// nesting limit, after a leading byte-order mark if there is one, and tells the handler what it
// finds (see jsonscan::GrammarScanner). Nothing when the text is JSON, any value standing at its
// top level; otherwise the first error. The handler hears nothing of a text that is not UTF-8.
template <typename Handler>
std::optional<JsonSyntaxError> scanJson(std::string_view text, Handler& handler)
{
    if (!jsonscan::isUtf8(text)) {
        const qsizetype badByte = jsonscan::firstInvalidUtf8(text);
        jsonscan::NoHandler nobody;
        const auto grammar = jsonscan::GrammarScanner<jsonscan::NoHandler>(text, nobody).run();
        if (grammar && grammar->offset < badByte) {
            return grammar;
        }
        return JsonSyntaxError{JsonSyntaxError::Kind::InvalidUtf8, badByte};
    }
    return jsonscan::GrammarScanner<Handler>(text, handler).run();
}

inline std::optional<JsonSyntaxError> findJsonSyntaxError(std::string_view text)
{
    jsonscan::NoHandler nobody;
    return scanJson(text, nobody);
}
