// The launcher list from its menu item: the ally list file read, added to, removed from,
// saved, and its programs started, with every message in its place.
#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/text_file.h"
#include "tests/main/aux/aux_windows_rig.h"
#include "tests/support/file_forms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// The ally list is kept under this path in the rig's temporary tree; writeAllies writes it in GBK.
const QString kAllies = QStringLiteral("配置/盟军.mirbel");

struct LauncherRig : AuxWindowsRig {
    QString allyFile() const { return tmp.path(kAllies); }
    void writeAllies(const QString& text) { tmp.writeGbk(kAllies, text); }
    // An executable program file below the program folder.
    QString program(const QString& relative)
    {
        // Writes a small shell script and adds the owner execute bit, so the file counts as an
        // executable program.
        const QString path = tmp.writeBytes(relative, "#!/bin/sh\n");
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        return path;
    }
    // The list's item texts, top to bottom.
    QStringList lines(Frm_friend& w)
    {
        QStringList shown;
        for (int i = 0; i < w.List1->count(); ++i)
            shown << w.List1->item(i)->text();
        return shown;
    }
};

TEST(LauncherWindow, ShowsTheListFileWithItsCaptionAndHeadings)
{
    LauncherRig r;
    // The list holds quoted name and path lines in pairs; the pair with an empty name is left out,
    // so only one line is shown.
    r.writeAllies(QStringLiteral("\"甲队\"\r\n\"/opt/甲/run\"\r\n\"\"\r\n\"/opt/b\"\r\n"));
    ASSERT_TRUE(r.menus().MENU_FRIND->isEnabled());
    Frm_friend& w = r.openLauncher();
    EXPECT_FALSE(w.isHidden());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tovik(Ver5.89)  向盟军求救 "));
    // The launcher uses the same icon as the main window, compared by cache key.
    EXPECT_EQ(w.windowIcon().cacheKey(), r.window.windowIcon().cacheKey());
    EXPECT_EQ(w.Label1->text(), QStringLiteral("              自考统一战线同盟军"));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("盟军番号          盟军驻地"));
    EXPECT_EQ(r.lines(w), QStringList{QStringLiteral("[甲队]=/opt/甲/run")});
    EXPECT_TRUE(r.dialogs.calls().isEmpty());
}

TEST(LauncherWindow, AMissingListFileIsReportedAtEachOpeningAndNeverCreated)
{
    LauncherRig r;
    Frm_friend& w = r.openLauncher();
    // A missing list file gives one message at each opening and an empty list.
    EXPECT_EQ(r.dialogs.messages(), QStringList{QStringLiteral("盟军的编队有些混乱！")});
    EXPECT_EQ(w.List1->count(), 0);

    w.close();
    r.openLauncher();
    EXPECT_EQ(r.dialogs.messages().size(), 2);

    r.dialogs.clear();
    // Saving while the file is missing gives a different message and still creates no file.
    w.menu_protoocl->trigger();
    EXPECT_EQ(r.dialogs.messages(), QStringList{QStringLiteral("盟军内部乱成一团！")});
    EXPECT_FALSE(QFileInfo::exists(r.allyFile()));
}

TEST(LauncherWindow, AddingAsksForAProgramAndANameAndSavingKeepsTheList)
{
    LauncherRig r;
    r.writeAllies(QStringLiteral("\"甲队\"\r\n\"/opt/a\"\r\n"));
    Frm_friend& w = r.openLauncher();
    // An "=" inside a folder name, and below in a name, is kept whole in the displayed [name]=path
    // line.
    const QString first = r.program(QStringLiteral("工具/a=b/run"));
    const QString second = r.program(QStringLiteral("工具/two"));

    r.dialogs.answerFile(first);
    r.dialogs.answerInput(QStringLiteral("援=军"));
    w.menu_in->trigger();
    r.dialogs.answerFile(second);
    // An empty answer takes the window's default name, as the expected list shows.
    r.dialogs.answerInput(QString());  // an empty name, also a cancelled box
    w.menu_in->trigger();

    const auto& calls = r.dialogs.calls();
    // Six calls: a file dialog, a name box and a confirmation, for each of the two additions.
    ASSERT_EQ(calls.size(), 6);
    const FileDialogRequest& asked = calls[0].request;
    EXPECT_EQ(asked.title, QStringLiteral("请选择你要加入的可执行文件"));
    EXPECT_EQ(asked.filter, QStringLiteral("可执行文件|*"));
    // The file dialog starts in the process's current folder and offers no default name.
    EXPECT_EQ(asked.startFolder, QDir::currentPath());
    EXPECT_TRUE(asked.defaultName.isEmpty());
    EXPECT_EQ(calls[1].text, QStringLiteral("盟军的名字"));
    EXPECT_EQ(calls[2].text, QStringLiteral("盟军力量大增，我自考大军将战胜敌人！"));
    const QStringList shown{QStringLiteral("[甲队]=/opt/a"), QStringLiteral("[援=军]=") + first,
                            QStringLiteral("[无名战队]=") + second};
    EXPECT_EQ(r.lines(w), shown);
    // Adding only changes the list; the file keeps its old content until the list is saved.
    EXPECT_EQ(gbk::decode(textfile::readBytes(r.allyFile())), QStringLiteral("\"甲队\"\r\n\"/opt/a\"\r\n"));

    r.dialogs.clear();
    w.menu_protoocl->trigger();
    EXPECT_EQ(r.dialogs.messages(), QStringList{QStringLiteral("同盟协议已经签订，文凭将被我们瓜分一空！")});
    // Saving writes each entry as a quoted name line and a quoted path line, each ending in CRLF,
    // in the order of the list.
    EXPECT_EQ(gbk::decode(textfile::readBytes(r.allyFile())),
              QStringLiteral("\"甲队\"\r\n\"/opt/a\"\r\n\"援=军\"\r\n\"%1\"\r\n\"无名战队\"\r\n\"%2\"\r\n").arg(first, second));

    w.close();
    // openLauncher shows the same window again, so w stays valid and shows the entries read back
    // from the file.
    r.openLauncher();
    EXPECT_EQ(r.lines(w), shown);
}

TEST(LauncherWindow, AnEntryOutsideGbkIsSavedAndStartsAfterAReopening)
{
    LauncherRig r;
    r.writeAllies(QString());
    Frm_friend& w = r.openLauncher();
    // The folder name and the entry name have letters that GBK does not have; after saving,
    // closing and reopening they must come back unchanged.
    const QString program = r.program(QStringLiteral("home/françois/bin/outil"));
    r.dialogs.answerFile(program);
    r.dialogs.answerInput(QStringLiteral("Éditeur"));
    w.menu_in->trigger();
    w.menu_protoocl->trigger();
    w.close();

    r.openLauncher();
    const QString line = QStringLiteral("[Éditeur]=") + program;
    ASSERT_EQ(r.lines(w), QStringList{line});
    r.dialogs.clear();
    const QPoint at = w.List1->visualItemRect(w.List1->item(0)).center();
    // The single click selects the line; the double click then starts it.
    QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(w.List1->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(r.shell.started, QStringList{program});
    EXPECT_EQ(r.dialogs.messages(), QStringList{QStringLiteral("盟军即将出发，我自考大军转危为安！")});
}

TEST(LauncherWindow, AProgramThatCannotBeChosenAddsNothing)
{
    LauncherRig r;
    r.writeAllies(QString());
    Frm_friend& w = r.openLauncher();
    // A cancelled dialog and a path that does not exist give the same message and add nothing.
    r.dialogs.answerFile(QString());  // cancelled
    w.menu_in->trigger();
    r.dialogs.answerFile(r.tmp.path(QStringLiteral("工具/gone")));
    w.menu_in->trigger();
    EXPECT_EQ(r.dialogs.messages(), (QStringList{QStringLiteral("盟军的地点不正确！"), QStringLiteral("盟军的地点不正确！")}));
    EXPECT_EQ(w.List1->count(), 0);
}

TEST(LauncherWindow, RemovingTakesTheSelectedLineOnly)
{
    LauncherRig r;
    // Name and path may also share one line, separated by a comma; they are read as the same two
    // entries.
    r.writeAllies(QStringLiteral("\"甲\",\"/a\"\r\n\"乙\",\"/b\"\r\n"));
    Frm_friend& w = r.openLauncher();
    // With no line selected, removing shows no dialog and changes nothing.
    w.menu_out->trigger();  // nothing selected: nothing happens
    EXPECT_EQ(w.List1->count(), 2);
    EXPECT_TRUE(r.dialogs.calls().isEmpty());

    w.List1->setCurrentRow(0);
    w.menu_out->trigger();
    EXPECT_EQ(r.lines(w), QStringList{QStringLiteral("[乙]=/b")});
    EXPECT_EQ(r.dialogs.messages(), QStringList{QStringLiteral("盟军力量减弱，我自考大军势力单薄！")});
    // No row stays selected after a removal, so a second removal does nothing.
    w.menu_out->trigger();  // the removed line was the selection
    EXPECT_EQ(w.List1->count(), 1);

    r.dialogs.clear();
    w.menu_protoocl->trigger();
    // The kept entry is saved in the two-line form, not in the comma form it was read in.
    EXPECT_EQ(gbk::decode(textfile::readBytes(r.allyFile())), QStringLiteral("\"乙\"\r\n\"/b\"\r\n"));
}

// A list another editor wrote in UTF-8 (line feeds, with or without a byte order mark)
// stays UTF-8 when the window saves it; a GBK list stays GBK.
TEST(LauncherWindow, SavingKeepsTheEncodingOfTheListFile)
{
    const QString list = QStringLiteral("\"甲队\"\n\"/opt/甲/run\"\n\"乙队\"\n\"/opt/乙\"\n");
    const QString saved = QStringLiteral("\"乙队\"\r\n\"/opt/乙\"\r\n");
    // Each case holds the list file in one encoding and the bytes expected after saving; c.what
    // names the case in failures.
    for (const FileForm& c : fileForms(list, saved)) {
        LauncherRig r;
        r.tmp.writeBytes(kAllies, c.file);
        Frm_friend& w = r.openLauncher();
        ASSERT_EQ(r.lines(w), (QStringList{QStringLiteral("[甲队]=/opt/甲/run"), QStringLiteral("[乙队]=/opt/乙")}))
            << c.what;
        // Removing the first entry and saving must produce the case's own encoding and line
        // endings.
        w.List1->setCurrentRow(0);
        w.menu_out->trigger();
        w.menu_protoocl->trigger();
        EXPECT_EQ(textfile::readBytes(r.allyFile()), c.saved) << c.what;
    }
}

TEST(LauncherWindow, StartingRunsTheProgramFileWholeAfterTheMessage)
{
    LauncherRig r;
    const QString path = r.program(QStringLiteral("工具/x=y/go"));
    r.writeAllies(QStringLiteral("\"甲\"\r\n\"%1\"\r\n").arg(path));
    Frm_friend& w = r.openLauncher();

    // Starting with no line selected only asks for a choice; nothing is started.
    w.menu_go->trigger();
    EXPECT_EQ(r.dialogs.messages(), QStringList{QStringLiteral("请选择一个要求援的盟军！")});
    EXPECT_TRUE(r.shell.started.isEmpty());

    r.dialogs.clear();
    const QPoint at = w.List1->visualItemRect(w.List1->item(0)).center();
    QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(w.List1->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(r.dialogs.messages(), QStringList{QStringLiteral("盟军即将出发，我自考大军转危为安！")});
    EXPECT_EQ(r.shell.started, QStringList{path});
    // An existing executable goes through started, never through opened.
    EXPECT_TRUE(r.shell.opened.isEmpty());
}

TEST(LauncherWindow, APathThatIsGoneIsSaidAfterTheDepartureMessage)
{
    LauncherRig r;
    r.writeAllies(QStringLiteral("\"甲\"\r\n\"/no/such/program\"\r\n\"文档\"\r\n\"/home/u/说明.txt\"\r\n"));
    Frm_friend& w = r.openLauncher();
    // A path that cannot be started is handed to opened; NotFound adds an exclamation message
    // after the departure message.
    r.shell.openResult = ShellResult::NotFound;
    w.List1->setCurrentRow(0);
    w.menu_go->trigger();
    const auto& calls = r.dialogs.calls();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].text, QStringLiteral("盟军即将出发，我自考大军转危为安！"));
    EXPECT_EQ(calls[1].text, QStringLiteral("盟军地址错误，我自考大军危在旦夕！"));
    EXPECT_EQ(calls[1].icon, MsgIcon::Exclamation);
    EXPECT_EQ(r.shell.opened, QStringList{QStringLiteral("/no/such/program")});

    // A document opens in its own program; only "not found" is reported.
    r.dialogs.clear();
    // A failure other than NotFound adds no message beyond the departure one.
    r.shell.openResult = ShellResult::Failed;
    w.List1->setCurrentRow(1);
    w.menu_go->trigger();
    EXPECT_EQ(r.dialogs.messages().size(), 1);
    EXPECT_EQ(r.shell.opened.last(), QStringLiteral("/home/u/说明.txt"));
    EXPECT_TRUE(r.shell.started.isEmpty());
}

}  // namespace
