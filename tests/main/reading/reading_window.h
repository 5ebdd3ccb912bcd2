#pragma once
// A loaded main window on fakes for the reading plans: lesson files written as GBK into
// its program folder, the open dialogs answered, the reading loop ticked by hand.

#include "tests/main/main_window_fixture.h"
#include "main/reading/reading_aloud.h"
#include "platform/widgets/rich_text_box.h"

#include <QAction>
#include <QLabel>
#include <functional>

struct ReadingWindow : MainWindowFixture {
    // `beforeLoad` writes what the window finds in its program folder when it loads.
    explicit ReadingWindow(const std::function<void(TempProgramFolder&)>& beforeLoad = {})
    {
        // Word list 1 exists, so that the English-Chinese plan's lookups find no box.
        tmp.writeGbk(QStringLiteral("字典/研究生单词.txt"), QStringLiteral("\"pear\",\"n. 梨子\"\r\n"));
        tmp.writeGbk(QStringLiteral("字典/研究生单词追加.txt"), QString());
        if (beforeLoad)
            beforeLoad(tmp);
        load();
        eVoice().calls.clear();  // the greeting
        dialogs.clear();
        player.calls.clear();
    }

    ReadingAloud& reading() { return w->reading(); }
    const MainMenus& menus() { return ui().menus; }
    RichTextBox& box() { return *ui().rtfTEXT; }
    QString english() { return ui().Label_english->text(); }
    QString chinese() { return ui().Label_chinese->text(); }

    QString write(const QString& relative, const QString& text) { return tmp.writeGbk(relative, text); }
    // Chooses `path` in the next open dialog and runs the menu item.
    void open(QAction* item, const QString& path)
    {
        dialogs.answerFile(path);
        item->trigger();
    }
    void tick() { reading().loop().Timer5_Timer(); }

    // What each reader was asked to speak since the last call, and the calls forgotten.
    QStringList spokenEnglish() { return take(eVoice()); }
    QStringList spokenChinese() { return take(cnVoice()); }

private:
    static QStringList take(FakeVoice& v)
    {
        const QStringList texts = v.spokenTexts();
        v.calls.clear();
        return texts;
    }
};
