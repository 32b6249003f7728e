#include "app/StatusModel.h"
#include "platform/Clock.h"
#include "platform/Formatters.h"
#include "preferences/PreferencesController.h"

#include "TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

double referenceSeconds(const QString& isoUtc)
{
    const QDateTime at = QDateTime::fromString(isoUtc, Qt::ISODate);
    return static_cast<double>(at.toMSecsSinceEpoch()) / 1000.0 -
           platform::Date::referenceDateOffset;
}

const QString unreachable = QStringLiteral("Host earthquake.usgs.gov not found");

} // namespace

class TestStatusModel final : public QObject
{
    Q_OBJECT

    double m_now = 0.0;

private slots:
    void init()
    {
        testsupport::useTemporarySettings();
        PreferencesController::registerDefaults();
        platform::Clock::setSource([this] { return m_now; });
    }
    void cleanup()
    {
        platform::Clock::setSource({});
        platform::setFormattingLocale(QStringLiteral("en_US"));
    }

    // Each event is "start TIME" (a download begins), "ok TIME", "same TIME" (the server said
    // nothing changed), "fail TIME", "saved TIME SINCE" (the saved list from SINCE is shown)
    // or "kept TIME SINCE" (a failure that leaves the list from SINCE) (UTC); the text is read
    // at the last time.
    void statusTexts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("zoneSeconds");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("readAt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");

        const QString gb = QStringLiteral("en_GB");
        QTest::newRow("no download has ended yet")
            << gb << 0 << QStringList{} << "2024-03-14T14:02:00Z"
            << "Not loaded yet"
            << "";
        QTest::newRow("updated earlier today: the end of that download, not the time since")
            << gb << 0 << QStringList{"ok 2024-03-14T14:02:40Z"} << "2024-03-14T16:30:00Z"
            << "Updated at 14:02"
            << "";
        QTest::newRow("a later download moves the time")
            << gb << 0 << QStringList{"ok 2024-03-14T14:02:00Z", "ok 2024-03-14T14:09:00Z"}
            << "2024-03-14T14:10:00Z"
            << "Updated at 14:09"
            << "";
        QTest::newRow("updated yesterday: with the date")
            << gb << 0 << QStringList{"ok 2024-03-13T23:50:00Z"} << "2024-03-14T00:10:00Z"
            << "Updated at 13 Mar, 23:50"
            << "";
        QTest::newRow("updated last year: with the year")
            << gb << 0 << QStringList{"ok 2023-12-31T23:59:00Z"} << "2024-01-01T00:01:00Z"
            << "Updated at 31 Dec 2023, 23:59"
            << "";
        QTest::newRow("the day is the user's: past midnight in their zone, not in UTC")
            << gb << 7200 << QStringList{"ok 2024-03-14T21:50:00Z"} << "2024-03-14T22:10:00Z"
            << "Updated at 14 Mar, 23:50"
            << "";
        QTest::newRow("failed after a good one: the failure, and why")
            << gb << 0 << QStringList{"ok 2024-03-14T14:02:00Z", "fail 2024-03-14T14:05:00Z"}
            << "2024-03-14T14:06:00Z"
            << "Download failed at 14:05"
            << unreachable + "\nDownload error: https://earthquake.usgs.gov/x.geojson";
        QTest::newRow("failed on a first run")
            << gb << 0 << QStringList{"fail 2024-03-14T14:05:00Z"} << "2024-03-14T14:06:00Z"
            << "Download failed at 14:05"
            << unreachable + "\nDownload error: https://earthquake.usgs.gov/x.geojson";
        QTest::newRow("a good one after a failure takes the failure back")
            << gb << 0 << QStringList{"fail 2024-03-14T14:05:00Z", "ok 2024-03-14T14:07:00Z"}
            << "2024-03-14T14:08:00Z"
            << "Updated at 14:07"
            << "";
        QTest::newRow("unchanged: checked, not updated")
            << gb << 0 << QStringList{"ok 2024-03-14T14:02:00Z", "same 2024-03-14T14:05:00Z"}
            << "2024-03-14T14:06:00Z"
            << "Checked at 14:05 (no change)"
            << "";
        QTest::newRow("a changed document after an unchanged one")
            << gb << 0 << QStringList{"same 2024-03-14T14:05:00Z", "ok 2024-03-14T14:07:00Z"}
            << "2024-03-14T14:08:00Z"
            << "Updated at 14:07"
            << "";
        QTest::newRow("the first download of the run under way")
            << gb << 0 << QStringList{"start 2024-03-14T14:02:00Z"} << "2024-03-14T14:02:30Z"
            << "Loading…"
            << "";
        QTest::newRow("the first download over")
            << gb << 0 << QStringList{"start 2024-03-14T14:02:00Z", "ok 2024-03-14T14:02:40Z"}
            << "2024-03-14T14:03:00Z"
            << "Updated at 14:02"
            << "";
        QTest::newRow("a later download under way: the list there is still the one to tell")
            << gb << 0
            << QStringList{"start 2024-03-14T14:02:00Z", "ok 2024-03-14T14:02:40Z",
                           "start 2024-03-14T14:05:00Z"}
            << "2024-03-14T14:05:10Z"
            << "Updated at 14:02"
            << "";
        QTest::newRow("the download after a failed first one")
            << gb << 0
            << QStringList{"start 2024-03-14T14:02:00Z", "fail 2024-03-14T14:02:40Z",
                           "start 2024-03-14T14:03:40Z"}
            << "2024-03-14T14:04:00Z"
            << "Download failed at 14:02"
            << unreachable + "\nDownload error: https://earthquake.usgs.gov/x.geojson";
        QTest::newRow("the clock as the user's locale writes it")
            << "en_US" << 0 << QStringList{"ok 2024-03-14T14:02:00Z"} << "2024-03-14T14:30:00Z"
            << QString("Updated at 2:02\u202fPM") << "";
        const QString why = unreachable + "\nDownload error: https://earthquake.usgs.gov/x.geojson";
        QTest::newRow("the saved list at launch, from yesterday")
            << gb << 0
            << QStringList{"start 2024-03-14T08:00:00Z",
                           "saved 2024-03-14T08:00:00Z 2024-03-13T23:50:00Z"}
            << "2024-03-14T08:00:01Z"
            << "Saved list from 13 Mar, 23:50 · updating…"
            << "";
        QTest::newRow("failed, the last list stays")
            << gb << 0
            << QStringList{"ok 2024-03-14T14:02:00Z",
                           "kept 2024-03-14T14:05:00Z 2024-03-14T14:02:00Z"}
            << "2024-03-14T14:06:00Z"
            << "Download failed at 14:05 · showing the list from 14:02" << why;
        QTest::newRow("failed at launch, yesterday's saved list stays")
            << gb << 0
            << QStringList{"saved 2024-03-14T07:59:00Z 2024-03-13T23:50:00Z",
                           "kept 2024-03-14T08:00:00Z 2024-03-13T23:50:00Z"}
            << "2024-03-14T08:01:00Z"
            << "Download failed at 08:00 · showing the list from 13 Mar, 23:50" << why;
        QTest::newRow("a failure that clears the list says nothing of the one before")
            << gb << 0
            << QStringList{"kept 2024-03-14T14:05:00Z 2024-03-14T14:02:00Z",
                           "fail 2024-03-14T14:07:00Z"}
            << "2024-03-14T14:08:00Z"
            << "Download failed at 14:07" << why;
    }
    void statusTexts()
    {
        QFETCH(QString, locale);
        QFETCH(int, zoneSeconds);
        QFETCH(QStringList, events);
        QFETCH(QString, readAt);
        platform::setFormattingLocale(locale);
        StatusModel model;
        model.setTimeZone(QTimeZone(zoneSeconds));
        for (const QString& event : events) {
            m_now = referenceSeconds(event.section(QLatin1Char(' '), 1, 1));
            if (event.startsWith(QLatin1String("start"))) {
                model.downloadStarted();
            } else if (event.startsWith(QLatin1String("ok"))) {
                model.downloadSucceeded();
            } else if (event.startsWith(QLatin1String("same"))) {
                model.downloadSucceeded(true);
            } else if (event.startsWith(QLatin1String("saved"))) {
                model.showingSavedList(platform::Date::fromSecondsSince1970(
                    referenceSeconds(event.section(QLatin1Char(' '), 2)) +
                    platform::Date::referenceDateOffset));
            } else if (event.startsWith(QLatin1String("kept"))) {
                model.downloadFailed(
                    {unreachable,
                     QStringLiteral("Download error: https://earthquake.usgs.gov/x.geojson")},
                    platform::Date::fromSecondsSince1970(
                        referenceSeconds(event.section(QLatin1Char(' '), 2)) +
                        platform::Date::referenceDateOffset));
            } else {
                model.downloadFailed(
                    {unreachable,
                     QStringLiteral("Download error: https://earthquake.usgs.gov/x.geojson")});
            }
        }
        m_now = referenceSeconds(readAt);
        QTEST(model.statusText(), "text");
        QTEST(model.statusToolTip(), "toolTip");
    }

    // Reloads come at the first minute tick at which the period has passed.
    void nextAutomaticReload_data()
    {
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<double>("period");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("just reset") << 0.0 << 600.0 << " · next in 10 min";
        QTest::newRow("a tick just under a minute") << 59.9 << 600.0 << " · next in 10 min";
        QTest::newRow("one tick later") << 60.0 << 600.0 << " · next in 9 min";
        QTest::newRow("half a minute left") << 570.0 << 600.0 << " · next in 1 min";
        QTest::newRow("overdue: the next tick") << 650.0 << 600.0 << " · next in 1 min";
        QTest::newRow("a period of no minutes") << 0.0 << 0.0 << " · next in 1 min";
        QTest::newRow("no number")
            << std::numeric_limits<double>::quiet_NaN() << 600.0 << " · next in 1 min";
    }
    void nextAutomaticReload()
    {
        QFETCH(double, elapsed);
        QFETCH(double, period);
        QFETCH(QString, suffix);
        m_now = referenceSeconds(QStringLiteral("2024-03-14T14:02:00Z"));
        platform::setFormattingLocale(QStringLiteral("en_GB"));
        StatusModel model;
        model.setTimeZone(QTimeZone::utc());
        model.downloadSucceeded();
        QSignalSpy changed(&model, &StatusModel::changed);
        model.setSchedule(true, period - elapsed);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.statusText(), QStringLiteral("Updated at 14:02") + suffix);
        model.setSchedule(false, period - elapsed);
        QCOMPARE(model.statusText(), QStringLiteral("Updated at 14:02"));
    }

    void feedDescription_data()
    {
        QTest::addColumn<qint64>("period");
        QTest::addColumn<bool>("filter");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("defaults") << qint64(1) << true << 2.5f << "M2.5+ · past day";
        QTest::newRow("filter off") << qint64(2) << false << 2.5f << "All magnitudes · past week";
        QTest::newRow("whole magnitude") << qint64(3) << true << 3.0f << "M3.0+ · past month";
        QTest::newRow("two decimals") << qint64(0) << true << 2.25f << "M2.25+ · past hour";
        QTest::newRow("index the client reads as a day")
            << qint64(7) << true << 1.0f << "M1.0+ · past day";
        QTest::newRow("value that filters nothing")
            << qint64(1) << true << std::numeric_limits<float>::quiet_NaN()
            << "All magnitudes · past day";
    }
    void feedDescription()
    {
        QFETCH(qint64, period);
        QFETCH(bool, filter);
        QFETCH(float, value);
        QTEST(StatusModel::feedDescription(period, filter, value), "text");
        // The model's own text is the stored settings'.
        PreferencesController::setPreferenceHistoricalData(period);
        PreferencesController::setPreferenceMagnitudeFilter(filter);
        PreferencesController::setPreferenceMagnitudeFilterValue(value);
        QTEST(StatusModel().feedText(), "text");
    }

    // A run on a document of its own (the demo) names it whatever the settings say, and says
    // so at once.
    void feedNameStandsForTheSettings()
    {
        StatusModel model;
        QSignalSpy changed(&model, &StatusModel::changed);
        model.setFeedName(QStringLiteral("Demo feed"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.feedText(), QStringLiteral("Demo feed"));
        PreferencesController::setPreferenceHistoricalData(3);
        QCOMPARE(model.feedText(), QStringLiteral("Demo feed"));
        // What tells one feed from another still follows the settings.
        QCOMPARE(model.chosenFeed(), QStringLiteral("M2.5+ · past month"));
    }
};

QTEST_MAIN(TestStatusModel)
#include "tst_StatusModel.moc"
