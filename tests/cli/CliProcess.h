#pragma once

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace testsupport {
class RefusingPort;
}

// Runs the built tremla as a child process while this process's event loop keeps serving
// (the test's HTTP server lives here), with no display, its settings in a folder of its own
// and the English formats.
struct CliRun
{
    int exitStatus = -1;
    bool crashed = false;
    QByteArray out;
    QByteArray err;

    // The lines of standard error, without the final line break.
    QStringList errorLines() const;
    // Standard output read as RFC 4180 csv: records of fields.
    QList<QStringList> csvRecords() const;
};

class CliProcess
{
public:
    CliProcess();
    ~CliProcess();

    // The child's XDG_CONFIG_HOME; its settings file is Tremla/Tremla.conf below it.
    QString configHome() const { return m_config.path(); }
    QString settingsFile() const;
    QProcessEnvironment& environment() { return m_environment; }
    // The program run: the built tremla unless set.
    void setProgram(const QString& program) { m_program = program; }
    // Standard output goes to this file instead of CliRun::out (empty: read back as usual).
    void setStandardOutputFile(const QString& path) { m_outputFile = path; }

    CliRun run(const QStringList& arguments, int timeoutMs = 60000);

private:
    QString m_program = QStringLiteral(TREMLA_BINARY);
    QString m_outputFile;
    QTemporaryDir m_config;
    // The address a run given no feed address downloads from: it refuses, and stays held by
    // us for the run, so the real feed is never reached.
    std::unique_ptr<testsupport::RefusingPort> m_refusing;
    QProcessEnvironment m_environment;
};

// A small RFC 4180 reader: quoted fields may hold commas, doubled quotes and line breaks.
QList<QStringList> readCsv(const QString& text);
