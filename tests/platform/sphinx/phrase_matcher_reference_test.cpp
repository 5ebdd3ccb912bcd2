// The matcher against the reference matcher on random grammars full of ambiguity: few
// words, optional parts, alternatives that overlap, rules referred to from several
// places, properties and values everywhere. Both must pick the same parse.
#include "platform/sphinx/command_grammar.h"
#include "platform/sphinx/loaded_grammar.h"
#include "tests/platform/sphinx/reference_phrase_matcher.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// A rule tree, properties with the type of each value, and the words, in one text.
QString treeText(const RecoRule& rule)
{
    // Each rule prints as name(children), and a leaf keeps its empty parentheses, as in r0(r1()
    // r2()), so the two trees must agree node for node.
    QStringList children;
    for (const RecoRule& c : rule.children)
        children << treeText(c);
    return rule.name + u'(' + children.join(u' ') + u')';
}

// The value's type name comes before its text, so an int 5 and a string "5" print differently;
// child properties print recursively in brackets, as [] when there are none.
QString typedPropertyText(const QList<RecoProperty>& props)
{
    QStringList parts;
    for (const RecoProperty& p : props)
        parts << p.name + u'=' + QString::fromLatin1(p.value.typeName()) + u':' + p.value.toString() + u'[' +
                     typedPropertyText(p.children) + u']';
    return parts.join(u' ');
}

// Turns either matcher's answer into one string, so a single ASSERT_EQ compares rule tree,
// properties and words together and a mismatch prints both in full.
QString describe(const std::optional<MatchedPhrase>& m)
{
    if (!m)
        return QStringLiteral("(none)");
    return treeText(m->rule) + QStringLiteral(" | ") + typedPropertyText(m->properties) + QStringLiteral(" | ") +
           m->words.join(u' ');
}

// Two of the four words differ only in case, and grammars built from so few words overlap heavily;
// anyWords lowercases what it picks.
const QStringList kWords{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("c")};

class RandomGrammar {
public:
    // A fixed seed always yields the same grammar and phrases, so a seed printed by a failure can
    // be replayed.
    explicit RandomGrammar(unsigned seed) : rng_(seed) {}

    QByteArray xml()
    {
        // Builds 2 to 6 rules named r0, r1 and so on; r0 is always top-level and every later rule
        // is top-level with a 30% chance, each body holding 1 to 3 items.
        rules_ = pick(2, 6);
        QByteArray x = "<GRAMMAR>";
        for (int r = 0; r < rules_; ++r) {
            x += "<RULE NAME=\"r" + QByteArray::number(r) + "\"";
            if (r == 0 || chance(30))
                x += " TOPLEVEL=\"ACTIVE\"";
            x += ">";
            // item reads rule_ so that a RULEREF only points to a later rule, which keeps
            // references free of cycles.
            rule_ = r;
            const int items = pick(1, 3);
            for (int i = 0; i < items; ++i)
                x += item(0);
            x += "</RULE>";
        }
        return x + "</GRAMMAR>";
    }

    // Any few words.
    QStringList anyWords()
    {
        QStringList out;
        // Between 1 and 7 words drawn with replacement, so most such phrases fit no rule and a few
        // fit by chance.
        const int n = pick(1, 7);
        for (int i = 0; i < n; ++i)
            out << kWords[pick(0, 3)].toLower();
        return out;
    }

    // Words that a top-level rule says (which may be said by an earlier one too).
    QStringList derived(const CommandGrammar& g)
    {
        std::vector<int> top;
        for (size_t r = 0; r < g.rules.size(); ++r) {
            if (g.rules[r].topLevel)
                top.push_back(int(r));
        }
        QStringList out;
        // The top-level rule is picked uniformly, and only its body is derived.
        derive(g, g.rules[size_t(top[size_t(pick(0, int(top.size()) - 1))])].body, out);
        return out;
    }

private:
    // Both ends are inclusive: pick(0, 3) yields 0, 1, 2 or 3, and chance(30) holds for draws 1 to
    // 30 out of 100.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(int percent) { return pick(1, 100) <= percent; }

    // A property name p0 to p3 comes 35% of the time; independently, a numeric VAL from -2 to 9
    // comes 25% of the time, and otherwise a VALSTR 20% of the remaining time, which is 15%
    // overall.
    QByteArray attributes()
    {
        QByteArray a;
        if (chance(35))
            a += " PROPNAME=\"p" + QByteArray::number(pick(0, 3)) + "\"";
        if (chance(25))
            a += " VAL=\"" + QByteArray::number(pick(-2, 9)) + "\"";
        else if (chance(20))
            a += " VALSTR=\"s" + QByteArray::number(pick(0, 3)) + "\"";
        return a;
    }

    QByteArray item(int depth)
    {
        // From depth 3 on only words are made, so elements nest at most three deep. Kind 0 is a
        // word, 1 a reference, 2 an optional, 3 a list, and 4 or 5 a phrase; kind 1 in the last
        // rule, which has no later rule to refer to, falls through and becomes a phrase.
        const int kind = depth >= 3 ? 0 : pick(0, 5);
        if (kind == 0)
            return ' ' + kWords[pick(0, 3)].toUtf8() + ' ';
        if (kind == 1 && rule_ + 1 < rules_)
            return "<RULEREF NAME=\"r" + QByteArray::number(pick(rule_ + 1, rules_ - 1)) + "\"" + attributes() + "/>";
        const char* tag = kind == 2 ? "O" : kind == 3 ? "L" : "P";
        QByteArray x = QByteArray("<") + tag + attributes() + ">";
        const int n = pick(1, 3);
        for (int i = 0; i < n; ++i) {
            const QByteArray inner = item(depth + 1);
            // A list holds elements only: a word becomes a phrase of its own.
            x += kind == 3 && !inner.startsWith('<') ? "<P" + attributes() + ">" + inner + "</P>" : inner;
        }
        return x + "</" + tag + ">";
    }

    // Follows one random path through a node: a list takes one alternative, an optional is dropped
    // half the time, and sequences and kept optionals walk every child. Recursion through
    // references ends because they only point to later rules.
    void derive(const CommandGrammar& g, const GrammarNode& node, QStringList& out)
    {
        switch (node.kind) {
        case GrammarNode::Kind::Word:
            out << node.token;
            return;
        case GrammarNode::Kind::RuleRef:
            derive(g, g.rules[size_t(node.rule)].body, out);
            return;
        case GrammarNode::Kind::List:
            derive(g, node.children[size_t(pick(0, int(node.children.size()) - 1))], out);
            return;
        case GrammarNode::Kind::Optional:
            if (chance(50))
                return;
            break;
        case GrammarNode::Kind::Sequence:
            break;
        }
        for (const GrammarNode& child : node.children)
            derive(g, child, out);
    }

    std::mt19937 rng_;
    // rules_ is the number of rules in the grammar being built and rule_ the rule whose body is
    // being written.
    int rules_ = 0;
    int rule_ = 0;
};

TEST(PhraseMatcher, PicksTheParseTheReferenceMatcherPicksOnRandomGrammars)
{
    int matched = 0;
    int compared = 0;
    // 300 seeds with 30 phrases each, at most 9000 comparisons.
    for (unsigned seed = 1; seed <= 300; ++seed) {
        RandomGrammar random(seed);
        const QByteArray xml = random.xml();
        const CommandGrammar g = parseCommandGrammar(xml);
        for (int k = 0; k < 30; ++k) {
            // Even k derives a phrase from the grammar and odd k draws random words, so about half
            // the phrases are built to match.
            const QStringList said = k % 2 ? random.anyWords() : random.derived(g);
            // A derivation can come out empty when every optional part is dropped; empty phrases
            // are not compared.
            if (said.isEmpty())
                continue;
            const auto expected = referenceMatchPhrase(g, said);
            // The first mismatch stops the test and prints the seed, the phrase and the grammar's
            // XML.
            ASSERT_EQ(describe(matchPhrase(g, said)), describe(expected))
                << "seed " << seed << " said " << said.join(u' ').toStdString() << "\n" << xml.toStdString();
            matched += expected.has_value();
            ++compared;
        }
    }
    // The comparison means something only if many phrases match and many do not.
    EXPECT_GT(matched, compared / 10);
    // With all 9000 compared, between 901 and 8099 phrases must match.
    EXPECT_LT(matched, compared * 9 / 10);
}

}  // namespace
