#pragma once

#include "feed/TremlaDetails.h"
#include "platform/Date.h"

#include <QString>
#include <QTimeZone>

// How long ago a moment was, from the seconds since: "less than a minute ago", "12 min ago",
// "3 h 12 min ago", "2 d 5 h ago". A moment ahead of the clock counts as just now.
QString agoText(double seconds);

// The time cell's tooltip: the moment on the user's clock, in their zone, and how long ago.
QString timeToolTip(const platform::Date& time, const platform::Date& now, const QTimeZone& zone);

// The magnitude cell's tooltip: the cell's text and what the colours of the marks mean.
QString magnitudeToolTip(const QString& magnitudeText);
