#include "app/UnreadableSettings.h"

#include "platform/Alerts.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>

void setAsideUnreadableSettings()
{
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    const QString unsavable = defaults.takeUnsavableReason();
    if (!unsavable.isEmpty()) {
        platform::Alerts::shared().run(
            {QCoreApplication::translate("TremlaAppDelegate", "Settings cannot be saved: %1")
                 .arg(unsavable),
             QCoreApplication::translate("TremlaAppDelegate",
                                         "Tremla works as before, but the changes you make last "
                                         "only until it quits. The settings file is left as it "
                                         "is."),
             platform::AlertStyle::Warning});
        return;
    }
    const QString aside = defaults.setAsideUnreadableFile();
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
