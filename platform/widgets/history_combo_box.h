#pragma once
// An editable combo box whose list is a history that the program keeps: typed text is
// never added to the list, nothing completes what is typed, and `chosen` fires only when
// the learner picks an entry (from the drop-down list or with the arrow keys). The box's
// own matching of the typed text when its editing ends (Enter, or the focus leaving)
// chooses nothing, so Enter acts once, through `enterPressed`, and moving the focus
// away acts not at all.

#include <QComboBox>

class HistoryComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit HistoryComboBox(QWidget* parent = nullptr);

signals:
    void chosen(int index);
    // Return or keypad Enter in the box; the key goes on to the box.
    void enterPressed();

private:
    bool editEnding_ = false;
};
