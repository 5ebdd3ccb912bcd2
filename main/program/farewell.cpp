/*
 * Holds the spoken greeting and goodbye phrases and the written farewell sayings, and draws from
 * them with the injected generator. Every list is built once, on its first call, as a
 * function-local static and handed out by reference. drawPhrase picks one phrase, while
 * netRNDsay_EXIT maps one draw of 1..50 onto a numbered saying, the default saying or the poem.
 */
#include "main/program/farewell.h"

#include "platform/random.h"

namespace {

QString saying(const QString& speaker, const QStringList& lines)
{
    // A saying is CR LF, the speaker with a full-width colon, CR LF, then its lines joined by CR
    // LF; speaker S with lines a and b gives "\r\nS：\r\na\r\nb".
    return QStringLiteral("\r\n") + speaker + QStringLiteral("：") + QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n"));
}

}  // namespace

const QStringList& greetingPhrases()
{
    static const QStringList phrases = {
        QStringLiteral("it's so nice to see you again"), QStringLiteral("class begin"),
        QStringLiteral("How are you?"),                  QStringLiteral("hellow i'm tovik"),
        QStringLiteral("It's time for class"),           QStringLiteral("All roads lead to Rome"),
        QStringLiteral("Better early than late"),        QStringLiteral("Knowledge is power"),
    };
    return phrases;
}

const QStringList& goodbyePhrases()
{
    static const QStringList phrases = {
        QStringLiteral("I have to go now"),  QStringLiteral("See you later"),
        QStringLiteral("See you tomorrow"),  QStringLiteral("Good bye, friend"),
        QStringLiteral("class over"),        QStringLiteral("I have to say good by to you my friend"),
        QStringLiteral("bye bye"),           QStringLiteral("bye bye my old friend"),
    };
    return phrases;
}

QString drawPhrase(IRandom& random, const QStringList& phrases)
{
    random.randomize();
    // The index is pick's result less one; with eight phrases a pick of 8 gives index 7, the last
    // phrase.
    return phrases.at(random.pick(phrases.size()) - 1);
}

const QStringList& numberedSayings()
{
    // Every entry but the last is built by saying; the last is written out whole in the same CR LF
    // form.
    static const QStringList sayings = {
        saying(QStringLiteral("考生"), {QStringLiteral("书到用时方恨少，"), QStringLiteral("题到考时才知难。")}),
        saying(QStringLiteral("监考老师"), {QStringLiteral("考场上最安静的声音，"), QStringLiteral("是笔尖在纸上犹豫。")}),
        saying(QStringLiteral("英语老师"), {QStringLiteral("每天记十个单词，"), QStringLiteral("一年就是三千六百五十个，"), QStringLiteral("忘掉一半也够用。")}),
        saying(QStringLiteral("自考办老师"), {QStringLiteral("报名请趁早，"), QStringLiteral("复习更要早。")}),
        saying(QStringLiteral("阅卷老师"), {QStringLiteral("作文写满不等于写好，"), QStringLiteral("但空着一定不好。")}),
        saying(QStringLiteral("室友"), {QStringLiteral("你昨晚说梦话，"), QStringLiteral("说的是过去完成时。")}),
        saying(QStringLiteral("图书管理员"), {QStringLiteral("借书的人很多，"), QStringLiteral("还书的人很少，"), QStringLiteral("读完书的人更少。")}),
        saying(QStringLiteral("老考生"), {QStringLiteral("不怕考不过，"), QStringLiteral("就怕不去考。")}),
        saying(QStringLiteral("班主任"), {QStringLiteral("听力靠耳朵，"), QStringLiteral("阅读靠眼睛，"), QStringLiteral("及格靠坚持。")}),
        saying(QStringLiteral("同桌"), {QStringLiteral("你的单词本，"), QStringLiteral("比我的日记还厚。")}),
        saying(QStringLiteral("老妈"), {QStringLiteral("早点睡，"), QStringLiteral("明天再背。")}),
        saying(QStringLiteral("老爸"), {QStringLiteral("考过了请全家吃饭，"), QStringLiteral("没考过也请。")}),
        saying(QStringLiteral("辅导班老师"), {QStringLiteral("押题押不中，"), QStringLiteral("基础才管用。")}),
        saying(QStringLiteral("考生"), {QStringLiteral("语法是座山，"), QStringLiteral("单词是片海，"), QStringLiteral("我在山海之间徘徊。")}),
        saying(QStringLiteral("门卫大爷"), {QStringLiteral("考场在三楼，"), QStringLiteral("厕所在一楼，"), QStringLiteral("请提前安排。")}),
        saying(QStringLiteral("听力录音"), {QStringLiteral("Now you will hear a short passage."), QStringLiteral("考生：又没听清。")}),
        saying(QStringLiteral("考生"), {QStringLiteral("今天不想背单词，"), QStringLiteral("明天一定背两倍。")}),
        saying(QStringLiteral("书店老板"), {QStringLiteral("真题年年有，"), QStringLiteral("考生年年新。")}),
        saying(QStringLiteral("自习室"), {QStringLiteral("座位有限，"), QStringLiteral("理想无限。")}),
        saying(QStringLiteral("闹钟"), {QStringLiteral("我响了三遍，"), QStringLiteral("你翻了三次身。")}),
        saying(QStringLiteral("考生"), {QStringLiteral("考前一夜，"), QStringLiteral("才发现书是新的。")}),
        saying(QStringLiteral("英语词典"), {QStringLiteral("请别只翻到A开头的那几页。")}),
        saying(QStringLiteral("监考老师"), {QStringLiteral("还有十五分钟，"), QStringLiteral("请检查姓名和准考证号。")}),
        saying(QStringLiteral("考生"), {QStringLiteral("成绩出来那天，"), QStringLiteral("手机比心跳还快。")}),
        QStringLiteral("\r\n考生：复习的路\r\n有人走着走着就停了，\r\n有人停着停着就过了，\r\n我在走。"),
    };
    return sayings;
}

QString defaultSaying()
{
    return QStringLiteral("\r\n考生：再别考场\r\n轻轻的我走了，正如我轻轻的来；\r\n我轻轻的交卷，不带走一道考题。");
}

QString examGrassPoem()
{
    // The two adjacent literals form one string.
    return QStringLiteral(
        "\r\n监考老师：\r\n（赋得考场草送别）\r\n离离考场草\r\n一年两枯荣\r\n补考烧不尽\r\n春风吹又生\r\n远芳侵考道\r\n晴翠接考城"
        "\r\n又送考生去\r\n萋萋满别情");
}

QString netRNDsay_EXIT(IRandom& random)
{
    random.randomize();
    // rnd() is scaled by 50, truncated and raised by one, so for rnd() in [0, 1) n is 1..50; 0.79
    // gives 39 + 1 = 40, the poem.
    const int n = static_cast<int>(random.rnd() * 50) + 1;
    // The poem is tested first, so it takes 40 through 50, eleven of the fifty values.
    if (n >= 40)
        return examGrassPoem();
    // Saying n sits at index n - 1; n = 25 gives the last entry, the one written out whole.
    if (n <= 25)
        return numberedSayings().at(n - 1);
    // Values 26 through 39 reach the default saying, fourteen of the fifty.
    return defaultSaying();
}
