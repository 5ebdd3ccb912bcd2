#pragma once
// What Tovik says when it starts and when it ends.

#include <QString>
#include <QStringList>

class IRandom;

// The eight spoken greetings and the eight spoken goodbyes.
const QStringList& greetingPhrases();
const QStringList& goodbyePhrases();

// A spoken phrase drawn with equal chance, the generator seeded from the clock first.
QString drawPhrase(IRandom& random, const QStringList& phrases);

// The farewell saying: n = 1..50 drawn with equal chance; 40..50 the poem, 1..25
// saying n, anything else the default saying. Every text starts with CR LF.
QString netRNDsay_EXIT(IRandom& random);

// The texts themselves: 25 numbered sayings, the default saying and the poem.
const QStringList& numberedSayings();
QString defaultSaying();
QString examGrassPoem();
