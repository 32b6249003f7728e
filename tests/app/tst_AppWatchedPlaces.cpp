// Watched places through the running window: the notifications that name them and their
// sounds (on a private session bus, with a notification service of the test's own), the
// list's and the detail window's distances from a chosen place, the editor in the
// preferences and the map to pick a place on.
#include "app/DistanceSourceMenu.h"
#include "app/EarthquakeTableModel.h"
#include "app/TremlaAppDelegate.h"
#include "app/WatchedPlaceMapPicker.h"
#include "detail/TremlaInfoController.h"
#include "map/MapView.h"
#include "notify/NotificationConditions.h"
#include "notify/NotificationsGroup.h"
#include "notify/WatchedPlaceDialog.h"
#include "notify/WatchedPlacesEditor.h"
#include "platform/Date.h"
#include "platform/Formatters.h"
#include "platform/Location.h"
#include "platform/UserDefaults.h"
#include "preferences/PreferencesController.h"
#include "settings/SettingsKeys.h"
#include "settings/WatchedPlaces.h"

#include "AppFixture.h"
#include "FeedDocument.h"
#include "FakePositionSource.h"
#include "TestNotificationServer.h"
#include "TestSessionBus.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

using testsupport::HttpResponse;
using testsupport::TestNotificationServer;

namespace {
// 2026-03-01 12:00:00 UTC.
constexpr double nowSince1970 = 1772366400.0;

using Quake = testsupport::FeedQuake;

QByteArray feedDocument(const QList<Quake>& quakes)
{
    return testsupport::feedDocument(quakes, nowSince1970);
}

const QList<Quake> known{{"known1", 6.1, "Kermadec Islands", 600.0, -30.0, -178.0},
                         {"known2", 3.0, "Nevada", 900.0, 39.0, -117.0}};

// Izmir, far from the user's position at (0, 0).
WatchedPlace izmir()
{
    WatchedPlace place;
    place.id = QStringLiteral("izmir");
    place.name = QStringLiteral("Izmir (Family)");
    place.coordinate = {38.42, 27.14};
    place.radiusKilometres = 100.0;
    return place;
}

double kilometresFromIzmir(double latitude, double longitude)
{
    return platform::Location(38.42, 27.14)
               .distanceFromLocation(platform::Location(latitude, longitude)) /
           1000.0;
}
} // namespace

Q_DECLARE_METATYPE(WatchedPlaceList)

class TestAppWatchedPlaces final : public QObject
{
    Q_OBJECT

    testsupport::TestSessionBus m_bus;
    std::unique_ptr<TestNotificationServer> m_notifications;
    std::unique_ptr<testsupport::AppFixture> m_fixture;
    QByteArray m_document;

    TremlaAppDelegate* app() const { return m_fixture->app(); }

    // The start, and the reload that the first position brings, at (0, 0).
    void launch()
    {
        m_document = feedDocument(known);
        testsupport::FakePositionSource& source = m_fixture->useFakePositionSource();
        m_fixture->launchWithoutWaiting();
        m_fixture->waitForFinished(1, 5000);
        source.emitPosition(0.0, 0.0);
        QTRY_COMPARE(m_fixture->finished(), 2);
    }

    void download(const QList<Quake>& quakes)
    {
        m_document = feedDocument(known + quakes);
        const int before = m_fixture->finished();
        app()->reload();
        QTRY_COMPARE(m_fixture->finished(), before + 1);
    }

    notify::NotificationsGroup* notificationsGroup()
    {
        app()->showPreferencePanel();
        return app()->preferencesController()->window()->findChild<notify::NotificationsGroup*>();
    }

    int distanceColumn() const
    {
        return static_cast<int>(
            EarthquakeTableModel::columnIdentifiers().indexOf(QStringLiteral("distanceFromHere")));
    }

    QString distanceCaption() const
    {
        return app()
            ->infoController()
            ->window()
            ->findChild<QLabel*>(QStringLiteral("distanceFromHereLabel"))
            ->text();
    }

    QStringList distanceCells() const
    {
        QStringList cells;
        const EarthquakeTableModel* model = app()->tableModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            cells << model->index(row, distanceColumn()).data().toString();
        }
        return cells;
    }

private slots:
    void initTestCase() { QVERIFY2(m_bus.start(), qPrintable(m_bus.error())); }

    void init()
    {
        m_fixture = std::make_unique<testsupport::AppFixture>();
        QVERIFY(m_fixture->isListening());
        m_fixture->setNow(nowSince1970 - platform::Date::referenceDateOffset);
        m_fixture->setAnswer(
            [this](const testsupport::HttpRequest&) { return HttpResponse::ok(m_document); });
    }

    void cleanup()
    {
        m_fixture.reset();
        m_notifications.reset();
        notify::WatchedPlaceDialog::setMapPicker({});
    }

    void aQuakeNearAWatchedPlaceIsNotifiedWithItsSound_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::newRow("sound off, as at first") << false;
        QTest::newRow("sound on") << true;
    }
    void aQuakeNearAWatchedPlaceIsNotifiedWithItsSound()
    {
        QFETCH(bool, sound);
        WatchedPlaces::store({WatchedPlaces::myPosition(), izmir()});
        m_notifications = std::make_unique<TestNotificationServer>();
        QVERIFY(m_notifications->start(m_bus.address()));
        launch();
        notify::NotificationsGroup* group = notificationsGroup();
        QVERIFY(group);
        QVERIFY(!group->soundCheckBox()->isChecked());
        if (sound) {
            group->soundCheckBox()->click();
        }

        // Weak (above the list's M2.5) and far from the user: only the watched place makes it
        // news. And one with a tsunami flag far from every place, and one that is no news.
        download({{"near1", 2.6, "12 km W of Karaburun, Turkey", 1200.0, 38.64, 26.51},
                  {"flag1", 4.1, "Banda Sea", 600.0, -6.0, 130.0, true},
                  {"weak1", 2.7, "Utah", 300.0, 39.0, -111.0}});
        QTRY_COMPARE(m_notifications->shown.size(), 2);
        const TestNotificationServer::Shown& near = m_notifications->shown.at(0);
        QCOMPARE(near.summary, QStringLiteral("M2.6 · %1 km from Izmir (Family) · 12 km W of "
                                              "Karaburun, Turkey")
                                   .arg(qRound(kilometresFromIzmir(38.64, 26.51))));
        const TestNotificationServer::Shown& flagged = m_notifications->shown.at(1);
        QCOMPARE(flagged.summary, QStringLiteral("M4.1 · Banda Sea"));
        if (sound) {
            QCOMPARE(near.hints.value("sound-name").toString(),
                     QStringLiteral("message-new-instant"));
            QCOMPARE(flagged.hints.value("sound-name").toString(),
                     QStringLiteral("dialog-warning"));
        } else {
            QVERIFY(!near.hints.contains("sound-name"));
            QVERIFY(!flagged.hints.contains("sound-name"));
        }
        // The other hints stay as they are.
        QCOMPARE(flagged.hints.value("urgency").value<uchar>(), uchar(2));
        QCOMPARE(near.hints.value("urgency").value<uchar>(), uchar(1));
    }

    // The header's menu chooses the place the Distance column measures from; the choice is
    // kept, the column sorts by it, and the detail window follows.
    void theDistanceColumnMeasuresFromTheChosenPlace()
    {
        WatchedPlaces::store({WatchedPlaces::myPosition(), izmir()});
        launch();
        // Near Izmir but far from (0, 0), and the other way round.
        download({{"a1", 3.1, "Aegean Sea", 60.0, 38.6, 26.8},
                  {"b1", 3.2, "Gulf of Guinea", 120.0, 1.0, 1.0}});
        app()->tableModel()->sort(distanceColumn(), Qt::AscendingOrder);
        QCOMPARE(app()->tableModel()->headerData(distanceColumn(), Qt::Horizontal).toString(),
                 QStringLiteral("Distance"));
        const QStringList fromHere = distanceCells();
        QCOMPARE(app()->tableModel()->recordAt(0)->eventID(), QStringLiteral("b1"));
        app()->tableView()->selectRow(0);
        app()->showInfoPanel();
        QVERIFY(app()->infoController());
        const QString hereText = app()->infoController()->distanceFromHere()->text();

        // The menu as the header shows it: My position checked, then the place.
        QMenu menu;
        DistanceSourceMenu::fill(&menu);
        const QList<QAction*> actions = menu.actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(0)->text(), QStringLiteral("Distance from My Position"));
        QVERIFY(actions.at(0)->isChecked());
        QCOMPARE(actions.at(1)->text(), QStringLiteral("Distance from Izmir (Family)"));
        QVERIFY(!actions.at(1)->isChecked());
        actions.at(1)->trigger();

        QCOMPARE(app()->tableModel()->headerData(distanceColumn(), Qt::Horizontal).toString(),
                 QStringLiteral("Distance from Izmir (Family)"));
        // Sorted again by the new distances: the Aegean one is now the nearest.
        QCOMPARE(app()->tableModel()->recordAt(0)->eventID(), QStringLiteral("a1"));
        const QStringList fromIzmir = distanceCells();
        QCOMPARE(fromIzmir.first(),
                 distanceCellText(static_cast<float>(kilometresFromIzmir(38.6, 26.8) * 1000.0)));
        QVERIFY(fromIzmir != fromHere);
        // The selection stays on the first row, whose record the detail window now shows.
        QCOMPARE(app()->infoController()->shake()->eventID(), QStringLiteral("a1"));
        QCOMPARE(distanceCaption(), QStringLiteral("Distance from Izmir (Family):"));
        QCOMPARE(app()->infoController()->distanceFromHere()->text(),
                 platform::NumberFormatter(QStringLiteral("#,##0.## km"))
                     .format(kilometresFromIzmir(38.6, 26.8)));
        // Within the place's radius: the warning sign.
        QVERIFY(!app()->infoController()->distanceWarningImage()->pixmap().isNull());

        // Remembered for the next run.
        QCOMPARE(WatchedPlaces::distanceSource()->id, QStringLiteral("izmir"));
        QMenu again;
        DistanceSourceMenu::fill(&again);
        QVERIFY(again.actions().at(1)->isChecked());

        // Back to the user's position, as at first.
        again.actions().at(0)->trigger();
        QCOMPARE(distanceCells().first(), fromHere.first());
        QCOMPARE(app()->tableModel()->recordAt(0)->eventID(), QStringLiteral("b1"));
        QCOMPARE(distanceCaption(), QStringLiteral("Distance from here:"));
        QCOMPARE(app()->infoController()->distanceFromHere()->text(), hereText);
    }

    // Add, turn off, edit and remove, through the editor in the Notifications group; each
    // step is stored at once.
    void theEditorChangesTheStoredList()
    {
        launch();
        notify::WatchedPlacesEditor* editor = notificationsGroup()->watchedPlacesEditor();
        QVERIFY(editor);
        QCOMPARE(editor->list()->topLevelItemCount(), 1);
        QCOMPARE(editor->list()->topLevelItem(0)->text(0), QStringLiteral("My position"));
        QCOMPARE(editor->list()->topLevelItem(0)->text(1), QStringLiteral("1,000 km (warning)"));

        // A picker that answers with a point, as a click on the map would.
        notify::WatchedPlaceDialog::setMapPicker(
            [](QWidget*, const platform::Coordinate2D&, double) {
                return std::optional<platform::Coordinate2D>({-33.87, 151.21});
            });
        std::function<void(notify::WatchedPlaceDialog*)> fill;
        connect(editor, &notify::WatchedPlacesEditor::dialogOpened, this,
                [&fill](notify::WatchedPlaceDialog* dialog) {
                    fill(dialog);
                    // A check that failed inside leaves the dialog open: it must not hang.
                    if (dialog->isVisible()) {
                        dialog->reject();
                    }
                });
        fill = [](notify::WatchedPlaceDialog* dialog) {
            QVERIFY(!dialog->okButton()->isEnabled()); // no name yet
            QVERIFY(!dialog->removeButton());
            dialog->nameField()->setText(QStringLiteral("Office"));
            QVERIFY(dialog->pickOnMapButton()->isVisibleTo(dialog));
            dialog->pickOnMapButton()->click();
            dialog->radiusField()->setValue(250);
            dialog->okButton()->click();
        };
        editor->addButton()->click();
        WatchedPlaceList stored = WatchedPlaces::stored();
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.at(1).name, QStringLiteral("Office"));
        QCOMPARE(stored.at(1).coordinate.latitude, -33.87);
        QCOMPARE(stored.at(1).coordinate.longitude, 151.21);
        QCOMPARE(stored.at(1).radiusKilometres, std::optional<double>(250.0));
        QVERIFY(stored.at(1).on);
        QVERIFY(!stored.at(1).id.isEmpty());
        QCOMPARE(editor->list()->topLevelItemCount(), 2);
        QCOMPARE(editor->list()->topLevelItem(1)->toolTip(0),
                 QStringLiteral("33.87° S, 151.21° E"));
        QCOMPARE(editor->list()->topLevelItem(1)->text(1), QStringLiteral("250 km"));
        // The distance rule now says it is more than the warning distance.
        QCOMPARE(notificationsGroup()->distanceCheckBox()->text(),
                 QStringLiteral("Within the radius of a watched place"));

        editor->list()->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        QVERIFY(!WatchedPlaces::stored().at(1).on);

        // My position gets a radius of its own; its name and position stay.
        fill = [](notify::WatchedPlaceDialog* dialog) {
            QVERIFY(!dialog->nameField()->isEnabled());
            QVERIFY(!dialog->latitudeField()->isVisibleTo(dialog));
            QVERIFY(!dialog->removeButton());
            QVERIFY(dialog->warningDistanceCheckBox()->isChecked());
            QVERIFY(!dialog->radiusField()->isEnabled());
            dialog->warningDistanceCheckBox()->click();
            dialog->radiusField()->setValue(300);
            dialog->okButton()->click();
        };
        editor->list()->setCurrentItem(editor->list()->topLevelItem(0));
        editor->editButton()->click();
        stored = WatchedPlaces::stored();
        QVERIFY(stored.at(0).myPosition);
        QCOMPARE(stored.at(0).radiusKilometres, std::optional<double>(300.0));
        QCOMPARE(editor->list()->topLevelItem(0)->text(1), QStringLiteral("300 km"));

        // A cancelled edit changes nothing; the dialog's Remove takes the place away.
        fill = [](notify::WatchedPlaceDialog* dialog) {
            dialog->nameField()->setText(QStringLiteral("Renamed"));
            dialog->reject();
        };
        editor->list()->setCurrentItem(editor->list()->topLevelItem(1));
        editor->editButton()->click();
        QCOMPARE(WatchedPlaces::stored(), stored);
        fill = [](notify::WatchedPlaceDialog* dialog) {
            QVERIFY(dialog->removeButton());
            dialog->removeButton()->click();
        };
        editor->editButton()->click();
        QCOMPARE(WatchedPlaces::stored().size(), 1);
        QCOMPARE(editor->list()->topLevelItemCount(), 1);
        QCOMPARE(notificationsGroup()->distanceCheckBox()->text(),
                 QStringLiteral("Within 1,000 km of your position"));
    }

    // The fields that share a caption, and the list, have names of their own for screen readers.
    void theEditorsFieldsHaveNames()
    {
        launch();
        notify::WatchedPlacesEditor* editor = notificationsGroup()->watchedPlacesEditor();
        notify::WatchedPlaceDialog dialog(izmir(), 1000);
        const QList<std::pair<QWidget*, QString>> named{
            {editor->list(), QStringLiteral("Watched places")},
            {dialog.latitudeField(), QStringLiteral("Latitude")},
            {dialog.longitudeField(), QStringLiteral("Longitude")},
            {dialog.radiusField(), QStringLiteral("Radius")}};
        for (const auto& [widget, name] : named) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            QCOMPARE(accessible->text(QAccessible::Name), name);
        }
    }

    // Under miles the radius is shown and entered in miles and still kept in kilometres; one
    // left as it was shown keeps its kilometres exactly.
    void theRadiusFollowsTheDistanceUnit_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("entered");
        QTest::addColumn<double>("storedKilometres");
        QTest::newRow("km, untouched") << QStringLiteral("km") << 100 << 100 << 100.0;
        QTest::newRow("km, entered") << QStringLiteral("km") << 100 << 50 << 50.0;
        QTest::newRow("mi, untouched") << QStringLiteral("mi") << 62 << 62 << 100.0;
        QTest::newRow("mi, entered") << QStringLiteral("mi") << 62 << 50 << 80.4672;
    }
    void theRadiusFollowsTheDistanceUnit()
    {
        QFETCH(QString, unit);
        QFETCH(int, shown);
        QFETCH(int, entered);
        QFETCH(double, storedKilometres);
        launch();
        platform::UserDefaults::standard().setValue(unit, keys::TremlaDistanceUnit);
        notify::WatchedPlaceDialog dialog(izmir(), 1000);
        QCOMPARE(dialog.radiusField()->suffix(), QStringLiteral(" ") + unit);
        QCOMPARE(dialog.radiusField()->value(), shown);
        dialog.radiusField()->setValue(entered);
        QVERIFY(dialog.place().radiusKilometres);
        QVERIFY(qAbs(*dialog.place().radiusKilometres - storedKilometres) < 1e-9);
        platform::UserDefaults::standard().removeObjectForKey(keys::TremlaDistanceUnit);
    }

    // Without a position the distance rule still works for the other places, and says so.
    void anUnknownPositionLeavesTheOtherPlacesWatched_data()
    {
        QTest::addColumn<WatchedPlaceList>("places");
        QTest::addColumn<QString>("note");
        WatchedPlace off = izmir();
        off.on = false;
        QTest::newRow("My position alone")
            << WatchedPlaceList{WatchedPlaces::myPosition()}
            << QStringLiteral("Inactive while your position is unknown. No fix yet");
        QTest::newRow("a place that is off")
            << WatchedPlaceList{WatchedPlaces::myPosition(), off}
            << QStringLiteral("Inactive while your position is unknown. No fix yet");
        QTest::newRow("a place that is on")
            << WatchedPlaceList{WatchedPlaces::myPosition(), izmir()}
            << QStringLiteral("My position is inactive while your position is unknown; the other "
                              "watched places count. No fix yet");
    }
    void anUnknownPositionLeavesTheOtherPlacesWatched()
    {
        QFETCH(WatchedPlaceList, places);
        QFETCH(QString, note);
        notify::NotificationConditions::shared().setPositionProblem(QStringLiteral("No fix yet"));
        notify::NotificationsGroup group;
        WatchedPlaces::store(places);
        QCOMPARE(group.positionNote()->text(), note);
        notify::NotificationConditions::shared().setPositionProblem(QString());
    }

    // A click on the picker's map takes the point under it; a drag moves the map instead.
    void theMapPicksThePointClicked()
    {
        WatchedPlaceMapPicker picker({10.0, 20.0}, 100.0, nullptr);
        picker.resize(700, 500);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        MapView* map = picker.mapView();
        QCOMPARE(picker.picked().latitude, 10.0);
        const QPoint target = map->pointForCoordinate(-5.0, 30.0).toPoint();
        QTest::mouseClick(map, Qt::LeftButton, {}, target);
        const platform::Coordinate2D expected = map->coordinateForPoint(target);
        QCOMPARE(picker.picked().latitude, expected.latitude);
        QCOMPARE(picker.picked().longitude, expected.longitude);
        QVERIFY(std::abs(picker.picked().latitude + 5.0) < 0.5);
        QVERIFY(std::abs(picker.picked().longitude - 30.0) < 0.5);
        // The circle follows the point.
        QCOMPARE(map->watchedPlaces().size(), size_t(1));
        QCOMPARE(map->watchedPlaces().front().centre->latitude, expected.latitude);
        QCOMPARE(map->watchedPlaces().front().radiusMetres, 100000.0);

        // A drag that starts elsewhere moves the map and leaves the point where it was.
        const platform::Coordinate2D before = picker.picked();
        const QPoint start = map->pointForCoordinate(20.0, 10.0).toPoint();
        QTest::mousePress(map, Qt::LeftButton, {}, start);
        for (int step = 1; step <= 5; ++step) {
            const QPointF at(start + QPoint(step * 10, 0));
            QMouseEvent move(QEvent::MouseMove, at, map->mapToGlobal(at), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(map, &move);
        }
        QTest::mouseRelease(map, Qt::LeftButton, {}, start + QPoint(50, 0));
        QVERIFY(map->pointForCoordinate(-5.0, 30.0).x() > target.x() + 40); // the map moved
        QCOMPARE(picker.picked().latitude, before.latitude);
        QCOMPARE(picker.picked().longitude, before.longitude);
    }
};

QTEST_MAIN(TestAppWatchedPlaces)
#include "tst_AppWatchedPlaces.moc"
