#pragma once
// A lesson's sync text: its paragraphs with their start times, read from the text the
// text box holds, and what the reader's caller learns (sync flag, text kind, message).
// The tables are read into a value first and committed to the window's fields only when
// the read succeeded, so a refused text leaves the previous paragraphs whole.

#include <QString>
#include <QVector>
#include <optional>

struct MainFields;

// The most marks a sync text may carry.
inline constexpr int kMostSyncMarks = 28;

struct SyncText {
    enum class Refusal {
        None,
        TooManyMarks,  // "错误，同步点超过30个！"
        FormatError,   // "不是完整的<同步点===time>格式!" ...
    };
    Refusal refusal = Refusal::None;
    // 1 when the text carries marks and all were read.
    qint16 syncFlag = 0;
    // 2 a text with paragraph sync data; 1 a plain text, or a paragraph shorter than 2
    // characters; 0 an empty text or a refused read.
    qint16 textKind = 0;
    QVector<qint32> points;  // paragraph k's start in ms at [k - 1]
    QVector<QString> texts;  // paragraph k's text at [k - 1]
};

SyncText readSyncText(const QString& boxText);

// Puts the paragraphs of a successful read into para_NUM, para_POINT and para_TEXT and
// clears the entries beyond the slot of the clip end mark (para_NUM + 1).
void commitSyncText(const SyncText& read, MainFields& f);

// The text without its marks; nullopt when a mark is malformed or there are more than 30.
std::optional<QString> stripSyncMarks(const QString& text);

// The message boxes of the refusals.
QString tooManyMarksMessage();
QString formatErrorMessage(const QString& advice);
