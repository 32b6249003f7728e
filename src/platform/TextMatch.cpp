#include "TextMatch.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace platform {

QString foldForSearch(const QString& text)
{
    if (text.isEmpty()) {
        return text;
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

bool containsIgnoringCaseAndDiacritics(const QString& text, const QString& needle)
{
    return foldedContains(foldForSearch(text), foldForSearch(needle));
}

} // namespace platform
