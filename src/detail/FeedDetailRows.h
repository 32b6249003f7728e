#pragma once

#include "feed/TremlaDetails.h"

#include <QObject>
#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

// The detail window's rows of what else the feed says, below the others: magnitude type,
// review status, event type, felt reports, the intensities (in Roman numerals, as
// seismologists write them) and the PAGER alert level; and, while the tsunami flag is set, a
// link to tsunami.gov, since the feed's flag is no warning.
class FeedDetailRows final : public QObject
{
    Q_OBJECT
public:
    static const QString tsunamiWarningsAddress; // https://www.tsunami.gov/

    // Adds the rows at the end of the grid, title in column 0 and value in columns 1 to 2.
    FeedDetailRows(QWidget* window, QGridLayout* grid);

    // Blank without a record.
    void show(const TremlaDetails* record);

    QLabel* magnitudeType() const { return m_magnitudeType; }
    QLabel* status() const { return m_status; }
    QLabel* eventType() const { return m_eventType; }
    QLabel* felt() const { return m_felt; }
    QLabel* intensities() const { return m_intensities; }
    QLabel* alertLevel() const { return m_alertLevel; }
    QLabel* tsunamiLink() const { return m_tsunamiLink; }

    // "VIII" for 7.9: the intensity rounded to the nearest degree, I to XII; empty outside.
    static QString romanIntensity(double value);
    // "CDI VIII (7.9), MMI IX (8.806)": those the feed gives, each with its number.
    static QString intensitiesText(const TremlaDetails& record);

private:
    QLabel* addRow(QWidget* window, QGridLayout* grid, const QString& title);

    QLabel* m_magnitudeType;
    QLabel* m_status;
    QLabel* m_eventType;
    QLabel* m_felt;
    QLabel* m_intensities;
    QLabel* m_alertLevel;
    QLabel* m_tsunamiLink;
};
