#include "main/reading/choice_lesson.h"

#include "main/reading/reading_text.h"

#include "platform/runtime/vb_error.h"

#include <algorithm>

using reading_text::trimSpaces;

namespace {

// Where " X." or " X．" first begins in the text (the index of its space), or -1.
qsizetype findOptionMarker(const QString& text, QChar letter)
{
    const qsizetype ascii = text.indexOf(QStringLiteral(" ") + letter + QStringLiteral("."));
    const qsizetype wide = text.indexOf(QStringLiteral(" ") + letter + QStringLiteral("\uFF0E"));
    if (ascii < 0)
        return wide;
    if (wide < 0)
        return ascii;
    return std::min(ascii, wide);
}

// The four option texts: each runs from its marker to the next marker found. A missing
// B, C or D marker leaves that option empty and the one before it runs on.
std::array<QString, 4> cutOptions(const QString& options)
{
    std::array<qsizetype, 4> at{0, findOptionMarker(options, u'B'), findOptionMarker(options, u'C'),
                                findOptionMarker(options, u'D')};
    std::array<QString, 4> cut;
    for (int i = 0; i < 4; ++i) {
        if (at[i] < 0)
            continue;
        qsizetype until = options.size();
        for (int j = i + 1; j < 4; ++j) {
            if (at[j] >= 0) {
                until = at[j];
                break;
            }
        }
        if (until < at[i])  // markers out of order
            vb::raise(vb::kInvalidCall);
        cut[i] = trimSpaces(options.mid(at[i], until - at[i])) + QStringLiteral("   ");
    }
    for (QString& option : cut) {
        if (option.contains(u'{')) {
            option.remove(u'{');
            option.remove(u'}');
            break;
        }
    }
    return cut;
}

}  // namespace

ChoiceLesson parse_choice_lesson(const QString& boxText)
{
    reading_text::requireInt16Length(boxText);
    const qsizetype length = boxText.size();
    ChoiceLesson lesson;

    // 0-based indexes of the ")" of every question marker.
    std::vector<qsizetype> markers;
    for (qsizetype i = 0; i + 1 < length && static_cast<int>(markers.size()) < kMaxChoiceQuestions; ++i) {
        if (boxText[i] == u')' && boxText[i + 1] == u'.')
            markers.push_back(i);
    }
    if (markers.empty()) {
        lesson.formatError = QStringLiteral("错误\r\n选择题格式不符合规定！");
        return lesson;
    }

    for (size_t k = 0; k < markers.size(); ++k) {
        const bool last = k + 1 == markers.size();
        // The region runs from behind ")." to in front of the next marker's ")".
        const qsizetype regionStart = markers[k] + 2;
        const qsizetype regionEnd = last ? length : markers[k + 1];
        const QString region = boxText.mid(regionStart, regionEnd - regionStart);
        const qsizetype markerInRegion = findOptionMarker(region, u'A');
        if (markerInRegion < 0) {
            lesson.questions.clear();
            lesson.formatError = QStringLiteral("\r\n选择题格式不符合规定！");
            return lesson;
        }
        const qsizetype space = regionStart + markerInRegion;

        // The options end three characters before the next ")" (the line break and the
        // number in front of it). The last question's run to the end of the text: cut
        // like the others, a lesson ending in "D.{be}" and a line break would lose its "}".
        const qsizetype optionsStart = space + 1;
        const qsizetype optionsEnd = last ? length : markers[k + 1] - 3;
        if (optionsEnd < optionsStart)
            vb::raise(vb::kInvalidCall);
        const QString options = boxText.mid(optionsStart, optionsEnd - optionsStart);

        const qsizetype open = options.indexOf(u'{');
        const qsizetype close = options.indexOf(u'}');
        if (open < 0 || close < open)
            vb::raise(vb::kInvalidCall);
        const QString answer = options.mid(open + 1, close - open - 1);

        const QString stem = boxText.mid(regionStart, space - regionStart);
        const qsizetype blank = stem.indexOf(u'_');
        if (blank < 0)
            vb::raise(vb::kInvalidCall);

        ChoiceQuestion q;
        q.start = static_cast<qint32>(markers[k] + 3);  // behind the separator
        q.end = static_cast<qint32>(space);
        q.stem_length = static_cast<qint16>(trimSpaces(stem).size());
        q.text = stem.left(blank) + u' ' + answer + stem.mid(blank);
        q.option = cutOptions(options);
        lesson.questions.push_back(std::move(q));
    }
    return lesson;
}
