/*
 * Keeps the binder's two row lists and turns them to and from the binder list file. Rows are
 * numbered 1..10 and every row access goes through checkedRow, so index 0 of the arrays is never
 * used. readBinderList builds plain string lists, which BinderColumn::fill then puts into rows
 * 1..n, while binderListText writes only non-empty addresses, so gaps close up on the next read.
 */
#include "main/aux/binder_list.h"

#include "platform/runtime/record_file.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_error.h"

namespace binder {

namespace {

const QString kAudioTag = QStringLiteral("<wave=>");
const QString kTextTag = QStringLiteral("<txt=>");
// Only add refuses shorter addresses; set, and so paste and fill, take an address of any length.
constexpr int kShortestAddress = 4;

int checkedRow(int row)
{
    // Row 0 and rows past 10 raise subscript out of range rather than touching the spare element
    // or running off the arrays.
    if (row < 1 || row > kRows)
        vb::raise(vb::kSubscriptOutOfRange);
    return row;
}

}  // namespace

BinderColumn::Added BinderColumn::add(const QString& address, int& row)
{
    if (address.size() < kShortestAddress)
        return Added::TooShort;
    for (row = 1; row <= kRows; ++row) {
        if (rows_[row].isEmpty()) {
            set(row, address);
            return Added::Added;
        }
    }
    // With no free row, `row` is set to 0 rather than left at 11 where the loop ended.
    row = 0;
    return Added::Full;
}

void BinderColumn::set(int row, const QString& address)
{
    // The row is checked here before numbered_ is indexed with it, so a bad row raises before
    // anything changes; an empty address still numbers the row.
    rows_[checkedRow(row)] = address;
    numbered_[row] = true;
}

void BinderColumn::erase(int row)
{
    set(row, QString());
    numbered_[row] = false;
}

void BinderColumn::clear()
{
    for (QString& r : rows_)
        r.clear();
    numbered_.fill(false);
}

void BinderColumn::fill(const QStringList& addresses)
{
    clear();
    for (int i = 0; i < addresses.size() && i < kRows; ++i)
        set(i + 1, addresses[i]);
}

bool BinderColumn::numbered(int row) const { return numbered_[checkedRow(row)]; }

const QString& BinderColumn::address(int row) const { return rows_[checkedRow(row)]; }

bool BinderColumn::anyAddress() const
{
    for (int row = 1; row <= kRows; ++row) {
        if (!rows_[row].isEmpty())
            return true;
    }
    return false;
}

BinderList readBinderList(const QString& path)
{
    BinderList list;
    records::RecordReader reader(textfile::readText(path));
    while (!reader.atEnd()) {
        const QString record = reader.readString();
        if (record.startsWith(kAudioTag)) {
            const QString address = record.mid(kAudioTag.size());
            // Records of a kind that already has ten are dropped, but reading goes on, so the
            // other kind can still fill its ten.
            if (list.audio.size() < kRows)
                list.audio << address;
        } else if (record.startsWith(kTextTag)) {
            const QString address = record.mid(kTextTag.size());
            if (list.text.size() < kRows)
                list.text << address;
        }
    }
    return list;
}

QString binderListText(const BinderColumn& audio, const BinderColumn& text)
{
    records::RecordWriter writer;
    auto record = [&writer](const QString& tag, const QString& address) {
        if (address.isEmpty())
            return;
        writer.writeString(tag + address, records::QuoteRule::Address);
        writer.endRecord();
    };
    // Empty rows leave no record: audio rows 1 and 3 filled with row 2 empty are read back as rows
    // 1 and 2, and a numbered empty row loses its number.
    for (int row = 1; row <= kRows; ++row) {
        record(kAudioTag, audio.address(row));
        record(kTextTag, text.address(row));
    }
    return writer.text();
}

void writeBinderList(const QString& path, const BinderColumn& audio, const BinderColumn& text)
{
    textfile::writeText(path, binderListText(audio, text));
}

QString deleteQuestion(Kind kind, int row)
{
    // The number as Str() writes it: a blank before a number that is not negative.
    const QString number = (row >= 0 ? QStringLiteral(" ") : QString()) + QString::number(row);
    return (kind == Kind::Audio ? QStringLiteral("确实要删除音频第<") : QStringLiteral("确实要删除文本第<")) + number +
           QStringLiteral(">行么？");
}

}  // namespace binder
