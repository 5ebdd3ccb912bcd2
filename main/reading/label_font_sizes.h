#pragma once
// The font sizes of the two reading labels, chosen by how long their texts are.

#include <QString>
#include <optional>

struct LabelFontSizes {
    std::optional<int> english;  // points for Label_english; none: leave it as it is
    std::optional<int> chinese;  // points for Label_chinese; none: leave it as it is
    qint16 count = 0;            // the Chinese-character count after the choice
};

// mode: the plan's play_mod (0, 3, 4 or 6); unitLanguage: 0 English, 1 Chinese (plan 6
// only). Plans 0, 3, 4 size the English label by its text's length plus `count` (then 0)
// and plans 0, 4 the Chinese label by its text's length; plan 6 sizes only the English
// label, which shows its unit, an English unit only at its first speaking (read_STEP 1).
LabelFontSizes set_frmmain_fontzise(int mode, int unitLanguage, const QString& englishText,
                                    const QString& chineseText, qint16 count, qint16 read_STEP);
