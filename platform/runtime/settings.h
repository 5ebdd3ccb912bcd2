#pragma once
// Values left to the installer: server and site addresses, search-engine bases, voice
// names, the publisher key, and so on. Each has a compiled default and may be
// overridden by the read-only file "配置/settings.ini" of the program folder.
// Nothing ever writes that file.

#include "platform/runtime/program_folder.h"

#include <QHash>
#include <QString>
#include <QStringList>

enum class Setting {
    SiteHost,          // product site base address, ends in "/"
    ToolHost,          // second host: update server of the main program, ends in "/"
    HomePage,          // the browser's home page
    ContactAddress,    // mail address behind "联系作者"
    EnglishSongsPage,  // the English-songs list page of the MP3 search service
    RegionalNewsPage,  // the regional news site of the Help menu
    OnlineDictionary,  // the online English-Chinese dictionary
    SampleNetAudio,    // default answer when asked for a network audio address
    BinderSampleAudio, // the binder's first row: an audio file on the network
    BinderSampleText,  // ... and its text
    SearchBaiduWeb,
    SearchBaiduMp3,
    SearchGoogle,
    SearchSohu,
    SearchNetEase,
    SearchYahooChina,
    SearchSina,
    SearchSogua,
    VoiceEnglish1,     // preferred voices, by the engine's voice name
    VoiceEnglish2,
    VoiceEnglish3,
    VoiceChinese1,
    VoiceChinese2,
    PublisherKey,      // Ed25519 public key (PEM) that downloaded programs must be signed with
    RecognitionReject, // grammar results scoring below this per frame are false recognitions
};

class Settings {
public:
    // The compiled defaults for a program folder.
    explicit Settings(const ProgramFolder& folder);
    // The defaults, overridden by "配置/settings.ini" where it names a value.
    static Settings load(const ProgramFolder& folder);

    QString get(Setting key) const;
    // For tests and for the loader: replace one value.
    void set(Setting key, const QString& value);

    // The name of a setting in the ini file ("hosts/site").
    static QString keyName(Setting key);
    static QList<Setting> all();

private:
    QHash<int, QString> values_;
};
