#pragma once

#include "feed/TremlaDetails.h"
#include "platform/NotificationCenter.h"

#include <QObject>
#include <QPalette>

#include <functional>
#include <memory>

class FeedDetailRows;
class QLabel;
class QNetworkAccessManager;
class QPushButton;
class QWidget;
class TremlaMapController;

namespace Ui {
class TremlaInfo;
}

// The detail window: every field of one earthquake, the magnitude and distance warnings and
// the tsunami notice, with buttons for the event page and a map of its own. The window is
// drawn afresh from the record when it loads, when it becomes active and on every
// ZKVselectionChanged; the warning settings are read at each of those redraws. Its own map
// window, once opened, follows the record shown.
class TremlaInfoController final : public QObject
{
    Q_OBJECT
public:
    // Loads the window from its interface file and observes ZKVselectionChanged from now on.
    // The map window fetches its tiles through the network access manager (not owned; none:
    // outlines only).
    explicit TremlaInfoController(QNetworkAccessManager* network = nullptr);
    ~TremlaInfoController() override;
    TremlaInfoController(const TremlaInfoController&) = delete;
    TremlaInfoController& operator=(const TremlaInfoController&) = delete;

    // The record shown at the next redraw; null for none.
    void setShakeDetails(TremlaDetailsPtr record);
    TremlaDetailsPtr shake() const { return m_shake; }

    void setWindowContentWithNotification(const platform::Notification& notification);
    void setWindowContent();

    // What the feed revised in a record since the download before ("Magnitude revised from 4.8
    // to 6.2 at 14:05"), empty for nothing; asked at every redraw.
    void setRevisionNotes(std::function<QString(const TremlaDetails&)> notes)
    {
        m_revisionNotes = std::move(notes);
    }
    // The revision's line, hidden while the record shown has none.
    QLabel* revisionNote() const { return m_revisionNote; }
    // The rows of what else the feed says.
    FeedDetailRows* feedRows() const { return m_feedRows; }

    // Window callbacks.
    void windowDidLoad();
    void windowDidBecomeKey();
    void windowWillClose();

    // Actions.
    void closeWindow();
    void showMap();
    void showInBrowser();

    // Window-controller operations.
    void showWindow();
    void close();
    QWidget* window() const { return m_window.get(); }
    // The map of this window; null until the first showMap().
    TremlaMapController* earthquakeMapController() const { return m_earthquakeMapController.get(); }

    // Outlets.
    QLabel* eventID() const;
    QLabel* shakeImage() const;
    QLabel* magnitude() const;
    QLabel* placeDescription() const;
    QLabel* coordinates() const;
    QLabel* depth() const;
    QLabel* timeUTC() const;
    QLabel* timeLocal() const;
    QLabel* timeUpdated() const;
    QLabel* tsunamiInfo() const;
    QLabel* tsunamiImage() const;
    QLabel* distanceFromHere() const;
    QLabel* distanceWarningImage() const;
    QPushButton* mapButton() const;
    QPushButton* showInBrowserButton() const;

signals:
    // The user asked for the earthquake of the pin on this window's map (Return, a
    // double-click, the callout's Details), as on the map of all earthquakes.
    void earthquakeActivated(const TremlaDetailsPtr& record);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setTextColor(QLabel* field, QPalette::ColorGroup group);
    // Shows and names the warning marks that the record shown calls for, hides the others.
    void showWarningMarks();

    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<Ui::TremlaInfo> m_ui;
    TremlaDetailsPtr m_shake;
    QNetworkAccessManager* m_network = nullptr;
    std::unique_ptr<TremlaMapController> m_earthquakeMapController;
    std::function<QString(const TremlaDetails&)> m_revisionNotes;
    QLabel* m_revisionTitle = nullptr;
    QLabel* m_revisionNote = nullptr;
    QString m_magnitudeMarkName;
    QString m_distanceMarkName;
    FeedDetailRows* m_feedRows = nullptr; // owned by the window
};
