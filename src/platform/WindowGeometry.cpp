#include "WindowGeometry.h"

#include "UserDefaults.h"

#include <QEvent>
#include <QWidget>

namespace platform {

WindowGeometryKeeper* WindowGeometryKeeper::attach(QWidget* window, const QString& key)
{
    return new WindowGeometryKeeper(window, key);
}

WindowGeometryKeeper::WindowGeometryKeeper(QWidget* window, const QString& key)
    : QObject(window), m_window(window), m_key(key)
{
    m_restored = restore();
    m_window->installEventFilter(this);
}

bool WindowGeometryKeeper::restore()
{
    // Stored as base64 text: the settings file stays plain text a user can read and edit.
    const QVariant stored = UserDefaults::standard().valueForKey(m_key);
    if (stored.typeId() != QMetaType::QString && stored.typeId() != QMetaType::QByteArray) {
        return false;
    }
    const auto decoded = QByteArray::fromBase64Encoding(stored.toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) {
        return false;
    }
    // Qt checks the data and moves a window that would lie off every screen back onto one.
    return m_window->restoreGeometry(decoded.decoded);
}

void WindowGeometryKeeper::store()
{
    UserDefaults::standard().setValue(QString::fromLatin1(m_window->saveGeometry().toBase64()),
                                      m_key);
}

bool WindowGeometryKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            // Before the window is shown its geometry is still the one it is being given.
            if (m_window->isVisible()) {
                store();
            }
            break;
        case QEvent::Hide:
            store();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
