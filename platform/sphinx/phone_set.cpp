/*
 * Maps phone names to ids and back by position in one table, each id being its index plus one so
 * that 0 stays free for no phone.
 */
#include "platform/sphinx/phone_set.h"

#include <QStringList>

namespace {

const char* const kPhones[] = {"AA", "AE", "AH", "AO", "AW", "AY", "B",  "CH", "D",  "DH", "EH", "ER", "EY",
                               "F",  "G",  "HH", "IH", "IY", "JH", "K",  "L",  "M",  "N",  "NG", "OW", "OY",
                               "P",  "R",  "S",  "SH", "T",  "TH", "UH", "UW", "V",  "W",  "Y",  "Z",  "ZH"};
constexpr int kPhoneCount = int(sizeof(kPhones) / sizeof(kPhones[0]));

}  // namespace

QList<int> phoneIds(const QString& pronunciation)
{
    QList<int> ids;
    for (const QString& phone : pronunciation.split(u' ', Qt::SkipEmptyParts)) {
        // A linear search that matches names only in exact upper case; a name not in the table
        // adds nothing, so "HH XX OW" gives two ids.
        for (int i = 0; i < kPhoneCount; ++i) {
            if (phone == QLatin1String(kPhones[i])) {
                ids << i + 1;
                break;
            }
        }
    }
    return ids;
}

QString phoneText(int id)
{
    if (id < 1 || id > kPhoneCount)
        return {};
    return QString::fromLatin1(kPhones[id - 1]).toLower();
}
