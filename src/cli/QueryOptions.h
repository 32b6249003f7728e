#pragma once

#include "catalog/CatalogQuery.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What `tremla --query` asks the catalogue for.
struct QueryOptions
{
    bool query = false;
    catalog::CatalogQuery catalogQuery;
    QString catalogUrl;                                  // empty: the settings' or the build's
    std::optional<catalog::CatalogFormat> catalogFormat; // nothing: the address's default
};

// The options of `tremla --query` besides those it shares with --list (--min-magnitude,
// --search, --sort, --format).
class QueryOptionSet
{
public:
    QueryOptionSet();

    // --query first, then the options only it takes.
    QList<QCommandLineOption> options() const;
    const QCommandLineOption& queryOption() const { return m_query; }
    // The first option set that only --query takes, empty when none is.
    QString firstQueryOnlyOptionSet(const QCommandLineParser& parser) const;
    // Reads the options into out (with the magnitude of --min-magnitude); an error text for
    // unusable values, empty otherwise. now is the end of the range when --end is not given.
    QString read(const QCommandLineParser& parser, std::optional<double> minMagnitude,
                 const QDateTime& now, QueryOptions& out) const;

private:
    QCommandLineOption m_query;
    QCommandLineOption m_start;
    QCommandLineOption m_end;
    QCommandLineOption m_maxMagnitude;
    QCommandLineOption m_minDepth;
    QCommandLineOption m_maxDepth;
    QCommandLineOption m_around;
    QCommandLineOption m_box;
    QCommandLineOption m_eventType;
    QCommandLineOption m_order;
    QCommandLineOption m_limit;
    QCommandLineOption m_catalogUrl;
    QCommandLineOption m_catalogFormat;
};

// "YYYY-MM-DD" (its midnight) or "YYYY-MM-DDTHH:MM:SS", in UTC; nothing for any other text.
std::optional<QDateTime> queryDateFromText(const QString& text);
