#pragma once

#include "feed/TremlaDetails.h"
#include "list/Revisions.h"
#include "platform/Date.h"

#include <QString>
#include <QTimeZone>

// How long ago a moment was, from the seconds since: "less than a minute ago", "12 min ago",
// "3 h 12 min ago", "2 d 5 h ago". A moment ahead of the clock counts as just now.
QString agoText(double seconds);

// The time cell's tooltip: the moment on the user's clock, in their zone, and how long ago.
QString timeToolTip(const platform::Date& time, const platform::Date& now, const QTimeZone& zone);

// The magnitude cell's tooltip: the cell's text, what the feed revised (lines of
// revisionLines) and what the colours of the marks mean.
QString magnitudeToolTip(const QString& magnitudeText, const QStringList& revised = {});

// The mark a revised earthquake's magnitude cell carries: "▲" or "▼" for a magnitude that
// rose or fell, "●" for another revision.
QString revisionMark(const Revision& revision);
// "Magnitude revised from 4.8 to 6.2 at 14:05", "Alert level revised from green to yellow at
// 14:05", "Tsunami flag set at 14:05": the moment on the user's clock, with the date when it
// was not today.
QStringList revisionLines(const Revision& revision, const platform::Date& now,
                          const QTimeZone& zone);
