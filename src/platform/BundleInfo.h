#pragma once

#include <QString>

namespace platform {

// The version ("1.0.0") and the build number, compiled in from the build settings.
QString bundleShortVersionString();
QString bundleVersion();
// The feed directory of this build, without a trailing slash.
QString defaultFeedBaseUrl();

} // namespace platform
