#include "app/FeedAlerts.h"

#include <QCoreApplication>

platform::Alert fetchErrorAlert(const QVariantMap& userInfo)
{
    const QString title = userInfo.value(QStringLiteral("errorTitle")).toString();
    const QString message = userInfo.value(QStringLiteral("errorMsg")).toString();
    return {title, QStringLiteral("Download error: %1").arg(message),
            platform::AlertStyle::Warning};
}

platform::Alert parseErrorAlert(const QString& description, int httpStatus)
{
    QString detail = description;
    if (httpStatus != 0 && (httpStatus < 200 || httpStatus > 299)) {
        detail = QCoreApplication::translate("TremlaAppDelegate",
                                             "%1 (the server answered with HTTP status %2)")
                     .arg(description)
                     .arg(httpStatus);
    }
    return {QStringLiteral("Error parsing data"), detail, platform::AlertStyle::Warning};
}
