#pragma once

#include <QWidget>

class QToolButton;

// A pair of up and down arrows beside a text field, like a spin box without its own text.
// The value lives here; only a click (or an arrow key while focused) that changes it emits
// stepped(), so filling the control from the settings never reads as a user's change.
class Stepper final : public QWidget
{
    Q_OBJECT
public:
    explicit Stepper(QWidget* parent = nullptr);
    ~Stepper() override;

    double value() const { return m_value; }
    // Rounded towards zero, as an integer control reads its value.
    qint64 integerValue() const;
    // Any value is kept as given, also one outside the range: steps start from it.
    void setValue(double value) { m_value = value; }

    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    double singleStep() const { return m_singleStep; }
    void setRange(double minimum, double maximum);
    void setSingleStep(double step);

    // One step up or down, as a click on an arrow does.
    void stepUp();
    void stepDown();

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

signals:
    void stepped();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void stepBy(int direction);

    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
    double m_value = 0.0;
    double m_minimum = 0.0;
    double m_maximum = 100.0;
    double m_singleStep = 1.0;
};
