#pragma once
// The settings window: the font sizes of the main window's English label and of its text
// box, each stepped with its arrows and applied with its "立即生效", and how the text box
// scrolls during follow-along. It keeps nothing of its own: the three choices are the
// program-wide label_SIZE, txt_SIZE and scroll_MODE. The sizes reach the main window
// through the two signals. Closing it unloads it; the next use loads it again.

#include <QIcon>
#include <QWidget>

struct Globals;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class Frm_set : public QWidget {
    Q_OBJECT
public:
    // `icon` is the main window's.
    Frm_set(Globals& g, const QIcon& icon, QWidget* parent = nullptr);

    // Caption, icon, the two sizes in force and the scroll mode in force.
    void Form_Load();
    bool isLoaded() const { return loaded_; }

    void UpDown_labelsize_DownClick();
    void UpDown_labelsize_UpClick();
    void UpDown_txtsize_DownClick();
    void UpDown_txtsize_UpClick();
    void cmd_label_size_Click();
    void Cmd_txt_size_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();

    QGroupBox* Frame3;
    QRadioButton *Option1, *Option2, *Option3;
    QGroupBox* Frame2;
    QLineEdit* Text_label;
    QToolButton *UpDown_labelsize_up, *UpDown_labelsize_down;
    QPushButton* cmd_label_size;
    QGroupBox* Frame1;
    QLineEdit* Text_size;
    QToolButton *UpDown_txtsize_up, *UpDown_txtsize_down;
    QPushButton* Cmd_txt_size;

signals:
    // The label's / the text's size is to take effect in the main window now.
    void labelSizeApplied(qint16 points);
    void textSizeApplied(qint16 points);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Globals& g_;
    QIcon icon_;
    bool loaded_ = false;
};
