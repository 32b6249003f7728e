#include "app/EarthquakeTableModel.h"
#include "app/StatusModel.h"
#include "app/TremlaAppDelegate.h"
#include "detail/TremlaInfoController.h"
#include "feed/TremlaFetcher.h"
#include "platform/Date.h"
#include "platform/Formatters.h"
#include "platform/NotificationCenter.h"
#include "preferences/PreferencesController.h"

#include "AppFixture.h"
#include "FakePositionSource.h"
#include "RecordingPlatform.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"

#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using testsupport::HttpResponse;

namespace {

// 2024-03-14 14:02:00 UTC, in seconds since the reference date.
constexpr double launchTime = 732117720.0;

// A feed document with one earthquake per id, newest first.
QByteArray feed(const QStringList& ids)
{
    QList<QPair<QString, QString>> events;
    for (const QString& id : ids) {
        events.append({id, "near " + id});
    }
    return testsupport::feedDocument(
        events, static_cast<qint64>((launchTime + platform::Date::referenceDateOffset) * 1000.0));
}

// The same, with the magnitudes given.
QByteArray feedWithMagnitudes(const QList<QPair<QString, double>>& quakes)
{
    QStringList ids;
    for (const auto& quake : quakes) {
        ids << quake.first;
    }
    QJsonObject document = QJsonDocument::fromJson(feed(ids)).object();
    QJsonArray features = document.value(QStringLiteral("features")).toArray();
    for (qsizetype i = 0; i < features.size(); ++i) {
        QJsonObject feature = features[i].toObject();
        QJsonObject properties = feature.value(QStringLiteral("properties")).toObject();
        properties.insert(QStringLiteral("mag"), quakes[i].second);
        feature.insert(QStringLiteral("properties"), properties);
        features[i] = feature;
    }
    document.insert(QStringLiteral("features"), features);
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

} // namespace

class TestMainWindowStatus final : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::AppFixture> m_fixture;
    testsupport::RecordingAlerts* m_alerts = nullptr;

    TremlaAppDelegate* app() const { return m_fixture->app(); }
    // Starts the launch; the tests wait for its download themselves.
    void launch()
    {
        m_fixture->controller().statusModel()->setTimeZone(QTimeZone::utc());
        m_fixture->launchWithoutWaiting();
    }
    // One manual reload at the given clock time, answered with the response.
    void reloadAt(double time, const HttpResponse& response)
    {
        m_fixture->setAnswer(response);
        m_fixture->setNow(time);
        const int before = m_fixture->downloads();
        app()->reload();
        m_fixture->waitForDownloads(before + 1);
    }
    QString status() const { return app()->elapsedTimeLabel()->text(); }
    // The ids of the rows in bold; every cell of a row must agree.
    QStringList boldIds() const
    {
        const EarthquakeTableModel* model = app()->tableModel();
        auto bold = [model](int row, int column) {
            return model->data(model->index(row, column), Qt::FontRole).value<QFont>().bold();
        };
        QStringList ids;
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 1; column < model->columnCount(); ++column) {
                if (bold(row, column) != bold(row, 0)) {
                    return {QStringLiteral("row %1 is bold in some cells only").arg(row)};
                }
            }
            if (bold(row, 0)) {
                ids << model->recordAt(row)->eventID();
            }
        }
        ids.sort();
        return ids;
    }

private slots:
    void init()
    {
        m_fixture = std::make_unique<testsupport::AppFixture>();
        QVERIFY(m_fixture->isListening());
        platform::setFormattingLocale(QStringLiteral("en_GB"));
        m_alerts = &m_fixture->alerts();
        m_fixture->setAnswer(HttpResponse::ok(feed({"a", "b"})));
        m_fixture->setNow(launchTime);
    }
    void cleanup() { m_fixture.reset(); }

    void firstRunWithoutNetworkSaysSo()
    {
        HttpResponse reset;
        reset.behaviour = HttpResponse::Behaviour::ResetMidBody;
        reset.body = feed({"a"});
        m_fixture->setAnswer(reset);
        launch();
        // The first download of the run is under way.
        QCOMPARE(status(), QStringLiteral("Loading… · next in 30 min"));
        m_fixture->setNow(m_fixture->now() + 5.0);
        m_fixture->waitForDownloads(1);
        QCOMPARE(m_fixture->failed(), 1);
        // After a failure the next automatic reload comes no sooner than the period brings it.
        QCOMPARE(status(), QStringLiteral("Download failed at 14:02 · next in 30 min"));
        const QString reason = app()->elapsedTimeLabel()->toolTip();
        QCOMPARE(reason, m_alerts->alerts.first().message + "\n" + m_alerts->alerts.first().detail);
        QVERIFY2(reason.contains(QStringLiteral("Download error: ")), qPrintable(reason));
    }

    // The time shown is that of the last download's end, whatever reset the reload count.
    void statusFollowsEachDownloadsEnd()
    {
        launch();
        m_fixture->waitForDownloads(1);
        QCOMPARE(status(), QStringLiteral("Updated at 14:02 · next in 30 min"));
        QCOMPARE(app()->elapsedTimeLabel()->toolTip(), QString());

        // A manual reload two minutes later does not reset the count, yet the list is new.
        reloadAt(launchTime + 120.0, HttpResponse::ok(feed({"a", "b"})));
        QCOMPARE(status(), QStringLiteral("Updated at 14:04 · next in 28 min"));

        // A failed one after a good one: the list is empty, and the window says why.
        HttpResponse broken;
        broken.behaviour = HttpResponse::Behaviour::ResetMidBody;
        broken.body = feed({"a"});
        reloadAt(launchTime + 180.0, broken);
        QCOMPARE(app()->tableModel()->rowCount(), 0);
        QCOMPARE(status(), QStringLiteral("Download failed at 14:05 · next in 27 min"));
        QVERIFY(app()->elapsedTimeLabel()->toolTip().contains(QStringLiteral("Download error")));

        // A document that cannot be read is a failure too; the second one in a row doubles
        // the wait, counted from the last automatic reload (the launch).
        reloadAt(launchTime + 240.0, HttpResponse::ok("{\"features\": ["));
        QCOMPARE(status(), QStringLiteral("Download failed at 14:06 · next in 56 min"));
        QVERIFY(app()->elapsedTimeLabel()->toolTip().startsWith(
            QStringLiteral("Error parsing data\n")));

        // Until the next good one, which gives the period back its say.
        reloadAt(launchTime + 300.0, HttpResponse::ok(feed({"a"})));
        QCOMPARE(status(), QStringLiteral("Updated at 14:07 · next in 25 min"));
        QCOMPARE(app()->elapsedTimeLabel()->toolTip(), QString());

        // Ticks count down to the automatic reload; switched off, the countdown goes.
        m_fixture->setNow(launchTime + 60.0 * 10);
        app()->updateTime();
        QCOMPARE(status(), QStringLiteral("Updated at 14:07 · next in 20 min"));
        app()->toggleAutoReload();
        QCOMPARE(status(), QStringLiteral("Updated at 14:07"));
        app()->toggleAutoReload();
        QCOMPARE(status(), QStringLiteral("Updated at 14:07 · next in 30 min"));
    }

    // A download that a position fix starts lists new distances even when the server answers
    // that the document has not changed: the list is updated, not merely checked. Each event is
    // "fix" (a position, and the download it starts) or "reload" (a manual one), a minute
    // after the one before; the server answers 304 whenever the client's validator matches.
    void aFixsUnchangedDownloadIsAnUpdate_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("text");
        QTest::newRow("the first download alone, no position yet")
            << QStringList{} << "Updated at 14:02 · Position unknown";
        QTest::newRow("a start with a position: the fix's download after the first one")
            << QStringList{"fix"} << "Updated at 14:03";
        QTest::newRow("a manual reload after it: checked")
            << QStringList{"fix", "reload"} << "Checked at 14:04 (no change)";
        QTest::newRow("a manual reload, then a fix")
            << QStringList{"reload", "fix"} << "Updated at 14:04";
        QTest::newRow("one fix after another") << QStringList{"fix", "fix"} << "Updated at 14:04";
    }
    void aFixsUnchangedDownloadIsAnUpdate()
    {
        QFETCH(QStringList, events);
        PreferencesController::setPreferenceAutoReload(false);
        const QByteArray document = feed({"a", "b"});
        m_fixture->setAnswer([document](const testsupport::HttpRequest& request) {
            if (request.header("if-none-match") == "\"v1\"") {
                return HttpResponse{304, {}, {{"ETag", "\"v1\""}}, {}};
            }
            HttpResponse r = HttpResponse::ok(document);
            r.headers.append({QByteArray("ETag"), QByteArray("\"v1\"")});
            return r;
        });
        testsupport::FakePositionSource& source = m_fixture->useFakePositionSource();
        launch();
        m_fixture->waitForDownloads(1);
        double latitude = 10.0;
        for (const QString& event : events) {
            m_fixture->setNow(m_fixture->now() + 60.0);
            const int before = m_fixture->downloads();
            if (event == QLatin1String("fix")) {
                source.emitPosition(latitude, 20.0);
                latitude += 1.0;
            } else {
                app()->reload();
            }
            m_fixture->waitForDownloads(before + 1);
        }
        QCOMPARE(m_fixture->failed(), 0);
        QTEST(status(), "text");
    }

    // A day can end with no download to rewrite the status: within a minute it gains the
    // date, also with automatic reload off, when nothing else ticks.
    void theDateJoinsTheTimeAfterMidnight()
    {
        const double beforeMidnight = launchTime + 9 * 3600 + 57 * 60 + 30; // 23:59:30
        m_fixture->setNow(beforeMidnight);
        launch();
        m_fixture->waitForDownloads(1);
        app()->toggleAutoReload();
        QVERIFY(!app()->timer());
        QCOMPARE(status(), QStringLiteral("Updated at 23:59"));

        auto* refresh = app()->statusModel()->findChild<QTimer*>();
        QVERIFY(refresh);
        QVERIFY(refresh->isActive());
        QVERIFY2(refresh->interval() <= 60 * 1000,
                 qPrintable(QString::number(refresh->interval())));
        m_fixture->setNow(beforeMidnight + 60.0);
        QCOMPARE(status(), QStringLiteral("Updated at 23:59")); // nothing has asked yet
        refresh->setInterval(1);
        QTRY_COMPARE(status(), QStringLiteral("Updated at 14 Mar, 23:59"));
        QCOMPARE(m_fixture->downloads(), 1);
    }

    void feedLineFollowsTheSettings()
    {
        launch();
        QCOMPARE(app()->feedLabel()->text(), QStringLiteral("M2.5+ · past day"));
        auto announce = [](const QString& key, const QVariant& value) {
            platform::NotificationCenter::defaultCenter().post(
                notifications::ZKVPreferenceChangedNotification, nullptr, {{key, value}});
        };
        PreferencesController::setPreferenceHistoricalData(2);
        announce(keys::ZKVprefHistoricalData, qint64(2));
        QCOMPARE(app()->feedLabel()->text(), QStringLiteral("M2.5+ · past week"));
        PreferencesController::setPreferenceMagnitudeFilterValue(4.5f);
        announce(keys::ZKVprefMagnitudeValue, 4.5f);
        QCOMPARE(app()->feedLabel()->text(), QStringLiteral("M4.5+ · past week"));
        PreferencesController::setPreferenceMagnitudeFilter(false);
        announce(keys::ZKVprefMagnitudeFiter, false);
        QCOMPARE(app()->feedLabel()->text(), QStringLiteral("All magnitudes · past week"));
    }

    void newQuakesAreMarkedUntilTheNextDownload()
    {
        m_fixture->setAnswer(HttpResponse::ok(feed({"a", "b"})));
        launch();
        m_fixture->waitForDownloads(1);
        QCOMPARE(app()->tableModel()->rowCount(), 2);
        QCOMPARE(boldIds(), QStringList{}); // the first download of a run marks nothing

        reloadAt(m_fixture->now() + 60.0, HttpResponse::ok(feed({"c", "a", "b"})));
        QCOMPARE(boldIds(), QStringList{"c"});
        QCOMPARE(app()->tableModel()->data(app()->tableModel()->index(0, 2), Qt::ToolTipRole),
                 QVariant(QStringLiteral("New since the previous download")));

        // The same earthquakes again (an unchanged feed, or the download a new position starts
        // right after a reload) keep the marks; a changed list without arrivals has none.
        reloadAt(m_fixture->now() + 60.0, HttpResponse::ok(feed({"c", "a", "b"})));
        QCOMPARE(boldIds(), QStringList{"c"});
        reloadAt(m_fixture->now() + 60.0, HttpResponse::ok(feed({"c", "a"})));
        QCOMPARE(boldIds(), QStringList{});

        // A failure is no baseline: the next list is compared with the last one shown.
        HttpResponse broken;
        broken.behaviour = HttpResponse::Behaviour::ResetMidBody;
        broken.body = feed({"a"});
        reloadAt(m_fixture->now() + 60.0, broken);
        reloadAt(m_fixture->now() + 60.0, HttpResponse::ok(feed({"d", "c", "a"})));
        QCOMPARE(boldIds(), QStringList{"d"});

        // Another feed lists other earthquakes; none of them has just arrived.
        m_fixture->setAnswer(HttpResponse::ok(feed({"y", "d", "c", "a"})));
        PreferencesController::setPreferenceHistoricalData(2);
        platform::NotificationCenter::defaultCenter().post(
            notifications::ZKVPreferenceChangedNotification, nullptr,
            {{keys::ZKVprefHistoricalData, qint64(2)}});
        m_fixture->waitForDownloads(7);
        QCOMPARE(app()->tableModel()->rowCount(), 4);
        QCOMPARE(boldIds(), QStringList{});
        reloadAt(m_fixture->now() + 60.0, HttpResponse::ok(feed({"e", "y", "d", "c", "a", "z"})));
        QCOMPARE(boldIds(), (QStringList{"e", "z"}));
    }

    // What the feed revised between two downloads is marked in the magnitude cell until the
    // next download that differs, with what changed and when in its tooltip and in the detail
    // window.
    void revisionsAreMarkedUntilTheNextDownload()
    {
        m_fixture->setAnswer(HttpResponse::ok(feedWithMagnitudes({{"a", 4.8}, {"b", 3.0}})));
        launch();
        m_fixture->waitForDownloads(1);
        EarthquakeTableModel* model = app()->tableModel();
        model->setTimeZone(QTimeZone::utc());
        const auto magnitudeCell = [model](int role) {
            for (int row = 0; row < model->rowCount(); ++row) {
                if (model->recordAt(row)->eventID() == QLatin1String("a")) {
                    return model->data(model->index(row, 1), role).toString();
                }
            }
            return QStringLiteral("a is not listed");
        };
        QCOMPARE(magnitudeCell(Qt::DisplayRole), QStringLiteral("4.8"));

        reloadAt(launchTime + 180.0,
                 HttpResponse::ok(feedWithMagnitudes({{"a", 6.2}, {"b", 3.0}})));
        QCOMPARE(magnitudeCell(Qt::DisplayRole), QStringLiteral("6.2 ▲"));
        const QString tip = magnitudeCell(Qt::ToolTipRole);
        QVERIFY2(tip.contains(QStringLiteral("Magnitude revised from 4.8 to 6.2 at 14:05")),
                 qPrintable(tip));
        QCOMPARE(boldIds(), QStringList{}); // revised, not new

        // The detail window says so too, for this record only.
        app()->tableView()->selectRow(0);
        const bool aFirst = model->recordAt(0)->eventID() == QLatin1String("a");
        if (!aFirst) {
            app()->tableView()->selectRow(1);
        }
        app()->showInfoPanel();
        TremlaInfoController* detail = app()->infoController();
        QVERIFY(detail);
        QCOMPARE(detail->revisionNote()->text(),
                 QStringLiteral("Magnitude revised from 4.8 to 6.2 at 14:05"));
        QVERIFY(!detail->revisionNote()->isHidden());
        app()->tableView()->selectRow(aFirst ? 1 : 0);
        QCOMPARE(detail->shake()->eventID(), QStringLiteral("b"));
        QVERIFY(detail->revisionNote()->isHidden());

        // The same again keeps the mark; a download that differs ends it.
        reloadAt(launchTime + 240.0,
                 HttpResponse::ok(feedWithMagnitudes({{"a", 6.2}, {"b", 3.0}})));
        QCOMPARE(magnitudeCell(Qt::DisplayRole), QStringLiteral("6.2 ▲"));
        reloadAt(launchTime + 300.0,
                 HttpResponse::ok(feedWithMagnitudes({{"c", 2.6}, {"a", 6.2}, {"b", 3.0}})));
        QCOMPARE(magnitudeCell(Qt::DisplayRole), QStringLiteral("6.2"));
        QVERIFY(!magnitudeCell(Qt::ToolTipRole).contains(QStringLiteral("revised")));
    }

    // A lower minimum within the same feed address lists earthquakes the last download held
    // already: newly shown, not newly arrived.
    void aLowerMinimumMarksNothingNew()
    {
        PreferencesController::setPreferenceMagnitudeFilterValue(3.0f);
        const QList<QPair<QString, double>> quakes{{"a", 3.5}, {"b", 2.7}};
        m_fixture->setAnswer(HttpResponse::ok(feedWithMagnitudes(quakes)));
        launch();
        m_fixture->waitForDownloads(1);
        QCOMPARE(app()->tableModel()->rowCount(), 1);

        PreferencesController::setPreferenceMagnitudeFilterValue(2.6f);
        platform::NotificationCenter::defaultCenter().post(
            notifications::ZKVPreferenceChangedNotification, nullptr,
            {{keys::ZKVprefMagnitudeValue, 2.6f}});
        m_fixture->waitForDownloads(2);
        QCOMPARE(m_fixture->server().requests()[0].path, m_fixture->server().requests()[1].path);
        QCOMPARE(app()->tableModel()->rowCount(), 2);
        QCOMPARE(boldIds(), QStringList{});

        // Arrivals after it are marked as ever.
        reloadAt(m_fixture->now() + 60.0,
                 HttpResponse::ok(feedWithMagnitudes({{"c", 2.8}, {"a", 3.5}, {"b", 2.7}})));
        QCOMPARE(boldIds(), QStringList{"c"});
    }
};

QTEST_MAIN(TestMainWindowStatus)
#include "tst_MainWindowStatus.moc"
