/*
 * Stores the recognition tree as a flat list of nodes in insertion order plus a key-to-index hash,
 * and tells the view through added, textChanged and cleared. Parents are referred to by key and
 * are not checked on add; dump rebuilds the hierarchy from those keys.
 */
#include "main/aux/reco_tree.h"

QString RecoTree::add(const QString& parent, const QString& key, const QString& text)
{
    QString unique = key;
    // renamed_ is one counter shared by all keys and reset only by clear. If A is taken the new
    // node becomes A#1, and a later duplicate of B becomes B#2.
    while (byKey_.contains(unique))
        unique = key + u'#' + QString::number(++renamed_);
    // The index is the node's position in nodes_, which stays valid because nodes are only
    // appended or all cleared.
    byKey_.insert(unique, int(nodes_.size()));
    nodes_.append(Node{unique, text, parent});
    if (added)
        added(nodes_.last());
    return unique;
}

void RecoTree::setText(const QString& key, const QString& text)
{
    const auto it = byKey_.constFind(key);
    // An unknown key is ignored.
    if (it == byKey_.constEnd())
        return;
    nodes_[*it].text = text;
    if (textChanged)
        textChanged(key, text);
}

void RecoTree::clear()
{
    nodes_.clear();
    byKey_.clear();
    renamed_ = 0;
    if (cleared)
        cleared();
}

const RecoTree::Node* RecoTree::node(const QString& key) const
{
    const auto it = byKey_.constFind(key);
    // The pointer points into nodes_, so a later add or clear may invalidate it.
    return it == byKey_.constEnd() ? nullptr : &nodes_[*it];
}

QString RecoTree::dump() const
{
    QHash<QString, QList<int>> children;
    for (int i = 0; i < nodes_.size(); ++i)
        children[nodes_[i].parent].append(i);
    QString out;
    // Depth-first with an explicit stack: (node index, depth), children pushed in reverse.
    QList<QPair<int, int>> stack;
    // A node whose parent key matches no node never appears in the dump.
    const QList<int> roots = children.value(QString());
    // Children are pushed in reverse so the first is popped first: roots a and b give the stack b,
    // a, and a prints first.
    for (auto it = roots.crbegin(); it != roots.crend(); ++it)
        stack.append({*it, 0});
    while (!stack.isEmpty()) {
        const auto [i, depth] = stack.takeLast();
        out += QString(2 * depth, u' ') + nodes_[i].text + QStringLiteral(" {") + nodes_[i].key + QStringLiteral("}\n");
        const QList<int> kids = children.value(nodes_[i].key);
        for (auto it = kids.crbegin(); it != kids.crend(); ++it)
            stack.append({*it, depth + 1});
    }
    return out;
}
