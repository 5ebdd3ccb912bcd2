/*
 * Turns recognition events into indented log lines and keeps the whole log as one string. logEvent
 * derives the indent from the event kind. sr_log_event then builds the line from the eventName,
 * the optional stream number and position, and the parameterText. Each line ends in CR LF inside
 * text_. The view is told through appended, or through replaced when the text was trimmed or
 * cleared.
 */
#include "main/aux/reco_event_log.h"

namespace {

// Parameters spell booleans as True and False.
QString trueFalse(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

// An event without a result logs an empty text.
QString resultText(const RecoEvent& e) { return e.result ? e.result->phrase.text : QString(); }

}  // namespace

QString RecoEventLog::eventName(RecoEventFlag kind)
{
    switch (kind) {
    case kRecoStreamStart: return QStringLiteral("StartStream");
    case kRecoStreamEnd: return QStringLiteral("EndStream");
    case kRecoBookmark: return QStringLiteral("Bookmark");
    case kRecoSoundStart: return QStringLiteral("SoundStart");
    case kRecoSoundEnd: return QStringLiteral("SoundEnd");
    case kRecoPhraseStart: return QStringLiteral("PhraseStart");
    case kRecoRecognition: return QStringLiteral("Recognition");
    case kRecoHypothesis: return QStringLiteral("Hypothesis");
    case kRecoPropertyNumChange: return QStringLiteral("PropertyNumberChange");
    case kRecoPropertyStringChange: return QStringLiteral("PropertyStringChange");
    case kRecoFalseRecognition: return QStringLiteral("FalseRecognition");
    case kRecoInterference: return QStringLiteral("Interference");
    case kRecoRequestUI: return QStringLiteral("RequestUI");
    case kRecoStateChange: return QStringLiteral("RecognitionStateChange");
    case kRecoAdaptation: return QStringLiteral("Adaptation");
    case kRecoOtherContext: return QStringLiteral("RecognitionForOtherContext");
    case kRecoAudioLevel: return QStringLiteral("AudioLevel");
    case kRecoPrivate: return QStringLiteral("EnginePrivate");
    }
    // A flag outside this list gets an empty name, so its line shows only the indent, the stream
    // information and the parameters.
    return {};
}

QString RecoEventLog::parameterText(const RecoEvent& e)
{
    switch (e.kind) {
    case kRecoStreamEnd:
        return QStringLiteral(" [Stream Released=") + trueFalse(e.streamReleased) + u']';
    case kRecoBookmark:
        return QStringLiteral(" [Data=%1 Option=%2]").arg(e.bookmarkId).arg(e.bookmarkOptions);
    case kRecoRecognition:
        return QStringLiteral(" [Text=") + resultText(e) + QStringLiteral(", RecoType=") + QString::number(e.recoType) +
               u']';
    case kRecoHypothesis:
    case kRecoFalseRecognition:
        return QStringLiteral(" [Text=") + resultText(e) + u']';
    case kRecoPropertyNumChange:
        return QStringLiteral(" [Name=") + e.propertyName + QStringLiteral(" Value=") +
               QString::number(e.propertyNumber) + u']';
    case kRecoPropertyStringChange:
        return QStringLiteral(" [Name=") + e.propertyName + QStringLiteral(" Value=") + e.propertyString + u']';
    case kRecoInterference:
        return QStringLiteral(" [Value=%1]").arg(e.interference);
    case kRecoRequestUI:
        return QStringLiteral(" [Type=") + e.uiType + u']';
    case kRecoStateChange:
        return QStringLiteral(" [NewState=%1]").arg(e.newState);
    case kRecoAudioLevel:
        return QStringLiteral(" [Level=%1]").arg(e.audioLevel);
    // StartStream, SoundStart, SoundEnd, PhraseStart, Adaptation, RecognitionForOtherContext and
    // EnginePrivate log no parameters.
    default:
        return {};
    }
}

void RecoEventLog::logEvent(const RecoEvent& e)
{
    // The indent is set both before and after the line. StartStream prints at 0 and leaves 1, and
    // SoundStart prints at 1 and leaves 2. SoundEnd prints at 1 and EndStream at 0, and any other
    // event keeps the current indent.
    if (e.kind == kRecoStreamStart || e.kind == kRecoStreamEnd)
        sr_indent = 0;
    else if (e.kind == kRecoSoundStart || e.kind == kRecoSoundEnd)
        sr_indent = 1;
    sr_log_event(e.stream, QString::number(e.position), eventName(e.kind), parameterText(e));
    if (e.kind == kRecoStreamStart)
        sr_indent = 1;
    else if (e.kind == kRecoSoundStart)
        sr_indent = 2;
}

void RecoEventLog::sr_log_event(qint32 stream, const QString& position, const QString& name, const QString& parameters)
{
    // The indent is four spaces per level, and a negative sr_indent counts as 0.
    QString line = QString(4 * qMax<int>(0, sr_indent), u' ') + name;
    if (ShowStreamInfo)
        line += QStringLiteral(" (StreamNum=%1 StreamPos=%2)").arg(stream).arg(position);
    line += parameters;
    text_ += line + QStringLiteral("\r\n");
    // Within the limit, the view only gets the new line. Past the limit it is not sent the line at
    // all; replaced makes it reload the trimmed text.
    if (text_.size() <= kMaxChars) {
        if (appended)
            appended(line);
        return;
    }
    // Whole lines go: the text then starts after a line break.
    const qsizetype lineBreak = text_.indexOf(QStringLiteral("\r\n"), text_.size() - kKeptChars - 2);
    text_.remove(0, lineBreak + 2);
    if (replaced)
        replaced();
}

void RecoEventLog::clear()
{
    // The text and the view are emptied together, through replaced.
    text_.clear();
    if (replaced)
        replaced();
}
