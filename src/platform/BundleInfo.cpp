#include "BundleInfo.h"

#include "BuildConfig.h"

namespace platform {

QString bundleShortVersionString()
{
    return QStringLiteral(TREMLA_VERSION_STRING);
}

QString bundleVersion()
{
    return QStringLiteral(TREMLA_BUILD_NUMBER_STRING);
}

QString defaultFeedBaseUrl()
{
    return QStringLiteral(TREMLA_DEFAULT_FEED_BASE_URL);
}

} // namespace platform
