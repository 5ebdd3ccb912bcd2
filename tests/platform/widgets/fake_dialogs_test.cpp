/*
 * Tests FakeDialogs, the scripted replacement for the dialog layer. Answers are queued before the
 * calls that use them and consumed in call order, and every call is recorded for later checks. A
 * box with no scripted answer, an answer that does not fit the box, or an answer left unused is
 * reported as a nonfatal gtest failure, unless allowUnscripted makes the fake answer on its own.
 */
#include "platform/fake/fake_dialogs.h"

#include "platform/runtime/vb_error.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(FakeDialogs, AnswersFromTheScriptInOrder)
{
    FakeDialogs dialogs;
    // Answers are queued up front and used in the order the calls below arrive.
    dialogs.answerMessage(MsgResult::No);
    dialogs.answerMessage(MsgResult::Cancel);
    dialogs.answerInput(QStringLiteral("http://a"));
    dialogs.answerFile(QStringLiteral("/tmp/a.txt"));
    dialogs.answerFiles({QStringLiteral("/tmp/1.mp3"), QStringLiteral("/tmp/2.mp3")});
    dialogs.answerFolder(QStringLiteral("/tmp"));

    // A plain OK box between the questions takes no scripted answer.
    EXPECT_EQ(dialogs.messageBox(QStringLiteral("info"), MsgButtons::Ok, MsgIcon::None, {}), MsgResult::Ok);
    EXPECT_EQ(dialogs.messageBox(QStringLiteral("q1"), MsgButtons::YesNo, MsgIcon::Exclamation, {}), MsgResult::No);
    EXPECT_EQ(dialogs.messageBox(QStringLiteral("q2"), MsgButtons::OkCancel, MsgIcon::None, {}), MsgResult::Cancel);
    EXPECT_EQ(dialogs.inputBox(QStringLiteral("address"), {}, {}), QStringLiteral("http://a"));
    EXPECT_EQ(dialogs.openFile({}), QStringLiteral("/tmp/a.txt"));
    EXPECT_EQ(dialogs.openFiles({}), (QStringList{QStringLiteral("/tmp/1.mp3"), QStringLiteral("/tmp/2.mp3")}));
    EXPECT_EQ(dialogs.chooseFolder(QStringLiteral("pick"), {}), QStringLiteral("/tmp"));

    // messages() holds the text of every message box, the unscripted Ok box included. calls()
    // holds all seven calls, with the Yes/No box at index 1.
    EXPECT_EQ(dialogs.messages(), (QStringList{QStringLiteral("info"), QStringLiteral("q1"), QStringLiteral("q2")}));
    ASSERT_EQ(dialogs.calls().size(), 7);
    EXPECT_EQ(dialogs.calls().at(1).icon, MsgIcon::Exclamation);
}

TEST(FakeDialogs, CancelledFileDialogRaisesUnlessToldNotTo)
{
    FakeDialogs dialogs;
    // An empty file answer acts as a cancel. The first one throws under the default cancelRaises,
    // and the second returns empty once raising is off.
    dialogs.answerFile(QString());
    dialogs.answerFile(QString());
    FileDialogRequest request;
    try {
        dialogs.saveFile(request);
        ADD_FAILURE() << "no cancel error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::kDialogCancelled);
    }
    request.cancelRaises = false;
    EXPECT_EQ(dialogs.saveFile(request), QString());
}

TEST(FakeDialogs, UnexpectedBoxesFailTheTest)
{
    // Each block must report a nonfatal failure whose message contains the given text.
    EXPECT_NONFATAL_FAILURE(
        {
            FakeDialogs d;
            d.messageBox(QStringLiteral("真的要退出么？"), MsgButtons::YesNo, MsgIcon::None, {});
        },
        "unscripted question");
    EXPECT_NONFATAL_FAILURE(
        {
            FakeDialogs d;
            d.inputBox(QStringLiteral("prompt"), {}, {});
        },
        "unscripted input box");
    EXPECT_NONFATAL_FAILURE(
        {
            FakeDialogs d;
            try {
                d.openFile({});
            } catch (const vb::VbError&) {
            }
        },
        "unscripted file dialog");
    // Yes is not a button of an OkCancel box.
    EXPECT_NONFATAL_FAILURE(
        {
            FakeDialogs d;
            d.answerMessage(MsgResult::Yes);
            d.messageBox(QStringLiteral("q"), MsgButtons::OkCancel, MsgIcon::None, {});
        },
        "not a button of the box");
    // The answer is never used; the failure is expected by the time the block ends and the fake is
    // destroyed.
    EXPECT_NONFATAL_FAILURE(
        {
            FakeDialogs d;
            d.answerMessage(MsgResult::Yes);
        },
        "never asked for");
}

TEST(FakeDialogs, AllowUnscriptedAnswersTheFirstButton)
{
    FakeDialogs dialogs;
    dialogs.allowUnscripted();
    // With allowUnscripted, a question gets its first button (Yes for YesNo) and an input box
    // returns its default text.
    EXPECT_EQ(dialogs.messageBox(QStringLiteral("q"), MsgButtons::YesNo, MsgIcon::None, {}), MsgResult::Yes);
    EXPECT_EQ(dialogs.inputBox(QStringLiteral("p"), {}, QStringLiteral("default")), QStringLiteral("default"));
}

}  // namespace
