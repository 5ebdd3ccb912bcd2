#pragma once
// A link appended to a local link page: the page's own bytes stay as they are and the
// new link follows them, written in the page's encoding.

#include <QByteArray>
#include <QString>

// CR LF and "</p><a href=\"address\">name</a>", address and name HTML-escaped.
QString pageLinkFragment(const QString& address, const QString& name);

// The page's bytes with the fragment after them, encoded as the page reads: UTF-8 when it
// starts with a UTF-8 byte order mark, declares UTF-8 in a meta tag or reads as UTF-8 as
// a text file does, otherwise GBK with GB18030's codes for the characters GBK lacks
// (browsers read a GBK page as GB18030).
QByteArray withPageLink(const QByteArray& page, const QString& address, const QString& name);
