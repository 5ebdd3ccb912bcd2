#include "platform/sphinx/jsgf_expansion.h"

#include "platform/runtime/vb_error.h"

#include <optional>
#include <vector>

namespace {

// A piece of the network between its entry and its exit state. It owns its states but
// the entry, which belongs to what comes before.
struct Piece {
    double states = 0;
    bool empty = true;   // the entry reaches the exit without a word
    double fromEntry = 0;  // owned states the entry reaches without a word
    double toExit = 0;     // states, the entry among them, that reach the exit without a word
    double links = 0;      // pairs joined without a word, inside the piece
};

Piece word()
{
    Piece p;
    p.states = 1;
    p.empty = false;
    return p;
}

Piece then(const Piece& a, const Piece& b)
{
    Piece p;
    p.states = a.states + b.states;
    p.empty = a.empty && b.empty;
    p.fromEntry = a.fromEntry + (a.empty ? b.fromEntry : 0);
    p.toExit = b.toExit + (b.empty ? a.toExit : 0);
    p.links = a.links + b.links + a.toExit * b.fromEntry;
    return p;
}

// Alternatives share the entry; each one's end is linked to a new exit state.
Piece either(const std::vector<Piece>& alternatives)
{
    Piece p;
    p.states = 1;
    p.empty = false;
    for (const Piece& a : alternatives) {
        p.states += a.states;
        p.empty = p.empty || a.empty;
        p.fromEntry += a.fromEntry;
        p.toExit += a.toExit + 1;
        p.links += a.links + a.toExit + 1;
    }
    if (p.empty)
        p.fromEntry += 1;
    return p;
}

class Expander {
public:
    explicit Expander(const CommandGrammar& g) : g_(g), rules_(g.rules.size()) {}

    Piece rule(int index)
    {
        std::optional<Piece>& known = rules_[size_t(index)];
        if (!known)
            known = node(g_.rules[size_t(index)].body);
        return *known;
    }

    Piece node(const GrammarNode& n)
    {
        switch (n.kind) {
        case GrammarNode::Kind::Word:
            return word();
        case GrammarNode::Kind::RuleRef:
            return rule(n.rule);
        case GrammarNode::Kind::List: {
            std::vector<Piece> alternatives;
            for (const GrammarNode& child : n.children)
                alternatives.push_back(node(child));
            return either(alternatives);
        }
        case GrammarNode::Kind::Optional:
            return either({sequence(n), Piece()});
        case GrammarNode::Kind::Sequence:
            break;
        }
        return sequence(n);
    }

private:
    Piece sequence(const GrammarNode& n)
    {
        Piece p;
        for (const GrammarNode& child : n.children)
            p = then(p, node(child));
        return p;
    }

    const CommandGrammar& g_;
    std::vector<std::optional<Piece>> rules_;
};

}  // namespace

JsgfExpansion jsgfExpansion(const CommandGrammar& grammar)
{
    Expander expander(grammar);
    std::vector<Piece> top;
    for (size_t i = 0; i < grammar.rules.size(); ++i) {
        if (grammar.rules[i].topLevel)
            top.push_back(expander.rule(int(i)));
    }
    const Piece all = either(top);
    return {all.states, all.links};
}

void checkJsgfExpansion(const CommandGrammar& grammar)
{
    const JsgfExpansion e = jsgfExpansion(grammar);
    if (e.states > kMaxJsgfStates || e.emptyLinks > kMaxJsgfEmptyLinks)
        throw vb::VbError(vb::kInvalidCall, QStringLiteral("语法文件错误: 展开后太大 (%1 个状态, %2 个空连接)")
                                                .arg(e.states, 0, 'g', 3)
                                                .arg(e.emptyLinks, 0, 'g', 3));
}
