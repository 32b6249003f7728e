/*
 * Checks a program's translations in one test run per language. Every test takes its rows from the
 * same comma-separated language list, fixed at build time. Two tests work on the .ts files through
 * readTs: one compares each translation with its source text, the other lets lupdate merge the
 * current code into a temporary copy and looks for entries that this leaves marked. The third
 * reads the desktop entry and the metainfo directly and looks for the same languages there. Faults
 * in the texts are collected and reported together, while a file that cannot be read ends the test
 * at once.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Message
{
    QString context;
    QString source;
    bool numerus = false;
    QString type; // the translation's type: empty, "unfinished", "obsolete" or "vanished"
    QStringList translations; // one, or the plural forms
};

// An empty error means the file was read to its end. After a parse error, messages still holds the
// entries read before it, so callers check error first.
struct TsFile
{
    QString language;
    QList<Message> messages;
    QString error;
};

TsFile readTs(const QString& path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    // Outlives the single message: a context's name comes once, ahead of its messages, and is
    // copied into each of them.
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starts afresh for each message, so that no type or plural form carries over from the
            // one before.
            message =
                Message{context,
                        {},
                        xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"),
                        {},
                        {}};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (message.numerus) {
                // Steps through the child elements, one per plural form, and stops at the end of
                // the translation element.
                while (xml.readNextStartElement()) {
                    message.translations << xml.readElementText();
                }
            } else {
                message.translations << xml.readElementText();
            }
            // The entry is stored here because source and translation are both known by now; a
            // message without a translation element is not recorded.
            ts.messages << message;
        }
    }
    if (xml.hasError()) {
        ts.error = xml.errorString();
    }
    return ts;
}

// Plural forms Qt's lrelease keeps for these languages.
int pluralForms(const QString& language)
{
    // Any code not named here counts as having two forms, so a language with another number needs
    // its own case.
    return language == QLatin1String("ja") || language == QLatin1String("tr") ? 1 : 2;
}

QStringList sorted(QStringList list)
{
    list.sort();
    list.removeDuplicates();
    return list;
}

// Sorted and without duplicates, so a translation may reorder or repeat placeholders: "%2 of %1"
// matches "%1: %2, %1", both giving %1 and %2.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%(?:[1-9]|n|Ln)"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        found << it.next().captured();
    }
    return sorted(found);
}

// "&File" has one, "Fish && Chips" none.
int accelerators(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("&(?!&)\\S"));
    // Escaped pairs go first, or the second half of "&&Chips" would count as an accelerator. An
    // ampersand before a space, as in "Save & Exit", does not count either.
    return int(QString(text).remove(QStringLiteral("&&")).count(pattern));
}

// Keeps order and repeats, unlike placeholders: "<b>x</b>" gives "<b" and "</b", so tags in
// another order count as a difference. Attributes are not compared.
QStringList tags(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("</?[A-Za-z]+"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        found << it.next().captured();
    }
    return found;
}

QStringList languages()
{
    return QString::fromLatin1(TREMLA_LANGUAGES).split(QLatin1Char(','));
}

QString tsPath(const QString& language)
{
    return QStringLiteral(TREMLA_TS_DIR "/tremla_%1.ts").arg(language);
}

} // namespace

class TestTranslationFiles final : public QObject
{
    Q_OBJECT

private slots:
    void everyTextIsTranslatedTrueToItsSource_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : languages()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    // Complete: no entry left unfinished, none whose source text has gone; and each
    // translation keeps what the program fills in or the toolkit reads: the placeholders, one
    // accelerator where the text has one, the markup, the line breaks and the spaces at either
    // end that join it to the texts beside it; a text with a count has every plural form.
    void everyTextIsTranslatedTrueToItsSource()
    {
        QFETCH(QString, language);
        const TsFile ts = readTs(tsPath(language));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QCOMPARE(ts.language, language);
        // Without this a file with no entries would pass, as the loop below would find nothing to
        // fault.
        QVERIFY(!ts.messages.isEmpty());
        QStringList faults;
        for (const Message& m : ts.messages) {
            const QString where = m.context + QStringLiteral(" \"") + m.source + QLatin1Char('"');
            if (!m.type.isEmpty()) {
                faults << where + QStringLiteral(": ") + m.type;
                continue;
            }
            const int forms = m.numerus ? pluralForms(language) : 1;
            // A wrong number of forms does not end the checks; the forms that exist are still
            // examined.
            if (m.translations.size() != forms) {
                faults << where + QStringLiteral(": %1 forms, not %2")
                                      .arg(m.translations.size())
                                      .arg(forms);
            }
            for (const QString& t : m.translations) {
                const auto fault = [&](const QString& what) {
                    faults << where + QStringLiteral(" -> \"") + t + QStringLiteral("\": ") + what;
                };
                if (t.trimmed().isEmpty()) {
                    fault(QStringLiteral("empty"));
                    // Besides sparing follow-on faults, this keeps front() and back() below from
                    // being called on an empty translation.
                    continue;
                }
                // Applies to each plural form by itself, so a singular that drops %n is reported.
                if (placeholders(t) != placeholders(m.source)) {
                    fault(QStringLiteral("placeholders"));
                }
                if (accelerators(t) != accelerators(m.source)) {
                    fault(QStringLiteral("accelerator"));
                }
                if (tags(t) != tags(m.source)) {
                    fault(QStringLiteral("markup"));
                }
                if (t.count(QLatin1Char('\n')) != m.source.count(QLatin1Char('\n'))) {
                    fault(QStringLiteral("line breaks"));
                }
                // Compares only whether there is a space at each end, not how many or which kind.
                if (t.front().isSpace() != m.source.front().isSpace() ||
                    t.back().isSpace() != m.source.back().isSpace()) {
                    fault(QStringLiteral("spaces at the ends"));
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void everyTextOfTheCodeIsInTheFiles_data() { everyTextIsTranslatedTrueToItsSource_data(); }
    // The files as lupdate would make them from the code now: a text added to the code and not
    // yet translated comes in unfinished, one taken out stays as vanished.
    void everyTextOfTheCodeIsInTheFiles()
    {
        QFETCH(QString, language);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // lupdate rewrites the file it is given, so it works on a copy that goes away with the
        // temporary directory.
        const QString copy = dir.filePath(QStringLiteral("tremla_%1.ts").arg(language));
        QVERIFY(QFile::copy(tsPath(language), copy));
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(TREMLA_SOURCE_ROOT));
        lupdate.start(QStringLiteral(TREMLA_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-locations"),
                       QStringLiteral("none"), QStringLiteral("-I"),
                       QStringLiteral(TREMLA_SOURCE_ROOT "/src"),
                       QStringLiteral("@" TREMLA_TRANSLATED_SOURCES), QStringLiteral("-ts"), copy});
        // Waits up to two minutes; it also returns false when lupdate could not be started.
        QVERIFY(lupdate.waitForFinished(120000));
        // Comes before the exit code, which means something only after a normal exit.
        QCOMPARE(lupdate.exitStatus(), QProcess::NormalExit);
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

        const TsFile ts = readTs(copy);
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QStringList stale;
        for (const Message& m : ts.messages) {
            if (!m.type.isEmpty()) {
                stale << QStringLiteral("%1 \"%2\": %3").arg(m.context, m.source, m.type);
            }
        }
        QVERIFY2(stale.isEmpty(),
                 qPrintable(QStringLiteral("run the target tremla_update_translations and "
                                           "translate:\n") +
                            stale.join(QLatin1Char('\n'))));
        // Catches entries that lupdate dropped or added without leaving a type to report.
        QCOMPARE(ts.messages.size(), readTs(tsPath(language)).messages.size());
    }

    void desktopFilesSpeakEveryLanguage_data() { everyTextIsTranslatedTrueToItsSource_data(); }
    // The launcher's entry and the software centre's page come in the same languages as the
    // window: every text of the entry that a desktop shows, and every paragraph and item of
    // the metainfo's description besides its summary.
    void desktopFilesSpeakEveryLanguage()
    {
        QFETCH(QString, language);
        QFile entry(QStringLiteral(TREMLA_DESKTOP_FILE));
        QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(entry.readAll());
        for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
            // The leading newline ties the key to the start of a line; otherwise "Name[de]=" would
            // also be found inside "GenericName[de]=".
            const QString line = QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), language);
            QVERIFY2(text.contains(line), qPrintable(line.mid(1)));
        }

        QFile metainfo(QStringLiteral(TREMLA_METAINFO_FILE));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&metainfo);
        QMap<QString, int> english;
        QMap<QString, int> translated;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            // Copied into a string because it serves as the map key after the reader has moved on.
            const QString name = xml.name().toString();
            if (name != QLatin1String("summary") && name != QLatin1String("p") &&
                name != QLatin1String("li")) {
                continue;
            }
            const QString lang = xml.attributes().value(QLatin1String("xml:lang")).toString();
            // Child elements are included so that inline markup in a paragraph does not raise a
            // parse error.
            const QString body = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (lang.isEmpty()) {
                ++english[name];
            } else if (lang == language && !body.trimmed().isEmpty()) {
                ++translated[name];
            }
        }
        QVERIFY(!xml.hasError());
        // The release notes are English only: their paragraphs are left out.
        english[QStringLiteral("p")] -= 1;
        // Compares the counts per element name, so a missing translation and a surplus one both
        // fail.
        QCOMPARE(translated, english);
    }
};

// Runs without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_TranslationFiles.moc"
