/*
 * Builds the launcher window and handles its four menu commands and the double click. The list
 * widget is itself the working copy: each item carries the name and the path in data roles of its
 * own, allies() reads them back, and only the save command writes them to the file. Form_Load
 * empties the list and reads the file again, so each reopening shows what was last saved.
 */
#include "main/aux/frm_friend.h"

#include "platform/dialogs.h"
#include "platform/runtime/file_queries.h"
#include "platform/runtime/vb_error.h"
#include "platform/shell.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

// Item data roles that keep the name and the path apart from the shown line, so either may contain
// any character.
constexpr int kNameRole = Qt::UserRole;
constexpr int kPathRole = Qt::UserRole + 1;
const QString kNoName = QStringLiteral("无名战队");

}  // namespace

Frm_friend::Frm_friend(Services services, QWidget* parent) : QMainWindow(parent), s_(std::move(services))
{
    menu_in = menuBar()->addAction(QStringLiteral("盟军入队"), this, &Frm_friend::menu_in_Click);
    menu_out = menuBar()->addAction(QStringLiteral("盟军出队"), this, &Frm_friend::menu_out_Click);
    menu_go = menuBar()->addAction(QStringLiteral("盟军出发"), this, &Frm_friend::menu_go_Click);
    menu_protoocl = menuBar()->addAction(QStringLiteral("同盟协议"), this, &Frm_friend::menu_protoocl_Click);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    Label1 = new QLabel(QStringLiteral("              自考统一战线同盟军"), central);
    Label2 = new QLabel(QStringLiteral("盟军番号          盟军驻地"), central);
    List1 = new QListWidget(central);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(List1, 1);
    setCentralWidget(central);
    resize(420, 320);

    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
}

void Frm_friend::Form_Load()
{
    setWindowTitle(s_.programTitle + QStringLiteral("  向盟军求救 "));
    setWindowIcon(s_.icon);
    // Without this a reopened window would show the old entries twice.
    List1->clear();
    loaded_ = true;
    open_friend();
}

void Frm_friend::closeEvent(QCloseEvent* event)
{
    loaded_ = false;
    QMainWindow::closeEvent(event);
}

void Frm_friend::say(const QString& text) { s_.dialogs.messageBox(text); }

void Frm_friend::append(const Ally& ally)
{
    auto* item = new QListWidgetItem(allyLine(ally), List1);
    item->setData(kNameRole, ally.name);
    item->setData(kPathRole, ally.path);
}

int Frm_friend::selectedRow() const
{
    const QListWidgetItem* item = List1->currentItem();
    // A current item counts only while it is selected, so after a removal nothing is chosen until
    // the user clicks again.
    return item && item->isSelected() ? List1->row(item) : -1;
}

QList<Ally> Frm_friend::allies() const
{
    QList<Ally> list;
    for (int i = 0; i < List1->count(); ++i) {
        const QListWidgetItem* item = List1->item(i);
        list << Ally{item->data(kNameRole).toString(), item->data(kPathRole).toString()};
    }
    return list;
}

void Frm_friend::open_friend()
{
    const AllyListRead read = readAllyList(s_.allyListFile);
    for (const Ally& ally : read.allies)
        append(ally);
    // Entries read before the file went wrong stay in the list; the message only warns.
    if (!read.complete)
        say(QStringLiteral("盟军的编队有些混乱！"));
}

void Frm_friend::menu_go_Click()
{
    const int row = selectedRow();
    if (row < 0) {
        say(QStringLiteral("请选择一个要求援的盟军！"));
        return;
    }
    // The path comes from the item's data, not from parsing the shown line.
    const QString path = List1->item(row)->data(kPathRole).toString();
    say(QStringLiteral("盟军即将出发，我自考大军转危为安！"));
    // A program file starts itself, with no command line; anything else opens in the
    // desktop's default program, which is also what says that a path is gone.
    const QFileInfo info(path);
    if (info.isFile() && info.isExecutable()) {
        s_.shell.startProgram(path);
        return;
    }
    // Only a not-found result is reported; any other result of the open passes without a message.
    if (s_.shell.open(path) == ShellResult::NotFound)
        s_.dialogs.messageBox(QStringLiteral("盟军地址错误，我自考大军危在旦夕！"), MsgButtons::Ok, MsgIcon::Exclamation);
}

void Frm_friend::menu_in_Click()
{
    try {
        FileDialogRequest request;
        request.title = QStringLiteral("请选择你要加入的可执行文件");
        request.startFolder = QDir::currentPath();
        request.filter = QStringLiteral("可执行文件|*");
        const QString path = s_.dialogs.openFile(request);
        // A path that is not an existing file raises here, and the catch below turns that into the
        // bad-location message; nothing is added.
        if (!files::fileExists(path))
            vb::raise(vb::kFileNotFound);
        QString name = s_.dialogs.inputBox(QStringLiteral("盟军的名字"), {}, kNoName);
        // An empty answer falls back to the default name.
        if (name.isEmpty())
            name = kNoName;
        // The new entry lives only in the list until the save command writes the file.
        append({name, path});
        say(QStringLiteral("盟军力量大增，我自考大军将战胜敌人！"));
    } catch (const vb::VbError&) {
        say(QStringLiteral("盟军的地点不正确！"));
    }
}

void Frm_friend::menu_out_Click()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    delete List1->takeItem(row);
    // As after the removal of the selected line of a list box: nothing is selected.
    List1->setCurrentRow(-1);
    say(QStringLiteral("盟军力量减弱，我自考大军势力单薄！"));
}

void Frm_friend::menu_protoocl_Click()
{
    try {
        // The file is written from the list as it now stands; on a runtime error the success
        // message is not shown.
        writeAllyList(s_.allyListFile, allies());
    } catch (const vb::VbError&) {
        say(QStringLiteral("盟军内部乱成一团！"));
        return;
    }
    say(QStringLiteral("同盟协议已经签订，文凭将被我们瓜分一空！"));
}
