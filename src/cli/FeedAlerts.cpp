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
    const auto local = [](double seconds) {
        return platform::Date::fromSecondsSince1970(seconds + platform::Date::referenceDateOffset)
            .toQDateTime()
            .toLocalTime();
    };
    const QDateTime at = local(moment);
    const bool today = at.date() == local(platform::Clock::timeIntervalSinceReferenceDate()).date();
    platform::DateFormatter formatter(today ? platform::DateStyle::None
                                            : platform::DateStyle::Medium,
                                      platform::DateStyle::Short);
    formatter.setTimeZoneOffsetMinutes(at.offsetFromUtc() / 60);
    return formatter.format(
        platform::Date::fromSecondsSince1970(moment + platform::Date::referenceDateOffset));
}

} // namespace

platform::Alert fetchErrorAlert(const QVariantMap& userInfo)
{
    const QString title = userInfo.value(QStringLiteral("errorTitle")).toString();
    const QString message = userInfo.value(QStringLiteral("errorMsg")).toString();
    return {title, QStringLiteral("Download error: %1").arg(message),
            platform::AlertStyle::Warning};
}

platform::Alert parseErrorAlert(const QString& description, int httpStatus,
                                std::optional<double> nextAutomaticReload)
{
    QString detail = description;
    // A 304 stands for the body kept from before: that body is what could not be read.
    if (httpStatus != 0 && httpStatus != 304 && (httpStatus < 200 || httpStatus > 299)) {
        detail = QCoreApplication::translate("TremlaAppDelegate",
                                             "%1 (the server answered with HTTP status %2)")
                     .arg(description)
                     .arg(httpStatus);
    }
    if (nextAutomaticReload) {
        detail +=
            QCoreApplication::translate("TremlaAppDelegate", "\n\nNo automatic reload before %1.")
                .arg(localClockText(*nextAutomaticReload));
    }
    return {QStringLiteral("Error parsing data"), detail, platform::AlertStyle::Warning};
}

bool isRateLimitStatus(int httpStatus)
{
    return httpStatus == 429 || httpStatus == 503;
}
