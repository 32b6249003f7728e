#pragma once

#include "NotificationCounter.h"
#include "TestHttpServer.h"

#include <QMap>
#include <QNetworkAccessManager>
#include <QString>

#include <memory>

class TremlaAppDelegate;

namespace testsupport {

class FakePositionSource;
class RecordingAlerts;

// What a test of the running controller stands on, made in its init() and dropped in its
// cleanup(): a fresh settings home with the defaults registered, recording alerts, a feed
// server on 127.0.0.1 with an answer the test can replace, a network manager, counters of the
// ended downloads, a clock the test sets, and the controller on that server.
class AppFixture final
{
public:
    // The controller downloads through network, a plain manager unless one is given.
    explicit AppFixture(std::unique_ptr<QNetworkAccessManager> network = nullptr);
    // The controller goes first, while the manager and the server it uses still stand; then
    // the system clock comes back.
    ~AppFixture();
    AppFixture(const AppFixture&) = delete;
    AppFixture& operator=(const AppFixture&) = delete;

    // ---- settings
    const QString& settingsFile() const { return m_settingsFile; }
    // Reads the settings from that file as the next run of the program does, with the
    // defaults registered.
    void useSettingsFile(const QString& path);
    RecordingAlerts& alerts() { return *m_alerts; }

    // ---- the feed server
    // False when the server could not listen; init() checks it.
    bool isListening() const { return m_listening; }
    TestHttpServer& server() { return m_server; }
    // Until an answer is set, requests are answered from routes() by path, and with a 404
    // page for any other path.
    QMap<QString, HttpResponse>& routes() { return m_routes; }
    void setAnswer(TestHttpServer::Handler answer) { m_answer = std::move(answer); }
    // The same response to every request.
    void setAnswer(const HttpResponse& response);

    QNetworkAccessManager& network() { return *m_network; }

    // ---- the clock
    // Seconds since the reference date; the first call puts the clock on this time.
    void setNow(double now);
    double now() const { return m_now; }

    // ---- the controller
    // The controller the next launch starts: the last one made while it has not been
    // launched, else a new one on the local server without a position source (the desktop's
    // location service would start downloads of its own). A new one stands before the one
    // it replaces goes.
    TremlaAppDelegate& controller();
    // The controller made last, or null.
    TremlaAppDelegate* app() const { return m_app.get(); }
    // Gives controller() a position source that the test drives.
    FakePositionSource& useFakePositionSource();

    void launchWithoutWaiting();
    // Launches and waits until that many downloads in all have ended since the fixture was
    // made.
    void launch(int downloads = 1);

    // ---- downloads that have ended since the fixture was made
    int finished() const { return m_finished.count; }
    int failed() const { return m_failed.count; }
    int downloads() const { return finished() + failed(); }
    void waitForDownloads(int total, int timeoutMs = 10000);
    // Failed downloads do not count.
    void waitForFinished(int total, int timeoutMs = 10000);

private:
    QString m_settingsFile;
    RecordingAlerts* m_alerts = nullptr;
    QMap<QString, HttpResponse> m_routes;
    TestHttpServer::Handler m_answer;
    TestHttpServer m_server;
    bool m_listening = false;
    std::unique_ptr<QNetworkAccessManager> m_network;
    NotificationCounter m_finished;
    NotificationCounter m_failed;
    double m_now = 0.0;
    bool m_clockSet = false;
    std::unique_ptr<TremlaAppDelegate> m_app;
    bool m_launched = false;
};

} // namespace testsupport
