#include "platform/BundleInfo.h"

#include <QRegularExpression>
#include <QUrl>
#include <QtTest>

// What the build's settings must be for the program to work, rather than the settings again.
class tst_BundleInfo final : public QObject
{
    Q_OBJECT
private slots:
    void versionIsDottedNumbers();
    void feedBaseUrlNamesTheSummaryFolderOverHttps();
    void linkAddressesCanBeOpened();
    void versionOverrideIsUndone();
};

void tst_BundleInfo::versionIsDottedNumbers()
{
    const QRegularExpression dotted(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
    QVERIFY2(dotted.match(platform::bundleShortVersionString()).hasMatch(),
             qPrintable(platform::bundleShortVersionString()));
    QVERIFY2(dotted.match(platform::bundleVersion()).hasMatch(),
             qPrintable(platform::bundleVersion()));
}

void tst_BundleInfo::feedBaseUrlNamesTheSummaryFolderOverHttps()
{
    const QUrl base(platform::defaultFeedBaseUrl(), QUrl::StrictMode);
    QVERIFY(base.isValid());
    QCOMPARE(base.scheme(), QStringLiteral("https"));
    QVERIFY(!base.host().isEmpty());
    // Without a trailing slash: the client adds "/" and the file name.
    QCOMPARE(base.path(), QStringLiteral("/earthquakes/feed/v1.0/summary"));
    QVERIFY(!base.hasQuery() && !base.hasFragment());
}

void tst_BundleInfo::linkAddressesCanBeOpened()
{
    const platform::LinkAddresses addresses = platform::buildLinkAddresses();
    for (const QString& web : {addresses.productSite, addresses.visibleEarth, addresses.usgsSite}) {
        const QUrl url(web, QUrl::StrictMode);
        QVERIFY2(url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty(),
                 qPrintable(web));
    }
    // A bare mail address: the feedback link makes the mailto address of it.
    const QRegularExpression mail(QStringLiteral("^[^@\\s:/]+@[^@\\s:/]+\\.[^@\\s:/]+$"));
    QVERIFY2(mail.match(addresses.feedback).hasMatch(), qPrintable(addresses.feedback));
    const QUrl store(addresses.storePage, QUrl::StrictMode);
    QVERIFY2(store.isValid() && store.scheme() == QLatin1String("appstream") &&
                 !store.path().isEmpty(),
             qPrintable(addresses.storePage));
}

void tst_BundleInfo::versionOverrideIsUndone()
{
    const QString version = platform::bundleShortVersionString();
    const QString build = platform::bundleVersion();
    platform::setBundleVersionOverride(
        platform::BundleVersionOverride{QStringLiteral("2.1"), QStringLiteral("7")});
    QCOMPARE(platform::bundleShortVersionString(), QStringLiteral("2.1"));
    QCOMPARE(platform::bundleVersion(), QStringLiteral("7"));
    platform::setBundleVersionOverride(std::nullopt);
    QCOMPARE(platform::bundleShortVersionString(), version);
    QCOMPARE(platform::bundleVersion(), build);
}

QTEST_GUILESS_MAIN(tst_BundleInfo)
#include "tst_BundleInfo.moc"
