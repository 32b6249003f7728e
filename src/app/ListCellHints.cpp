#include "app/ListCellHints.h"

#include "platform/ZoneTime.h"
#include "widgets/MagnitudeScale.h"

#include <cmath>

#include <QCoreApplication>

QString agoText(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 60.0) {
        return QCoreApplication::translate("ListCellHints", "less than a minute ago");
    }
    if (seconds >= 1e15) {
        // Tens of millions of years: no feed time.
        return QCoreApplication::translate("ListCellHints", "long ago");
    }
    const auto minutes = static_cast<qint64>(seconds / 60.0);
    if (minutes < 60) {
        return QCoreApplication::translate("ListCellHints", "%1 min ago").arg(minutes);
    }
    const qint64 hours = minutes / 60;
    if (hours < 24) {
        return minutes % 60 == 0
                   ? QCoreApplication::translate("ListCellHints", "%1 h ago").arg(hours)
                   : QCoreApplication::translate("ListCellHints", "%1 h %2 min ago")
                         .arg(hours)
                         .arg(minutes % 60);
    }
    return hours % 24 == 0
               ? QCoreApplication::translate("ListCellHints", "%1 d ago").arg(hours / 24)
               : QCoreApplication::translate("ListCellHints", "%1 d %2 h ago")
                     .arg(hours / 24)
                     .arg(hours % 24);
}

QString timeToolTip(const platform::Date& time, const platform::Date& now, const QTimeZone& zone)
{
    const QString clock = platform::formatInZone(time, zone, QStringLiteral("yMMMdjms"));
    if (clock.isEmpty()) {
        return {};
    }
    const QString abbreviation = zone.abbreviation(time.toQDateTime());
    return QCoreApplication::translate("ListCellHints", "%1%2 on your clock\n%3")
        .arg(clock, abbreviation.isEmpty() ? QString() : QLatin1Char(' ') + abbreviation,
             agoText(now.secondsSince1970 - time.secondsSince1970));
}

QString magnitudeToolTip(const QString& magnitudeText, const QStringList& revised)
{
    QString lines;
    for (const QString& line : revised) {
        lines += line.toHtmlEscaped() + QStringLiteral("<br/>");
    }
    return QStringLiteral("<qt><b>M%1</b><br/>%2%3</qt>")
        .arg(magnitudeText.toHtmlEscaped(), lines, platform::magnitudeLegendHtml());
}

// The PAGER levels as the feed names them, for the translations.
[[maybe_unused]] const char* const alertLevelNames[] = {
    QT_TRANSLATE_NOOP("AlertLevel", "green"), QT_TRANSLATE_NOOP("AlertLevel", "yellow"),
    QT_TRANSLATE_NOOP("AlertLevel", "orange"), QT_TRANSLATE_NOOP("AlertLevel", "red")};

QString revisionMark(const Revision& revision)
{
    if (revision.magnitudeChanged) {
        return revision.magnitudeRose() ? QStringLiteral("▲") : QStringLiteral("▼");
    }
    return QStringLiteral("●");
}

QStringList revisionLines(const Revision& revision, const platform::Date& now,
                          const QTimeZone& zone)
{
    const bool today = platform::isSameDayInZone(revision.at, now, zone);
    const bool sameYear = revision.at.toQDateTime().toTimeZone(zone).date().year() ==
                          now.toQDateTime().toTimeZone(zone).date().year();
    const QString at = platform::formatInZone(revision.at, zone,
                                              today      ? QStringLiteral("jm")
                                              : sameYear ? QStringLiteral("MMMdjm")
                                                         : QStringLiteral("yMMMdjm"));
    const auto level = [](const QString& alert) {
        return alert.isEmpty()
                   ? QCoreApplication::translate("AlertLevel", "none")
                   : QCoreApplication::translate("AlertLevel", alert.toUtf8().constData());
    };
    QStringList lines;
    if (revision.magnitudeChanged) {
        lines << QCoreApplication::translate("ListCellHints",
                                             "Magnitude revised from %1 to %2 at %3")
                     .arg(revision.magnitudeFrom, revision.magnitudeTo, at);
    }
    if (revision.alertChanged) {
        lines << QCoreApplication::translate("ListCellHints",
                                             "Alert level revised from %1 to %2 at %3")
                     .arg(level(revision.alertFrom), level(revision.alertTo), at);
    }
    if (revision.tsunamiSet) {
        lines << QCoreApplication::translate("ListCellHints", "Tsunami flag set at %1").arg(at);
    }
    return lines;
}
