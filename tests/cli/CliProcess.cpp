/*
 * Starts the program under test with a prepared environment and collects its exit status and its
 * two output streams. The constructor shapes the environment once, tests may change it further,
 * and each run() hands it to a new child process. Waiting is done in a local event loop, so
 * servers living in the test's thread can answer the child meanwhile. The csv reader at the end
 * turns captured output into records that a test can compare.
 */
#include "CliProcess.h"

#include "TestHttpServer.h"
#include "TestSessionBus.h"

#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

// Just one line break is cut, so "a\nb\n" gives two lines and not a third, empty one. With nothing
// written the list still holds one empty string, so last() may be called on it.
QStringList CliRun::errorLines() const
{
    QString text = QString::fromUtf8(err);
    if (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
    }
    return text.split(QLatin1Char('\n'));
}

QList<QStringList> CliRun::csvRecords() const
{
    return readCsv(QString::fromUtf8(out));
}

CliProcess::CliProcess()
    : m_refusing(std::make_unique<testsupport::RefusingPort>()),
      m_environment(QProcessEnvironment::systemEnvironment())
{
    // What the developer's shell sets must not leak into a run. LANGUAGE matters even with LC_ALL
    // set below, since it takes precedence when translations are chosen.
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "TREMLA_FEED_BASE_URL",
          "TREMLA_POSITION_SOURCE", "LANGUAGE", "LC_NUMERIC"}) {
        m_environment.remove(QString::fromLatin1(name));
    }
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
    m_environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    m_environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    // A run that is given no feed address must not reach the real feed.
    m_environment.insert(QStringLiteral("TREMLA_FEED_BASE_URL"), m_refusing->url().toString());
    // No desktop location service is asked unless a test says so.
    m_environment.insert(QStringLiteral("TREMLA_POSITION_SOURCE"), QStringLiteral("off"));
    // A window run must meet no Tremla of the machine's session to hand over to: its bus and
    // its runtime folder (the socket without a bus) are the test's own.
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_config.path());
    // With a test bus running, the inherited address is kept. Otherwise the address names a socket
    // in the temporary folder that nothing here creates.
    if (!testsupport::TestSessionBus::isRunning()) {
        m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                             QStringLiteral("unix:path=") + m_config.filePath("no-session-bus"));
    }
}

// Defined here because the header only declares RefusingPort, and unique_ptr needs the complete
// type to delete it.
CliProcess::~CliProcess() = default;

QString CliProcess::settingsFile() const
{
    return QDir(m_config.path()).filePath(QStringLiteral("Tremla/Tremla.conf"));
}

CliRun CliProcess::run(const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    if (!m_outputFile.isEmpty()) {
        process.setStandardOutputFile(m_outputFile);
    }
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // A program that cannot be started never emits finished(), so without this connection the loop
    // would wait for the whole timeout.
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    process.start(m_program, arguments);
    loop.exec();
    CliRun result;
    // Still running here means that the time ran out. The child is killed and waited for before
    // its status and output are read, and the run counts as crashed.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        result.crashed = true;
    }
    result.crashed = result.crashed || process.exitStatus() != QProcess::NormalExit;
    result.exitStatus = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// Goes through the text once, with quoted telling whether commas and line breaks are data. The
// input a,"b ""x"", c" gives the two fields a and b "x", c. An empty line gives a record with one
// empty field.
QList<QStringList> readCsv(const QString& text)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // A doubled quote stands for one: the first is kept and the second skipped. A
                // single one ends the quoted part.
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        // A quote opens a quoted part only while the field is empty; in a"b it is an ordinary
        // character.
        if (c == QLatin1Char('"') && field.isEmpty()) {
            quoted = true;
            fieldStarted = true;
        } else if (c == QLatin1Char(',')) {
            record << field;
            field.clear();
            fieldStarted = true;
        } else if (c == QLatin1Char('\n')) {
            record << field;
            records << record;
            record.clear();
            field.clear();
            // Carriage returns outside quotes are dropped, which makes CRLF work like LF; inside
            // quotes they are kept.
            fieldStarted = false;
        } else if (c != QLatin1Char('\r')) {
            field += c;
            fieldStarted = true;
        }
    }
    // Keeps a last record that has no line break: "a," at the end gives a and an empty field.
    // After a final line break nothing is pending, so no empty record is added.
    if (fieldStarted || !record.isEmpty()) {
        record << field;
        records << record;
    }
    return records;
}
