#pragma once
// What to do next, at full size: the 今できる refill beside the nation filter's, a quest shown with
// its chain beside one without, and the repeatables done this period over a journal of a hundred
// thousand lines (in JournalRows).

#include <QString>
#include <benchmark/benchmark.h>

namespace korvane {
class TForm1;
}

namespace korvane::bench {

// Each a refill: the nation turned between two, every progress shown, or only what can start now.
void nationRefill(benchmark::State& state, TForm1& window);
void canStartNowRefill(benchmark::State& state, TForm1& window);
// Each a row selected and its quest shown: one that needs and opens others, or one that does not.
void showQuest(benchmark::State& state, TForm1& window, bool chained);

} // namespace korvane::bench
