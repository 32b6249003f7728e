#include "app/DemoFeed.h"

#include "feed/TremlaFetcher.h"

#include <QDir>
#include <QFile>
#include <QUrl>

DemoFeed::DemoFeed()
{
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
