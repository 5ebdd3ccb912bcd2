#pragma once

#include <QStringList>

// The 24 sayings one of which sees the user off: a speaker and "：", then one to four
// short lines, joined by CR LF.
const QStringList& rowcellExitSayings();
