#pragma once
// The reading subsystem on fakes, without the rest of the main window: lesson files
// written as GBK into its program folder, the open dialogs answered, the reading loop
// ticked by hand.

#include "main/dictionary/dictionary_store.h"
#include "main/reading/reading_aloud.h"
#include "main/reading/reading_routes.h"
#include "main/reading/voice_settings.h"
#include "platform/widgets/rich_text_box.h"
#include "tests/main/subsystem_fixture.h"

#include <QAction>
#include <QLabel>
#include <functional>
#include <memory>

struct ReadingWindow : SubsystemFixture {
    std::unique_ptr<DictionaryStore> dictionary;
    std::unique_ptr<VoiceSettings> voice;
    std::unique_ptr<ReadingAloud> reading_;

    // `beforeLoad` writes what the subsystem finds in its program folder when it starts.
    explicit ReadingWindow(const std::function<void(TempProgramFolder&)>& beforeLoad = {})
    {
        // Word list 1 exists, so that the English-Chinese plan's lookups find no box.
        tmp.writeGbk(QStringLiteral("字典/研究生单词.txt"), QStringLiteral("\"pear\",\"n. 梨子\"\r\n"));
        tmp.writeGbk(QStringLiteral("字典/研究生单词追加.txt"), QString());
        if (beforeLoad)
            beforeLoad(tmp);
        dictionary = std::make_unique<DictionaryStore>(
            tmp.folder(), dialogs, shell, reporter, settings,
            MainCaption{[this] { return m_.caption(); }, [this](const QString& text) { m_.setCaption(text); },
                        g_.app_TITLE});
        voice = std::make_unique<VoiceSettings>(m_, readers, layout, address);
        reading_ = std::make_unique<ReadingAloud>(m_, readers, layout, address, transport, *dictionary);
        connectReading(&window, ui_, *reading_, readers, *voice);
        bool installShown = false;
        voice->setUpVoices(installShown);
        g_.read_times = 3;
        layout.net_setREAL(0);
        reading_->opennot_readENGLISH();
        reading_->opennot_readCHINESE();
        dialogs.clear();
        player.calls.clear();
    }

    ReadingAloud& reading() { return *reading_; }
    const MainMenus& menus() { return ui_.menus; }
    RichTextBox& box() { return *ui_.rtfTEXT; }
    QString english() { return ui_.Label_english->text(); }
    QString chinese() { return ui_.Label_chinese->text(); }
    FakeVoice& eVoice() { return *voices.made.at(0); }
    FakeVoice& cnVoice() { return *voices.made.at(1); }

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
