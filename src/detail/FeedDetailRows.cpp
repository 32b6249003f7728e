/*
 * Builds captioned value labels at the end of a window's grid and refills them from one earthquake
 * record at a time. The constructor creates the widgets once; show() then blanks them all before
 * it fills them, so nothing of the previous record stays. The intensity texts are made by two
 * functions that touch no widget.
 */
#include "detail/FeedDetailRows.h"

#include "widgets/Workspace.h"

#include <QGridLayout>
#include <QLabel>
#include <QUrl>

#include <cmath>

const QString FeedDetailRows::tsunamiWarningsAddress = QStringLiteral("https://www.tsunami.gov/");

// This object and its labels are children of the window, which deletes them; the pointers kept
// here own nothing.
FeedDetailRows::FeedDetailRows(QWidget* window, QGridLayout* grid) : QObject(window)
{
    m_magnitudeType = addRow(window, grid, tr("Magnitude type:"));
    m_status = addRow(window, grid, tr("Review status:"));
    m_eventType = addRow(window, grid, tr("Event type:"));
    m_felt = addRow(window, grid, tr("Felt reports:"));
    m_intensities = addRow(window, grid, tr("Intensities:"));
    m_alertLevel = addRow(window, grid, tr("PAGER alert level:"));
    m_tsunamiLink = new QLabel(window);
    m_tsunamiLink->setObjectName(QStringLiteral("tsunamiLink"));
    m_tsunamiLink->setTextFormat(Qt::RichText);
    // The translated text becomes part of rich text, so its markup characters are escaped.
    m_tsunamiLink->setText(
        QStringLiteral("<a href=\"%1\">%2</a>")
            .arg(tsunamiWarningsAddress, tr("Check tsunami.gov for warnings").toHtmlEscaped()));
    m_tsunamiLink->setToolTip(tr("The feed's tsunami flag is no warning: the tsunami warning "
                                 "centres give those"));
    m_tsunamiLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                           Qt::LinksAccessibleByKeyboard);
    connect(m_tsunamiLink, &QLabel::linkActivated, this, [](const QString& link) {
        platform::openUrlOrExplain(QUrl(link), QStringLiteral("tsunami.gov"));
    });
    grid->addWidget(m_tsunamiLink, grid->rowCount(), 1, 1, 2);
    m_tsunamiLink->hide();
}

QLabel* FeedDetailRows::addRow(QWidget* window, QGridLayout* grid, const QString& title)
{
    auto* label = new QLabel(title, window);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* value = new QLabel(window);
    // Keeps QLabel from detecting markup in a value and rendering it.
    value->setTextFormat(Qt::PlainText);
    value->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    label->setBuddy(value);
    // Read once before adding, since the caption's insertion raises the count and the value must
    // share its row.
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(value, row, 1, 1, 2);
    return value;
}

void FeedDetailRows::show(const TremlaDetails* record)
{
    for (QLabel* field :
         {m_magnitudeType, m_status, m_eventType, m_felt, m_intensities, m_alertLevel}) {
        field->clear();
    }
    m_tsunamiLink->hide();
    if (!record) {
        return;
    }
    m_magnitudeType->setText(record->magnitudeType());
    m_status->setText(record->status());
    m_eventType->setText(record->eventType());
    m_felt->setText(record->feedFelt().text());
    m_intensities->setText(intensitiesText(*record));
    // An alert level that is not a string leaves the row blank.
    m_alertLevel->setText(record->alertColor().isString() ? record->alertColor().toString()
                                                          : QString());
    m_tsunamiLink->setVisible(record->hasTsunamiAlert());
}

QString FeedDetailRows::romanIntensity(double value)
{
    static const char* const numerals[] = {"I",   "II",   "III", "IV", "V",  "VI",
                                           "VII", "VIII", "IX",  "X",  "XI", "XII"};
    const double degree = std::round(value);
    // Written as a negated range so that NaN, which fails both comparisons, is turned away too.
    // Halves round away from zero: 0.5 gives I, 12.4 gives XII, and 12.5 becomes 13 and gives an
    // empty string.
    if (!(degree >= 1.0 && degree <= 12.0)) {
        return QString();
    }
    // Degree 8 reads index 7, "VIII".
    return QString::fromLatin1(numerals[static_cast<int>(degree) - 1]);
}

QString FeedDetailRows::intensitiesText(const TremlaDetails& record)
{
    QStringList parts;
    for (const auto& [name, number] :
         {std::pair{"CDI", &record.feedCdi()}, std::pair{"MMI", &record.feedMmi()}}) {
        // A missing intensity adds no part, so a lone MMI gets no comma.
        if (!number->isNumber()) {
            continue;
        }
        const QString roman = romanIntensity(number->value());
        // A number off the scale is still shown, without a numeral: 0.3 rounds to 0 and gives "CDI
        // 0.3".
        parts
            << (roman.isEmpty()
                    ? QStringLiteral("%1 %2").arg(QLatin1String(name), number->text())
                    : QStringLiteral("%1 %2 (%3)").arg(QLatin1String(name), roman, number->text()));
    }
    return parts.join(QStringLiteral(", "));
}
