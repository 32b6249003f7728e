#include "app/TremlaAppDelegate.h"
#include "app/TremlaTextField.h"
#include "platform/BundleInfo.h"

#include "AppFixture.h"
#include "RecordingPlatform.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// The opened address as text, with every percent-encoding kept but letters outside ASCII shown
// as they are (QUrl holds é and %C3%A9 alike).
QString urlText(const QUrl& url)
{
    return url.toString(QUrl::EncodeSpaces | QUrl::EncodeDelimiters | QUrl::EncodeReserved);
}
} // namespace

// The resources live in the application's static library; outside any namespace, as Qt asks.
static void initResources()
{
    Q_INIT_RESOURCE(tremla);
}

class TestAboutPanel final : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::AppFixture> m_fixture;
    testsupport::RecordingWorkspace* m_workspace = nullptr;

    TremlaAppDelegate* app() const { return m_fixture->app(); }

    QAction* action(const char* name) const
    {
        return app()->window()->findChild<QAction*>(QLatin1String(name));
    }
    TremlaTextField* linkLabel(const QString& name) const
    {
        if (name == u"tremlaURLLabel"_s) {
            return app()->tremlaURLLabel();
        }
        if (name == u"nasaURLLabel"_s) {
            return app()->nasaURLLabel();
        }
        return app()->usgsURLLabel();
    }
    qsizetype panelCount() const { return app()->window()->findChildren<QDialog*>().size(); }

private slots:
    void initTestCase() { initResources(); }

    // A controller that is never launched: the panel needs no feed.
    void init()
    {
        m_fixture = std::make_unique<testsupport::AppFixture>();
        m_workspace = &testsupport::RecordingWorkspace::install();
        m_fixture->controller();
    }

    void cleanup()
    {
        m_fixture.reset();
        platform::setBundleVersionOverride(std::nullopt);
    }

    void versionLine_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("expected");
        QTest::newRow("2.1 build 7") << u"2.1"_s << u"7"_s << u"Version 2.1 (7)"_s;
        QTest::newRow("placeholders are not filled again")
            << u"%2"_s << u"%1"_s << u"Version %2 (%1)"_s;
    }

    void versionLine()
    {
        QFETCH(QString, version);
        QFETCH(QString, build);
        QFETCH(QString, expected);
        platform::setBundleVersionOverride(platform::BundleVersionOverride{version, build});
        app()->showAboutPanel();
        QVERIFY(app()->versionLabel());
        QCOMPARE(app()->versionLabel()->text(), expected);
    }

    void linksShowTheirAddresses_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("address");
        const platform::LinkAddresses addresses = platform::buildLinkAddresses();
        QTest::newRow("product site") << u"tremlaURLLabel"_s << addresses.productSite;
        QTest::newRow("Visible Earth") << u"nasaURLLabel"_s << addresses.visibleEarth;
        QTest::newRow("USGS") << u"usgsURLLabel"_s << addresses.usgsSite;
    }

    void linksShowTheirAddresses()
    {
        QFETCH(QString, label);
        QFETCH(QString, address);
        app()->showAboutPanel();
        TremlaTextField* field = linkLabel(label);
        QVERIFY(field);
        QCOMPARE(field->objectName(), label);
        QVERIFY(field->window() == app()->aboutPanel());
        QCOMPARE(field->text(), address);
        QCOMPARE(field->link(), QUrl(address));
        QVERIFY(field->link().isValid());

        QCOMPARE(field->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(field->palette().color(QPalette::Inactive, QPalette::WindowText),
                 QColor(Qt::blue));
        QVERIFY(field->font().underline());
        const QString family = QFontDatabase::hasFamily(u"Lucida Grande"_s)
                                   ? u"Lucida Grande"_s
                                   : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        QCOMPARE(field->font().family(), family);
        QVERIFY(field->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(field->cursor().shape(), Qt::PointingHandCursor);
    }

    void clickAnywhereOnALinkOpensIt_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QPointF>("where"); // as a fraction of the label's size
        const platform::LinkAddresses addresses = platform::buildLinkAddresses();
        QTest::newRow("product site, middle")
            << u"tremlaURLLabel"_s << addresses.productSite << QPointF(0.5, 0.5);
        QTest::newRow("Visible Earth, top left corner")
            << u"nasaURLLabel"_s << addresses.visibleEarth << QPointF(0.0, 0.0);
        QTest::newRow("USGS, bottom right corner")
            << u"usgsURLLabel"_s << addresses.usgsSite << QPointF(0.99, 0.99);
    }

    void clickAnywhereOnALinkOpensIt()
    {
        QFETCH(QString, label);
        QFETCH(QString, address);
        QFETCH(QPointF, where);
        app()->showAboutPanel();
        TremlaTextField* field = linkLabel(label);
        QVERIFY(field);
        const QPoint point(static_cast<int>(where.x() * field->width()),
                           static_cast<int>(where.y() * field->height()));
        QTest::mouseClick(field, Qt::LeftButton, {}, point);
        QCOMPARE(m_workspace->opened, QList<QUrl>{QUrl(address)});
        // The cursor is the pointing hand wherever the pointer is on the field.
        QTest::mouseMove(field, point);
        QCOMPARE(field->cursor().shape(), Qt::PointingHandCursor);
    }

    void releasingOutsideOrWithAnotherButtonOpensNothing()
    {
        app()->showAboutPanel();
        TremlaTextField* field = app()->tremlaURLLabel();
        QVERIFY(field);
        const QPoint inside = field->rect().center();
        QTest::mousePress(field, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(field, Qt::LeftButton, {}, QPoint(field->width() + 20, inside.y()));
        QTest::mouseClick(field, Qt::RightButton, {}, inside);
        QCOMPARE(m_workspace->opened, QList<QUrl>{});
    }

    void showingWhileVisibleChangesNothing()
    {
        app()->showAboutPanel();
        QPointer<QDialog> panel = app()->aboutPanel();
        QVERIFY(panel);
        QVERIFY(panel->isVisible());
        QPointer<QLabel> version = app()->versionLabel();
        version->setText(u"left as it was"_s);
        app()->tremlaURLLabel()->setText(u"left as well"_s);

        app()->showAboutPanel();
        QCOMPARE(app()->aboutPanel(), panel.data());
        QCOMPARE(app()->versionLabel(), version.data());
        QCOMPARE(version->text(), u"left as it was"_s);
        QCOMPARE(app()->tremlaURLLabel()->text(), u"left as well"_s);
        QCOMPARE(panelCount(), 1);
    }

    void showingAfterCloseLoadsAFreshPanel()
    {
        const platform::LinkAddresses addresses = platform::buildLinkAddresses();
        app()->showAboutPanel();
        QPointer<QDialog> first = app()->aboutPanel();
        QPointer<QLabel> firstVersion = app()->versionLabel();
        const QString versionText = firstVersion->text();
        firstVersion->setText(u"stale"_s);

        app()->closeAboutPanel();
        QVERIFY(!first->isVisible());
        // The controller keeps nothing alive: the closed panel and its labels go away.
        QTRY_VERIFY(first.isNull());
        QVERIFY(firstVersion.isNull());
        QVERIFY(!app()->aboutPanel());
        QVERIFY(!app()->versionLabel());
        QVERIFY(!app()->tremlaURLLabel());

        app()->showAboutPanel();
        QVERIFY(app()->aboutPanel());
        QVERIFY(app()->aboutPanel()->isVisible());
        QCOMPARE(app()->versionLabel()->text(), versionText);
        QCOMPARE(app()->tremlaURLLabel()->text(), addresses.productSite);
        QCOMPARE(app()->nasaURLLabel()->text(), addresses.visibleEarth);
        QCOMPARE(app()->usgsURLLabel()->text(), addresses.usgsSite);
        QCOMPARE(panelCount(), 1);
    }

    void aHiddenPanelIsReplaced()
    {
        app()->showAboutPanel();
        QPointer<QDialog> first = app()->aboutPanel();
        first->hide();
        app()->showAboutPanel();
        QVERIFY(first.isNull());
        QVERIFY(app()->aboutPanel());
        QVERIFY(app()->aboutPanel()->isVisible());
        QCOMPARE(panelCount(), 1);
    }

    void closeButtonClosesThePanel()
    {
        app()->showAboutPanel();
        QPointer<QDialog> panel = app()->aboutPanel();
        auto* buttons = panel->findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QPushButton* close = buttons->button(QDialogButtonBox::Close);
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        QTRY_VERIFY(panel.isNull());
    }

    void closingBeforeAnyPanelDoesNothing()
    {
        QVERIFY(!app()->aboutPanel());
        app()->closeAboutPanel();
        QVERIFY(!app()->aboutPanel());
        QVERIFY(!app()->versionLabel());
        QCOMPARE(panelCount(), 0);
        QCOMPARE(m_workspace->opened, QList<QUrl>{});
    }

    void feedbackMail_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QByteArray>("handedOn"); // what the mail program is given

        const QString body = u"BODY=Hi%20Taver%2C%0A%0APlease%20find%20the%20following%20issues"
                             "%20with%20Tremla.%0AMy%20Tremla%20Bundle%20Version%3A%20"_s;
        const QString tail = u".%0A%0AThe%20issues%20are%3A%0A%0A"_s;
        const QString version21 = u"2.1%2C%20Build%20Version%3A%207"_s;

        const QString plain =
            u"mailto:feedback@tremla.org?SUBJECT=Tremla%20Feedback&"_s + body + version21 + tail;
        QTest::newRow("version 2.1, build 7")
            << u"feedback@tremla.org"_s << u"2.1"_s << u"7"_s << plain << plain.toLatin1();

        const QString plus =
            u"mailto:tremla-feedback%2Bbeta@example.org?SUBJECT=Tremla%20Feedback&"_s + body +
            version21 + tail;
        QTest::newRow("plus encoded, at sign, full stop and hyphen kept")
            << u"tremla-feedback+beta@example.org"_s << u"2.1"_s << u"7"_s << plus
            << plus.toLatin1();

        const QString accented = u"mailto:feedback@tremla.org?SUBJECT=Tremla%20Feedback&"_s + body +
                                 u"2.1\u00e9%2C%20Build%20Version%3A%207"_s + tail;
        QTest::newRow("letter outside ASCII in the version")
            << u"feedback@tremla.org"_s << u"2.1\u00e9"_s << u"7"_s << accented
            << QString(accented).replace(u"\u00e9"_s, u"%C3%A9"_s).toLatin1();
    }

    void feedbackMail()
    {
        QFETCH(QString, address);
        QFETCH(QString, version);
        QFETCH(QString, build);
        QFETCH(QString, expected);
        QFETCH(QByteArray, handedOn);
        platform::setBundleVersionOverride(platform::BundleVersionOverride{version, build});
        platform::LinkAddresses addresses = platform::buildLinkAddresses();
        addresses.feedback = address;
        app()->setLinkAddresses(addresses);

        app()->emailDeveloperAction();
        QCOMPARE(m_workspace->opened.size(), 1);
        const QUrl url = m_workspace->opened.first();
        QVERIFY2(url.isValid(), qPrintable(url.errorString()));
        QCOMPARE(urlText(url), expected);
        QCOMPARE(url.toEncoded(), handedOn);
        QCOMPARE(url.path(QUrl::FullyDecoded), address);
        QVERIFY(!app()->aboutPanel());
    }

    void helpMenuSendsTheActions()
    {
        platform::LinkAddresses addresses = platform::buildLinkAddresses();
        addresses.storePage = u"appstream://org.example.Elsewhere"_s;
        app()->setLinkAddresses(addresses);
        for (const char* name : {"actionAbout", "actionSendFeedback", "actionStorePage"}) {
            QVERIFY2(action(name) && action(name)->isEnabled(), name);
        }

        action("actionStorePage")->trigger();
        QCOMPARE(m_workspace->opened, QList<QUrl>{QUrl(addresses.storePage)});

        action("actionSendFeedback")->trigger();
        QCOMPARE(m_workspace->opened.size(), 2);
        QCOMPARE(m_workspace->opened.at(1).scheme(), u"mailto"_s);
        QCOMPARE(m_workspace->opened.at(1).path(), addresses.feedback);

        QVERIFY(!app()->aboutPanel());
        action("actionAbout")->trigger();
        QVERIFY(app()->aboutPanel());
        QVERIFY(app()->aboutPanel()->isVisible());
        QCOMPARE(app()->aboutPanel()->windowTitle(), u"About Tremla"_s);
    }

    // The software centre finds the component only by its exact id, capitals included.
    void storePageNamesOurComponentExactly()
    {
        app()->openMASAction();
        QCOMPARE(m_workspace->opened.size(), 1);
        const QUrl url = m_workspace->opened.first();
        QCOMPARE(url.scheme(), u"appstream"_s);
        const QString id = QStringLiteral(TREMLA_TEST_APP_ID);
        QVERIFY(id != id.toLower());
        QCOMPARE(url.toEncoded(), (u"appstream:"_s + id).toLatin1());
    }
};

QTEST_MAIN(TestAboutPanel)
#include "tst_AboutPanel.moc"
