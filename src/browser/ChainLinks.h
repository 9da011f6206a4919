#pragma once
// The view pane's 前提 row: what the quest on show needs first, then what it opens, each a button
// that shows that quest (a click, or Enter or Space on it). Past what the row holds, the rest are
// in a menu.

#include "browser/QuestLinks.h"

#include <QHBoxLayout>
#include <QWidget>
#include <optional>

namespace korvane {

class ChainLinks : public QWidget {
    Q_OBJECT
public:
    explicit ChainLinks(QWidget* parent = nullptr);

    void showLinks(const QuestLinks& links);

signals:
    void questAsked(std::uint16_t number);

private:
    QHBoxLayout* row_;
    std::optional<QuestLinks> shown_; // drawn anew only when it changes: a button keeps its focus
};

// "0012 済": the number and where the character stands with it.
QString linkCaption(const QuestLink& link);

} // namespace korvane
