/*
 * Tests the error reporter and the shell-open helpers against fake dialogs and a fake shell. The
 * Reporter fixture wires an ErrorReporter to the fake dialogs and to a lambda that stores whatever
 * caption it is given. Tests can then see whether an error went to the caption, to a message box,
 * or nowhere. Further tests check that a missing file gives one exclamation box while other shell
 * outcomes stay silent. They also check which targets classifyOpenTarget treats as addresses,
 * local files, missing or refused.
 */
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_shell.h"
#include "platform/runtime/vb_error.h"
#include "platform/shell/open_target.h"
#include "shared/error_reporter.h"
#include "shared/shell_open.h"
#include "tests/support/temp_program_folder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

struct Reporter {
    FakeDialogs dialogs;
    QString caption = QStringLiteral("Tovik(Ver5.89)");
    // The lambda captures this, so it always writes the caption of the Reporter it was built in; a
    // copy would still point at the original.
    ErrorReporter reporter{dialogs, [this](const QString& c) { caption = c; }};
};

TEST(ErrorReporter, CancelledDialogsAndUnknownModesShowNothing)
{
    Reporter r;
    // Number 32755 produces nothing in mode 1 or mode 0, and mode 2 is not handled, so none of
    // these three calls reaches a dialog or the caption.
    r.reporter.net_ERR_center(1, 32755, QStringLiteral("x"), QString());
    r.reporter.net_ERR_center(0, 32755, QStringLiteral("x"), QString());
    r.reporter.net_ERR_center(2, 53, QStringLiteral("x"), QString());
    EXPECT_TRUE(r.dialogs.calls().isEmpty());
    EXPECT_EQ(r.caption, QStringLiteral("Tovik(Ver5.89)"));
}

TEST(ErrorReporter, ModeZeroWritesTheCaptionModeOneShowsACriticalBox)
{
    Reporter r;
    // Mode 0 builds the caption from the number and the message with the extra text appended
    // directly, and shows no box.
    r.reporter.net_ERR_center(0, 53, QStringLiteral("File not found"), QStringLiteral("  x"));
    EXPECT_EQ(r.caption, QStringLiteral("错误号：53   ，错误信息：File not found  x"));
    EXPECT_TRUE(r.dialogs.calls().isEmpty());

    // report takes a VbError whose description comes from its number; the third argument becomes
    // the last line of the box.
    r.reporter.report(1, vb::VbError(5), QStringLiteral("netopen_FILEpage"));
    ASSERT_EQ(r.dialogs.calls().size(), 1);
    const auto& box = r.dialogs.calls().first();
    EXPECT_EQ(box.text, QStringLiteral("错误号：5\r\n错误信息：无效的过程调用或参数\r\nnetopen_FILEpage"));
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_TRUE(box.title.isEmpty());  // the program title
}

TEST(ErrorReporter, BoxOnlyCopyIgnoresModeZero)
{
    FakeDialogs dialogs;
    bool captionSet = false;
    // With BoxOnly, caption reports are dropped but mode 1 still shows a box.
    ErrorReporter reporter(dialogs, [&](const QString&) { captionSet = true; }, ErrorReporter::Modes::BoxOnly);
    reporter.net_ERR_center(0, 53, QStringLiteral("x"), QString());
    EXPECT_FALSE(captionSet);
    reporter.net_ERR_center(1, 53, QStringLiteral("x"), QString());
    EXPECT_EQ(dialogs.calls().size(), 1);
}

TEST(ShellOpen, MissingFileShowsOneBoxOtherFailuresAreSilent)
{
    Reporter r;
    FakeShell shell;
    shell.openResult = ShellResult::NotFound;
    // NotFound is the only result that shows a box, with an exclamation icon.
    netnetopen_FILEpageIE(shell, r.dialogs, r.reporter, QStringLiteral("/no/such/file.doc"));
    ASSERT_EQ(r.dialogs.messages(), QStringList{QStringLiteral("文件不存在")});
    EXPECT_EQ(r.dialogs.calls().first().icon, MsgIcon::Exclamation);

    // Refused, Failed and Opened show nothing, yet each still reaches the shell, so four open
    // calls are recorded against one box.
    for (ShellResult quiet : {ShellResult::Refused, ShellResult::Failed, ShellResult::Opened}) {
        shell.openResult = quiet;
        netnetopen_FILEpageIE(shell, r.dialogs, r.reporter, QStringLiteral("x"));
    }
    EXPECT_EQ(r.dialogs.calls().size(), 1);
    EXPECT_EQ(shell.opened.size(), 4);
}

TEST(OpenTarget, OnlyHarmlessAddressesAndDocumentsAreOpened)
{
    TempProgramFolder tmp;
    const QString doc = tmp.writeBytes(QStringLiteral("帮助/help.htm"), "<p>help</p>");
    const QString program = tmp.writeBytes(QStringLiteral("帮助/tool"), "#!/bin/sh\n");
    // The owner-executable bit makes this file count as a program, which is refused even though it
    // exists.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString launcher = tmp.writeBytes(QStringLiteral("帮助/a.desktop"), "[Desktop Entry]\nExec=x\n");
    // The same path with backslashes for slashes, still expected to classify as a local file.
    const QString backslashed = QString(doc).replace(u'/', u'\\');

    struct Case {
        QString target;
        OpenTarget::Kind kind;
    } cases[] = {
        {QStringLiteral("http://www.example.com/a.html"), OpenTarget::Address},
        {QStringLiteral("https://example.com/"), OpenTarget::Address},
        {QStringLiteral("ftp://example.com/a.mp3"), OpenTarget::Address},
        {QStringLiteral("mailto:someone@example.com"), OpenTarget::Address},
        {doc, OpenTarget::LocalFile},
        {backslashed, OpenTarget::LocalFile},
        {QStringLiteral("file://") + doc, OpenTarget::LocalFile},
        {tmp.path(QStringLiteral("帮助")), OpenTarget::LocalFile},
        {tmp.path(QStringLiteral("帮助/none.htm")), OpenTarget::Missing},
        {program, OpenTarget::Refused},
        {launcher, OpenTarget::Refused},
        {QStringLiteral("javascript:alert(1)"), OpenTarget::Refused},
        {QStringLiteral("data:text/html,x"), OpenTarget::Refused},
        {QStringLiteral("smb://host/share"), OpenTarget::Refused},
        {QString(), OpenTarget::Refused},
    };
    for (const Case& c : cases)
        EXPECT_EQ(classifyOpenTarget(c.target).kind, c.kind) << c.target.toStdString();
}

}  // namespace
