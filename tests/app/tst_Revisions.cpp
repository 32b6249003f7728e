// Which earthquakes of a download the feed revised since the one before, over a run of
// downloads, and what each revision was.
#include "list/Revisions.h"

#include <QtTest>

namespace {
// One earthquake as a download lists it: "id mag [alert] [tsunami]", e.g. "a 4.8 yellow".
using Download = QStringList;
using Downloads = QList<Download>;

// The feed's label goes with each download. Downloads are compared only under the same label, so
// what matters to these tests is that the two differ.
const QString day = QStringLiteral("M2.5+ · past day");
const QString week = QStringLiteral("M2.5+ · past week");

// Builds new records on each call, so two downloads never share an object and a revision has to be
// found by event ID and values.
RecordList recordsOf(const Download& download)
{
    RecordList records;
    for (const QString& text : download) {
        const QStringList parts = text.split(QLatin1Char(' '));
        auto record = std::make_shared<TremlaDetails>();
        record->setEventID(parts.value(0));
        record->setMagnitude(parts.value(1).toFloat());
        // Both fields start out as a feed states "nothing": a null alert and a tsunami number of
        // 0. The optional words then overwrite them.
        record->setAlertColor(FeedValue::null());
        record->setTsunamiAlert(FeedValue::number(0));
        for (const QString& part : parts.mid(2)) {
            if (part == QLatin1String("tsunami")) {
                record->setTsunamiAlert(FeedValue::number(1));
            } else {
                // Any word other than "tsunami" is taken as the alert level, so a misspelt flag in
                // a row would turn into an alert.
                record->setAlertColor(FeedValue::string(part));
            }
        }
        records.push_back(record);
    }
    return records;
}

// "id: what changed", sorted.
QStringList described(const QHash<QString, Revision>& revisions)
{
    QStringList out;
    // A QHash has no fixed order, so the lines are sorted at the end to make them comparable.
    // Within a line the order is fixed: magnitude, alert, tsunami.
    for (auto it = revisions.cbegin(); it != revisions.cend(); ++it) {
        QStringList changes;
        if (it->magnitudeChanged) {
            changes << it->magnitudeFrom + "->" + it->magnitudeTo;
        }
        if (it->alertChanged) {
            // An empty level means that there was no alert on that side, so a first green alert
            // reads "none->green".
            changes << (it->alertFrom.isEmpty() ? "none" : it->alertFrom) + "->" +
                           (it->alertTo.isEmpty() ? "none" : it->alertTo);
        }
        if (it->tsunamiSet) {
            changes << "tsunami";
        }
        out << it.key() + ": " + changes.join(", ");
    }
    out.sort();
    return out;
}
} // namespace

class TestRevisions final : public QObject
{
    Q_OBJECT
private slots:
    // Downloads of the day's feed, the last one read.
    void revisionsOfTheLastDownload_data()
    {
        QTest::addColumn<Downloads>("downloads");
        QTest::addColumn<QStringList>("revised");
        QTest::newRow("the first download revises nothing")
            << Downloads{{"a 4.8"}} << QStringList{};
        QTest::newRow("magnitude up across the warning")
            << Downloads{{"a 4.8", "b 3.0"}, {"a 6.2", "b 3.0"}} << QStringList{"a: 4.8->6.2"};
        QTest::newRow("magnitude down")
            << Downloads{{"a 6.2"}, {"a 5.9"}} << QStringList{"a: 6.2->5.9"};
        // 4.81 and 4.84 both round to 4.8 at one decimal, so there is no difference to report.
        QTest::newRow("unchanged within rounding: the list shows 4.8 both times")
            << Downloads{{"a 4.81"}, {"a 4.84"}} << QStringList{};
        QTest::newRow("an alert level arrives")
            << Downloads{{"a 6.1"}, {"a 6.1 green"}} << QStringList{"a: none->green"};
        QTest::newRow("alert level up")
            << Downloads{{"a 6.1 green"}, {"a 6.1 orange"}} << QStringList{"a: green->orange"};
        QTest::newRow("alert level down")
            << Downloads{{"a 6.1 orange"}, {"a 6.1 yellow"}} << QStringList{"a: orange->yellow"};
        QTest::newRow("tsunami flag set")
            << Downloads{{"a 6.1"}, {"a 6.1 tsunami"}} << QStringList{"a: tsunami"};
        QTest::newRow("tsunami flag cleared: no mark")
            << Downloads{{"a 6.1 tsunami"}, {"a 6.1"}} << QStringList{};
        QTest::newRow("all at once") << Downloads{{"a 4.8"}, {"a 6.2 yellow tsunami"}}
                                     << QStringList{"a: 4.8->6.2, none->yellow, tsunami"};
        // The third download differs from the second by the new "c". It becomes the one compared
        // against, and as "a" has 6.2 in both, its mark goes.
        QTest::newRow("marked until the next download that differs")
            << Downloads{{"a 4.8", "b 3.0"}, {"a 6.2", "b 3.0"}, {"a 6.2", "b 3.0", "c 2.9"}}
            << QStringList{};
        // Here the third download equals the second. A plain comparison of the two would find
        // nothing, so the marks must be carried over from the step before.
        QTest::newRow("the same download again keeps the marks")
            << Downloads{{"a 4.8", "b 3.0"}, {"a 6.2", "b 3.0"}, {"a 6.2", "b 3.0"}}
            << QStringList{"a: 4.8->6.2"};
        QTest::newRow("a revised earthquake that leaves the feed")
            << Downloads{{"a 4.8", "b 3.0"}, {"a 6.2", "b 3.0"}, {"b 3.0"}} << QStringList{};
        // "a" returns with the 6.2 it left with. Its older 4.8 must not be brought up again as a
        // revision.
        QTest::newRow("and comes back as it went: no revision")
            << Downloads{{"a 4.8", "b 3.0"}, {"a 6.2", "b 3.0"}, {"b 3.0"}, {"a 6.2", "b 3.0"}}
            << QStringList{};
        QTest::newRow("a new one is no revision")
            << Downloads{{"a 4.8"}, {"a 4.8", "b 6.0 red tsunami"}} << QStringList{};
    }
    void revisionsOfTheLastDownload()
    {
        QFETCH(Downloads, downloads);
        // One object sees all downloads of a row in order, since it has to remember what the
        // earlier ones held.
        Revisions revisions;
        const platform::Date now = platform::Date::fromSecondsSince1970(1710425100.0);
        QHash<QString, Revision> last;
        for (const Download& download : downloads) {
            // Each result replaces the previous one, so a row states only what is marked after its
            // final download.
            last = revisions.downloadFinished(recordsOf(download), day, now);
        }
        QTEST(described(last), "revised");
        for (const Revision& revision : std::as_const(last)) {
            QCOMPARE(revision.at, now); // no update time in these records
        }
    }

    // Another feed lists other records: none of them is revised, and the next download of
    // the new feed is compared with the first one of it.
    void anotherFeedIsNoRevision()
    {
        Revisions revisions;
        const platform::Date now = platform::Date::fromSecondsSince1970(1710425100.0);
        revisions.downloadFinished(recordsOf({"a 4.8"}), day, now);
        // The same change from 4.8 to 6.2 would be a revision within one feed; the different label
        // alone makes the result empty.
        QVERIFY(revisions.downloadFinished(recordsOf({"a 6.2"}), week, now).isEmpty());
        // The result starts from 6.2 and not 4.8, which shows that the first download of the new
        // feed was stored although it reported nothing.
        QCOMPARE(described(revisions.downloadFinished(recordsOf({"a 6.5"}), week, now)),
                 QStringList{"a: 6.2->6.5"});
    }

    // The moment of a revision is the feed's update time where it gives one.
    void theFeedSaysWhen()
    {
        Revisions revisions;
        const platform::Date now = platform::Date::fromSecondsSince1970(1710425100.0);
        // Five minutes before the download, and ten minutes after the earthquake's own time set
        // below. With three different moments, neither of the other two can pass for the update
        // time.
        const platform::Date updated = platform::Date::fromSecondsSince1970(1710424800.0);
        revisions.downloadFinished(recordsOf({"a 4.8"}), day, now);
        RecordList revised = recordsOf({"a 6.2"});
        revised.front()->setTime(platform::Date::fromSecondsSince1970(1710424200.0));
        revised.front()->setTimeUpdated(updated);
        const QHash<QString, Revision> marks = revisions.downloadFinished(revised, day, now);
        QCOMPARE(marks.value("a").at, updated);
        QVERIFY(marks.value("a").magnitudeRose());
    }
};

// No widgets are used here, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestRevisions)
#include "tst_Revisions.moc"
