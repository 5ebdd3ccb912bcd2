#pragma once
// The pocketsphinx decoder and its thread's work: it owns the library's decoder, the audio
// input of the stream being listened to, and turns audio into events. Every method runs
// on the decoder thread (the recognizer calls them through that thread's event loop).
//
// Audio is decoded in pieces of 100 ms. The decoder's voice activity flag marks sound
// start and end; each utterance is kept (with the 0.5 s before it) for its final decode.
// A grammar result is decoded again as a whole and scored against a decode of the same
// audio by context-independent phones alone (with the phone language model): (acoustic
// score of the grammar path - acoustic score of the phone path) / frames. Below the
// rejection threshold it is a false recognition: a grammar always answers with one of its
// phrases, however unlike the sound.

#include "platform/recognizer.h"
#include "platform/sphinx/loaded_grammar.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <memory>

class RecoAudioSource;
struct ps_decoder_s;
struct cmd_ln_s;

enum class ListenMode { None, Command, Dictation };

// The files of an acoustic model folder ("/usr/share/pocketsphinx/model/en-us").
struct SphinxModelFiles {
    QString acoustic, dictionary, languageModel, phoneModel;
    explicit SphinxModelFiles(const QString& folder);
    bool exist() const;
};

class SphinxDecoder : public QObject {
    Q_OBJECT
public:
    // `post` hands an event of a client's stream, with the rejection score of a grammar
    // result (0 otherwise), to the UI thread. `openInput` makes an input (-1: the default).
    SphinxDecoder(const QString& modelFolder, double rejectThreshold,
                  std::function<std::unique_ptr<RecoAudioSource>(int input)> openInput,
                  std::function<void(int client, const RecoEvent&, double score)> post);
    ~SphinxDecoder() override;

    // Loads the model; false when it cannot be loaded.
    bool loadModel();
    // Gives the words of `grammar` their pronunciations and makes it the command search;
    // "" when done, else why not.
    QString takeGrammar(const std::shared_ptr<LoadedGrammar>& grammar);
    // Makes `grammar` the command search; false when the decoder refuses it.
    bool useGrammar(const LoadedGrammarPtr& grammar);
    // What `client` wants decoded from input `input` (`grammar`: its command rules). A
    // mode other than None opens the
    // input when none is open (a new stream) and fails when it cannot be opened; None
    // closes it. Another client's stream is closed first.
    bool listen(int client, ListenMode mode, const LoadedGrammarPtr& grammar, int input);
    // Closes the client's stream, if it has one; no events follow for it.
    void release(int client);

private:
    void closeStream(bool released);
    void onAudio(const QByteArray& pcm);
    void onInputFinished();
    void processPiece(const QByteArray& piece);
    void raise(RecoEventFlag kind, std::function<void(RecoEvent&)> fill = {}, double score = 0.0);
    void startUtterance();
    void discardUtterance();
    void finishUtterance();
    void finishCommand();
    void finishDictation();
    const char* searchName() const;
    QStringList alternateTexts(const QString& best);
    RecoPhrase dictationPhrase(const QString& text);

    SphinxModelFiles files_;
    double threshold_;
    std::function<std::unique_ptr<RecoAudioSource>(int)> openInput_;
    std::function<void(int, const RecoEvent&, double)> post_;
    ps_decoder_s* ps_ = nullptr;
    struct cmd_ln_s* config_ = nullptr;
    bool modelTried_ = false;

    LoadedGrammarPtr grammar_;  // the rules of the command search
    int client_ = 0;
    ListenMode mode_ = ListenMode::None;
    RecoAudioSource* source_ = nullptr;
    QHash<int, qint32> streams_;  // streams started per client
    qint32 stream_ = 0;
    qint64 position_ = 0;

    QByteArray pending_;  // audio short of a whole piece
    bool inUtterance_ = false;
    bool inSpeech_ = false;
    std::deque<QByteArray> lead_;  // pieces before the sound started
    QByteArray utterance_;
    QString lastHypothesis_;
};
