#pragma once

#include "platform/Alerts.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// What the user is told when a download ends badly. The window shows these as alerts and the
// command line prints them, so both say the same.

// A failed download, from the user info of ZKVfetchError: the title, and "Download error: "
// with the failing address (or nothing).
platform::Alert fetchErrorAlert(const QVariantMap& userInfo);

// A document that could not be read: "Error parsing data" with the parser's description. After
// an HTTP error status the detail first says what the server answered ("The server answered 404
// Not Found."), since such a body is seldom JSON and the description alone would hide what the
// server said; the moment automatic reloads wait for, when given (platform::Clock's seconds),
// follows, shown in the user's zone.
platform::Alert parseErrorAlert(const QString& description, int httpStatus,
                                std::optional<double> nextAutomaticReload = std::nullopt);

// The statuses with which a server asks its clients to come back later (429, 503).
bool isRateLimitStatus(int httpStatus);
