// The preferences window of PreferencesController: every change is written to the store and
// announced at once; the application controller applies it and refills the window.
#include "preferences/PreferencesController.h"

#include "platform/Formatters.h"
#include "platform/LocationManager.h"
#include "platform/NotificationCenter.h"
#include "preferences/DisplayPreferencesGroup.h"
#include "preferences/KeepWatchingGroup.h"
#include "preferences/Stepper.h"
#include "settings/DisplaySettings.h"

#include "ui_Preferences.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QSignalBlocker>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

namespace {

// "%f": six decimals.
QString floatText(float value)
{
    return platform::printfFixed(static_cast<double>(value), 6);
}

// "M%.0f".
QString magnitudeWarningText(float value)
{
    // printf's rounding: a half goes to the even neighbour, so 4.5 gives "M4".
    return QStringLiteral("M") + platform::printfFixed(static_cast<double>(value), 0);
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Where the number at the start of a text begins: after the spaces before it.
qsizetype numberStart(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace()) {
        ++i;
    }
    return i;
}

// What a whole-number field reads from its text: the number it starts with, as a 32-bit
// integer, whatever follows ("750km" is 750, "2.5" is 2); 0 when it starts with none. Beyond
// the 32-bit range, the nearest end of it.
qint64 integerFromText(const QString& text)
{
    qsizetype i = numberStart(text);
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    constexpr qint64 beyond = qint64(std::numeric_limits<qint32>::max()) + 1;
    qint64 value = 0;
    for (; i < text.size() && isAsciiDigit(text.at(i)); ++i) {
        value = std::min(beyond, value * 10 + (text.at(i).unicode() - '0'));
    }
    return negative ? std::max<qint64>(-value, std::numeric_limits<qint32>::min())
                    : std::min<qint64>(value, std::numeric_limits<qint32>::max());
}

// What a decimal field reads from its text: the decimal number it starts with (digits with a
// point and an exponent, "3.7", ".5", "1e2"), whatever follows; 0 when it starts with none.
// Nothing for a number beyond the float range ("1e50"): as an infinity it could not be kept in
// the settings file, which would then read back another value than the one announced.
std::optional<float> floatFromText(const QString& text)
{
    const qsizetype start = numberStart(text);
    qsizetype i = start;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        ++i;
    }
    const qsizetype digitsStart = i;
    while (i < text.size() && isAsciiDigit(text.at(i))) {
        ++i;
    }
    bool anyDigit = i > digitsStart;
    if (i < text.size() && text.at(i) == QLatin1Char('.')) {
        const qsizetype fractionStart = ++i;
        while (i < text.size() && isAsciiDigit(text.at(i))) {
            ++i;
        }
        anyDigit = anyDigit || i > fractionStart;
    }
    if (!anyDigit) {
        return 0.0f;
    }
    // An exponent counts only with a digit in it: "2e" is 2.
    if (i < text.size() && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < text.size() && (text.at(j) == QLatin1Char('-') || text.at(j) == QLatin1Char('+'))) {
            ++j;
        }
        if (j < text.size() && isAsciiDigit(text.at(j))) {
            while (j < text.size() && isAsciiDigit(text.at(j))) {
                ++j;
            }
            i = j;
        }
    }
    // from_chars reads no '+' and, unlike strtod, ignores the locale the application has set.
    QByteArray number = text.mid(start, i - start).toLatin1();
    const bool negative = number.startsWith('-');
    if (number.startsWith('-') || number.startsWith('+')) {
        number.remove(0, 1);
    }
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(number.constData(), number.constData() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a double: the power of ten of the first significant digit
        // tells which.
        const qsizetype point = number.indexOf('.');
        const qsizetype exponentAt = std::max(number.indexOf('e'), number.indexOf('E'));
        const QByteArray mantissa = number.left(exponentAt < 0 ? number.size() : exponentAt);
        const qsizetype firstSignificant = [&] {
            for (qsizetype k = 0; k < mantissa.size(); ++k) {
                if (mantissa.at(k) >= '1' && mantissa.at(k) <= '9') {
                    return k;
                }
            }
            return mantissa.size();
        }();
        const qsizetype wholeDigits = point < 0 ? mantissa.size() : point;
        qint64 exponent = 0;
        if (exponentAt >= 0) {
            const QByteArray digits = number.mid(exponentAt + 1);
            const bool down = digits.startsWith('-');
            for (const char c : digits) {
                if (c >= '0' && c <= '9') {
                    exponent = std::min<qint64>(exponent * 10 + (c - '0'), qint64(1) << 40);
                }
            }
            exponent = down ? -exponent : exponent;
        }
        const qint64 power = (firstSignificant < wholeDigits ? wholeDigits - firstSignificant - 1
                                                             : wholeDigits - firstSignificant) +
                             exponent;
        if (power > 0) {
            return std::nullopt;
        }
        value = 0.0;
    }
    if (value > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    const float narrowed = static_cast<float>(value);
    return negative ? -narrowed : narrowed;
}

// A reload period below a minute would send a download at every tick of the clock, one after
// the other without end: the shortest period a field or the stepper gives is one minute.
constexpr qint64 shortestReloadMinutes = 1;

qint64 reloadMinutesFromText(const QString& text)
{
    return std::max(integerFromText(text), shortestReloadMinutes);
}

// The slider holds whole steps of a tenth of a magnitude.
int sliderPosition(float magnitude)
{
    const double steps =
        static_cast<double>(magnitude) * PreferencesController::sliderStepsPerMagnitude;
    if (!std::isfinite(steps)) {
        return 0;
    }
    constexpr double limit = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::lround(std::clamp(steps, -limit, limit)));
}

float sliderMagnitude(int position)
{
    return static_cast<float>(position) /
           static_cast<float>(PreferencesController::sliderStepsPerMagnitude);
}

// The eight settings as they are announced: booleans, 64-bit integers and 32-bit floats.
QVariantMap storedValues()
{
    return {
        {keys::ZKVprefReloadMinutes, PreferencesController::preferenceReloadMinutes()},
        {keys::ZKVprefAutoReload, PreferencesController::preferenceAutoReload()},
        {keys::ZKVprefHistoricalData, PreferencesController::preferenceHistoricalData()},
        {keys::ZKVprefAlternateTableRows, PreferencesController::preferenceAlternateTableRows()},
        {keys::ZKVprefMagnitudeFiter, PreferencesController::preferenceMagnitudeFilter()},
        {keys::ZKVprefMagnitudeValue,
         QVariant::fromValue(PreferencesController::preferenceMagnitudeFilterValue())},
        {keys::ZKVprefMagnitudeWarningValue,
         QVariant::fromValue(PreferencesController::preferenceMagnitudeWarning())},
        {keys::ZKVprefDistanceWarning, PreferencesController::preferenceDistanceWarning()},
    };
}

QString storedPositionSource()
{
    return PreferencesStore::positionSourceText();
}

// The source a stored text stands for: nothing stored is the desktop's service, as at launch.
std::optional<platform::PositionSource> sourceOfText(const QString& text)
{
    return text.isEmpty() ? std::optional<platform::PositionSource>(platform::PositionSource{})
                          : platform::parsePositionSource(text, nullptr);
}

bool sameSource(const std::optional<platform::PositionSource>& a,
                const std::optional<platform::PositionSource>& b)
{
    if (!a || !b) {
        return !a && !b;
    }
    return a->kind == b->kind && a->nmeaFile == b->nmeaFile &&
           a->fixed.latitude == b->fixed.latitude && a->fixed.longitude == b->fixed.longitude;
}

QString coordinateText(double degrees)
{
    return QString::number(degrees, 'g', 10);
}

} // namespace

PreferencesController::PreferencesController(QObject* parent) : QObject(parent) {}

PreferencesController::~PreferencesController() = default;

QWidget* PreferencesController::window()
{
    if (!m_window) {
        m_window = std::make_unique<QWidget>(nullptr, Qt::Window);
        m_ui = std::make_unique<Ui::Preferences>();
        m_ui->setupUi(m_window.get());
        windowDidLoad();
    }
    return m_window.get();
}

void PreferencesController::showWindow()
{
    QWidget* shown = window();
    setPositionSourceOptions();
    shown->show();
    shown->raise();
    shown->activateWindow();
}

void PreferencesController::close()
{
    if (m_window) {
        m_window->close();
    }
}

void PreferencesController::windowDidLoad()
{
    // The Keep watching group follows the notifications.
    if (auto* column = qobject_cast<QBoxLayout*>(m_window->layout())) {
        m_keepWatching = new KeepWatchingGroup(m_window.get());
        column->insertWidget(column->indexOf(m_ui->notificationsGroup) + 1, m_keepWatching);
    }
    // The units and the clock, a group of our own after the warnings.
    m_displayGroup = new DisplayPreferencesGroup(m_window.get());
    if (auto* column = qobject_cast<QBoxLayout*>(m_window->layout())) {
        column->insertWidget(column->indexOf(m_ui->warningGroup) + 1, m_displayGroup);
    }
    // The warning distance is shown and entered in the chosen unit.
    connect(m_displayGroup, &DisplayPreferencesGroup::changed, this,
            [this] { setDistanceControls(preferenceDistanceWarning()); });
    arrangeInColumns();
    wireControls();
    setPreferenceWindowOptions();
    setPositionSourceOptions();
}

void PreferencesController::arrangeInColumns()
{
    auto* window = qobject_cast<QBoxLayout*>(m_window->layout());
    if (!window || !m_displayGroup || !m_keepWatching) {
        return;
    }
    // One column of every group is taller than most screens: what the list shows on the left,
    // what watches for the user on the right, the buttons below both.
    const QList<QWidget*> left{m_ui->reloadGroup, m_ui->feedGroup, m_ui->warningGroup,
                               m_displayGroup};
    const QList<QWidget*> right{m_ui->notificationsGroup, m_ui->positionGroup, m_keepWatching};
    auto* columns = new QHBoxLayout;
    columns->setObjectName(QStringLiteral("preferenceColumns"));
    for (const QList<QWidget*>& groups : {left, right}) {
        auto* column = new QVBoxLayout;
        for (QWidget* group : groups) {
            window->removeWidget(group);
            column->addWidget(group);
        }
        column->addStretch(1);
        columns->addLayout(column, 1);
    }
    window->insertLayout(0, columns);

    // Tab follows the columns: the groups made in code came last in the focus chain.
    QList<QWidget*> chain;
    for (QWidget* group : left + right) {
        for (QWidget* w = m_window->nextInFocusChain(); w != m_window.get();
             w = w->nextInFocusChain()) {
            if (group->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) {
                chain << w;
            }
        }
    }
    chain << m_ui->resetButton << m_ui->okButton;
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
    }
}

void PreferencesController::wireControls()
{
    Ui::Preferences& ui = *m_ui;
    QWidget* owner = m_window.get();

    // Radio groups: the id of a button is its tag, which is also its column (the on/off
    // pairs) or its row (the time period).
    m_periodicOnOff = new QButtonGroup(owner);
    m_periodicOnOff->addButton(ui.periodicOff, 0);
    m_periodicOnOff->addButton(ui.periodicOn, 1);
    m_historicalData = new QButtonGroup(owner);
    m_historicalData->addButton(ui.historicalHour, 0);
    m_historicalData->addButton(ui.historicalDay, 1);
    m_historicalData->addButton(ui.historicalWeek, 2);
    m_historicalData->addButton(ui.historicalMonth, 3);
    m_magnitudeFilter = new QButtonGroup(owner);
    m_magnitudeFilter->addButton(ui.magnitudeFilterOff, 0);
    m_magnitudeFilter->addButton(ui.magnitudeFilterOn, 1);
    m_positionSource = new QButtonGroup(owner);
    m_positionSource->addButton(ui.positionSystem, PositionSystem);
    m_positionSource->addButton(ui.positionFixed, PositionFixed);
    m_positionSource->addButton(ui.positionOff, PositionOff);

    // The three groups share one label column width, so their controls line up.
    const std::initializer_list<QLabel*> rowLabels{
        ui.periodicOnOffLabel,   ui.minutesLabel, ui.historicalDataLabel,
        ui.magnitudeFilterLabel, ui.mLabel,       ui.magnitudeWarningTitle,
        ui.distanceWarningTitle};
    int labelWidth = 0;
    for (QLabel* label : rowLabels) {
        labelWidth = std::max(labelWidth, label->sizeHint().width());
    }
    for (QLabel* label : rowLabels) {
        label->setMinimumWidth(labelWidth);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // A stepper is as tall as the field beside it, so the row lines up.
    for (auto [stepper, field] : {std::pair{ui.periodicStepper, ui.periodTextField},
                                  std::pair{ui.magnitudeStepper, ui.magnitudeTextField},
                                  std::pair{ui.distanceWarningStepper, ui.distanceTextField}}) {
        stepper->setFixedHeight(field->sizeHint().height());
    }
    ui.periodicStepper->setRange(static_cast<double>(shortestReloadMinutes), 1440);
    ui.periodicStepper->setSingleStep(1);
    ui.magnitudeStepper->setRange(0.0, 10.0);
    ui.magnitudeStepper->setSingleStep(0.1);
    ui.distanceWarningStepper->setRange(0, 20000);
    ui.distanceWarningStepper->setSingleStep(100);
    ui.magnitudeWarningSlider->setRange(0, 10 * sliderStepsPerMagnitude);
    ui.magnitudeWarningSlider->setSingleStep(1);
    ui.magnitudeWarningSlider->setPageStep(sliderStepsPerMagnitude / 2);
    ui.magnitudeWarningSlider->setTickInterval(sliderStepsPerMagnitude);
    // Each announced warning reloads the feed: take the value when the drag ends and only
    // show it on the label while dragging.
    ui.magnitudeWarningSlider->setTracking(false);

    // Every click on a choice is an action, also on the one already checked: clicking "Past
    // day" again reloads, clicking "On" again restarts the count. The fill checks buttons
    // without clicking them, so it fires none.
    const auto onClicked = [this](QButtonGroup* group, void (PreferencesController::*action)()) {
        connect(group, &QButtonGroup::idClicked, this, action);
    };
    onClicked(m_periodicOnOff, &PreferencesController::togglePeriodicReload);
    onClicked(m_historicalData, &PreferencesController::selectHistoricalData);
    onClicked(m_magnitudeFilter, &PreferencesController::toggleMagnitudeFilter);
    onClicked(m_positionSource, &PreferencesController::selectPositionSource);
    // An inactive distance rule leads to the position choice, in this same window.
    connect(ui.notificationsGroup, &notify::NotificationsGroup::positionSettingsRequested, this,
            [this] {
                QAbstractButton* chosen = m_positionSource->checkedButton();
                (chosen ? chosen : m_ui->positionSystem)->setFocus(Qt::OtherFocusReason);
            });

    connect(ui.alternateRowsCheckBox, &QCheckBox::clicked, this,
            &PreferencesController::toggleAlternatingTableRows);
    connect(ui.periodicStepper, &Stepper::stepped, this,
            [this] { periodicReloadValueChaned(m_ui->periodicStepper); });
    connect(ui.magnitudeStepper, &Stepper::stepped, this,
            [this] { magnitudeFilterValueChanged(m_ui->magnitudeStepper); });
    connect(ui.distanceWarningStepper, &Stepper::stepped, this,
            [this] { distanceWarningChanged(m_ui->distanceWarningStepper); });
    connect(ui.magnitudeWarningSlider, &QSlider::valueChanged, this,
            &PreferencesController::setMagnitudeWarning);
    connect(ui.magnitudeWarningSlider, &QSlider::sliderMoved, this, [this](int position) {
        m_ui->magnitudeWarningLabel->setText(magnitudeWarningText(sliderMagnitude(position)));
    });
    connect(ui.resetButton, &QPushButton::clicked, this,
            [this] { resetPreferences(m_ui->resetButton); });
    connect(ui.okButton, &QPushButton::clicked, this, &PreferencesController::okButtonAction);

    // The text fields report when their editing ends (Return, leaving the field, or OK), not
    // at every keystroke: each change is answered by a refill that rewrites the text, which
    // would fight the typing. Only a field the user has edited reports.
    for (QLineEdit* field : {ui.periodTextField, ui.magnitudeTextField, ui.distanceTextField,
                             ui.latitudeTextField, ui.longitudeTextField}) {
        connect(field, &QLineEdit::editingFinished, this, [this, field] { endEditing(field); });
    }
}

void PreferencesController::endEditing(QLineEdit* field)
{
    if (!field->isModified()) {
        return;
    }
    field->setModified(false);
    if (field == m_ui->latitudeTextField || field == m_ui->longitudeTextField) {
        fixedPositionChanged();
    } else {
        textDidChange(platform::Notification{QStringLiteral("textDidChange"), field, {}});
    }
}

void PreferencesController::setLabelEnabledColour(QLabel* label, bool enabled)
{
    // The label itself stays enabled; only its colour tells that its controls are off.
    const QPalette base = QApplication::palette(label);
    QPalette palette = label->palette();
    palette.setColor(
        QPalette::WindowText,
        base.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    label->setPalette(palette);
}

void PreferencesController::setPeriodControls(qint64 minutes)
{
    m_ui->periodicStepper->setValue(static_cast<double>(minutes));
    m_ui->periodTextField->setText(QString::number(minutes));
}

void PreferencesController::setMagnitudeControls(float value)
{
    m_ui->magnitudeTextField->setText(floatText(value));
    m_ui->magnitudeStepper->setValue(static_cast<double>(value));
}

void PreferencesController::setDistanceControls(qint64 kilometres)
{
    const qint64 shown = distanceInUnit(kilometres);
    m_ui->distanceTextField->setText(QString::number(shown));
    m_ui->distanceWarningStepper->setValue(static_cast<double>(shown));
    const bool miles = display::distanceUnit() == display::DistanceUnit::Miles;
    m_ui->distanceWarningTitle->setText(
        miles ? tr("Within (mi):") : QCoreApplication::translate("Preferences", "Within (km):"));
    m_ui->distanceTextField->setAccessibleName(
        miles ? tr("Distance in miles within which to warn")
              : QCoreApplication::translate("Preferences",
                                            "Distance in kilometres within which to warn"));
}

qint64 PreferencesController::distanceInUnit(qint64 kilometres)
{
    return std::llround(display::inUnit(static_cast<double>(kilometres), display::distanceUnit()));
}

qint64 PreferencesController::kilometresOfEntry(qint64 entered)
{
    // What the field shows for the stored distance stands for that distance itself: in miles
    // a round trip would move it by a kilometre.
    const qint64 stored = preferenceDistanceWarning();
    if (entered == distanceInUnit(stored)) {
        return stored;
    }
    return std::llround(
        display::kilometresFrom(static_cast<double>(entered), display::distanceUnit()));
}

void PreferencesController::setPreferenceWindowOptions()
{
    if (!m_ui) {
        return;
    }
    if (m_keepWatching) {
        m_keepWatching->refresh();
    }
    Ui::Preferences& ui = *m_ui;
    // Showing the stored values is no user's choice: nothing may fire an action meanwhile.
    const QSignalBlocker blockPeriodic(m_periodicOnOff);
    const QSignalBlocker blockHistorical(m_historicalData);
    const QSignalBlocker blockFilter(m_magnitudeFilter);
    const QSignalBlocker blockSlider(ui.magnitudeWarningSlider);

    const bool on = preferenceAutoReload();
    setLabelEnabledColour(ui.minutesLabel, on);
    const qint64 minutes = preferenceReloadMinutes();
    ui.periodTextField->setEnabled(on);
    ui.periodTextField->setText(QString::number(minutes));
    ui.periodicStepper->setEnabled(on);
    ui.periodicStepper->setValue(static_cast<double>(minutes));
    if (QAbstractButton* button = m_periodicOnOff->button(on ? 1 : 0)) {
        button->setChecked(true);
    }
    const qint64 period = preferenceHistoricalData();
    if (QAbstractButton* button = period >= 0 && period <= 3
                                      ? m_historicalData->button(static_cast<int>(period))
                                      : nullptr) {
        button->setChecked(true);
    }
    ui.alternateRowsCheckBox->setChecked(preferenceAlternateTableRows());

    const bool filter = preferenceMagnitudeFilter();
    setLabelEnabledColour(ui.mLabel, filter);
    ui.magnitudeTextField->setEnabled(filter);
    ui.magnitudeStepper->setEnabled(filter);
    setMagnitudeControls(preferenceMagnitudeFilterValue());
    if (QAbstractButton* button = m_magnitudeFilter->button(filter ? 1 : 0)) {
        button->setChecked(true);
    }

    const float warning = preferenceMagnitudeWarning();
    ui.magnitudeWarningLabel->setText(magnitudeWarningText(warning));
    ui.magnitudeWarningSlider->setValue(sliderPosition(warning));

    setDistanceControls(preferenceDistanceWarning());
}

void PreferencesController::sendNotification(const QVariantMap& userInfo)
{
    platform::NotificationCenter::defaultCenter().post(
        notifications::ZKVPreferenceChangedNotification, this, userInfo);
}

void PreferencesController::togglePeriodicReload()
{
    if (!m_ui) {
        return;
    }
    const bool on = m_periodicOnOff->checkedId() == 1;
    m_ui->periodTextField->setEnabled(on);
    m_ui->periodicStepper->setEnabled(on);
    setPreferenceAutoReload(on);
    setLabelEnabledColour(m_ui->minutesLabel, on);
    // The period goes out as the field reads it.
    const qint64 minutes = reloadMinutesFromText(m_ui->periodTextField->text());
    sendNotification({{keys::ZKVprefAutoReload, on}, {keys::ZKVprefReloadMinutes, minutes}});
}

void PreferencesController::periodicReloadValueChaned(QObject* sender)
{
    if (!m_ui) {
        return;
    }
    qint64 minutes = 0;
    if (sender == m_ui->periodicStepper) {
        minutes = std::max(m_ui->periodicStepper->integerValue(), shortestReloadMinutes);
    } else if (sender == m_ui->periodTextField) {
        minutes = reloadMinutesFromText(m_ui->periodTextField->text());
    } else {
        return;
    }
    setPreferenceReloadMinutes(minutes);
    sendNotification({{keys::ZKVprefReloadMinutes, minutes}});
    setPeriodControls(minutes);
}

void PreferencesController::selectHistoricalData()
{
    if (!m_ui) {
        return;
    }
    const qint64 index = m_historicalData->checkedId();
    if (index < 0) {
        return;
    }
    setPreferenceHistoricalData(index);
    sendNotification({{keys::ZKVprefHistoricalData, index}});
}

void PreferencesController::toggleAlternatingTableRows()
{
    if (!m_ui) {
        return;
    }
    const bool rows = m_ui->alternateRowsCheckBox->isChecked();
    setPreferenceAlternateTableRows(rows);
    sendNotification({{keys::ZKVprefAlternateTableRows, rows}});
}

void PreferencesController::toggleMagnitudeFilter()
{
    if (!m_ui) {
        return;
    }
    const bool filter = m_magnitudeFilter->checkedId() == 1;
    m_ui->magnitudeTextField->setEnabled(filter);
    m_ui->magnitudeStepper->setEnabled(filter);
    setPreferenceMagnitudeFilter(filter);
    setLabelEnabledColour(m_ui->mLabel, filter);
    // The value goes out as the field reads it; one beyond the float range is no value the
    // store keeps, so the stored one goes out instead.
    const float value =
        floatFromText(m_ui->magnitudeTextField->text()).value_or(preferenceMagnitudeFilterValue());
    sendNotification({{keys::ZKVprefMagnitudeFiter, filter},
                      {keys::ZKVprefMagnitudeValue, QVariant::fromValue(value)}});
}

void PreferencesController::magnitudeFilterValueChanged(QObject* sender)
{
    if (!m_ui) {
        return;
    }
    std::optional<float> value;
    if (sender == m_ui->magnitudeStepper) {
        value = static_cast<float>(m_ui->magnitudeStepper->value());
    } else if (sender == m_ui->magnitudeTextField) {
        value = floatFromText(m_ui->magnitudeTextField->text());
    } else {
        return;
    }
    if (!value) {
        // Beyond the float range: nothing is written, and the controls show the stored value.
        setMagnitudeControls(preferenceMagnitudeFilterValue());
        return;
    }
    setPreferenceMagnitudeFilterValue(*value);
    sendNotification({{keys::ZKVprefMagnitudeValue, QVariant::fromValue(*value)}});
    setMagnitudeControls(*value);
}

void PreferencesController::setMagnitudeWarning()
{
    if (!m_ui) {
        return;
    }
    const float warning = sliderMagnitude(m_ui->magnitudeWarningSlider->value());
    setPreferenceMagnitudeWarning(warning);
    m_ui->magnitudeWarningLabel->setText(magnitudeWarningText(warning));
    sendNotification({{keys::ZKVprefMagnitudeWarningValue, QVariant::fromValue(warning)}});
}

void PreferencesController::distanceWarningChanged(QObject* sender)
{
    if (!m_ui) {
        return;
    }
    qint64 kilometres = 0;
    if (sender == m_ui->distanceWarningStepper) {
        kilometres = kilometresOfEntry(m_ui->distanceWarningStepper->integerValue());
    } else if (sender == m_ui->distanceTextField) {
        kilometres = kilometresOfEntry(integerFromText(m_ui->distanceTextField->text()));
    } else {
        return;
    }
    setPreferenceDistanceWarning(kilometres);
    sendNotification({{keys::ZKVprefDistanceWarning, kilometres}});
    setDistanceControls(kilometres);
}

void PreferencesController::resetPreferences(QObject*)
{
    resetPreferences();
    setPreferenceWindowOptions();
    sendNotification(storedValues());
}

void PreferencesController::okButtonAction()
{
    if (!m_ui) {
        return;
    }
    // End editing: the field being edited hands over its text first, as leaving it would.
    if (QWidget* focused = m_window->focusWidget()) {
        focused->clearFocus();
    }
    for (QLineEdit* field :
         {m_ui->periodTextField, m_ui->magnitudeTextField, m_ui->distanceTextField,
          m_ui->latitudeTextField, m_ui->longitudeTextField}) {
        endEditing(field);
    }

    QVariantMap changed;
    const std::optional<float> value = floatFromText(m_ui->magnitudeTextField->text());
    const qint64 minutes = reloadMinutesFromText(m_ui->periodTextField->text());
    const qint64 kilometres = kilometresOfEntry(integerFromText(m_ui->distanceTextField->text()));
    // A value beyond the float range is left out: it changes nothing.
    if (value && !(*value == preferenceMagnitudeFilterValue())) {
        setPreferenceMagnitudeFilterValue(*value);
        changed.insert(keys::ZKVprefMagnitudeValue, QVariant::fromValue(*value));
    }
    if (minutes != preferenceReloadMinutes()) {
        setPreferenceReloadMinutes(minutes);
        changed.insert(keys::ZKVprefReloadMinutes, minutes);
    }
    if (kilometres != preferenceDistanceWarning()) {
        setPreferenceDistanceWarning(kilometres);
        changed.insert(keys::ZKVprefDistanceWarning, kilometres);
    }
    if (!changed.isEmpty()) {
        sendNotification(changed);
    }
    close();
}

void PreferencesController::textDidChange(const platform::Notification& notification)
{
    if (!m_ui) {
        return;
    }
    QObject* object = notification.object;
    if (object == m_ui->periodTextField) {
        periodicReloadValueChaned(m_ui->periodTextField);
    } else if (object == m_ui->magnitudeTextField) {
        magnitudeFilterValueChanged(m_ui->magnitudeTextField);
    } else if (object == m_ui->distanceTextField) {
        distanceWarningChanged(m_ui->distanceTextField);
    }
}

// The position source: one setting of our own, applied at once and announced on its own.

void PreferencesController::setPositionSourceOverridden(bool overridden)
{
    m_positionSourceOverridden = overridden;
    setPositionSourceOptions();
}

void PreferencesController::setPositionSourceOptions()
{
    if (!m_ui) {
        return;
    }
    Ui::Preferences& ui = *m_ui;
    const QSignalBlocker blocker(m_positionSource);
    // A stored text that no longer reads means the desktop's service, as at launch.
    const std::optional<platform::PositionSource> source = sourceOfText(storedPositionSource());
    QString note;
    const platform::PositionSource::Kind kind =
        source ? source->kind : platform::PositionSource::Kind::System;
    switch (kind) {
    case platform::PositionSource::Kind::System:
        ui.positionSystem->setChecked(true);
        break;
    case platform::PositionSource::Kind::Fixed:
        ui.positionFixed->setChecked(true);
        ui.latitudeTextField->setText(coordinateText(source->fixed.latitude));
        ui.longitudeTextField->setText(coordinateText(source->fixed.longitude));
        break;
    case platform::PositionSource::Kind::Off:
        ui.positionOff->setChecked(true);
        break;
    case platform::PositionSource::Kind::Nmea:
        // Only the command line offers a recorded log; none of the three choices is it.
        m_positionSource->setExclusive(false);
        for (QAbstractButton* button : m_positionSource->buttons()) {
            button->setChecked(false);
        }
        m_positionSource->setExclusive(true);
        note = tr("Replaying the recorded positions of %1.").arg(source->nmeaFile);
        break;
    }
    if (m_positionSourceOverridden) {
        note = tr("For this run the position comes from the command line or "
                  "TREMLA_POSITION_SOURCE; the choice here applies from the next start.");
    }
    ui.positionGroup->setEnabled(!m_positionSourceOverridden);
    ui.positionNote->setText(note);
    ui.positionNote->setVisible(!note.isEmpty());
    setFixedFieldsEnabled();
}

void PreferencesController::setFixedFieldsEnabled()
{
    const bool fixed = m_positionSource->checkedId() == PositionFixed;
    m_ui->latitudeTextField->setEnabled(fixed);
    m_ui->longitudeTextField->setEnabled(fixed);
    m_ui->latitudeLabel->setEnabled(fixed);
    m_ui->longitudeLabel->setEnabled(fixed);
}

void PreferencesController::selectPositionSource()
{
    if (!m_ui || m_positionSourceOverridden) {
        return;
    }
    setFixedFieldsEnabled();
    switch (m_positionSource->checkedId()) {
    case PositionSystem:
        storePositionSource(QStringLiteral("system"));
        break;
    case PositionOff:
        storePositionSource(QStringLiteral("off"));
        break;
    case PositionFixed:
        fixedPositionChanged();
        if (m_ui->latitudeTextField->text().trimmed().isEmpty()) {
            m_ui->latitudeTextField->setFocus(Qt::OtherFocusReason);
        }
        break;
    default:
        break;
    }
}

void PreferencesController::fixedPositionChanged()
{
    if (!m_ui || m_positionSourceOverridden || m_positionSource->checkedId() != PositionFixed) {
        return;
    }
    const QString latitude = m_ui->latitudeTextField->text().trimmed();
    const QString longitude = m_ui->longitudeTextField->text().trimmed();
    // Until both are there the position is not chosen yet; the last source stays in use.
    if (latitude.isEmpty() || longitude.isEmpty()) {
        m_ui->positionNote->setText(tr("Enter the latitude and longitude in degrees."));
        m_ui->positionNote->setVisible(true);
        return;
    }
    QString error;
    const std::optional<platform::Coordinate2D> coordinate =
        platform::parseCoordinate(latitude + QLatin1Char(',') + longitude, &error);
    if (!coordinate) {
        m_ui->positionNote->setText(error);
        m_ui->positionNote->setVisible(true);
        return;
    }
    storePositionSource(
        QStringLiteral("fixed:%1,%2")
            .arg(coordinateText(coordinate->latitude), coordinateText(coordinate->longitude)));
}

void PreferencesController::storePositionSource(const QString& text)
{
    m_ui->positionNote->clear();
    m_ui->positionNote->setVisible(false);
    // The source in force chosen again changes nothing: no new location manager, and no value
    // written where the default stands.
    if (sameSource(sourceOfText(text), sourceOfText(storedPositionSource()))) {
        return;
    }
    PreferencesStore::setPositionSourceText(text);
    platform::NotificationCenter::defaultCenter().post(notifications::TremlaPositionSourceChanged,
                                                       this);
}

// Controls of the loaded window.

QLabel* PreferencesController::minutesLabel() const
{
    return m_ui ? m_ui->minutesLabel : nullptr;
}

QLineEdit* PreferencesController::periodTextField() const
{
    return m_ui ? m_ui->periodTextField : nullptr;
}

Stepper* PreferencesController::periodicStepper() const
{
    return m_ui ? m_ui->periodicStepper : nullptr;
}

QCheckBox* PreferencesController::alternateRowsCheckBox() const
{
    return m_ui ? m_ui->alternateRowsCheckBox : nullptr;
}

Stepper* PreferencesController::magnitudeStepper() const
{
    return m_ui ? m_ui->magnitudeStepper : nullptr;
}

QLineEdit* PreferencesController::magnitudeTextField() const
{
    return m_ui ? m_ui->magnitudeTextField : nullptr;
}

QLabel* PreferencesController::mLabel() const
{
    return m_ui ? m_ui->mLabel : nullptr;
}

QLabel* PreferencesController::magnitudeWarningLabel() const
{
    return m_ui ? m_ui->magnitudeWarningLabel : nullptr;
}

QSlider* PreferencesController::magnitudeWarningSlider() const
{
    return m_ui ? m_ui->magnitudeWarningSlider : nullptr;
}

Stepper* PreferencesController::distanceWarningStepper() const
{
    return m_ui ? m_ui->distanceWarningStepper : nullptr;
}

QLineEdit* PreferencesController::distanceTextField() const
{
    return m_ui ? m_ui->distanceTextField : nullptr;
}

QLineEdit* PreferencesController::latitudeTextField() const
{
    return m_ui ? m_ui->latitudeTextField : nullptr;
}

QLineEdit* PreferencesController::longitudeTextField() const
{
    return m_ui ? m_ui->longitudeTextField : nullptr;
}

QLabel* PreferencesController::positionNote() const
{
    return m_ui ? m_ui->positionNote : nullptr;
}

QWidget* PreferencesController::resetButton() const
{
    return m_ui ? m_ui->resetButton : nullptr;
}

QWidget* PreferencesController::okButton() const
{
    return m_ui ? m_ui->okButton : nullptr;
}
