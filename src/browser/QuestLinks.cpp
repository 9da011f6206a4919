#include "QuestLinks.h"

#include "store/JournalFormat.h"

namespace korvane {
namespace {

QuestLink linkTo(std::uint16_t number, const QuestTable& table, const SetAsideList& aside) {
    const std::string key = questNumberText(number);
    const std::optional<std::size_t> line = table.find(key);
    if (!line)
        return {number, LinkState::NoQuest, {}};
    const QuestShape& shape = table.shapes()[*line];
    const bool done = shape.has(kCompleted) && shape.flag(kCompleted) == "1";
    return {number,
            done                 ? LinkState::Done
            : aside.holds(shape) ? LinkState::SetAside
                                 : LinkState::NotYet,
            splitQuestRecord(table.lines()[*line])[kName]};
}

} // namespace

QuestLinks questLinks(std::uint16_t quest, const QuestChains& chains, const QuestTable& table,
                      const SetAsideList& aside) {
    QuestLinks links;
    for (const std::uint16_t need : chains.needs(quest))
        links.needs.push_back(linkTo(need, table, aside));
    for (const std::uint16_t next : chains.opens(quest))
        links.opens.push_back(linkTo(next, table, aside));
    return links;
}

} // namespace korvane
