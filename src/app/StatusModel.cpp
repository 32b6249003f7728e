#include "app/StatusModel.h"

#include "platform/Clock.h"
#include "platform/Formatters.h"
#include "platform/NotificationCenter.h"
#include "platform/ZoneTime.h"
#include "settings/PreferencesStore.h"

#include <cmath>

StatusModel::StatusModel(QObject* parent) : QObject(parent)
{
    m_refresh.setParent(this);
    m_refresh.setInterval(60 * 1000);
    connect(&m_refresh, &QTimer::timeout, this, &StatusModel::changed);
    m_refresh.start();
    platform::NotificationCenter::defaultCenter().addObserver(
        this, notifications::ZKVPreferenceChangedNotification,
        [this](const platform::Notification&) { emit changed(); });
}

StatusModel::~StatusModel()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void StatusModel::setTimeZone(const QTimeZone& zone)
{
    m_zone = zone;
    emit changed();
}

void StatusModel::downloadStarted()
{
    if (m_state == State::NotLoaded) {
        m_state = State::Loading;
        emit changed();
    }
}

void StatusModel::downloadSucceeded(bool unchanged)
{
    m_state = unchanged ? State::Checked : State::Updated;
    m_at = platform::Clock::now();
    m_reason.clear();
    emit changed();
}

void StatusModel::showingSavedList(platform::Date savedAt)
{
    m_state = State::Saved;
    m_at = savedAt;
    emit changed();
}

void StatusModel::downloadFailed(const platform::Alert& alert,
                                 std::optional<platform::Date> listShownFrom)
{
    m_state = State::Failed;
    m_listShownFrom = listShownFrom;
    m_at = platform::Clock::now();
    m_reason = alert.message;
    if (!alert.detail.isEmpty()) {
        m_reason += (m_reason.isEmpty() ? QString() : QStringLiteral("\n")) + alert.detail;
    }
    emit changed();
}

void StatusModel::setPositionProblem(const QString& reason)
{
    if (reason != m_positionProblem) {
        m_positionProblem = reason;
        emit changed();
    }
}

void StatusModel::setSchedule(bool automaticReload, double secondsUntilNextReload)
{
    m_automaticReload = automaticReload;
    m_secondsUntilNextReload = secondsUntilNextReload;
    // While automatic reload is on, its tick sets the schedule every minute, which refreshes
    // the texts as well: a refresh of our own would only wake the program a second time.
    if (automaticReload) {
        m_refresh.stop();
    } else if (!m_refresh.isActive()) {
        m_refresh.start();
    }
    emit changed();
}

void StatusModel::setAlertOpen(bool open)
{
    m_alertOpen = open;
    emit changed();
}

QString StatusModel::clockText(const platform::Date& moment) const
{
    const platform::Date today = platform::Clock::now();
    if (platform::isSameDayInZone(moment, today, m_zone)) {
        return platform::formatInZone(moment, m_zone, QStringLiteral("jm"));
    }
    const bool sameYear = moment.toQDateTime().toTimeZone(m_zone).date().year() ==
                          today.toQDateTime().toTimeZone(m_zone).date().year();
    return platform::formatInZone(moment, m_zone,
                                  sameYear ? QStringLiteral("MMMdjm") : QStringLiteral("yMMMdjm"));
}

QString StatusModel::statusText() const
{
    QString text;
    switch (m_state) {
    case State::NotLoaded:
        text = tr("Not loaded yet");
        break;
    case State::Loading:
        text = tr("Loading…");
        break;
    case State::Updated:
        text = tr("Updated at %1").arg(clockText(m_at));
        break;
    case State::Checked:
        text = tr("Checked at %1 (no change)").arg(clockText(m_at));
        break;
    case State::Failed:
        text = tr("Download failed at %1").arg(clockText(m_at));
        if (m_listShownFrom) {
            text += tr(" · showing the list from %1").arg(clockText(*m_listShownFrom));
        }
        break;
    case State::Saved:
        text = tr("Saved list from %1 · updating…").arg(clockText(m_at));
        break;
    }
    if (m_automaticReload && (m_alertOpen || platform::Alerts::isAlertOpen())) {
        // The reload timer skips its ticks until the alert is dismissed.
        text += tr(" · paused while the alert is open");
    } else if (m_automaticReload) {
        // The reload comes at the first tick at which its moment has come; ticks are a minute
        // apart, so whole minutes, at least one.
        const double remaining = m_secondsUntilNextReload;
        const double minutes = std::isfinite(remaining) ? std::ceil(remaining / 60.0 - 1e-9) : 1.0;
        const qint64 shown = minutes < 1.0 ? 1 : minutes > 1e9 ? qint64(1e9) : qint64(minutes);
        text += tr(" · next in %n min", nullptr, int(shown));
    }
    if (!m_positionProblem.isEmpty()) {
        text += tr(" · Position unknown");
    }
    return text;
}

QString StatusModel::statusToolTip() const
{
    QStringList lines;
    if (m_state == State::Failed && !m_reason.isEmpty()) {
        lines << m_reason;
    }
    if (!m_positionProblem.isEmpty()) {
        lines << m_positionProblem;
    }
    return lines.join(QLatin1Char('\n'));
}

void StatusModel::setFeedName(const QString& name)
{
    m_feedName = name;
    emit changed();
}

QString StatusModel::feedText() const
{
    return m_feedName.isEmpty() ? chosenFeed() : m_feedName;
}

QString StatusModel::chosenFeed() const
{
    return feedDescription(PreferencesStore::preferenceHistoricalData(),
                           PreferencesStore::preferenceMagnitudeFilter(),
                           PreferencesStore::preferenceMagnitudeFilterValue());
}

QString StatusModel::feedDescription(qint64 timePeriodIndex, bool magnitudeFilter,
                                     float minMagnitude)
{
    static const char* const periods[] = {QT_TR_NOOP("past hour"), QT_TR_NOOP("past day"),
                                          QT_TR_NOOP("past week"), QT_TR_NOOP("past month")};
    // The feed client reads any other index as the past day.
    const char* period =
        timePeriodIndex >= 0 && timePeriodIndex <= 3 ? periods[timePeriodIndex] : periods[1];
    // A filter value that is no number lets every magnitude through. The magnitude takes a
    // point whatever the locale, as the list's magnitudes do.
    const QString magnitudes =
        magnitudeFilter && !std::isnan(minMagnitude)
            ? tr("M%1+").arg(
                  platform::NumberFormatter(QStringLiteral("0.0#"), QStringLiteral("en_US_POSIX"))
                      .format(static_cast<double>(minMagnitude)))
            : tr("All magnitudes");
    return magnitudes + QStringLiteral(" · ") + tr(period);
}
