/*
 * Builds everything an SrSession needs in one struct: a temporary program folder with its
 * settings, scripted fakes for the recognizer, dialogs and shell, and the recognition counter that
 * the session updates. Tests make the rig first and pass services() to the session. rc() then
 * reaches the context the recognizer currently holds, to raise events or read its recorded calls.
 * The free helpers make events and results shaped as the recognizer delivers them.
 */
#pragma once
// The speech-recognition test window's logic on a scripted recognizer, in a throw-away
// program folder with the shipped grammar.

#include "main/aux/sr_session.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_recognizer.h"
#include "platform/fake/fake_shell.h"
#include "platform/runtime/settings.h"
#include "tests/support/temp_program_folder.h"

#include <QFile>

// Returns an empty array when the file cannot be opened, so the rig then writes an empty grammar
// file.
inline QByteArray shippedGrammar()
{
    QFile f(qEnvironmentVariable("TOVIK_SOURCE_DIR") + QStringLiteral("/data/content/配置/sol.xml"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct SrRig {
    TempProgramFolder tmp;
    ProgramFolder folder = tmp.folder();
    Settings settings{folder};
    FakeRecognizer recognizer;
    FakeDialogs dialogs;
    FakeShell shell;
    qint32 recoCount = 0;

    explicit SrRig(bool withGrammar = true)
    {
        if (withGrammar)
            tmp.writeBytes(QStringLiteral("配置/sol.xml"), shippedGrammar());
    }
    SrSession::Services services() { return {recognizer, dialogs, shell, settings, folder, recoCount}; }
    FakeRecoContext& rc() { return *recognizer.current(); }
};

// Events as a recognizer raises them.
inline RecoEvent recoEvent(RecoEventFlag kind, qint32 stream = 1, qint64 position = 0)
{
    RecoEvent e;
    e.kind = kind;
    e.stream = stream;
    e.position = position;
    return e;
}

inline RecoResultPtr resultOf(const QString& text)
{
    auto r = std::make_shared<RecoResult>();
    r->phrase.text = text;
    return r;
}
