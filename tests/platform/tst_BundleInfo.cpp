#include "platform/BundleInfo.h"

#include <QUrl>
#include <QtTest>

class tst_BundleInfo final : public QObject
{
    Q_OBJECT
private slots:
    void versionComesFromTheBuild();
    void feedBaseUrlIsTheBuildSetting();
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

QTEST_GUILESS_MAIN(tst_BundleInfo)
#include "tst_BundleInfo.moc"
