#include "preferences/Stepper.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// Values on the step grid come back from float settings a hair off it (2.6f is
// 2.5999999...); this much slack keeps such a value on its grid point.
constexpr double gridSlack = 1e-4;

QToolButton* makeArrow(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    button->setFixedWidth(18);
    button->setMinimumHeight(6);
    button->setAutoRaise(false);
    return button;
}
} // namespace

Stepper::Stepper(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_up = makeArrow(Qt::UpArrow, this);
    m_down = makeArrow(Qt::DownArrow, this);
    m_up->setAccessibleName(tr("Increase"));
    m_down->setAccessibleName(tr("Decrease"));
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, &Stepper::stepUp);
    connect(m_down, &QToolButton::clicked, this, &Stepper::stepDown);
}

Stepper::~Stepper() = default;

qint64 Stepper::integerValue() const
{
    // A value beyond the integer range saturates instead of overflowing.
    constexpr double limit = 9.0e18;
    if (std::isnan(m_value)) {
        return 0;
    }
    return static_cast<qint64>(std::trunc(std::clamp(m_value, -limit, limit)));
}

void Stepper::setRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
}

void Stepper::setSingleStep(double step)
{
    if (step > 0.0) {
        m_singleStep = step;
    }
}

void Stepper::stepUp()
{
    stepBy(1);
}

void Stepper::stepDown()
{
    stepBy(-1);
}

void Stepper::stepBy(int direction)
{
    if (!isEnabled() || !std::isfinite(m_value)) {
        return;
    }
    // Steps land on the grid minimum + k * step, counted afresh each time, so repeated
    // steps do not pile up rounding errors; a value off the grid moves to its neighbour.
    const double position = (m_value - m_minimum) / m_singleStep;
    double next = 0.0;
    if (direction > 0) {
        if (m_value >= m_maximum) {
            return;
        }
        next = m_minimum + (std::floor(position + gridSlack) + 1.0) * m_singleStep;
        next = std::min(next, m_maximum);
    } else {
        if (m_value <= m_minimum) {
            return;
        }
        next = m_minimum + (std::ceil(position - gridSlack) - 1.0) * m_singleStep;
        next = std::max(next, m_minimum);
    }
    m_value = next;
    emit stepped();
}

void Stepper::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        stepUp();
        break;
    case Qt::Key_Down:
        stepDown();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
