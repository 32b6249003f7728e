#include "platform/BundleInfo.h"

#include <QUrl>
#include <QtTest>

class tst_BundleInfo final : public QObject
{
    Q_OBJECT
private slots:
    void versionComesFromTheBuild();
    void feedBaseUrlIsTheBuildSetting();
    void linkAddressesAreTheBuildSettings();
    void versionOverrideIsUndone();
};

void tst_BundleInfo::versionComesFromTheBuild()
{
    QCOMPARE(platform::bundleShortVersionString(), QStringLiteral(EXPECTED_PROJECT_VERSION));
    QCOMPARE(platform::bundleVersion(), QStringLiteral(EXPECTED_BUILD_NUMBER));
}

void tst_BundleInfo::feedBaseUrlIsTheBuildSetting()
{
    const QString base = platform::defaultFeedBaseUrl();
    QCOMPARE(base, QStringLiteral(EXPECTED_FEED_BASE_URL));
    QVERIFY(!base.endsWith(QLatin1Char('/')));
    QVERIFY(QUrl(base).isValid());
}

void tst_BundleInfo::linkAddressesAreTheBuildSettings()
{
    const platform::LinkAddresses addresses = platform::buildLinkAddresses();
    QCOMPARE(addresses.productSite, QStringLiteral(EXPECTED_PRODUCT_URL));
    QCOMPARE(addresses.visibleEarth, QStringLiteral(EXPECTED_VISIBLE_EARTH_URL));
    QCOMPARE(addresses.usgsSite, QStringLiteral(EXPECTED_USGS_URL));
    QCOMPARE(addresses.feedback, QStringLiteral(EXPECTED_FEEDBACK_ADDRESS));
    QCOMPARE(addresses.storePage, QStringLiteral(EXPECTED_STORE_URL));
    for (const QString& web : {addresses.productSite, addresses.visibleEarth, addresses.usgsSite}) {
        const QUrl url(web, QUrl::StrictMode);
        QVERIFY2(url.isValid() && url.scheme() == QLatin1String("https"), qPrintable(web));
    }
    QVERIFY(QUrl(addresses.storePage, QUrl::StrictMode).isValid());
}

void tst_BundleInfo::versionOverrideIsUndone()
{
    platform::setBundleVersionOverride(
        platform::BundleVersionOverride{QStringLiteral("2.1"), QStringLiteral("7")});
    QCOMPARE(platform::bundleShortVersionString(), QStringLiteral("2.1"));
    QCOMPARE(platform::bundleVersion(), QStringLiteral("7"));
    platform::setBundleVersionOverride(std::nullopt);
    QCOMPARE(platform::bundleShortVersionString(), QStringLiteral(EXPECTED_PROJECT_VERSION));
    QCOMPARE(platform::bundleVersion(), QStringLiteral(EXPECTED_BUILD_NUMBER));
}

QTEST_GUILESS_MAIN(tst_BundleInfo)
#include "tst_BundleInfo.moc"
