#include "platform/espeak/viseme_map.h"

#include <QHash>

namespace {

// Stress and length marks and diacritics say nothing about the mouth's shape.
QString bareSymbols(const QString& ipa)
{
    QString s;
    for (const QChar c : ipa) {
        if (c == u'ˈ' || c == u'ˌ' || c == u'ː' || c == u'ʰ' || c == u'-')
            continue;
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        s += c;
    }
    return s;
}

int visemeForSymbol(QChar c)
{
    static const QHash<QChar, int> table = [] {
        QHash<QChar, int> t;
        const auto put = [&t](const char16_t* symbols, int viseme) {
            for (const char16_t* p = symbols; *p; ++p)
                t.insert(QChar(*p), viseme);
        };
        put(u"æəʌɐaɤ", 1);
        put(u"ɑ", 2);
        put(u"ɔɒ", 3);
        put(u"eɛʊ", 4);
        put(u"ɜɚɝ", 5);
        put(u"iɪɨyj", 6);
        put(u"uɯw", 7);
        put(u"o", 8);
        put(u"hɦxχ", 12);
        put(u"rɹɻ", 13);
        put(u"lɫ", 14);
        put(u"sz", 15);
        put(u"ʃʒɕʑʂʐ", 16);
        put(u"θð", 17);
        put(u"fv", 18);
        put(u"tdnɾɲ", 19);
        put(u"kgɡŋq", 20);
        put(u"pbm", 21);
        return t;
    }();
    return table.value(c, 0);
}

}  // namespace

int visemeForPhoneme(const QString& ipa)
{
    const QString s = bareSymbols(ipa);
    if (s.isEmpty())
        return 0;  // pauses have no name
    // Diphthongs and r-coloured vowels have shapes of their own; espeak-ng writes the
    // Mandarin ones in plain letters ("ai", "ou", "ər").
    static const QHash<QString, int> diphthongs = {
        {QStringLiteral("aɪ"), 11}, {QStringLiteral("ai"), 11},
        {QStringLiteral("aʊ"), 9},  {QStringLiteral("au"), 9},  {QStringLiteral("ɑu"), 9},
        {QStringLiteral("ao"), 9},  {QStringLiteral("ɔɪ"), 10}, {QStringLiteral("oi"), 10},
        {QStringLiteral("oʊ"), 8},  {QStringLiteral("əʊ"), 8},  {QStringLiteral("ou"), 8},
        {QStringLiteral("eɪ"), 4},  {QStringLiteral("ei"), 4},
        {QStringLiteral("ər"), 5},  {QStringLiteral("əɹ"), 5},
    };
    if (s.size() >= 2) {
        const int d = diphthongs.value(s.left(2), -1);
        if (d >= 0)
            return d;
    }
    // Affricates: "tʃ", "dʒ", "tɕ" and the retroflex "ts." are post-alveolar; "ts" and "dz"
    // are alveolar. A "." after s marks espeak-ng's Mandarin retroflex.
    if (s.startsWith(u't') || s.startsWith(u'd')) {
        const QString rest = s.mid(1);
        if (rest.startsWith(QStringLiteral("s.")) || rest.startsWith(QStringLiteral("z.")))
            return 16;
        if (!rest.isEmpty() && visemeForSymbol(rest.at(0)) == 16)
            return 16;
        if (rest.startsWith(u's') || rest.startsWith(u'z'))
            return 15;
    }
    if ((s.startsWith(u's') || s.startsWith(u'z')) && s.mid(1).startsWith(u'.'))
        return 16;
    return visemeForSymbol(s.at(0));
}
