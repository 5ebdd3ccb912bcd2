/*
 * Matches a token list against a command grammar by memoized top-down parsing. For each node and
 * start position it records every end position the node can reach, and keeps only the first parse
 * found for each end. Sequences and optionals extend their parses child by child, lists try their
 * alternatives in order, and rule references wrap their body's rules in a RecoRule for the rule.
 * Once a node is computed, finish attaches the node's value or property; a node without a property
 * name hands its value to an enclosing list, which uses it when it has no value of its own. The
 * entry point tries top-level rules in grammar order and returns the first whose body spans all
 * tokens.
 */
#include "tests/platform/sphinx/reference_phrase_matcher.h"

#include <map>

namespace {

// One way a node matched, up to some end position.
struct Parse {
    // Rules, properties and words are kept in spoken order; a sequence joins its children's parses
    // by appending.
    QList<RecoRule> rules;
    QList<RecoProperty> properties;
    QVariant value;  // a value on its way to a list's property
    QStringList words;
};

// End position -> the first parse found that ends there.
using Parses = std::map<int, Parse>;

// Each node is matched once per start position, so the work is bounded by nodes x words x
// words whatever the grammar's optional parts and alternatives.
class Matcher {
public:
    // Only references are kept, so the grammar and the tokens must outlive the Matcher.
    Matcher(const CommandGrammar& g, const QStringList& tokens) : g_(g), tokens_(tokens) {}

    // Memoized on the node's address and the start position, so the grammar's nodes must not move
    // while the Matcher lives. finish runs on each parse before it is stored, so a cached parse
    // already carries the node's own value or property.
    const Parses& match(const GrammarNode& node, int start)
    {
        const auto key = std::make_pair(&node, start);
        const auto it = memo_.find(key);
        if (it != memo_.end())
            return it->second;
        Parses result = compute(node, start);
        for (auto& [end, parse] : result)
            finish(node, parse);
        return memo_.emplace(key, std::move(result)).first->second;
    }

private:
    Parses compute(const GrammarNode& node, int start)
    {
        Parses out;
        switch (node.kind) {
        case GrammarNode::Kind::Word:
            // A word consumes one token when tokens_[start] equals its token, and the parse
            // records node.word rather than the compared token.
            if (start < tokens_.size() && tokens_[start] == node.token)
                out[start + 1].words << node.word;
            break;
        case GrammarNode::Kind::Sequence:
        case GrammarNode::Kind::Optional:
            // Starts from one empty parse at start; each child replaces the set of reached
            // positions, so a child that matches nowhere leaves nothing for the children after it.
            out[start];
            for (const GrammarNode& child : node.children) {
                Parses next;
                for (const auto& [pos, parse] : out) {
                    for (const auto& [end, part] : match(child, pos)) {
                        // For each end, the first joined parse wins. Positions are visited in
                        // ascending order, so an end reached both from pos 1 and from pos 2 keeps
                        // the parse through pos 1.
                        if (next.count(end))
                            continue;
                        Parse joined = parse;
                        joined.rules += part.rules;
                        joined.properties += part.properties;
                        joined.words += part.words;
                        next.emplace(end, std::move(joined));
                    }
                }
                out = std::move(next);
            }
            if (node.kind == GrammarNode::Kind::Optional)
                out.try_emplace(start);
            break;
        case GrammarNode::Kind::List:
            for (const GrammarNode& alternative : node.children) {
                // Alternatives are tried in order, and an earlier one keeps any end position it
                // reaches, so the first alternative to reach an end wins.
                for (const auto& [end, part] : match(alternative, start))
                    out.try_emplace(end, part);
            }
            break;
        case GrammarNode::Kind::RuleRef: {
            const GrammarRule& rule = g_.rules[size_t(node.rule)];
            for (const auto& [end, part] : match(rule.body, start)) {
                // A fresh parse drops the body's value. The body's rules become children of one
                // RecoRule for this rule, while its properties and words pass through unchanged.
                Parse p;
                p.rules << RecoRule{rule.name, part.rules};
                p.properties = part.properties;
                p.words = part.words;
                out.emplace(end, std::move(p));
            }
            break;
        }
        }
        return out;
    }

    // The node's own value and property.
    static void finish(const GrammarNode& node, Parse& parse)
    {
        // Example: an unnamed phrase with VAL 5 inside a list with property p1 and no value. The
        // phrase passes 5 up in parse.value, the list takes it, and the list gets the property p1
        // = 5, with the value cleared.
        QVariant value = node.value;
        if (!value.isValid() && node.kind == GrammarNode::Kind::List)
            value = parse.value;
        if (node.propName.isEmpty()) {
            parse.value = value;
            return;
        }
        // The parse's properties become the children of this node's single property.
        parse.properties = {RecoProperty{node.propName, value, parse.properties}};
        parse.value = QVariant();
    }

    const CommandGrammar& g_;
    const QStringList& tokens_;
    // A node-based map: parses handed out stay where they are while others are added.
    std::map<std::pair<const GrammarNode*, int>, Parses> memo_;
};

}  // namespace

std::optional<MatchedPhrase> referenceMatchPhrase(const CommandGrammar& grammar, const QStringList& tokens)
{
    // Empty input and phrases longer than kMaxMatchedWords never match, before any parsing starts.
    if (tokens.isEmpty() || tokens.size() > kMaxMatchedWords)
        return std::nullopt;
    Matcher matcher(grammar, tokens);
    // Top-level rules are tried in grammar order, and the first whose body ends exactly after the
    // last token wins. One Matcher serves every rule, so a subrule shared by several of them is
    // parsed only once per start position.
    for (const GrammarRule& rule : grammar.rules) {
        if (!rule.topLevel)
            continue;
        const Parses& parses = matcher.match(rule.body, 0);
        const auto it = parses.find(int(tokens.size()));
        if (it != parses.end())
            return MatchedPhrase{RecoRule{rule.name, it->second.rules}, it->second.properties, it->second.words};
    }
    return std::nullopt;
}
