#pragma once
// Values left to the installer: server and site addresses, search-engine bases, voice
// names, the publisher key, the stream addresses of the TV and radio channels, and so on. Each has a compiled default and may be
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
    // Stream addresses of the TV and radio players' channel tables (the two dated bases end
    // in "/": the date and the programme's suffix follow).
    StreamTvTaiwanGoodNews,
    StreamTvSadMtv,
    StreamTvJapanNewsVideo,
    StreamTvVenezuelaEntertainment,
    StreamTvChileNational,
    StreamTvBbc,
    StreamTvAbcNews,
    StreamTvBroadcast,
    StreamTvCityTv5,
    StreamTvCn8,
    StreamTvJapanOnline,
    StreamTvLishui1,
    StreamTvLishui2,
    StreamTvSunshine,
    StreamTvStar,
    StreamTvStarSports,
    StreamTvPhoenix,
    StreamTvNanyang,
    StreamTvMusicMtv,
    StreamTvSydneyMtv,
    StreamRadioBbcSummary,
    StreamRadioBloomberg,
    StreamRadioBbcWorldService,
    StreamRadioFan590,
    StreamRadioBbcRadio2,
    StreamRadioAbcStreaming,
    StreamRadioBbcRadio3,
    StreamRadioCbc,
    StreamRadioBbcRadio4,
    StreamRadioBbcRadio5Live,
    StreamRadioNhkEnglish,
    StreamRadioAbcNews,
    StreamRadioNprNews,
    StreamRadioNurNews,
    StreamRadioVoaNews,
    StreamRadioRnzNews,
    StreamRadioCnnNews,
    StreamRadioCbcNews,
    StreamRadioPacificBase,
    StreamRadioInternational,
    StreamRadioHongKong1,
    StreamRadioHongKong2,
    StreamRadioHongKong3,
    StreamRadioHongKong4,
    StreamRadioHongKong5,
    StreamRadioHongKong6,
    StreamRadioCnr1,
    StreamRadioCnr2,
    StreamRadioCnr3,
    StreamRadioCnr4,
    StreamRadioCnr5,
    StreamRadioCnr6,
    StreamRadioCnr7,
    StreamRadioCnr8,
    StreamRadioEnglishBase,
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
