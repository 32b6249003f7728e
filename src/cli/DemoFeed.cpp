#include "cli/DemoFeed.h"

#include "feed/TremlaFetcher.h"

#include <QDir>
#include <QFile>
#include <QUrl>

// The document lives in this static library; nothing would pull it in otherwise. (The resource
// initialiser must be declared outside any namespace.)
static void initDemoResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(demo);
        return true;
    }();
    (void)done;
}

DemoFeed::DemoFeed()
{
    initDemoResources();
    if (!m_dir.isValid()) {
        return;
    }
    const QString document = m_dir.filePath(QStringLiteral("demo.geojson"));
    if (!QFile::copy(QStringLiteral(":/demo/demo.geojson"), document)) {
        return;
    }
    for (const QString& component : TremlaFetcher::magnitudeComponents()) {
        for (const QString& period : TremlaFetcher::periodNames()) {
            const QString name = QStringLiteral("%1_%2.geojson").arg(component, period);
            if (!QFile::link(document, m_dir.filePath(name))) {
                return;
            }
        }
    }
    m_valid = true;
}

QString DemoFeed::baseUrl() const
{
    return QUrl::fromLocalFile(m_dir.path()).toString();
}
