#include "main/reading/reading_aloud.h"

#include "main/program/context.h"

#include <QLabel>

ReadingAloud::ReadingAloud(MainContext& m, Speech& speech, ViewSwitch& view, Navigation& navigation,
                           Transport& transport, DictionaryStore& dictionary)
    : m_(m),
      loop_(m, st_, speech, dictionary),
      plans_(m, st_, speech, view, transport),
      wholeText_(m, speech, view, navigation, transport)
{
    // Item texts are shown as they are: a "<" in a lesson is no markup. Centred in their
    // height, so that a word in the largest size is not pushed below the label's foot by
    // the tall line box of the CJK fonts.
    for (QLabel* label : {m_.ui.Label_english, m_.ui.Label_chinese}) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void ReadingAloud::opennot_readENGLISH() { st_.filters.opennot_readENGLISH(m_.folder); }

void ReadingAloud::opennot_readCHINESE() { st_.filters.opennot_readCHINESE(m_.folder); }
