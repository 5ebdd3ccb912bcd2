/*
 * Runs one SphinxDecoder on its own thread and links it to the contexts on the UI thread. Contexts
 * register under a client number with attach. The decoder's events are queued to dispatcher_ and
 * routed by that number in deliver, so events for a detached client are dropped. Contexts call the
 * decoder synchronously through onDecoderThread, while grammars are handed over asynchronously
 * with takeGrammar and their answer returns the same way.
 */
#include "platform/sphinx/sphinx_recognizer.h"

#include "platform/runtime/settings.h"
#include "platform/runtime/vb_error.h"
#include "platform/sphinx/phone_set.h"
#include "platform/sphinx/sphinx_context.h"
#include "platform/sphinx/sphinx_decoder.h"

#include <QMediaDevices>

namespace {

const char* const kEngineName = "PocketSphinx US English";

QList<QAudioDevice> inputDevices() { return QMediaDevices::audioInputs(); }

}  // namespace

SphinxOptions SphinxOptions::fromSettings(const Settings& settings)
{
    SphinxOptions options;
    bool ok = false;
    // An empty or non-numeric setting keeps the default threshold of -17.
    const double threshold = settings.get(Setting::RecognitionReject).trimmed().toDouble(&ok);
    if (ok)
        options.rejectThreshold = threshold;
    return options;
}

SphinxRecognizer::SphinxRecognizer(SphinxOptions options) : options_(std::move(options))
{
    // By default the inputs are the sound input devices. Opening index -1 takes the default
    // device, and an index past the list gives a null device.
    if (!options_.inputNames) {
        options_.inputNames = [] {
            QStringList names;
            for (const QAudioDevice& d : inputDevices())
                names << d.description();
            return names;
        };
    }
    if (!options_.openInput) {
        options_.openInput = [](int input) -> std::unique_ptr<RecoAudioSource> {
            const QList<QAudioDevice> devices = inputDevices();
            QAudioDevice device = input < 0 ? QMediaDevices::defaultAudioInput()
                                             : (input < devices.size() ? devices.at(input) : QAudioDevice());
            return std::make_unique<MicrophoneSource>(device);
        };
    }
    decoder_ = new SphinxDecoder(options_.modelFolder, options_.rejectThreshold, options_.openInput,
                                 [this](int client, const RecoEvent& e, double score) {
                                     QMetaObject::invokeMethod(
                                         &dispatcher_, [this, client, e, score] { deliver(client, e, score); },
                                         Qt::QueuedConnection);
                                 });
    // Moved before the thread starts, so every queued call runs on the decoder thread.
    decoder_->moveToThread(&thread_);
    thread_.setObjectName(QStringLiteral("recognizer"));
    thread_.start();
    // The model takes about a second: load it before the first context needs it.
    QMetaObject::invokeMethod(decoder_, [d = decoder_] { d->loadModel(); }, Qt::QueuedConnection);
}

SphinxRecognizer::~SphinxRecognizer()
{
    // The decoder is destroyed on its own thread as the thread finishes.
    decoder_->deleteLater();
    thread_.quit();
    thread_.wait();
}

QStringList SphinxRecognizer::engines() const { return {QString::fromLatin1(kEngineName)}; }

QStringList SphinxRecognizer::audioInputs() const { return options_.inputNames(); }

std::unique_ptr<IRecoContext> SphinxRecognizer::createSharedContext()
{
    if (!SphinxModelFiles(options_.modelFolder).exist())
        throw vb::VbError(429, QStringLiteral("没有语音识别模型: ") + options_.modelFolder);
    // A shared context uses the default input (-1). Client numbers count up from 1 and are never
    // reused.
    return std::make_unique<SphinxContext>(*this, nextClient_++, -1);
}

std::unique_ptr<IRecoContext> SphinxRecognizer::createInprocContext(int engine, int audioInput)
{
    // Example: with two audio inputs, audioInput 2 raises subscript out of range before the model
    // folder is checked.
    if (engine < 0 || engine >= engines().size() || audioInput < 0 || audioInput >= audioInputs().size())
        throw vb::VbError(vb::kSubscriptOutOfRange);
    if (!SphinxModelFiles(options_.modelFolder).exist())
        throw vb::VbError(429, QStringLiteral("没有语音识别模型: ") + options_.modelFolder);
    return std::make_unique<SphinxContext>(*this, nextClient_++, audioInput);
}

QString SphinxRecognizer::idToPhone(int languageId, int phoneId) const
{
    return languageId == kRecoLanguageEnUs ? phoneText(phoneId) : QString();
}

void SphinxRecognizer::onDecoderThread(const std::function<void(SphinxDecoder&)>& work)
{
    // Capturing `work` by reference holds because the blocking connection waits until it has run;
    // a call made from the decoder thread itself would wait forever.
    QMetaObject::invokeMethod(decoder_, [this, &work] { work(*decoder_); }, Qt::BlockingQueuedConnection);
}

void SphinxRecognizer::takeGrammar(int client, quint64 load, std::shared_ptr<LoadedGrammar> grammar)
{
    QMetaObject::invokeMethod(
        decoder_,
        [this, client, load, grammar = std::move(grammar)] {
            const QString failure = decoder_->takeGrammar(grammar);
            QMetaObject::invokeMethod(
                &dispatcher_,
                [this, client, load, grammar, failure] {
                    if (SphinxContext* context = contexts_.value(client))
                        context->grammarTaken(load, grammar, failure);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

// A second attach for the same client replaces the earlier context.
void SphinxRecognizer::attach(int client, SphinxContext* context) { contexts_.insert(client, context); }

void SphinxRecognizer::detach(int client) { contexts_.remove(client); }

void SphinxRecognizer::deliver(int client, const RecoEvent& event, double score)
{
    if (SphinxContext* context = contexts_.value(client))
        context->deliver(event, score);
}
