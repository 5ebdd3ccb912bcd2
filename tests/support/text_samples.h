#pragma once
// Texts that every writer of the learner's files must give back whole: GBK characters
// only (written in the very bytes GBK gives them), and characters GBK does not hold.

#include <QString>
#include <vector>

struct TextSample {
    const char* what;
    QString text;
    bool gbkOnly;
};

inline std::vector<TextSample> textSamples()
{
    return {
        {"GBK only", QStringLiteral("甲队 /opt/甲/run"), true},
        {"Latin letters with accents", QStringLiteral("Éditeur /home/françois/bin/outil"), false},
        {"Korean", QStringLiteral("한국어 /opt/한/run"), false},
        {"an emoji", QStringLiteral("笑脸 😀 /opt/smile"), false},
        {"a path with a blank", QStringLiteral("/home/françois/my tools/outil"), false},
    };
}
