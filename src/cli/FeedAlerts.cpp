/*
 * Words the warnings for a feed that could not be downloaded or could not be read, and picks out
 * the statuses treated as rate limiting. A parse warning is put together from up to three parts in
 * a fixed order: the server's answer, the parser's description, and the time before which no
 * automatic reload comes. Nothing is kept between calls; the texts depend on the arguments, the
 * clock, the local time zone and the installed translations.
 */
#include "cli/FeedAlerts.h"

#include "platform/Clock.h"
#include "platform/Date.h"
#include "platform/Formatters.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

// A clock time in the user's zone; the date joins it when the moment is not today.
QString localClockText(double moment)
{
    // A moment counts seconds from the platform's reference date, while this factory counts from
    // 1970, so the offset is added; without it the wrong day and time would come out.
    const auto local = [](double seconds) {
        return platform::Date::fromSecondsSince1970(seconds + platform::Date::referenceDateOffset)
            .toQDateTime()
            .toLocalTime();
    };
    const QDateTime at = local(moment);
    // Both days are taken in local time. At 23:50 a moment twenty minutes ahead falls on the next
    // day, so its date is shown although it is near.
    const bool today = at.date() == local(platform::Clock::timeIntervalSinceReferenceDate()).date();
    platform::DateFormatter formatter(today ? platform::DateStyle::None
                                            : platform::DateStyle::Medium,
                                      platform::DateStyle::Short);
    // The offset is the one in force at that moment, not now, so a time beyond a change to or from
    // summer time is still right. Qt gives seconds and the formatter takes minutes: 7200 becomes
    // 120.
    formatter.setTimeZoneOffsetMinutes(at.offsetFromUtc() / 60);
    return formatter.format(
        platform::Date::fromSecondsSince1970(moment + platform::Date::referenceDateOffset));
}

// The reason phrases of the statuses registered with IANA that a feed server may answer with
// (RFC 9110 and the few others in common use); the server's own phrase is not handed on.
QString reasonPhrase(int httpStatus)
{
    // 304 has no entry because parseErrorAlert does not ask about it. A status without an entry,
    // such as 418, ends in the empty text that serverAnswer tests for.
    switch (httpStatus) {
    case 300:
        return QStringLiteral("Multiple Choices");
    case 301:
        return QStringLiteral("Moved Permanently");
    case 302:
        return QStringLiteral("Found");
    case 303:
        return QStringLiteral("See Other");
    case 305:
        return QStringLiteral("Use Proxy");
    case 307:
        return QStringLiteral("Temporary Redirect");
    case 308:
        return QStringLiteral("Permanent Redirect");
    case 400:
        return QStringLiteral("Bad Request");
    case 401:
        return QStringLiteral("Unauthorized");
    case 402:
        return QStringLiteral("Payment Required");
    case 403:
        return QStringLiteral("Forbidden");
    case 404:
        return QStringLiteral("Not Found");
    case 405:
        return QStringLiteral("Method Not Allowed");
    case 406:
        return QStringLiteral("Not Acceptable");
    case 407:
        return QStringLiteral("Proxy Authentication Required");
    case 408:
        return QStringLiteral("Request Timeout");
    case 409:
        return QStringLiteral("Conflict");
    case 410:
        return QStringLiteral("Gone");
    case 411:
        return QStringLiteral("Length Required");
    case 412:
        return QStringLiteral("Precondition Failed");
    case 413:
        return QStringLiteral("Content Too Large");
    case 414:
        return QStringLiteral("URI Too Long");
    case 415:
        return QStringLiteral("Unsupported Media Type");
    case 416:
        return QStringLiteral("Range Not Satisfiable");
    case 417:
        return QStringLiteral("Expectation Failed");
    case 421:
        return QStringLiteral("Misdirected Request");
    case 422:
        return QStringLiteral("Unprocessable Content");
    case 426:
        return QStringLiteral("Upgrade Required");
    case 428:
        return QStringLiteral("Precondition Required");
    case 429:
        return QStringLiteral("Too Many Requests");
    case 431:
        return QStringLiteral("Request Header Fields Too Large");
    case 451:
        return QStringLiteral("Unavailable For Legal Reasons");
    case 500:
        return QStringLiteral("Internal Server Error");
    case 501:
        return QStringLiteral("Not Implemented");
    case 502:
        return QStringLiteral("Bad Gateway");
    case 503:
        return QStringLiteral("Service Unavailable");
    case 504:
        return QStringLiteral("Gateway Timeout");
    case 505:
        return QStringLiteral("HTTP Version Not Supported");
    case 511:
        return QStringLiteral("Network Authentication Required");
    default:
        return {};
    }
}

// "The server answered 404 Not Found.", or the number alone for a status without a known phrase.
QString serverAnswer(int httpStatus)
{
    const QString reason = reasonPhrase(httpStatus);
    if (reason.isEmpty()) {
        return QCoreApplication::translate("TremlaAppDelegate",
                                           "The server answered with HTTP status %1.")
            .arg(httpStatus);
    }
    return QCoreApplication::translate("TremlaAppDelegate", "The server answered %1 %2.")
        .arg(httpStatus)
        .arg(reason);
}

} // namespace

platform::Alert fetchErrorAlert(const QVariantMap& userInfo)
{
    // A missing key yields an empty string, so the alert is still made, with a blank title or
    // message.
    const QString title = userInfo.value(QStringLiteral("errorTitle")).toString();
    const QString message = userInfo.value(QStringLiteral("errorMsg")).toString();
    return {title,
            QCoreApplication::translate("TremlaAppDelegate", "Download error: %1").arg(message),
            platform::AlertStyle::Warning};
}

platform::Alert parseErrorAlert(const QString& description, int httpStatus,
                                std::optional<double> nextAutomaticReload)
{
    QString detail = description;
    // Such a body is seldom a feed, and what is wrong with it means little before what the
    // server said. A 304 stands for the body kept from before: that body is what could not be
    // read.
    if (httpStatus != 0 && httpStatus != 304 && (httpStatus < 200 || httpStatus > 299)) {
        // For 503 and the description "no JSON" the detail reads "The server answered 503 Service
        // Unavailable. no JSON". Status 0, like 304 and 200 to 299, leaves the description alone.
        detail = serverAnswer(httpStatus) + QLatin1Char(' ') + description;
    }
    // The moment is on the scale localClockText expects, seconds from the reference date. The two
    // line breaks are part of the translated text, so a translation has to keep them for the
    // paragraph.
    if (nextAutomaticReload) {
        detail +=
            QCoreApplication::translate("TremlaAppDelegate", "\n\nNo automatic reload before %1.")
                .arg(localClockText(*nextAutomaticReload));
    }
    return {QCoreApplication::translate("TremlaAppDelegate", "Error parsing data"), detail,
            platform::AlertStyle::Warning};
}

// Either status may come with a Retry-After header under HTTP. Other server errors, such as 500 or
// 502, give false.
bool isRateLimitStatus(int httpStatus)
{
    return httpStatus == 429 || httpStatus == 503;
}
