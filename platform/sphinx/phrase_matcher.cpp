#include "platform/sphinx/phrase_matcher.h"

#include <QHash>
#include <bitset>
#include <map>
#include <tuple>
#include <vector>

namespace {

// A set of positions between the words, 0 to the number of words.
using Ends = std::bitset<kMaxMatchedWords + 1>;

// One way a node matched.
struct Parse {
    QList<RecoRule> rules;
    QList<RecoProperty> properties;
    QVariant value;  // a value on its way to a list's property
    QStringList words;
};

// The grammar's nodes that the top-level rules reach, numbered, with a rule reference
// pointing at its rule's body.
struct Node {
    const GrammarNode* node;
    std::vector<int> children;
    int body = -1;  // a reference: the number of the rule's body
    int rule = -1;  // a reference: the rule
    Ends said;      // a word: the positions where it is said
    int shape = 0;  // nodes of one shape end where the others do
};

// First the search records only where each node can end from each start (a set of
// positions per shape of node and start, so the work is bounded by nodes x words x words
// whatever the grammar's optional parts and alternatives); then it builds the one parse,
// choosing as a search in order would: a sequence splits at its earliest position, a list
// takes its first alternative that fits, an optional part its content before nothing.
class Matcher {
public:
    Matcher(const CommandGrammar& g, const QStringList& tokens)
        : g_(g), tokens_(tokens), words_(int(tokens.size())), bodies_(g.rules.size(), -1)
    {
        for (int pos = 0; pos < words_; ++pos)
            said_[tokens[pos]].set(size_t(pos));
        for (size_t r = 0; r < g.rules.size(); ++r) {
            if (g.rules[r].topLevel)
                body(int(r));
        }
        ends_.resize(shapes_.size() * size_t(words_ + 1));
        known_.resize(shapes_.size() * size_t(words_ + 1));
    }

    // The whole phrase as the top-level rule `r`.
    std::optional<Parse> phrase(int r)
    {
        const int b = body(r);
        if (!ends(b, 0).test(size_t(words_)))
            return std::nullopt;
        return parse(b, 0, words_);
    }

private:
    int body(int r)
    {
        if (bodies_[size_t(r)] < 0)
            bodies_[size_t(r)] = add(g_.rules[size_t(r)].body);
        return bodies_[size_t(r)];
    }

    int add(const GrammarNode& node)
    {
        const int id = int(nodes_.size());
        nodes_.push_back(Node{&node, {}, -1, -1, said_.value(node.token)});
        std::vector<int> children;
        for (const GrammarNode& child : node.children)
            children.push_back(add(child));
        std::vector<int> childShapes;
        for (int child : children)
            childShapes.push_back(nodes_[size_t(child)].shape);
        nodes_[size_t(id)].children = std::move(children);
        int bodyShape = -1;
        if (node.kind == GrammarNode::Kind::RuleRef) {
            const int b = body(node.rule);
            nodes_[size_t(id)].body = b;
            nodes_[size_t(id)].rule = node.rule;
            bodyShape = nodes_[size_t(b)].shape;
        }
        // Properties and values play no part in where a node ends.
        const auto key = std::make_tuple(int(node.kind), node.token, bodyShape, std::move(childShapes));
        nodes_[size_t(id)].shape = shapes_.try_emplace(key, int(shapes_.size())).first->second;
        return id;
    }

    Ends ends(int id, int start)
    {
        const Node& n = nodes_[size_t(id)];
        if (n.node->kind == GrammarNode::Kind::Word) {
            Ends e;
            if (n.said.test(size_t(start)))
                e.set(size_t(start + 1));
            return e;
        }
        const size_t slot = size_t(n.shape) * size_t(words_ + 1) + size_t(start);
        if (known_[slot])
            return ends_[slot];
        Ends out;
        switch (n.node->kind) {
        case GrammarNode::Kind::Sequence:
        case GrammarNode::Kind::Optional:
            out = frontiers(n, start).back();
            if (n.node->kind == GrammarNode::Kind::Optional)
                out.set(size_t(start));
            break;
        case GrammarNode::Kind::List:
            for (int child : n.children)
                out |= ends(child, start);
            break;
        case GrammarNode::Kind::RuleRef:
            out = ends(n.body, start);
            break;
        case GrammarNode::Kind::Word:
            break;
        }
        ends_[slot] = out;
        known_[slot] = true;
        return out;
    }

    // Where node `id` can end when it starts at any of `from`.
    Ends reach(int id, const Ends& from)
    {
        const Node& n = nodes_[size_t(id)];
        if (n.node->kind == GrammarNode::Kind::Word)
            return (from & n.said) << 1;
        Ends out;
        const size_t base = size_t(n.shape) * size_t(words_ + 1);
        for (size_t pos = from._Find_first(); pos < from.size(); pos = from._Find_next(pos))
            out |= known_[base + pos] ? ends_[base + pos] : ends(id, int(pos));
        return out;
    }

    // Where a sequence can be after none, one, ... all of its children.
    std::vector<Ends> frontiers(const Node& n, int start)
    {
        std::vector<Ends> at(1);
        at[0].set(size_t(start));
        int lastShape = -1;
        Ends lastFrom;
        for (int child : n.children) {
            const int shape = nodes_[size_t(child)].shape;
            // A child of the shape before, given what that one left unchanged, changes nothing.
            if (shape != lastShape || at.back() != lastFrom) {
                lastShape = shape;
                lastFrom = at.back();
                at.push_back(reach(child, lastFrom));
            } else {
                at.push_back(at.back());
            }
        }
        return at;
    }

    // The first way found of matching node `id` from `start` to `end` (it is known to).
    Parse parse(int id, int start, int end)
    {
        const Node& n = nodes_[size_t(id)];
        Parse p;
        switch (n.node->kind) {
        case GrammarNode::Kind::Word:
            p.words << n.node->word;
            break;
        case GrammarNode::Kind::Sequence:
        case GrammarNode::Kind::Optional: {
            const std::vector<Ends> at = frontiers(n, start);
            if (!at.back().test(size_t(end)))
                break;  // an optional part matching nothing
            // From the end backwards, each child's earliest start that reaches on.
            std::vector<int> bounds(n.children.size() + 1);
            bounds.back() = end;
            for (size_t i = n.children.size(); i > 0; --i) {
                int pos = 0;
                while (!at[i - 1].test(size_t(pos)) || !ends(n.children[i - 1], pos).test(size_t(bounds[i])))
                    ++pos;
                bounds[i - 1] = pos;
            }
            for (size_t i = 0; i < n.children.size(); ++i) {
                const Parse part = parse(n.children[i], bounds[i], bounds[i + 1]);
                p.rules += part.rules;
                p.properties += part.properties;
                p.words += part.words;
            }
            break;
        }
        case GrammarNode::Kind::List:
            for (int child : n.children) {
                if (ends(child, start).test(size_t(end))) {
                    p = parse(child, start, end);
                    break;
                }
            }
            break;
        case GrammarNode::Kind::RuleRef: {
            // A rule met again over the same words is built once; its parse is shared.
            const auto key = std::make_tuple(n.body, start, end);
            auto it = built_.find(key);
            if (it == built_.end())
                it = built_.emplace(key, parse(n.body, start, end)).first;
            p.rules << RecoRule{g_.rules[size_t(n.rule)].name, it->second.rules};
            p.properties = it->second.properties;
            p.words = it->second.words;
            break;
        }
        }
        finish(*n.node, p);
        return p;
    }

    // The node's own value and property.
    static void finish(const GrammarNode& node, Parse& parse)
    {
        QVariant value = node.value;
        if (!value.isValid() && node.kind == GrammarNode::Kind::List)
            value = parse.value;
        if (node.propName.isEmpty()) {
            parse.value = value;
            return;
        }
        parse.properties = {RecoProperty{node.propName, value, parse.properties}};
        parse.value = QVariant();
    }

    const CommandGrammar& g_;
    const QStringList& tokens_;
    const int words_;
    std::vector<int> bodies_;  // rule -> the number of its body, -1 until reached
    std::vector<Node> nodes_;
    QHash<QString, Ends> said_;  // word -> the positions where it is said
    std::map<std::tuple<int, QString, int, std::vector<int>>, int> shapes_;
    std::vector<Ends> ends_;     // by shape and start
    std::vector<char> known_;
    std::map<std::tuple<int, int, int>, Parse> built_;
};

}  // namespace

std::optional<MatchedPhrase> matchPhrase(const CommandGrammar& grammar, const QStringList& tokens)
{
    if (tokens.isEmpty() || tokens.size() > kMaxMatchedWords)
        return std::nullopt;
    Matcher matcher(grammar, tokens);
    for (size_t r = 0; r < grammar.rules.size(); ++r) {
        if (!grammar.rules[r].topLevel)
            continue;
        if (const std::optional<Parse> p = matcher.phrase(int(r)))
            return MatchedPhrase{RecoRule{grammar.rules[r].name, p->rules}, p->properties, p->words};
    }
    return std::nullopt;
}
