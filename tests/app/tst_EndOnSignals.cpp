// The window program ended by a real signal, as a logout, Ctrl+C or a closed terminal end it:
// it quits as File > Quit does, with exit status 0, its settings written, the demo's folder
// removed and the saved copy whole.
#include "feed/FeedCache.h"

#include "TestEnvironment.h"
#include "TestHttpServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

using testsupport::HttpResponse;

namespace {

// The window program on the offscreen platform, with every folder of its own in home and no
// session bus.
class WindowProgram
{
public:
    explicit WindowProgram(const QTemporaryDir& home) : m_home(home.path())
    {
        // Starts from the test's own environment, so that library paths and the like still reach
        // the program, and then replaces the entries that would lead it to the user's folders.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), m_home);
        // TMPDIR is among them so that temporaryFolders() counts what this program creates and
        // nothing of other processes.
        const std::pair<const char*, const char*> folders[] = {
            {"XDG_CONFIG_HOME", "config"},  {"XDG_CACHE_HOME", "cache"}, {"XDG_DATA_HOME", "data"},
            {"XDG_RUNTIME_DIR", "runtime"}, {"TMPDIR", "tmp"},
        };
        for (const auto& [variable, folder] : folders) {
            QDir(m_home).mkpath(QLatin1String(folder));
            environment.insert(QLatin1String(variable), path(QLatin1String(folder)));
        }
        // The XDG Base Directory rules want the runtime folder open to its owner alone, mode 0700,
        // and Qt warns about any other mode.
        QFile::setPermissions(path(QStringLiteral("runtime")), QFileDevice::ReadOwner |
                                                                   QFileDevice::WriteOwner |
                                                                   QFileDevice::ExeOwner);
        // Points to a socket that is not there. Removing the variable would not be enough, as
        // D-Bus libraries then look for a bus in other ways.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + path(QStringLiteral("no-bus")));
        // Values set in the shell that runs the test must not decide the feed or the position
        // here.
        environment.remove(QStringLiteral("TREMLA_FEED_BASE_URL"));
        environment.remove(QStringLiteral("TREMLA_POSITION_SOURCE"));
        m_process.setProcessEnvironment(environment);
        // The program's error output goes straight to the test's own, where it helps to explain a
        // failure.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    // A failed check leaves the test early with the program still running. It is killed and waited
    // for here, before the temporary home, which the tests create first and which therefore goes
    // last, is removed.
    ~WindowProgram()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    QString path(const QString& name) const { return m_home + QLatin1Char('/') + name; }
    QString settingsFile() const { return path(QStringLiteral("config/Tremla/Tremla.conf")); }
    // Empty if the file is missing or cannot be opened, so a check for a key then fails in the
    // ordinary way.
    QByteArray settings() const
    {
        QFile file(settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Reads the folder anew at each call, which lets a test poll it until the demo's folder
    // appears.
    QStringList temporaryFolders() const
    {
        return QDir(path(QStringLiteral("tmp"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }
    QProcess& process() { return m_process; }
    void start(const QStringList& arguments)
    {
        // The macro has to expand to a string literal, because QStringLiteral works on nothing
        // else. start() returns before the program is up, so callers go on to waitForStarted().
        m_process.start(QStringLiteral(TREMLA_WINDOW_BINARY), arguments);
    }

private:
    QString m_home;
    QProcess m_process;
};

} // namespace

class TestEndOnSignals final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::useTemporarySettings(); }

    void signalQuitsAsFileQuit_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void signalQuitsAsFileQuit()
    {
        QFETCH(int, signal);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        WindowProgram program(home);
        program.start({QStringLiteral("--demo")});
        QVERIFY(program.process().waitForStarted());
        // The demo's documents are in place: the signals are handled from there on, and the
        // window's place is written when the program ends.
        QTRY_COMPARE_WITH_TIMEOUT(program.temporaryFolders().size(), 1, 30000);

        // Sent with the system call because QProcess itself can send no more than SIGTERM and
        // SIGKILL. A result of 0 means the signal was sent.
        QCOMPARE(::kill(static_cast<pid_t>(program.process().processId()), signal), 0);
        QVERIFY(program.process().waitForFinished(30000));
        // QProcess reports CrashExit for a process that a signal killed, so NormalExit shows that
        // the program handled the signal and ended by itself.
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), 0);
        QCOMPARE(program.temporaryFolders(), QStringList{});
        QVERIFY(program.settings().contains("TremlaMainWindowGeometry"));
    }

    void savedCopyWholeAfterSignal()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        WindowProgram program(home);
        // QFile creates no folders, and the settings must be in place before the start: with
        // TremlaKeepLastList off there would be no saved copy to wait for.
        QVERIFY(QDir().mkpath(QFileInfo(program.settingsFile()).path()));
        QFile settings(program.settingsFile());
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[General]\nTremlaKeepLastList=true\n");
        // Closing writes out the buffered text before the program reads the file.
        settings.close();

        const QByteArray document = testsupport::fixture(
            QStringLiteral("sgoggins__usgs-earthquake-analytics__2.5_month.geojson"));
        // Answers any path with the same document. The handler refers to document and does not
        // copy it, so document is declared first and outlives the server.
        testsupport::TestHttpServer server([&document](const testsupport::HttpRequest&) {
            HttpResponse response = HttpResponse::ok(document);
            response.headers.append({QByteArray("ETag"), QByteArray("\"month\"")});
            return response;
        });
        QVERIFY(server.listen());
        program.start({QStringLiteral("--feed-base-url"), server.url().toString(),
                       QStringLiteral("--position-source"), QStringLiteral("off")});
        QVERIFY(program.process().waitForStarted());
        // A second FeedCache on the program's own folder: it works out the file name for the
        // feed's address and later reads the copy back.
        const FeedCache copies(program.path(QStringLiteral("cache/Tremla/feeds")));
        const QUrl feed = server.url(QStringLiteral("/2.5_day.geojson"));
        // The signal follows as soon as the file exists, possibly while the program is still busy
        // with the answer; the copy must be complete all the same.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(copies.filePath(feed)), 30000);

        QCOMPARE(::kill(static_cast<pid_t>(program.process().processId()), SIGTERM), 0);
        QVERIFY(program.process().waitForFinished(30000));
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), 0);
        const std::optional<FeedCache::Entry> saved = copies.load(feed);
        QVERIFY(saved);
        QCOMPARE(saved->body, document);
        QCOMPARE(saved->etag, QByteArray("\"month\""));
    }
};

// The window lives in a process of its own, so the test itself needs no display.
QTEST_GUILESS_MAIN(TestEndOnSignals)
#include "tst_EndOnSignals.moc"
