#pragma once
// Rowcell's window: the GB2312 row-cell code of up to four characters.

#include <QMainWindow>
#include <array>

class IDialogs;
class IRandom;
class QLabel;
class QLineEdit;
class QPushButton;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    static QString programTitle();

    Form1(IDialogs& dialogs, IRandom& random, QWidget* parent = nullptr);

    // The row followed at once by the cell, in decimal, of one character (one code point,
    // so an emoji is one): 啊 gives "161", "A" gives "-95-160", and a character that GBK
    // cannot hold gives the code of the "?" written in its place, "-97-160".
    static QString GetQuWei(const QString& character);
    QString RNDsay_EXIT();

    void cmd_check_Click();
    void MENU_EXIT_Click();
    void menu_about_Click();

    QLineEdit* Text_name;
    std::array<QLabel*, 4> Label1{};
    std::array<QLineEdit*, 4> Text1{};
    QPushButton* cmd_check;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    IDialogs& dialogs_;
    IRandom& random_;
};
