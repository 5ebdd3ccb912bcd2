#pragma once
// The English reader (whose events drive whole-text reading) and the Chinese reader of
// the main window. They exist from the voice set-up of the window's load on, unless
// speech failed there; this object exists from the window's construction and forwards
// the English reader's events, so the window connects to it once.

#include "main/reading/speech.h"

#include <QObject>
#include <memory>

struct MainContext;
class Navigation;

class Readers : public QObject, public Speech {
    Q_OBJECT
public:
    Readers(MainContext& m, Navigation& navigation);
    ~Readers() override;

    // Makes both readers from the engine (the voice set-up).
    void make();
    // The exit path releases the English reader before the program ends.
    void releaseEnglish();
    bool made() const { return english_ != nullptr; }

    IVoice& english() override;
    IVoice& chinese() override;
    void silence(Silence which) override;
    bool ready() override;
    void no_TTS() override;

signals:
    void endStream(int stream);
    void sentence(int stream, int position, int length);
    void viseme(int stream, int viseme);

private:
    MainContext& m_;
    Navigation& navigation_;
    std::unique_ptr<IVoice> english_;
    std::unique_ptr<IVoice> chinese_;
};
