#pragma once
// Our RTF writer: plain ASCII RTF in the GBK code page (\ansicpg936 with a GBK font), a
// colour table, runs with colour, size, bold, underline and strike, \par for every line
// break, GBK characters as \'hh pairs and any other character as \uN? so none is lost.

#include "platform/widgets/rtf_document.h"

#include <QString>

namespace rtf {

QString write(const RtfDocument& document);

}  // namespace rtf
