#include "app/UnreadableSettings.h"

#include "platform/Alerts.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>

void setAsideUnreadableSettings()
{
    const QString aside = platform::UserDefaults::standard().setAsideUnreadableFile();
    if (aside.isEmpty()) {
        return;
    }
    platform::Alerts::shared().run(
        {QCoreApplication::translate("TremlaAppDelegate", "The settings file could not be read"),
         QCoreApplication::translate("TremlaAppDelegate",
                                     "It is kept as %1. A new settings file holds the settings "
                                     "that could be read and saves your changes again.")
             .arg(aside),
         platform::AlertStyle::Warning});
}
