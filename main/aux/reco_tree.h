#pragma once
// The recognition tree of the speech-recognition test window: nodes with a text and a key
// unique in the tree, each the last child of its parent when added. A key already in use
// gets "#" and a running number, its text unchanged.

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

class RecoTree {
public:
    struct Node {
        QString key;
        QString text;
        QString parent;  // "" at the root
    };

    // Adds a node under `parent` ("" for the root); returns the key it got.
    QString add(const QString& parent, const QString& key, const QString& text);
    void setText(const QString& key, const QString& text);
    void clear();
    int count() const { return int(nodes_.size()); }
    const Node* node(const QString& key) const;

    // The tree as indented lines, "text {key}", two spaces a level, children in order.
    QString dump() const;

    // The window's view.
    std::function<void(const Node&)> added;
    std::function<void(const QString& key, const QString& text)> textChanged;
    std::function<void()> cleared;

private:
    QList<Node> nodes_;            // in the order they were added
    QHash<QString, int> byKey_;
    int renamed_ = 0;
};
