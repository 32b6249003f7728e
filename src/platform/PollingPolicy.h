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
// whether an automatic download may start, and reports the end of every download. A failure
// never brings the next automatic download sooner than the reload period would: the first one
// keeps the period, each further one doubles the wait, up to an hour or the period, whichever
// is longer, until a download succeeds. A Retry-After of the server's can only make the wait
// longer, by six hours at most.
//
// Moments are seconds since the reference date, as platform::Clock gives them.
class PollingPolicy final
{
public:
    // The request headers for url: If-None-Match and If-Modified-Since from what is kept for
    // that address. What is kept for another address is forgotten.
    HttpHeaders conditionalHeaders(const QUrl& url);
    // A whole 200 answer for url, within the client's body limit: its validators and body
    // are kept when it has a validator; without one nothing is kept. Only an entity tag and an
    // HTTP date count as validators; any other value of those headers is dropped.
    void rememberAnswer(const QUrl& url, const QByteArray& etag, const QByteArray& lastModified,
                        const QByteArray& body);
    // The body a 304 for url stands for; nullopt when nothing is kept for it.
    std::optional<QByteArray> rememberedBody(const QUrl& url) const;

    // The longest wait a Retry-After is taken for, in seconds: six hours. A server that asks
    // for more (a mistake, or a value of many digits) is asked again then.
    static constexpr double longestRetryAfter = 6 * 3600.0;
    // Back-off after failures doubles up to this, or up to the period when that is longer.
    static constexpr double longestBackOff = 3600.0;

    // The moment a Retry-After value names: delta-seconds counted from now, or an HTTP date
    // (IMF-fixdate, RFC 850 or asctime), never later than longestRetryAfter from now. nullopt
    // for anything else.
    static std::optional<double> retryAfterMoment(const QByteArray& value, double now);

    // Whether a tick at now may start an automatic download, given the controller's elapsed
    // time since its last reset and its reload period.
    bool mayReloadAutomatically(double now, double elapsed, double period) const;
    // A download ended at now; retryAt is the moment the server asked to wait for, if any. The
    // waits count from the controller's last reset of its elapsed time, not from now.
    void downloadEnded(bool succeeded, double now, std::optional<double> retryAt = std::nullopt);
    // The earliest moment from which a tick may start an automatic download.
    double nextAutomaticReload(double now, double elapsed, double period) const;
    int consecutiveFailures() const { return m_failures; }

    // The least elapsed time before an automatic download after that many consecutive failures:
    // the period after none or one, then twice as long for each further one (from a minute when
    // the period is shorter), at most longestBackOff or the period, whichever is longer.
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
    std::optional<double> m_retryAt;
};

} // namespace platform
