#include "platform/widgets/rtf_reader.h"

#include "platform/widgets/code_pages.h"

#include <QByteArray>
#include <QHash>
#include <QVector>
#include <algorithm>
#include <climits>
#include <utility>

namespace rtf {
namespace {

constexpr int kMaxWordLength = 32;
constexpr int kMaxParamDigits = 10;
constexpr int kMaxUnicodeSkip = 16;

// Where text goes: Text is document content, Skip drops everything, and the two table destinations
// collect entries ended by ';'.
enum class Destination { Text, Skip, FontTable, ColorTable };

struct GroupState {
    RtfCharFormat format;
    int font = 0;
    int unicodeSkip = 1;  // \ucN
    Destination destination = Destination::Text;
};

struct FontEntry {
    int charset = -1;
    int codePage = 0;  // \cpgN; 0 when not given
};

// The control words the reader acts on; every other word is ignored.
enum class Word {
    Unknown, Bin, FontTable, ColorTable, SkippedDestination, Uc, U, Par, Tab, Plain, Bold, Underline,
    UnderlineNone, Strike, ColorIndex, FontSize, Font, AnsiCodePage, DefaultFont, Charset, CodePage,
    Red, Green, Blue, Character,
};

struct WordInfo {
    Word word = Word::Unknown;
    char16_t character = 0;  // for Word::Character
};

// Maps a control word to its role through a table built once, on the first call; a name not in the
// table yields a default WordInfo, which is Word::Unknown.
WordInfo lookUp(const QString& word)
{
    static const QHash<QString, WordInfo> words = [] {
        QHash<QString, WordInfo> w;
        w.insert(QStringLiteral("bin"), {Word::Bin});
        w.insert(QStringLiteral("fonttbl"), {Word::FontTable});
        w.insert(QStringLiteral("colortbl"), {Word::ColorTable});
        // Groups whose content is not document text.
        for (const char* d : {"pict", "object", "objdata", "info", "stylesheet", "header", "headerl", "headerr",
                              "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "annotation",
                              "fldinst", "listtable", "listoverridetable", "revtbl", "rsidtbl", "filetbl",
                              "generator", "themedata", "colorschememapping", "latentstyles", "datastore",
                              "xmlnstbl", "pn", "pntxta", "pntxtb", "shp", "shppict", "nonshppict", "userprops",
                              "docvar", "private"})
            w.insert(QString::fromLatin1(d), {Word::SkippedDestination});
        w.insert(QStringLiteral("uc"), {Word::Uc});
        w.insert(QStringLiteral("u"), {Word::U});
        w.insert(QStringLiteral("par"), {Word::Par});
        w.insert(QStringLiteral("line"), {Word::Par});
        w.insert(QStringLiteral("tab"), {Word::Tab});
        w.insert(QStringLiteral("plain"), {Word::Plain});
        w.insert(QStringLiteral("b"), {Word::Bold});
        // Every underline style reads as plain underline, since RtfCharFormat has a single flag
        // for it.
        for (const char* u : {"ul", "uld", "uldb", "ulw", "uldash", "ulth", "ulwave"})
            w.insert(QString::fromLatin1(u), {Word::Underline});
        w.insert(QStringLiteral("ulnone"), {Word::UnderlineNone});
        w.insert(QStringLiteral("strike"), {Word::Strike});
        w.insert(QStringLiteral("striked"), {Word::Strike});
        w.insert(QStringLiteral("cf"), {Word::ColorIndex});
        w.insert(QStringLiteral("fs"), {Word::FontSize});
        w.insert(QStringLiteral("f"), {Word::Font});
        w.insert(QStringLiteral("ansicpg"), {Word::AnsiCodePage});
        w.insert(QStringLiteral("deff"), {Word::DefaultFont});
        w.insert(QStringLiteral("fcharset"), {Word::Charset});
        w.insert(QStringLiteral("cpg"), {Word::CodePage});
        w.insert(QStringLiteral("red"), {Word::Red});
        w.insert(QStringLiteral("green"), {Word::Green});
        w.insert(QStringLiteral("blue"), {Word::Blue});
        // Named typographic characters, inserted as the given UTF-16 unit.
        const std::pair<const char*, char16_t> chars[] = {
            {"emdash", 0x2014}, {"endash", 0x2013}, {"lquote", 0x2018}, {"rquote", 0x2019},
            {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"bullet", 0x2022},
        };
        for (const auto& [name, ch] : chars)
            w.insert(QString::fromLatin1(name), {Word::Character, ch});
        return w;
    }();
    return words.value(word);
}

// Value of one hex digit in either case, or -1, which ends a \'hh escape early.
int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool isAsciiDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// One Reader reads one string once; data_ refers to the caller's string, which stays alive for the
// whole read() call.
class Reader {
public:
    explicit Reader(const QString& data) : data_(data) {}

    ReadResult run()
    {
        const int n = data_.size();
        bool closed = false;
        while (pos_ < n) {
            const QChar c = data_.at(pos_);
            if (c == u'{') {
                ++pos_;
                flushBytes();
                skipCount_ = 0;
                // Depth is stack_.size(); at kMaxDepth the reading stops with what it has and the
                // result is marked incomplete.
                if (stack_.size() >= kMaxDepth) {
                    result_.complete = false;
                    break;
                }
                stack_.push_back(state_);
            } else if (c == u'}') {
                ++pos_;
                flushBytes();
                skipCount_ = 0;
                // endGroup() runs before the pop so that it sees the destination of the group
                // being closed.
                endGroup();
                if (!stack_.isEmpty())
                    state_ = stack_.takeLast();
                // An empty stack after the pop means the outermost group closed; a '}' with no
                // group open also lands here.
                if (stack_.isEmpty()) {
                    closed = true;  // the document's group ends; anything after it is not part of it
                    break;
                }
            } else if (c == u'\\') {
                ++pos_;
                controlSequence();
            } else if (state_.destination == Destination::Text && skipCount_ == 0 && isOrdinary(c)) {
                ordinaryRun();
            } else {
                ++pos_;
                plainCharacter(c);
            }
        }
        // Data ending mid-group still yields its decoded bytes and pending text; closed stays
        // false, so the result is marked incomplete.
        flushBytes();
        flushText();
        if (!closed)
            result_.complete = false;
        return std::move(result_);
    }

private:
    // --- input --------------------------------------------------------------------

    void controlSequence()
    {
        // A lone backslash at the end of the data is dropped.
        if (pos_ >= data_.size())
            return;
        const QChar c = data_.at(pos_);
        if (!isAsciiLetter(c)) {
            ++pos_;
            controlSymbol(c);
            return;
        }
        // Example: "\fs24 x" gives the word "fs" and parameter 24, and the space is consumed,
        // leaving "x" as text.
        QString word;
        while (pos_ < data_.size() && isAsciiLetter(data_.at(pos_))) {
            if (word.size() < kMaxWordLength)
                word += data_.at(pos_);
            ++pos_;
        }
        bool hasParam = false;
        qint64 param = 0;
        bool negative = false;
        // A '-' counts as a sign only when a digit follows it, so in "\b-" the '-' is left as
        // text.
        if (pos_ < data_.size() && data_.at(pos_) == u'-' && pos_ + 1 < data_.size() &&
            isAsciiDigit(data_.at(pos_ + 1))) {
            negative = true;
            ++pos_;
        }
        int digits = 0;
        while (pos_ < data_.size() && isAsciiDigit(data_.at(pos_))) {
            if (digits < kMaxParamDigits)
                param = param * 10 + (data_.at(pos_).unicode() - '0');
            ++digits;
            ++pos_;
            hasParam = true;
        }
        if (pos_ < data_.size() && data_.at(pos_) == u' ')
            ++pos_;  // the delimiter belongs to the control word
        // Ten digits can exceed int, so the value is clamped: "\fs9999999999" reaches controlWord
        // as 2147483647.
        param = std::clamp<qint64>(negative ? -param : param, INT_MIN, INT_MAX);
        controlWord(word, hasParam, static_cast<int>(param));
    }

    void controlSymbol(QChar c)
    {
        // Hex bytes are handled before flushBytes(), so consecutive \'hh escapes join into one
        // multibyte sequence.
        if (c == u'\'') {
            hexByte();
            return;
        }
        flushBytes();
        // \* marks the group as skipped; a known destination word after it still sets its own
        // destination, because controlWord overwrites this one.
        if (c == u'*') {
            state_.destination = Destination::Skip;
            return;
        }
        if (skipUnicodeFallback())
            return;
        switch (c.unicode()) {
        case u'\\':
        case u'{':
        case u'}':
            text(c);
            break;
        case u'~':
            text(QChar(0x00A0));
            break;
        case u'_':
            text(QChar(0x2011));
            break;
        case u'\t':
            text(QChar(u'\t'));
            break;
        case u'\r':
        case u'\n':
            text(QChar(u'\n'));  // a backslash before a line end is \par
            break;
        default:
            break;  // \- \: \| and unknown symbols
        }
    }

    void hexByte()
    {
        // Two hex digits; a broken escape is dropped with the digits it has.
        int value = 0;
        int digits = 0;
        while (digits < 2 && pos_ < data_.size() && hexValue(data_.at(pos_)) >= 0) {
            value = value * 16 + hexValue(data_.at(pos_));
            ++pos_;
            ++digits;
        }
        // A complete \'hh counts as one fallback character. Bytes are kept only in document text,
        // so hex inside tables or skipped groups is discarded.
        if (digits < 2 || skipUnicodeFallback())
            return;
        if (state_.destination == Destination::Text)
            bytes_.append(static_cast<char>(value));
    }

    // Characters that can be taken as text as they stand: no control characters and none of the
    // three RTF special characters.
    static bool isOrdinary(QChar c)
    {
        const char16_t u = c.unicode();
        return u >= 0x20 && u != u'\\' && u != u'{' && u != u'}';
    }

    // Document text between control sequences, taken whole.
    void ordinaryRun()
    {
        flushBytes();
        const int start = pos_;
        while (pos_ < data_.size() && isOrdinary(data_.at(pos_)))
            ++pos_;
        text(QStringView(data_).mid(start, pos_ - start));
    }

    void plainCharacter(QChar c)
    {
        if (c == u'\r' || c == u'\n')
            return;  // line ends in the file are not text
        // CR and LF return before flushBytes(), so a byte run split by a line end in the file
        // still decodes as one sequence; they also use up no fallback.
        flushBytes();
        if (skipUnicodeFallback())
            return;
        switch (state_.destination) {
        case Destination::Text:
            // Tab is kept; other control characters are dropped.
            if (c == u'\t' || c.unicode() >= 0x20)
                text(c);
            break;
        case Destination::FontTable:
            if (c == u';')
                commitFont();
            break;
        case Destination::ColorTable:
            if (c == u';')
                commitColor();
            break;
        case Destination::Skip:
            break;
        }
    }

    // \binN: N characters of binary data, never interpreted.
    void skipBinary(int length)
    {
        // A negative length skips nothing and the skip stops at the end of the data; the length
        // counts characters of the string.
        pos_ = static_cast<int>(std::min<qint64>(data_.size(), qint64(pos_) + std::max(0, length)));
    }

    // After \uN the next \ucN characters are the fallback for readers without Unicode.
    bool skipUnicodeFallback()
    {
        if (skipCount_ <= 0)
            return false;
        --skipCount_;
        return true;
    }

    // --- control words ------------------------------------------------------------

    void controlWord(const QString& name, bool hasParam, int param)
    {
        // Pending bytes are decoded before the word acts, so in "\'b0\'a1\f1" the two bytes decode
        // with the font in force before \f1.
        flushBytes();
        const WordInfo info = lookUp(name);
        // \binN skips its data even while a fallback is owed, and it does not use up the skip
        // count.
        if (info.word == Word::Bin) {
            skipBinary(param);
            return;
        }
        // Any other word owed as fallback is dropped whole, parameter included.
        if (skipUnicodeFallback())
            return;
        switch (info.word) {
        // Words that set a destination or Unicode state act here, whatever the current
        // destination.
        case Word::FontTable:
            state_.destination = Destination::FontTable;
            return;
        case Word::ColorTable:
            state_.destination = Destination::ColorTable;
            colorPending_ = false;
            return;
        case Word::SkippedDestination:
            state_.destination = Destination::Skip;
            return;
        case Word::Uc:
            state_.unicodeSkip = std::clamp(param, 0, kMaxUnicodeSkip);
            return;
        case Word::U:
            if (state_.destination == Destination::Text) {
                const int unit = param < 0 ? param + 65536 : param;
                if (unit > 0 && unit <= 0xFFFF)
                    text(QChar(static_cast<char16_t>(unit)));
            }
            // The fallback count is set even outside document text, so the fallback is skipped
            // there too.
            skipCount_ = state_.unicodeSkip;
            return;
        default:
            break;
        }
        // The remaining words act according to the destination; in Skip they are ignored.
        switch (state_.destination) {
        case Destination::FontTable:
            fontTableWord(info.word, param);
            return;
        case Destination::ColorTable:
            colorTableWord(info.word, param);
            return;
        case Destination::Skip:
            return;
        case Destination::Text:
            textWord(info, hasParam, param);
            return;
        }
    }

    void textWord(const WordInfo& info, bool hasParam, int param)
    {
        RtfCharFormat& f = state_.format;
        // A toggle with no parameter or a nonzero one turns on: \b and \b1 set bold, and \b0
        // clears it.
        const bool on = !hasParam || param != 0;
        switch (info.word) {
        case Word::Par:
            text(QChar(u'\n'));
            break;
        case Word::Tab:
            text(QChar(u'\t'));
            break;
        case Word::Character:
            text(QChar(info.character));
            break;
        case Word::Plain:
            // \plain goes back to the RtfCharFormat defaults and to the document's default font.
            f = RtfCharFormat();
            state_.font = defaultFont_;
            break;
        case Word::Bold:
            f.bold = on;
            break;
        case Word::Underline:
            f.underline = on;
            break;
        case Word::UnderlineNone:
            f.underline = false;
            break;
        case Word::Strike:
            f.strike = on;
            break;
        // Example: after "{\colortbl ;\red255\green0\blue0;}", colors_ holds an invalid entry and
        // then red, so \cf1 gives red and \cf0 black; an index past the table also gives black.
        case Word::ColorIndex:
            // Index 0 is the automatic colour when the table starts with an empty entry.
            f.color = (param >= 0 && param < colors_.size() && colors_.at(param).isValid()) ? colors_.at(param)
                                                                                            : QColor(Qt::black);
            break;
        case Word::FontSize:
            // \fs with no parameter, zero or a negative value falls back to 24 half points; larger
            // values are capped at 3276.
            f.halfPoints = hasParam && param > 0 ? std::min(param, 3276) : 24;
            break;
        case Word::Font:
            state_.font = param;
            break;
        case Word::AnsiCodePage:
            // \ansicpg0 or a negative value keeps the code page already set.
            if (param > 0)
                ansiCodePage_ = param;
            break;
        case Word::DefaultFont:
            // \deffN also makes N the current font, so text before any \f decodes in the default
            // font's code page.
            defaultFont_ = param;
            state_.font = param;
            break;
        default:
            // \rtf, \ansi, \pard, \fldrslt, paragraph and page layout: no bearing on the
            // text and its character attributes.
            break;
        }
    }

    // Inside the font table, \fN starts a new entry and discards any uncommitted one; \fcharset
    // and \cpg fill that entry until ';' or the end of the group commits it.
    void fontTableWord(Word word, int param)
    {
        if (word == Word::Font) {
            fontNumber_ = param;
            fontPending_ = true;
            pendingFont_ = FontEntry();
        } else if (word == Word::Charset) {
            pendingFont_.charset = param;
        } else if (word == Word::CodePage) {
            pendingFont_.codePage = param;
        }
    }

    void colorTableWord(Word word, int param)
    {
        // Components are clamped to 0..255; only \red, \green and \blue mark the entry as given.
        const int value = std::clamp(param, 0, 255);
        if (word == Word::Red)
            pendingColor_.setRed(value);
        else if (word == Word::Green)
            pendingColor_.setGreen(value);
        else if (word == Word::Blue)
            pendingColor_.setBlue(value);
        else
            return;
        colorPending_ = true;
    }

    void commitFont()
    {
        // At kMaxTableEntries new font numbers are refused, but an existing number can still be
        // redefined; a ';' with no \f before it adds nothing.
        if (fontPending_ && (fonts_.contains(fontNumber_) || fonts_.size() < kMaxTableEntries))
            fonts_.insert(fontNumber_, pendingFont_);
        fontPending_ = false;
    }

    void commitColor()
    {
        // An entry without components is the automatic colour.
        if (colors_.size() < kMaxTableEntries)
            colors_.append(colorPending_ ? pendingColor_ : QColor());
        // Each entry starts from black, so "\red255;" on its own gives pure red.
        pendingColor_ = QColor(0, 0, 0);
        colorPending_ = false;
    }

    void endGroup()
    {
        // A font entry whose ";" is missing ends with its group.
        if (state_.destination == Destination::FontTable)
            commitFont();
    }

    // --- output -------------------------------------------------------------------

    int codePageOf(int font) const
    {
        // A font's code page is its \cpg when positive, or else is derived from its \fcharset with
        // the document's \ansicpg as fallback; a font not in the table uses \ansicpg.
        const auto it = fonts_.constFind(font);
        if (it == fonts_.constEnd())
            return ansiCodePage_;
        if (it->codePage > 0)
            return it->codePage;
        return codepage::fromCharset(it->charset, ansiCodePage_);
    }

    void flushBytes()
    {
        if (bytes_.isEmpty())
            return;
        // The buffer is emptied before text() runs and is decoded with the font of the current
        // group.
        const QByteArray bytes = std::exchange(bytes_, {});
        text(codepage::decode(bytes, codePageOf(state_.font)));
    }

    template <typename T>
    void text(const T& t)
    {
        // Text outside the Text destination is dropped here, so tables and skipped groups never
        // reach the document.
        if (state_.destination != Destination::Text)
            return;
        // A format change closes the pending run before the new text starts the next one.
        if (pendingFormat_ != state_.format)
            flushText();
        pendingFormat_ = state_.format;
        pending_ += t;
    }

    void flushText()
    {
        // RtfDocument::append ignores empty text and joins text whose format matches the last run.
        result_.document.append(pending_, pendingFormat_);
        pending_.clear();
    }

    const QString& data_;
    int pos_ = 0;
    GroupState state_;
    // Saved states of the enclosing groups; its size is the current depth.
    QVector<GroupState> stack_;
    ReadResult result_;

    int ansiCodePage_ = codepage::kGbk;  // the system code page when a file names none
    int defaultFont_ = 0;
    QHash<int, FontEntry> fonts_;
    int fontNumber_ = 0;
    bool fontPending_ = false;
    FontEntry pendingFont_;
    QVector<QColor> colors_;
    QColor pendingColor_{0, 0, 0};
    bool colorPending_ = false;

    QByteArray bytes_;  // a run of \'hh bytes, decoded together in the font's code page
    int skipCount_ = 0;
    QString pending_;
    RtfCharFormat pendingFormat_;
};

}  // namespace

// Only the case-sensitive prefix is checked, so "{\rtf" with nothing after it qualifies.
bool isRtf(const QString& data) { return data.startsWith(QLatin1String("{\\rtf")); }

// Reads the whole string and never fails; truncation is reported through ReadResult::complete.
ReadResult read(const QString& data) { return Reader(data).run(); }

}  // namespace rtf
