#include "platform/widgets/history_combo_box.h"

#include <QLineEdit>

HistoryComboBox::HistoryComboBox(QWidget* parent) : QComboBox(parent)
{
    auto* edit = new QLineEdit(this);
    // Connected before the box connects its own handler, and again after it: whatever the
    // box activates while an edit ends is not a choice.
    connect(edit, &QLineEdit::editingFinished, this, [this] { editEnding_ = true; });
    setEditable(true);
    setLineEdit(edit);
    connect(edit, &QLineEdit::editingFinished, this, [this] { editEnding_ = false; });
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (!editEnding_)
            emit chosen(index);
    });
    connect(edit, &QLineEdit::returnPressed, this, &HistoryComboBox::enterPressed);
}
