// XML command grammars: what the decoder is given, what is refused, and how word
// sequences are matched to rules and properties.
#include "platform/runtime/vb_error.h"
#include "platform/sphinx/command_grammar.h"
#include "platform/sphinx/jsgf_expansion.h"
#include "platform/sphinx/jsgf_writer.h"
#include "platform/sphinx/loaded_grammar.h"
#include "platform/sphinx/phrase_matcher.h"
#include "tests/support/chain_grammars.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Returns the VbError description a parse throws, or "(accepted)" when the parse succeeds, so the
// tests can search the result for an expected reason text.
QString grammarError(const QByteArray& xml)
{
    try {
        parseCommandGrammar(xml);
    } catch (const vb::VbError& e) {
        return e.description();
    }
    return QStringLiteral("(accepted)");
}

// "move(direction distance)": a rule and the rules it referenced.
QString ruleText(const RecoRule& rule)
{
    // Walks the referenced rules depth first; a rule with no children prints as its bare name.
    QStringList children;
    for (const RecoRule& c : rule.children)
        children << ruleText(c);
    return children.isEmpty() ? rule.name : rule.name + u'(' + children.join(u' ') + u')';
}

// "direction[way=-1] distance[meters=5]": properties with their values and children.
QString propertyText(const QList<RecoProperty>& props)
{
    // A property prints its value only when the variant holds one, and its nested properties in
    // brackets after it.
    QStringList parts;
    for (const RecoProperty& p : props) {
        QString s = p.name;
        if (p.value.isValid())
            s += u'=' + p.value.toString();
        if (!p.children.isEmpty())
            s += u'[' + propertyText(p.children) + u']';
        parts << s;
    }
    return parts.join(u' ');
}

// Shared grammar: move, halt and stopnow are ACTIVE, turn is INACTIVE, direction and distance are
// only referenced; halt and stopnow both accept "stop now".
const QByteArray kMoves = R"(<?xml version="1.0"?>
<GRAMMAR LANGID="409">
  <RULE NAME="move" TOPLEVEL="ACTIVE">
    Go <RULEREF NAME="direction" PROPNAME="direction"/> <RULEREF NAME="distance" PROPNAME="distance"/>
    <O><L><P>meter</P><P>meters</P></L></O>
  </RULE>
  <RULE NAME="turn" TOPLEVEL="INACTIVE">
    turn <L PROPNAME="side"><P VALSTR="left">left</P><P VALSTR="right">right</P></L>
  </RULE>
  <RULE NAME="halt" TOPLEVEL="ACTIVE"><P PROPNAME="stop" VAL="7">stop</P> <O>now</O></RULE>
  <RULE NAME="stopnow" TOPLEVEL="ACTIVE">stop now</RULE>
  <RULE NAME="direction"><L PROPNAME="way"><P VAL="1">forward</P><P VAL="-1">backward</P></L></RULE>
  <RULE NAME="distance"><L PROPNAME="meters"><P VAL="5">five</P><P VAL="10">ten</P></L></RULE>
</GRAMMAR>)";

TEST(CommandGrammar, CompilesToOnePublicRuleOverTheTopLevelRules)
{
    struct Case {
        const char* xml;
        const char* jsgf;
    };
    // Rules become r0, r1, ... in file order; words are lowercased with spaces collapsed, O
    // becomes [ ], L becomes ( a | b ), a multi-word phrase gets parentheses and a lone word none;
    // public all alternates every top-level rule, INACTIVE ones included.
    const Case cases[] = {
        {R"(<GRAMMAR><RULE NAME="a" TOPLEVEL="ACTIVE">Hello  World</RULE></GRAMMAR>)",
         "#JSGF V1.0;\ngrammar tovik;\npublic <all> = <r0>;\n<r0> = ( hello world );\n"},
        {R"(<GRAMMAR><RULE NAME="dir"><L><P>forward</P><P>back up</P></L></RULE>
            <RULE NAME="go" TOPLEVEL="ACTIVE">go <RULEREF NAME="dir"/><O>now</O></RULE>
            <RULE NAME="stop" TOPLEVEL="INACTIVE"><P>Stop</P></RULE></GRAMMAR>)",
         "#JSGF V1.0;\ngrammar tovik;\npublic <all> = <r1> | <r2>;\n<r0> = ( forward | ( back up ) );\n"
         "<r1> = ( go <r0> [ now ] );\n<r2> = stop;\n"},
        // Element names in either case, and the long forms.
        {R"(<grammar><rule name="x" toplevel="active"><phrase>a</phrase><opt>b c</opt><list><p>d</p><p>e</p></list></rule></grammar>)",
         "#JSGF V1.0;\ngrammar tovik;\npublic <all> = <r0>;\n<r0> = ( a [ b c ] ( d | e ) );\n"},
    };
    // The whole JSGF text is compared, so rule numbering, spacing and the trailing newline all
    // matter.
    for (const Case& c : cases)
        EXPECT_EQ(toJsgf(parseCommandGrammar(c.xml)), QString::fromUtf8(c.jsgf)) << c.xml;
}

TEST(CommandGrammar, RefusesWhatItCannotTakeAndSaysWhy)
{
    // Forty nested optional elements around a single word, past the nesting limit.
    const QByteArray deep = [] {
        QByteArray x = "<GRAMMAR><RULE NAME=\"a\" TOPLEVEL=\"ACTIVE\">";
        for (int i = 0; i < 40; ++i)
            x += "<O>";
        x += "w";
        for (int i = 0; i < 40; ++i)
            x += "</O>";
        return x + "</RULE></GRAMMAR>";
    }();
    // A single rule holding 300 KiB of text, past the file size limit.
    const QByteArray huge = "<GRAMMAR><RULE NAME=\"a\" TOPLEVEL=\"ACTIVE\">" + QByteArray(300 * 1024, 'w') +
                            "</RULE></GRAMMAR>";
    struct Case {
        QByteArray xml;
        const char* reason;
    };
    // Loops through RULEREF directly and inside O, unknown elements, undefined rules, DTDs and
    // entities, no top-level rule, empty elements, text inside a list, a non-numeric VAL,
    // duplicate names, a word with a bar, unclosed XML and a wrong root each map to their own
    // reason text.
    const Case cases[] = {
        {R"(<GRAMMAR><RULE NAME="a" TOPLEVEL="ACTIVE"><RULEREF NAME="b"/></RULE>
            <RULE NAME="b"><RULEREF NAME="a"/></RULE></GRAMMAR>)", "规则循环引用"},
        {R"(<GRAMMAR><RULE NAME="a" TOPLEVEL="ACTIVE">x <O><RULEREF NAME="a"/></O></RULE></GRAMMAR>)", "规则循环引用"},
        {R"(<GRAMMAR><RULE NAME="a" TOPLEVEL="ACTIVE"><WILDCARD/></RULE></GRAMMAR>)", "未知的元素 WILDCARD"},
        {R"(<GRAMMAR><DEFINE/></GRAMMAR>)", "未知的元素 DEFINE"},
        {R"(<GRAMMAR><RULE NAME="a" TOPLEVEL="ACTIVE">go <RULEREF NAME="nowhere"/></RULE></GRAMMAR>)",
         "没有定义的规则 nowhere"},
        {R"(<!DOCTYPE GRAMMAR [<!ENTITY x SYSTEM "file:///etc/passwd">]>
            <GRAMMAR><RULE NAME="a" TOPLEVEL="ACTIVE">&x;</RULE></GRAMMAR>)", "不接受文档类型定义和实体"},
        {R"(<GRAMMAR><RULE NAME="a" TOPLEVEL="ACTIVE">&x;</RULE></GRAMMAR>)", "语法文件错误"},
        {R"(<GRAMMAR><RULE NAME="a">word</RULE></GRAMMAR>)", "没有顶层规则"},
        {R"(<GRAMMAR><RULE NAME="a" TOPLEVEL="ACTIVE"><P></P></RULE></GRAMMAR>)", "空的元素"},
        {R"(<GRAMMAR><RULE NAME="a" TOPLEVEL="ACTIVE"><L>one two</L></RULE></GRAMMAR>)", "列表中的文字"},
        {R"(<GRAMMAR><RULE NAME="a" TOPLEVEL="ACTIVE"><P VAL="ten">x</P></RULE></GRAMMAR>)", "VAL ten"},
        {R"(<GRAMMAR><RULE NAME="a" TOPLEVEL="ACTIVE">x</RULE><RULE NAME="a">y</RULE></GRAMMAR>)", "规则重名 a"},
        {R"(<GRAMMAR><RULE NAME="a" TOPLEVEL="ACTIVE">either|or</RULE></GRAMMAR>)", "不能用的词 either|or"},
        {R"(<GRAMMAR><RULE NAME="a" TOPLEVEL="ACTIVE">x</RULE>)", "语法文件错误"},
        {R"(<RULES/>)", "根元素不是 GRAMMAR"},
        {deep, "嵌套太深"},
        {huge, "文件太大"},
    };
    // Contains rather than equality, so the description may add context around the reason; on a
    // mismatch the actual description is printed.
    for (const Case& c : cases)
        EXPECT_TRUE(grammarError(c.xml).contains(QString::fromUtf8(c.reason)))
            << c.reason << " <- " << grammarError(c.xml).toStdString();
}

TEST(CommandGrammar, RefusesLongChainsOfReferences)
{
    // Builds r0 to r40, each referencing the next and r40 ending in a word: no cycle, but a chain
    // of 40 references that must hit the depth limit.
    QByteArray x = "<GRAMMAR><RULE NAME=\"r0\" TOPLEVEL=\"ACTIVE\"><RULEREF NAME=\"r1\"/></RULE>";
    for (int i = 1; i < 40; ++i)
        x += "<RULE NAME=\"r" + QByteArray::number(i) + "\"><RULEREF NAME=\"r" + QByteArray::number(i + 1) + "\"/></RULE>";
    x += "<RULE NAME=\"r40\">end</RULE></GRAMMAR>";
    EXPECT_TRUE(grammarError(x).contains(QStringLiteral("规则引用太深"))) << grammarError(x).toStdString();
}

// What the decoder would be handed is refused when its expansion would be too large.
QString expansionError(const QByteArray& xml)
{
    // Parses first, so an unparsable grammar also returns its parse description here rather than
    // "(accepted)".
    try {
        checkJsgfExpansion(parseCommandGrammar(xml));
    } catch (const vb::VbError& e) {
        return e.description();
    }
    return QStringLiteral("(accepted)");
}

QByteArray shippedGrammar()
{
    // The grammar shipped with the content, read from the source tree; an unreadable file gives
    // empty bytes, which the test below rejects with ASSERT_FALSE.
    QFile f(qEnvironmentVariable("TOVIK_SOURCE_DIR") + QStringLiteral("/data/content/配置/sol.xml"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Wraps content in a single ACTIVE rule so a case can state just the rule body.
QByteArray ruleOf(const QByteArray& content)
{
    return "<GRAMMAR><RULE NAME=\"a\" TOPLEVEL=\"ACTIVE\">" + content + "</RULE></GRAMMAR>";
}

TEST(JsgfExpansion, RefusesGrammarsThatGrowInTheDecoderAndTakesOrdinaryOnes)
{
    const QByteArray shipped = shippedGrammar();
    ASSERT_FALSE(shipped.isEmpty());
    const JsgfExpansion e = jsgfExpansion(parseCommandGrammar(shipped));
    // The shipped grammar must use under a twentieth of both the state limit and the empty-link
    // limit.
    EXPECT_LT(e.states * 20, kMaxJsgfStates);  // far below the limits
    EXPECT_LT(e.emptyLinks * 20, kMaxJsgfEmptyLinks);

    struct Case {
        const char* what;
        QByteArray xml;
        bool accepted;
    };
    // Pairs of cases bracket the limits: chains of 8 pass and 11 do not, optional chains of 6 pass
    // and 9 do not, 100 optional words pass and 400 do not, 1,500 words pass, in a row or as a
    // list, and 2,500 do not.
    const Case cases[] = {
        {"shipped", shipped, true},
        {"moves", kMoves, true},
        {"chain of 8 x2", chainGrammar(8, 2), true},
        {"chain of 11 x2", chainGrammar(11, 2), false},
        {"chain of 16 x2", chainGrammar(16, 2), false},
        {"chain of 3 x40", chainGrammar(3, 40), false},
        {"chain of 30 x40", chainGrammar(30, 40), false},
        {"optional chain of 6 x2", chainGrammar(6, 2, ChainWrap::Optional), true},
        // Few states, but every optional part links all those after it.
        {"optional chain of 9 x2", chainGrammar(9, 2, ChainWrap::Optional), false},
        {"list chain of 11 x2", chainGrammar(11, 2, ChainWrap::List), false},
        {"100 optional words", ruleOf(QByteArray("<O>go</O>").repeated(100)), true},
        {"400 optional words", ruleOf(QByteArray("<O>go</O>").repeated(400)), false},
        {"1,500 words", ruleOf(QByteArray("go ").repeated(1500)), true},
        {"a list of 1,500 words", ruleOf("<L>" + QByteArray("<P>go</P>").repeated(1500) + "</L>"), true},
        {"2,500 words", ruleOf(QByteArray("go ").repeated(2500)), false},
    };
    for (const Case& c : cases) {
        const QString error = expansionError(c.xml);
        // An accepted case must return exactly "(accepted)"; any other case must name the
        // too-large expansion, so a refusal for another reason also fails the test.
        if (c.accepted)
            EXPECT_EQ(error, QStringLiteral("(accepted)")) << c.what;
        else
            EXPECT_TRUE(error.contains(QStringLiteral("展开后太大"))) << c.what << ": " << error.toStdString();
    }
}

TEST(PhraseMatcher, FindsTheRuleTreePropertiesAndWrittenWords)
{
    const CommandGrammar g = parseCommandGrammar(kMoves);
    struct Case {
        const char* said;
        const char* rules;       // "" when nothing matches
        const char* properties;
        const char* words;
    };
    // Matching ignores case but the words come back as the grammar writes them ("GO" gives "Go");
    // when two rules match, the earlier in the file wins, so "stop now" is halt, not stopnow.
    const Case cases[] = {
        {"go backward five meters", "move(direction distance)", "direction[way=-1] distance[meters=5]",
         "Go backward five meters"},
        {"GO forward ten", "move(direction distance)", "direction[way=1] distance[meters=10]", "Go forward ten"},
        {"turn right", "turn", "side=right", "turn right"},  // an inactive top-level rule is a top-level rule
        {"stop", "halt", "stop=7", "stop"},
        {"stop now", "halt", "stop=7", "stop now"},         // the first rule in the file wins
        {"forward", "", "", ""},                             // not a top-level rule
        {"go sideways ten", "", "", ""},
        {"go forward ten meters meters", "", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        // An empty rules string marks a case that must not match at all; the rest must match and
        // yield the expected rule tree, properties and written words.
        const auto m = matchPhrase(g, phraseTokens(QString::fromUtf8(c.said)));
        if (!*c.rules) {
            EXPECT_FALSE(m.has_value()) << c.said;
            continue;
        }
        ASSERT_TRUE(m.has_value()) << c.said;
        EXPECT_EQ(ruleText(m->rule), QString::fromUtf8(c.rules)) << c.said;
        EXPECT_EQ(propertyText(m->properties), QString::fromUtf8(c.properties)) << c.said;
        EXPECT_EQ(m->words.join(u' '), QString::fromUtf8(c.words)) << c.said;
    }
}

TEST(PhraseMatcher, StaysQuickOnGrammarsFullOfOptionalParts)
{
    // Forty optional "a"s in a row: a naive search would try 2^40 ways.
    QByteArray x = "<GRAMMAR><RULE NAME=\"r\" TOPLEVEL=\"ACTIVE\">";
    for (int i = 0; i < 40; ++i)
        x += "<O>a</O>";
    x += " b</RULE></GRAMMAR>";
    const CommandGrammar g = parseCommandGrammar(x);
    // Thirty-nine "a"s without the closing "b" must not match; adding "b" must match, and both
    // answers have to come without trying each subset of the optional parts.
    QStringList said(39, QStringLiteral("a"));
    EXPECT_FALSE(matchPhrase(g, said).has_value());
    said << QStringLiteral("b");
    EXPECT_TRUE(matchPhrase(g, said).has_value());
}

TEST(PhraseMatcher, GivesAPhraseWithElementsAndPronunciations)
{
    LoadedGrammar loaded;
    loaded.grammar = parseCommandGrammar(kMoves);
    // Pronunciations are keyed by word; the matched element for "stop" must carry exactly this
    // list.
    loaded.pronunciations.insert(QStringLiteral("stop"), {29, 31, 1, 27});
    const RecoPhrase stop = commandPhrase(loaded, *matchPhrase(loaded.grammar, {QStringLiteral("stop")}));
    EXPECT_EQ(stop.text, QStringLiteral("stop"));
    ASSERT_TRUE(stop.properties.has_value());
    ASSERT_TRUE(stop.elements.has_value());
    ASSERT_EQ(stop.elements->size(), 1);
    EXPECT_EQ(stop.elements->at(0).pronunciation, (QList<int>{29, 31, 1, 27}));

    // A phrase without properties has no property collection.
    loaded.grammar = parseCommandGrammar(R"(<GRAMMAR><RULE NAME="a" TOPLEVEL="ACTIVE">Hello</RULE></GRAMMAR>)");
    // Said as "hello", the element's display text keeps the grammar's "Hello", and with no
    // properties in the grammar the property collection is absent, not empty.
    const RecoPhrase hello = commandPhrase(loaded, *matchPhrase(loaded.grammar, {QStringLiteral("hello")}));
    EXPECT_FALSE(hello.properties.has_value());
    EXPECT_EQ(hello.elements->at(0).displayText, QStringLiteral("Hello"));
}

}  // namespace

