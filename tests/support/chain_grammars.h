#pragma once
// Command grammars of rules that each refer several times to the next: what the decoder
// expands into a network as large as the product of the references, and what a matcher
// that copies its partial parses chokes on. The last rule says "a" or "b".

#include <QByteArray>

enum class ChainWrap {
    Plain,     // <RULEREF/>
    Optional,  // <O><RULEREF/></O>
    List,      // <L><RULEREF/><P>b</P></L>
};

// `rules` rules (r1 top-level), each with `references` references to the next.
inline QByteArray chainGrammar(int rules, int references, ChainWrap wrap = ChainWrap::Plain)
{
    QByteArray x = "<GRAMMAR LANGID=\"409\">";
    for (int r = 1; r < rules; ++r) {
        const QByteArray ref = "<RULEREF NAME=\"r" + QByteArray::number(r + 1) + "\"/>";
        const QByteArray item = wrap == ChainWrap::Optional ? "<O>" + ref + "</O>"
                                : wrap == ChainWrap::List   ? "<L>" + ref + "<P>b</P></L>"
                                                            : ref;
        x += "<RULE NAME=\"r" + QByteArray::number(r) + "\"" + (r == 1 ? " TOPLEVEL=\"ACTIVE\"" : "") + ">" +
             item.repeated(references) + "</RULE>";
    }
    x += "<RULE NAME=\"r" + QByteArray::number(rules) + "\"" + (rules == 1 ? " TOPLEVEL=\"ACTIVE\"" : "") +
         "><L><P>a</P><P>b</P></L></RULE>";
    return x + "</GRAMMAR>";
}
