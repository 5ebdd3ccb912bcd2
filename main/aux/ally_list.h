#pragma once
// The ally list file "配置/盟军.mirbel" of the launcher: each outside program as two
// records, its name and then its full path, in the system code page.

#include <QList>
#include <QString>

struct Ally {
    QString name;
    QString path;
};

// How the launcher shows an entry: "[" + name + "]=" + path.
QString allyLine(const Ally& ally);

struct AllyListRead {
    QList<Ally> allies;     // the pairs read, those with an empty name or path skipped
    bool complete = false;  // false: the file is missing or broke off (a name without its path)
};
AllyListRead readAllyList(const QString& path);

// Replaces the file's contents; it is never created: error 53 when it is missing.
void writeAllyList(const QString& path, const QList<Ally>& allies);
