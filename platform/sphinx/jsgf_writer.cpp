/*
 * Writes a command grammar as JSGF text by recursing over each rule's nodes: one public rule <all>
 * joins the top-level rules as alternatives, then every rule is defined in index order.
 */
#include "platform/sphinx/jsgf_writer.h"

#include <QStringList>

namespace {

// Names come from the rule's index, so a RuleRef maps straight to a name: rule 3 is <r3>.
QString ruleName(int index) { return QStringLiteral("<r%1>").arg(index); }

QString expansion(const GrammarNode& node)
{
    QStringList parts;
    for (const GrammarNode& child : node.children)
        parts << expansion(child);
    switch (node.kind) {
    case GrammarNode::Kind::Word:
        // A word is written as its lower-case token, the spelling the dictionary is looked up by.
        return node.token;
    case GrammarNode::Kind::RuleRef:
        return ruleName(node.rule);
    case GrammarNode::Kind::Optional:
        return QStringLiteral("[ ") + parts.join(u' ') + QStringLiteral(" ]");
    case GrammarNode::Kind::List:
        return QStringLiteral("( ") + parts.join(QStringLiteral(" | ")) + QStringLiteral(" )");
    case GrammarNode::Kind::Sequence:
        break;
    }
    // A single-child sequence is written bare; longer ones are bracketed, e.g. "go" and <r1> give
    // "( go <r1> )", so they stay one unit inside a list.
    return parts.size() == 1 ? parts.first() : QStringLiteral("( ") + parts.join(u' ') + QStringLiteral(" )");
}

}  // namespace

QString toJsgf(const CommandGrammar& grammar)
{
    QStringList top;
    for (size_t i = 0; i < grammar.rules.size(); ++i) {
        if (grammar.rules[i].topLevel)
            top << ruleName(int(i));
    }
    QString out = QStringLiteral("#JSGF V1.0;\ngrammar tovik;\npublic <all> = ") + top.join(QStringLiteral(" | ")) +
                  QStringLiteral(";\n");
    for (size_t i = 0; i < grammar.rules.size(); ++i)
        out += ruleName(int(i)) + QStringLiteral(" = ") + expansion(grammar.rules[i].body) + QStringLiteral(";\n");
    return out;
}
