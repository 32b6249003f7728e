// The libraries and programs of src/ as the build makes them (the table that configuring
// writes), held against the include lines of their sources: one folder per library, layers
// that run one way, and every target linking exactly the libraries whose headers its own
// sources include.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

struct Target
{
    QString name;
    bool program = false;
    QString folder;    // absolute
    QStringList links; // as the build links them, in order
    QStringList files; // absolute: its C++ sources in src/ and its interface files
};

// Libraries that are not ours, known by how the included path begins.
const QList<QPair<QString, QString>> externalPrefixes = {
    {QStringLiteral("unicode/"), QStringLiteral("PkgConfig::ICU")},
    {QStringLiteral("GeographicLib/"), QStringLiteral("PkgConfig::GEOGRAPHICLIB")},
    {QStringLiteral("simdjson"), QStringLiteral("simdjson::simdjson")},
    {QStringLiteral("openssl/"), QStringLiteral("OpenSSL::Crypto")},
};

bool isCxx(const QString& path)
{
    return path.endsWith(QLatin1String(".cpp")) || path.endsWith(QLatin1String(".h"));
}

// Where one include line of a file leads, and what it shows of it.
struct Use
{
    QString library; // empty: the standard library, the system or a generated file
    QString header;
};

} // namespace

class TestLayout final : public QObject
{
    Q_OBJECT

    QString m_src = QDir::cleanPath(QStringLiteral(TREMLA_SOURCE_DIR) + "/src");
    QList<Target> m_targets;
    QHash<QString, QString> m_libraryOfFolder;
    QHash<QString, QString> m_qtModuleOfHeader; // "QWidget" -> "Qt6::Widgets"

    static QList<Target> readTable(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            return {};
        }
        QList<Target> targets;
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            const QStringList cells = line.split('\t');
            if (cells.size() != 5) {
                return {};
            }
            Target t;
            t.name = cells[0];
            t.program = cells[1] == QLatin1String("EXECUTABLE");
            t.folder = QDir::cleanPath(cells[2]);
            t.links = cells[3].split(';', Qt::SkipEmptyParts);
            t.files = cells[4].split(';', Qt::SkipEmptyParts);
            targets << t;
        }
        return targets;
    }

    const Target* target(const QString& name) const
    {
        for (const Target& t : m_targets) {
            if (t.name == name) {
                return &t;
            }
        }
        return nullptr;
    }

    // The Qt module of every header file of the Qt modules installed beside this Qt.
    void readQtHeaders()
    {
        const QDir headers(QLibraryInfo::path(QLibraryInfo::HeadersPath));
        for (const QString& module : headers.entryList({QStringLiteral("Qt*")}, QDir::Dirs)) {
            const QString target = QStringLiteral("Qt6::") + module.mid(2);
            for (const QString& name : QDir(headers.filePath(module)).entryList(QDir::Files)) {
                m_qtModuleOfHeader.insert(name, target);
                m_qtModuleOfHeader.insert(module + '/' + name, target);
            }
        }
    }

    Use resolve(const QString& including, const QString& included, bool quoted) const
    {
        if (quoted) {
            // Ours: from src/, or beside the including file; else made by the build (ui_*.h,
            // *.moc, BuildConfig.h).
            for (const QString& base : {m_src, QFileInfo(including).absolutePath()}) {
                const QFileInfo header(base + '/' + included);
                if (header.exists()) {
                    const QString folder = QDir::cleanPath(header.absolutePath());
                    return {m_libraryOfFolder.value(folder,
                                                    QStringLiteral("(no library: ") + folder + ')'),
                            QDir(m_src).relativeFilePath(header.absoluteFilePath())};
                }
            }
            return {};
        }
        if (const auto qt = m_qtModuleOfHeader.constFind(included);
            qt != m_qtModuleOfHeader.constEnd()) {
            return {qt.value(), included};
        }
        for (const auto& [prefix, library] : externalPrefixes) {
            if (included.startsWith(prefix)) {
                return {library, included};
            }
        }
        return {};
    }

    // Every library a file's include lines (or an interface file's custom widgets) lead to.
    QList<Use> uses(const QString& path) const
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            return {{QStringLiteral("(unreadable: ") + path + ')', {}}};
        }
        const QString text = QString::fromUtf8(file.readAll());
        QList<Use> found;
        if (path.endsWith(QLatin1String(".ui"))) {
            static const QRegularExpression header(QStringLiteral("<header>([^<]+)</header>"));
            for (const auto& match : header.globalMatch(text)) {
                found << resolve(path, match.captured(1), true);
            }
            return found;
        }
        static const QRegularExpression include(
            QStringLiteral("^\\s*#\\s*include\\s*([<\"])([^>\"]+)[>\"]"),
            QRegularExpression::MultilineOption);
        for (const auto& match : include.globalMatch(text)) {
            found << resolve(path, match.captured(2), match.captured(1) == QLatin1String("\""));
        }
        return found;
    }

private slots:
    void initTestCase()
    {
        m_targets = readTable(QStringLiteral(TREMLA_LAYOUT_TABLE));
        QVERIFY2(m_targets.size() > 2, TREMLA_LAYOUT_TABLE " is missing or not a layout table");
        for (const Target& t : std::as_const(m_targets)) {
            if (!t.program) {
                m_libraryOfFolder.insert(t.folder, t.name);
            }
        }
        readQtHeaders();
        QVERIFY2(m_qtModuleOfHeader.value(QStringLiteral("QWidget")) ==
                     QLatin1String("Qt6::Widgets"),
                 "the Qt headers were not found");
    }

    // Each library's sources are one folder of src/, no two libraries share one, and every
    // source of src/ is built into a library or a program.
    void oneFolderPerLibrary()
    {
        QMap<QString, QStringList> librariesOfFolder;
        QSet<QString> built;
        for (const Target& t : std::as_const(m_targets)) {
            QVERIFY2(QFileInfo(t.folder).absolutePath() == m_src,
                     qPrintable(t.name + " is not made in a folder of src/: " + t.folder));
            if (!t.program) {
                librariesOfFolder[t.folder] << t.name;
            }
            for (const QString& file : t.files) {
                if (!isCxx(file)) {
                    continue;
                }
                QVERIFY2(
                    QFileInfo(file).absolutePath() == t.folder,
                    qPrintable(t.name + " builds " + file + ", outside its folder " + t.folder));
                QVERIFY2(!built.contains(file), qPrintable(file + " is built twice"));
                built.insert(file);
            }
        }
        for (auto it = librariesOfFolder.cbegin(); it != librariesOfFolder.cend(); ++it) {
            QVERIFY2(
                it.value().size() == 1,
                qPrintable(it.key() + " holds more than one library: " + it.value().join(", ")));
        }
        QDirIterator sources(m_src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                             QDirIterator::Subdirectories);
        while (sources.hasNext()) {
            const QString file = QDir::cleanPath(sources.next());
            QVERIFY2(built.contains(file), qPrintable(file + " is in no library or program"));
            QVERIFY2(librariesOfFolder.contains(QFileInfo(file).absolutePath()),
                     qPrintable(file + " is in a folder without a library"));
        }
    }

    // The table lists the targets in the order the folders are made: each links only what
    // was made before it, so no two libraries need each other.
    void layersRunOneWay()
    {
        QSet<QString> before;
        for (const Target& t : std::as_const(m_targets)) {
            for (const QString& link : t.links) {
                if (target(link)) {
                    QVERIFY2(before.contains(link),
                             qPrintable(t.name + " links " + link + ", which comes after it"));
                }
            }
            before.insert(t.name);
        }
    }

    // The README's Layout section names every library with its folder.
    void readmeNamesEveryLibrary()
    {
        QFile readme(QStringLiteral(TREMLA_SOURCE_DIR) + "/README.md");
        QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(readme.readAll());
        const qsizetype layout = text.indexOf(QLatin1String("\n## Layout\n"));
        QVERIFY2(layout >= 0, "README.md has no Layout section");
        const QString section =
            text.mid(layout, text.indexOf(QLatin1String("\n## "), layout + 1) - layout);
        for (const Target& t : std::as_const(m_targets)) {
            if (t.program) {
                continue;
            }
            const QString line = QStringLiteral("    src/") + QFileInfo(t.folder).fileName() + "/";
            const qsizetype at = section.indexOf(line);
            QVERIFY2(at >= 0, qPrintable("README.md's layout has no line for " + line.trimmed()));
            QVERIFY2(section.mid(at, section.indexOf('\n', at) - at).contains(" " + t.name + ':'),
                     qPrintable("README.md's line for " + line.trimmed() + " does not begin with " +
                                t.name));
        }
    }

    void linksMatchIncludes_data()
    {
        QTest::addColumn<QString>("name");
        for (const Target& t : std::as_const(m_targets)) {
            QTest::newRow(qPrintable(t.name)) << t.name;
        }
    }

    void linksMatchIncludes()
    {
        QFETCH(QString, name);
        const Target* t = target(name);
        QVERIFY(t);
        QMap<QString, QString> included; // library -> the first place that includes it
        for (const QString& file : t->files) {
            for (const Use& use : uses(file)) {
                if (!use.library.isEmpty() && use.library != t->name &&
                    !included.contains(use.library)) {
                    included.insert(use.library,
                                    QDir(m_src).relativeFilePath(file) + ": " + use.header);
                }
            }
        }
        QStringList unlinked;
        for (auto it = included.cbegin(); it != included.cend(); ++it) {
            if (!t->links.contains(it.key())) {
                unlinked << it.key() + " (" + it.value() + ')';
            }
        }
        QStringList unused;
        for (const QString& link : t->links) {
            if (!included.contains(link)) {
                unused << link;
            }
        }
        QVERIFY2(unlinked.isEmpty() && unused.isEmpty(),
                 qPrintable(name + " includes without linking: [" + unlinked.join(", ") +
                            "]; links without including: [" + unused.join(", ") + ']'));
    }
};

QTEST_GUILESS_MAIN(TestLayout)
#include "tst_Layout.moc"
