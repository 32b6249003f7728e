#pragma once
// The records of an all-magnitudes month, for benchmarks of what each download costs.

#include "feed/FeedParser.h"
#include "list/EarthquakeList.h"
#include "platform/Location.h"

#include <QFile>

#include <cstdlib>

// 20,000 records from a real week document, repeated with fresh ids as needed.
inline const RecordList& monthRecords()
{
    static const RecordList list = [] {
        QFile file(QStringLiteral(TREMLA_BENCH_DATA "/tgomez__Quakes__all_week.geojson"));
        if (!file.open(QIODevice::ReadOnly)) {
            std::abort();
        }
        const ParseResult parsed =
            parseFeed(file.readAll(), false, 0.0f, platform::Location(37.7749, -122.4194));
        RecordList out;
        for (int copy = 0; out.size() < 20000; ++copy) {
            for (const RecordPtr& r : parsed.records) {
                if (out.size() == 20000) {
                    break;
                }
                auto c = std::make_shared<TremlaDetails>(*r);
                c->setEventID(r->eventID() + QString::number(copy));
                out.push_back(std::move(c));
            }
        }
        return out;
    }();
    return list;
}
