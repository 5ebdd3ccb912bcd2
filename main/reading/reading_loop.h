#pragma once
// The reading loop: every 2 seconds the step of the plan that play_mod names speaks the
// current item once, as soon as both readers are idle, shows it in the two labels at its
// first speaking, and moves the counters on, read_times speakings an item, wrapping after
// the last. The repeat count's up-down buttons belong here too.

#include <QString>
#include <QtGlobal>
#include <functional>

class DictionaryStore;
class QLabel;
struct MainContext;
struct ReadingState;
class Speech;

class ReadingLoop {
public:
    // Word list 1 of the dictionary gives the English-Chinese plan its meanings.
    ReadingLoop(MainContext& m, ReadingState& st, Speech& speech, DictionaryStore& dictionary);

    // The tick of Timer5. A tick that arrives while a step is still running (a message
    // box of that step is open) does nothing.
    void Timer5_Timer();

    void readTOKEN_0();  // English-Chinese records
    void readTOKEN_3();  // choice questions
    void readTOKEN_4();  // sentences
    void readTOKEN_6();  // mixed units

    void UpDown_r_UpClick();
    void UpDown_r_DownClick();

private:
    struct Plan {
        qint16 play_mod;
        qint16& now;
        qint16& step;
        qint16 num;
        bool needsText;      // runs only while the text box holds text
        bool needsSpeech;    // runs only with a usable speech engine
        bool speaksChinese;  // the Chinese reading text is spoken too
        std::function<void(qint16)> makeTexts;
        const char* context;  // where the caption says a failure happened
    };

    void sharedStep(const Plan& plan);
    bool readersIdle() const;
    void showItem();
    int visibleHeight(const QLabel* label) const;
    void makeEnCnTexts(qint16 k);
    void makeSentenceTexts(qint16 k);
    void makeChoiceTexts(qint16 k);

    MainContext& m_;
    ReadingState& st_;
    Speech& speech_;
    DictionaryStore& dictionary_;
    bool stepping_ = false;
};
