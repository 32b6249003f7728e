// One window program per session, with real processes: this test is the running window (the
// controller on a local server, its window hidden) and starts the `tremla` command as a second
// run. Run twice by CTest: on a private session bus (TREMLA_TEST_SESSION_BUS=1), and without
// any bus, where the local socket in the runtime folder stands in.
#include "app/SingleInstance.h"
#include "app/TrayController.h"
#include "app/TremlaAppDelegate.h"

#include "AppFixture.h"
#include "RecordingPlatform.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"
#include "TestSessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using testsupport::HttpResponse;

class TestSingleInstance final : public QObject
{
    Q_OBJECT

    bool m_onBus = qEnvironmentVariableIntValue("TREMLA_TEST_SESSION_BUS") == 1;
    testsupport::TestSessionBus m_bus;
    std::unique_ptr<QTemporaryDir> m_runtime;
    std::unique_ptr<testsupport::AppFixture> m_fixture;
    std::unique_ptr<TrayController> m_tray;
    std::unique_ptr<SingleInstance> m_instance;

    TremlaAppDelegate* app() const { return m_fixture->app(); }

    struct Run
    {
        int exitCode = -1;
        QProcess::ExitStatus exitStatus = QProcess::CrashExit;
        QByteArray out;
        QByteArray err;
    };
    // A run of the `tremla` command in this session, answered meanwhile by this process's
    // event loop. One that opens a window of its own instead of handing over is ended.
    Run secondRun(const QStringList& arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_CONFIG_HOME", m_runtime->filePath("config"));
        environment.insert("XDG_CACHE_HOME", m_runtime->filePath("cache"));
        environment.insert("TREMLA_POSITION_SOURCE", "off");
        environment.insert("TMPDIR", m_runtime->path());
        process.setProcessEnvironment(environment);
        QSignalSpy finished(&process, &QProcess::finished);
        process.start(QStringLiteral(TREMLA_BINARY), arguments);
        if (!finished.wait(30000)) {
            process.kill();
            process.waitForFinished();
        }
        return {process.exitCode(), process.exitStatus(), process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

private slots:
    void initTestCase()
    {
        if (m_onBus) {
            QVERIFY2(m_bus.start(), qPrintable(m_bus.error()));
        }
    }
    void init()
    {
        m_runtime = std::make_unique<QTemporaryDir>();
        QVERIFY(m_runtime->isValid());
        qputenv("XDG_RUNTIME_DIR", m_runtime->path().toLocal8Bit());
        m_fixture = std::make_unique<testsupport::AppFixture>();
        QVERIFY(m_fixture->isListening());
        m_fixture->setAnswer(HttpResponse::ok(
            testsupport::feedDocument({{"ak1", "Alaska"}}, QDateTime::currentMSecsSinceEpoch())));
        m_fixture->launch();
        m_tray = std::make_unique<TrayController>(*app());
        m_instance = std::make_unique<SingleInstance>();
        QString error;
        QCOMPARE(m_instance->claim(SingleInstance::Request::Activate, &error),
                 SingleInstance::Outcome::Primary);
        QCOMPARE(error, QString());
        QCOMPARE(m_instance->usesLocalSocket(), !m_onBus);
        m_tray->listenTo(*m_instance);
        QVERIFY(!app()->window()->isVisible());
    }
    void cleanup()
    {
        m_instance.reset();
        m_tray.reset();
        m_fixture.reset();
        m_runtime.reset();
    }

    // A run that would open the window shows the running one instead and ends with 0; one
    // with --background leaves it as it is.
    void aSecondRunHandsOver_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("shown");
        QTest::newRow("window") << QStringList{"--demo", "--no-tiles"} << true;
        QTest::newRow("background") << QStringList{"--demo", "--background"} << false;
    }
    void aSecondRunHandsOver()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, shown);
        const Run run = secondRun(arguments);
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QVERIFY2(run.err.isEmpty() || !run.err.contains("tremla:"), run.err.constData());
        QCOMPARE(run.exitCode, 0);
        // The second run waited for the request to be taken: it has been acted on.
        QCoreApplication::processEvents();
        QCOMPARE(app()->window()->isVisible(), shown);
        // No second poller: the feed server saw only this process's one download.
        QCOMPARE(m_fixture->server().requests().size(), 1);
    }

    // The command line's own runs never meet the running window.
    void commandLineRunsAreNotHandedOver_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("outputStart");
        QTest::newRow("--list") << QStringList{"--list", "--demo"} << QByteArray("id,time,");
        QTest::newRow("--help") << QStringList{"--help"} << QByteArray("Usage: tremla");
    }
    void commandLineRunsAreNotHandedOver()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, outputStart);
        const Run run = secondRun(arguments);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith(outputStart), run.out.left(200).constData());
        QCoreApplication::processEvents();
        QVERIFY(!app()->window()->isVisible());
    }

    // The desktop's calls of org.freedesktop.Application: Activate and Open show the window,
    // ActivateAction runs the actions the program has and refuses the others.
    void theDesktopsCallsReachTheWindow_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("downloads");
        QTest::addColumn<QString>("errorName");
        const QVariantMap none;
        QTest::newRow("Activate") << "Activate" << QVariantList{none} << true << 1 << QString();
        QTest::newRow("Open") << "Open" << QVariantList{QStringList{"file:///tmp/x.geojson"}, none}
                              << true << 1 << QString();
        QTest::newRow("reload") << "ActivateAction"
                                << QVariantList{QStringLiteral("reload"), QVariantList{}, none}
                                << false << 2 << QString();
        QTest::newRow("no such action")
            << "ActivateAction" << QVariantList{QStringLiteral("dance"), QVariantList{}, none}
            << false << 1 << "org.freedesktop.DBus.Error.InvalidArgs";
    }
    void theDesktopsCallsReachTheWindow()
    {
        if (!m_onBus) {
            QSKIP("the desktop's interface is on the bus");
        }
        QFETCH(QString, method);
        QFETCH(QVariantList, arguments);
        QFETCH(bool, shown);
        QFETCH(int, downloads);
        QFETCH(QString, errorName);
        QDBusConnection desktop =
            QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("desktop"));
        QVERIFY(desktop.isConnected());
        QDBusMessage call =
            QDBusMessage::createMethodCall(SingleInstance::serviceName, SingleInstance::objectPath,
                                           QStringLiteral("org.freedesktop.Application"), method);
        call.setArguments(arguments);
        QDBusPendingCallWatcher answer(desktop.asyncCall(call));
        QTRY_VERIFY(answer.isFinished());
        QCOMPARE(answer.isError() ? answer.error().name() : QString(), errorName);
        QCOMPARE(app()->window()->isVisible(), shown);
        m_fixture->waitForDownloads(downloads);
        QCOMPARE(m_fixture->downloads(), downloads);
        QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
    }

    // What an ended run left at the socket's path does not keep the next one from listening
    // there.
    void aLeftoverSocketIsTakenOver()
    {
        if (m_onBus) {
            QSKIP("the socket stands in without a bus");
        }
        m_instance.reset(); // its socket goes with it
        // A killed run leaves its socket bound, with nobody listening.
        const QByteArray path = QFile::encodeName(SingleInstance::localSocketPath());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(path.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        const int leftover = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(leftover >= 0);
        QCOMPARE(::bind(leftover, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(leftover);
        QVERIFY(QFile::exists(SingleInstance::localSocketPath()));
        m_instance = std::make_unique<SingleInstance>();
        QCOMPARE(m_instance->claim(SingleInstance::Request::Activate),
                 SingleInstance::Outcome::Primary);
        QVERIFY(m_instance->usesLocalSocket());
        m_tray->listenTo(*m_instance);
        const Run run = secondRun({"--demo", "--no-tiles"});
        QCOMPARE(run.exitCode, 0);
        QCoreApplication::processEvents();
        QVERIFY(app()->window()->isVisible());
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_SingleInstance.moc"
