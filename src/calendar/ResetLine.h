#pragma once
// The clock panel's last line: when the game next resets its repeatable quests, in the server's
// time. A click (or Space) asks to change the reset; each second it looks whether a reset passed.

#include "store/ResetPeriod.h"

#include <QTimer>
#include <QToolButton>
#include <functional>

namespace korvane {

class ResetLine : public QToolButton {
    Q_OBJECT
public:
    explicit ResetLine(QWidget* panel);

    void showReset(const ResetPeriod& reset);
    // What the window reads the time by: the PC's clock, in UTC, unless a test gives another.
    QDateTime now() const { return clock_(); }
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

signals:
    void changeAsked();
    void periodBegan(); // a reset passed while the window was open

private:
    void look();

    ResetPeriod reset_;
    QDateTime start_; // the last reset as last shown
    std::function<QDateTime()> clock_ = [] { return QDateTime::currentDateTimeUtc(); };
    QTimer timer_;
};

} // namespace korvane
