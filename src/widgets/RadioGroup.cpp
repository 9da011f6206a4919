#include "RadioGroup.h"

#include <QGridLayout>
#include <QRadioButton>

namespace korvane {

namespace {

// Down each column in turn.
std::vector<std::pair<int, int>> downColumns(qsizetype items, int columns) {
    const int perColumn = (static_cast<int>(items) + columns - 1) / columns;
    std::vector<std::pair<int, int>> places;
    for (int i = 0; i < items; ++i)
        places.emplace_back(i % perColumn, i / perColumn);
    return places;
}

} // namespace

RadioGroup::RadioGroup(const QStringList& items, int columns, QWidget* parent)
    : RadioGroup(items, downColumns(items.size(), columns), parent) {}

RadioGroup::RadioGroup(const QStringList& items, const std::vector<std::pair<int, int>>& places,
                       QWidget* parent)
    : QGroupBox(parent), buttons_(new QButtonGroup(this)) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], this);
        buttons_->addButton(radio, i);
        const auto [row, column] = places[static_cast<std::size_t>(i)];
        layout->addWidget(radio, row, column);
    }
    connect(buttons_, &QButtonGroup::idClicked, this, [this] { emit Click(); });
}

void RadioGroup::setItemIndex(int index) {
    if (index >= 0) {
        buttons_->button(index)->setChecked(true);
        return;
    }
    // An exclusive group never lets its last button go; loosen it for a moment.
    buttons_->setExclusive(false);
    if (QAbstractButton* checked = buttons_->checkedButton())
        checked->setChecked(false);
    buttons_->setExclusive(true);
}

} // namespace korvane
