#pragma once
// A list of characters a voice must never speak, edited by the user as a plain file in
// "配置": every character of the file is one entry (line breaks too), the first 100 only.

#include <QString>

class NotReadList {
public:
    static constexpr int kMaxEntries = 100;

    // Replaces the list with the file's characters. A missing or unreadable file leaves
    // the list empty, silently: the filters then work without it.
    void load(const QString& path);

    // Exact, case-sensitive comparison with the entries in use.
    bool contains(QChar c) const { return entries_.contains(c); }
    int size() const { return static_cast<int>(entries_.size()); }
    const QString& entries() const { return entries_; }

private:
    QString entries_;
};
