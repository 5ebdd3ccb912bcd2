// The analyser on pages nobody here wrote: the HTML files that this machine's Debian
// packages ship, turned into GBK pages as a Chinese site would serve them, fetched and
// analysed through the windows. The report must equal what a plain second reading of the
// rules makes of the same source, and every double-quoted http:// link to a page or text
// file must be in it.
#include "tests/fetch/fetch_rig.h"

#include <QDirIterator>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr int kPages = 30;
constexpr int kMaxRows = 1000;

// Debian's HTML files that hold http links, in path order, at most two of a package.
QStringList shippedPages()
{
    QStringList paths;
    QDirIterator it(QStringLiteral("/usr/share/doc"), {QStringLiteral("*.html"), QStringLiteral("*.htm")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    std::sort(paths.begin(), paths.end());
    QStringList chosen;
    QHash<QString, int> perPackage;
    for (const QString& path : paths) {
        const QString package = path.section(u'/', 4, 4);
        if (perPackage.value(package) == 2)
            continue;
        QFile f(path);
        if (f.size() > 2'000'000 || !f.open(QIODevice::ReadOnly))
            continue;
        if (f.readAll().contains("\"http://")) {
            chosen << path;
            ++perPackage[package];
            if (chosen.size() == kPages)
                break;
        }
    }
    return chosen;
}

// The page as a GBK site serves it: its characters in GBK, its declared encoding too.
QByteArray asGbkPage(const QByteArray& utf8)
{
    QString text = QString::fromUtf8(utf8);
    text.replace(QRegularExpression(QStringLiteral("((?:charset|encoding)\\s*=\\s*[\"']?)utf-8"), QRegularExpression::CaseInsensitiveOption),
                 QStringLiteral("\\1gbk"));
    return gbk::encode(text);
}

// ---- A second, plain reading of the rules --------------------------------------------

struct Row {
    QString address;
    QString tip;
    bool operator==(const Row& o) const { return address == o.address && tip == o.tip; }
};

bool listed(const QString& link)
{
    const qsizetype dot = link.lastIndexOf(u'.');
    const QString ext = (dot < 0 ? link : link.mid(dot + 1)).toLower();
    static const QStringList kinds = {"rm", "ram", "rmm", "ra", "mp3", "wav", "mpga", "txt", "html", "htm", "jpg"};
    return kinds.contains(ext);
}

QString plainTip(const QString& s, qsizetype from, qsizetype to)
{
    QString kept;
    for (qsizetype k = std::max<qsizetype>(from, 0); k <= std::min(to, s.size() - 1); ++k) {
        if (s[k] == u' ' || gbk::encode(QString(s[k])).size() == 2)
            kept += s[k];
    }
    static const QRegularExpression ends(QStringLiteral("^ +| +$"));
    kept.remove(ends);
    kept = kept.left(30);
    kept.remove(ends);
    return kept;
}

std::optional<QString> plainHref(const QString& base, const QString& value)
{
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const QRegularExpressionMatch m = scheme.match(value);
    if (m.hasMatch()) {
        const QString name = m.captured(1).toLower();
        if (name == "http" || name == "https" || name == "ftp")
            return value;
        return std::nullopt;
    }
    const QRegularExpressionMatch origin = QRegularExpression(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*:)//[^/]*")).match(base);
    if (value.startsWith("//") && origin.hasMatch())
        return origin.captured(1) + value;
    if (value.startsWith(u'/') && origin.hasMatch())
        return origin.captured(0) + value;
    return base + value;
}

// One scan: each position in turn, the prefix without regard to case, the next quote
// from the given offset, the scan going on at that quote.
QVector<Row> plainScan(const QString& s, const QString& prefix, int quoteFrom, const QString* base)
{
    QVector<qsizetype> starts;
    QVector<qsizetype> ends;
    QStringList found;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (found.size() == kMaxRows)
            break;
        if (QStringView(s).mid(i, prefix.size()).compare(prefix, Qt::CaseInsensitive) != 0)
            continue;
        const qsizetype q = s.indexOf(u'"', i + quoteFrom);
        if (q < 0)
            continue;
        const QString link = s.mid(i, q - i);
        if (listed(link)) {
            const std::optional<QString> address = base ? plainHref(*base, link.mid(6)) : std::optional<QString>(link);
            if (address) {
                starts << i;
                ends << q - 1;
                found << *address;
            }
        }
        i = q;
    }
    QVector<Row> rows;
    for (qsizetype k = 0; k < found.size(); ++k) {
        const qsizetype next = k + 1 < found.size() ? starts[k + 1] : ends[k] + 50;
        rows.append({found[k], plainTip(s, starts[k] - 1, next - 3)});
    }
    return rows;
}

QVector<Row> plainReport(const QString& source, const QString& pageAddress)
{
    const qsizetype slash = pageAddress.lastIndexOf(u'/');
    const QString base = slash + 1 > 10 ? pageAddress.left(slash + 1) : pageAddress;
    QVector<Row> rows = plainScan(source, QStringLiteral("http://"), 7, nullptr);
    rows += plainScan(source, QStringLiteral("ftp://"), 6, nullptr);
    rows += plainScan(source, QStringLiteral("href="), 8, &base);
    return rows.mid(0, kMaxRows);
}

TEST(ShippedPages, TheReportEqualsAPlainReadingOfTheRules)
{
    const QStringList pages = shippedPages();
    if (pages.isEmpty())
        GTEST_SKIP() << "no HTML files with http links below /usr/share/doc";

    FetchRig t;
    t.load();
    Frm_an& an = t.analyser();
    t.forget();
    int number = 0;
    QVector<Row> previous;
    for (const QString& path : pages) {
        SCOPED_TRACE(path.toStdString());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray served = asGbkPage(f.readAll());
        const QString address = QStringLiteral("http://docs.test/%1/page.html").arg(++number);
        t.http().answer(address, served);
        an.Text_link->setText(address);
        an.Cmd_get_from_link->click();
        t.finishFetches();
        const QString source = an.Text_s->toPlainText();
        EXPECT_EQ(source, gbk::decode(served).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n'));
        an.Cmd_an->click();

        // A page without a link to list leaves the report as it was.
        QVector<Row> expected = plainReport(source, address);
        if (expected.isEmpty())
            expected = previous;
        QVector<Row> actual;
        if (const Frm_an_report* report = t.window->loadedReport()) {
            const ReportTable& table = report->table();
            for (int r = 1; r <= ReportTable::kRows && !table.isEmpty(r); ++r)
                actual.append({table.row(r).address, table.tip(r)});
        }
        previous = actual;
        EXPECT_EQ(actual.size(), expected.size());
        for (qsizetype k = 0; k < std::min(actual.size(), expected.size()); ++k) {
            EXPECT_EQ(actual[k].address, expected[k].address) << "row " << k + 1;
            EXPECT_EQ(actual[k].tip, expected[k].tip) << "row " << k + 1;
        }

        // Every double-quoted http link to a page or text is listed (below the limit).
        QStringList addresses;
        for (const Row& row : actual)
            addresses << row.address;
        if (addresses.size() < kMaxRows) {
            static const QRegularExpression quoted(QStringLiteral("\"(http://[^\"]*\\.(?:html?|txt))\""),
                                                   QRegularExpression::CaseInsensitiveOption);
            for (auto it = quoted.globalMatch(source); it.hasNext();) {
                const QString link = it.next().captured(1);
                EXPECT_TRUE(addresses.contains(link)) << link.toStdString();
            }
        }
        EXPECT_TRUE(t.dialogs().calls().isEmpty());
        t.dialogs().clear();
    }
}

}  // namespace
