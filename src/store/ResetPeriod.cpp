#include "ResetPeriod.h"

#include "CommaText.h"
#include "DataFiles.h"
#include "LineFile.h"

#include <QFile>
#include <QTimeZone>
#include <algorithm>

namespace korvane {
namespace {

constexpr std::string_view kKinds[] = {"none", "daily", "weekly", "monthly"};

QDate dayOfMonth(int year, int month, int day) {
    const QDate first(year, month, 1);
    return QDate(year, month, std::min(day, first.daysInMonth()));
}

// The reset date of the period that holds d, by the calendar alone.
QDate onOrBefore(const ResetPeriod& reset, QDate d) {
    switch (reset.kind) {
    case ResetPeriod::Kind::Weekly:
        return d.addDays(-((d.dayOfWeek() - reset.day + 7) % 7));
    case ResetPeriod::Kind::Monthly: {
        const QDate inMonth = dayOfMonth(d.year(), d.month(), reset.day);
        if (inMonth <= d)
            return inMonth;
        const QDate before = d.addMonths(-1);
        return dayOfMonth(before.year(), before.month(), reset.day);
    }
    default:
        return d;
    }
}

// The reset date a period before or after (step -1 or 1) the reset date d.
QDate stepped(const ResetPeriod& reset, QDate d, int step) {
    switch (reset.kind) {
    case ResetPeriod::Kind::Weekly:
        return d.addDays(7 * step);
    case ResetPeriod::Kind::Monthly: {
        const QDate month = QDate(d.year(), d.month(), 1).addMonths(step);
        return dayOfMonth(month.year(), month.month(), reset.day);
    }
    default:
        return d.addDays(step);
    }
}

// A time the clocks skip is moved past the gap, as the game's server would reach it.
QDateTime at(const ResetPeriod& reset, QDate d, const QTimeZone& zone) {
    QDateTime when(d, reset.time, zone);
    for (int hour = 1; !when.isValid() && hour <= 3; ++hour)
        when = QDateTime(d, reset.time.addSecs(hour * 3600), zone);
    return when;
}

std::pair<QDate, QDateTime> lastOf(const ResetPeriod& reset, const QDateTime& now) {
    const QTimeZone zone(reset.zone);
    QDate d = onOrBefore(reset, now.toTimeZone(zone).date());
    QDateTime when = at(reset, d, zone);
    if (when > now) {
        d = stepped(reset, d, -1);
        when = at(reset, d, zone);
    }
    return {d, when};
}

} // namespace

ResetPeriod resetOf(std::string_view line) {
    return readReset(line).value_or(ResetPeriod{});
}

std::optional<ResetPeriod> readReset(std::string_view line) {
    const Fields fields = splitCommaText(line);
    if (fields.size() != 4)
        return std::nullopt;
    const auto kind = std::find(std::begin(kKinds), std::end(kKinds), fields[0]);
    const QTime time = QTime::fromString(QString::fromStdString(fields[2]), QStringLiteral("HH:mm"));
    const QByteArray zone = QByteArray::fromStdString(fields[3]);
    bool number = false;
    const int day = QString::fromStdString(fields[1]).toInt(&number);
    ResetPeriod reset{static_cast<ResetPeriod::Kind>(kind - std::begin(kKinds)), number ? day : 1, time,
                      zone};
    const bool dayFits = reset.kind == ResetPeriod::Kind::Weekly    ? number && day >= 1 && day <= 7
                         : reset.kind == ResetPeriod::Kind::Monthly ? number && day >= 1 && day <= 31
                                                                    : true;
    if (kind == std::end(kKinds) || !time.isValid() || !dayFits || !QTimeZone::isTimeZoneIdAvailable(zone))
        return std::nullopt;
    return reset;
}

std::string resetLine(const ResetPeriod& reset) {
    const bool hasDay = reset.kind == ResetPeriod::Kind::Weekly || reset.kind == ResetPeriod::Kind::Monthly;
    return joinCommaText({std::string(kKinds[static_cast<std::size_t>(reset.kind)]),
                          hasDay ? std::to_string(reset.day) : std::string(),
                          reset.time.toString(QStringLiteral("HH:mm")).toStdString(),
                          reset.zone.toStdString()});
}

std::optional<ResetPeriod> readResetPeriod(const QString& mainFolder) {
    const QString path = files::inFolder(mainFolder, kResetFile);
    if (!QFile::exists(path))
        return ResetPeriod{};
    const Lines lines = readLines(path);
    return lines.empty() ? std::nullopt : readReset(lines.front());
}

void writeResetPeriod(const QString& mainFolder, const ResetPeriod& reset) {
    const QString path = files::inFolder(mainFolder, kResetFile);
    if (reset.kind == ResetPeriod::Kind::None)
        QFile::remove(path);
    else
        writeLines(path, Lines{resetLine(reset)});
}

QDateTime lastReset(const ResetPeriod& reset, const QDateTime& now) {
    return reset.kind == ResetPeriod::Kind::None ? QDateTime() : lastOf(reset, now).second;
}

QDateTime nextReset(const ResetPeriod& reset, const QDateTime& now) {
    if (reset.kind == ResetPeriod::Kind::None)
        return {};
    const QDate last = lastOf(reset, now).first;
    return at(reset, stepped(reset, last, 1), QTimeZone(reset.zone));
}

QString resetText(const ResetPeriod& reset) {
    static const QString weekdays[] = {QStringLiteral("月"), QStringLiteral("火"), QStringLiteral("水"),
                                       QStringLiteral("木"), QStringLiteral("金"), QStringLiteral("土"),
                                       QStringLiteral("日")};
    const QString time = reset.time.toString(QStringLiteral("HH:mm"));
    const QString zone = QString::fromLatin1(reset.zone);
    switch (reset.kind) {
    case ResetPeriod::Kind::Daily:
        return QStringLiteral("毎日 %1（%2）").arg(time, zone);
    case ResetPeriod::Kind::Weekly:
        return QStringLiteral("毎週 %1曜 %2（%3）").arg(weekdays[reset.day - 1], time, zone);
    case ResetPeriod::Kind::Monthly:
        return QStringLiteral("毎月 %1 日 %2（%3）").arg(reset.day).arg(time, zone);
    case ResetPeriod::Kind::None:
        break;
    }
    return QStringLiteral("なし");
}

} // namespace korvane
