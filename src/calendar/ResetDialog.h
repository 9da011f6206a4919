#pragma once
// Choosing when the game resets its repeatable quests: the period, its day and time, and the
// server's time zone. The window applies the choice after exec().

#include "store/ResetPeriod.h"

#include <QComboBox>
#include <QDialog>
#include <QSpinBox>
#include <QTimeEdit>

namespace korvane {

class ResetDialog : public QDialog {
    Q_OBJECT
public:
    explicit ResetDialog(const ResetPeriod& reset, QWidget* parent = nullptr);
    ResetPeriod choice() const;

private:
    void showKind();

    QComboBox* kind_;
    QComboBox* weekday_;
    QSpinBox* monthDay_;
    QTimeEdit* time_;
    QComboBox* zone_;
};

} // namespace korvane
