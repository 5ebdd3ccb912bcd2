#pragma once
// The entries of .ram, .rpm and .asx play lists.

#include <QString>
#include <QStringList>

// The entries of a play list's text, in order. For .ram and .rpm: its lines, without blank
// lines and "#" comments, up to a "--stop--" line. For .asx: the href of every <ref> and
// <entryref> element (XML comments dropped, entities decoded), and the "RefN=" lines of the
// plain reference form.
QStringList playListEntries(const QString& text, bool asx);
