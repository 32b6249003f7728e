#pragma once

#include <QObject>

class QAbstractItemView;

// Ctrl+Tab and Ctrl+Shift+Tab leave a list as Tab and Shift+Tab do, as in any desktop
// application, rather than doing nothing. Owned by the view.
class TableFocus final : public QObject
{
    Q_OBJECT
public:
    explicit TableFocus(QAbstractItemView* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
