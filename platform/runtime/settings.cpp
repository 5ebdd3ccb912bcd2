/*
 * Keeps one text value per Setting in a hash keyed by the enum's integer value. The constructor
 * fills in each table entry's compiled default, with "{site}" replaced by the file URL of the
 * folder's 帮助/site. load() then overrides the entries whose names the ini file holds. kEntries is
 * the single list tying each key to its ini name and default, so keyName() and all() read it as
 * well.
 */
#include "platform/runtime/settings.h"

#include <QSettings>
#include <QUrl>

namespace {

// One row of the table. name is the ini key for the value, written as a section/key path in
// QSettings' form.
struct Entry {
    Setting key;
    const char* name;
    const char* fallback;  // "{site}" stands for the local product site folder
};

// The product site ships inside the program folder, so the programs work offline; the
// second host is where the project's demo update server listens when started. The stream
// addresses are placeholders of the right kind (scheme and file type) for each channel: the
// installer names the real ones.
const Entry kEntries[] = {
    {Setting::SiteHost, "hosts/site", "{site}"},
    {Setting::ToolHost, "hosts/tool", "http://127.0.0.1:8765/"},
    {Setting::HomePage, "browser/home_page", "{site}index.html"},
    {Setting::ContactAddress, "contact/mail", "tovik-help@example.org"},
    {Setting::EnglishSongsPage, "sites/english_songs", "https://mp3.baidu.com/mp3/list/eng.htm"},
    {Setting::RegionalNewsPage, "sites/regional_news", "https://news.example.org/jdjq/index.htm"},
    {Setting::OnlineDictionary, "sites/online_dictionary", "https://dict.example.org/"},
    {Setting::SampleNetAudio, "samples/net_audio", "http://127.0.0.1:8766/录音/第一课.mp3"},
    {Setting::BinderSampleAudio, "samples/binder_audio", "http://127.0.0.1:8766/录音/第一课.mp3"},
    {Setting::BinderSampleText, "samples/binder_text", "http://127.0.0.1:8766/录音/第一课.txt"},
    {Setting::SearchBaiduWeb, "search/baidu_web", "https://www.baidu.com/"},
    {Setting::SearchBaiduMp3, "search/baidu_mp3", "https://mp3.baidu.com/"},
    {Setting::SearchGoogle, "search/google", "https://www.google.com/"},
    {Setting::SearchSohu, "search/sohu", "https://www.sohu.com/"},
    {Setting::SearchNetEase, "search/netease", "https://www.163.com/"},
    {Setting::SearchYahooChina, "search/yahoo_china", "https://search.yahoo.com/"},
    {Setting::SearchSina, "search/sina", "https://search.sina.com.cn/"},
    {Setting::SearchSogua, "search/sogua", "https://www.sogua.com/"},
    {Setting::VoiceEnglish1, "voices/english1", "English (America)"},
    {Setting::VoiceEnglish2, "voices/english2", "English (Great Britain)"},
    {Setting::VoiceEnglish3, "voices/english3", "English (Received Pronunciation)"},
    {Setting::VoiceChinese1, "voices/chinese1", "Chinese (Mandarin, latin as English)"},
    {Setting::VoiceChinese2, "voices/chinese2", "Chinese (Mandarin, latin as Pinyin)"},
    {Setting::PublisherKey, "update/publisher_key", ""},
    {Setting::RecognitionReject, "recognition/reject", "-17"},
    {Setting::StreamTvTaiwanGoodNews, "tv/taiwan_good_news", "http://tv.example.org/taiwan/goodnews.ram"},
    {Setting::StreamTvSadMtv, "tv/sad_mtv", "http://tv.example.org/mtv/sad.ram"},
    {Setting::StreamTvJapanNewsVideo, "tv/japan_news_video", "http://tv.example.org/japan/newsvideo.ram"},
    {Setting::StreamTvVenezuelaEntertainment, "tv/venezuela_entertainment", "rtsp://tv.example.org/venezuela/entertainment.rm"},
    {Setting::StreamTvChileNational, "tv/chile_national", "http://tv.example.org/chile/national.ram"},
    {Setting::StreamTvBbc, "tv/bbc", "http://tv.example.org/bbc/news.ram"},
    {Setting::StreamTvAbcNews, "tv/abc_news", "http://tv.example.org/abc/news.ram?format=video"},
    {Setting::StreamTvBroadcast, "tv/broadcast", "rtsp://tv.example.org/broadcast/live.rm"},
    {Setting::StreamTvCityTv5, "tv/city_tv5", "rtsp://tv.example.org/citytv5/live.rm"},
    {Setting::StreamTvCn8, "tv/cn8", "rtsp://tv.example.org/cn8/live.smil"},
    {Setting::StreamTvJapanOnline, "tv/japan_online", "http://tv.example.org/nhk/live.ram"},
    {Setting::StreamTvLishui1, "tv/lishui1", "mms://tv.example.org/lishui1"},
    {Setting::StreamTvLishui2, "tv/lishui2", "http://tv.example.org/lishui/lishui2.asx"},
    {Setting::StreamTvSunshine, "tv/sunshine", "mms://satellite.example.org/sunshine"},
    {Setting::StreamTvStar, "tv/star", "mms://satellite.example.org/star"},
    {Setting::StreamTvStarSports, "tv/star_sports", "http://tv.example.org/star/sports.asx"},
    {Setting::StreamTvPhoenix, "tv/phoenix", "mms://tv.example.org/phoenix"},
    {Setting::StreamTvNanyang, "tv/nanyang", "mms://tv.example.org/nanyang"},
    {Setting::StreamTvMusicMtv, "tv/music_mtv", "http://tv.example.org/mtv/music.asx"},
    {Setting::StreamTvSydneyMtv, "tv/sydney_mtv", "mms://tv.example.org/sydneymtv"},
    {Setting::StreamRadioBbcSummary, "radio/bbc_summary", "rtsp://radio.example.org/bbc/summary.rm"},
    {Setting::StreamRadioBloomberg, "radio/bloomberg", "http://radio.example.org/bloomberg/live.ram"},
    {Setting::StreamRadioBbcWorldService, "radio/bbc_world_service", "pnm://radio.example.org/bbc/worldservice.ra"},
    {Setting::StreamRadioFan590, "radio/fan590", "http://radio.example.org/fan590/live.ram"},
    {Setting::StreamRadioBbcRadio2, "radio/bbc_radio2", "http://radio.example.org/bbc/radio2.ram"},
    {Setting::StreamRadioAbcStreaming, "radio/abc_streaming", "http://radio.example.org/abc/streaming.ram"},
    {Setting::StreamRadioBbcRadio3, "radio/bbc_radio3", "http://radio.example.org/bbc/radio3.ram"},
    {Setting::StreamRadioCbc, "radio/cbc", "pnm://radio.example.org:7070/cbc/live.rm"},
    {Setting::StreamRadioBbcRadio4, "radio/bbc_radio4", "rtsp://radio.example.org:554/bbc/radio4.ra"},
    {Setting::StreamRadioBbcRadio5Live, "radio/bbc_radio5live", "http://radio.example.org/bbc/radio5live.ram"},
    {Setting::StreamRadioNhkEnglish, "radio/nhk_english", "rtsp://radio.example.org:554/nhk/english.smi"},
    {Setting::StreamRadioAbcNews, "radio/abc_news", "http://radio.example.org/abc/news.ram"},
    {Setting::StreamRadioNprNews, "radio/npr_news", "http://radio.example.org/npr/news.ram"},
    {Setting::StreamRadioNurNews, "radio/nur_news", "http://radio.example.org/nur/news.ram"},
    {Setting::StreamRadioVoaNews, "radio/voa_news", "http://radio.example.org/voa/news.ram"},
    {Setting::StreamRadioRnzNews, "radio/rnz_news", "http://radio.example.org/rnz/news.ram"},
    {Setting::StreamRadioCnnNews, "radio/cnn_news", "rtsp://radio.example.org/cnn/news.rm"},
    {Setting::StreamRadioCbcNews, "radio/cbc_news", "http://radio.example.org/cbc/news.ram"},
    {Setting::StreamRadioPacificBase, "radio/pacific_base", "rtsp://radio.example.org:554/pacific/"},
    {Setting::StreamRadioInternational, "radio/international", "http://radio.example.org:8080/international/live.ra"},
    {Setting::StreamRadioHongKong1, "radio/hongkong1", "http://radio.example.org/hongkong/hk1.ram"},
    {Setting::StreamRadioHongKong2, "radio/hongkong2", "http://radio.example.org/hongkong/hk2.ram"},
    {Setting::StreamRadioHongKong3, "radio/hongkong3", "http://radio.example.org/hongkong/hk3.ram"},
    {Setting::StreamRadioHongKong4, "radio/hongkong4", "http://radio.example.org/hongkong/hk4.ram"},
    {Setting::StreamRadioHongKong5, "radio/hongkong5", "http://radio.example.org/hongkong/hk5.ram"},
    {Setting::StreamRadioHongKong6, "radio/hongkong6", "http://radio.example.org/hongkong/hk6.ram"},
    {Setting::StreamRadioCnr1, "radio/cnr1", "rtsp://cnr.example.org:554/live/cnr1"},
    {Setting::StreamRadioCnr2, "radio/cnr2", "rtsp://cnr.example.org/live/cnr2"},
    {Setting::StreamRadioCnr3, "radio/cnr3", "rtsp://cnr.example.org:554/live/cnr3"},
    {Setting::StreamRadioCnr4, "radio/cnr4", "rtsp://cnr.example.org:554/live/cnr4"},
    {Setting::StreamRadioCnr5, "radio/cnr5", "rtsp://cnr.example.org:554/live/cnr5"},
    {Setting::StreamRadioCnr6, "radio/cnr6", "rtsp://cnr.example.org:554/live/cnr6"},
    {Setting::StreamRadioCnr7, "radio/cnr7", "rtsp://cnr.example.org:554/live/cnr7"},
    {Setting::StreamRadioCnr8, "radio/cnr8", "rtsp://cnr.example.org:554/live/cnr8"},
    {Setting::StreamRadioEnglishBase, "radio/english_programmes_base", "rtsp://radio.example.org/english/"},
};

}  // namespace

Settings::Settings(const ProgramFolder& folder)
{
    // The site value is the file URL of 帮助/site below the folder with a slash added. A default of
    // "{site}index.html" thus becomes that URL followed by index.html.
    const QString site = QUrl::fromLocalFile(folder.path(QStringLiteral("帮助/site"))).toString() + u'/';
    for (const Entry& e : kEntries) {
        QString value = QString::fromUtf8(e.fallback);
        // Every occurrence of "{site}" in a default is replaced, not only a leading one.
        value.replace(QStringLiteral("{site}"), site);
        // If a key appeared twice in the table, its later default would win, because insert
        // replaces.
        values_.insert(static_cast<int>(e.key), value);
    }
}

Settings Settings::load(const ProgramFolder& folder)
{
    Settings s(folder);
    const QString ini = folder.path(QStringLiteral("配置/settings.ini"));
    // A missing or unreadable ini file yields no values, so every default stands. The file is only
    // read here, never written.
    QSettings file(ini, QSettings::IniFormat);
    for (const Entry& e : kEntries) {
        // In IniFormat, a name such as "hosts/site" is read as key site in section hosts.
        const QVariant v = file.value(QString::fromUtf8(e.name));
        // Only a value present in the file replaces the default. An empty value present in the
        // file is still valid and blanks the setting. Ini values are taken as written, with no
        // "{site}" replacement.
        if (v.isValid())
            s.set(e.key, v.toString());
    }
    return s;
}

// A key that no table entry filled reads as an empty string.
QString Settings::get(Setting key) const { return values_.value(static_cast<int>(key)); }

// Overwrites whatever the constructor or load() stored for the key.
void Settings::set(Setting key, const QString& value) { values_.insert(static_cast<int>(key), value); }

// A linear search of the table; a key without an entry gives an empty name.
QString Settings::keyName(Setting key)
{
    for (const Entry& e : kEntries) {
        if (e.key == key)
            return QString::fromUtf8(e.name);
    }
    return {};
}

// The keys come back in table order, one for each entry.
QList<Setting> Settings::all()
{
    QList<Setting> keys;
    for (const Entry& e : kEntries)
        keys.append(e.key);
    return keys;
}
