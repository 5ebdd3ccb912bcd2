#pragma once
// The event log of the speech-recognition test window: one line per event of the
// recognition context, indented by the stream structure ("StartStream" at the margin, the
// stream's events by four spaces, those between "SoundStart" and "SoundEnd" by eight).
// The text keeps at most 1,000,000 characters: past that its oldest lines are dropped
// down to 800,000.

#include "platform/recognizer.h"

#include <QString>
#include <functional>

class RecoEventLog {
public:
    static constexpr qsizetype kMaxChars = 1000000;
    static constexpr qsizetype kKeptChars = 800000;

    // The name an event is logged under, and the text after the stream information.
    static QString eventName(RecoEventFlag kind);
    static QString parameterText(const RecoEvent& event);

    // The handler of one event: its indent rules around its line.
    void logEvent(const RecoEvent& event);
    // Appends indent + name + stream information + parameters + CR LF.
    void sr_log_event(qint32 stream, const QString& position, const QString& name, const QString& parameters);
    void clear();

    const QString& text() const { return text_; }

    bool ShowStreamInfo = true;
    qint16 sr_indent = 0;

    // The window's view: a line was appended (without its CR LF), or the text was replaced
    // (emptied, or its oldest lines dropped).
    std::function<void(const QString& line)> appended;
    std::function<void()> replaced;

private:
    QString text_;
};
