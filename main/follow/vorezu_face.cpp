/*
 * Checks and the mark writer shared by the vorezu commands; each check shows its own message
 * before returning false.
 */
#include "main/follow/vorezu_face.h"

#include "main/program/context.h"
#include "platform/dialogs.h"
#include "platform/widgets/rich_text_box.h"

bool inVorezuMode(MainContext& m)
{
    if (m.g.play_mod == 18)
        return true;
    m.dialogs.messageBox(QStringLiteral("当前播放模式不支持该操作！\r\n提示\r\n请你用vorezu兼容方式打开文件"), MsgButtons::Ok,
                         MsgIcon::Critical);
    return false;
}

bool textBoxShown(MainContext& m)
{
    if (!m.ui.rtfTEXT->isHidden())
        return true;
    m.dialogs.messageBox(QStringLiteral("文本框没有显示！"));
    return false;
}

void writeMark(RichTextBox& box, const QString& mark)
{
    // Size and colour are set on the selection before the text replaces it, so the mark takes
    // them.
    box.setSelFontSize(10);
    box.setSelColor(QColor::fromRgb(kMarkBlue));
    box.setSelText(mark);
}
