#pragma once
// Lays out a recognized phrase in the recognition tree: its rule hierarchy, its
// properties, its words with their phones, and its alternates, under keys made from the
// node count and the parents' keys.

#include "main/aux/reco_tree.h"
#include "platform/recognizer.h"

#include <optional>

class RecoTreeBuilder {
public:
    // `phones` is the phone converter.
    RecoTreeBuilder(RecoTree& tree, const IRecognizer& phones);

    // The branch of one Recognition event; `sr_reco_count` counts them for the program's life.
    void addRecognition(const RecoResult& result, qint32& sr_reco_count);

    void sr_tree_phrase(const RecoPhrase& phrase, const QList<RecoPhrase>* alternates, const QString& parent,
                        bool isAlternate);
    void sr_tree_rule(const RecoRule& rule, const QString& parent, int& counter);
    void sr_tree_properties(const std::optional<QList<RecoProperty>>& properties, const QString& node);
    void sr_tree_elements(const std::optional<QList<RecoElement>>& elements, const QString& parent, int languageId);
    void sr_tree_pronunciations(const QList<int>& phones, const QString& element, int languageId);
    void sr_tree_alternates(const QList<RecoPhrase>& alternates, const QString& node);

private:
    RecoTree& tree_;
    const IRecognizer& phones_;
};
