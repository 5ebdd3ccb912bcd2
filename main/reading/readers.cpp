/*
 * Makes and holds the English and Chinese voices of the main window and serves them through the
 * Speech interface. make creates both and forwards three events of the English voice as this
 * object's own signals; until then the accessors raise error 91. ready and no_TTS stop a command
 * when speech failed, offering a page on the tool host.
 */
#include "main/reading/readers.h"

#include "main/browse/navigation.h"
#include "main/program/context.h"
#include "platform/dialogs.h"
#include "platform/runtime/vb_error.h"
#include "platform/voice.h"
#include "shared/error_reporter.h"

Readers::Readers(MainContext& m, Navigation& navigation) : m_(m), navigation_(navigation) {}

Readers::~Readers() = default;

void Readers::make()
{
    english_ = m_.voices.createVoice();
    chinese_ = m_.voices.createVoice();
    // Only the English voice's events are forwarded; the Chinese voice is never connected.
    connect(english_.get(), &IVoice::endStream, this, &Readers::endStream);
    connect(english_.get(), &IVoice::sentence, this, &Readers::sentence);
    connect(english_.get(), &IVoice::viseme, this, &Readers::viseme);
}

void Readers::releaseEnglish() { english_.reset(); }

IVoice& Readers::english()
{
    if (!english_)
        vb::raise(91);  // the reader was never made
    return *english_;
}

IVoice& Readers::chinese()
{
    if (!chinese_)
        vb::raise(91);
    return *chinese_;
}

void Readers::silence(Silence which)
{
    switch (which) {
    case Silence::None: break;
    case Silence::English: english().purge(); break;
    case Silence::EnglishThenChinese:
        // Both are purged only with a working engine, because when speech failed the readers may
        // not exist and english() would raise error 91.
        if (m_.g.tts_OK) {
            english().purge();
            chinese().purge();
        }
        break;
    }
}

bool Readers::ready()
{
    if (m_.g.tts_OK)
        return true;
    no_TTS();
    return false;
}

void Readers::no_TTS()
{
    m_.reporter.guarded(1, QString(), [this] {
        if (m_.dialogs.messageBox(QStringLiteral("系统没有安装TTS驱动器，无法读文本。\r\n(是)到Tovik主页下载TTS安装程序"),
                                  MsgButtons::YesNo, MsgIcon::Exclamation) == MsgResult::Yes) {
            QString home = m_.g.tool_HOST;
            // One trailing slash is dropped before the page is opened, so a host ending in "/"
            // opens without it.
            if (home.endsWith(u'/'))
                home.chop(1);
            navigation_.netopen_FILEpage(home);
        }
    });
}
