// make_sample_audio_list <shipped content folder> <program folder>: writes the list of the
// shipped sample audio into the laid-out program folder.
#include "data/sample_audio_list/sample_audio_list.h"

#include "platform/runtime/vb_error.h"
#include "shared/net_list.h"

#include <QDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    QTextStream err(stderr);
    if (argc != 3) {
        err << "usage: make_sample_audio_list <content folder> <program folder>\n";
        return 2;
    }
    const QString content = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString program = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    const QString list = program + u'/' + kSampleAudioList;
    try {
        QDir().mkpath(QFileInfo(list).path());
        netlist::writeFile(list, sampleAudioEntries(content, program));
    } catch (const vb::VbError& e) {
        err << "cannot write " << list << ": " << e.description() << '\n';
        return 1;
    }
    return 0;
}
