/*
 * Checks how NotificationCenter hands named notifications to handlers registered for an observer
 * object. post() runs the handlers before it returns, while postQueued() leaves them to a later
 * turn of the event loop. Many of the tests deal with lifetime: observers removed or destroyed
 * before a delivery or in the middle of one, and a sender destroyed while its post is waiting.
 * Each test has a center of its own, so registrations don't carry over.
 */
#include "platform/NotificationCenter.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtTest>

#include <memory>

using platform::Notification;
using platform::NotificationCenter;

class tst_NotificationCenter final : public QObject
{
    Q_OBJECT
private slots:
    void observerGetsNameFromAnySenderWithUserInfo();
    void postIsSynchronous();
    void queuedPostArrivesInLaterTurn();
    void queuedPostsKeepTheirOrder();
    void removedObserverGetsNothing();
    void removedObserverMissesPendingQueuedPost();
    void removingOneNameKeepsTheOthers();
    void destroyedObserverIsNeverCalled();
    void observerDestroyedByEarlierHandlerIsSkipped();
    void observerRemovingAnotherDuringDelivery();
    void observerRemovingItselfDuringDelivery();
    void queuedPostFromDestroyedSender();
};

// Four posts, of which the one named "B" is filtered out, leaving three. Senders aren't filtered,
// and the notification tells the handler who posted.
void tst_NotificationCenter::observerGetsNameFromAnySenderWithUserInfo()
{
    NotificationCenter center;
    QObject observer;
    QObject senderA;
    QObject senderB;
    QList<Notification> seen;
    center.addObserver(&observer, QStringLiteral("A"),
                       [&](const Notification& n) { seen.append(n); });

    center.post(QStringLiteral("A"), &senderA, {{QStringLiteral("key"), 7}});
    center.post(QStringLiteral("B"), &senderA);
    center.post(QStringLiteral("A"), &senderB);
    center.post(QStringLiteral("A"));

    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen[0].name, QStringLiteral("A"));
    QCOMPARE(seen[0].object, &senderA);
    QCOMPARE(seen[0].userInfo.value(QStringLiteral("key")).toLongLong(), 7);
    QCOMPARE(seen[1].object, &senderB);
    QVERIFY(seen[1].userInfo.isEmpty());
    // A post without a sender arrives with a null object.
    QCOMPARE(seen[2].object, nullptr);
}

// No event loop runs here, so both entries can come only from within post(). They follow the order
// of registration.
void tst_NotificationCenter::postIsSynchronous()
{
    NotificationCenter center;
    QObject first;
    QObject second;
    QStringList calls;
    center.addObserver(&first, QStringLiteral("N"), [&](const Notification&) { calls << "first"; });
    center.addObserver(&second, QStringLiteral("N"),
                       [&](const Notification&) { calls << "second"; });

    center.post(QStringLiteral("N"));

    QCOMPARE(calls, QStringList({"first", "second"}));
}

void tst_NotificationCenter::queuedPostArrivesInLaterTurn()
{
    NotificationCenter center;
    QObject observer;
    QVariantMap info;
    int calls = 0;
    center.addObserver(&observer, QStringLiteral("N"), [&](const Notification& n) {
        ++calls;
        info = n.userInfo;
    });

    center.postQueued(QStringLiteral("N"), nullptr, {{QStringLiteral("errorTitle"), "x"}});
    // Nothing may run inside postQueued() itself.
    QCOMPARE(calls, 0);

    QTRY_COMPARE(calls, 1);
    QCOMPARE(info.value(QStringLiteral("errorTitle")).toString(), QStringLiteral("x"));
    // One more turn after the delivery, to show that the post isn't delivered twice.
    QCoreApplication::processEvents();
    QCOMPARE(calls, 1);
}

// Handlers are registered as A, B but the posts go B, A, B, so a delivery sorted by registration
// would fail.
void tst_NotificationCenter::queuedPostsKeepTheirOrder()
{
    NotificationCenter center;
    QObject observer;
    QStringList order;
    for (const char* name : {"A", "B"}) {
        center.addObserver(&observer, QString::fromLatin1(name),
                           [&](const Notification& n) { order << n.name; });
    }

    center.postQueued(QStringLiteral("B"));
    center.postQueued(QStringLiteral("A"));
    center.postQueued(QStringLiteral("B"));

    QTRY_COMPARE(order, QStringList({"B", "A", "B"}));
}

// Removing an observer without giving a name drops its registrations under both "N" and "M", and
// leaves other observers of "N" alone.
void tst_NotificationCenter::removedObserverGetsNothing()
{
    NotificationCenter center;
    QObject removed;
    QObject kept;
    int removedCalls = 0;
    int keptCalls = 0;
    center.addObserver(&removed, QStringLiteral("N"), [&](const Notification&) { ++removedCalls; });
    center.addObserver(&removed, QStringLiteral("M"), [&](const Notification&) { ++removedCalls; });
    center.addObserver(&kept, QStringLiteral("N"), [&](const Notification&) { ++keptCalls; });

    center.removeObserver(&removed);
    center.post(QStringLiteral("N"));
    center.post(QStringLiteral("M"));

    QCOMPARE(removedCalls, 0);
    QCOMPARE(keptCalls, 1);
}

// Observers are looked up at delivery, not at posting: removal in between is enough to miss the
// notification.
void tst_NotificationCenter::removedObserverMissesPendingQueuedPost()
{
    NotificationCenter center;
    QObject removed;
    QObject witness;
    int removedCalls = 0;
    int witnessCalls = 0;
    center.addObserver(&removed, QStringLiteral("N"), [&](const Notification&) { ++removedCalls; });
    // Registered after the removed observer. Once this one has been called, the other's turn in
    // the same delivery has passed, so its zero count is conclusive.
    center.addObserver(&witness, QStringLiteral("N"), [&](const Notification&) { ++witnessCalls; });

    center.postQueued(QStringLiteral("N"));
    center.removeObserver(&removed);

    QTRY_COMPARE(witnessCalls, 1);
    QCOMPARE(removedCalls, 0);
}

void tst_NotificationCenter::removingOneNameKeepsTheOthers()
{
    NotificationCenter center;
    QObject observer;
    QStringList seen;
    center.addObserver(&observer, QStringLiteral("A"),
                       [&](const Notification& n) { seen << n.name; });
    center.addObserver(&observer, QStringLiteral("B"),
                       [&](const Notification& n) { seen << n.name; });

    center.removeObserver(&observer, QStringLiteral("A"));
    center.post(QStringLiteral("A"));
    center.post(QStringLiteral("B"));

    QCOMPARE(seen, QStringList({"B"}));
}

// The observer is destroyed without being removed first. Both the post already waiting and a
// direct one afterwards have to pass it over.
void tst_NotificationCenter::destroyedObserverIsNeverCalled()
{
    NotificationCenter center;
    auto observer = std::make_unique<QObject>();
    int calls = 0;
    center.addObserver(observer.get(), QStringLiteral("N"), [&](const Notification&) { ++calls; });

    center.postQueued(QStringLiteral("N"));
    observer.reset();
    center.post(QStringLiteral("N"));
    // A count that should stay at zero can't be waited for, so the loop is turned twice to give
    // the queued post its chance.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    QCOMPARE(calls, 0);
}

// The killer is registered first and so runs first, destroying the next observer while the same
// delivery is under way.
void tst_NotificationCenter::observerDestroyedByEarlierHandlerIsSkipped()
{
    NotificationCenter center;
    QObject killer;
    auto victim = std::make_unique<QObject>();
    int victimCalls = 0;
    center.addObserver(&killer, QStringLiteral("N"), [&](const Notification&) { victim.reset(); });
    center.addObserver(victim.get(), QStringLiteral("N"),
                       [&](const Notification&) { ++victimCalls; });

    center.post(QStringLiteral("N"));

    QVERIFY(!victim);
    QCOMPARE(victimCalls, 0);
}

// A removal takes effect within the running delivery, and the observers behind the removed one are
// still reached. The second post makes the handler remove an observer that is already gone, which
// must change nothing.
void tst_NotificationCenter::observerRemovingAnotherDuringDelivery()
{
    NotificationCenter center;
    QObject first;
    QObject second;
    QObject third;
    QStringList calls;
    center.addObserver(&first, QStringLiteral("N"), [&](const Notification&) {
        calls << "first";
        center.removeObserver(&second);
    });
    center.addObserver(&second, QStringLiteral("N"),
                       [&](const Notification&) { calls << "second"; });
    center.addObserver(&third, QStringLiteral("N"), [&](const Notification&) { calls << "third"; });

    center.post(QStringLiteral("N"));
    QCOMPARE(calls, QStringList({"first", "third"}));

    calls.clear();
    center.post(QStringLiteral("N"));
    QCOMPARE(calls, QStringList({"first", "third"}));
}

void tst_NotificationCenter::observerRemovingItselfDuringDelivery()
{
    NotificationCenter center;
    QObject self;
    QObject after;
    int selfCalls = 0;
    int afterCalls = 0;
    // The handler's own captures must stay usable after it removed its registration.
    const QString tag = QStringLiteral("captured text that must survive");
    QString seenTag;
    // tag is captured by value and so lives inside the handler itself. Removing the registration
    // first and reading tag afterwards shows that the center keeps the running handler alive until
    // it returns.
    center.addObserver(&self, QStringLiteral("N"), [&, tag](const Notification&) {
        center.removeObserver(&self);
        ++selfCalls;
        seenTag = tag;
    });
    center.addObserver(&after, QStringLiteral("N"), [&](const Notification&) { ++afterCalls; });

    center.post(QStringLiteral("N"));
    center.post(QStringLiteral("N"));

    QCOMPARE(selfCalls, 1);
    QCOMPARE(seenTag, tag);
    // The removal must not make the delivery skip the next observer: it is called in both posts.
    QCOMPARE(afterCalls, 2);
}

void tst_NotificationCenter::queuedPostFromDestroyedSender()
{
    NotificationCenter center;
    QObject observer;
    auto sender = std::make_unique<QObject>();
    int calls = 0;
    // Starts out non-null, so finding null later proves that the handler wrote it.
    QObject* seenObject = sender.get();
    center.addObserver(&observer, QStringLiteral("N"), [&](const Notification& n) {
        ++calls;
        seenObject = n.object;
    });

    center.postQueued(QStringLiteral("N"), sender.get());
    // Destroyed while the post is waiting. The notification must still arrive, with a null object
    // instead of a dangling pointer.
    sender.reset();

    QTRY_COMPARE(calls, 1);
    QCOMPARE(seenObject, nullptr);
}

// Creates a QCoreApplication without any GUI, which is enough for the queued posts to be
// processed.
QTEST_GUILESS_MAIN(tst_NotificationCenter)
#include "tst_NotificationCenter.moc"
