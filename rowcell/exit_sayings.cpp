/*
 * Gives the fixed list of exit sayings, built once on the first call and returned by reference, so
 * every caller shares one list for the program's lifetime.
 */
#include "rowcell/exit_sayings.h"

const QStringList& rowcellExitSayings()
{
    // Each entry is a speaker, a full-width colon and CR LF, then the lines of the saying joined
    // by CR LF. Form1 picks an index at random from the list's size, so adding or removing entries
    // changes the choice with no other edit.
    static const QStringList sayings = {
        QStringLiteral("考生：\r\n报名费交了，书还没拆封。"),
        QStringLiteral("监考老师：\r\n请把手机关掉，\r\n把单词记在脑子里，不是袖子里。"),
        QStringLiteral("自考办老师：\r\n准考证要带，\r\n身份证要带，\r\n脑子更要带。"),
        QStringLiteral("室友：\r\n你背单词的声音，\r\n比我的闹钟还准时。"),
        QStringLiteral("英语老师：\r\nabandon 是第一个单词，\r\n不是你的学习态度。"),
        QStringLiteral("图书管理员：\r\n这本词典借了三年，\r\n书签还在第一页。"),
        QStringLiteral("食堂阿姨：\r\n打饭排队也能背十个单词。"),
        QStringLiteral("班主任：\r\n及格线是六十分，\r\n不是你的目标线。"),
        QStringLiteral("宿管大爷：\r\n熄灯了，\r\n梦里也要说英语。"),
        QStringLiteral("同桌：\r\n借我抄抄？\r\n考场上可没人借你。"),
        QStringLiteral("老妈：\r\n饭在锅里，\r\n书在桌上，\r\n你在哪里？"),
        QStringLiteral("老爸：\r\n当年我考试的时候，\r\n还没有这个软件。"),
        QStringLiteral("考生：\r\n听力考试那天，\r\n我终于听懂了一句：\r\n“The test is over.”"),
        QStringLiteral("阅卷老师：\r\n字写得好看一点，\r\n我的眼睛会感谢你。"),
        QStringLiteral("考生：\r\n作文模板背熟了，\r\n题目换了。"),
        QStringLiteral("辅导班老师：\r\n押题不如背书，\r\n背书不如多听多读。"),
        QStringLiteral("考生：\r\n单词背了又忘，\r\n忘了又背，\r\n这就叫复习。"),
        QStringLiteral("自考老生：\r\n第五次考了，\r\n考场的门卫都认识我。"),
        QStringLiteral("监考老师：\r\n离交卷还有十五分钟，\r\n别再看窗外了。"),
        QStringLiteral("考生：\r\n昨晚梦见考试，\r\n醒来发现真的要考。"),
        QStringLiteral("书店老板：\r\n真题卖完了，\r\n明年请早。"),
        QStringLiteral("考生：\r\n语法书很厚，\r\n我的耐心很薄。"),
        QStringLiteral("英语老师：\r\n每天读十分钟，\r\n胜过考前读十小时。"),
        QStringLiteral("考生：\r\n证书拿到那天，\r\n我把闹钟送给了室友。"),
    };
    // A static local is initialised only once, even when first calls come at the same time.
    return sayings;
}
