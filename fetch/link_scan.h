#pragma once
// The link analyser's three scans of a page's source: links after "http://", after
// "ftp://", and the values of href= put behind a base address. A link runs from its prefix
// to the next double quote; it is listed when its file type code is playable (1-99) or a
// page or text (201-299), with a tip made of the Chinese text around it. Each scan is one
// pass over the source: a quote is looked for once per link, and the scan goes on behind
// it, so the work stays in proportion to the source.

#include <QString>
#include <QVector>

#include <optional>

namespace linkscan {

// The most links one scan collects.
constexpr int kMaxLinks = 1000;
// The most characters of a tip.
constexpr int kTipLength = 30;

enum class Kind { Http, Ftp, Href };

struct Link {
    QString address;  // as the report lists it
    QString tip;
};

struct Found {
    QVector<Link> links;
    bool limitReached = false;  // the scan stopped with kMaxLinks links and source left
};

// One scan of `source`. `base` serves the href scan only (see hrefAddress).
Found scan(const QString& source, Kind kind, const QString& base = {});

// True when a link's file type code (with "mpga" playable) is one the analyser lists.
bool qualifies(const QString& linkText);

// The base of the href scan made from the analysed page's address: cut after its last "/"
// when that stands after the 10th character (past the slashes of a scheme and a short
// host), else the whole text.
QString hrefBase(const QString& address);

// Where an href value leads from `base`: a value with a scheme stands as it is when the
// scheme is http, https or ftp and is skipped (nothing) otherwise; one starting with "//"
// takes the base's scheme; one starting with "/" goes behind the base's scheme and host;
// any other goes behind the base.
std::optional<QString> hrefAddress(const QString& base, const QString& value);

// The tip filter: the spaces and the double-byte characters of the code page, in order,
// without spaces at either end.
QString netCN_showflt_1(const QString& text);

}  // namespace linkscan
