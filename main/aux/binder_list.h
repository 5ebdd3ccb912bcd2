#pragma once
// The resource binder's two lists, ten audio addresses and ten text addresses, their
// row rules, and the binder list file that keeps both: one quoted record a line, a tag
// ("<wave=>" or "<txt=>") followed by the address, in the system code page.

#include <QString>
#include <QStringList>
#include <array>

namespace binder {

inline constexpr int kRows = 10;

enum class Kind { Audio, Text };

// One list's rows 1..10; a row is empty while its address is. A row shows its number
// once something was put into it, even an empty address (an empty record, an empty
// clipboard), until it is deleted or cleared.
class BinderColumn {
public:
    enum class Added { Added, TooShort, Full };
    // Puts an address of at least 4 characters into the first empty row (its number in
    // `row`).
    Added add(const QString& address, int& row);
    void set(int row, const QString& address);
    void erase(int row);
    void clear();
    // Rows 1..n hold the addresses, the rest are emptied.
    void fill(const QStringList& addresses);

    const QString& address(int row) const;
    bool isEmpty(int row) const { return address(row).isEmpty(); }
    bool numbered(int row) const;
    bool anyAddress() const;

private:
    std::array<QString, kRows + 1> rows_;
    std::array<bool, kRows + 1> numbered_{};
};

struct BinderList {
    QStringList audio;  // at most 10 each, in file order
    QStringList text;
};

// Records with another tag (tags are compared exactly) and beyond the tenth of their kind
// are skipped; a record with an empty address takes its row. Error 53 when the file is
// missing.
BinderList readBinderList(const QString& path);

// The file's text: for each row from 1 to 10 its audio record, then its text record,
// empty rows left out.
QString binderListText(const BinderColumn& audio, const BinderColumn& text);
// Writes the file anew.
void writeBinderList(const QString& path, const BinderColumn& audio, const BinderColumn& text);

// The question before a row is deleted: "确实要删除音频第< 3>行么？".
QString deleteQuestion(Kind kind, int row);

}  // namespace binder
