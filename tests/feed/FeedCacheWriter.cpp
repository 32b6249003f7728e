// Writes one saved copy and stops, for tst_FeedCache to kill: with "middle" half-way through
// the body, with "after" once the copy is in place. Says "stopped" on standard output, then
// waits to be killed.
#include "feed/FeedCache.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QUrl>

#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {
[[noreturn]] void stopHere()
{
    std::fputs("stopped\n", stdout);
    std::fflush(stdout);
    for (;;) {
        ::pause();
    }
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 5) {
        std::fputs("usage: FeedCacheWriter DIRECTORY URL SIZE middle|after\n", stderr);
        return 64;
    }
    const bool middle = std::strcmp(argv[4], "middle") == 0;
    FeedCache cache(QString::fromLocal8Bit(argv[1]));
    if (middle) {
        cache.setWriteProgress([](qint64 written, qint64 total) {
            if (written >= total / 2) {
                stopHere();
            }
        });
    }
    const QByteArray body(QByteArray(argv[3]).toLongLong(), 'n');
    if (!cache.save(QUrl(QString::fromLocal8Bit(argv[2])), "\"new\"", {}, body,
                    platform::Date::fromSecondsSince1970(2e9))) {
        return 1;
    }
    stopHere();
}
