#pragma once
// A dictionary store over a temporary program folder, with scripted dialogs and shell
// and a caption that records what the loaders show.

#include "main/dictionary/dictionary_store.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_shell.h"
#include "platform/runtime/settings.h"
#include "shared/error_reporter.h"
#include "tests/support/temp_program_folder.h"

#include <QStringList>
#include <functional>

inline const QString kTitle = QStringLiteral("Tovik(Ver5.89)");
inline const QString kMainLoadingCaption = kTitle + QStringLiteral("   正在装入字典2 请等待数秒！");
inline const QString kListLoadingCaption = kTitle + QStringLiteral("   正在装入字典1 请等待！");

// One entry as the dictionary files hold it: two quoted records.
inline QString mainEntry(const QString& word, const QString& meaning)
{
    return QStringLiteral("\"[英文]") + word + QStringLiteral("\r\n\"\r\n\"[意义]") + meaning +
           QStringLiteral("\r\n\"\r\n");
}

// Word/meaning records of a word list, one pair a line.
inline QString listPairs(const QList<QPair<QString, QString>>& pairs)
{
    QString text;
    for (const auto& [word, meaning] : pairs)
        text += u'"' + word + QStringLiteral("\",\"") + meaning + QStringLiteral("\"\r\n");
    return text;
}

struct StoreFixture {
    TempProgramFolder folder;
    FakeDialogs dialogs;
    FakeShell shell;
    ErrorReporter reporter{dialogs, nullptr};
    Settings settings{folder.folder()};
    QString caption = kTitle + QStringLiteral("    lesson.txt");
    QStringList captionsShown;
    // Runs after every caption change: stands in for whatever else could run meanwhile.
    std::function<void(const QString&)> onCaption;
    DictionaryStore store{folder.folder(), dialogs, shell, reporter, settings,
                          MainCaption{[this] { return caption; },
                                      [this](const QString& text) {
                                          caption = text;
                                          captionsShown << text;
                                          if (onCaption)
                                              onCaption(text);
                                      },
                                      kTitle}};

    void writeMainFile(int n, const QString& text) const
    {
        folder.writeGbk(QStringLiteral("字典/tovikdic%1.txt").arg(n), text);
    }
    // Files 1..29, empty unless given.
    void writeMainFiles(const QMap<int, QString>& texts) const
    {
        for (int n = 1; n <= DictionaryStore::kMainFiles; ++n)
            writeMainFile(n, texts.value(n));
    }
    void writeList(const QString& name, const QString& text) const
    {
        folder.writeGbk(QStringLiteral("字典/") + name + QStringLiteral(".txt"), text);
    }
    int captionsOf(const QString& text) const { return static_cast<int>(captionsShown.count(text)); }
};
