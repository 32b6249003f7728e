#include "platform/BundleInfo.h"

#include "BuildConfig.h"

namespace platform {

namespace {
std::optional<BundleVersionOverride>& versionOverride()
{
    static std::optional<BundleVersionOverride> value;
    return value;
}
} // namespace

QString bundleShortVersionString()
{
    if (const auto& value = versionOverride()) {
        return value->shortVersionString;
    }
    return QStringLiteral(TREMLA_VERSION_STRING);
}

QString bundleVersion()
{
    if (const auto& value = versionOverride()) {
        return value->version;
    }
    return QStringLiteral(TREMLA_BUILD_NUMBER_STRING);
}

QString defaultFeedBaseUrl()
{
    return QStringLiteral(TREMLA_DEFAULT_FEED_BASE_URL);
}

LinkAddresses buildLinkAddresses()
{
    return {QStringLiteral(TREMLA_PRODUCT_URL), QStringLiteral(TREMLA_VISIBLE_EARTH_URL),
            QStringLiteral(TREMLA_USGS_URL), QStringLiteral(TREMLA_FEEDBACK_ADDRESS),
            QStringLiteral(TREMLA_STORE_URL)};
}

QString userAgent()
{
    return QStringLiteral("Tremla/%1 (+%2)")
        .arg(bundleShortVersionString(), buildLinkAddresses().productSite);
}

void setBundleVersionOverride(std::optional<BundleVersionOverride> value)
{
    versionOverride() = std::move(value);
}

} // namespace platform
