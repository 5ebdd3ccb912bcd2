/*
 * Lists the event check boxes of the recognition window, each with its control name, its caption
 * and the flag it stands for.
 */
#include "main/aux/event_boxes.h"

const QList<EventBox>& eventBoxes()
{
    // A function-local static, built on the first call and shared afterwards, so the returned
    // reference stays valid for the rest of the program.
    static const QList<EventBox> boxes{
        {"StreamStart", "音频流开始", kRecoStreamStart},
        {"StreamEnd", "音频流结束", kRecoStreamEnd},
        {"StateChange", "状态改变", kRecoStateChange},
        {"SoundStart", "声音开始", kRecoSoundStart},
        {"SoundEnd", "声音结束", kRecoSoundEnd},
        {"RequestUI", "请求界面", kRecoRequestUI},
        {"Reco", "识别", kRecoRecognition},
        {"PropertyStringChange", "属性字符改变", kRecoPropertyStringChange},
        {"PhraseStart", "短语开始", kRecoPhraseStart},
        {"Interference", "冲突", kRecoInterference},
        {"FalseReco", "识别错误", kRecoFalseRecognition},
        {"Bookmark", "书签", kRecoBookmark},
        {"Adaption", "适应", kRecoAdaptation},
        {"RecoOther", "识别其他内容", kRecoOtherContext},
        {"PropertyNumChange", "属性号码改变", kRecoPropertyNumChange},
        {"Hypothesis", "假设", kRecoHypothesis},
        {"PrivateEng", "专用", kRecoPrivate},
        {"AudioLevel", "音频水平", kRecoAudioLevel},
    };
    return boxes;
}
