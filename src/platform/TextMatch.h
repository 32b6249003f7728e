#pragma once

#include <QString>

namespace platform {

// Case- and diacritic-insensitive containment: both texts are decomposed, their combining
// marks dropped and their case folded; then a plain substring test decides. Nothing is
// trimmed and no character is a wildcard.
QString foldForSearch(const QString& text);
inline bool foldedContains(const QString& foldedText, const QString& foldedNeedle)
{
    return foldedText.contains(foldedNeedle);
}
bool containsIgnoringCaseAndDiacritics(const QString& text, const QString& needle);

} // namespace platform
