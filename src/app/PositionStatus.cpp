#include "app/PositionStatus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariant>

namespace {
QString noService()
{
    return LocationServiceProbe::tr("There is no location service on this desktop.");
}
} // namespace

PositionStatus positionStatus(const platform::PositionSource& source,
                              const platform::LocationManager* manager, bool serviceMissing)
{
    if (manager && manager->location()) {
        return {};
    }
    if (!manager || !manager->hasSource()) {
        switch (source.kind) {
        case platform::PositionSource::Kind::Off:
            return {LocationServiceProbe::tr("The position source is off."), true};
        case platform::PositionSource::Kind::Nmea:
            return {LocationServiceProbe::tr("The position log %1 cannot be read.")
                        .arg(source.nmeaFile)};
        case platform::PositionSource::Kind::System:
        case platform::PositionSource::Kind::Fixed:
            break;
        }
        return {noService()};
    }
    if (serviceMissing) {
        return {noService()};
    }
    switch (manager->authorizationStatus()) {
    case platform::AuthorizationStatus::Denied:
    case platform::AuthorizationStatus::Restricted:
        return {LocationServiceProbe::tr("Access to your location was refused.")};
    default:
        break;
    }
    if (!manager->isUpdating()) {
        return {LocationServiceProbe::tr("The location service stopped after an error.")};
    }
    return {LocationServiceProbe::tr("No position fix has come yet.")};
}

const QString LocationServiceProbe::serviceName = QStringLiteral("org.freedesktop.GeoClue2");

LocationServiceProbe::LocationServiceProbe(const QString& connectionName, QObject* parent)
    : QObject(parent)
{
    const QDBusConnection bus =
        connectionName.isEmpty() ? QDBusConnection::systemBus() : QDBusConnection(connectionName);
    if (!bus.isConnected()) {
        // Told from the event loop, as an answer of the bus would be.
        QMetaObject::invokeMethod(
            this, [this] { emit answered(false); }, Qt::QueuedConnection);
        return;
    }
    // There when a program owns the name, or when the bus starts one on the first call.
    m_awaited = 2;
    for (const auto& [method, arguments] :
         {std::pair{QStringLiteral("NameHasOwner"), QVariantList{serviceName}},
          std::pair{QStringLiteral("ListActivatableNames"), QVariantList{}}}) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), method);
        call.setArguments(arguments);
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                &LocationServiceProbe::oneAnswered);
    }
}

void LocationServiceProbe::oneAnswered(QDBusPendingCallWatcher* call)
{
    call->deleteLater();
    const QDBusMessage reply = call->reply();
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
        const QVariant value = reply.arguments().constFirst();
        m_present = m_present || (value.typeId() == QMetaType::Bool && value.toBool()) ||
                    value.toStringList().contains(serviceName);
    }
    if (--m_awaited == 0) {
        emit answered(m_present);
    }
}
