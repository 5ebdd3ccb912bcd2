#pragma once
// The dictionary and dictation windows on fakes (see MainFakes), without the main window:
// the program-wide values as the main window's load leaves them, a store over the
// temporary program folder, and dictionary and word-list files written as GBK.

#include "main/dictionary/dictionary_store.h"
#include "main/dictionary/dictionary_window_services.h"
#include "main/program/globals.h"
#include "shared/error_reporter.h"
#include "tests/main/dictionary/store_fixture.h"
#include "tests/main/main_fakes.h"

#include <QStringList>

struct DictionaryWindowsFixture : MainFakes {
    Globals g;
    ErrorReporter reporter{dialogs, nullptr};
    QString mainCaption = QStringLiteral("Tovik(Ver5.89)");
    // Runs whenever a loader writes the main window's caption (while it loads).
    std::function<void()> whileLoading;
    DictionaryStore store{tmp.folder(), dialogs, shell, reporter, settings,
                          MainCaption{[this] { return mainCaption; },
                                      [this](const QString& text) {
                                          mainCaption = text;
                                          if (whileLoading)
                                              whileLoading();
                                      },
                                      QStringLiteral("Tovik(Ver5.89)")}};
    DictionaryWindowServices services{g, store, voices, dialogs, shell, random, reporter, settings, tmp.folder()};

    DictionaryWindowsFixture()
    {
        g.app_TITLE = QStringLiteral("Tovik(Ver5.89)");
        g.site_HOST = settings.get(Setting::SiteHost);
        g.tool_HOST = settings.get(Setting::ToolHost);
        g.tts_OK = true;
        // The voice set-up found the second preferred English voice first.
        g.voice_INDEX[2] = 1;
        g.voice_INDEX[3] = 2;
        writeDictionary({});
        writeWordList({});
    }

    // The own dictionary: these entries in file 1, the others empty.
    void writeDictionary(const QList<QPair<QString, QString>>& entries) const
    {
        QString text;
        for (const auto& [word, meaning] : entries)
            text += mainEntry(word, meaning);
        for (int n = 1; n <= DictionaryStore::kMainFiles; ++n)
            tmp.writeGbk(QStringLiteral("字典/tovikdic%1.txt").arg(n), n == 1 ? text : QString());
    }
    void writeWordList(const QList<QPair<QString, QString>>& pairs) const
    {
        tmp.writeGbk(QStringLiteral("字典/研究生单词.txt"), listPairs(pairs));
        tmp.writeGbk(QStringLiteral("字典/研究生单词追加.txt"), QString());
    }
    // Word list 1 of `n` words "w1".."wn" with meanings "m1".."mn".
    void writeNumberedWordList(int n) const
    {
        QList<QPair<QString, QString>> pairs;
        for (int k = 1; k <= n; ++k)
            pairs.append({QStringLiteral("w%1").arg(k), QStringLiteral("m%1").arg(k)});
        writeWordList(pairs);
    }
    QByteArray ownFile() const { return TempProgramFolder::readBytes(tmp.path(QStringLiteral("字典/tovikdic29.txt"))); }
    FakeVoice& lastVoice() { return *voices.made.last(); }
};
