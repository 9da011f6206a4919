#pragma once
// When the game resets its repeatable quests: never, daily at a time, weekly on a day at a time, or
// monthly on a day at a time, in the game server's time zone, never the PC's. Kept in the player's
// main folder ("クエストリセット.txt"), so that every character and every PC agrees: one line of
// comma text, "weekly,2,05:00,Asia/Tokyo" (the day 1 Monday to 7 Sunday; of a month 1 to 31, a
// month without it resetting on its last day).

#include <QDateTime>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

inline const QString kResetFile = QStringLiteral("クエストリセット.txt");

struct ResetPeriod {
    enum class Kind { None, Daily, Weekly, Monthly };
    Kind kind = Kind::None;
    int day = 1;
    QTime time{0, 0};
    QByteArray zone = "Asia/Tokyo"; // an IANA name
    bool operator==(const ResetPeriod&) const = default;
};

// A line that is none of the forms, or names a zone this PC does not know, is no reset.
ResetPeriod resetOf(std::string_view line);
// The same, telling such a line apart: nothing.
std::optional<ResetPeriod> readReset(std::string_view line);
std::string resetLine(const ResetPeriod& reset);

// The main folder's; none when there is no file; nothing when its line is none of the forms (cut
// short by a sync tool, say: the reset in force stays). Throws when it cannot be read.
std::optional<ResetPeriod> readResetPeriod(const QString& mainFolder);
// Through the one atomic writer; none removes the file.
void writeResetPeriod(const QString& mainFolder, const ResetPeriod& reset);

// The last reset at or before now, and the next one after it; invalid for none. A reset time that
// a change to daylight saving skips is the first moment after the gap.
QDateTime lastReset(const ResetPeriod& reset, const QDateTime& now);
QDateTime nextReset(const ResetPeriod& reset, const QDateTime& now);

// "毎週 火曜 05:00（Asia/Tokyo）"; "なし".
QString resetText(const ResetPeriod& reset);

} // namespace korvane
