#include "player.h"

QString playerLocalPath(const QString& source)
{
    return source.startsWith(QLatin1String("file://")) ? source.mid(7) : source;
}
