#pragma once
// Media links pulled out of a page's source text as list entries: each quoted link with
// the Chinese text after it as its name, "address[name]". Three extractors differ in what
// starts a link, which links they keep and how they name them. One pass over the text,
// work and memory in proportion to it.

#include <QString>
#include <QStringList>
#include <functional>

namespace links {

enum class Extractor {
    Media,    // "http://" links to files the player plays; a time limit
    Href,     // every href="..." link
    Address,  // every quoted address starting "http", "rtsp" or "pnm:"
};

// The scan records at most this many links.
constexpr int kMostLinks = 500;

struct Extraction {
    QStringList entries;    // in page order; a link found twice is listed twice
    bool capped = false;    // kMostLinks links were recorded and the rest was not scanned
    bool timedOut = false;  // the Media scan ran out of time; no entries then
};

// The list entries of a page's text. The Media extractor asks `overTime` at every link it
// meets and at least every 4096 characters; when it answers true, the extraction ends
// with timedOut.
Extraction extractLinks(const QString& page, Extractor kind, const std::function<bool()>& overTime = {});

// The name filter of the Href and Address extractors: the part from the first "[" to
// the next "]" is set aside; of the rest, each run of single-byte characters becomes one
// space, the ends are trimmed and a leading word delimiter (anything but an ASCII
// letter) is dropped; the part set aside comes last.
QString netCN_showflt_0(const QString& text);

}  // namespace links
