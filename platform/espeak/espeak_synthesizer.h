#pragma once
// The thread that owns libespeak-ng. The library keeps global state and is not re-entrant,
// so it is only ever called from here: initialised once for the process in synchronous
// mode (with the option that keeps a missing data folder from ending the process), then
// fed one sentence of one stream at a time from the speech queue. Its audio is converted to
// the stream's voice format and then to the device format before it joins the queue.

#include "platform/espeak/pcm_format.h"

#include <QList>
#include <QString>
#include <memory>
#include <thread>

class SpeechQueue;
struct SynthJob;

struct EspeakVoiceInfo {
    QString name;  // espeak-ng's voice name, also the description the programs show
    bool english = false;
};

class EspeakSynthesizer {
public:
    EspeakSynthesizer(std::shared_ptr<SpeechQueue> queue, QString dataPath);
    ~EspeakSynthesizer();

    // Starts the thread and the library, and waits for it. Returns the English and
    // Chinese voices that load, English first, espeak-ng's default voice leading; empty
    // when the library cannot start.
    QList<EspeakVoiceInfo> start();

private:
    void run(QList<EspeakVoiceInfo>* voices, bool* started);
    void synthesize(const SynthJob& job);

    std::shared_ptr<SpeechQueue> queue_;
    QString dataPath_;
    std::thread thread_;
    std::string currentVoice_;
};

// Starts libespeak-ng for this process if it is not started yet; true when it is usable.
// Only the thread that owns the library may call this.
bool startEspeakLibrary(const QString& dataPath);
// The English and Chinese voices that load, as start() returns them. Owner thread only.
QList<EspeakVoiceInfo> loadableEspeakVoices();
