/*
 * Turns one recognition result into tree nodes: a Reco node, then its phrase with its rule,
 * properties, elements and pronunciations, and an Alternates branch holding each alternate phrase,
 * built the same way. Keys are built from parent keys and running numbers, and RecoTree renames
 * any that collide. For that reason each method uses the key that add returned as the next parent.
 * IRecognizer is used only to turn phone ids into phone text.
 */
#include "main/aux/reco_tree_builder.h"

#include <limits>

namespace {

// A property shows its value unless the value is empty: none, 0 or an empty text.
bool isEmptyValue(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return true;
    if (v.typeId() == QMetaType::QString)
        return v.toString().isEmpty();
    // Any other type counts as empty when it converts to 0.0, and QVariant also gives 0.0 for a
    // value that does not convert to a number.
    return v.toDouble() == 0.0;
}

}  // namespace

RecoTreeBuilder::RecoTreeBuilder(RecoTree& tree, const IRecognizer& phones) : tree_(tree), phones_(phones) {}

void RecoTreeBuilder::addRecognition(const RecoResult& result, qint32& sr_reco_count)
{
    // The count wraps from the qint32 maximum back to 1. Starting from 0, the first recognition is
    // Reco1.
    sr_reco_count = sr_reco_count == std::numeric_limits<qint32>::max() ? 1 : sr_reco_count + 1;
    const QString top = tree_.add(QString(), QStringLiteral("Reco") + QString::number(sr_reco_count),
                                  QStringLiteral("Recognition (") + result.phrase.text + u')');
    sr_tree_phrase(result.phrase, &result.alternates, top, false);
}

void RecoTreeBuilder::sr_tree_phrase(const RecoPhrase& phrase, const QList<RecoPhrase>* alternates,
                                     const QString& parent, bool isAlternate)
{
    // c is the node count before this phrase: after Reco1 it is 1, so the keys become PhraseInfo1
    // and Properties1.
    const QString c = QString::number(tree_.count());
    const QString info = tree_.add(parent, QStringLiteral("PhraseInfo") + c, QStringLiteral("Phrase Info"));
    const QString properties = tree_.add(info, QStringLiteral("Properties") + c, QStringLiteral("Properties"));
    // Rule numbering starts from c.
    int counter = c.toInt();
    // The rule goes under the info node after Properties, so Properties comes first among the info
    // node's children, then the rule, then the elements.
    sr_tree_rule(phrase.rule, info, counter);
    sr_tree_properties(phrase.properties, properties);
    sr_tree_elements(phrase.elements, info, phrase.languageId);
    // Only the top-level phrase gets an Alternates node, even when its list is empty. Alternates
    // are built with no list and isAlternate true, so they never nest.
    if (alternates && !isAlternate) {
        const QString node = tree_.add(parent, QStringLiteral("Alternates") + c, QStringLiteral("Alternates"));
        sr_tree_alternates(*alternates, node);
    }
}

void RecoTreeBuilder::sr_tree_rule(const RecoRule& rule, const QString& parent, int& counter)
{
    // Rule keys join the parent key and the counter, so the top rule of PhraseInfo1 gets
    // RuleNodePhraseInfo11.
    const QString node = tree_.add(parent, QStringLiteral("RuleNode") + parent + QString::number(counter),
                                   QStringLiteral("Rule (") + rule.name + u')');
    for (const RecoRule& child : rule.children) {
        // The counter rises before each child, so rules are numbered in depth-first order across
        // the whole rule tree.
        ++counter;
        sr_tree_rule(child, node, counter);
    }
}

void RecoTreeBuilder::sr_tree_properties(const std::optional<QList<RecoProperty>>& properties, const QString& node)
{
    if (!properties) {
        // An absent list relabels the Properties node instead of adding a child to it.
        tree_.setText(node, QStringLiteral("Properties - No Properties"));
        return;
    }
    int i = 0;
    for (const RecoProperty& p : *properties) {
        ++i;
        QString text = QStringLiteral("Property (") + p.name + u')';
        if (!isEmptyValue(p.value))
            text += QStringLiteral(" (") + p.value.toString() + u')';
        // Child keys extend the parent key: Properties1 gives Properties11 and Properties12, and
        // their children get Properties111 and so on.
        const QString child = tree_.add(node, node + QString::number(i), text);
        if (!p.children.isEmpty())
            sr_tree_properties(p.children, child);
    }
}

void RecoTreeBuilder::sr_tree_elements(const std::optional<QList<RecoElement>>& elements, const QString& parent,
                                       int languageId)
{
    if (!elements) {
        // An absent list adds a leaf that says so.
        tree_.add(parent, QStringLiteral("Elements") + parent, QStringLiteral("Elements - No Elements"));
        return;
    }
    // An empty list adds no node at all.
    if (elements->isEmpty())
        return;
    const QString node = tree_.add(parent, QStringLiteral("Elements") + parent, QStringLiteral("Elements"));
    int i = 0;
    for (const RecoElement& e : *elements) {
        ++i;
        // Element keys use the phrase info key, not the Elements node key, and count from 1.
        const QString element = tree_.add(node, QStringLiteral("Element") + parent + QString::number(i),
                                          QStringLiteral("Element (") + e.displayText + u')');
        if (!e.pronunciation.isEmpty())
            sr_tree_pronunciations(e.pronunciation, element, languageId);
    }
}

void RecoTreeBuilder::sr_tree_pronunciations(const QList<int>& phones, const QString& element, int languageId)
{
    const QString node = tree_.add(element, QStringLiteral("Pronunciations") + element, QStringLiteral("Pronunciations"));
    // Pronunciation keys count from 0, and each phone id is converted with the phrase's language
    // id.
    for (int j = 0; j < phones.size(); ++j)
        tree_.add(node, QStringLiteral("Pronunciation") + element + QString::number(j),
                  QStringLiteral("Pronunciation (") + phones_.idToPhone(languageId, phones[j]) + u')');
}

void RecoTreeBuilder::sr_tree_alternates(const QList<RecoPhrase>& alternates, const QString& node)
{
    int i = 0;
    for (const RecoPhrase& alternate : alternates) {
        ++i;
        // Each alternate hangs under its own Alternate<i> node, counted from 1, whose key extends
        // the Alternates key.
        const QString child = tree_.add(node, node + QString::number(i), QStringLiteral("Alternate") + QString::number(i));
        sr_tree_phrase(alternate, nullptr, child, true);
    }
}
