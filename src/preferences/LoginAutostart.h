#pragma once

#include <QString>

// The desktop's autostart entry that starts Tremla in the background at login
// ($XDG_CONFIG_HOME/autostart/org.tremla.Tremla.desktop, XDG Autostart).
namespace LoginAutostart {

QString entryPath();
// The entry's text: it runs `tremla --background`.
QByteArray entryText();
// Writes the entry (whole or not at all) or removes it. False, with the reason in error, when
// that could not be done; a missing entry counts as removed.
bool apply(bool startAtLogin, QString* error = nullptr);

} // namespace LoginAutostart
