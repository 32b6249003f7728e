#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace platform {

// Keeps a top-level window's size and position (and whether it is maximised) in the user
// defaults under a key of its own, so the window reopens where the user left it. The stored
// geometry is put back at once, kept within the available screens; a value that cannot be
// read leaves the window as its interface file made it. From then on every move and resize
// is stored. Owned by the window.
class WindowGeometryKeeper final : public QObject
{
    Q_OBJECT
public:
    static WindowGeometryKeeper* attach(QWidget* window, const QString& key);

    QString key() const { return m_key; }
    // Whether a stored geometry was put back when the keeper was attached.
    bool restored() const { return m_restored; }
    // Stores the window's geometry now.
    void store();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowGeometryKeeper(QWidget* window, const QString& key);
    bool restore();

    QWidget* m_window;
    QString m_key;
    bool m_restored = false;
};

} // namespace platform
