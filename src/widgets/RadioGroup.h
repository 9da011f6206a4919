#pragma once
// A group of radio buttons laid out column by column. ItemIndex() is -1 when none is selected;
// Click is sent when the user picks an option, not when the program changes the selection.

#include <QButtonGroup>
#include <QGroupBox>
#include <vector>

namespace korvane {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QStringList& items, int columns, QWidget* parent = nullptr);
    // Each item at its (row, column), for options read across as well as down.
    RadioGroup(const QStringList& items, const std::vector<std::pair<int, int>>& places,
               QWidget* parent = nullptr);

    int ItemIndex() const { return buttons_->checkedId(); }
    void setItemIndex(int index);
    QAbstractButton* button(int index) const { return buttons_->button(index); }

signals:
    void Click();

private:
    QButtonGroup* buttons_;
};

} // namespace korvane
