#include "ChainLinks.h"

#include "store/JournalFormat.h"
#include "store/UiText.h"
#include "widgets/Controls.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace korvane {
namespace {

// Buttons the row holds before the rest go in a menu: the pane is 476 pixels wide there.
constexpr int kShown = 6;

// Enter shows the quest as Space does: the row reads as links.
class LinkButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            return click();
        QToolButton::keyPressEvent(event);
    }
};

QString stateName(LinkState state) {
    switch (state) {
    case LinkState::Done:
        return QStringLiteral("済");
    case LinkState::NotYet:
        return QStringLiteral("未");
    case LinkState::SetAside:
        return QStringLiteral("見送り");
    case LinkState::NoQuest:
        break;
    }
    return QStringLiteral("クエストなし");
}

QString described(const QuestLink& link) {
    return link.name.empty()
               ? QStringLiteral("クエスト %1: %2")
                     .arg(toUi(questNumberText(link.number)), stateName(link.state))
               : QStringLiteral("クエスト %1「%2」: %3")
                     .arg(toUi(questNumberText(link.number)), toUi(link.name), stateName(link.state));
}

} // namespace

QString linkCaption(const QuestLink& link) {
    return QStringLiteral("%1 %2").arg(toUi(questNumberText(link.number)), stateName(link.state));
}

ChainLinks::ChainLinks(QWidget* parent) : QWidget(parent), row_(new QHBoxLayout(this)) {
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(2);
    showLinks({});
}

void ChainLinks::showLinks(const QuestLinks& links) {
    if (shown_ == links)
        return;
    shown_ = links;
    // Later, not now: the button clicked may be what asked for the quest now shown.
    while (QLayoutItem* item = row_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    int shown = 0;
    LinkButton* more = nullptr;
    QMenu* rest = nullptr;
    const auto add = [&](const std::vector<QuestLink>& part) {
        if (part.empty())
            row_->addWidget(textLabel(QStringLiteral("なし"), this));
        for (const QuestLink& link : part) {
            const std::uint16_t number = link.number;
            if (shown++ >= kShown) {
                if (!more) {
                    more = new LinkButton(this);
                    rest = new QMenu(more);
                }
                rest->addAction(described(link), this, [this, number] { emit questAsked(number); });
                continue;
            }
            auto* button = new LinkButton(this);
            button->setText(linkCaption(link));
            button->setAutoRaise(true);
            button->setFocusPolicy(Qt::StrongFocus);
            button->setToolTip(described(link));
            button->setAccessibleName(described(link));
            connect(button, &QToolButton::clicked, this, [this, number] { emit questAsked(number); });
            row_->addWidget(button);
        }
    };
    add(links.needs);
    row_->addWidget(textLabel(QStringLiteral("　次:"), this));
    add(links.opens);
    if (more) {
        more->setText(QStringLiteral("ほか %1 件").arg(rest->actions().size()));
        more->setAutoRaise(true);
        more->setFocusPolicy(Qt::StrongFocus);
        more->setPopupMode(QToolButton::InstantPopup);
        more->setMenu(rest);
        row_->addWidget(more);
    }
    row_->addStretch();
}

} // namespace korvane
