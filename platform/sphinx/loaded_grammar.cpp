/*
 * Builds the result phrase of a command match with each word's phones, and splits text into the
 * lower-case tokens the matcher takes.
 */
#include "platform/sphinx/loaded_grammar.h"

#include <QRegularExpression>

RecoPhrase commandPhrase(const LoadedGrammar& loaded, const MatchedPhrase& match)
{
    RecoPhrase phrase;
    phrase.text = match.words.join(u' ');
    phrase.languageId = kRecoLanguageEnUs;
    phrase.rule = match.rule;
    if (!match.properties.isEmpty())
        phrase.properties = match.properties;
    QList<RecoElement> elements;
    for (const QString& word : match.words)
        elements << RecoElement{word, loaded.pronunciations.value(word.toLower())};
    phrase.elements = elements;
    return phrase;
}

QStringList phraseTokens(const QString& text)
{
    return text.toLower().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}
