#include "PeriodProgress.h"

#include "store/Numbers.h"
#include "store/QuestDates.h"

namespace korvane {

QuestNumbers completedSince(const Journal& journal, std::int64_t since) {
    QuestNumbers done;
    const std::vector<std::optional<std::int64_t>> times = completionTimes(journal);
    for (std::size_t number = 1; number < times.size() && number < done.size(); ++number)
        if (times[number] && *times[number] >= since)
            done.set(number);
    return done;
}

QString periodText(const PeriodProgress& period, const Quest& quest) {
    if (!period.active() || !quest.flag(kRepeatable))
        return {};
    return period.done().test(fourDigitNumber(quest.number)) ? QStringLiteral("　今期 済")
                                                             : QStringLiteral("　今期 まだ");
}

void PeriodProgress::setReset(const ResetPeriod& reset) {
    reset_ = reset;
    journal_ = nullptr; // looked at again whatever the journal holds
}

bool PeriodProgress::update(const Journal& journal, const QDateTime& now) {
    const QDateTime start = lastReset(reset_, now);
    if (journal_ == &journal && seen_ == journal.entries().size() && start == start_)
        return false;
    journal_ = &journal;
    seen_ = journal.entries().size();
    start_ = start;
    done_ = start.isValid() ? completedSince(journal, start.toSecsSinceEpoch()) : QuestNumbers();
    return true;
}

} // namespace korvane
