#pragma once

#include <QString>

// True when the text is exactly one of the 18 punctuation texts the readers drop:
// space 、 ” “ · ， , ： : ‘ ’ ' ？ ? 。 . ！ !
bool net_isPUNCT(const QString& text);
