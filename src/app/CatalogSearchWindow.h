#pragma once

#include "catalog/CatalogQuery.h"
#include "catalog/CatalogSearch.h"
#include "platform/Location.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class CatalogResultsWindow;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QDoubleSpinBox;
class QLabel;
class QNetworkAccessManager;
class QProgressBar;
class QPushButton;
class QSpinBox;

// File > Search Past Earthquakes…: the form of a search of the catalogue. Search asks the
// service how many events match and shows the number; above the limit the user chooses
// between the first of them in the chosen order and all of them. The answer opens in a
// results window of its own. The form keeps its last values under keys of its own.
class CatalogSearchWindow final : public QWidget
{
    Q_OBJECT
public:
    enum class Where
    {
        Anywhere,
        AroundMyPosition,
        AroundPoint,
        Box
    };
    enum class LargeAnswer
    {
        First, // the first N in the chosen order
        All,
        Cancel
    };
    // Asked when the count is above the limit; a message box unless a test says otherwise.
    using LargeAnswerChoice = std::function<LargeAnswer(qint64 count, qint64 limit)>;

    // The settings keys of the form's values.
    static const QStringList& settingsKeys();

    CatalogSearchWindow(QNetworkAccessManager& network,
                        std::function<std::optional<platform::Location>()> here,
                        QWidget* parent = nullptr);
    ~CatalogSearchWindow() override;

    void setServiceUrl(const QUrl& url) { m_serviceUrl = url; }
    void setLargeAnswerChoice(LargeAnswerChoice choice) { m_choice = std::move(choice); }

    // What the form asks for now (no limit: that is chosen after the count).
    catalog::CatalogQuery query() const;
    // "M6+ · 2011-03-01 to 2011-04-01 · 412 earthquakes"
    QString resultsTitle(qint64 count) const;

    void search();
    void cancel();
    // A box of edges in degrees (one drawn on a map): the form searches within it.
    void setBox(double south, double north, double west, double east);

    QDateTimeEdit* fromEdit() const { return m_from; }
    QDateTimeEdit* toEdit() const { return m_to; }
    QCheckBox* minMagnitudeOn() const { return m_minMagOn; }
    QDoubleSpinBox* minMagnitude() const { return m_minMag; }
    QCheckBox* maxMagnitudeOn() const { return m_maxMagOn; }
    QDoubleSpinBox* maxMagnitude() const { return m_maxMag; }
    QCheckBox* minDepthOn() const { return m_minDepthOn; }
    QDoubleSpinBox* minDepth() const { return m_minDepth; }
    QCheckBox* maxDepthOn() const { return m_maxDepthOn; }
    QDoubleSpinBox* maxDepth() const { return m_maxDepth; }
    QComboBox* where() const { return m_where; }
    QDoubleSpinBox* latitude() const { return m_latitude; }
    QDoubleSpinBox* longitude() const { return m_longitude; }
    QDoubleSpinBox* radius() const { return m_radius; }
    QDoubleSpinBox* south() const { return m_south; }
    QDoubleSpinBox* north() const { return m_north; }
    QDoubleSpinBox* west() const { return m_west; }
    QDoubleSpinBox* east() const { return m_east; }
    QComboBox* eventType() const { return m_eventType; }
    QComboBox* order() const { return m_order; }
    QSpinBox* limit() const { return m_limit; }
    QPushButton* searchButton() const { return m_searchButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QLabel* statusLabel() const { return m_status; }
    QProgressBar* progressBar() const { return m_progress; }
    catalog::CatalogSearch* currentSearch() const { return m_search.get(); }

signals:
    void resultsOpened(CatalogResultsWindow* window);

private:
    void counted();
    void fetched();
    void setBusy(bool busy);
    void whereChanged();
    void remember() const;
    void restore();
    void showProblem(const catalog::CatalogOutcome& outcome);

    QNetworkAccessManager& m_network;
    std::function<std::optional<platform::Location>()> m_here;
    QUrl m_serviceUrl;
    LargeAnswerChoice m_choice;
    std::unique_ptr<catalog::CatalogSearch> m_search;
    catalog::CatalogQuery m_asked;
    qint64 m_count = -1;

    QDateTimeEdit* m_from;
    QDateTimeEdit* m_to;
    QCheckBox* m_minMagOn;
    QDoubleSpinBox* m_minMag;
    QCheckBox* m_maxMagOn;
    QDoubleSpinBox* m_maxMag;
    QCheckBox* m_minDepthOn;
    QDoubleSpinBox* m_minDepth;
    QCheckBox* m_maxDepthOn;
    QDoubleSpinBox* m_maxDepth;
    QComboBox* m_where;
    QDoubleSpinBox* m_latitude;
    QDoubleSpinBox* m_longitude;
    QDoubleSpinBox* m_radius;
    QDoubleSpinBox* m_south;
    QDoubleSpinBox* m_north;
    QDoubleSpinBox* m_west;
    QDoubleSpinBox* m_east;
    QComboBox* m_eventType;
    QComboBox* m_order;
    QSpinBox* m_limit;
    QPushButton* m_searchButton;
    QPushButton* m_cancelButton;
    QLabel* m_status;
    QProgressBar* m_progress;
};
