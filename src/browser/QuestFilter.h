#pragma once
// Which quests of the table the grid lists under the nation, area and progress filters. Every
// comparison is of whole texts, byte for byte.

#include "store/Errors.h"
#include "store/LineList.h"
#include "store/QuestChains.h"
#include "store/QuestTable.h"
#include "store/SetAside.h"

#include <optional>

namespace korvane {

// Stored as its index: a new option goes last.
enum class Progress {
    None = -1,
    NotOffered,
    Offered,
    NotCompleted,
    Completed,
    All,
    Repeatable,
    CanStartNow,       // 今できる: not completed, not set aside, every quest it needs completed
    NotDoneThisPeriod, // 今期まだ: repeatable, not completed since the last reset
};
constexpr int kLastProgress = static_cast<int>(Progress::NotDoneThisPeriod);

struct QuestFilter {
    std::optional<std::string> nation; // in force only when chosen from the list
    std::optional<std::string> area;
    Progress progress = Progress::All;
};

// What the options of what to do next read beyond a quest's own flags.
struct NextSteps {
    const QuestChains* chains = nullptr; // none: no quest needs another
    QuestNumbers completed;              // by number
    QuestNumbers doneThisPeriod;         // the repeatables completed since the last reset
};

// For the option: what it reads, read from the table; nothing for an option that reads none.
std::optional<NextSteps> nextStepsFor(Progress progress, const QuestTable& table, const QuestChains& chains,
                                      const QuestNumbers& doneThisPeriod);

struct FilterResult {
    std::vector<std::size_t> lines;  // the quest list's lines admitted, in list order
    std::size_t setAsideLeftOut = 0; // quests set aside that the filters admit, left out
    // A line too short for a field a filter reads stops the pass; lines holds what came before.
    std::optional<KorvaneError> error;
};

// A quest set aside stays out of the list, unless the player shows them.
inline bool leftOutAsSetAside(const QuestShape& shape, const SetAsideList* aside, bool showSetAside) {
    return !showSetAside && aside && aside->count() > 0 && aside->holds(shape);
}

// Reads the flags from each line's shape, and only the nation and area of the line itself. The
// quests set aside (aside, when given) are left out and counted, unless showSetAside. next: what
// the options of what to do next read; without it they admit nothing.
FilterResult filterQuests(const QuestTable& questList, const QuestFilter& filter,
                          const SetAsideList* aside = nullptr, bool showSetAside = false,
                          const NextSteps* next = nullptr);

// Whether the progress option admits the quest; a missing flag counts as another text.
bool admitsProgress(const QuestShape& shape, Progress progress);

} // namespace korvane
