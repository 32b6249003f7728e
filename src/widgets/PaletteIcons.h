#pragma once

#include <QIcon>
#include <QString>

namespace platform {

// Symbols that Tremla draws itself where the desktop's icon theme has none.
enum class ToolbarSymbol
{
    Reload,    // a circular arrow
    AutoReload // a play triangle
};

// The icon theme's icon of that name where the theme has one, else ours.
QIcon toolbarIcon(const QString& themeName, ToolbarSymbol symbol);
// Ours: drawn at every size in the application palette's button text colour at the time it is
// painted (greyed when disabled), so that it reads on light and dark themes alike.
QIcon ownToolbarIcon(ToolbarSymbol symbol);

} // namespace platform
