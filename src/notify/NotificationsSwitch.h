#pragma once

class QAction;

namespace notify {

// Makes the action (a menu item and a toolbar button) the switch of the notifications: it
// shows whether they are on, and flips them.
void attachNotificationsSwitch(QAction* action);

} // namespace notify
