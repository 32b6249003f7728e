#include "feed/JsonScanner.h"

#include <simdjson.h>

#include <algorithm>

namespace {

using Kind = JsonSyntaxError::Kind;

QString whatIsWrong(Kind kind)
{
    switch (kind) {
    case Kind::Empty:
        return QStringLiteral("the data is empty");
    case Kind::UnexpectedCharacter:
        return QStringLiteral("unexpected character");
    case Kind::ExpectedKey:
        return QStringLiteral("expected a key in double quotes");
    case Kind::ExpectedColon:
        return QStringLiteral("expected ':' after the key");
    case Kind::ExpectedCommaOrBrace:
        return QStringLiteral("expected ',' or '}'");
    case Kind::ExpectedCommaOrBracket:
        return QStringLiteral("expected ',' or ']'");
    case Kind::InvalidNumber:
        return QStringLiteral("invalid number");
    case Kind::InvalidEscape:
        return QStringLiteral("invalid escape sequence");
    case Kind::ControlCharacter:
        return QStringLiteral("unescaped control character in a string");
    case Kind::InvalidUtf8:
        return QStringLiteral("invalid UTF-8");
    case Kind::EndsEarly:
        return QStringLiteral("the data ends early");
    case Kind::ContentAfterEnd:
        return QStringLiteral("more data after the end of the document");
    case Kind::TooDeep:
        return QStringLiteral("objects and arrays nested more than %1 deep").arg(maxJsonDepth);
    }
    return {};
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    return (c | 0x20) - 'a' + 10;
}

unsigned codeUnitAt(std::string_view text, std::size_t at)
{
    unsigned unit = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        unit = unit * 16 + static_cast<unsigned>(hexValue(text[i]));
    }
    return unit;
}

constexpr unsigned replacementCharacter = 0xfffd;

bool isHighSurrogate(unsigned unit)
{
    return unit >= 0xd800 && unit <= 0xdbff;
}

bool isLowSurrogate(unsigned unit)
{
    return unit >= 0xdc00 && unit <= 0xdfff;
}

void appendUtf8(std::string& out, unsigned codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xc0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3f));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xe0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (codePoint & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (codePoint & 0x3f));
    }
}

} // namespace

qsizetype jsonByteOrderMarkLength(std::string_view text)
{
    return text.substr(0, 3) == "\xef\xbb\xbf" ? 3 : 0;
}

JsonTextMark jsonTextStart(std::string_view text)
{
    return {jsonByteOrderMarkLength(text), 1, 1};
}

JsonTextMark advancedJsonTextMark(std::string_view text, const JsonTextMark& from, qsizetype to)
{
    JsonTextMark mark = from;
    auto i = static_cast<std::size_t>(from.offset);
    const auto end =
        static_cast<std::size_t>(std::clamp<qsizetype>(to, from.offset, qsizetype(text.size())));
    const auto step = [&](std::size_t at) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c == '\n' || (c == '\r' && (at + 1 == text.size() || text[at + 1] != '\n'))) {
            ++mark.line;
            mark.column = 1;
        } else if (c != '\r' && (c & 0xc0) != 0x80) {
            // Continuation bytes belong to the character before them.
            ++mark.column;
        }
    };
#if defined(__SSE2__)
    // Sixteen bytes at a time where they hold no line break: then only the characters count.
    // Over a run of such blocks the continuation bytes are counted in the byte lanes of one
    // register and summed at the end of the run, at most 255 blocks long so no lane overflows.
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    const __m128i topBits = _mm_set1_epi8(static_cast<char>(0xc0));
    const __m128i continuation = _mm_set1_epi8(static_cast<char>(0x80));
    constexpr int longestRun = 255;
    while (end - i >= 16) {
        __m128i counts = _mm_setzero_si128();
        int blocks = 0;
        bool lineBreak = false;
        for (; blocks < longestRun && end - i >= 16; ++blocks, i += 16) {
            const __m128i bytes =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
            lineBreak = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, lineFeed),
                                                       _mm_cmpeq_epi8(bytes, carriageReturn))) != 0;
            if (lineBreak) {
                break;
            }
            // A lane that matches is all ones, -1: subtracting it counts one.
            counts =
                _mm_sub_epi8(counts, _mm_cmpeq_epi8(_mm_and_si128(bytes, topBits), continuation));
        }
        const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
        const int following = _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
        mark.column += 16 * blocks - following;
        if (lineBreak) {
            for (const std::size_t blockEnd = i + 16; i < blockEnd; ++i) {
                step(i);
            }
        }
    }
#endif
    for (; i < end; ++i) {
        step(i);
    }
    mark.offset = static_cast<qsizetype>(end);
    return mark;
}

QString describeJsonSyntaxError(std::string_view text, const JsonSyntaxError& error)
{
    return describeJsonSyntaxError(text, error, jsonTextStart(text));
}

QString describeJsonSyntaxError(std::string_view text, const JsonSyntaxError& error,
                                const JsonTextMark& from)
{
    if (error.kind == Kind::Empty) {
        return QStringLiteral("not JSON: %1").arg(whatIsWrong(error.kind));
    }
    const JsonTextMark at = advancedJsonTextMark(text, from, error.offset);
    return QStringLiteral("not JSON: %1 at line %2, column %3 (byte offset %4)")
        .arg(whatIsWrong(error.kind))
        .arg(at.line)
        .arg(at.column)
        .arg(error.offset);
}

std::string unescapedJsonString(std::string_view contents)
{
    std::string out;
    out.reserve(contents.size());
    std::size_t i = 0;
    while (i < contents.size()) {
        const std::size_t backslash = contents.find('\\', i);
        if (backslash == std::string_view::npos) {
            out.append(contents.substr(i));
            break;
        }
        out.append(contents.substr(i, backslash - i));
        const char kind = contents[backslash + 1];
        i = backslash + 2;
        switch (kind) {
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'u': {
            unsigned codePoint = codeUnitAt(contents, i);
            i += 4;
            if (isHighSurrogate(codePoint) && i + 6 <= contents.size() && contents[i] == '\\' &&
                contents[i + 1] == 'u' && isLowSurrogate(codeUnitAt(contents, i + 2))) {
                const unsigned low = codeUnitAt(contents, i + 2);
                codePoint = 0x10000 + ((codePoint - 0xd800) << 10) + (low - 0xdc00);
                i += 6;
            } else if (isHighSurrogate(codePoint) || isLowSurrogate(codePoint)) {
                // Half a pair stands for no character; UTF-8 has no form for it.
                codePoint = replacementCharacter;
            }
            appendUtf8(out, codePoint);
            break;
        }
        default: // '"', '\\' and '/' stand for themselves
            out += kind;
            break;
        }
    }
    return out;
}

namespace jsonscan {

bool isUtf8(std::string_view text)
{
    return simdjson::validate_utf8(text.data(), text.size());
}

qsizetype firstInvalidUtf8(std::string_view text)
{
    const auto* const begin = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = begin + text.size();
    const unsigned char* p = begin;
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        // Unicode's table of well-formed sequences: no overlong forms, no surrogates, nothing
        // above U+10FFFF.
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xbf;
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            low = lead == 0xe0 ? 0xa0 : 0x80;
            high = lead == 0xed ? 0x9f : 0xbf;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            low = lead == 0xf0 ? 0x90 : 0x80;
            high = lead == 0xf4 ? 0x8f : 0xbf;
        } else {
            return p - begin;
        }
        if (end - p < length || p[1] < low || p[1] > high) {
            return p - begin;
        }
        for (int i = 2; i < length; ++i) {
            if (p[i] < 0x80 || p[i] > 0xbf) {
                return p - begin;
            }
        }
        p += length;
    }
    return end - begin;
}

} // namespace jsonscan
