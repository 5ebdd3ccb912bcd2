/*
 * Turns microphone audio into recognition events for one client at a time, on the decoder thread.
 * listen() opens a RecoAudioSource whose audio signal feeds onAudio, which cuts the stream into
 * fixed pieces for processPiece. The decoder's speech flag brackets each utterance, which is
 * collected together with its lead-in pieces in utterance_. finishUtterance then builds a command
 * or a dictation result. raise stamps every event with the current stream number and byte position
 * before post_ hands it on. A change of grammar or mode discards the utterance in progress and
 * starts a new one on the matching search.
 */
#include "platform/sphinx/sphinx_decoder.h"

#include "platform/sphinx/audio_sources.h"
#include "platform/sphinx/phone_set.h"
#include "platform/sphinx/phrase_matcher.h"

#include <QFileInfo>
#include <cmath>
#include <cstring>
#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>
#include <sphinxbase/cmd_ln.h>

namespace {

constexpr qsizetype kLeadPieces = 5;                          // 0.5 s kept before the sound starts
constexpr qsizetype kMaxUtteranceBytes = 30 * 16000 * 2;      // an utterance ends after 30 s
// The most alternates kept for one result, and the most n-best entries read while looking for
// them.
constexpr int kMaxAlternates = 5;
constexpr int kMaxNbestEntries = 50;
const char* const kCommandSearch = "cmd";
const char* const kDictationSearch = "dict";
const char* const kPhoneSearch = "phones";

// The loudness of a piece, 0..100: -60 dB full scale and below is 0, full scale 100.
int audioLevel(const QByteArray& piece)
{
    // The bytes are read as native 16-bit samples; an odd trailing byte is ignored.
    const auto* s = reinterpret_cast<const qint16*>(piece.constData());
    const qsizetype n = piece.size() / 2;
    if (n == 0)
        return 0;
    double sum = 0.0;
    for (qsizetype i = 0; i < n; ++i)
        sum += double(s[i]) * double(s[i]);
    const double rms = std::sqrt(sum / double(n)) / 32768.0;
    // Digital silence returns here, since log10 of 0 has no value.
    if (rms <= 0.0)
        return 0;
    // Example: an RMS of 0.1 of full scale is -20 dB, giving (-20 + 60) * 100 / 60, about 66.7,
    // which rounds to 67. An RMS of 0.001 (-60 dB) gives 0.
    const double level = (20.0 * std::log10(rms) + 60.0) * 100.0 / 60.0;
    return int(std::lround(std::clamp(level, 0.0, 100.0)));
}

// Before ps_end_utt this is the best partial hypothesis; after it, the final one. It is empty when
// the decoder has none, and the score is read and dropped.
QString hypothesis(ps_decoder_t* ps)
{
    int32 score = 0;
    const char* h = ps_get_hyp(ps, &score);
    return h ? QString::fromUtf8(h) : QString();
}

// What a decode of a whole utterance gives.
struct WholeDecode {
    QString text;
    qint64 acoustic = 0;
    int frames = 0;
};

// Decodes all of `audio` at once as a full utterance on `search` and sums the acoustic scores of
// its segments. When the search cannot be set or started, the text is empty and frames is 0, which
// finishCommand turns into a score of minus infinity. The decoder is left on `search`.
WholeDecode decodeWhole(ps_decoder_t* ps, const char* search, const QByteArray& audio)
{
    WholeDecode d;
    if (ps_set_search(ps, search) < 0 || ps_start_utt(ps) < 0)
        return d;
    ps_process_raw(ps, reinterpret_cast<const int16*>(audio.constData()), size_t(audio.size() / 2), FALSE, TRUE);
    ps_end_utt(ps);
    d.text = hypothesis(ps);
    for (ps_seg_t* seg = ps_seg_iter(ps); seg; seg = ps_seg_next(seg)) {
        int32 ascr = 0, lscr = 0, lback = 0;
        ps_seg_prob(seg, &ascr, &lscr, &lback);
        d.acoustic += ascr;
    }
    d.frames = ps_get_n_frames(ps);
    return d;
}

}  // namespace

SphinxModelFiles::SphinxModelFiles(const QString& folder)
    : acoustic(folder + QStringLiteral("/en-us")),
      dictionary(folder + QStringLiteral("/cmudict-en-us.dict")),
      languageModel(folder + QStringLiteral("/en-us.lm.bin")),
      phoneModel(folder + QStringLiteral("/en-us-phone.lm.bin"))
{
}

bool SphinxModelFiles::exist() const
{
    // The acoustic model must be a folder; the other three paths need only exist.
    return QFileInfo(acoustic).isDir() && QFileInfo::exists(dictionary) && QFileInfo::exists(languageModel) &&
           QFileInfo::exists(phoneModel);
}

SphinxDecoder::SphinxDecoder(const QString& modelFolder, double rejectThreshold,
                             std::function<std::unique_ptr<RecoAudioSource>(int)> openInput,
                             std::function<void(int, const RecoEvent&, double)> post)
    : files_(modelFolder), threshold_(rejectThreshold), openInput_(std::move(openInput)), post_(std::move(post))
{
}

SphinxDecoder::~SphinxDecoder()
{
    delete source_;
    // ps_ and config_ are freed separately because a failed ps_init or search load leaves config_
    // allocated.
    if (ps_)
        ps_free(ps_);
    if (config_)
        cmd_ln_free_r(config_);
}

bool SphinxDecoder::loadModel()
{
    // Only the first call tries to load. Later calls report that attempt's outcome, so a missing
    // model is never looked for again by this decoder.
    if (modelTried_)
        return ps_ != nullptr;
    modelTried_ = true;
    if (!files_.exist())
        return false;
    const QByteArray hmm = files_.acoustic.toUtf8();
    const QByteArray dict = files_.dictionary.toUtf8();
    // The phone decode uses context-independent phones: with triphones it takes several
    // times as long as the speech, and the decoder would fall behind the microphone.
    config_ = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-dict", dict.constData(), "-logfn",
                          "/dev/null", "-allphone_ci", "yes", nullptr);
    if (!config_)
        return false;
    ps_ = ps_init(config_);
    // Both the dictation language model and the phone search must load. Otherwise the decoder is
    // freed and ps_ stays null, so every later call fails.
    if (ps_ && ps_set_lm_file(ps_, kDictationSearch, files_.languageModel.toUtf8().constData()) == 0 &&
        ps_set_allphone_file(ps_, kPhoneSearch, files_.phoneModel.toUtf8().constData()) == 0)
        return true;
    if (ps_)
        ps_free(ps_);
    ps_ = nullptr;
    return false;
}

QString SphinxDecoder::takeGrammar(const std::shared_ptr<LoadedGrammar>& grammar)
{
    // Failures return a reason text; success returns an empty string.
    if (!loadModel())
        return QStringLiteral("没有语音识别模型");
    QStringList missing;
    // Every token needs a dictionary entry: its phone string becomes phone ids stored in the
    // grammar, and the returned string is freed. Missing tokens are all collected so that one
    // failure names every one of them.
    for (const QString& token : grammar->grammar.tokens()) {
        if (char* phones = ps_lookup_word(ps_, token.toUtf8().constData())) {
            grammar->pronunciations.insert(token, phoneIds(QString::fromUtf8(phones)));
            ckd_free(phones);
        } else {
            missing << token;
        }
    }
    if (!missing.isEmpty())
        return QStringLiteral("发音词典里没有这些词: ") + missing.join(u' ');
    if (!useGrammar(grammar))
        return QStringLiteral("识别器不接受这个语法");
    return {};
}

bool SphinxDecoder::useGrammar(const LoadedGrammarPtr& grammar)
{
    if (!loadModel() || !grammar)
        return false;
    // The same grammar object is not loaded again, so listening again with an unchanged grammar
    // keeps the utterance in progress.
    if (grammar == grammar_)
        return true;
    // An utterance running on the command search is ended without a result before that search is
    // replaced.
    discardUtterance();
    // The search being replaced must not be the current one.
    ps_set_search(ps_, kPhoneSearch);
    // Cleared first so that a grammar the decoder rejects leaves no command search; startUtterance
    // then starts nothing in command mode.
    grammar_.reset();
    if (ps_set_jsgf_string(ps_, kCommandSearch, grammar->jsgf.toUtf8().constData()) < 0)
        return false;
    grammar_ = grammar;
    // With an input open, listening resumes at once on the new search.
    if (source_)
        startUtterance();
    return true;
}

bool SphinxDecoder::listen(int client, ListenMode mode, const LoadedGrammarPtr& grammar, int input)
{
    if (!loadModel())
        return false;
    // Only one client holds the input, so switching clients ends the old client's stream as
    // released.
    if (client != client_ && source_)
        closeStream(true);
    client_ = client;
    // A grammar the decoder refuses turns the request into None, which closes the input and still
    // returns true.
    if (mode == ListenMode::Command && !useGrammar(grammar))
        mode = ListenMode::None;
    if (mode == ListenMode::None) {
        if (source_)
            closeStream(true);
        mode_ = mode;
        return true;
    }
    // With the input already open, only a mode change restarts the utterance, on the other search.
    if (source_) {
        if (mode != mode_) {
            discardUtterance();
            mode_ = mode;
            startUtterance();
        }
        return true;
    }
    // Without openInput, or when opening or start() fails, false is returned and the unique_ptr
    // deletes the source.
    std::unique_ptr<RecoAudioSource> source = openInput_ ? openInput_(input) : nullptr;
    if (!source)
        return false;
    // Connected before start() so that audio emitted while it starts also arrives.
    connect(source.get(), &RecoAudioSource::audio, this, &SphinxDecoder::onAudio);
    connect(source.get(), &RecoAudioSource::finished, this, &SphinxDecoder::onInputFinished);
    if (!source->start())
        return false;
    source_ = source.release();
    mode_ = mode;
    // Stream numbers count per client: a client's first stream is 1 and its next is 2, even when
    // other clients streamed in between.
    stream_ = ++streams_[client];
    position_ = 0;
    pending_.clear();
    // Stream start and the active state are raised at position 0, before the first utterance
    // starts.
    raise(kRecoStreamStart);
    raise(kRecoStateChange, [](RecoEvent& e) { e.newState = kRecoStateActive; });
    startUtterance();
    return true;
}

void SphinxDecoder::release(int client)
{
    // A release from a client that does not hold the decoder changes nothing.
    if (client != client_)
        return;
    if (source_)
        closeStream(true);
    mode_ = ListenMode::None;
    client_ = 0;
}

void SphinxDecoder::closeStream(bool released)
{
    // Events follow in this order: sound end (only if speech was heard), inactive state, then
    // stream end. `released` tells whether the client ended the stream or the input ran out.
    discardUtterance();
    raise(kRecoStateChange, [](RecoEvent& e) { e.newState = kRecoStateInactive; });
    raise(kRecoStreamEnd, [released](RecoEvent& e) { e.streamReleased = released; });
    // Disconnected so that no queued audio or finish reaches this object, and deleted later
    // because this may run inside the source's own finished signal.
    source_->disconnect(this);
    source_->deleteLater();
    source_ = nullptr;
    pending_.clear();
}

void SphinxDecoder::onAudio(const QByteArray& pcm)
{
    // Signals still queued from a source that was already closed are ignored.
    if (sender() != source_)
        return;
    pending_ += pcm;
    // Only whole pieces are decoded. For example, when pending_ holds two and a half pieces, two
    // are processed and the half waits for more audio.
    while (pending_.size() >= kRecognizerPieceBytes) {
        const QByteArray piece = pending_.left(kRecognizerPieceBytes);
        pending_.remove(0, kRecognizerPieceBytes);
        processPiece(piece);
    }
}

void SphinxDecoder::onInputFinished()
{
    if (sender() != source_)
        return;
    // The short tail is decoded too, and speech still in progress is completed as an utterance
    // rather than discarded, so its result arrives before the stream ends.
    if (!pending_.isEmpty())
        processPiece(pending_);
    pending_.clear();
    if (inSpeech_) {
        raise(kRecoSoundEnd);
        finishUtterance();
    }
    // finishUtterance has already ended the utterance, so the discard inside closeStream does
    // nothing.
    closeStream(false);
}

void SphinxDecoder::processPiece(const QByteArray& piece)
{
    // The position advances first, so every event of this piece carries the byte offset of its
    // end.
    position_ += piece.size();
    const int level = audioLevel(piece);
    // A level is raised for every piece, even when no utterance is running.
    raise(kRecoAudioLevel, [level](RecoEvent& e) { e.audioLevel = level; });
    if (!inUtterance_)
        return;
    ps_process_raw(ps_, reinterpret_cast<const int16*>(piece.constData()), size_t(piece.size() / 2), FALSE, FALSE);
    const bool speech = ps_get_in_speech(ps_) != 0;
    // When speech starts, the kept lead pieces become the front of the utterance; the current
    // piece is appended below.
    if (speech && !inSpeech_) {
        inSpeech_ = true;
        utterance_.clear();
        for (const QByteArray& before : lead_)
            utterance_ += before;
        lead_.clear();
        raise(kRecoSoundStart);
        raise(kRecoPhraseStart);
    }
    // Before speech, only the newest kLeadPieces pieces are kept, and the oldest is dropped first.
    if (!inSpeech_) {
        lead_.push_back(piece);
        if (qsizetype(lead_.size()) > kLeadPieces)
            lead_.pop_front();
        return;
    }
    utterance_ += piece;
    const QString partial = hypothesis(ps_);
    // A hypothesis event is raised only when the partial text has changed.
    if (!partial.isEmpty() && partial != lastHypothesis_) {
        lastHypothesis_ = partial;
        raise(kRecoHypothesis, [&partial](RecoEvent& e) {
            auto r = std::make_shared<RecoResult>();
            r->phrase.text = partial;
            e.result = r;
        });
    }
    // The utterance ends when the speech flag drops or 30 s have accumulated, and the next one
    // starts at once so listening goes on.
    if (!speech || utterance_.size() >= kMaxUtteranceBytes) {
        raise(kRecoSoundEnd);
        finishUtterance();
        startUtterance();
    }
}

void SphinxDecoder::raise(RecoEventFlag kind, std::function<void(RecoEvent&)> fill, double score)
{
    // `fill` runs before post_ is called, so the lambdas passed in may capture locals by
    // reference.
    RecoEvent e;
    e.kind = kind;
    e.stream = stream_;
    e.position = position_;
    if (fill)
        fill(e);
    post_(client_, e, score);
}

const char* SphinxDecoder::searchName() const
{
    return mode_ == ListenMode::Command ? kCommandSearch : kDictationSearch;
}

void SphinxDecoder::startUtterance()
{
    // Per-utterance state is reset even when no utterance can start, so stale lead audio or an old
    // hypothesis never carries into the next utterance.
    inUtterance_ = false;
    inSpeech_ = false;
    lead_.clear();
    utterance_.clear();
    lastHypothesis_.clear();
    if (mode_ == ListenMode::None || (mode_ == ListenMode::Command && !grammar_))
        return;
    // The search is switched only when it differs. A failure leaves inUtterance_ false, and pieces
    // then give only audio levels.
    const char* current = ps_get_search(ps_);
    if ((!current || std::strcmp(current, searchName()) != 0) && ps_set_search(ps_, searchName()) < 0)
        return;
    inUtterance_ = ps_start_utt(ps_) == 0;
}

void SphinxDecoder::discardUtterance()
{
    // Ends the utterance without a result; the kept audio is cleared by the next startUtterance.
    if (!inUtterance_)
        return;
    if (inSpeech_)
        raise(kRecoSoundEnd);
    ps_end_utt(ps_);
    inUtterance_ = false;
    inSpeech_ = false;
}

void SphinxDecoder::finishUtterance()
{
    // The utterance must be ended before the final hypothesis and the n-best list are read.
    ps_end_utt(ps_);
    inUtterance_ = false;
    inSpeech_ = false;
    if (mode_ == ListenMode::Command)
        finishCommand();
    else
        finishDictation();
}

void SphinxDecoder::finishCommand()
{
    auto result = std::make_shared<RecoResult>();
    result->audio = utterance_;
    // Alternates come from the command decode's n-best, so they are read before the phone decode
    // replaces what the decoder holds.
    const WholeDecode words = decodeWhole(ps_, kCommandSearch, utterance_);
    const QStringList alternates = alternateTexts(words.text);
    const WholeDecode phones = decodeWhole(ps_, kPhoneSearch, utterance_);
    // Example: a grammar path of -52000 and a phone path of -50000 over 100 frames give -20, below
    // the default -17, so the result is rejected.
    const double score =
        words.frames > 0 ? double(words.acoustic - phones.acoustic) / double(words.frames) : -INFINITY;
    // Even with a good score, words that match none of the grammar's phrases make a false
    // recognition, which carries the matched words or the raw text.
    const std::optional<MatchedPhrase> match = matchPhrase(grammar_->grammar, phraseTokens(words.text));
    if (!match || score < threshold_) {
        result->phrase.text = match ? match->words.join(u' ') : words.text;
        raise(kRecoFalseRecognition, [&result](RecoEvent& e) { e.result = result; }, score);
        return;
    }
    result->phrase = commandPhrase(*grammar_, *match);
    // Only alternates that also match the grammar are kept.
    for (const QString& text : alternates) {
        if (const auto alternate = matchPhrase(grammar_->grammar, phraseTokens(text)))
            result->alternates << commandPhrase(*grammar_, *alternate);
    }
    raise(kRecoRecognition, [&result](RecoEvent& e) { e.result = result; }, score);
}

void SphinxDecoder::finishDictation()
{
    // Dictation is not decoded again: its text is the streaming decoder's final hypothesis, and no
    // rejection score is computed.
    auto result = std::make_shared<RecoResult>();
    result->audio = utterance_;
    const QString text = hypothesis(ps_);
    if (text.isEmpty()) {
        raise(kRecoFalseRecognition, [&result](RecoEvent& e) { e.result = result; });
        return;
    }
    const QStringList alternates = alternateTexts(text);
    result->phrase = dictationPhrase(text);
    for (const QString& alternate : alternates)
        result->alternates << dictationPhrase(alternate);
    raise(kRecoRecognition, [&result](RecoEvent& e) { e.result = result; });
}

QStringList SphinxDecoder::alternateTexts(const QString& best)
{
    QStringList out;
    ps_nbest_t* nbest = ps_nbest(ps_);
    // Reads at most 50 entries to find up to 5 texts that are non-empty and differ from `best` and
    // from each other.
    for (int seen = 0; nbest && seen < kMaxNbestEntries && out.size() < kMaxAlternates; ++seen) {
        int32 score = 0;
        const char* h = ps_nbest_hyp(nbest, &score);
        const QString text = h ? QString::fromUtf8(h) : QString();
        if (!text.isEmpty() && text != best && !out.contains(text))
            out << text;
        nbest = ps_nbest_next(nbest);
    }
    // A list left unread because the loop stopped early is freed here.
    if (nbest)
        ps_nbest_free(nbest);
    return out;
}

RecoPhrase SphinxDecoder::dictationPhrase(const QString& text)
{
    RecoPhrase phrase;
    phrase.text = text;
    phrase.rule.name = QStringLiteral("Dictation");
    QList<RecoElement> elements;
    // A word missing from the dictionary still becomes an element, with no phones.
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        QList<int> phones;
        if (char* p = ps_lookup_word(ps_, word.toUtf8().constData())) {
            phones = phoneIds(QString::fromUtf8(p));
            ckd_free(p);
        }
        elements << RecoElement{word, phones};
    }
    phrase.elements = elements;
    return phrase;
}
