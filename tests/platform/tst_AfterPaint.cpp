#include "widgets/AfterPaint.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

// Writes "paint" into the log each time the widget it watches is painted.
class PaintLog final : public QObject
{
public:
    PaintLog(QWidget& widget, QStringList& log) : m_log(log) { widget.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            m_log << QStringLiteral("paint");
        }
        return false;
    }

private:
    QStringList& m_log;
};

} // namespace

class tst_AfterPaint final : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    QStringList m_log;
    std::unique_ptr<PaintLog> m_paints;

private slots:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(200, 100);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // The first paints of a new window are over before the test starts.
        QCoreApplication::processEvents();
        m_log.clear();
        m_paints = std::make_unique<PaintLog>(*m_window, m_log);
    }

    void cleanup()
    {
        m_paints.reset();
        m_window.reset();
    }

    // A change shown and work queued behind it: the change reaches the screen first, though a
    // zero timer queued after the change comes before the paint.
    void callsComeAfterThePaintOfWhatChangedBefore()
    {
        QObject context;
        m_window->update();
        platform::callAfterPendingPaints(&context, [this] { m_log << QStringLiteral("first"); });
        QTimer::singleShot(0, &context, [this] { m_log << QStringLiteral("zero timer"); });
        platform::callAfterPendingPaints(&context, [this] { m_log << QStringLiteral("second"); });
        QTRY_COMPARE(m_log.size(), 4);
        QCOMPARE(m_log, (QStringList{"zero timer", "paint", "first", "second"}));
    }

    // Nothing is called for a context that went while the call waited, and what the call holds
    // (a month of records, say) goes with the context.
    void nothingIsCalledOnceTheContextIsGone()
    {
        auto context = std::make_unique<QObject>();
        auto held = std::make_shared<int>(0);
        const std::weak_ptr<int> watched = held;
        bool called = false;
        platform::callAfterPendingPaints(context.get(),
                                         [&called, held = std::move(held)] { called = true; });
        QVERIFY(!watched.expired());
        context.reset();
        QVERIFY(watched.expired());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(!called);
    }
};

QTEST_MAIN(tst_AfterPaint)
#include "tst_AfterPaint.moc"
