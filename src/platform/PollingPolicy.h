#pragma once

#include "platform/UrlConnection.h"

#include <QByteArray>
#include <QUrl>

#include <optional>

namespace platform {

// How the feed is polled without asking the server for more than it has to send.
//
// The feed client keeps the validators (ETag, Last-Modified) and the body of the last 200
// answer for the one address it asked, sends them back as a conditional request, and takes
// "304 Not Modified" to mean that body. The controller asks, at every tick of its reload timer,
// whether an automatic download may start, and reports the end of every download: after a
// failure the server's Retry-After holds automatic downloads, or without one they come after
// 1, 2, 4, ... minutes, never later than the reload period, until one succeeds.
//
// Moments are seconds since the reference date, as platform::Clock gives them.
class PollingPolicy final
{
public:
    // The request headers for url: If-None-Match and If-Modified-Since from what is kept for
    // that address. What is kept for another address is forgotten.
    HttpHeaders conditionalHeaders(const QUrl& url);
    // A whole 200 answer for url, within the client's body limit: its validators and body
    // are kept when it has a validator; without one nothing is kept.
    void rememberAnswer(const QUrl& url, const QByteArray& etag, const QByteArray& lastModified,
                        const QByteArray& body);
    // The body a 304 for url stands for; nullopt when nothing is kept for it.
    std::optional<QByteArray> rememberedBody(const QUrl& url) const;

    // The moment a Retry-After value names: delta-seconds counted from now, or an HTTP date
    // (IMF-fixdate, RFC 850 or asctime). nullopt for anything else.
    static std::optional<double> retryAfterMoment(const QByteArray& value, double now);

    // Whether a tick at now may start an automatic download, given the controller's elapsed
    // time since its last reset and its reload period.
    bool mayReloadAutomatically(double now, double elapsed, double period) const;
    // A download ended at now; retryAt is the moment the server asked to wait for, if any.
    void downloadEnded(bool succeeded, double now, std::optional<double> retryAt = std::nullopt);
    // The earliest moment from which a tick may start an automatic download.
    double nextAutomaticReload(double now, double elapsed, double period) const;
    // True while the server's Retry-After decides the next automatic download.
    bool heldByServer() const { return m_failures > 0 && m_retryAt.has_value(); }
    int consecutiveFailures() const { return m_failures; }

    // The wait after that many consecutive failures: 1, 2, 4, ... minutes, at most period.
    static double backOffDelay(int failures, double period);

private:
    struct Kept
    {
        QUrl url;
        QByteArray etag;
        QByteArray lastModified;
        QByteArray body;
    };
    std::optional<Kept> m_kept;

    int m_failures = 0;
    double m_failedAt = 0.0;
    std::optional<double> m_retryAt;
};

} // namespace platform
