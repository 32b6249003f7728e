#pragma once

// A settings file that could not be read back whole is kept under another name, and a fresh
// one with what could be read takes its place, so that changes are saved again; the user is
// told, in an alert, where the old file went. The window calls this once at launch; a listing
// on the command line only reads settings and leaves such a file as it is. Settings that can be
// read but not saved (a read-only file or folder, a folder in the file's place) are left alone
// and said once.
void setAsideUnreadableSettings();
