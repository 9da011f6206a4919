#pragma once
// What the quest on show needs first and what it opens, each with where the character on show
// stands with it, for the view pane's 前提 row.

#include "store/QuestChains.h"
#include "store/QuestTable.h"
#include "store/SetAside.h"

#include <string>
#include <vector>

namespace korvane {

enum class LinkState { Done, NotYet, SetAside, NoQuest };

struct QuestLink {
    std::uint16_t number = 0;
    LinkState state = LinkState::NoQuest;
    std::string name; // as stored; empty for a number the table has no quest of
    bool operator==(const QuestLink&) const = default;
};

struct QuestLinks {
    std::vector<QuestLink> needs, opens; // in the chains' order: a line's, and ascending
    bool operator==(const QuestLinks&) const = default;
};

// Completed, however set aside: a need done stays done.
QuestLinks questLinks(std::uint16_t quest, const QuestChains& chains, const QuestTable& table,
                      const SetAsideList& aside);

} // namespace korvane
