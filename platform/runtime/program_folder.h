#pragma once
// The program folder: the folder of the running executable, with the data folders
// ("配置", "帮助", "网站", "字典", "课文", ...) below it. Tests use a temporary one.

#include <QString>

class ProgramFolder {
public:
    explicit ProgramFolder(QString root);
    // The folder of the running executable.
    static ProgramFolder ofApplication();

    const QString& root() const { return root_; }
    // A path below the folder; "\" separators of stored paths become "/", and a
    // leading separator is allowed ("\配置\Tovikver.txt").
    QString path(const QString& relative) const;

    // The ver and run files of a program ("配置/<name>ver.txt", "配置/<name>run.txt").
    QString verFile(const QString& programName) const;
    QString runFile(const QString& programName) const;

private:
    QString root_;
};
