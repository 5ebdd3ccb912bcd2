/*
 * Joins name and version digits; a one-digit version 5 gives "(VER5.)", with nothing after the
 * dot.
 */
#include "shared/program_title.h"

QString toolProgramTitle(const QString& name, int version)
{
    const QString digits = QString::number(version);
    return name + QStringLiteral("(VER") + digits.left(1) + u'.' + digits.mid(1, 2) + u')';
}
