#pragma once

#include <QString>

#include <optional>

namespace platform {

// The version ("1.0.0") and the build number, compiled in from the build settings.
QString bundleShortVersionString();
QString bundleVersion();
// The feed directory of this build, without a trailing slash.
QString defaultFeedBaseUrl();

// The addresses this build links to: the credited web sites, the feedback mail address and
// the program's page in the software centre.
struct LinkAddresses
{
    QString productSite;
    QString visibleEarth;
    QString usgsSite;
    QString feedback;
    QString storePage;
};
LinkAddresses buildLinkAddresses();

// What Tremla calls itself to the servers it asks: "Tremla/<version> (+<product site>)".
QString userAgent();

// Lets tests see another version and build than the compiled-in ones; nullopt restores those.
struct BundleVersionOverride
{
    QString shortVersionString;
    QString version;
};
void setBundleVersionOverride(std::optional<BundleVersionOverride> value);

} // namespace platform
