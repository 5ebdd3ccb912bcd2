#include "platform/runtime/settings.h"

#include <QSettings>
#include <QUrl>

namespace {

struct Entry {
    Setting key;
    const char* name;
    const char* fallback;  // "{site}" stands for the local product site folder
};

// The product site ships inside the program folder, so the programs work offline; the
// second host is where the project's demo update server listens when started.
const Entry kEntries[] = {
    {Setting::SiteHost, "hosts/site", "{site}"},
    {Setting::ToolHost, "hosts/tool", "http://127.0.0.1:8765/"},
    {Setting::HomePage, "browser/home_page", "{site}index.html"},
    {Setting::ContactAddress, "contact/mail", "tovik-help@example.org"},
    {Setting::EnglishSongsPage, "sites/english_songs", "https://mp3.baidu.com/mp3/list/eng.htm"},
    {Setting::RegionalNewsPage, "sites/regional_news", "https://news.example.org/jdjq/index.htm"},
    {Setting::OnlineDictionary, "sites/online_dictionary", "https://dict.example.org/"},
    {Setting::SampleNetAudio, "samples/net_audio", "http://127.0.0.1:8765/samples/sample.mp3"},
    {Setting::BinderSampleAudio, "samples/binder_audio", "http://127.0.0.1:8765/samples/sample.mp3"},
    {Setting::BinderSampleText, "samples/binder_text", "http://127.0.0.1:8765/samples/sample.txt"},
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
};

}  // namespace

Settings::Settings(const ProgramFolder& folder)
{
    const QString site = QUrl::fromLocalFile(folder.path(QStringLiteral("帮助/site"))).toString() + u'/';
    for (const Entry& e : kEntries) {
        QString value = QString::fromUtf8(e.fallback);
        value.replace(QStringLiteral("{site}"), site);
        values_.insert(static_cast<int>(e.key), value);
    }
}

Settings Settings::load(const ProgramFolder& folder)
{
    Settings s(folder);
    const QString ini = folder.path(QStringLiteral("配置/settings.ini"));
    QSettings file(ini, QSettings::IniFormat);
    for (const Entry& e : kEntries) {
        const QVariant v = file.value(QString::fromUtf8(e.name));
        if (v.isValid())
            s.set(e.key, v.toString());
    }
    return s;
}

QString Settings::get(Setting key) const { return values_.value(static_cast<int>(key)); }

void Settings::set(Setting key, const QString& value) { values_.insert(static_cast<int>(key), value); }

QString Settings::keyName(Setting key)
{
    for (const Entry& e : kEntries) {
        if (e.key == key)
            return QString::fromUtf8(e.name);
    }
    return {};
}

QList<Setting> Settings::all()
{
    QList<Setting> keys;
    for (const Entry& e : kEntries)
        keys.append(e.key);
    return keys;
}
