#pragma once
// Which quests the character on show completed since the game's last reset, read from the journal:
// a completion in force made at or after the reset. The completed flag keeps meaning "done at least
// once", and no file is written at a reset, so two PCs never part over one.

#include "store/Journal.h"
#include "store/Quest.h"
#include "store/QuestChains.h"
#include "store/ResetPeriod.h"

#include <QDateTime>

namespace korvane {

class PeriodProgress {
public:
    void setReset(const ResetPeriod& reset);
    const ResetPeriod& reset() const { return reset_; }
    bool active() const { return reset_.kind != ResetPeriod::Kind::None; }

    // Reads the journal again when it grew, another was given, or a reset passed since the last
    // look; true when it did.
    bool update(const Journal& journal, const QDateTime& now);
    const QuestNumbers& done() const { return done_; }
    // The last reset as last looked at; invalid when there is none.
    const QDateTime& periodStart() const { return start_; }

private:
    ResetPeriod reset_;
    QDateTime start_;
    const Journal* journal_ = nullptr;
    std::size_t seen_ = 0;
    QuestNumbers done_;
};

// "　今期 済" or "　今期 まだ" for a repeatable quest once a reset is set; empty otherwise.
QString periodText(const PeriodProgress& period, const Quest& quest);

// The quests whose completion in force the journal dates at or after since (seconds since the epoch).
QuestNumbers completedSince(const Journal& journal, std::int64_t since);

} // namespace korvane
