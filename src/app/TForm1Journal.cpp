// The main window's journal: the dates of the quest on show, and the list "記録".

#include "TForm1.h"

#include "browser/JournalDialog.h"
#include "store/Errors.h"
#include "store/Numbers.h"
#include "store/UiText.h"

namespace korvane {

// The journal is read once the window is on the screen, never during the start; and again only
// when the quest, its flags or the journal changed. The 前提 row with it: what the quests it names
// stand at changes with any action.
void TForm1::showQuestDates() {
    ScrollBox1->showLinks(isVisible() ? questLinks(questNumberOf(view_.questOnShow), checklist_->Chains(),
                                                   checklist_->QuestList(), checklist_->SetAside())
                                      : QuestLinks{});
    if (!isVisible() || view_.questOnShow.empty()) {
        ScrollBox1->showDates({});
        view_.datesDrawn.clear();
        return;
    }
    const Quest quest = Quest::fromRecord(checklist_->QuestList().recordOf(view_.questOnShow));
    try {
        // What was done this period changes with the journal and at a reset.
        if (view_.period.active() && view_.period.update(checklist_->journal(), clock_->ResetLine1->now()))
            StringGrid1->viewport()->update();
        const std::string since = checklist_->SetAside().dateOf(view_.questOnShow);
        const QString key = questDatesKey(quest, since, checklist_->journal().entries().size()) +
                            view_.period.periodStart().toString(Qt::ISODate);
        if (key == view_.datesDrawn)
            return;
        view_.datesDrawn = key;
        const QString dates = questDatesLine(checklist_->questDates(view_.questOnShow), quest, since);
        const QString period = periodText(view_.period, quest);
        ScrollBox1->showDates(dates.isEmpty() ? period.trimmed() : dates + period);
    } catch (const KorvaneError& error) {
        // Looked at after every action: said in its place, never as a box each second.
        view_.datesDrawn.clear();
        ScrollBox1->showDates(error.message());
    }
}

// The list "記録"; the quest double-clicked is shown in the grid.
void TForm1::Button16Click() {
    const auto nameOf = [this](std::uint16_t number) {
        return toUi(checklist_->QuestList().recordOf(questNumberText(number))[kName]);
    };
    JournalDialog dialog(checklist_->journal(), nameOf, questNumberOf(view_.questOnShow), this);
    dialog.setWindowTitle(QStringLiteral("記録 — %1").arg(characters_->name()));
    if (dialog.exec() != QDialog::Accepted || !dialog.choice() || !settleTyping(Discards::Editors))
        return;
    showQuest(questNumberText(*dialog.choice()), true);
}

} // namespace korvane
