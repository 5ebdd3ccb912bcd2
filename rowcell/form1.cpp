/*
 * Builds Rowcell's window, where up to four characters of a typed name each get a row-cell code.
 * The view button splits the name into characters, counting a surrogate pair as one, and fills one
 * label and one field per character. Closing asks for confirmation and, once confirmed, shows a
 * random saying.
 */
#include "rowcell/form1.h"

#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/runtime/gbk_codec.h"
#include "rowcell/exit_sayings.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace {

QFont songTi()
{
    // The families are tried in order, so a system without SimSun falls back to a Noto CJK face.
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")});
    font.setPointSizeF(15.75);
    return font;
}

void paint(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
    // Without auto-fill, the Window colour is not painted behind the widget.
    w->setAutoFillBackground(true);
}

// The characters of a text as a reader counts them: a surrogate pair is one.
QStringList charactersOf(const QString& text)
{
    QStringList out;
    for (qsizetype i = 0; i < text.size();) {
        // A high surrogate is joined with the next unit only when a low surrogate follows; a lone
        // surrogate stays one character.
        const qsizetype units = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        out << text.mid(i, units);
        i += units;
    }
    return out;
}

}  // namespace

QString Form1::programTitle() { return QStringLiteral("Tovik之区位码查看器"); }

Form1::Form1(IDialogs& dialogs, IRandom& random, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), random_(random)
{
    setWindowTitle(programTitle());

    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    grid->addWidget(new QLabel(QStringLiteral("请输入中文名字"), central), 0, 0, 1, 2);
    Text_name = new QLineEdit(QStringLiteral("李小明"), central);
    Text_name->setFont(songTi());
    paint(Text_name, QColor(192, 255, 192));
    grid->addWidget(Text_name, 1, 0, 1, 2);
    for (int i = 0; i < 4; ++i) {
        Label1[i] = new QLabel(central);
        Label1[i]->setFont(songTi());
        Label1[i]->setMinimumWidth(48);
        Label1[i]->setAlignment(Qt::AlignCenter);
        paint(Label1[i], QColor(255, 192, 192));
        Text1[i] = new QLineEdit(central);
        Text1[i]->setFont(songTi());
        grid->addWidget(Label1[i], 2 + i, 0);
        grid->addWidget(Text1[i], 2 + i, 1);
    }
    cmd_check = new QPushButton(QStringLiteral("查看"), central);
    grid->addWidget(cmd_check, 2, 2, 4, 1);
    setCentralWidget(central);

    QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    file->addAction(QStringLiteral("退出(&E)"), this, &Form1::MENU_EXIT_Click);
    menuBar()->addAction(QStringLiteral("关于(&A)"), this, &Form1::menu_about_Click);
    connect(cmd_check, &QPushButton::clicked, this, &Form1::cmd_check_Click);
}

QString Form1::GetQuWei(const QString& character)
{
    // The code as the system's Hex() writes it: four digits for a double-byte
    // character, one or two for a single byte. Beyond the 16-bit plane GBK holds nothing.
    const int code = character.size() == 1 ? gbk::charClass(character[0]) : '?';
    // Example: a code of 0xB0A1 gives hex "B0A1", row 0xB0-160 = 16 and cell 0xA1-160 = 1, so
    // "161". A single byte such as 0x41 has no cell digits and gives -95 and -160.
    const QString hex = QString::number(code & 0xFFFF, 16).toUpper();
    const int row = hex.left(2).toInt(nullptr, 16) - 160;
    const int cell = (hex.size() > 2 ? hex.mid(2, 2).toInt(nullptr, 16) : 0) - 160;
    return QString::number(row) + QString::number(cell);
}

QString Form1::RNDsay_EXIT()
{
    const QStringList& sayings = rowcellExitSayings();
    random_.randomize();
    // The list is indexed with pick's result less one, so a result of 0 or above the list's size
    // would fall outside it.
    return sayings.at(random_.pick(sayings.size()) - 1);
}

void Form1::cmd_check_Click()
{
    const QString name = Text_name->text();
    // No return follows this box: the fields are still cleared and, with no characters, none are
    // filled.
    if (name.isEmpty())
        dialogs_.messageBox(QStringLiteral("查个屁！"), MsgButtons::Ok, MsgIcon::Exclamation);
    for (int i = 0; i < 4; ++i) {
        Label1[i]->clear();
        Text1[i]->clear();
    }
    const QStringList characters = charactersOf(name);
    // This check comes after the clearing, so a name that is too long leaves all four rows empty.
    if (characters.size() > 4) {
        dialogs_.messageBox(QStringLiteral("不能超过4字！"));
        return;
    }
    for (int i = 0; i < characters.size(); ++i) {
        Label1[i]->setText(characters[i]);
        Text1[i]->setText(GetQuWei(Label1[i]->text()));
    }
}

void Form1::MENU_EXIT_Click() { close(); }

void Form1::menu_about_Click()
{
    dialogs_.messageBox(QStringLiteral("作者：Tovik 开发组\r\n学校：自学考试英语学习小组\r\n联系：tovik-help@example.org"),
                        MsgButtons::Ok, MsgIcon::Exclamation);
}

void Form1::closeEvent(QCloseEvent* event)
{
    // The line breaks of this question are BEL CR, as the program always wrote them.
    const QString question = QStringLiteral("将要退出：\a\r") + programTitle() + QStringLiteral("\a\r真的要退出么？");
    // Any answer but Yes keeps the window open.
    if (dialogs_.messageBox(question, MsgButtons::YesNo, MsgIcon::Exclamation) != MsgResult::Yes) {
        event->ignore();
        return;
    }
    // The saying is shown only after the user confirms, just before the window closes.
    dialogs_.messageBox(RNDsay_EXIT(), MsgButtons::Ok, MsgIcon::Exclamation);
    event->accept();
}
