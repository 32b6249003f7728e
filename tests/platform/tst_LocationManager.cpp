/*
 * Checks how LocationManager turns reports from a position source into delegate callbacks, and how
 * the two text parsers accept or refuse their input. Most manager tests build a FakeSetup, push
 * fixes or errors through its fake source, call settle() to let the queued delivery run, and then
 * read what RecordingDelegate stored. The later tests use real sources instead: a fixed position,
 * a replayed NMEA log, a missing log and the switched-off kind. Delivery goes through the event
 * loop, so an expectation placed before settle() describes the state before delivery and one
 * placed after it describes the result.
 */
#include "platform/FixedPositionSource.h"
#include "platform/LocationManager.h"

#include "FakePositionSource.h"
#include "TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QGeoCoordinate>
#include <QGeoPositionInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <functional>

using platform::AuthorizationStatus;
using platform::Coordinate2D;
using platform::Location;
using platform::LocationErrorCode;
using platform::LocationManager;
using platform::PositionSource;

// QTest data columns carry their values through the meta-type system, so both enums are declared
// here for the rows that hold them. The macro has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(AuthorizationStatus)
Q_DECLARE_METATYPE(PositionSource::Kind)

namespace {

using testsupport::FakePositionSource;

// One recorded callback. An Update fills locations and leaves value at 0; an Error or a Status
// fills value and leaves locations empty.
struct Event
{
    enum Kind
    {
        Update,
        Error,
        Status
    } kind;
    std::vector<Location> locations;
    qint32 value = 0;
};

// Stores callbacks in order of arrival, so tests can check sequence as well as number. It also
// notices when the manager calls it again while an onError hook is still running.
class RecordingDelegate final : public platform::LocationManagerDelegate
{
public:
    void locationManagerDidUpdateLocations(LocationManager&,
                                           const std::vector<Location>& locations) override
    {
        // The flag is up only while onError runs, so finding it set means this call came from an
        // event loop nested in the error callback.
        if (inCallback) {
            nested = true;
        }
        events.push_back({Event::Update, locations, 0});
    }
    void locationManagerDidFailWithError(LocationManager& manager, qint32 code) override
    {
        if (inCallback) {
            nested = true;
        }
        // Recorded before the hook runs, so the error stays ahead of anything the hook causes to
        // be delivered.
        events.push_back({Event::Error, {}, code});
        if (onError) {
            inCallback = true;
            onError(manager, code);
            inCallback = false;
        }
    }
    void locationManagerDidChangeAuthorizationStatus(LocationManager&, qint32 status) override
    {
        if (inCallback) {
            nested = true;
        }
        events.push_back({Event::Status, {}, status});
    }

    // Converts the count to int because QCOMPARE wants both sides to have the same type, and the
    // tests compare with plain int literals.
    int count(Event::Kind kind) const
    {
        return int(std::count_if(events.begin(), events.end(),
                                 [kind](const Event& e) { return e.kind == kind; }));
    }
    // Gives the codes of one kind in order of arrival, leaving out what came between them. It
    // suits Error and Status; for Update it would give a zero per event.
    QList<qint32> values(Event::Kind kind) const
    {
        QList<qint32> out;
        for (const Event& e : events) {
            if (e.kind == kind) {
                out.append(e.value);
            }
        }
        return out;
    }
    // Joins the batches into one list, oldest first, for tests that can't predict how many fixes
    // share a callback.
    std::vector<Location> allLocations() const
    {
        std::vector<Location> out;
        for (const Event& e : events) {
            if (e.kind == Event::Update) {
                out.insert(out.end(), e.locations.begin(), e.locations.end());
            }
        }
        return out;
    }

    std::vector<Event> events;
    // Optional hook for tests that act from inside the error callback. While it is empty, errors
    // are just recorded.
    std::function<void(LocationManager&, qint32)> onError;
    bool inCallback = false;
    // Stays true once set, so a test can check it at the end for everything that happened before.
    bool nested = false;
};

// A manager wired to a fake source and a recording delegate. The source pointer doesn't own
// anything: the manager received the object.
struct FakeSetup
{
    FakePositionSource* source;
    std::unique_ptr<LocationManager> manager;
    RecordingDelegate delegate;

    FakeSetup()
    {
        auto owned = std::make_unique<FakePositionSource>();
        // The plain pointer has to be taken before the move, since owned is null afterwards.
        source = owned.get();
        manager = std::make_unique<LocationManager>(std::move(owned));
        manager->setDelegate(&delegate);
    }
};

// Runs the event loop until what is queued now has been delivered, and what that queues in
// turn: a source's queued report, then the manager's queued delivery of it.
void settle()
{
    // Shared between this function and the queued lambdas, because QTRY_VERIFY can give up and
    // return while one of them is still waiting to run.
    auto done = std::make_shared<bool>(false);
    // The outer call lines up behind everything already posted. By the time it runs, those
    // handlers have posted their own follow-ups, so the inner call lines up behind these too. A
    // single step would end the wait after the source's report but before the manager's delivery.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [done] {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [done] { *done = true; }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    QTRY_VERIFY(*done);
}

} // namespace

// QTest runs the private slots in order of declaration. A slot whose name ends in _data supplies
// the rows for the slot of the same name without that ending, and initTestCase runs once before
// them.
class TestLocationManager final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void parseCoordinate_data();
    void parseCoordinate();
    void parsePositionSource_data();
    void parsePositionSource();

    void deliversFixesNewestLastFromTheEventLoop();
    void errorMapping_data();
    void errorMapping();
    void statusChangesAreReportedOnce();
    void fixesAfterStopAreDropped();
    void requestLocationAsksForOneFix();
    void deniedAccessIsAskedAgainQuietly();
    void startAndStopReachTheSourceOnce();
    void desiredAccuracyChoosesPositioningMethods_data();
    void desiredAccuracyChoosesPositioningMethods();
    void callbacksDoNotNestInsideAModalCallback();

    void fixedSourceReportsAsynchronously();
    void fixedManagerDeliversThePosition();
    void nmeaLogIsReplayed();
    void missingNmeaFileIsRestricted();
    void offIsRestrictedAndSilent();
};

void TestLocationManager::initTestCase()
{
    // Position plugins keep their files in the data folder: not the user's.
    QStandardPaths::setTestModeEnabled(true);
}

// Valid rows cover both inclusive limits, surrounding blanks and exponents: "1e1,-2.5e1" has to
// give 10 and -25. Invalid rows name a fragment that the error text must contain, so the wording
// around it may change freely.
void TestLocationManager::parseCoordinate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QString>("errorMentions");

    QTest::newRow("plain") << "35.6895,139.6917" << true << 35.6895 << 139.6917 << "";
    QTest::newRow("spaces and signs") << " -33.87 , -151.21 " << true << -33.87 << -151.21 << "";
    QTest::newRow("north-east corner") << "90,180" << true << 90.0 << 180.0 << "";
    QTest::newRow("south-west corner") << "-90,-180" << true << -90.0 << -180.0 << "";
    QTest::newRow("exponent") << "1e1,-2.5e1" << true << 10.0 << -25.0 << "";

    // From here on the two 0.0 values are fillers; the test doesn't read them when valid is false.
    QTest::newRow("empty") << "" << false << 0.0 << 0.0 << "LAT,LON";
    QTest::newRow("one number") << "35.5" << false << 0.0 << 0.0 << "LAT,LON";
    QTest::newRow("three numbers") << "1,2,3" << false << 0.0 << 0.0 << "LAT,LON";
    // Splits into four parts, 35, 5, 139 and 2, and is refused for its shape rather than read as
    // 35.5 and 139.2.
    QTest::newRow("decimal comma") << "35,5,139,2" << false << 0.0 << 0.0 << "LAT,LON";
    QTest::newRow("latitude not a number") << "abc,1" << false << 0.0 << 0.0 << "latitude";
    QTest::newRow("longitude not a number") << "1,12x" << false << 0.0 << 0.0 << "longitude";
    // The comma is there, so the shape is right and the complaint has to be about the empty
    // longitude.
    QTest::newRow("longitude missing") << "1," << false << 0.0 << 0.0 << "longitude";
    // NaN compares false with both limits, so a check written as "below -90 or above 90" would let
    // it through. This row and the next hold the parser to refusing values that aren't finite.
    QTest::newRow("nan") << "nan,0" << false << 0.0 << 0.0 << "latitude";
    QTest::newRow("infinite") << "0,inf" << false << 0.0 << 0.0 << "longitude";
    QTest::newRow("latitude above 90") << "90.0001,0" << false << 0.0 << 0.0 << "-90..90";
    QTest::newRow("latitude below -90") << "-91,0" << false << 0.0 << 0.0 << "-90..90";
    QTest::newRow("longitude above 180") << "0,180.5" << false << 0.0 << 0.0 << "-180..180";
    QTest::newRow("longitude below -180") << "0,-181" << false << 0.0 << 0.0 << "-180..180";
}

void TestLocationManager::parseCoordinate()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QString, errorMentions);

    QString error;
    const auto coordinate = platform::parseCoordinate(text, &error);
    // Checked first, because the comparisons below dereference the optional.
    QCOMPARE(coordinate.has_value(), valid);
    if (valid) {
        QCOMPARE(coordinate->latitude, latitude);
        QCOMPARE(coordinate->longitude, longitude);
    } else {
        QVERIFY2(error.contains(errorMentions), qPrintable(error));
    }
    // The error text is optional.
    QCOMPARE(platform::parseCoordinate(text, nullptr).has_value(), valid);
}

// The text is a keyword, or a prefix with a colon and its argument. Rows with a fixed position
// expect the same error fragments as parseCoordinate, for example "-90..90" for a latitude of 95.
void TestLocationManager::parsePositionSource_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<PositionSource::Kind>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QString>("errorMentions");

    using K = PositionSource::Kind;
    QTest::newRow("system") << "system" << true << K::System << "" << 0.0 << 0.0 << "";
    QTest::newRow("off") << "off" << true << K::Off << "" << 0.0 << 0.0 << "";
    // The blank in the path must survive: what follows the colon is the file name as it stands.
    QTest::newRow("nmea") << "nmea:/var/log/drive 1.nmea" << true << K::Nmea
                          << "/var/log/drive 1.nmea" << 0.0 << 0.0 << "";
    QTest::newRow("fixed") << "fixed:-41.29,174.78" << true << K::Fixed << "" << -41.29 << 174.78
                           << "";
    QTest::newRow("nmea without file")
        << "nmea:" << false << K::Off << "" << 0.0 << 0.0 << "file name";
    QTest::newRow("fixed without position")
        << "fixed:" << false << K::Off << "" << 0.0 << 0.0 << "LAT,LON";
    QTest::newRow("fixed latitude out of range")
        << "fixed:95,10" << false << K::Off << "" << 0.0 << 0.0 << "-90..90";
    QTest::newRow("fixed longitude out of range")
        << "fixed:10,-200" << false << K::Off << "" << 0.0 << 0.0 << "-180..180";
    // The message has to repeat the rejected word, while the empty text below has to get one that
    // mentions "system".
    QTest::newRow("unknown") << "gps" << false << K::Off << "" << 0.0 << 0.0 << "gps";
    QTest::newRow("empty") << "" << false << K::Off << "" << 0.0 << 0.0 << "system";
}

void TestLocationManager::parsePositionSource()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(PositionSource::Kind, kind);
    QFETCH(QString, file);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QString, errorMentions);

    QString error;
    const auto source = platform::parsePositionSource(text, &error);
    QCOMPARE(source.has_value(), valid);
    if (!valid) {
        QVERIFY2(error.contains(errorMentions), qPrintable(error));
        return;
    }
    QCOMPARE(source->kind, kind);
    QCOMPARE(source->nmeaFile, file);
    // For kinds other than Fixed the rows expect 0.0. QCOMPARE's fuzzy comparison accepts nothing
    // but zero against zero, so this also checks that the position was left unset.
    QCOMPARE(source->fixed.latitude, latitude);
    QCOMPARE(source->fixed.longitude, longitude);
}

// Three fixes reported before the event loop runs arrive as one batch, oldest first, after a
// single status change. A fix reported after that delivery forms a batch of its own.
void TestLocationManager::deliversFixesNewestLastFromTheEventLoop()
{
    FakeSetup s;
    QCOMPARE(s.manager->authorizationStatus(), AuthorizationStatus::NotDetermined);
    s.manager->startUpdatingLocation();
    s.source->emitPosition(10.0, 20.0);
    s.source->emitPosition(11.0, 21.0);
    s.source->emitPosition(12.0, 22.0);
    // Nothing reaches the delegate from inside the source's signal.
    QVERIFY(s.delegate.events.empty());
    QVERIFY(!s.manager->location().has_value());

    settle();
    QCOMPARE(s.delegate.events.size(), size_t(2));
    // The first delivered fix moves the status from NotDetermined to AuthorizedAlways, and that
    // event comes ahead of the batch.
    QCOMPARE(s.delegate.events[0].kind, Event::Status);
    QCOMPARE(s.delegate.events[0].value, qint32(AuthorizationStatus::AuthorizedAlways));
    QCOMPARE(s.delegate.events[1].kind, Event::Update);
    const auto& batch = s.delegate.events[1].locations;
    QCOMPARE(batch.size(), size_t(3));
    QCOMPARE(batch.front().latitude(), 10.0);
    QCOMPARE(batch.back().latitude(), 12.0);
    QCOMPARE(batch.back().longitude(), 22.0);
    // location() follows delivery, not the source's signal: it was empty before settle() and now
    // holds the last fix of the batch.
    QCOMPARE(s.manager->location()->latitude(), 12.0);

    s.source->emitPosition(13.0, 23.0);
    settle();
    QCOMPARE(s.delegate.count(Event::Update), 2);
    QCOMPARE(s.delegate.events.back().locations.size(), size_t(1));
    QCOMPARE(s.manager->location()->longitude(), 23.0);
    // Still one: the fourth fix confirms a status that was already known.
    QCOMPARE(s.delegate.count(Event::Status), 1);
}

// AccessError is the one row that changes the status. The others leave it at NotDetermined, so
// they expect no status callback.
void TestLocationManager::errorMapping_data()
{
    QTest::addColumn<QGeoPositionInfoSource::Error>("error");
    QTest::addColumn<int>("code"); // -1: no callback
    QTest::addColumn<AuthorizationStatus>("status");

    QTest::newRow("timeout") << QGeoPositionInfoSource::UpdateTimeoutError
                             << int(LocationErrorCode::LocationUnknown)
                             << AuthorizationStatus::NotDetermined;
    QTest::newRow("closed") << QGeoPositionInfoSource::ClosedError
                            << int(LocationErrorCode::LocationUnknown)
                            << AuthorizationStatus::NotDetermined;
    QTest::newRow("access") << QGeoPositionInfoSource::AccessError << int(LocationErrorCode::Denied)
                            << AuthorizationStatus::Denied;
    QTest::newRow("unknown source")
        << QGeoPositionInfoSource::UnknownSourceError << int(LocationErrorCode::Other)
        << AuthorizationStatus::NotDetermined;
    QTest::newRow("no error") << QGeoPositionInfoSource::NoError << -1
                              << AuthorizationStatus::NotDetermined;
}

// Sends one error through a running manager and compares the delegate's view with the row, then
// asks the mapping function directly.
void TestLocationManager::errorMapping()
{
    QFETCH(QGeoPositionInfoSource::Error, error);
    QFETCH(int, code);
    QFETCH(AuthorizationStatus, status);

    FakeSetup s;
    s.manager->startUpdatingLocation();
    s.source->emitError(error);
    QVERIFY(s.delegate.events.empty());
    settle();

    QCOMPARE(s.manager->authorizationStatus(), status);
    // With -1 the delegate must hear nothing at all, neither an error nor a status. Returning here
    // also keeps -1 out of the cast to LocationErrorCode at the end.
    if (code < 0) {
        QVERIFY(s.delegate.events.empty());
        return;
    }
    // Braces make a list holding the one value code; parentheses would make a list of that length
    // instead.
    QCOMPARE(s.delegate.values(Event::Error), QList<qint32>{code});
    const QList<qint32> statuses = s.delegate.values(Event::Status);
    if (status == AuthorizationStatus::NotDetermined) {
        QVERIFY(statuses.isEmpty());
    } else {
        QCOMPARE(statuses, QList<qint32>{qint32(status)});
    }
    // The code the controller hears is the mapping's: no Qt error stands for a network
    // failure (no row expects one), so the network alert never comes from here.
    QCOMPARE(platform::locationErrorCode(error),
             std::optional<LocationErrorCode>(static_cast<LocationErrorCode>(code)));
}

// Six reports, each delivered on its own, give three status changes, three errors and three
// updates. The second fix and the second AccessError repeat the current status, and the time-out
// leaves Denied standing, so none of these three announces anything.
void TestLocationManager::statusChangesAreReportedOnce()
{
    FakeSetup s;
    s.manager->startUpdatingLocation();
    s.source->emitPosition(1.0, 2.0);
    // Settling after each report keeps them in separate deliveries. Without it the first two fixes
    // would share a batch and the update count would drop.
    settle();
    s.source->emitPosition(1.5, 2.5);
    settle();
    s.source->emitError(QGeoPositionInfoSource::AccessError);
    settle();
    s.source->emitError(QGeoPositionInfoSource::AccessError);
    settle();
    s.source->emitError(QGeoPositionInfoSource::UpdateTimeoutError);
    settle();
    s.source->emitPosition(3.0, 4.0);
    settle();

    QCOMPARE(s.delegate.values(Event::Status),
             (QList<qint32>{qint32(AuthorizationStatus::AuthorizedAlways),
                            qint32(AuthorizationStatus::Denied),
                            qint32(AuthorizationStatus::AuthorizedAlways)}));
    // The code 1 is Denied, once for each AccessError, and 0 is LocationUnknown for the time-out:
    // an error is passed on even when the status stays the same. The extra parentheses keep the
    // macro from splitting the list at its commas.
    QCOMPARE(s.delegate.values(Event::Error), (QList<qint32>{1, 1, 0}));
    QCOMPARE(s.delegate.count(Event::Update), 3);
    // A change is announced before the event that caused it.
    QCOMPARE(s.delegate.events[0].kind, Event::Status);
    QCOMPARE(s.delegate.events[0].value, qint32(AuthorizationStatus::AuthorizedAlways));
    QCOMPARE(s.delegate.events[1].kind, Event::Update);
}

// A stop discards reports that are queued but not yet delivered, so neither the stored location
// nor the status learns from them.
void TestLocationManager::fixesAfterStopAreDropped()
{
    FakeSetup s;
    s.manager->startUpdatingLocation();
    s.source->emitPosition(1.0, 2.0);
    s.manager->stopUpdatingLocation();
    settle();
    QVERIFY(s.delegate.events.empty());
    QVERIFY(!s.manager->location().has_value());
    QCOMPARE(s.manager->authorizationStatus(), AuthorizationStatus::NotDetermined);

    // A stop from inside a callback drops the rest of the same batch too.
    s.manager->startUpdatingLocation();
    s.source->emitError(QGeoPositionInfoSource::AccessError);
    s.source->emitPosition(5.0, 6.0);
    // Can be set after the reports were made, because their delivery waits for settle(). The error
    // is handed out first, its callback stops the manager, and the fix behind it must not follow.
    s.delegate.onError = [](LocationManager& manager, qint32) { manager.stopUpdatingLocation(); };
    settle();
    QCOMPARE(s.delegate.values(Event::Error), QList<qint32>{1});
    QCOMPARE(s.delegate.count(Event::Update), 0);
    QVERIFY(!s.manager->isUpdating());
}

// A single request is separate from continuous updates: it reaches the source as a request, not a
// start, and ends with the first fix or error.
void TestLocationManager::requestLocationAsksForOneFix()
{
    FakeSetup s;
    s.manager->requestLocation();
    QCOMPARE(s.source->requests, 1);
    QVERIFY(s.source->lastTimeout > 0); // Qt's NMEA source fails a request without a time-out
    QCOMPARE(s.source->starts, 0);
    s.source->emitPosition(7.0, 8.0);
    settle();
    QCOMPARE(s.delegate.count(Event::Update), 1);
    QCOMPARE(s.manager->location()->latitude(), 7.0);

    // The request is answered; later fixes without updates running are not wanted.
    s.source->emitPosition(9.0, 9.0);
    settle();
    QCOMPARE(s.delegate.count(Event::Update), 1);
    QCOMPARE(s.manager->location()->latitude(), 7.0);

    // A failed request is over as well.
    s.manager->requestLocation();
    s.source->emitError(QGeoPositionInfoSource::UpdateTimeoutError);
    // Reported in the same turn as the error. The error already used up the request, so this fix
    // finds nobody waiting.
    s.source->emitPosition(9.5, 9.5);
    settle();
    QCOMPARE(s.delegate.values(Event::Error), QList<qint32>{0});
    QCOMPARE(s.delegate.count(Event::Update), 1);
}

// After a denial the manager can probe the source with a single request. A repeated refusal stays
// silent, whereas a fix restores the status and is delivered like any other.
void TestLocationManager::deniedAccessIsAskedAgainQuietly()
{
    FakeSetup s;
    // Not denied: there is nothing to ask again.
    s.manager->retryIfDenied();
    QCOMPARE(s.source->requests, 0);

    s.manager->startUpdatingLocation();
    s.source->emitError(QGeoPositionInfoSource::AccessError);
    settle();
    QCOMPARE(s.manager->authorizationStatus(), AuthorizationStatus::Denied);
    s.manager->stopUpdatingLocation(); // as the controller does on a denial
    // Baseline for the event count, so the checks below look just at what the retries add.
    const size_t heard = s.delegate.events.size();

    // Refused again: nobody hears of it.
    s.manager->retryIfDenied();
    QCOMPARE(s.source->requests, 1);
    QVERIFY(s.source->lastTimeout > 0);
    s.source->emitError(QGeoPositionInfoSource::AccessError);
    settle();
    QCOMPARE(s.delegate.events.size(), heard);
    QCOMPARE(s.manager->authorizationStatus(), AuthorizationStatus::Denied);

    // Granted meanwhile: the first fix says so, and is delivered.
    s.manager->retryIfDenied();
    QCOMPARE(s.source->requests, 2);
    s.source->emitPosition(7.0, 8.0);
    settle();
    // Two more than before: the change to AuthorizedAlways, then the fix. Updates are stopped
    // here, so the fix gets through on the strength of the retry's request.
    QCOMPARE(s.delegate.events.size(), heard + 2);
    QCOMPARE(s.delegate.events[heard].kind, Event::Status);
    QCOMPARE(s.delegate.events[heard].value, qint32(AuthorizationStatus::AuthorizedAlways));
    QCOMPARE(s.delegate.events[heard + 1].kind, Event::Update);
    QCOMPARE(s.manager->location()->latitude(), 7.0);

    // No longer denied: no more asking.
    s.manager->retryIfDenied();
    QCOMPARE(s.source->requests, 2);
}

// Repeated starts or stops collapse into one call on the source, yet a start after a stop counts
// again: starts goes 1, 1, 2.
void TestLocationManager::startAndStopReachTheSourceOnce()
{
    FakeSetup s;
    s.manager->startUpdatingLocation();
    s.manager->startUpdatingLocation();
    QVERIFY(s.manager->isUpdating());
    QCOMPARE(s.source->starts, 1);
    s.manager->stopUpdatingLocation();
    s.manager->stopUpdatingLocation();
    QVERIFY(!s.manager->isUpdating());
    QCOMPARE(s.source->stops, 1);
    s.manager->startUpdatingLocation();
    QCOMPARE(s.source->starts, 2);
}

// The change from non-satellite to all methods lies somewhere between 100 and 10 metres. The
// negative value asks for the best accuracy, so it has to land on the satellite side.
void TestLocationManager::desiredAccuracyChoosesPositioningMethods_data()
{
    QTest::addColumn<double>("metres");
    QTest::addColumn<bool>("satellites");
    QTest::newRow("kilometre") << 1000.0 << false;
    QTest::newRow("hundred metres") << 100.0 << false;
    QTest::newRow("ten metres") << 10.0 << true;
    QTest::newRow("best") << -1.0 << true;
}

void TestLocationManager::desiredAccuracyChoosesPositioningMethods()
{
    QFETCH(double, metres);
    QFETCH(bool, satellites);
    FakeSetup s;
    s.manager->setDesiredAccuracy(metres);
    QCOMPARE(s.manager->desiredAccuracy(), metres);
    // Read without starting updates: setting the accuracy has to reach the source at once.
    QCOMPARE(s.source->preferredPositioningMethods(),
             satellites ? QGeoPositionInfoSource::AllPositioningMethods
                        : QGeoPositionInfoSource::NonSatellitePositioningMethods);
}

// While a delegate callback is still running, a new fix must wait even if an event loop turns
// inside that callback. The expected course is error, nested loop, return from the hook, and then
// the update.
void TestLocationManager::callbacksDoNotNestInsideAModalCallback()
{
    FakeSetup s;
    s.manager->startUpdatingLocation();
    // The error callback plays a modal alert: a nested event loop while a fix comes in.
    s.delegate.onError = [&s](LocationManager&, qint32) {
        s.source->emitPosition(1.0, 1.0);
        // The nested loop runs until what the fix queued has had its turn.
        QEventLoop loop;
        // Queued so that it runs once exec() is turning the loop. Called directly, quit() would
        // come before exec() and have no effect, and the loop would not end.
        QMetaObject::invokeMethod(
            &loop,
            [&loop] {
                settle();
                loop.quit();
            },
            Qt::QueuedConnection);
        loop.exec();
    };
    s.source->emitError(QGeoPositionInfoSource::UnknownSourceError);
    settle();
    // Waits rather than comparing at once, since the held-back update may take more turns than the
    // settle() above covers.
    QTRY_COMPARE(s.delegate.count(Event::Update), 1);
    QVERIFY(!s.delegate.nested);
    QCOMPARE(s.delegate.events.front().kind, Event::Error);
    QCOMPARE(s.delegate.events.back().kind, Event::Update);
}

// Tests the source without a manager. Both startUpdates() and requestUpdate() must return before
// the signal is emitted, which is why each is followed by an unchanged count.
void TestLocationManager::fixedSourceReportsAsynchronously()
{
    platform::FixedPositionSource source(Coordinate2D{-41.29, 174.78});
    QSignalSpy spy(&source, &QGeoPositionInfoSource::positionUpdated);

    source.startUpdates();
    QCOMPARE(spy.count(), 0);
    QTRY_COMPARE(spy.count(), 1);
    // First argument of the first recorded signal; the spy keeps arguments as QVariant.
    const auto info = spy.at(0).at(0).value<QGeoPositionInfo>();
    QVERIFY(info.isValid());
    QCOMPARE(info.coordinate().latitude(), -41.29);
    QCOMPARE(info.coordinate().longitude(), 174.78);
    QCOMPARE(source.lastKnownPosition().coordinate(), info.coordinate());
    settle();
    QCOMPARE(spy.count(), 1); // one report per start, not a stream

    source.requestUpdate();
    QCOMPARE(spy.count(), 1);
    QTRY_COMPARE(spy.count(), 2);

    // A stop before the report is made cancels it.
    source.startUpdates();
    source.stopUpdates();
    settle();
    QCOMPARE(spy.count(), 2);
}

// The same course as with the fake, but through the constructor that builds the source from a
// PositionSource description.
void TestLocationManager::fixedManagerDeliversThePosition()
{
    PositionSource fixed;
    fixed.kind = PositionSource::Kind::Fixed;
    fixed.fixed = {51.4779, -0.0015};
    LocationManager manager(fixed);
    RecordingDelegate delegate;
    manager.setDelegate(&delegate);
    QCOMPARE(manager.authorizationStatus(), AuthorizationStatus::NotDetermined);

    manager.startUpdatingLocation();
    QVERIFY(delegate.events.empty());
    QTRY_COMPARE(delegate.count(Event::Update), 1);
    QCOMPARE(manager.authorizationStatus(), AuthorizationStatus::AuthorizedAlways);
    QCOMPARE(manager.location()->latitude(), 51.4779);
    QCOMPARE(manager.location()->longitude(), -0.0015);

    // Asks again while updates are running. The position is delivered a second time although it
    // hasn't changed, but the status isn't announced again.
    manager.requestLocation();
    QTRY_COMPARE(delegate.count(Event::Update), 2);
    QCOMPARE(delegate.count(Event::Status), 1);
    QCOMPARE(delegate.count(Event::Error), 0);
}

void TestLocationManager::nmeaLogIsReplayed()
{
    PositionSource nmea;
    nmea.kind = PositionSource::Kind::Nmea;
    nmea.nmeaFile = QDir(testsupport::fixturesDir()).filePath(QStringLiteral("track.nmea"));
    LocationManager manager(nmea);
    RecordingDelegate delegate;
    manager.setDelegate(&delegate);
    // A coarse accuracy asks for non-satellite methods, as the table above shows; the replay has
    // to work all the same.
    manager.setDesiredAccuracy(1000.0);
    manager.startUpdatingLocation();
    QVERIFY(delegate.events.empty());

    // The log holds four fixes 0.2 s apart, replayed at their recorded pace.
    QTRY_COMPARE_WITH_TIMEOUT(delegate.allLocations().size(), size_t(4), 5000);
    // Gives a surplus fix the chance to turn up before the exact count is checked.
    settle();
    const std::vector<Location> fixes = delegate.allLocations();
    QCOMPARE(fixes.size(), size_t(4));
    const Coordinate2D expected[] = {
        {35.6895, 139.6917}, {35.6995, 139.6917}, {35.7095, 139.7017}, {35.7195, 139.7117}};
    for (size_t i = 0; i < 4; ++i) {
        // NMEA writes angles as degrees and minutes, so the conversion may round. A tolerance of
        // 1e-9 degrees is about a tenth of a millimetre on the ground.
        QVERIFY2(qAbs(fixes[i].latitude() - expected[i].latitude) < 1e-9,
                 qPrintable(QString::number(i)));
        QVERIFY2(qAbs(fixes[i].longitude() - expected[i].longitude) < 1e-9,
                 qPrintable(QString::number(i)));
    }
    QCOMPARE(manager.location()->latitude(), fixes.back().latitude());
    QCOMPARE(manager.authorizationStatus(), AuthorizationStatus::AuthorizedAlways);
    QCOMPARE(delegate.values(Event::Status),
             QList<qint32>{qint32(AuthorizationStatus::AuthorizedAlways)});
    QCOMPARE(delegate.count(Event::Error), 0);

    // Reference distances from an independent Vincenty inverse on WGS84.
    QVERIFY(qAbs(fixes.front().distanceFromLocation(fixes.back()) - 3788.883012) < 1e-3);
    QVERIFY(qAbs(fixes.back().distanceFromLocation(fixes.front()) - 3788.883012) < 1e-3);
    // A step of 0.01 degrees of latitude. A sphere of radius 6371 km would give about 1111.95 m,
    // far outside the millimetre allowed, so the distance has to be computed on the ellipsoid.
    QVERIFY(qAbs(fixes[0].distanceFromLocation(fixes[1]) - 1109.533476) < 1e-3);
}

// A log that can't be opened leaves the manager without a source. The status is Restricted from
// construction on, so there is no change to announce and starting has no effect.
void TestLocationManager::missingNmeaFileIsRestricted()
{
    PositionSource nmea;
    nmea.kind = PositionSource::Kind::Nmea;
    nmea.nmeaFile = QStringLiteral("/nonexistent/track.nmea");
    LocationManager manager(nmea);
    RecordingDelegate delegate;
    manager.setDelegate(&delegate);
    QVERIFY(!manager.hasSource());
    QCOMPARE(manager.authorizationStatus(), AuthorizationStatus::Restricted);
    manager.startUpdatingLocation();
    settle();
    QVERIFY(delegate.events.empty());
}

// With the source switched off, settings are still kept and can be read back, but starting,
// requesting and stopping do nothing and produce no callback.
void TestLocationManager::offIsRestrictedAndSilent()
{
    PositionSource off;
    off.kind = PositionSource::Kind::Off;
    LocationManager manager(off);
    RecordingDelegate delegate;
    manager.setDelegate(&delegate);
    QCOMPARE(manager.authorizationStatus(), AuthorizationStatus::Restricted);
    manager.setPurpose(QStringLiteral("why"));
    QCOMPARE(manager.purpose(), QStringLiteral("why"));
    manager.setDesiredAccuracy(1000.0);
    manager.startUpdatingLocation();
    QVERIFY(!manager.isUpdating());
    manager.requestLocation();
    manager.stopUpdatingLocation();
    settle();
    QVERIFY(delegate.events.empty());
    QVERIFY(!manager.location().has_value());
    QCOMPARE(manager.authorizationStatus(), AuthorizationStatus::Restricted);
}

// The generated main creates the application object, which settle() posts to. The moc output is
// included below because the Q_OBJECT class lives in this source file.
QTEST_MAIN(TestLocationManager)
#include "tst_LocationManager.moc"
