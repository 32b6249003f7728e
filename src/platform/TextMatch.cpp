#include "platform/TextMatch.h"

#include <optional>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace platform {

namespace {

// Folding plain ASCII is only lower-casing A to Z (no ASCII letter decomposes or carries a
// mark), so most places skip ICU, which costs more than the rest of a feed's parse.
std::optional<QString> foldAscii(const QString& text)
{
    const char16_t* begin = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const end = begin + text.size();
    bool upper = false;
    for (const char16_t* c = begin; c != end; ++c) {
        if (*c >= 0x80) {
            return std::nullopt;
        }
        upper = upper || (*c >= u'A' && *c <= u'Z');
    }
    if (!upper) {
        return text;
    }
    QString folded(text.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(folded.data());
    for (const char16_t* c = begin; c != end; ++c) {
        *out++ = (*c >= u'A' && *c <= u'Z') ? char16_t(*c + (u'a' - u'A')) : *c;
    }
    return folded;
}

} // namespace

QString foldForSearch(const QString& text)
{
    if (auto folded = foldAscii(text)) {
        return *folded;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) {
        return text.toCaseFolded();
    }
    const icu::UnicodeString source(reinterpret_cast<const UChar*>(text.utf16()),
                                    static_cast<int32_t>(text.size()));
    icu::UnicodeString decomposed = nfd->normalize(source, status);
    if (U_FAILURE(status)) {
        return text.toCaseFolded();
    }
    decomposed.foldCase();
    // Folding can bring back marks (and decomposable letters), so decompose once more.
    decomposed = nfd->normalize(decomposed, status);
    icu::UnicodeString stripped;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        if (u_charType(c) != U_NON_SPACING_MARK) {
            stripped.append(c);
        }
        i += U16_LENGTH(c);
    }
    return QString(reinterpret_cast<const QChar*>(stripped.getBuffer()), stripped.length());
}

std::optional<QString> foldSearchText(const QString& searchText)
{
    QString folded = foldForSearch(searchText);
    if (folded.isEmpty() && !searchText.isEmpty()) {
        return std::nullopt;
    }
    return folded;
}

bool containsIgnoringCaseAndDiacritics(const QString& text, const QString& needle)
{
    const std::optional<QString> folded = foldSearchText(needle);
    return folded && foldedContains(foldForSearch(text), *folded);
}

} // namespace platform
