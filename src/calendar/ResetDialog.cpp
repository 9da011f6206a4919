#include "ResetDialog.h"

#include "widgets/Controls.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMessageBox>
#include <QTimeZone>

namespace korvane {

ResetDialog::ResetDialog(const ResetPeriod& reset, QWidget* parent)
    : QDialog(parent), kind_(named(new QComboBox(this), "ComboBox20", QStringLiteral("周期"))),
      weekday_(named(new QComboBox(this), "ComboBox21", QStringLiteral("曜日"))),
      monthDay_(named(new QSpinBox(this), "SpinEdit20", QStringLiteral("日"))),
      time_(named(new QTimeEdit(reset.time, this), "TimeEdit20", QStringLiteral("時刻"))),
      zone_(named(new QComboBox(this), "ComboBox22", QStringLiteral("タイムゾーン"))) {
    setWindowTitle(QStringLiteral("繰り返しクエストのリセット"));
    kind_->addItems(
        {QStringLiteral("なし"), QStringLiteral("毎日"), QStringLiteral("毎週"), QStringLiteral("毎月")});
    kind_->setCurrentIndex(static_cast<int>(reset.kind));
    weekday_->addItems({QStringLiteral("月曜"), QStringLiteral("火曜"), QStringLiteral("水曜"),
                        QStringLiteral("木曜"), QStringLiteral("金曜"), QStringLiteral("土曜"),
                        QStringLiteral("日曜")});
    weekday_->setCurrentIndex(reset.kind == ResetPeriod::Kind::Weekly ? reset.day - 1 : 0);
    monthDay_->setRange(1, 31);
    monthDay_->setValue(reset.kind == ResetPeriod::Kind::Monthly ? reset.day : 1);
    monthDay_->setToolTip(QStringLiteral("その日がない月は、月の最後の日にリセットします"));
    time_->setDisplayFormat(QStringLiteral("HH:mm"));
    zone_->setEditable(true);
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds())
        zone_->addItem(QString::fromLatin1(id));
    zone_->setCurrentText(QString::fromLatin1(reset.zone));
    zone_->setToolTip(QStringLiteral("ゲームのサーバーの時間帯（PC の時間帯ではありません）"));

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("周期"), kind_);
    form->addRow(QStringLiteral("曜日"), weekday_);
    form->addRow(QStringLiteral("日"), monthDay_);
    form->addRow(QStringLiteral("時刻"), time_);
    form->addRow(QStringLiteral("タイムゾーン"), zone_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (kind_->currentIndex() == 0 ||
            QTimeZone::isTimeZoneIdAvailable(zone_->currentText().trimmed().toLatin1()))
            return accept();
        QMessageBox box(QMessageBox::Warning, windowTitle(), {}, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.setText(QStringLiteral("タイムゾーン「%1」はありません。一覧から選んでください")
                        .arg(zone_->currentText()));
        box.exec();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(kind_, &QComboBox::currentIndexChanged, this, &ResetDialog::showKind);
    showKind();
}

void ResetDialog::showKind() {
    const auto kind = static_cast<ResetPeriod::Kind>(kind_->currentIndex());
    weekday_->setEnabled(kind == ResetPeriod::Kind::Weekly);
    monthDay_->setEnabled(kind == ResetPeriod::Kind::Monthly);
    time_->setEnabled(kind != ResetPeriod::Kind::None);
    zone_->setEnabled(kind != ResetPeriod::Kind::None);
}

ResetPeriod ResetDialog::choice() const {
    const auto kind = static_cast<ResetPeriod::Kind>(kind_->currentIndex());
    ResetPeriod reset{kind,
                      kind == ResetPeriod::Kind::Weekly ? weekday_->currentIndex() + 1 : monthDay_->value(),
                      time_->time(), zone_->currentText().trimmed().toLatin1()};
    return resetOf(resetLine(reset));
}

} // namespace korvane
