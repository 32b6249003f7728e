#pragma once

#include "platform/Alerts.h"
#include "platform/Date.h"

#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QTimer>

#include <optional>

// What the main window says about its list: when the last download ended well, or that the
// last one failed and why, when the next automatic reload is due, and which feed is listed.
// The controller feeds it at the end of every download and at every update of the elapsed
// time; moments come from platform::Clock.
class StatusModel final : public QObject
{
    Q_OBJECT
public:
    explicit StatusModel(QObject* parent = nullptr);
    ~StatusModel() override;

    // The zone of the clock times shown; the system's unless set.
    void setTimeZone(const QTimeZone& zone);

    // A download starts: the first of the run says so until it ends.
    void downloadStarted();
    // A download ended now, with a list, or with the alert the user is shown. An unchanged
    // download is the server's word that the list held is still its document.
    void downloadSucceeded(bool unchanged = false);
    // listShownFrom: the list of an earlier good download (or a saved copy) stays on the
    // screen, from that moment; the text then says so.
    void downloadFailed(const platform::Alert& alert,
                        std::optional<platform::Date> listShownFrom = std::nullopt);
    // At launch, the saved copy of the last run's list is shown while the first download runs.
    void showingSavedList(platform::Date savedAt);
    // Why no position is known, where the user should be told (empty: a position is known,
    // or none was wanted). The text then ends in " · Position unknown", the tooltip gives why.
    void setPositionProblem(const QString& reason);
    // Whether automatic reload is on, and the seconds until the next one may come (the period
    // less the controller's elapsedTime, or the wait after failures).
    void setSchedule(bool automaticReload, double secondsUntilNextReload);
    // While a modal alert is open nothing reloads until it is dismissed.
    void setAlertOpen(bool open);

    // "Not loaded yet", "Loading…" (the first download of the run), "Updated at 14:02", "Checked at
    // 14:05 (no change)" or "Download failed at 14:05" (the date joins the time when it is not
    // today), then " · next in 12 min" while automatic reload is on, or " · paused while the alert
    // is open".
    QString statusText() const;
    // Why the last download failed, while the text says it did, and why no position is known;
    // else empty.
    QString statusToolTip() const;
    // The feed listed, from the stored settings: "M2.5+ · past day"; or the name set for a
    // run that lists a document of its own whatever the settings say ("Demo feed").
    QString feedText() const;
    void setFeedName(const QString& name);
    // The feed that the stored settings choose, named as above, whatever name was set: what
    // tells one listed feed from another.
    QString chosenFeed() const;
    static QString feedDescription(qint64 timePeriodIndex, bool magnitudeFilter,
                                   float minMagnitude);

signals:
    // Any of the texts may read differently now.
    void changed();

private:
    QString clockText(const platform::Date& moment) const;

    enum class State
    {
        NotLoaded,
        Loading,
        Updated,
        Checked,
        Failed,
        Saved
    };
    State m_state = State::NotLoaded;
    platform::Date m_at;
    QString m_reason;
    std::optional<platform::Date> m_listShownFrom;
    QString m_positionProblem;
    QString m_feedName;
    bool m_automaticReload = false;
    double m_secondsUntilNextReload = 0.0;
    bool m_alertOpen = false;
    QTimeZone m_zone = QTimeZone::systemTimeZone();
    // A day can end between two downloads: the date must then join the time shown.
    QTimer m_refresh;
};
