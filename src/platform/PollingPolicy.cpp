#include "platform/PollingPolicy.h"

#include "platform/Date.h"

#include <QDateTime>
#include <QList>
#include <QTime>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double minute = 60.0;

int monthNumber(const QByteArray& name)
{
    static const QList<QByteArray> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return static_cast<int>(months.indexOf(name)) + 1; // 0 when unknown
}

std::optional<int> number(const QByteArray& digits)
{
    if (digits.isEmpty() || digits.size() > 4 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return digits.toInt();
}

std::optional<double> utcMoment(std::optional<int> year, int month, std::optional<int> day,
                                const QByteArray& clock)
{
    if (!year || !day || month == 0) {
        return std::nullopt;
    }
    const QDate date(*year, month, *day);
    const QTime time = QTime::fromString(QString::fromLatin1(clock), QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    const QDateTime moment(date, time, QTimeZone::utc());
    return static_cast<double>(moment.toMSecsSinceEpoch()) / 1000.0 - Date::referenceDateOffset;
}

// The three forms of an HTTP date; the day of the week is not checked.
std::optional<double> httpDate(const QByteArray& text, double now)
{
    const QList<QByteArray> parts = text.simplified().split(' ');
    // IMF-fixdate: Sun, 06 Nov 1994 08:49:37 GMT
    if (parts.size() == 6 && parts[0].endsWith(',') && parts[5] == "GMT") {
        return utcMoment(number(parts[3]), monthNumber(parts[2]), number(parts[1]), parts[4]);
    }
    // RFC 850: Sunday, 06-Nov-94 08:49:37 GMT
    if (parts.size() == 4 && parts[0].endsWith(',') && parts[3] == "GMT") {
        const QList<QByteArray> dayMonthYear = parts[1].split('-');
        if (dayMonthYear.size() != 3 || dayMonthYear[2].size() != 2) {
            return std::nullopt;
        }
        std::optional<int> year = number(dayMonthYear[2]);
        if (year) {
            // Two digits name the latest such year that is not more than 50 years ahead.
            const int thisYear =
                QDateTime::fromMSecsSinceEpoch(
                    static_cast<qint64>((now + Date::referenceDateOffset) * 1000.0),
                    QTimeZone::utc())
                    .date()
                    .year();
            *year += (thisYear / 100) * 100;
            if (*year > thisYear + 50) {
                *year -= 100;
            }
        }
        return utcMoment(year, monthNumber(dayMonthYear[1]), number(dayMonthYear[0]), parts[2]);
    }
    // asctime: Sun Nov  6 08:49:37 1994
    if (parts.size() == 5) {
        return utcMoment(number(parts[4]), monthNumber(parts[1]), number(parts[2]), parts[3]);
    }
    return std::nullopt;
}

// entity-tag = [ "W/" ] DQUOTE *etagc DQUOTE, etagc = %x21 / %x23-7E / obs-text (RFC 9110,
// 8.8.3): no control character, space or quote inside.
bool isEntityTag(const QByteArray& value)
{
    const QByteArray tag = value.startsWith("W/") ? value.mid(2) : value;
    if (tag.size() < 2 || !tag.startsWith('"') || !tag.endsWith('"')) {
        return false;
    }
    return std::all_of(tag.begin() + 1, tag.end() - 1, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == 0x21 || (byte >= 0x23 && byte <= 0x7e) || byte >= 0x80;
    });
}

// An HTTP date, in visible ASCII and spaces only.
bool isHttpDate(const QByteArray& value)
{
    const bool printable = std::all_of(value.begin(), value.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte <= 0x7e;
    });
    return printable && httpDate(value, 0.0).has_value();
}

} // namespace

HttpHeaders PollingPolicy::conditionalHeaders(const QUrl& url)
{
    if (m_kept && m_kept->url != url) {
        m_kept.reset();
    }
    HttpHeaders headers;
    if (!m_kept) {
        return headers;
    }
    if (!m_kept->etag.isEmpty()) {
        headers.append({QByteArray("If-None-Match"), m_kept->etag});
    }
    if (!m_kept->lastModified.isEmpty()) {
        headers.append({QByteArray("If-Modified-Since"), m_kept->lastModified});
    }
    return headers;
}

void PollingPolicy::rememberAnswer(const QUrl& url, const QByteArray& etagValue,
                                   const QByteArray& lastModifiedValue, const QByteArray& body)
{
    // Sent back as they came, so only what is a valid value of its header: anything else
    // could carry control characters, even a header line of its own, into our request.
    const QByteArray etag = isEntityTag(etagValue) ? etagValue : QByteArray();
    const QByteArray lastModified =
        isHttpDate(lastModifiedValue) ? lastModifiedValue : QByteArray();
    // Without a validator the body could never be asked about, so keeping it costs memory
    // for nothing.
    if (etag.isEmpty() && lastModified.isEmpty()) {
        m_kept.reset();
        return;
    }
    m_kept = Kept{url, etag, lastModified, body};
}

std::optional<QByteArray> PollingPolicy::rememberedBody(const QUrl& url) const
{
    if (!m_kept || m_kept->url != url) {
        return std::nullopt;
    }
    return m_kept->body;
}

std::optional<double> PollingPolicy::retryAfterMoment(const QByteArray& value, double now)
{
    const QByteArray text = value.trimmed();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    std::optional<double> moment;
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // Digits only. More than six of them are beyond the longest wait in any case, and a
        // few hundred would not even fit a double.
        moment = now + (text.size() > 6 ? longestRetryAfter : text.toDouble());
    } else {
        moment = httpDate(text, now);
    }
    if (moment) {
        moment = std::min(*moment, now + longestRetryAfter);
    }
    return moment;
}

double PollingPolicy::backOffDelay(int failures, double period)
{
    if (failures <= 1) {
        return period;
    }
    const double longest = std::max(longestBackOff, period);
    const double delay = std::max(period, minute) * std::exp2(std::min(failures - 1, 40));
    return std::min(delay, longest);
}

bool PollingPolicy::mayReloadAutomatically(double now, double elapsed, double period) const
{
    if (elapsed < backOffDelay(m_failures, period)) {
        return false;
    }
    return !(m_failures > 0 && m_retryAt && now < *m_retryAt);
}

double PollingPolicy::nextAutomaticReload(double now, double elapsed, double period) const
{
    // The elapsed time counts from the last automatic download, as the period's own does.
    double next = now + (backOffDelay(m_failures, period) - elapsed);
    if (m_failures > 0 && m_retryAt) {
        next = std::max(next, *m_retryAt);
    }
    return next;
}

void PollingPolicy::downloadEnded(bool succeeded, double now, std::optional<double> retryAt)
{
    Q_UNUSED(now);
    if (succeeded) {
        m_failures = 0;
        m_retryAt.reset();
        return;
    }
    m_failures = m_failures < 1000 ? m_failures + 1 : m_failures;
    m_retryAt = retryAt;
}

} // namespace platform
