#pragma once

#include <QString>
#include <QUrl>

namespace platform {

// Whether the address is one Tremla hands to the desktop at all: a web page (http or https,
// with a host), a mail (mailto) or a software-centre page (appstream). Feed documents carry
// the event pages' addresses, so nothing else leaves the program.
bool isOpenableAddress(const QUrl& url);

// Whether some application of the desktop is registered for addresses of the scheme
// ("mailto", "appstream"), as the freedesktop.org association lists and desktop entries say:
// a default or added association in a mimeapps.list, or a desktop entry whose MimeType holds
// x-scheme-handler/SCHEME and that no mimeapps.list removes. Entries that are hidden, or whose
// TryExec program is not installed, do not count. The desktop's launcher says it succeeded
// even when nothing takes the address, so this is asked first.
bool hasSchemeHandler(const QString& scheme);

} // namespace platform
