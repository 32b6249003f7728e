// Which addresses leave the program, and whether the desktop has a program for a mail or a
// software centre's address, read from association lists and desktop entries in folders of
// the test's own.
#include "platform/DesktopHandlers.h"
#include "widgets/Workspace.h"

#include "RecordingPlatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Files = QList<QPair<QString, QByteArray>>;
// The alias is what makes this possible: written out, the comma inside the QPair would split the
// type into two macro arguments.
Q_DECLARE_METATYPE(Files)

namespace {

// The mail scheme is the second type in the list, so looking at the first one alone would miss it.
// The text ends in a line break, which lets the rows append further keys such as Hidden=true to
// the same group.
const QByteArray mailEntry = "[Desktop Entry]\nType=Application\nName=Mail\nExec=mail %u\n"
                             "MimeType=text/plain;x-scheme-handler/mailto;\n";

} // namespace

class TestDesktopHandlers final : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;

private slots:
    // Runs before each row. Assigning the new folder deletes the previous one with its files, so
    // no row sees the entries of another.
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        // The user's folders and two of the system's, all within the test's folder.
        qputenv("XDG_DATA_HOME", m_home->filePath(QStringLiteral("data")).toLocal8Bit());
        // A colon-separated list, searched in order: local comes before system.
        qputenv("XDG_DATA_DIRS", (m_home->filePath(QStringLiteral("local")) + ':' +
                                  m_home->filePath(QStringLiteral("system")))
                                     .toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_home->filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", m_home->filePath(QStringLiteral("etc")).toLocal8Bit());
        // Also a colon-separated list. The desktop's own association list takes its name from an
        // entry in lower case, so "Test" stands for test-mimeapps.list.
        qputenv("XDG_CURRENT_DESKTOP", "Test:Other");
    }

    // The paths are relative to the test's folder, and their first part picks the role that init()
    // gave it: data and config are the user's, local, system and etc the system's.
    void schemeHandlers_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("handled");

        QTest::newRow("nothing registered") << Files{} << "mailto" << false;
        QTest::newRow("an entry of the user's")
            << Files{{"data/applications/mail.desktop", mailEntry}} << "mailto" << true;
        QTest::newRow("an entry of the system's")
            << Files{{"system/applications/mail.desktop", mailEntry}} << "mailto" << true;
        QTest::newRow("the scheme's name in capitals")
            << Files{{"system/applications/mail.desktop", mailEntry}} << "MAILTO" << true;
        // "mailtox" begins with "mailto", so the type has to match as a whole and not by its
        // start.
        QTest::newRow("another scheme only")
            << Files{{"system/applications/web.desktop",
                      "[Desktop Entry]\nType=Application\nExec=web %u\n"
                      "MimeType=x-scheme-handler/mailtox;x-scheme-handler/http;\n"}}
            << "mailto" << false;
        QTest::newRow("a hidden entry")
            << Files{{"system/applications/mail.desktop", mailEntry + "Hidden=true\n"}} << "mailto"
            << false;
        // Both files have the id mail.desktop. The user's folder ranks first, so its hidden entry
        // also covers the visible one of the system.
        QTest::newRow("hidden by the user's entry of the same id")
            << Files{{"system/applications/mail.desktop", mailEntry},
                     {"data/applications/mail.desktop", mailEntry + "Hidden=true\n"}}
            << "mailto" << false;
        // Works on a copy, as replace() changes the array in place. The entry still lists the mail
        // scheme; only its type rules it out.
        QTest::newRow("a link, not an application")
            << Files{{"system/applications/mail.desktop",
                      QByteArray(mailEntry).replace("Type=Application", "Type=Link")}}
            << "mailto" << false;
        QTest::newRow("its TryExec is not installed")
            << Files{{"system/applications/mail.desktop",
                      mailEntry + "TryExec=/nonexistent/tremla-test-mail\n"}}
            << "mailto" << false;
        // A bare name is looked up in PATH, which init() leaves alone, so this row needs sh to be
        // found there.
        QTest::newRow("its TryExec is installed")
            << Files{{"system/applications/mail.desktop", mailEntry + "TryExec=sh\n"}} << "mailto"
            << true;
        // The entry still claims the scheme in its MimeType line, and the removal in the list
        // outweighs that.
        QTest::newRow("removed by the user's list")
            << Files{{"system/applications/mail.desktop", mailEntry},
                     {"config/mimeapps.list",
                      "[Removed Associations]\nx-scheme-handler/mailto=mail.desktop;\n"}}
            << "mailto" << false;
        QTest::newRow("removed by the desktop's own list")
            << Files{{"system/applications/mail.desktop", mailEntry},
                     {"config/test-mimeapps.list",
                      "[Removed Associations]\nx-scheme-handler/mailto=mail.desktop;\n"}}
            << "mailto" << false;
        // The id is the path below applications with the slash turned into a dash:
        // vendor/mail.desktop becomes vendor-mail.desktop. The entry has no MimeType line, so only
        // the default ties it to the scheme.
        QTest::newRow("a default in a subfolder, named by its id")
            << Files{{"system/applications/vendor/mail.desktop",
                      "[Desktop Entry]\nType=Application\nExec=mail %u\n"},
                     {"etc/mimeapps.list",
                      "[Default Applications]\nx-scheme-handler/mailto=vendor-mail.desktop\n"}}
            << "mailto" << true;
        QTest::newRow("a default that names no installed entry")
            << Files{{"config/mimeapps.list",
                      "[Default Applications]\nx-scheme-handler/mailto=gone.desktop\n"}}
            << "mailto" << false;
        // This entry doesn't claim the scheme itself either; the association comes from the list
        // beside it in the data folder.
        QTest::newRow("a software centre added in a data folder's list")
            << Files{{"local/applications/centre.desktop",
                      "[Desktop Entry]\nType=Application\nExec=centre %u\n"},
                     {"local/applications/mimeapps.list",
                      "[Added Associations]\nx-scheme-handler/appstream=centre.desktop;\n"}}
            << "appstream" << true;
    }

    void schemeHandlers()
    {
        QFETCH(Files, files);
        QFETCH(QString, scheme);
        QFETCH(bool, handled);
        for (const auto& [path, content] : files) {
            const QString full = m_home->filePath(path);
            // QFile creates the file but not the folders above it, so these have to be made first.
            QVERIFY(QDir().mkpath(QFileInfo(full).absolutePath()));
            // Closed at the end of each pass, so the content is on disk before hasSchemeHandler()
            // reads it.
            QFile file(full);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // write() gives -1 on an error and a smaller count when cut short; either would leave
            // a broken entry and a misleading result.
            QCOMPARE(file.write(content), content.size());
        }
        QCOMPARE(platform::hasSchemeHandler(scheme), handled);
    }

    // Only web pages with a host, mails and software-centre pages go to the workspace; any
    // other address (the feed gives the event pages) is refused with the alert that names it.
    void openableAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://earthquake.usgs.gov/earthquakes/eventpage/x" << true;
        // QUrl turns scheme and host into lower case when it parses the address, so capitals make
        // no difference to the check.
        QTest::newRow("http in capitals") << "HTTP://EARTHQUAKE.USGS.GOV/" << true;
        QTest::newRow("mailto") << "mailto:feedback@tremla.org?subject=Tremla" << true;
        QTest::newRow("appstream") << "appstream:org.tremla.Tremla" << true;
        // Without the two slashes everything after the colon is a path. The next row has the
        // slashes but nothing between the second and the third, so neither address names a host.
        QTest::newRow("http without a host") << "http:earthquakes/eventpage" << false;
        QTest::newRow("http with an empty host") << "http:///eventpage" << false;
        QTest::newRow("httpx") << "httpx://earthquake.usgs.gov/" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("a program's own scheme") << "steam://run/1" << false;
        QTest::newRow("nothing") << "" << false;
    }

    void openableAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        const QUrl url(address);
        QCOMPARE(platform::isOpenableAddress(url), opened);

        // Both recorders have to be in place before openUrlOrExplain() runs, as they take what it
        // would otherwise hand to the desktop or show to the user.
        auto& workspace = testsupport::RecordingWorkspace::install();
        auto& alerts = testsupport::RecordingAlerts::install();
        QCOMPARE(platform::openUrlOrExplain(url, QStringLiteral("the event page")), opened);
        // With the count of alerts below, this checks that exactly one of two things happens: the
        // address is opened unchanged and nothing is said, or nothing is opened and one alert
        // appears.
        QCOMPARE(workspace.opened, opened ? QList<QUrl>{url} : QList<QUrl>{});
        QCOMPARE(alerts.alerts.size(), opened ? 0 : 1);
        if (!opened) {
            // The index is valid because the comparison of the count above ends the test on a
            // mismatch. The message contains the description passed in, not the address.
            QCOMPARE(alerts.alerts[0].message,
                     QStringLiteral("No program on this desktop can open the event page."));
        }
    }
};

QTEST_GUILESS_MAIN(TestDesktopHandlers)
#include "tst_DesktopHandlers.moc"
