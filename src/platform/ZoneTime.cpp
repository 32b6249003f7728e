#include "platform/ZoneTime.h"

#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace platform {
namespace {

QString bestPattern(const QString& skeleton, const QString& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icu::Locale(locale.toUtf8().constData()),
                                                      status));
    if (U_FAILURE(status) || !generator) {
        return skeleton;
    }
    const icu::UnicodeString pattern = generator->getBestPattern(
        icu::UnicodeString(reinterpret_cast<const UChar*>(skeleton.utf16()),
                           static_cast<int32_t>(skeleton.size())),
        status);
    if (U_FAILURE(status)) {
        return skeleton;
    }
    return QString(reinterpret_cast<const QChar*>(pattern.getBuffer()), pattern.length());
}

} // namespace

QString formatInZone(const Date& date, const QTimeZone& zone, const QString& skeleton,
                     const QString& locale)
{
    const QDateTime moment = date.toQDateTime();
    if (!moment.isValid()) {
        return {};
    }
    DateFormatter formatter(bestPattern(skeleton, locale), locale);
    // The zone's offset at that moment: a fixed-offset zone then shows the same clock time,
    // summer time included.
    formatter.setTimeZoneOffsetMinutes(zone.offsetFromUtc(moment) / 60);
    return formatter.format(date);
}

bool isSameDayInZone(const Date& a, const Date& b, const QTimeZone& zone)
{
    const QDateTime first = a.toQDateTime();
    const QDateTime second = b.toQDateTime();
    return first.isValid() && second.isValid() &&
           first.toTimeZone(zone).date() == second.toTimeZone(zone).date();
}

} // namespace platform
