/*
 * Runs the real controller against a local HTTP server, with temporary settings and recorded
 * alerts. The constructor sets up process-wide state before a controller exists; controller() then
 * builds one on demand, and launching starts it. Notification counters tally how its downloads
 * ended, and the wait methods poll them.
 */
#include "AppFixture.h"

#include "FakePositionSource.h"
#include "RecordingPlatform.h"
#include "TestEnvironment.h"

#include "app/TremlaAppDelegate.h"
#include "platform/Clock.h"
#include "platform/LocationManager.h"
#include "platform/UserDefaults.h"
#include "preferences/PreferencesController.h"

#include <QtTest>

namespace testsupport {

AppFixture::AppFixture(std::unique_ptr<QNetworkAccessManager> network)
    : m_settingsFile(useTemporarySettings()), m_server([this](const HttpRequest& request) {
          // Checked at each request, so an answer set while the controller runs applies from the
          // next request on.
          if (m_answer) {
              return m_answer(request);
          }
          return m_routes.value(request.path, HttpResponse::error(404, "<html>missing</html>"));
      }),
      m_network(network ? std::move(network) : std::make_unique<QNetworkAccessManager>()),
      m_finished(notifications::ZKVfetchFinished), m_failed(notifications::ZKVfetchError)
{
    TremlaAppDelegate::initialize();
    PreferencesController::registerDefaults();
    m_alerts = &RecordingAlerts::install();
    m_listening = m_server.listen();
}

AppFixture::~AppFixture()
{
    m_app.reset();
    m_network.reset();
    // The source set by setNow() reads this object and must not outlive it.
    platform::Clock::setSource({});
}

void AppFixture::useSettingsFile(const QString& path)
{
    platform::UserDefaults::setStandardFile(path);
    PreferencesController::registerDefaults();
}

void AppFixture::setAnswer(const HttpResponse& response)
{
    m_answer = [response](const HttpRequest&) { return response; };
}

void AppFixture::setNow(double now)
{
    m_now = now;
    // The installed source reads m_now at each call, so later calls need only change the value.
    if (!m_clockSet) {
        platform::Clock::setSource([this] { return m_now; });
        m_clockSet = true;
    }
}

TremlaAppDelegate& AppFixture::controller()
{
    if (!m_app || m_launched) {
        auto app = std::make_unique<TremlaAppDelegate>(*m_network);
        app->setFeedBaseUrl(m_server.url().toString());
        app->setPositionSource({platform::PositionSource::Kind::Off, {}, {}});
        m_app = std::move(app);
        m_launched = false;
    }
    return *m_app;
}

FakePositionSource& AppFixture::useFakePositionSource()
{
    auto source = std::make_unique<FakePositionSource>();
    FakePositionSource& fake = *source;
    // Call this before launching: after a launch, controller() would replace the running
    // controller with a new, unlaunched one.
    controller().setLocationManager(std::make_unique<platform::LocationManager>(std::move(source)));
    return fake;
}

void AppFixture::launchWithoutWaiting()
{
    TremlaAppDelegate& app = controller();
    m_launched = true;
    app.applicationDidFinishLaunching();
}

void AppFixture::launch(int downloads)
{
    launchWithoutWaiting();
    waitForDownloads(downloads);
}

void AppFixture::waitForDownloads(int total, int timeoutMs)
{
    // The total must match exactly: after launch(1), one reload needs 2, and an overshoot to 3
    // fails at the timeout. A failure returns only from this method, so the caller runs on.
    QTRY_COMPARE_WITH_TIMEOUT(downloads(), total, timeoutMs);
}

void AppFixture::waitForFinished(int total, int timeoutMs)
{
    QTRY_COMPARE_WITH_TIMEOUT(finished(), total, timeoutMs);
}

} // namespace testsupport
