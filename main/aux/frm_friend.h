#pragma once
// The launcher list: outside programs (the allies) kept in the ally list file, added,
// removed and saved by the user, and started from the list. Each line shows
// "[" + name + "]=" + path; the name and the path are kept apart in the line, so either
// may hold "=". The file is read when the window loads and written only by "同盟协议".
// Closing the window unloads it: what was not saved is lost.

#include "main/aux/ally_list.h"

#include <QIcon>
#include <QMainWindow>

class IDialogs;
class IShell;
class QAction;
class QLabel;
class QListWidget;

class Frm_friend : public QMainWindow {
    Q_OBJECT
public:
    struct Services {
        IDialogs& dialogs;
        IShell& shell;
        QString allyListFile;  // "配置/盟军.mirbel" of the program folder
        QString programTitle;
        QIcon icon;            // the main window's
    };

    explicit Frm_friend(Services services, QWidget* parent = nullptr);

    // Caption, icon and the list read afresh from the file.
    void Form_Load();
    bool isLoaded() const { return loaded_; }
    void open_friend();

    void menu_go_Click();
    void List1_DblClick() { menu_go_Click(); }
    void menu_in_Click();
    void menu_out_Click();
    void menu_protoocl_Click();

    // The entries as shown, in list order.
    QList<Ally> allies() const;

    QLabel* Label1;
    QLabel* Label2;
    QListWidget* List1;
    QAction* menu_in;
    QAction* menu_out;
    QAction* menu_go;
    QAction* menu_protoocl;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void append(const Ally& ally);
    // The selected line, or -1.
    int selectedRow() const;
    void say(const QString& text);

    Services s_;
    bool loaded_ = false;
};
