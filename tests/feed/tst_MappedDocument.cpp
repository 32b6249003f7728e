/*
 * Maps files into memory and checks that the mapping holds the file's exact bytes, that unsuitable
 * paths are refused, and that a file shortened while mapped is noticed. Each test writes its file
 * into a temporary folder of its own, opens it with a size limit and reads it through text(). Two
 * tests pass the mapping on to the feed parser, which takes it over by move, so whatever is asked
 * of the mapping itself must come before that call.
 */
#include "feed/FeedParser.h"
#include "feed/MappedDocument.h"

#include <QtTest>

#include <cstdint>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Asked of the system, as page sizes differ between machines; the sizes below are built from it to
// fall right on, before or after a page's end.
qsizetype pageSize()
{
    return static_cast<qsizetype>(::sysconf(_SC_PAGESIZE));
}

// A file of its own in a folder of its own, removed with the folder.
QString writtenFile(const QTemporaryDir& folder, const QByteArray& bytes)
{
    const QString path = folder.filePath(QStringLiteral("all_hour.geojson"));
    QFile file(path);
    // A short write counts as failure and gives an empty path. The QFile closes as the function
    // returns, so the bytes are in the file before anyone maps it.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return {};
    }
    return path;
}

// The bytes in a file of their own in folder, mapped.
std::shared_ptr<const MappedDocument> mappedFile(const QTemporaryDir& folder,
                                                 const QByteArray& bytes)
{
    const QString path = writtenFile(folder, bytes);
    // The limit is exactly the size of the file, so a file at the limit has to be accepted.
    return path.isEmpty() ? nullptr : MappedDocument::open(path, bytes.size());
}

// A feature collection of one feature, padded with spaces to the size asked for.
QByteArray paddedCollection(qsizetype size)
{
    // The size asked for must be greater than this head, or there is no room for the padding and
    // the brace; the callers ask for whole pages.
    QByteArray document = "{\"type\":\"FeatureCollection\",\"features\":[{\"type\":\"Feature\","
                          "\"id\":\"ak1\",\"properties\":{\"mag\":1.5,\"time\":1528967979000},"
                          "\"geometry\":{\"type\":\"Point\",\"coordinates\":[-150.1,61.2,10]}}]";
    // One byte is held back for the closing brace, which makes the very last byte one the parser
    // needs.
    document += QByteArray(size - document.size() - 1, ' ');
    document += '}';
    return document;
}

} // namespace

class TestMappedDocument final : public QObject
{
    Q_OBJECT
private slots:
    void holdsTheWholeFile_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::newRow("one byte") << qsizetype(1);
        QTest::newRow("a byte short of a page") << pageSize() - 1;
        QTest::newRow("a page") << pageSize();
        QTest::newRow("a byte over a page") << pageSize() + 1;
        QTest::newRow("three pages") << 3 * pageSize();
    }
    void holdsTheWholeFile()
    {
        QFETCH(qsizetype, size);
        QByteArray bytes(size, '\0');
        // 26 does not divide a page size, so neighbouring pages start with different letters: with
        // 4096 bytes the second starts at 4096 % 26 = 14, an 'o'. A page repeated or out of place
        // would show.
        for (qsizetype i = 0; i < size; ++i) {
            bytes[i] = static_cast<char>('a' + i % 26);
        }
        // Declared before the mapping, so the mapping goes first and the folder is removed
        // afterwards.
        const QTemporaryDir folder;
        const auto document = mappedFile(folder, bytes);
        QVERIFY(document);
        QCOMPARE(document->text().size(), std::size_t(size));
        QVERIFY(document->text() == std::string_view(bytes.constData(), bytes.size()));
        // The text has to start right at the start of a page.
        QCOMPARE(reinterpret_cast<std::uintptr_t>(document->text().data()) %
                     static_cast<std::uintptr_t>(pageSize()),
                 std::uintptr_t(0));
        QVERIFY(!document->wasCut());
    }

    // What is no non-empty regular file within the limit is left to the ordinary reading.
    void mapsNothingElse_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("an empty file") << "empty";
        QTest::newRow("a file over the limit") << "large";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("no file") << "missing";
        QTest::newRow("a FIFO") << "fifo";
    }
    void mapsNothingElse()
    {
        QFETCH(QString, kind);
        const QTemporaryDir folder;
        QString path = folder.filePath(QStringLiteral("all_hour.geojson"));
        if (kind == QLatin1String("empty")) {
            path = writtenFile(folder, {});
        } else if (kind == QLatin1String("large")) {
            path = writtenFile(folder, QByteArray(101, 'x'));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("all_hour.geojson")));
        } else if (kind == QLatin1String("fifo")) {
            // Opening a FIFO to read normally waits for a writer, and there is none here: an
            // open() that waited would hang this row rather than fail it.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        // Catches a file that could not be written, which would otherwise pass as one rightly
        // refused.
        QVERIFY(!path.isEmpty());
        // With a limit of 100, the "large" file of 101 bytes is over by a single one. For
        // "missing" nothing was made at the path.
        QVERIFY(!MappedDocument::open(path, 100));
    }

    // A document that ends right at the end of a page: nothing past it is read.
    void aDocumentEndingAtAPageEndIsRead()
    {
        const QTemporaryDir folder;
        auto mapped = mappedFile(folder, paddedCollection(2 * pageSize()));
        QVERIFY(mapped);
        const ParseResult parsed = parseFeedReleasing(std::move(mapped), false, 0.0f, std::nullopt);
        QCOMPARE(parsed.errorDescription, QString());
        QCOMPARE(parsed.records.size(), std::size_t(1));
        QCOMPARE(parsed.records[0]->eventID(), QStringLiteral("ak1"));
    }

    // Made shorter after it was mapped: what is gone reads as zero bytes instead of stopping
    // the process, and the reading is refused.
    void aFileThatGetsShorterIsCutShort()
    {
        const QByteArray document = paddedCollection(4 * pageSize());
        const QTemporaryDir folder;
        auto mapped = mappedFile(folder, document);
        QVERIFY(mapped);
        // The cut falls inside the second page. The rest of that page and the two pages after it
        // lie beyond the new end; touching whole pages there would normally raise SIGBUS.
        const qsizetype kept = pageSize() + 10;
        QVERIFY(QFile::resize(folder.filePath(QStringLiteral("all_hour.geojson")), kept));

        const std::string_view text = mapped->text();
        // The view keeps its old length, so a reader's bounds stay valid after the cut.
        QCOMPARE(text.size(), std::size_t(document.size()));
        QVERIFY(text.substr(0, kept) == std::string_view(document.constData(), kept));
        qsizetype zeros = 0;
        // Touches each byte past the cut before wasCut() is asked. With pages of 4096 bytes, 16384
        // - 4106 = 12278 zeros are expected, and the document has none of its own to confuse the
        // count.
        for (std::size_t i = kept; i < text.size(); ++i) {
            zeros += text[i] == '\0' ? 1 : 0;
        }
        QCOMPARE(zeros, document.size() - kept);
        QVERIFY(mapped->wasCut());

        const ParseResult parsed = parseFeedReleasing(std::move(mapped), false, 0.0f, std::nullopt);
        // The cut has its own description, so that it is not mistaken for a plain syntax error at
        // the first zero byte.
        QCOMPARE(parsed.result, ParseResult::notJson);
        QCOMPARE(parsed.errorDescription, QStringLiteral("the file got shorter while it was read"));
        QVERIFY(parsed.records.empty());

        // A mapping made afterwards in the same place starts whole.
        const auto whole = mappedFile(folder, document);
        QVERIFY(whole);
        // mappedFile() wrote the same path again at full length, so neither zeros nor the mark of
        // the earlier cut may carry over.
        QVERIFY(whole->text() == std::string_view(document.constData(), document.size()));
        QVERIFY(!whole->wasCut());
    }
};

QTEST_GUILESS_MAIN(TestMappedDocument)
#include "tst_MappedDocument.moc"
