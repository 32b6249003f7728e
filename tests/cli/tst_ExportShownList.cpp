// The window's export of the shown list: the same bytes as `tremla --list` writes, one file
// written whole or not at all.
#include "app/EarthquakeTableModel.h"
#include "app/ExportShownList.h"
#include "app/TremlaAppDelegate.h"
#include "feed/TremlaFetcher.h"

#include "AppFixture.h"
#include "CliProcess.h"
#include "RecordingPlatform.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using testsupport::HttpResponse;

namespace {
const QString monthFixture =
    QStringLiteral("sgoggins__usgs-earthquake-analytics__2.5_month.geojson");

// A file that cannot be opened reads as empty, so a missing file and an empty one look the same
// here; the tests check the folder's entries as well.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test row gets a newly launched app, fed by the fixture's server, and an empty folder to
// export to. The tests trigger the export action or call exportRecords directly, then compare the
// file, the folder's entries and the recorded alerts with what is expected.
class TestExportShownList final : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::AppFixture> m_fixture;
    // Belongs to m_fixture: init() sets it anew, and it must not be used once cleanup() has
    // released the fixture.
    testsupport::RecordingAlerts* m_alerts = nullptr;
    std::unique_ptr<QTemporaryDir> m_folder;

    TremlaAppDelegate* app() const { return m_fixture->app(); }

    // Hidden entries and folders are listed too, so that a temporary file left behind by an export
    // shows up.
    QStringList folderEntries() const
    {
        return QDir(m_folder->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private slots:
    // Qt Test calls this before every test and every data row, so a search, a sort order or a
    // chooser set by one row does not reach the next.
    void init()
    {
        m_fixture = std::make_unique<testsupport::AppFixture>();
        QVERIFY(m_fixture->isListening());
        m_alerts = &m_fixture->alerts();
        // The month's document answers for the day's address, which gives the tests a long list.
        // The route must stand before the launch, whose download asks for it.
        m_fixture->routes()["/2.5_day.geojson"] =
            HttpResponse::ok(testsupport::fixture(monthFixture));
        m_folder = std::make_unique<QTemporaryDir>();
        m_fixture->launchWithoutWaiting();
        m_fixture->waitForFinished(1);
        QVERIFY(app()->earthquakes()->size() > 100);
    }

    void cleanup()
    {
        // The fixture goes first, so the app is gone by the time its export folder is deleted.
        m_fixture.reset();
        m_folder.reset();
    }

    // sortColumn and ascending sort the window's table, and sortOption must ask the command line
    // for the same order: column 1 is the magnitude, 2 the place, 4 the depth. With -1 the table
    // keeps its order, ascending is ignored and no sort option is passed.
    void exportWritesWhatTheCommandLineLists_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("sortColumn");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QString>("sortOption");
        QTest::newRow("csv, everything, newest first") << "csv"
                                                       << "" << -1 << false << "";
        QTest::newRow("csv, searched, by magnitude") << "csv"
                                                     << "russia" << 1 << false << "magnitude:desc";
        QTest::newRow("geojson, searched, by depth") << "geojson"
                                                     << "guadeloupe" << 4 << true << "depth:asc";
        QTest::newRow("geojson, everything, by place") << "geojson"
                                                       << "" << 2 << true << "placeDescription";
        QTest::newRow("tsv, searched, by place") << "tsv"
                                                 << "alaska" << 2 << false << "place:desc";
    }
    // Exports from the window, then runs the command line against the same server with the same
    // search and order, and compares the two byte for byte.
    void exportWritesWhatTheCommandLineLists()
    {
        QFETCH(QString, format);
        QFETCH(QString, search);
        QFETCH(int, sortColumn);
        QFETCH(bool, ascending);
        QFETCH(QString, sortOption);
        app()->searchField()->setText(search);
        if (sortColumn >= 0) {
            app()->tableModel()->sort(sortColumn,
                                      ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        }
        const QString path = QDir(m_folder->path()).filePath(QStringLiteral("shown.") + format);
        // Stands in for the save dialog. It refers to local variables, so the action may be
        // triggered only while this function runs; the next row has a new app without this
        // chooser.
        app()->setExportTargetChooser([&] {
            return std::optional<ExportTarget>(ExportTarget{path, *listFormatFromName(format)});
        });
        app()->window()->findChild<QAction*>(QStringLiteral("actionExport"))->trigger();
        QCOMPARE(m_alerts->alerts.size(), 0);
        // The status line says so for a while, then is the status again.
        QLabel* status = app()->elapsedTimeLabel();
        // The status names the file without its folder and groups the digits of the count.
        QCOMPARE(status->text(),
                 QStringLiteral("Saved %1 earthquakes to shown.%2")
                     .arg(QLocale(QLocale::English).toString(
                              static_cast<qlonglong>(app()->filteredEarthquakes()->size())),
                          format));
        auto* timer = app()->findChild<QTimer*>(QStringLiteral("transientStatusTimer"));
        QVERIFY(timer && timer->isActive());
        // Restarts the running timer with one millisecond, so that the test need not sit out the
        // time for which the message normally stays.
        timer->start(1);
        QTRY_VERIFY(!status->text().startsWith(QLatin1String("Saved")));
        QVERIFY(status->text().startsWith(QLatin1String("Updated at")));
        const QByteArray exported = readFile(path);
        // The exported file must be the only entry, so nothing temporary may remain beside it.
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("shown.") + format});

        CliProcess cli;
        // CliProcess sets a feed address that refuses connections; this option leads the run to
        // the fixture's server instead.
        QStringList arguments{"--list", "--feed-base-url=" + m_fixture->server().url().toString(),
                              "--position-source=off", "--format=" + format, "--search=" + search};
        if (!sortOption.isEmpty()) {
            arguments << "--sort=" + sortOption;
        }
        const CliRun run = cli.run(arguments);
        QCOMPARE(run.exitStatus, 0);
        QCOMPARE(exported, run.out);
        // Here the count has no grouping, unlike in the window's status: 1318 and not 1,318.
        QCOMPARE(run.errorLines().last(),
                 QStringLiteral("%1 earthquakes found").arg(app()->filteredEarthquakes()->size()));
        // With fewer than two records the order would not be tested, and the plural expected in
        // both messages would not fit. A search must also really have removed something, or the
        // filter would go untested.
        QVERIFY(app()->filteredEarthquakes()->size() > 1);
        if (!search.isEmpty()) {
            QVERIFY(app()->filteredEarthquakes()->size() < app()->earthquakes()->size());
        }
    }

    // The list's records keep their document for the export; after a reload the old ones,
    // on their way out, give theirs up, so that two documents never stand side by side.
    void aReloadGivesUpTheOldDocument()
    {
        // Holding on to the old first record lets the test ask it after the reload. It also keeps
        // its address from being used again, so that comparing pointers below tells old from new.
        const RecordPtr before = app()->earthquakes()->front();
        QVERIFY(!before->feedPropertiesText().isEmpty());
        // The launch has already downloaded, so the wait is for one more than the count so far.
        const int downloads = m_fixture->downloads();
        app()->reload();
        m_fixture->waitForDownloads(downloads + 1);
        // The download being served does not mean that the list has been replaced yet. The list
        // may be empty in between, so that is checked before front() is called.
        QTRY_VERIFY(!app()->earthquakes()->empty() && app()->earthquakes()->front() != before);
        QVERIFY(before->feedPropertiesText().isEmpty());
        QVERIFY(before->feedGeometryText().isEmpty());
        QVERIFY(!app()->earthquakes()->front()->feedPropertiesText().isEmpty());
        // The export still writes the feed's own objects.
        QVERIFY(listDocument(*app()->filteredEarthquakes(), ListFormat::GeoJson).contains("\"ids\":"));
    }

    // The count is grouped in the English way, one earthquake takes the singular and none the
    // plural, and of the path only the file name is shown.
    void savedStatusNamesTheCountAndTheFile_data()
    {
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        QTest::newRow("many") << qsizetype(1318) << "/home/u/shown.csv"
                              << "Saved 1,318 earthquakes to shown.csv";
        QTest::newRow("one") << qsizetype(1) << "/tmp/one.geojson" << "Saved 1 earthquake to one.geojson";
        QTest::newRow("none") << qsizetype(0) << "none.tsv" << "Saved 0 earthquakes to none.tsv";
    }
    void savedStatusNamesTheCountAndTheFile()
    {
        QFETCH(qsizetype, count);
        QFETCH(QString, path);
        // QTEST compares with the row's "text" column, which therefore needs no QFETCH.
        QTEST(savedStatusText(count, path), "text");
    }

    void exportActionIsOfferedWithItsShortcut()
    {
        QAction* action = app()->window()->findChild<QAction*>(QStringLiteral("actionExport"));
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
        QCOMPARE(action->text(), QStringLiteral("&Export Shown Earthquakes…"));

        int asked = 0;
        // An empty optional is what a cancelled dialog gives: the chooser is asked once, and then
        // there is neither a file nor an alert.
        app()->setExportTargetChooser([&] {
            ++asked;
            return std::optional<ExportTarget>();
        });
        action->trigger();
        QCOMPARE(asked, 1);
        QCOMPARE(m_alerts->alerts.size(), 0);
        QVERIFY(folderEntries().isEmpty());
    }

    // A known ending in the name decides the format, whatever type is selected, and the name stays
    // as typed: a.json is written as GeoJSON but not renamed. The selected type counts for a bare
    // name and adds its ending, so "a" with type 1 becomes a.geojson.
    void saveDialogTakesTheFormatFromTheNameOrTheType_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type"); // 0 CSV, 1 GeoJSON, 2 TSV
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("format");
        QTest::newRow("csv name, csv type") << "a.csv" << 0 << "a.csv"
                                            << "csv";
        QTest::newRow("geojson name, csv type") << "a.geojson" << 0 << "a.geojson"
                                                << "geojson";
        QTest::newRow("json name, csv type") << "a.json" << 0 << "a.json"
                                             << "geojson";
        QTest::newRow("bare name, geojson type") << "a" << 1 << "a.geojson"
                                                 << "geojson";
        QTest::newRow("bare name, csv type") << "a" << 0 << "a.csv"
                                             << "csv";
        QTest::newRow("csv name, geojson type") << "a.csv" << 1 << "a.csv"
                                                << "csv";
        QTest::newRow("bare name, tsv type") << "a" << 2 << "a.tsv"
                                             << "tsv";
        QTest::newRow("tsv name, csv type") << "a.tsv" << 0 << "a.tsv"
                                            << "tsv";
        QTest::newRow("tab name, geojson type") << "a.tab" << 1 << "a.tab"
                                                << "tsv";
    }
    // The action opens a modal dialog and does not return until it is closed. The answer is
    // therefore scheduled beforehand and runs inside the dialog's own event loop.
    void saveDialogTakesTheFormatFromTheNameOrTheType()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QString, file);
        QFETCH(QString, format);
        bool answered = false;
        // Refers to itself in order to try again every 10 ms until the dialog is up. It must be a
        // named std::function for that, and it stays alive because trigger() returns only after
        // the dialog has closed.
        std::function<void()> answer = [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                QTimer::singleShot(10, answer);
                return;
            }
            QCOMPARE(dialog->nameFilters(),
                     (QStringList{"CSV (*.csv)", "GeoJSON (*.geojson)", "TSV (*.tsv)"}));
            dialog->setDirectory(m_folder->path());
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types);
            // What a user's choice in the list of types sends.
            types->setCurrentIndex(type);
            // setCurrentIndex() does not emit the activated signals, which Qt keeps for choices
            // made by the user, so they are sent by hand.
            emit types->activated(type);
            emit types->textActivated(types->itemText(type));
            // The name is set after the type because a Qt save dialog swaps the ending of a name
            // already entered when the type changes: a.csv would turn into a.geojson before it was
            // accepted.
            dialog->selectFile(name);
            answered = true;
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides it
        };
        QTimer::singleShot(0, answer);
        app()->window()->findChild<QAction*>(QStringLiteral("actionExport"))->trigger();
        // Shows that the dialog did appear and was answered, and that trigger() did not simply
        // return.
        QVERIFY(answered);
        QCOMPARE(folderEntries(), QStringList{file});
        QCOMPARE(readFile(QDir(m_folder->path()).filePath(file)),
                 listDocument(*app()->filteredEarthquakes(), *listFormatFromName(format)));
    }

    // Two ways for a write to fail: the parent folder does not exist, or the path is already taken
    // by a folder, which a file cannot replace.
    void aFailedWriteAlertsAndLeavesNoFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("missing folder") << "no/such/folder/out.csv";
        QTest::newRow("target is a folder") << "taken";
    }
    void aFailedWriteAlertsAndLeavesNoFile()
    {
        QFETCH(QString, target);
        QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("taken")));
        // Taken after the folder is made, so that "taken" belongs to the expected entries.
        const QStringList before = folderEntries();
        const QString path = QDir(m_folder->path()).filePath(target);
        QVERIFY(!exportRecords(*app()->filteredEarthquakes(), {path, ListFormat::Csv}));
        QCOMPARE(m_alerts->alerts.size(), 1);
        const platform::Alert& alert = m_alerts->alerts.first();
        QCOMPARE(alert.message, QStringLiteral("The earthquakes could not be exported."));
        const QString prefix = QDir::toNativeSeparators(path) + QLatin1String(": ");
        // Besides the path there must be a reason after the colon, hence the check for a detail
        // longer than its prefix.
        QVERIFY2(alert.detail.startsWith(prefix) && alert.detail.size() > prefix.size(),
                 qPrintable(alert.detail));
        QCOMPARE(folderEntries(), before);
        // The listing does not go into subfolders, so the folder that was the target is looked
        // into separately.
        QVERIFY(QDir(QDir(m_folder->path()).filePath(QStringLiteral("taken"))).isEmpty());
    }

    void aFailedWriteKeepsTheOldFile()
    {
        // A name the file system just takes (255 bytes), which leaves no room for the name of
        // the temporary file the new export is written to first: replacing the old file fails
        // whoever runs the test, root included.
        const QString name = QString(251, QLatin1Char('e')) + QStringLiteral(".csv");
        // 251 letters and the four characters of ".csv" make up the 255 bytes, as each of them
        // takes one byte.
        const QString path = QDir(m_folder->path()).filePath(name);
        {
            // The inner block closes the file, and so flushes it, before the export tries to
            // replace it.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the old export\n");
        }
        const QStringList before = folderEntries();
        QVERIFY(!exportRecords(*app()->filteredEarthquakes(), {path, ListFormat::Csv}));
        QCOMPARE(m_alerts->alerts.size(), 1);
        const QString prefix = QDir::toNativeSeparators(path) + QLatin1String(": ");
        QVERIFY2(m_alerts->alerts.first().detail.startsWith(prefix),
                 qPrintable(m_alerts->alerts.first().detail));
        // The old content must still be whole: the failure has to come before the old file is
        // touched.
        QCOMPARE(readFile(path), QByteArray("the old export\n"));
        QCOMPARE(folderEntries(), before);
    }

    void anExistingFileIsReplacedWhole()
    {
        const QString path = QDir(m_folder->path()).filePath(QStringLiteral("out.geojson"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // Four mebibytes are far more than the single record exported below. Writing over the
            // old file without cutting it would leave a tail of x behind, which the comparison
            // would find.
            old.write(QByteArray(4 * 1024 * 1024, 'x'));
        }
        // Leaves exactly one record, and shows on the way that the search copes with a letter
        // outside ASCII.
        app()->searchField()->setText(QStringLiteral("Höfn"));
        QCOMPARE(app()->filteredEarthquakes()->size(), size_t(1));
        QVERIFY(exportRecords(*app()->filteredEarthquakes(), {path, ListFormat::GeoJson}));
        QCOMPARE(readFile(path), listDocument(*app()->filteredEarthquakes(), ListFormat::GeoJson));
        QCOMPARE(folderEntries(), QStringList{"out.geojson"});
        QCOMPARE(m_alerts->alerts.size(), 0);
    }
};

// This test needs the full QApplication, since it works with windows, actions and a file dialog.
QTEST_MAIN(TestExportShownList)
#include "tst_ExportShownList.moc"
