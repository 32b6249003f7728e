#pragma once

#include <QString>

namespace platform {

// Percent-encodes (RFC 3986, uppercase hex) every UTF-8 byte of every character except the
// letters, marks and digits of any script (Unicode general categories L, M and N) and the five
// characters "-_.@=". Letters outside ASCII therefore go out as they are. A lone UTF-16
// surrogate is encoded as U+FFFD, the character it would become in UTF-8.
QString percentEncodeAllowingLettersMarksDigits(const QString& text);

// The feedback mail as a mailto address: "mailto:<address>?SUBJECT=...&BODY=...", each of the
// three parts encoded with percentEncodeAllowingLettersMarksDigits. The body names the
// program's version and build.
QString feedbackMailtoString(const QString& feedbackAddress, const QString& version,
                             const QString& build);

} // namespace platform
