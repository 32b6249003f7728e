#pragma once

#include <QString>

#include <optional>

namespace platform {

// Case- and diacritic-insensitive containment: both texts are decomposed, their combining
// marks dropped and their case folded; then a plain substring test decides. Nothing is
// trimmed and no character is a wildcard.
QString foldForSearch(const QString& text);
// A search text folded for foldedContains, or nothing when it matches no text at all: a text
// of combining marks alone folds to the empty text, which would match every text, yet it is
// no empty search.
std::optional<QString> foldSearchText(const QString& searchText);
inline bool foldedContains(const QString& foldedText, const QString& foldedNeedle)
{
    return foldedText.contains(foldedNeedle);
}
bool containsIgnoringCaseAndDiacritics(const QString& text, const QString& needle);

} // namespace platform
