/*
 * Blanks out whatever a voice should not pronounce. Each filter copies the text, turns characters
 * into spaces by their GBK character class, the not-read lists and fixed mark sets, and trims the
 * result. The dispatchers send filter 0 to these filters and every other number to an empty
 * string. The two lists are loaded from fixed paths below the program folder.
 */
#include "main/reading/reading_filters.h"

#include "main/reading/reading_text.h"
#include "main/reading/show_filters.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/gbk_codec.h"

using reading_text::trimSpaces;

namespace {

bool isEnglishUnspoken(QChar c)
{
    static const QString marks = QStringLiteral("|~*^;_/<>[]()");
    return marks.contains(c);
}

bool isChineseUnspoken(QChar c)
{
    // ： · ， 。 ； ！ ？ ． ／ （ ） ” “ 、
    static const QString marks = QStringLiteral("\uFF1A\u00B7\uFF0C\u3002\uFF1B\uFF01\uFF1F\uFF0E\uFF0F\uFF08\uFF09\u201D\u201C\u3001");
    return marks.contains(c);
}

}  // namespace

QString ReadingFilters::englishListPath(const ProgramFolder& folder)
{
    return folder.path(QStringLiteral("配置/英文非读字符.txt"));
}

QString ReadingFilters::chineseListPath(const ProgramFolder& folder)
{
    return folder.path(QStringLiteral("配置/中文非读字符.txt"));
}

void ReadingFilters::opennot_readENGLISH(const ProgramFolder& folder) { notread_EN.load(englishListPath(folder)); }

void ReadingFilters::opennot_readCHINESE(const ProgramFolder& folder) { notread_CN.load(chineseListPath(folder)); }

QString ReadingFilters::EN_readflt_0(const QString& text, qint16& cn_COUNT) const
{
    // A lone full stop leaves nothing to speak.
    if (text == u"." || text == u"\u3002")
        return QString();
    int chinese = 0;
    QString out = text;
    for (QChar& c : out) {
        const int code = gbk::charClass(c);
        // A negative class is what this filter counts as Chinese: it is counted, then blanked.
        if (code < 0) {
            ++chinese;
            c = u' ';
        } else if (code < 31 || code >= 123 || not_readENGLISH(c) || isEnglishUnspoken(c)) {
            c = u' ';
        }
    }
    cn_COUNT = vb::cInt(chinese);
    return trimSpaces(out);
}

QString ReadingFilters::CN_readflt_0(const QString& text) const
{
    if (text == u"\uFF0E" || text == u"." || text == u"\u3002")
        return QString();
    QString out = text;
    for (QChar& c : out) {
        const int code = gbk::charClass(c);
        // Classes 1 to 255 are single-byte characters. The square brackets survive the blanking so
        // that the transcription can still be found below.
        const bool singleByte = code >= 1 && code <= 255 && c != u'[' && c != u']';
        if (singleByte || not_readCHINESE(c) || isChineseUnspoken(c))
            c = u' ';
    }
    out = trimSpaces(out);
    // Everything up to the first "]" is cut, wherever it stands. For example "[ni3 hao3] 你好"
    // blanks to "[       ] 你好" and ends as "你好".
    const qsizetype close = out.indexOf(u']');
    if (close >= 0)
        out = trimSpaces(out.mid(close + 1));
    return out;
}

QString ReadingFilters::en_READflter(int filter, const QString& text, qint16& cn_COUNT) const
{
    return filter == 0 ? EN_readflt_0(text, cn_COUNT) : QString();
}

QString ReadingFilters::cn_READflter(int filter, const QString& text) const
{
    return filter == 0 ? CN_readflt_0(text) : QString();
}

QString ReadingFilters::en_SHOWflter(int filter, const QString& text) const
{
    return filter == 0 ? EN_showflt_0(text) : QString();
}

QString ReadingFilters::cn_SHOWflter(int filter, const QString& text) const
{
    return filter == 0 ? CN_showflt_0(text) : QString();
}
