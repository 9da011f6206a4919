// When repeatable quests reset: each kind of period in the server's zone, across daylight saving,
// and what the file holds.

#include "store/ResetPeriod.h"
#include "store/DataFiles.h"
#include "support/TempFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvane {
namespace {

QDateTime utc(const char* text) {
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

TEST(ResetPeriod, LastAndNextResetInTheServersZone) {
    struct Case {
        const char* line;
        const char* now; // UTC
        const char *last, *next;
    };
    const Case cases[] = {
        // 04:00 in Tokyo: yesterday's 05:00 was the last.
        {"daily,,05:00,Asia/Tokyo", "2026-12-11T19:00:00Z", "2026-12-10T20:00:00Z", "2026-12-11T20:00:00Z"},
        {"daily,,05:00,Asia/Tokyo", "2026-12-11T20:00:00Z", "2026-12-11T20:00:00Z", "2026-12-12T20:00:00Z"},
        // Saturday in Tokyo; Tuesdays at 05:00.
        {"weekly,2,05:00,Asia/Tokyo", "2026-12-11T19:00:00Z", "2026-12-07T20:00:00Z", "2026-12-14T20:00:00Z"},
        // The 31st in a February is its last day; January had one.
        {"monthly,31,00:00,Asia/Tokyo", "2027-02-15T00:00:00Z", "2027-01-30T15:00:00Z",
         "2027-02-27T15:00:00Z"},
        {"monthly,1,00:00,Asia/Tokyo", "2026-12-31T14:00:00Z", "2026-11-30T15:00:00Z",
         "2026-12-31T15:00:00Z"},
        // New York springs forward on 8 March 2026: 05:00 is 10:00 UTC before, 09:00 after.
        {"daily,,05:00,America/New_York", "2026-03-08T09:30:00Z", "2026-03-08T09:00:00Z",
         "2026-03-09T09:00:00Z"},
        {"daily,,05:00,America/New_York", "2026-03-08T08:30:00Z", "2026-03-07T10:00:00Z",
         "2026-03-08T09:00:00Z"},
        // 02:30 does not happen that day: the reset comes once the clocks have gone on.
        {"daily,,02:30,America/New_York", "2026-03-08T12:00:00Z", "2026-03-08T07:30:00Z",
         "2026-03-09T06:30:00Z"},
        // Falling back on 1 November: 05:00 EST again.
        {"weekly,7,05:00,America/New_York", "2026-11-02T00:00:00Z", "2026-11-01T10:00:00Z",
         "2026-11-08T10:00:00Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " at " + c.now);
        const ResetPeriod reset = resetOf(c.line);
        ASSERT_NE(reset.kind, ResetPeriod::Kind::None);
        EXPECT_EQ(lastReset(reset, utc(c.now)), utc(c.last))
            << lastReset(reset, utc(c.now)).toString(Qt::ISODate).toStdString();
        EXPECT_EQ(nextReset(reset, utc(c.now)), utc(c.next))
            << nextReset(reset, utc(c.now)).toString(Qt::ISODate).toStdString();
        EXPECT_EQ(resetOf(resetLine(reset)), reset) << "written as read";
    }
}

TEST(ResetPeriod, WhatIsNoResetAndTheFile) {
    for (const char* line :
         {"", "none,,00:00,Asia/Tokyo", "daily,,25:00,Asia/Tokyo", "weekly,8,05:00,Asia/Tokyo",
          "monthly,,05:00,Asia/Tokyo", "daily,,05:00,Nowhere/Atlantis", "hourly,,05:00,UTC"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(resetOf(line).kind, ResetPeriod::Kind::None);
        EXPECT_FALSE(lastReset(resetOf(line), utc("2026-12-11T19:00:00Z")).isValid());
    }
    QTemporaryDir dir;
    EXPECT_EQ(readResetPeriod(dir.path()), ResetPeriod{}) << "no file";
    test::writeBytes(files::inFolder(dir.path(), kResetFile), "weekly,2,05:0");
    EXPECT_EQ(readResetPeriod(dir.path()), std::nullopt) << "cut short: the reset in force stays";
    const ResetPeriod weekly = resetOf("weekly,2,05:00,Asia/Tokyo");
    writeResetPeriod(dir.path(), weekly);
    EXPECT_EQ(test::readBytes(files::inFolder(dir.path(), kResetFile)), "weekly,2,05:00,Asia/Tokyo\r\n");
    EXPECT_EQ(readResetPeriod(dir.path()), weekly);
    writeResetPeriod(dir.path(), {});
    EXPECT_FALSE(QFile::exists(files::inFolder(dir.path(), kResetFile)));
}

} // namespace
} // namespace korvane
