#include "NextRows.h"

#include "app/TForm1.h"
#include "browser/QuestFilter.h"
#include "browser/StringGrid.h"
#include "widgets/DropDown.h"
#include "widgets/RadioGroup.h"

namespace korvane::bench {
namespace {

template <class W> W* control(TForm1& window, const char* name) {
    return window.findChild<W*>(QString::fromLatin1(name));
}

// The same turns of the nation for both refills, so that only the progress option differs.
void refills(benchmark::State& state, TForm1& window, Progress progress) {
    auto* options = control<RadioGroup>(window, "RadioGroup1");
    auto* nation = control<DropDown>(window, "ComboBox1");
    options->button(static_cast<int>(progress))->click();
    int turn = 0;
    for (auto _ : state) {
        nation->setItemIndex(1 + (turn++ % 2)); // the first two nations after 全国
        emit nation->Change();
    }
    state.counters["listed"] = control<StringGrid>(window, "StringGrid1")->RowCount() - 1;
    nation->setItemIndex(0);
    emit nation->Change();
    options->button(static_cast<int>(Progress::All))->click();
}

} // namespace

void nationRefill(benchmark::State& state, TForm1& window) {
    refills(state, window, Progress::All);
}

void canStartNowRefill(benchmark::State& state, TForm1& window) {
    refills(state, window, Progress::CanStartNow);
}

void showQuest(benchmark::State& state, TForm1& window, bool chained) {
    if (auto* options = control<RadioGroup>(window, "RadioGroup1");
        options->ItemIndex() != static_cast<int>(Progress::All))
        options->button(static_cast<int>(Progress::All))->click();
    const QuestChains& chains = window.checklist().Chains();
    const QuestTable& table = window.checklist().QuestList();
    std::vector<int> rows; // every quest is listed, a row per line
    for (std::size_t line = 0; line < table.shapes().size() && rows.size() < 2; ++line) {
        const std::uint16_t quest = table.shapes()[line].number;
        if (chained == !chains.needs(quest).empty() && chains.opens(quest).empty() != chained)
            rows.push_back(static_cast<int>(line) + 1);
    }
    if (rows.size() < 2)
        return state.SkipWithError("no such quests in the set");
    auto* grid = control<StringGrid>(window, "StringGrid1");
    static int turn = 0; // each repetition moves on from where the last one left the grid
    for (auto _ : state)
        grid->setRow(rows[static_cast<std::size_t>(turn++ % 2)]);
}

} // namespace korvane::bench
