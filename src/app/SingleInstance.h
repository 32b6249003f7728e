#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

class QLocalServer;

// One window program per user and session. The first run takes the well-known name on the
// session bus and answers the desktop's application interface (org.freedesktop.Application)
// there; without a session bus it listens on a local socket in the user's runtime folder. A
// later run hands its request to the running one and ends.
class SingleInstance final : public QObject
{
    Q_OBJECT
public:
    static const QString serviceName; // org.tremla.Tremla
    static const QString objectPath;  // /org/tremla/Tremla

    // What a run that finds another one running asks of it.
    enum class Request
    {
        Activate,  // show and raise the window
        Background // nothing: it just keeps running
    };
    enum class Outcome
    {
        Primary,   // this run is the one instance: it listens for the next ones
        HandedOver // another one runs and took the request: end with status 0
    };

    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // Becomes the one instance, or hands the request over to the running one. Returns within
    // about a second and a half even when the running one does not answer; error then says
    // why and the outcome is HandedOver (this run must not start a second poller).
    Outcome claim(Request request, QString* error = nullptr);
    // Whether the local socket stands in for the bus (there was no session bus).
    bool usesLocalSocket() const { return m_server != nullptr; }

    // The socket's path: in $XDG_RUNTIME_DIR, else in the temporary folder with the user's id.
    static QString localSocketPath();

    // The desktop's calls of org.freedesktop.Application (called by its adaptor).
    void activate(const QVariantMap& platformData);
    void open(const QStringList& uris, const QVariantMap& platformData);
    // False for an action the program does not have.
    bool activateAction(const QString& name, const QVariantList& parameter,
                        const QVariantMap& platformData);

signals:
    // A later run, or the desktop, asked for the window.
    void activateRequested();
    // The desktop asked for one of the actions: "reload" or "quit".
    void actionRequested(const QString& name);

private:
    Outcome claimOnBus(Request request, QString* error);
    Outcome claimLocalSocket(Request request, QString* error);
    void readLocalRequest();

    QLocalServer* m_server = nullptr;
    bool m_onBus = false;
};
