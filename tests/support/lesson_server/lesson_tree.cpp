/*
 * Writes a fixed lesson server tree below a folder. It holds a status file, a GBK directory list
 * of two units, GBK lesson lists whose audio and page entries are full addresses on the given
 * host, tone WAV files and small UTF-8 HTML pages. Small helpers build each piece: a page
 * template, a time-point line, and a write that first makes the parent folders. Each write's
 * result is ANDed into one flag, so the result is true only when every file was written.
 */
#include "tests/support/lesson_server/lesson_tree.h"

#include "platform/runtime/gbk_codec.h"
#include "tests/support/tone_wav.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lessontree {

namespace {

// Makes the parent folders, then hands the bytes to the global writeFile. The leading :: reaches
// past this namespace to it.
bool writeInto(const QString& folder, const QString& path, const QByteArray& bytes)
{
    const QString full = QDir(folder).filePath(path);
    QDir().mkpath(QFileInfo(full).path());
    return ::writeFile(full, bytes);
}

// %1 appears twice, so the title fills both the <title> and the heading. The three-string arg
// fills %1 to %3 in one pass, so any '%' inside the texts is not taken as a placeholder.
QByteArray page(const QString& title, const QString& english, const QString& chinese)
{
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head>\n"
                          "<body style=\"font-family: sans-serif; margin: 2em\">\n<h1>%1</h1>\n"
                          "<p style=\"font-size: 150%\">%2</p>\n<p style=\"font-size: 150%\">%3</p>\n</body></html>\n")
        .arg(title, english, chinese)
        .toUtf8();
}

// arg(ms) fills %1, then arg(base, file) fills %2 and %3. For example, base
// ".../tovikhost/unit1/", 3000 and "hello2.htm" give
// "<time>3000<fileaddress>.../tovikhost/unit1/hello2.htm<end>\r\n".
QString point(const QString& base, int ms, const QString& file)
{
    return QStringLiteral("<time>%1<fileaddress>%2%3<end>\r\n").arg(ms).arg(base, file);
}

}  // namespace

QString unit1Name() { return QStringLiteral("第一单元 问候"); }
QString unit2Name() { return QStringLiteral("第二单元 天气"); }

bool write(const QString& folder, const QString& host)
{
    const QString unit1 = host + QStringLiteral("tovikhost/unit1/");
    const QString unit2 = host + QStringLiteral("tovikhost/unit2/");
    bool ok = writeInto(folder, QStringLiteral("tovikhost/webopen.txt"), "1\r\n");
    // The directory addresses are relative ("unit1/lessons.txt"), unlike the lesson entries;
    // readers resolve them against the "tovikhost/" base.
    ok &= writeInto(folder, QStringLiteral("tovikhost/webdir0.txt"),
                    gbk::encode(QStringLiteral("<dirname>%1<diraddress>unit1/lessons.txt<end>\r\n"
                                               "<dirname>%2<diraddress>unit2/lessons.txt<end>\r\n")
                                    .arg(unit1Name(), unit2Name())));

    QString list1 = QStringLiteral("<filename>Lesson 1 Hello<waveaddress>%1hello.wav<end>\r\n").arg(unit1);
    const char* const helloPages[] = {"hello1.htm", "hello2.htm", "hello3.htm"};
    // The times come from kHelloPoints, so tests that use the constants agree with what the list
    // says.
    for (int i = 0; i < 3; ++i)
        list1 += point(unit1, kHelloPoints[i], QString::fromLatin1(helloPages[i]));
    list1 += QStringLiteral("<backwave>%1hello-copy.wav<endbackwave>\r\n<backtext>%1hello-text.htm<endbacktext>\r\n")
                 .arg(unit1);
    // The name has spaces on both sides and the audio field is "no"; this is the lesson without
    // audio, with one page at 0 ms.
    list1 += QStringLiteral("<filename> Lesson 2 Numbers <waveaddress>no<end>\r\n") + point(unit1, 0, QStringLiteral("numbers.htm"));
    ok &= writeInto(folder, QStringLiteral("tovikhost/unit1/lessons.txt"), gbk::encode(list1));

    QString list2 = QStringLiteral("<filename>Lesson 3 Weather<waveaddress>%1weather.wav<end>\r\n").arg(unit2);
    const char* const weatherPages[] = {"weather1.htm", "weather2.htm", "weather3.htm"};
    for (int i = 0; i < 3; ++i)
        list2 += point(unit2, kWeatherPoints[i], QString::fromLatin1(weatherPages[i]));
    ok &= writeInto(folder, QStringLiteral("tovikhost/unit2/lessons.txt"), gbk::encode(list2));

    // Sections of 3, 3 and 6 seconds change pitch at 3000 and 6000 ms, matching kHelloPoints, and
    // add up to kHelloSeconds (12).
    const QByteArray hello = toneSectionsWav({{3, 440.0}, {3, 554.4}, {6, 659.3}});
    ok &= writeInto(folder, QStringLiteral("tovikhost/unit1/hello.wav"), hello);
    // The back-up audio is byte for byte the same as the lesson audio.
    ok &= writeInto(folder, QStringLiteral("tovikhost/unit1/hello-copy.wav"), hello);
    // 5 + 5 + 5 = 15 s, with changes at 5000 and 10000 ms, matching kWeatherPoints and
    // kWeatherSeconds.
    ok &= writeInto(folder, QStringLiteral("tovikhost/unit2/weather.wav"), toneSectionsWav({{5, 392.0}, {5, 493.9}, {5, 587.3}}));

    // The pages are UTF-8 and say so in their meta tag, while the lists above are GBK.
    ok &= writeInto(folder, QStringLiteral("tovikhost/unit1/hello1.htm"),
                    page(QStringLiteral("Page 1: Hello!"), QStringLiteral("Hello! My name is Li Lei."),
                         QStringLiteral("你好！我叫李雷。")));
    ok &= writeInto(folder, QStringLiteral("tovikhost/unit1/hello2.htm"),
                    page(QStringLiteral("Page 2: Nice to meet you"), QStringLiteral("Nice to meet you, Han Meimei."),
                         QStringLiteral("很高兴见到你，韩梅梅。")));
    ok &= writeInto(folder, QStringLiteral("tovikhost/unit1/hello3.htm"),
                    page(QStringLiteral("Page 3: Goodbye"), QStringLiteral("See you tomorrow!"),
                         QStringLiteral("明天见！")));
    ok &= writeInto(folder, QStringLiteral("tovikhost/unit1/hello-text.htm"),
                    page(QStringLiteral("Lesson 1: the whole text"),
                         QStringLiteral("Hello! My name is Li Lei. Nice to meet you, Han Meimei. See you tomorrow!"),
                         QStringLiteral("你好！我叫李雷。很高兴见到你，韩梅梅。明天见！")));
    ok &= writeInto(folder, QStringLiteral("tovikhost/unit1/numbers.htm"),
                    page(QStringLiteral("Lesson 2: Numbers"), QStringLiteral("One, two, three, four, five."),
                         QStringLiteral("一、二、三、四、五。")));
    ok &= writeInto(folder, QStringLiteral("tovikhost/unit2/weather1.htm"),
                    page(QStringLiteral("Page 1: Sunny"), QStringLiteral("It is sunny today."),
                         QStringLiteral("今天是晴天。")));
    ok &= writeInto(folder, QStringLiteral("tovikhost/unit2/weather2.htm"),
                    page(QStringLiteral("Page 2: Rainy"), QStringLiteral("It will rain tomorrow."),
                         QStringLiteral("明天会下雨。")));
    ok &= writeInto(folder, QStringLiteral("tovikhost/unit2/weather3.htm"),
                    page(QStringLiteral("Page 3: Windy"), QStringLiteral("Take your umbrella, it is windy."),
                         QStringLiteral("带上雨伞，风很大。")));
    // `&=` does not stop at the first failure, so the later files are still written and the result
    // only records that one failed.
    return ok;
}

}  // namespace lessontree
