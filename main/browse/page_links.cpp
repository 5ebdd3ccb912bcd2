/*
 * Fetches the address box's page into a temporary file and fills the list panel with its links.
 * net_getPAGElinks checks the address, disables both buttons, empties the file and starts
 * PageFetch. pageFetched runs on the window's thread once the fetch ends; it extracts the links
 * and turns the buttons back on. extract saves the list's entries and runs the chosen extractor.
 * It puts the saved entries back when nothing was found or time ran out. The three
 * net_getDOWNloadFILEname calls run extract directly, with an empty content type.
 */
#include "main/browse/page_links.h"

#include "main/layout/view_switch.h"
#include "main/program/context.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_error.h"
#include "platform/widgets/history_combo_box.h"
#include "shared/error_reporter.h"

#include <QComboBox>
#include <QListWidget>
#include <QToolButton>

namespace {

// The extractor's stop test: 20 seconds from the start of one extraction, measured on the
// monotonic clock.
constexpr qint64 kMediaTimeLimitMs = 20000;

const QString kNoLinks = QStringLiteral("没有本程序支持的文件类型记录，或发生错误！");

}  // namespace

PageLinks::PageLinks(MainContext& m, ViewSwitch& view) : m_(m), view_(view), fetch_(m.http, m.ending) {}

QString PageLinks::pageFile() const { return m_.folder.path(QStringLiteral("帮助/tempPAGE.TXT")); }

void PageLinks::CMD_GETSONG_Click() { net_getPAGElinks(links::Extractor::Address); }

void PageLinks::cmd_music_Click() { net_getPAGElinks(links::Extractor::Href); }

void PageLinks::enableButtons(bool enabled)
{
    m_.ui.CMD_GETSONG->setEnabled(enabled);
    m_.ui.cmd_music->setEnabled(enabled);
}

void PageLinks::net_getPAGElinks(links::Extractor kind)
{
    enableButtons(false);
    try {
        const QString address = m_.ui.cboAddress->currentText();
        // Addresses under five characters are refused before anything is fetched. Every early
        // return turns the buttons back on itself.
        if (address.size() < 5) {
            m_.dialogs.messageBox(QStringLiteral("没有有效地址！"));
            enableButtons(true);
            return;
        }
        // A case-insensitive "file" prefix marks a local address, which is not fetched.
        if (address.left(4).toLower() == QLatin1String("file")) {
            m_.dialogs.messageBox(QStringLiteral("没有打开网络地址！"));
            enableButtons(true);
            return;
        }
        // Emptied even when missing, so that a failed fetch leaves an empty page rather
        // than none.
        textfile::writeBytes(pageFile(), QByteArray());
        fetch_.start(address, pageFile(), [this, kind](bool ok, const QString& contentType) {
            pageFetched(kind, ok, contentType);
        });
    } catch (const vb::VbError& e) {
        // An error before the fetch starts must turn the buttons back on here, because pageFetched
        // will not be called for it.
        enableButtons(true);
        m_.reporter.report(1, e, QString());
    }
}

void PageLinks::pageFetched(links::Extractor kind, bool ok, const QString& contentType)
{
    // A failed fetch is reported, but extraction still runs on the file as it stands. At worst
    // that is the empty file written before the fetch.
    m_.reporter.guarded(1, QString(), [&] {
        if (!ok)
            m_.dialogs.messageBox(QStringLiteral("下载失败"));
        // Extract returns 1 only when new entries went into the list; only then is the view
        // switched.
        if (extract(pageFile(), kind, contentType) == 1)
            view_.net_setREAL(3);
    });
    // This runs after the guarded block, so the buttons come back whatever that block raised.
    enableButtons(true);
}

int PageLinks::net_getDOWNloadFILEname(const QString& pageFile) { return extract(pageFile, links::Extractor::Media); }

int PageLinks::net_getDOWNloadFILEname2(const QString& pageFile)
{
    return extract(pageFile, links::Extractor::Address);
}

int PageLinks::net_getDOWNloadFILEname3(const QString& pageFile) { return extract(pageFile, links::Extractor::Href); }

int PageLinks::extract(const QString& pageFile, links::Extractor kind, const QString& contentType)
{
    int result = 0;
    m_.reporter.guarded(1, QString(), [&] {
        const QByteArray bytes = textfile::readBytes(pageFile);
        QListWidget* list = m_.ui.List_file;
        // A list already over kMostLinks raises before any entry is saved or cleared.
        if (list->count() > links::kMostLinks)
            vb::raise(vb::kSubscriptOutOfRange);
        QStringList kept;
        for (int i = 0; i < list->count(); ++i)
            kept << list->item(i)->text();
        list->clear();

        const qint64 started = m_.clock.monotonicMs();
        // contentType chooses how the bytes are decoded. The lambda is the extractor's stop test
        // and is polled by it.
        const links::Extraction found =
            links::extractLinks(decodeFetchedText(bytes, contentType), kind,
                                [&] { return m_.clock.monotonicMs() - started >= kMediaTimeLimitMs; });
        // On timeout, nothing found is kept and the saved entries return.
        if (found.timedOut) {
            list->addItems(kept);
            m_.dialogs.messageBox(QStringLiteral("超时，可能是没有有效地址！"), MsgButtons::Ok, MsgIcon::Critical);
            return;
        }
        list->addItems(found.entries);
        // The extracted entries stay in the list; the message only says that more were found than
        // were taken.
        if (found.capped)
            m_.dialogs.messageBox(QStringLiteral("超过500的记录将不被提取！"));
        if (found.entries.isEmpty()) {
            list->addItems(kept);
            m_.dialogs.messageBox(kNoLinks);
            return;
        }
        result = 1;
    });
    return result;
}
