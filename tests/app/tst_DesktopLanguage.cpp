#include "app/Translations.h"
#include "app/TremlaAppDelegate.h"

#include "AppFixture.h"
#include "TestEnvironment.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QtTest>

using testsupport::HttpResponse;

static void initResources()
{
    Q_INIT_RESOURCE(tremla);
}

// The window's language as the desktop's environment gives it: the registrations of this test
// run it under LANGUAGE, LC_ALL, LC_MESSAGES and LANG of several desktops, each naming the
// language the window must then speak (TREMLA_TEST_LANGUAGE, empty for English).
class TestDesktopLanguage final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initResources(); }

    void windowSpeaksTheDesktopsLanguage()
    {
        const QString expected = qEnvironmentVariable("TREMLA_TEST_LANGUAGE");
        const QMap<QString, QString> helpMenus = {
            {QString(), QStringLiteral("&Help")},
            {QStringLiteral("de"), QStringLiteral("&Hilfe")},
            {QStringLiteral("fr"), QStringLiteral("Ai&de")},
            {QStringLiteral("it"), QStringLiteral("&Aiuto")},
            {QStringLiteral("ja"), QStringLiteral("ヘルプ(&H)")}};
        QVERIFY2(helpMenus.contains(expected), "the registration names a language of the table");

        const Translations translations(Translations::desktopLanguages());
        QCOMPARE(translations.language(), expected);
        testsupport::AppFixture fixture;
        QVERIFY(fixture.isListening());
        fixture.setAnswer(
            HttpResponse::ok(testsupport::feedDocument({{"a", "Alaska"}}, 1710422520000)));
        fixture.launch();
        QCOMPARE(fixture.app()->window()->menuBar()->actions().last()->text(),
                 helpMenus.value(expected));
    }
};

QTEST_MAIN(TestDesktopLanguage)
#include "tst_DesktopLanguage.moc"
