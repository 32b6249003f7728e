#include "preferences/PreferencesController.h"

#include "platform/LocationManager.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "preferences/DisplayPreferencesGroup.h"
#include "preferences/KeepWatchingGroup.h"
#include "preferences/Stepper.h"
#include "settings/DisplaySettings.h"

#include "TestEnvironment.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSystemTrayIcon>
#include <QToolButton>
#include <QtTest>

using platform::Notification;

namespace {

// Every notification of the two names, in order, as the listeners receive them.
struct Recorder final : QObject
{
    Recorder()
    {
        auto& center = platform::NotificationCenter::defaultCenter();
        for (const QString& name : {notifications::ZKVPreferenceChangedNotification,
                                    notifications::TremlaPositionSourceChanged}) {
            center.addObserver(this, name, [this](const Notification& n) { seen.append(n); });
        }
    }
    QList<Notification> named(const QString& name) const
    {
        QList<Notification> result;
        for (const Notification& n : seen) {
            if (n.name == name) {
                result.append(n);
            }
        }
        return result;
    }
    QList<Notification> changes() const
    {
        return named(notifications::ZKVPreferenceChangedNotification);
    }
    QList<Notification> seen;
};

QColor labelColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

QColor normalColour(const QLabel* label)
{
    return QApplication::palette(label).color(QPalette::Active, QPalette::WindowText);
}

QColor disabledColour(const QLabel* label)
{
    return QApplication::palette(label).color(QPalette::Disabled, QPalette::WindowText);
}

// The kind an announced value was made as.
QMetaType::Type kindOf(const QVariant& value)
{
    return static_cast<QMetaType::Type>(value.metaType().id());
}

// A setting read back as the kind it was announced as.
QVariant storedAs(const QString& key, const QVariant& kind)
{
    const platform::UserDefaults& defaults = platform::UserDefaults::standard();
    switch (kindOf(kind)) {
    case QMetaType::Float:
        return QVariant::fromValue(defaults.floatForKey(key));
    case QMetaType::Bool:
        return QVariant::fromValue(defaults.boolForKey(key));
    default:
        return QVariant::fromValue(defaults.integerForKey(key));
    }
}

QString storedPositionSource()
{
    return platform::UserDefaults::standard().valueForKey(keys::TremlaPositionSource).toString();
}

// What the window's control for a setting shows, as the kind the setting is announced as.
QVariant shownValue(PreferencesController& c, const QString& key)
{
    if (key == keys::ZKVprefReloadMinutes) {
        return c.periodTextField()->text().toLongLong();
    }
    if (key == keys::ZKVprefAutoReload) {
        return c.periodicOnOff()->checkedId() == 1;
    }
    if (key == keys::ZKVprefHistoricalData) {
        return qint64(c.historicalData()->checkedId());
    }
    if (key == keys::ZKVprefAlternateTableRows) {
        return c.alternateRowsCheckBox()->isChecked();
    }
    if (key == keys::ZKVprefMagnitudeFiter) {
        return c.magnitudeFilter()->checkedId() == 1;
    }
    if (key == keys::ZKVprefMagnitudeValue) {
        return QVariant::fromValue(c.magnitudeTextField()->text().toFloat());
    }
    if (key == keys::ZKVprefMagnitudeWarningValue) {
        return QVariant::fromValue(static_cast<float>(c.magnitudeWarningSlider()->value()) /
                                   PreferencesController::sliderStepsPerMagnitude);
    }
    if (key == keys::ZKVprefDistanceWarning) {
        return c.distanceTextField()->text().toLongLong();
    }
    return {};
}

enum class Action
{
    AutoReloadOff,
    PeriodStepper,
    PeriodField,
    TimePeriod,
    TableRows,
    FilterOff,
    MagnitudeStepper,
    MagnitudeField,
    WarningSlider,
    DistanceStepper,
    DistanceField,
    Reset,
    Ok,
};

} // namespace

Q_DECLARE_METATYPE(Action)

class TestPreferencesController final : public QObject
{
    Q_OBJECT

    std::unique_ptr<PreferencesController> m_controller;
    std::unique_ptr<Recorder> m_recorder;

    PreferencesController& loaded()
    {
        m_controller->window();
        return *m_controller;
    }

    void verifyShowsDefaults(PreferencesController& c)
    {
        QVERIFY(c.periodTextField()->isEnabled());
        QCOMPARE(c.periodTextField()->text(), QStringLiteral("30"));
        QVERIFY(c.periodicStepper()->isEnabled());
        QCOMPARE(c.periodicStepper()->integerValue(), 30);
        QCOMPARE(c.periodicOnOff()->checkedId(), 1);
        QCOMPARE(c.historicalData()->checkedId(), 1);
        QVERIFY(c.alternateRowsCheckBox()->isChecked());
        QCOMPARE(c.magnitudeFilter()->checkedId(), 1);
        QVERIFY(c.magnitudeTextField()->isEnabled());
        QVERIFY(c.magnitudeStepper()->isEnabled());
        QCOMPARE(c.magnitudeTextField()->text(), QStringLiteral("2.500000"));
        QCOMPARE(c.magnitudeStepper()->value(), 2.5);
        QCOMPARE(c.magnitudeWarningLabel()->text(), QStringLiteral("M5"));
        QCOMPARE(c.magnitudeWarningSlider()->value(),
                 5 * PreferencesController::sliderStepsPerMagnitude);
        QCOMPARE(c.distanceTextField()->text(), QStringLiteral("1000"));
        QCOMPARE(c.distanceWarningStepper()->integerValue(), 1000);
        QCOMPARE(labelColour(c.minutesLabel()), normalColour(c.minutesLabel()));
        QCOMPARE(labelColour(c.mLabel()), normalColour(c.mLabel()));
        for (QWidget* w : c.window()->findChildren<QWidget*>()) {
            if (w->objectName() != QLatin1String("latitudeTextField") &&
                w->objectName() != QLatin1String("longitudeTextField") &&
                !w->objectName().endsWith(QLatin1String("itudeLabel")) &&
                // Without a tray on the desktop there is no background to keep running in.
                !(w->objectName() == QLatin1String("runInBackground") &&
                  !QSystemTrayIcon::isSystemTrayAvailable())) {
                QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
            }
        }
    }

private slots:
    void init()
    {
        testsupport::useTemporarySettings();
        PreferencesController::registerDefaults();
        m_controller = std::make_unique<PreferencesController>();
        m_recorder = std::make_unique<Recorder>();
    }

    void cleanup()
    {
        m_recorder.reset();
        m_controller.reset();
    }

    void fillingBeforeTheWindowIsLoadedDoesNothing()
    {
        m_controller->setPreferenceWindowOptions();
        QVERIFY(!m_controller->isWindowLoaded());
        QVERIFY(!m_controller->periodTextField());
    }

    void firstRunShowsEveryDefault()
    {
        QVERIFY(normalColour(loaded().minutesLabel()) != disabledColour(loaded().minutesLabel()));
        verifyShowsDefaults(loaded());
        QVERIFY(m_recorder->seen.isEmpty());
    }

    // The groups stand in two columns, so that the window fits a small screen, and Tab goes
    // down the left column, then down the right one, then to the buttons.
    void groupsStandInTwoColumnsAndTabFollowsThem()
    {
        PreferencesController& c = loaded();
        QWidget* window = c.window();
        const QStringList left{"reloadGroup", "feedGroup", "warningGroup", "displayGroup"};
        const QStringList right{"notificationsGroup", "positionGroup", "keepWatchingGroup"};
        QList<QWidget*> groups;
        for (const QString& name : left + right) {
            QWidget* group = name == QLatin1String("displayGroup")
                                 ? static_cast<QWidget*>(c.displayGroup())
                             : name == QLatin1String("keepWatchingGroup")
                                 ? static_cast<QWidget*>(c.keepWatchingGroup())
                                 : window->findChild<QWidget*>(name);
            QVERIFY2(group, qPrintable(name));
            groups << group;
        }
        window->adjustSize();
        for (qsizetype i = 0; i < left.size(); ++i) {
            for (qsizetype j = left.size(); j < groups.size(); ++j) {
                QVERIFY2(groups.at(i)->geometry().right() < groups.at(j)->geometry().left(),
                         qPrintable(left.at(i) + " left of " + right.at(j - left.size())));
            }
        }
        QVERIFY2(window->sizeHint().height() <= 768,
                 qPrintable(QString::number(window->sizeHint().height())));

        // The group of each control that Tab reaches, in the order it reaches them.
        QList<qsizetype> visited;
        QWidget* first = c.window()->findChild<QWidget*>(QStringLiteral("periodicOff"));
        QVERIFY(first);
        QWidget* w = first;
        do {
            if (w->focusPolicy() & Qt::TabFocus) {
                for (qsizetype g = 0; g < groups.size(); ++g) {
                    if (groups.at(g)->isAncestorOf(w)) {
                        visited << g;
                    }
                }
                if (w->objectName() == QLatin1String("okButton")) {
                    visited << groups.size();
                }
            }
            w = w->nextInFocusChain();
        } while (w != first && w != window);
        QVERIFY(!visited.isEmpty());
        QVERIFY2(std::is_sorted(visited.begin(), visited.end()), qPrintable([&] {
                     QStringList names;
                     for (qsizetype g : visited) {
                         names << QString::number(g);
                     }
                     return names.join(u' ');
                 }()));
        // Every group is reached.
        for (qsizetype g = 0; g <= groups.size(); ++g) {
            QVERIFY2(visited.contains(g), qPrintable(QString::number(g)));
        }
    }

    void fillShowsTheStoreAndAnnouncesNothing()
    {
        PreferencesController& c = loaded();
        PreferencesController::setPreferenceAutoReload(false);
        PreferencesController::setPreferenceReloadMinutes(7);
        PreferencesController::setPreferenceHistoricalData(3);
        PreferencesController::setPreferenceAlternateTableRows(false);
        PreferencesController::setPreferenceMagnitudeFilter(false);
        PreferencesController::setPreferenceMagnitudeFilterValue(2.7f);
        PreferencesController::setPreferenceMagnitudeWarning(4.5f);
        PreferencesController::setPreferenceDistanceWarning(250);
        c.setPreferenceWindowOptions();

        QVERIFY(!c.periodTextField()->isEnabled());
        QVERIFY(!c.periodicStepper()->isEnabled());
        QCOMPARE(labelColour(c.minutesLabel()), disabledColour(c.minutesLabel()));
        QCOMPARE(c.periodTextField()->text(), QStringLiteral("7"));
        QCOMPARE(c.periodicOnOff()->checkedId(), 0);
        QCOMPARE(c.historicalData()->checkedId(), 3);
        QVERIFY(!c.alternateRowsCheckBox()->isChecked());
        QCOMPARE(c.magnitudeFilter()->checkedId(), 0);
        QVERIFY(!c.magnitudeTextField()->isEnabled());
        QVERIFY(!c.magnitudeStepper()->isEnabled());
        QCOMPARE(labelColour(c.mLabel()), disabledColour(c.mLabel()));
        // "%f" of the single-precision value nearest to 2.7.
        QCOMPARE(c.magnitudeTextField()->text(), QStringLiteral("2.700000"));
        QCOMPARE(c.magnitudeStepper()->value(), double(2.7f));
        QCOMPARE(c.magnitudeWarningLabel()->text(), QStringLiteral("M4"));
        QCOMPARE(c.magnitudeWarningSlider()->value(), 45);
        QCOMPARE(c.distanceTextField()->text(), QStringLiteral("250"));
        // The controls that are never disabled.
        QVERIFY(c.historicalData()->button(0)->isEnabled());
        QVERIFY(c.alternateRowsCheckBox()->isEnabled());
        QVERIFY(c.magnitudeWarningSlider()->isEnabled());
        QVERIFY(c.distanceTextField()->isEnabled());
        QVERIFY(c.distanceWarningStepper()->isEnabled());
        QVERIFY(m_recorder->seen.isEmpty());
    }

    // The two on/off pairs: each switches its controls and label, writes its flag, and
    // announces the flag with the value its field shows, which is not written.
    // Every action writes the store before it announces, so a listener that reads the store
    // in its handler finds what was announced; and what is announced is what the window
    // shows, also where a field shows other than the store (the two fields below).
    void everyActionWritesBeforeItAnnouncesWhatTheWindowShows_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QStringList>("notWritten"); // announced as shown, left unwritten
        QTest::newRow("automatic reload off")
            << Action::AutoReloadOff << QStringList{keys::ZKVprefReloadMinutes};
        QTest::newRow("period stepper") << Action::PeriodStepper << QStringList{};
        QTest::newRow("period field") << Action::PeriodField << QStringList{};
        QTest::newRow("time period") << Action::TimePeriod << QStringList{};
        QTest::newRow("table rows") << Action::TableRows << QStringList{};
        QTest::newRow("magnitude filter off")
            << Action::FilterOff << QStringList{keys::ZKVprefMagnitudeValue};
        QTest::newRow("magnitude stepper") << Action::MagnitudeStepper << QStringList{};
        QTest::newRow("magnitude field") << Action::MagnitudeField << QStringList{};
        QTest::newRow("warning slider") << Action::WarningSlider << QStringList{};
        QTest::newRow("distance stepper") << Action::DistanceStepper << QStringList{};
        QTest::newRow("distance field") << Action::DistanceField << QStringList{};
        QTest::newRow("reset") << Action::Reset << QStringList{};
        QTest::newRow("OK") << Action::Ok << QStringList{};
    }
    void everyActionWritesBeforeItAnnouncesWhatTheWindowShows()
    {
        QFETCH(Action, action);
        QFETCH(QStringList, notWritten);
        PreferencesController& c = loaded();
        // Two fields whose text differs from the store, as after typing without Return.
        c.periodTextField()->setText(QStringLiteral("45"));
        c.magnitudeTextField()->setText(QStringLiteral("3.5"));
        if (action == Action::Reset) {
            PreferencesController::setPreferenceDistanceWarning(5);
            PreferencesController::setPreferenceAutoReload(false);
        }

        QList<QVariantMap> announced;
        QList<QVariantMap> storedWhenHeard;
        QObject listener;
        platform::NotificationCenter::defaultCenter().addObserver(
            &listener, notifications::ZKVPreferenceChangedNotification, [&](const Notification& n) {
                announced.append(n.userInfo);
                QVariantMap stored;
                for (auto it = n.userInfo.cbegin(); it != n.userInfo.cend(); ++it) {
                    stored.insert(it.key(), storedAs(it.key(), it.value()));
                }
                storedWhenHeard.append(stored);
            });

        const auto edit = [](QLineEdit* field, const QString& text) {
            field->selectAll();
            QTest::keyClicks(field, text);
            QTest::keyClick(field, Qt::Key_Return);
        };
        switch (action) {
        case Action::AutoReloadOff:
            c.periodicOnOff()->button(0)->click();
            break;
        case Action::PeriodStepper:
            QTest::mouseClick(c.periodicStepper()->upButton(), Qt::LeftButton);
            break;
        case Action::PeriodField:
            edit(c.periodTextField(), QStringLiteral("12"));
            break;
        case Action::TimePeriod:
            c.historicalData()->button(3)->click();
            break;
        case Action::TableRows:
            c.alternateRowsCheckBox()->click();
            break;
        case Action::FilterOff:
            c.magnitudeFilter()->button(0)->click();
            break;
        case Action::MagnitudeStepper:
            QTest::mouseClick(c.magnitudeStepper()->downButton(), Qt::LeftButton);
            break;
        case Action::MagnitudeField:
            edit(c.magnitudeTextField(), QStringLiteral("4.25"));
            break;
        case Action::WarningSlider:
            c.magnitudeWarningSlider()->setValue(63);
            break;
        case Action::DistanceStepper:
            QTest::mouseClick(c.distanceWarningStepper()->upButton(), Qt::LeftButton);
            break;
        case Action::DistanceField:
            edit(c.distanceTextField(), QStringLiteral("321"));
            break;
        case Action::Reset:
            QTest::mouseClick(static_cast<QAbstractButton*>(c.resetButton()), Qt::LeftButton);
            break;
        case Action::Ok:
            c.okButtonAction();
            break;
        }

        QCOMPARE(announced.size(), 1);
        const QVariantMap& info = announced.first();
        QVERIFY(!info.isEmpty());
        for (auto it = info.cbegin(); it != info.cend(); ++it) {
            const QString& key = it.key();
            QVERIFY2(it.value() == shownValue(c, key), qPrintable(key));
            if (notWritten.contains(key)) {
                QVERIFY2(storedWhenHeard.first().value(key) != it.value(), qPrintable(key));
            } else {
                QVERIFY2(storedWhenHeard.first().value(key) == it.value(), qPrintable(key));
            }
        }
        for (const QString& key : notWritten) {
            QVERIFY2(info.contains(key), qPrintable(key));
        }
    }

    void onOffGroupsSwitchTheirControlsAndAnnounceTheFieldAsShown_data()
    {
        QTest::addColumn<bool>("reload"); // the automatic reload pair, else the filter pair
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("announced");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("automatic reload")
            << true << "45" << QVariant(qint64(45)) << QVariant(qint64(30));
        QTest::newRow("magnitude filter") << false << "3.5" << QVariant(3.5f) << QVariant(2.5f);
        // The field's text goes out as the field reads it, and is not written.
        QTest::newRow("automatic reload, a period with letters")
            << true << "12abc" << QVariant(qint64(12)) << QVariant(qint64(30));
        QTest::newRow("automatic reload, no period: a minute")
            << true << "soon" << QVariant(qint64(1)) << QVariant(qint64(30));
        QTest::newRow("magnitude filter, a value with letters")
            << false << "3.5M" << QVariant(3.5f) << QVariant(2.5f);
        QTest::newRow("magnitude filter, no value")
            << false << "big" << QVariant(0.0f) << QVariant(2.5f);
        QTest::newRow("magnitude filter, beyond the float range: the stored value")
            << false << "1e50" << QVariant(2.5f) << QVariant(2.5f);
    }
    void onOffGroupsSwitchTheirControlsAndAnnounceTheFieldAsShown()
    {
        QFETCH(bool, reload);
        QFETCH(QString, typed);
        QFETCH(QVariant, announced);
        QFETCH(QVariant, stored);
        PreferencesController& c = loaded();
        QButtonGroup* group = reload ? c.periodicOnOff() : c.magnitudeFilter();
        QLineEdit* field = reload ? c.periodTextField() : c.magnitudeTextField();
        QWidget* stepper = reload ? static_cast<QWidget*>(c.periodicStepper())
                                  : static_cast<QWidget*>(c.magnitudeStepper());
        QLabel* label = reload ? c.minutesLabel() : c.mLabel();
        const QString flagKey = reload ? keys::ZKVprefAutoReload : keys::ZKVprefMagnitudeFiter;
        const QString valueKey = reload ? keys::ZKVprefReloadMinutes : keys::ZKVprefMagnitudeValue;
        const auto flag = [&] { return platform::UserDefaults::standard().boolForKey(flagKey); };

        field->setText(typed);
        group->button(0)->click();
        QVERIFY(!flag());
        QCOMPARE(storedAs(valueKey, stored), stored);
        QVERIFY(!field->isEnabled());
        QVERIFY(!stepper->isEnabled());
        QCOMPARE(labelColour(label), disabledColour(label));
        QCOMPARE(m_recorder->changes().size(), 1);
        const Notification off = m_recorder->changes().first();
        QCOMPARE(off.object, &c);
        QCOMPARE(off.userInfo.keys(), (QStringList{flagKey, valueKey}));
        QCOMPARE(kindOf(off.userInfo[flagKey]), QMetaType::Bool);
        QCOMPARE(off.userInfo[flagKey].toBool(), false);
        QCOMPARE(off.userInfo[valueKey].metaType(), announced.metaType());
        QCOMPARE(off.userInfo[valueKey], announced);

        group->button(1)->click();
        QVERIFY(flag());
        QVERIFY(field->isEnabled());
        QVERIFY(stepper->isEnabled());
        QCOMPARE(labelColour(label), normalColour(label));
        QCOMPARE(m_recorder->changes().size(), 2);
        QCOMPARE(m_recorder->changes().last().userInfo[flagKey].toBool(), true);

        // Clicking the button that is already checked acts again, as every click does.
        group->button(1)->click();
        QCOMPARE(m_recorder->changes().size(), 3);
        QCOMPARE(m_recorder->changes().last().userInfo[flagKey].toBool(), true);
        QVERIFY(flag());
    }

    void stepperClickChangesStoreStepperAndFieldAndAnnouncesOneKey_data()
    {
        QTest::addColumn<QString>("stepperName");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("announced");
        QTest::addColumn<QString>("text");
        QTest::newRow("period up") << "periodicStepper" << true << keys::ZKVprefReloadMinutes
                                   << QVariant(qint64(31)) << "31";
        QTest::newRow("period down") << "periodicStepper" << false << keys::ZKVprefReloadMinutes
                                     << QVariant(qint64(29)) << "29";
        QTest::newRow("magnitude up") << "magnitudeStepper" << true << keys::ZKVprefMagnitudeValue
                                      << QVariant(2.6f) << "2.600000";
        QTest::newRow("magnitude down")
            << "magnitudeStepper" << false << keys::ZKVprefMagnitudeValue << QVariant(2.4f)
            << "2.400000";
        QTest::newRow("distance up")
            << "distanceWarningStepper" << true << keys::ZKVprefDistanceWarning
            << QVariant(qint64(1100)) << "1100";
        QTest::newRow("distance down")
            << "distanceWarningStepper" << false << keys::ZKVprefDistanceWarning
            << QVariant(qint64(900)) << "900";
    }
    void stepperClickChangesStoreStepperAndFieldAndAnnouncesOneKey()
    {
        QFETCH(QString, stepperName);
        QFETCH(bool, up);
        QFETCH(QString, key);
        QFETCH(QVariant, announced);
        QFETCH(QString, text);
        PreferencesController& c = loaded();
        auto* stepper = c.window()->findChild<Stepper*>(stepperName);
        QVERIFY(stepper);
        QTest::mouseClick(up ? stepper->upButton() : stepper->downButton(), Qt::LeftButton);

        QCOMPARE(m_recorder->changes().size(), 1);
        const QVariantMap info = m_recorder->changes().first().userInfo;
        QCOMPARE(info.keys(), QStringList{key});
        QCOMPARE(info[key].metaType(), announced.metaType());
        QCOMPARE(info[key], announced);
        QCOMPARE(storedAs(key, announced), announced);
        QLineEdit* field = stepper == c.periodicStepper()    ? c.periodTextField()
                           : stepper == c.magnitudeStepper() ? c.magnitudeTextField()
                                                             : c.distanceTextField();
        QCOMPARE(field->text(), text);
        QCOMPARE(static_cast<float>(stepper->value()), announced.toFloat());
    }

    // A period of no minutes would download at every tick: the stepper stops at one minute.
    void periodStepperStopsAtOneMinute()
    {
        PreferencesController::setPreferenceReloadMinutes(2);
        PreferencesController& c = loaded();
        c.periodicStepper()->stepDown();
        QCOMPARE(PreferencesController::preferenceReloadMinutes(), 1);
        c.periodicStepper()->stepDown();
        QCOMPARE(PreferencesController::preferenceReloadMinutes(), 1);
        QCOMPARE(c.periodTextField()->text(), QStringLiteral("1"));
        QCOMPARE(m_recorder->changes().size(), 1);
        QCOMPARE(m_recorder->changes().first().userInfo,
                 (QVariantMap{{keys::ZKVprefReloadMinutes, qint64(1)}}));
    }

    void repeatedMagnitudeStepsStayOnTheTenths()
    {
        PreferencesController& c = loaded();
        for (int i = 0; i < 25; ++i) {
            QTest::mouseClick(c.magnitudeStepper()->upButton(), Qt::LeftButton);
        }
        QCOMPARE(c.magnitudeTextField()->text(), QStringLiteral("5.000000"));
        QCOMPARE(PreferencesController::preferenceMagnitudeFilterValue(), 5.0f);
        // At the top of its range the stepper stops and announces nothing more.
        for (int i = 0; i < 60; ++i) {
            QTest::mouseClick(c.magnitudeStepper()->upButton(), Qt::LeftButton);
        }
        QCOMPARE(c.magnitudeTextField()->text(), QStringLiteral("10.000000"));
        QCOMPARE(m_recorder->changes().size(), 75);
    }

    void sliderWritesAndLabelRoundsHalvesToEven_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<float>("magnitude");
        QTest::addColumn<QString>("label");
        QTest::newRow("4.5") << 45 << 4.5f << "M4";
        QTest::newRow("5.5") << 55 << 5.5f << "M6";
        QTest::newRow("6.4") << 64 << 6.4f << "M6";
        QTest::newRow("0.5") << 5 << 0.5f << "M0";
        QTest::newRow("10") << 100 << 10.0f << "M10";
    }
    void sliderWritesAndLabelRoundsHalvesToEven()
    {
        QFETCH(int, position);
        QFETCH(float, magnitude);
        QFETCH(QString, label);
        PreferencesController& c = loaded();
        c.magnitudeWarningSlider()->setValue(position);

        QCOMPARE(PreferencesController::preferenceMagnitudeWarning(), magnitude);
        QCOMPARE(c.magnitudeWarningLabel()->text(), label);
        QCOMPARE(m_recorder->changes().size(), 1);
        const QVariantMap info = m_recorder->changes().first().userInfo;
        QCOMPARE(info.keys(), QStringList{keys::ZKVprefMagnitudeWarningValue});
        QCOMPARE(kindOf(info[keys::ZKVprefMagnitudeWarningValue]), QMetaType::Float);
        QCOMPARE(info[keys::ZKVprefMagnitudeWarningValue].toFloat(), magnitude);
    }

    void timePeriodAndRowsAnnounceTheirKey()
    {
        PreferencesController& c = loaded();
        // "Past day" is checked already; clicking it announces it all the same.
        c.historicalData()->button(1)->click();
        c.historicalData()->button(2)->click();
        QCOMPARE(PreferencesController::preferenceHistoricalData(), 2);
        c.alternateRowsCheckBox()->click();
        QVERIFY(!PreferencesController::preferenceAlternateTableRows());

        const QList<Notification> changes = m_recorder->changes();
        QCOMPARE(changes.size(), 3);
        QCOMPARE(changes[0].userInfo, (QVariantMap{{keys::ZKVprefHistoricalData, qint64(1)}}));
        QCOMPARE(changes[1].userInfo, (QVariantMap{{keys::ZKVprefHistoricalData, qint64(2)}}));
        QCOMPARE(kindOf(changes[1].userInfo[keys::ZKVprefHistoricalData]), QMetaType::LongLong);
        QCOMPARE(changes[2].userInfo, (QVariantMap{{keys::ZKVprefAlternateTableRows, false}}));
        QCOMPARE(kindOf(changes[2].userInfo[keys::ZKVprefAlternateTableRows]), QMetaType::Bool);
    }

    void editedTextReachesItsActionWhenEditingEnds_data()
    {
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("written"); // invalid: nothing written or announced
        QTest::addColumn<QString>("shown");
        QTest::newRow("period") << "periodTextField"
                                << "45" << keys::ZKVprefReloadMinutes << QVariant(qint64(45))
                                << "45";
        QTest::newRow("period with spaces")
            << "periodTextField"
            << " 12 " << keys::ZKVprefReloadMinutes << QVariant(qint64(12)) << "12";
        // Nothing clamps what is typed.
        QTest::newRow("period beyond the stepper")
            << "periodTextField"
            << "5000" << keys::ZKVprefReloadMinutes << QVariant(qint64(5000)) << "5000";
        // A text that is no number gives the number the field reads at its start; none is 0.
        QTest::newRow("period number then letters")
            << "periodTextField"
            << "12abc" << keys::ZKVprefReloadMinutes << QVariant(qint64(12)) << "12";
        QTest::newRow("period with a decimal")
            << "periodTextField"
            << "2.5" << keys::ZKVprefReloadMinutes << QVariant(qint64(2)) << "2";
        QTest::newRow("period with a sign")
            << "periodTextField"
            << "+7" << keys::ZKVprefReloadMinutes << QVariant(qint64(7)) << "7";
        QTest::newRow("period beyond 32 bits") << "periodTextField"
                                               << "5000000000" << keys::ZKVprefReloadMinutes
                                               << QVariant(qint64(2147483647)) << "2147483647";
        // A period below a minute would download at every tick: the field gives one minute.
        QTest::newRow("period no number")
            << "periodTextField"
            << "abc" << keys::ZKVprefReloadMinutes << QVariant(qint64(1)) << "1";
        QTest::newRow("period empty")
            << "periodTextField"
            << "" << keys::ZKVprefReloadMinutes << QVariant(qint64(1)) << "1";
        QTest::newRow("period 0") << "periodTextField"
                                  << "0" << keys::ZKVprefReloadMinutes << QVariant(qint64(1))
                                  << "1";
        QTest::newRow("period negative")
            << "periodTextField"
            << "-5" << keys::ZKVprefReloadMinutes << QVariant(qint64(1)) << "1";
        QTest::newRow("magnitude")
            << "magnitudeTextField"
            << "3.7" << keys::ZKVprefMagnitudeValue << QVariant(3.7f) << "3.700000";
        QTest::newRow("magnitude negative")
            << "magnitudeTextField"
            << "-1" << keys::ZKVprefMagnitudeValue << QVariant(-1.0f) << "-1.000000";
        QTest::newRow("magnitude number then letters")
            << "magnitudeTextField"
            << "4.5abc" << keys::ZKVprefMagnitudeValue << QVariant(4.5f) << "4.500000";
        QTest::newRow("magnitude point first")
            << "magnitudeTextField"
            << " .5" << keys::ZKVprefMagnitudeValue << QVariant(0.5f) << "0.500000";
        QTest::newRow("magnitude with an exponent")
            << "magnitudeTextField"
            << "45e-1" << keys::ZKVprefMagnitudeValue << QVariant(4.5f) << "4.500000";
        QTest::newRow("magnitude with an exponent without digits")
            << "magnitudeTextField"
            << "2e" << keys::ZKVprefMagnitudeValue << QVariant(2.0f) << "2.000000";
        QTest::newRow("magnitude no number")
            << "magnitudeTextField"
            << "big" << keys::ZKVprefMagnitudeValue << QVariant(0.0f) << "0.000000";
        QTest::newRow("magnitude nan")
            << "magnitudeTextField"
            << "nan" << keys::ZKVprefMagnitudeValue << QVariant(0.0f) << "0.000000";
        // Beyond the float range the settings could not keep it: nothing is written.
        QTest::newRow("magnitude beyond float")
            << "magnitudeTextField"
            << "1e50" << keys::ZKVprefMagnitudeValue << QVariant() << "2.500000";
        QTest::newRow("magnitude beyond double, negative")
            << "magnitudeTextField"
            << "-0.0001e99999999999999999999" << keys::ZKVprefMagnitudeValue << QVariant()
            << "2.500000";
        QTest::newRow("magnitude too small for a double")
            << "magnitudeTextField"
            << "1e-400" << keys::ZKVprefMagnitudeValue << QVariant(0.0f) << "0.000000";
        QTest::newRow("distance") << "distanceTextField"
                                  << "250" << keys::ZKVprefDistanceWarning << QVariant(qint64(250))
                                  << "250";
        QTest::newRow("distance with a unit")
            << "distanceTextField"
            << "750km" << keys::ZKVprefDistanceWarning << QVariant(qint64(750)) << "750";
        QTest::newRow("distance decimal")
            << "distanceTextField"
            << "2.5" << keys::ZKVprefDistanceWarning << QVariant(qint64(2)) << "2";
        QTest::newRow("distance no number")
            << "distanceTextField"
            << "far" << keys::ZKVprefDistanceWarning << QVariant(qint64(0)) << "0";
        QTest::newRow("distance below 32 bits") << "distanceTextField"
                                                << "-9999999999" << keys::ZKVprefDistanceWarning
                                                << QVariant(qint64(-2147483648)) << "-2147483648";
    }
    void editedTextReachesItsActionWhenEditingEnds()
    {
        QFETCH(QString, fieldName);
        QFETCH(QString, typed);
        QFETCH(QString, key);
        QFETCH(QVariant, written);
        QFETCH(QString, shown);
        PreferencesController& c = loaded();
        auto* field = c.window()->findChild<QLineEdit*>(fieldName);
        QVERIFY(field);
        // What the store holds when the announcement arrives.
        QVariant storedWhenAnnounced;
        QObject listener;
        platform::NotificationCenter::defaultCenter().addObserver(
            &listener, notifications::ZKVPreferenceChangedNotification,
            [&](const Notification&) { storedWhenAnnounced = storedAs(key, written); });
        const QVariant before = platform::UserDefaults::standard().valueForKey(key);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, typed);
        // Typing alone announces nothing.
        QVERIFY(m_recorder->changes().isEmpty());
        QTest::keyClick(field, Qt::Key_Return);

        if (written.isValid()) {
            QCOMPARE(m_recorder->changes().size(), 1);
            const QVariantMap info = m_recorder->changes().first().userInfo;
            QCOMPARE(info.keys(), QStringList{key});
            QCOMPARE(info[key].metaType(), written.metaType());
            QCOMPARE(info[key], written);
            QCOMPARE(storedAs(key, written), written);
            QCOMPARE(storedWhenAnnounced, written);
        } else {
            QVERIFY(m_recorder->changes().isEmpty());
            QCOMPARE(platform::UserDefaults::standard().valueForKey(key), before);
        }
        QCOMPARE(field->text(), shown);
        // Ending the edit again without typing delivers nothing more.
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(m_recorder->changes().size(), written.isValid() ? 1 : 0);
    }

    // In miles the warning distance is shown and entered in miles, and stored in kilometres
    // under its own key; what is shown for the stored distance stands for it unchanged.
    void warningDistanceIsEnteredInTheChosenUnit_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("typed"); // empty: OK without typing
        QTest::addColumn<qint64>("written");
        QTest::newRow("km, typed") << "km" << qint64(1000) << "1000" << "Within (km):" << "250"
                                   << qint64(250);
        QTest::newRow("mi, typed") << "mi" << qint64(1000) << "621" << "Within (mi):" << "100"
                                   << qint64(161);
        QTest::newRow("mi, OK alone keeps the kilometres")
            << "mi" << qint64(1000) << "621" << "Within (mi):" << "" << qint64(1000);
        QTest::newRow("mi, the shown value typed again keeps them")
            << "mi" << qint64(1000) << "621" << "Within (mi):" << "621" << qint64(1000);
        QTest::newRow("mi, 0") << "mi" << qint64(0) << "0" << "Within (mi):" << "0" << qint64(0);
    }
    void warningDistanceIsEnteredInTheChosenUnit()
    {
        QFETCH(QString, unit);
        QFETCH(qint64, stored);
        QFETCH(QString, shown);
        QFETCH(QString, title);
        QFETCH(QString, typed);
        QFETCH(qint64, written);
        platform::UserDefaults::standard().setValue(unit, keys::TremlaDistanceUnit);
        PreferencesController::setPreferenceDistanceWarning(stored);
        PreferencesController& c = loaded();
        QCOMPARE(c.distanceTextField()->text(), shown);
        QCOMPARE(c.distanceWarningStepper()->integerValue(), shown.toLongLong());
        QCOMPARE(c.window()->findChild<QLabel*>(QStringLiteral("distanceWarningTitle"))->text(),
                 title);
        if (!typed.isEmpty()) {
            QLineEdit* field = c.distanceTextField();
            field->selectAll();
            QTest::keyClicks(field, typed);
            QTest::keyClick(field, Qt::Key_Return);
        }
        c.okButtonAction();
        QCOMPARE(PreferencesController::preferenceDistanceWarning(), written);
    }

    // The group of our own: the stored choices, each choice stored and announced at once; the
    // warning distance follows the unit.
    void displayGroupStoresAndAnnouncesTheChoices_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("time");
        QTest::addColumn<QString>("storedUnit");
        QTest::addColumn<QString>("storedTime");
        QTest::addColumn<QString>("distanceShown");
        QTest::newRow("miles") << 1 << -1 << "mi"
                               << "" << "621";
        QTest::newRow("the user's clock") << -1 << 1 << ""
                                          << "local" << "1000";
        QTest::newRow("the epicentre's") << -1 << 2 << ""
                                         << "epicentre" << "1000";
        QTest::newRow("how long ago, in miles") << 1 << 3 << "mi"
                                                << "relative" << "621";
        QTest::newRow("kilometres chosen") << 0 << -1 << "km"
                                           << "" << "1000";
    }
    void displayGroupStoresAndAnnouncesTheChoices()
    {
        QFETCH(int, unit);
        QFETCH(int, time);
        QFETCH(QString, storedUnit);
        QFETCH(QString, storedTime);
        QFETCH(QString, distanceShown);
        PreferencesController& c = loaded();
        DisplayPreferencesGroup* group = c.displayGroup();
        QVERIFY(group);
        QVERIFY(c.window()->isAncestorOf(group));
        // At first: kilometres and UTC, nothing stored.
        QCOMPARE(group->distanceUnitBox()->currentIndex(), 0);
        QCOMPARE(group->timeDisplayBox()->currentIndex(), 0);
        int announced = 0;
        QObject listener;
        platform::NotificationCenter::defaultCenter().addObserver(
            &listener, notifications::TremlaDisplayChanged,
            [&](const Notification&) { ++announced; });
        for (auto [box, index] : {std::pair{group->distanceUnitBox(), unit},
                                  std::pair{group->timeDisplayBox(), time}}) {
            if (index >= 0) {
                box->setCurrentIndex(index);
                emit box->activated(index);
            }
        }
        QCOMPARE(announced, (unit >= 0 ? 1 : 0) + (time >= 0 ? 1 : 0));
        const auto stored = [](const QString& key) {
            return platform::UserDefaults::standard().valueForKey(key).toString();
        };
        QCOMPARE(stored(keys::TremlaDistanceUnit), storedUnit);
        QCOMPARE(stored(keys::TremlaTimeDisplay), storedTime);
        QCOMPARE(c.distanceTextField()->text(), distanceShown);
        // The Part's eight settings are untouched.
        QVERIFY(m_recorder->changes().isEmpty());
        QCOMPARE(PreferencesController::preferenceDistanceWarning(), qint64(1000));
    }

    void textChangeFromAnotherObjectDoesNothing()
    {
        PreferencesController& c = loaded();
        QLineEdit stranger;
        stranger.setText(QStringLiteral("99"));
        c.textDidChange(Notification{QStringLiteral("textDidChange"), &stranger, {}});
        c.textDidChange(Notification{QStringLiteral("textDidChange"), c.okButton(), {}});
        c.textDidChange(Notification{QStringLiteral("textDidChange"), nullptr, {}});
        QVERIFY(m_recorder->seen.isEmpty());
        QCOMPARE(PreferencesController::preferenceReloadMinutes(), 30);
        QCOMPARE(PreferencesController::preferenceDistanceWarning(), 1000);
    }

    void textChangeOfAFieldRunsItsAction()
    {
        PreferencesController& c = loaded();
        c.distanceTextField()->setText(QStringLiteral("321"));
        c.textDidChange(Notification{QStringLiteral("textDidChange"), c.distanceTextField(), {}});
        QCOMPARE(PreferencesController::preferenceDistanceWarning(), 321);
        QCOMPARE(c.distanceWarningStepper()->integerValue(), 321);
        QCOMPARE(m_recorder->changes().size(), 1);
    }

    void okWithNothingChangedPostsNothingAndCloses()
    {
        m_controller->showWindow();
        QVERIFY(m_controller->window()->isVisible());
        QTest::mouseClick(static_cast<QAbstractButton*>(m_controller->okButton()), Qt::LeftButton);
        QVERIFY(m_recorder->seen.isEmpty());
        QVERIFY(!m_controller->window()->isVisible());
        // The controller and its window stay for the next opening.
        QVERIFY(m_controller->isWindowLoaded());
    }

    void okAnnouncesOnlyTheFieldsThatDiffer_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<QString>("distance");
        QTest::addColumn<QVariantMap>("announced");
        QTest::newRow("period only")
            << "45"
            << "2.500000"
            << "1000" << QVariantMap{{keys::ZKVprefReloadMinutes, qint64(45)}};
        QTest::newRow("magnitude written shorter") << "30"
                                                   << "2.5"
                                                   << "1000" << QVariantMap{};
        QTest::newRow("all three") << "5"
                                   << "4.2"
                                   << "80"
                                   << QVariantMap{{keys::ZKVprefReloadMinutes, qint64(5)},
                                                  {keys::ZKVprefMagnitudeValue, 4.2f},
                                                  {keys::ZKVprefDistanceWarning, qint64(80)}};
        // What the fields read, no period shorter than a minute.
        QTest::newRow("no number reads 0")
            << "soon"
            << "2.500000"
            << "far"
            << QVariantMap{{keys::ZKVprefReloadMinutes, qint64(1)},
                           {keys::ZKVprefDistanceWarning, qint64(0)}};
        QTest::newRow("numbers then letters")
            << "45min"
            << "3.5M"
            << "750km"
            << QVariantMap{{keys::ZKVprefReloadMinutes, qint64(45)},
                           {keys::ZKVprefMagnitudeValue, 3.5f},
                           {keys::ZKVprefDistanceWarning, qint64(750)}};
        QTest::newRow("a magnitude beyond the float range is no change") << "30"
                                                                         << "1e39"
                                                                         << "1000" << QVariantMap{};
        QTest::newRow("letters after the stored values") << "30 minutes"
                                                         << "2.5 or more"
                                                         << "1000 km" << QVariantMap{};
    }
    void okAnnouncesOnlyTheFieldsThatDiffer()
    {
        QFETCH(QString, period);
        QFETCH(QString, magnitude);
        QFETCH(QString, distance);
        QFETCH(QVariantMap, announced);
        m_controller->showWindow();
        PreferencesController& c = *m_controller;
        c.periodTextField()->setText(period);
        c.magnitudeTextField()->setText(magnitude);
        c.distanceTextField()->setText(distance);
        c.okButtonAction();

        if (announced.isEmpty()) {
            QVERIFY(m_recorder->seen.isEmpty());
        } else {
            QCOMPARE(m_recorder->changes().size(), 1);
            const QVariantMap info = m_recorder->changes().first().userInfo;
            QCOMPARE(info, announced);
            for (auto it = announced.cbegin(); it != announced.cend(); ++it) {
                QCOMPARE(info[it.key()].metaType(), it.value().metaType());
            }
        }
        QCOMPARE(PreferencesController::preferenceReloadMinutes(),
                 announced.value(keys::ZKVprefReloadMinutes, qint64(30)).toLongLong());
        QCOMPARE(PreferencesController::preferenceMagnitudeFilterValue(),
                 announced.value(keys::ZKVprefMagnitudeValue, 2.5f).toFloat());
        QCOMPARE(PreferencesController::preferenceDistanceWarning(),
                 announced.value(keys::ZKVprefDistanceWarning, qint64(1000)).toLongLong());
        QVERIFY(!c.window()->isVisible());
    }

    void okEndsTheEditInProgressFirst()
    {
        m_controller->showWindow();
        PreferencesController& c = *m_controller;
        c.magnitudeTextField()->selectAll();
        QTest::keyClick(c.magnitudeTextField(), Qt::Key_Backspace);
        QTest::keyClicks(c.magnitudeTextField(), QStringLiteral("4"));
        c.okButtonAction();
        // The field's own action announces it; OK then finds nothing left to write.
        QCOMPARE(m_recorder->changes().size(), 1);
        QCOMPARE(m_recorder->changes().first().userInfo,
                 (QVariantMap{{keys::ZKVprefMagnitudeValue, 4.0f}}));
        QCOMPARE(PreferencesController::preferenceMagnitudeFilterValue(), 4.0f);
    }

    void resetRestoresDefaultsWithOneNotificationOfAllKeys()
    {
        PreferencesController& c = loaded();
        c.periodicOnOff()->button(0)->click();
        c.magnitudeFilter()->button(0)->click();
        c.historicalData()->button(3)->click();
        c.alternateRowsCheckBox()->click();
        c.magnitudeWarningSlider()->setValue(72);
        QTest::mouseClick(c.periodicStepper()->downButton(), Qt::LeftButton);
        QTest::mouseClick(c.distanceWarningStepper()->upButton(), Qt::LeftButton);
        PreferencesController::setPreferenceMagnitudeFilterValue(6.1f);
        c.setPreferenceWindowOptions();
        m_recorder->seen.clear();

        QTest::mouseClick(static_cast<QAbstractButton*>(c.resetButton()), Qt::LeftButton);

        for (const QString& key : PreferencesController::allKeys()) {
            QVERIFY2(!platform::UserDefaults::standard().hasStoredValue(key), qPrintable(key));
        }
        verifyShowsDefaults(c);
        QCOMPARE(m_recorder->changes().size(), 1);
        const QVariantMap info = m_recorder->changes().first().userInfo;
        const QVariantMap expected{{keys::ZKVprefReloadMinutes, qint64(30)},
                                   {keys::ZKVprefAutoReload, true},
                                   {keys::ZKVprefHistoricalData, qint64(1)},
                                   {keys::ZKVprefAlternateTableRows, true},
                                   {keys::ZKVprefMagnitudeFiter, true},
                                   {keys::ZKVprefMagnitudeValue, 2.5f},
                                   {keys::ZKVprefMagnitudeWarningValue, 5.0f},
                                   {keys::ZKVprefDistanceWarning, qint64(1000)}};
        QCOMPARE(info, expected);
        for (const QString& key : PreferencesController::allKeys()) {
            QCOMPARE(info[key].metaType(), expected[key].metaType());
        }
    }

    // The position source: a setting of its own, announced apart from the eight.

    void positionSourceChoicesAreStoredAndAnnouncedApart()
    {
        PreferencesController& c = loaded();
        QCOMPARE(c.positionSource()->checkedId(), int(PreferencesController::PositionSystem));
        QVERIFY(!c.latitudeTextField()->isEnabled());

        c.positionSource()->button(PreferencesController::PositionOff)->click();
        QCOMPARE(storedPositionSource(), QStringLiteral("off"));
        QCOMPARE(m_recorder->named(notifications::TremlaPositionSourceChanged).size(), 1);

        // Fixed without a coordinate yet: nothing changes until both are entered.
        c.positionSource()->button(PreferencesController::PositionFixed)->click();
        QVERIFY(c.latitudeTextField()->isEnabled());
        QCOMPARE(storedPositionSource(), QStringLiteral("off"));
        QVERIFY(!c.positionNote()->text().isEmpty());
        QTest::keyClicks(c.latitudeTextField(), QStringLiteral("95"));
        QTest::keyClick(c.latitudeTextField(), Qt::Key_Return);
        QTest::keyClicks(c.longitudeTextField(), QStringLiteral("-20.25"));
        QTest::keyClick(c.longitudeTextField(), Qt::Key_Return);
        QCOMPARE(storedPositionSource(), QStringLiteral("off"));
        QVERIFY2(c.positionNote()->text().contains(QLatin1String("latitude")),
                 qPrintable(c.positionNote()->text()));

        c.latitudeTextField()->selectAll();
        QTest::keyClicks(c.latitudeTextField(), QStringLiteral("10.5"));
        QTest::keyClick(c.latitudeTextField(), Qt::Key_Return);
        QCOMPARE(storedPositionSource(), QStringLiteral("fixed:10.5,-20.25"));
        QVERIFY(platform::parsePositionSource(storedPositionSource(), nullptr));
        QCOMPARE(m_recorder->named(notifications::TremlaPositionSourceChanged).size(), 2);
        QVERIFY(c.positionNote()->text().isEmpty());

        c.positionSource()->button(PreferencesController::PositionSystem)->click();
        QCOMPARE(storedPositionSource(), QStringLiteral("system"));
        QCOMPARE(m_recorder->named(notifications::TremlaPositionSourceChanged).size(), 3);
        QVERIFY(m_recorder->changes().isEmpty());

        // A later opening shows the stored fixed position.
        platform::UserDefaults::standard().setValue(QStringLiteral("fixed:-33.9,151.2"),
                                                    keys::TremlaPositionSource);
        c.showWindow();
        QCOMPARE(c.positionSource()->checkedId(), int(PreferencesController::PositionFixed));
        QCOMPARE(c.latitudeTextField()->text(), QStringLiteral("-33.9"));
        QCOMPARE(c.longitudeTextField()->text(), QStringLiteral("151.2"));
    }

    // The source in force chosen again: no announcement (which would make a new location
    // manager), and nothing written where the default stands.
    void choosingTheSourceInForceChangesNothing_data()
    {
        QTest::addColumn<QString>("stored"); // empty: nothing stored
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::newRow("the desktop's service, the default")
            << "" << int(PreferencesController::PositionSystem) << ""
            << "";
        QTest::newRow("the desktop's service, stored")
            << "system" << int(PreferencesController::PositionSystem) << ""
            << "";
        QTest::newRow("off") << "off" << int(PreferencesController::PositionOff) << ""
                             << "";
        QTest::newRow("the same coordinates written otherwise")
            << "fixed:10.5,-20.25" << int(PreferencesController::PositionFixed) << "10.50"
            << "-20.250";
    }
    void choosingTheSourceInForceChangesNothing()
    {
        QFETCH(QString, stored);
        QFETCH(int, choice);
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        if (!stored.isEmpty()) {
            platform::UserDefaults::standard().setValue(stored, keys::TremlaPositionSource);
        }
        PreferencesController& c = loaded();
        c.showWindow();
        QCOMPARE(c.positionSource()->checkedId(), choice);
        c.positionSource()->button(choice)->click();
        if (!latitude.isEmpty()) {
            c.latitudeTextField()->selectAll();
            QTest::keyClicks(c.latitudeTextField(), latitude);
            QTest::keyClick(c.latitudeTextField(), Qt::Key_Return);
            c.longitudeTextField()->selectAll();
            QTest::keyClicks(c.longitudeTextField(), longitude);
            QTest::keyClick(c.longitudeTextField(), Qt::Key_Return);
        }
        QCOMPARE(m_recorder->named(notifications::TremlaPositionSourceChanged).size(), 0);
        QCOMPARE(platform::UserDefaults::standard().hasStoredValue(keys::TremlaPositionSource),
                 !stored.isEmpty());
        if (!stored.isEmpty()) {
            QCOMPARE(storedPositionSource(), stored);
        }
    }

    void positionSourceSetForTheRunDisablesTheGroup()
    {
        m_controller->setPositionSourceOverridden(true);
        PreferencesController& c = loaded();
        QVERIFY(!c.positionSource()->button(PreferencesController::PositionOff)->isEnabled());
        QVERIFY(!c.positionNote()->text().isEmpty());
        QVERIFY(!c.positionNote()->isHidden());
        c.positionSource()->button(PreferencesController::PositionOff)->setChecked(true);
        c.selectPositionSource();
        QVERIFY(storedPositionSource().isEmpty());
        QVERIFY(m_recorder->seen.isEmpty());
    }
};

QTEST_MAIN(TestPreferencesController)
#include "tst_PreferencesController.moc"
