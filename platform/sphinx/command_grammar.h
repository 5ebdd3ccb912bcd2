#pragma once
// XML command grammars: the subset of the speech platform's text grammar format that the
// recognizer takes. A grammar file is data from anywhere, so it is read with limits
// (size, nesting, number of elements), without a document type definition (so no
// entities of any kind), and refused when a rule reference is undefined or rules refer to
// each other in a cycle.
//
//   <GRAMMAR LANGID="409">
//     <RULE NAME="move" TOPLEVEL="ACTIVE">
//       go <RULEREF NAME="direction" PROPNAME="direction"/> <O>now</O>
//     </RULE>
//     <RULE NAME="direction">
//       <L PROPNAME="way"><P VAL="1">forward</P><P VALSTR="back">backward</P></L>
//     </RULE>
//   </GRAMMAR>
//
// Elements (names in either case): GRAMMAR (LANGID, hexadecimal), RULE (NAME, TOPLEVEL
// ACTIVE or INACTIVE; rules without it are only referenced), P or PHRASE (a sequence),
// O or OPT (an optional sequence), L or LIST (alternatives), RULEREF (NAME). P, O, L and
// RULEREF take PROPNAME and VAL (a whole number) or VALSTR. Words are separated by white
// space; text may stand in RULE, P and O. Other attributes are ignored; other elements
// are refused.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

struct GrammarNode {
    enum class Kind { Word, Sequence, Optional, List, RuleRef };
    Kind kind = Kind::Sequence;
    QString word;      // Word: as written
    QString token;     // Word: lower case, as the pronunciation dictionary spells it
    int rule = -1;     // RuleRef: index into CommandGrammar::rules
    QString propName;  // a property is made where this node matches ("" none)
    QVariant value;    // VAL (int) or VALSTR (QString); invalid when neither
    std::vector<GrammarNode> children;
};

struct GrammarRule {
    QString name;
    bool topLevel = false;
    GrammarNode body;  // a Sequence
};

struct CommandGrammar {
    int languageId = 0x409;
    std::vector<GrammarRule> rules;

    // Every distinct word token, in first-use order.
    QStringList tokens() const;
};

// Limits on what a grammar file may hold.
constexpr qint64 kMaxGrammarBytes = 256 * 1024;
constexpr int kMaxGrammarDepth = 32;
constexpr int kMaxGrammarNodes = 20000;

// Raises vb::VbError with a description of the first fault found.
CommandGrammar parseCommandGrammar(const QByteArray& xml);
// Reads a grammar file (at most kMaxGrammarBytes) and parses it.
CommandGrammar loadCommandGrammar(const QString& path);
