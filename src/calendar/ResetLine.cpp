#include "ResetLine.h"

#include "widgets/Controls.h"

#include <QTimeZone>

namespace korvane {

ResetLine::ResetLine(QWidget* panel) : QToolButton(panel) {
    named(this, "ResetLine1", QStringLiteral("繰り返しクエストのリセット"));
    setAutoRaise(true);
    setFocusPolicy(Qt::StrongFocus);
    setPixelFont(this, 12);
    QPalette palette = this->palette();
    palette.setColor(QPalette::ButtonText, Qt::white);
    setPalette(palette);
    connect(this, &QToolButton::clicked, this, &ResetLine::changeAsked);
    connect(&timer_, &QTimer::timeout, this, &ResetLine::look);
    timer_.start(1000);
    showReset({});
}

void ResetLine::showReset(const ResetPeriod& reset) {
    reset_ = reset;
    start_ = lastReset(reset_, now());
    const QDateTime next = nextReset(reset_, now()).toTimeZone(QTimeZone(reset_.zone));
    setText(next.isValid() ? QStringLiteral("リセット %1").arg(next.toString(QStringLiteral("M/d HH:mm")))
                           : QStringLiteral("リセット なし"));
    setToolTip(
        QStringLiteral("繰り返し可能なクエストのリセット: %1。押すと変えられます").arg(resetText(reset_)));
}

void ResetLine::look() {
    if (reset_.kind == ResetPeriod::Kind::None || lastReset(reset_, now()) == start_)
        return;
    showReset(reset_);
    emit periodBegan();
}

} // namespace korvane
