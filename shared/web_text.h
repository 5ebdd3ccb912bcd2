#pragma once
// Text from outside on its way into a local page or a search address.

#include <QString>

// The text as HTML character data or an attribute value: "&", "<", ">", '"' and "'" as
// entities.
QString htmlEscaped(const QString& text);

// The text as a query value of a search address, as the search engines expect it: the
// printable ASCII characters stay as typed (spaces, "&" and "%" too), every other
// character goes as its bytes in the system code page, each "%" and two upper-case hex
// digits.
QString gbkPercentEncoded(const QString& text);
