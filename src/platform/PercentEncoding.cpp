#include "platform/PercentEncoding.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace platform {

namespace {

bool isAllowed(char32_t c)
{
    constexpr uint32_t lettersMarksDigits = U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK;
    if ((U_GET_GC_MASK(static_cast<UChar32>(c)) & lettersMarksDigits) != 0) {
        return true;
    }
    return c == u'-' || c == u'_' || c == u'.' || c == u'@' || c == u'=';
}

void appendEncoded(QString& out, char32_t c)
{
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    uint8_t bytes[U8_MAX_LENGTH];
    int32_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, static_cast<UChar32>(c));
    for (int32_t i = 0; i < length; ++i) {
        out.append(QLatin1Char('%'));
        out.append(QLatin1Char(hexDigits[bytes[i] >> 4]));
        out.append(QLatin1Char(hexDigits[bytes[i] & 0x0F]));
    }
}

} // namespace

QString percentEncodeAllowingLettersMarksDigits(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        char32_t c = unit.unicode();
        qsizetype units = 1;
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(unit, text.at(i + 1));
            units = 2;
        } else if (unit.isSurrogate()) {
            // Half a pair has no UTF-8 form of its own.
            c = QChar::ReplacementCharacter;
        }
        if (isAllowed(c)) {
            out.append(QStringView(text).mid(i, units));
        } else {
            appendEncoded(out, c);
        }
        i += units - 1;
    }
    return out;
}

QString feedbackMailtoString(const QString& feedbackAddress, const QString& version,
                             const QString& build)
{
    const QString body = QStringLiteral("%1\n%2 %3, %4 %5.\n\nThe issues are:\n\n")
                             .arg(QStringLiteral("BODY=Hi Taver,\n\nPlease find the following "
                                                 "issues with Tremla."),
                                  QStringLiteral("My Tremla Bundle Version:"), version,
                                  QStringLiteral("Build Version:"), build);
    const QString subject = QStringLiteral("SUBJECT=Tremla Feedback");
    return QStringLiteral("mailto:%1?%2&%3")
        .arg(percentEncodeAllowingLettersMarksDigits(feedbackAddress),
             percentEncodeAllowingLettersMarksDigits(subject),
             percentEncodeAllowingLettersMarksDigits(body));
}

} // namespace platform
