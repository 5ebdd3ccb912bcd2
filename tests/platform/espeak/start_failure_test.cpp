// A speech engine whose data folder is missing its data must fail to start, not end the
// process; the failure is the run-time error the main window's speech set-up traps.
#include "platform/espeak/espeak_voice_engine.h"

#include "platform/runtime/vb_error.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(EspeakStartFailureTest, EmptyDataFolderGivesTheEngineUnavailableError)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("espeak-ng-data")));
    EspeakEngineOptions options;
    options.dataPath = dir.path();
    for (const bool inBackground : {false, true}) {
        SCOPED_TRACE(inBackground ? "started in the background" : "started by the first voice");
        EspeakVoiceEngine engine(options);
        if (inBackground)
            engine.startInBackground();
        for (int attempt = 0; attempt < 2; ++attempt) {  // it stays failed
            try {
                engine.createVoice();
                FAIL() << "the engine started without its data";
            } catch (const vb::VbError& e) {
                EXPECT_EQ(e.number(), kVoiceEngineUnavailable);
                EXPECT_EQ(e.description(), vb::errorDescription(kVoiceEngineUnavailable));
            }
        }
    }
}

}  // namespace
