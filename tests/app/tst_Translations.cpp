/*
 * Checks the translations by starting the real application on a canned feed of one earthquake and
 * reading the texts of its windows. speak() picks the language, launch() starts the application
 * under it and open() brings up one of six windows; the tests that launch keep to this order.
 * m_fixture and m_translations carry that state and are dropped after each row. Other tests need
 * no window and ask the text functions directly. For the layout, cutOffTexts() collects a
 * description of each text that lacks room, so one failure reports all those of a window.
 */
#include "app/CatalogSearchWindow.h"
#include "app/EarthquakeTableModel.h"
#include "app/StatusModel.h"
#include "app/Translations.h"
#include "app/TremlaAppDelegate.h"
#include "detail/TremlaInfoController.h"
#include "feed/FeedParser.h"
#include "map/TremlaMapController.h"
#include "notify/NotificationTexts.h"
#include "platform/Formatters.h"
#include "preferences/PreferencesController.h"

#include "AppFixture.h"
#include "TestEnvironment.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using testsupport::HttpResponse;

// Registers the compiled-in resources by hand, which is needed when they are linked from a static
// library. The function stands outside the namespace below because the macro cannot be used inside
// one.
static void initResources()
{
    Q_INIT_RESOURCE(tremla);
}

namespace {

// 2024-03-14 13:22 UTC, the newest earthquake of the fixture below.
constexpr qint64 newestMs = 1710422520000;

// English is in the list too, so that its layouts are checked like those of the translations.
QStringList allLanguages()
{
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
            QStringLiteral("it"), QStringLiteral("ja"), QStringLiteral("tr")};
}

// What of a widget's text its place cuts off, empty when all of it shows.
QString cutOff(QWidget* widget)
{
    // One arg() call with all the texts replaces the markers in a single pass, so a percent sign
    // inside a label's text is not taken for a marker. That form accepts only strings, hence the
    // QString::number calls.
    const auto describe = [widget](const QString& text, QSize need) {
        return QStringLiteral("%1 \"%2\" (%3) needs %4x%5, has %6x%7")
            .arg(QString::fromLatin1(widget->metaObject()->className()), text, widget->objectName(),
                 QString::number(need.width()), QString::number(need.height()),
                 QString::number(widget->width()), QString::number(widget->height()));
    };
    // The kind of widget decides how its need is measured; a widget of a kind not handled here
    // counts as showing whole.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText ||
            Qt::mightBeRichText(label->text())) {
            // Links and markup wrap at their own width; their height is what counts.
            if (label->text().isEmpty() || !label->wordWrap()) {
                // Empty labels and markup that does not wrap are not judged. Wrapped markup goes
                // on to the height check below.
                return {};
            }
        }
        // A wrapped label always fits in width, so the test is the height its text takes at the
        // present width. If that is 48 and the label is 32 high, the last lines are lost.
        if (label->wordWrap()) {
            const int need = label->heightForWidth(label->width());
            return need > label->height() ? describe(label->text(), {label->width(), need})
                                          : QString();
        }
        const QSize need = label->minimumSizeHint();
        return need.width() > label->width() ? describe(label->text(), need) : QString();
    }
    // Push buttons, check boxes and tool buttons all come through here. The size hint includes the
    // frame and any icon, so it asks for more than the text alone; a button with only an icon has
    // no text to lose.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text().isEmpty()) {
            return {};
        }
        const QSize need = button->sizeHint();
        return need.width() > button->width() ? describe(button->text(), need) : QString();
    }
    // Only the title is measured, since the box's contents are widgets checked on their own. The 0
    // merely fills the height in the message.
    if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        const QFontMetrics metrics(box->font());
        const int need = metrics.horizontalAdvance(box->title());
        return need > box->width() ? describe(box->title(), {need, 0}) : QString();
    }
    // Only the entry now chosen is measured, not the others in the list. With 20 pixels set aside,
    // a box 150 wide has room for 130; a text of 131 is reported as needing 151.
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const QFontMetrics metrics(combo->font());
        const int need = metrics.horizontalAdvance(combo->currentText());
        // The frame and the arrow take the rest.
        return need > combo->width() - 20 ? describe(combo->currentText(), {need + 20, 0})
                                          : QString();
    }
    return {};
}

// Goes through all descendants of the window. An empty list means that no text is cut off.
QStringList cutOffTexts(QWidget* window)
{
    QStringList faults;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Hidden widgets are left out, and so are those in dialogs that have this window as
        // parent: they are descendants as well, but belong to another window.
        if (widget->isVisibleTo(window) && widget->window() == window) {
            if (const QString fault = cutOff(widget); !fault.isEmpty()) {
                faults << fault;
            }
        }
    }
    // The list's column titles.
    for (QHeaderView* header : window->findChildren<QHeaderView*>()) {
        // Titles are painted by the header and are not widgets, so the loop above cannot see them.
        // Row headers are skipped.
        if (!header->isVisibleTo(window) || header->orientation() != Qt::Horizontal) {
            continue;
        }
        QAbstractItemModel* model = header->model();
        // A header without a model ends the loop at once. Here i is a logical index, which
        // headerData(), isSectionHidden() and sectionSize() all expect, so moved columns don't
        // matter.
        for (int i = 0; model && i < header->count(); ++i) {
            const QString title = model->headerData(i, Qt::Horizontal).toString();
            if (header->isSectionHidden(i) || title.isEmpty()) {
                continue;
            }
            // The style is asked how much room the title takes with a sort arrow beside it. Each
            // column is measured that way, as if the list were sorted by it, so a title that fits
            // only without the arrow is reported.
            QStyleOptionHeader option;
            option.initFrom(header);
            option.text = title;
            option.sortIndicator = QStyleOptionHeader::SortDown;
            const QSize need = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option,
                                                                 QSize(), header);
            if (need.width() > header->sectionSize(i)) {
                faults << QStringLiteral("column \"%1\" needs %2, has %3")
                              .arg(title)
                              .arg(need.width())
                              .arg(header->sectionSize(i));
            }
        }
    }
    return faults;
}

} // namespace

// The window in the desktop's language: the language chosen from the desktop's list, the
// windows' texts and plural forms in it, English where no translation exists, magnitudes with
// the list's point in every locale, and every window laid out in every language without a text
// cut off.
class TestTranslations final : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::AppFixture> m_fixture;
    // Empty until speak() is called.
    std::unique_ptr<Translations> m_translations;

    // Usable only between init() and cleanup(), while the fixture exists.
    TremlaAppDelegate* app() const { return m_fixture->app(); }

    void speak(const QString& language)
    {
        // The old translations go first. Assignment alone would construct the new object while the
        // old one is still there and destroy the old one afterwards.
        m_translations.reset();
        m_translations = std::make_unique<Translations>(QStringList{language});
    }

    // Opens the window and gives it back, shown at its first size.
    QWidget* open(const QString& window)
    {
        // The main window is shown and its first row selected for every name, so the other windows
        // open with an earthquake chosen.
        app()->window()->show();
        app()->tableView()->selectRow(0);
        if (window == QLatin1String("main")) {
            return app()->window();
        }
        if (window == QLatin1String("detail")) {
            app()->showInfoPanel();
            return app()->infoController()->window();
        }
        if (window == QLatin1String("map")) {
            app()->showMap();
            return app()->tremlaMapController()->window();
        }
        if (window == QLatin1String("preferences")) {
            app()->showPreferencePanel();
            return app()->preferencesController()->window();
        }
        if (window == QLatin1String("about")) {
            app()->showAboutPanel();
            return app()->aboutPanel();
        }
        // Any name not handled above ends here; in the table that is "catalogue search".
        app()->showCatalogSearch();
        return app()->catalogSearchWindow();
    }

private slots:
    void initTestCase() { initResources(); }
    void init()
    {
        // Each row gets an application of its own. The answer is set here, before a test calls
        // launch(), so the first download already finds it. It holds one earthquake, which is why
        // the count lines expect 1.
        m_fixture = std::make_unique<testsupport::AppFixture>();
        QVERIFY(m_fixture->isListening());
        m_fixture->setAnswer(HttpResponse::ok(
            testsupport::feedDocument({{"a", "10 km SSW of Kodiak, Alaska"}}, newestMs)));
    }
    void cleanup()
    {
        // The application goes before the translations it was launched under, so its windows never
        // outlive them.
        m_fixture.reset();
        m_translations.reset();
    }

    void languageFollowsTheDesktop_data()
    {
        // The chosen language is empty when the texts stay English.
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German with a region") << QStringList{"de-DE"} << "de";
        QTest::newRow("Japanese") << QStringList{"ja"} << "ja";
        QTest::newRow("Turkish, then English") << QStringList{"tr-TR", "en-US"} << "tr";
        // The list is walked in order: neither Portuguese entry has a translation, so French is
        // taken, without its region.
        QTest::newRow("no translation first, then one")
            << QStringList{"pt-BR", "pt", "fr-CA"} << "fr";
        // English ends the search although it has no translation to load; German, further down the
        // list, must not win over it.
        QTest::newRow("English before a translation") << QStringList{"en-GB", "de-DE"} << "";
        QTest::newRow("no translation at all") << QStringList{"xx-YY", "pt-BR"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void languageFollowsTheDesktop()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, chosen);
        const Translations translations(uiLanguages);
        QCOMPARE(translations.language(), chosen);
        // Compares two truths: the text differs from the English one exactly when a language was
        // chosen. This catches a language that is reported but whose texts are not in use, and the
        // reverse.
        QCOMPARE(countLineText(2) != QLatin1String("2 earthquakes found"), !chosen.isEmpty());
    }

    void windowSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("statusStart");
        QTest::addColumn<QString>("magnitudeTitle");
        QTest::addColumn<QString>("detailCaption");
        QTest::newRow("German") << "de"
                                << "&Datei"
                                << "1 Erdbeben gefunden"
                                << "Aktualisiert um"
                                << "Magnitude"
                                << "Tiefe:";
        // The empty start of the status text makes the test skip that check for this row.
        QTest::newRow("Japanese") << "ja"
                                  << "ファイル(&F)"
                                  << "1 件の地震"
                                  << ""
                                  << "マグニチュード"
                                  << "深さ:";
        // A language without a translation must leave the whole window in English, with no empty
        // texts.
        QTest::newRow("unknown language: English") << "xx"
                                                   << "&File"
                                                   << "1 earthquake found"
                                                   << "Updated at"
                                                   << "Magnitude"
                                                   << "Depth:";
    }
    void windowSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, fileMenu);
        QFETCH(QString, count);
        QFETCH(QString, statusStart);
        QFETCH(QString, magnitudeTitle);
        QFETCH(QString, detailCaption);
        speak(language);
        // The labels are read straight after this call without waiting, so the test relies on the
        // feed having arrived when launch() returns.
        m_fixture->launch();
        QCOMPARE(app()->window()->menuBar()->actions().first()->text(), fileMenu);
        QCOMPARE(app()->numberOfEarthquakesLabel()->text(), count);
        if (!statusStart.isEmpty()) {
            QVERIFY2(app()->elapsedTimeLabel()->text().startsWith(statusStart),
                     qPrintable(app()->elapsedTimeLabel()->text()));
        }
        // The titles are gathered and searched, so the test does not depend on the order of the
        // columns. On failure the whole list is printed.
        QStringList titles;
        QAbstractItemModel* model = app()->tableView()->model();
        for (int i = 0; i < model->columnCount(); ++i) {
            titles << model->headerData(i, Qt::Horizontal).toString();
        }
        QVERIFY2(titles.contains(magnitudeTitle), qPrintable(titles.join(QLatin1Char('|'))));
        QWidget* detail = open(QStringLiteral("detail"));
        QStringList captions;
        for (QLabel* label : detail->findChildren<QLabel*>()) {
            captions << label->text();
        }
        QVERIFY2(captions.contains(detailCaption), qPrintable(captions.join(QLatin1Char('|'))));
    }

    // Qt's own buttons (OK, Cancel) come in the language too, where the distribution ships
    // Qt's translations.
    void standardButtonsSpeakTheLanguage()
    {
        // Without this file the button would keep its English text whatever the application does,
        // so the test is skipped rather than failed.
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_de.qm"))) {
            QSKIP("Qt's own translations are not installed (qt6-translations-l10n)");
        }
        speak(QStringLiteral("de"));
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    }

    void pluralFormsOfTheLanguage_data()
    {
        // The count is both the number of earthquakes found and the number left over in the
        // summary. An empty last column leaves the summary out.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("countLine");
        QTest::addColumn<QString>("more");
        QTest::newRow("English, one") << "en" << 1 << "1 earthquake found"
                                      << "and 1 more";
        QTest::newRow("English, two") << "en" << 2 << "2 earthquakes found"
                                      << "and 2 more";
        QTest::newRow("German, one") << "de" << 1 << "1 Erdbeben gefunden"
                                     << "und 1 weiteres";
        QTest::newRow("German, three") << "de" << 3 << "3 Erdbeben gefunden"
                                       << "und 3 weitere";
        // French uses the singular for 0, where English would use the plural.
        QTest::newRow("French, none: singular") << "fr" << 0 << "0 séisme trouvé"
                                                << "";
        QTest::newRow("French, two") << "fr" << 2 << "2 séismes trouvés"
                                     << "et 2 autres";
        QTest::newRow("Spanish, five") << "es" << 5 << "5 terremotos encontrados"
                                       << "y 5 más";
        QTest::newRow("Italian, one") << "it" << 1 << "1 terremoto trovato"
                                      << "e 1 altro";
        // The number moves behind the word in the plural but not in the singular, so each form
        // needs its whole sentence translated, not just a word.
        QTest::newRow("Italian, four") << "it" << 4 << "4 terremoti trovati"
                                       << "e altri 4";
        QTest::newRow("Japanese, one form") << "ja" << 7 << "7 件の地震"
                                            << "ほか 7 件";
        QTest::newRow("Turkish, one form") << "tr" << 2 << "2 deprem bulundu"
                                           << "ve 2 tane daha";
    }
    void pluralFormsOfTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, countLine);
        QFETCH(QString, more);
        speak(language);
        QCOMPARE(countLineText(count), countLine);
        // A summary that lists the strongest few and counts `count` more.
        std::vector<TremlaDetailsPtr> announced;
        // Ten records cover the largest count in the table, 7, as long as the number of single
        // notifications is at most 3.
        const QByteArray document = testsupport::feedDocument({{"a", "A"},
                                                               {"b", "B"},
                                                               {"c", "C"},
                                                               {"d", "D"},
                                                               {"e", "E"},
                                                               {"f", "F"},
                                                               {"g", "G"},
                                                               {"h", "H"},
                                                               {"i", "I"},
                                                               {"j", "J"}},
                                                              newestMs);
        const ParseResult parsed = parseFeed(document, false, 0.0f, std::nullopt);
        // Guards the loop below, which would otherwise read past the end of the records if the
        // limit or a count grew.
        QVERIFY(parsed.records.size() >= size_t(notify::maximumSingleNotifications) + count);
        // Takes the limit plus count records, so that exactly count of them are left for the
        // closing line.
        for (size_t i = 0; i < notify::maximumSingleNotifications + size_t(count); ++i) {
            announced.push_back(parsed.records[i]);
        }
        notify::NotificationRules rules;
        rules.magnitudeWarning = 1.0f;
        if (!more.isEmpty()) {
            const std::vector<notify::DesktopNotification> notifications =
                notify::desktopNotificationsFor(announced, rules);
            QVERIFY(!notifications.empty());
            // The line that counts the rest is the last line of the last notification.
            QCOMPARE(notifications.back().bodyLines.last(), more);
        }
    }

    // One decimal separator in a window: under a German locale the list writes magnitudes
    // with a point, and so do the status line's feed, the notifications and the titles of
    // the catalogue's searches.
    void magnitudesTakeTheListsPointInEveryLocale()
    {
        // The number format, Qt's default locale and the language are separate settings. All three
        // are made German, so a comma from any of them would show up.
        platform::setFormattingLocale(QStringLiteral("de_DE"));
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        speak(QStringLiteral("de"));
        m_fixture->launch();
        // The column is found by its identifier, which stays the same when the title is translated
        // or the columns change places.
        const QString listed = app()
                                   ->tableModel()
                                   ->index(0, app()->tableModel()->columnIdentifiers().indexOf(
                                                  QStringLiteral("magnitude")))
                                   .data()
                                   .toString();
        // German number formatting would write 3,0.
        QCOMPARE(listed, QStringLiteral("3.0"));
        QCOMPARE(StatusModel::feedDescription(1, true, 2.5f),
                 QStringLiteral("M2.5+ · letzter Tag"));
        QCOMPARE(StatusModel::feedDescription(2, true, 4.25f),
                 QStringLiteral("M4.25+ · letzte Woche"));
        QCOMPARE(notify::magnitudeText(6.2f), QStringLiteral("M6.2"));
        // The default locale belongs to the whole process, so it is put back for the tests that
        // follow.
        QLocale::setDefault(QLocale::c());
    }

    void windowsFitTheirTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        // Seven languages and six windows make 42 rows, each with its own launch, so a failure
        // names both the language and the window.
        for (const QString& language : allLanguages()) {
            for (const char* window :
                 {"main", "detail", "map", "preferences", "about", "catalogue search"}) {
                QTest::addRow("%s, %s", qPrintable(language), window) << language << window;
            }
        }
    }
    // At its first size every text of a window shows whole: each label, button, group title
    // and column title fits the place the layout gives it.
    void windowsFitTheirTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        // The language is set before the launch, so the windows are laid out around the translated
        // texts from the start.
        speak(language);
        m_fixture->launch();
        QWidget* shown = open(window);
        // Sizes are final only once the window is on screen; measured earlier, the widgets could
        // still have sizes the layout has not set.
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const QStringList faults = cutOffTexts(shown);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

// Supplies main() with the application object that the widgets in these tests need.
QTEST_MAIN(TestTranslations)
#include "tst_Translations.moc"
