/*
 * Parses an XML command grammar into a list of rules, each a tree of nodes, and refuses any file
 * that breaks its structure or its limits with error 5 and a description. run() reads the GRAMMAR
 * root and turns each RULE into a Sequence node by recursing through parseContent() and
 * parseElement(). RULEREF names are turned into rule indices only after every rule is read, and
 * references are then checked for cycles and for depth. Size is bounded in three ways: the file's
 * bytes, the total count of nodes, and the depth of nesting and of reference chains. tokens()
 * afterwards collects the distinct lower-cased words.
 */
#include "platform/sphinx/command_grammar.h"

#include "platform/runtime/vb_error.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <functional>
#include <optional>

namespace {

// Every grammar fault becomes error 5, with this prefix before what went wrong, rather than an XML
// or file error number.
[[noreturn]] void refuse(const QString& what)
{
    throw vb::VbError(vb::kInvalidCall, QStringLiteral("语法文件错误: ") + what);
}

// Characters that the decoder's grammar syntax reserves; no dictionary word holds them.
bool isPlainToken(const QString& token)
{
    // Compiled once; a word such as "a|b" or "go*" is refused.
    static const QRegularExpression reserved(QStringLiteral(R"([;=|*+<>()\[\]{}/"\\#])"));
    return !token.contains(reserved);
}

// An element name matches in any letter case and in either of two spellings, so "p" and "PHRASE"
// both mean a phrase.
bool nameIs(QStringView name, const char* a, const char* b = nullptr)
{
    return name.compare(QLatin1String(a), Qt::CaseInsensitive) == 0 ||
           (b && name.compare(QLatin1String(b), Qt::CaseInsensitive) == 0);
}

// An attribute by its name in either case.
std::optional<QString> findAttribute(const QXmlStreamAttributes& attrs, const char* name)
{
    // The first attribute whose name matches in any case wins, so "name" and "NAME" are treated
    // alike.
    for (const QXmlStreamAttribute& a : attrs) {
        if (a.name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return a.value().toString();
    }
    return std::nullopt;
}

QString attribute(const QXmlStreamAttributes& attrs, const char* name)
{
    // A missing attribute reads the same as an empty one, so callers only test isEmpty().
    return findAttribute(attrs, name).value_or(QString());
}

class Parser {
public:
    explicit Parser(const QByteArray& xml) : reader_(xml) {}

    // Order matters: the root's attributes are read while the reader stands on its start tag,
    // rules are read up to the root's end tag, trailing content is checked, and only then are
    // references resolved.
    CommandGrammar run()
    {
        if (!nextStart())
            refuse(QStringLiteral("没有 GRAMMAR"));
        if (!nameIs(reader_.name(), "GRAMMAR"))
            refuse(QStringLiteral("根元素不是 GRAMMAR"));
        const QString lang = attribute(reader_.attributes(), "LANGID");
        if (!lang.isEmpty()) {
            bool ok = false;
            // Read as hexadecimal: "804" gives 2052.
            grammar_.languageId = lang.toInt(&ok, 16);
            if (!ok)
                refuse(QStringLiteral("LANGID ") + lang);
        }
        while (true) {
            const auto token = readToken();
            // This end tag is the root's own, since each rule's content, end tags included, is
            // consumed inside parseRule().
            if (token == QXmlStreamReader::EndElement)
                break;
            if (token == QXmlStreamReader::Characters) {
                if (!reader_.isWhitespace())
                    refuse(QStringLiteral("GRAMMAR 中的文字"));
                continue;
            }
            // Comments and processing instructions between rules are passed over.
            if (token != QXmlStreamReader::StartElement)
                continue;
            if (!nameIs(reader_.name(), "RULE"))
                refuse(QStringLiteral("未知的元素 ") + reader_.name().toString());
            parseRule();
        }
        // After the root only another element is refused; readToken() still refuses malformed XML
        // there.
        while (!reader_.atEnd()) {
            if (readToken() == QXmlStreamReader::StartElement)
                refuse(QStringLiteral("GRAMMAR 之后的元素"));
        }
        resolve();
        return std::move(grammar_);
    }

private:
    // The next token; refuses malformed XML and any document type definition.
    QXmlStreamReader::TokenType readToken()
    {
        // A DTD or an entity reference is refused as soon as it is read, before its content can be
        // used.
        const auto token = reader_.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            refuse(QStringLiteral("不接受文档类型定义和实体"));
        if (reader_.hasError())
            refuse(reader_.errorString());
        return token;
    }

    bool nextStart()
    {
        while (!reader_.atEnd()) {
            if (readToken() == QXmlStreamReader::StartElement)
                return true;
        }
        return false;
    }

    void count()
    {
        // Counts every element and every word, so kMaxGrammarNodes caps the tree's total size
        // whatever its shape.
        if (++nodes_ > kMaxGrammarNodes)
            refuse(QStringLiteral("元素太多"));
    }

    void parseRule()
    {
        GrammarRule rule;
        const QXmlStreamAttributes attrs = reader_.attributes();
        rule.name = attribute(attrs, "NAME");
        if (rule.name.isEmpty())
            refuse(QStringLiteral("规则没有名字"));
        // The rule is indexed by the position it takes in grammar_.rules once pushed; a second
        // rule of the same name is refused.
        if (ruleIndex_.contains(rule.name))
            refuse(QStringLiteral("规则重名 ") + rule.name);
        const QString top = attribute(attrs, "TOPLEVEL");
        if (!top.isEmpty()) {
            // ACTIVE and INACTIVE both mark the rule top-level; which of the two is given is not
            // kept.
            if (!nameIs(top, "ACTIVE", "INACTIVE"))
                refuse(QStringLiteral("TOPLEVEL ") + top);
            rule.topLevel = true;
        }
        ruleIndex_.insert(rule.name, int(grammar_.rules.size()));
        rule.body.kind = GrammarNode::Kind::Sequence;
        // The rule body counts as depth 1, and each nested element adds one.
        parseContent(rule.body, 1, true);
        grammar_.rules.push_back(std::move(rule));
    }

    // Reads the content of the current element into `node` up to its end tag.
    void parseContent(GrammarNode& node, int depth, bool textAllowed)
    {
        // Checked on entry to every element's content, which bounds the parser's recursion.
        if (depth > kMaxGrammarDepth)
            refuse(QStringLiteral("嵌套太深"));
        while (true) {
            const auto token = readToken();
            if (token == QXmlStreamReader::EndElement)
                break;
            if (reader_.atEnd())
                refuse(QStringLiteral("文件不完整"));
            if (token == QXmlStreamReader::Characters) {
                if (reader_.isWhitespace())
                    continue;
                // A List holds only child elements, each of them one alternative, so words must
                // sit inside a phrase within it.
                if (!textAllowed)
                    refuse(QStringLiteral("列表中的文字"));
                addWords(node, reader_.text().toString());
            } else if (token == QXmlStreamReader::StartElement) {
                node.children.push_back(parseElement(depth + 1));
            }
        }
        // An element with no words and no children, such as "<O/>" or "<L></L>", is refused;
        // whitespace alone does not count.
        if (node.children.empty())
            refuse(QStringLiteral("空的元素"));
    }

    void addWords(GrammarNode& node, const QString& text)
    {
        // Text splits on any run of whitespace: "open  the\nfile" gives three Word nodes, each
        // counted toward the node limit.
        const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (const QString& w : words) {
            count();
            GrammarNode word;
            word.kind = GrammarNode::Kind::Word;
            word.word = w;
            // word keeps the spelling as written, while token is lower-cased, so "Open" and "open"
            // share one token.
            word.token = w.toLower();
            if (!isPlainToken(word.token))
                refuse(QStringLiteral("不能用的词 ") + w);
            node.children.push_back(std::move(word));
        }
    }

    GrammarNode parseElement(int depth)
    {
        count();
        GrammarNode node;
        const QStringView name = reader_.name();
        const QXmlStreamAttributes attrs = reader_.attributes();
        node.propName = attribute(attrs, "PROPNAME");
        const QString val = attribute(attrs, "VAL");
        // VAL wins when both are given, and is parsed with the base taken from its prefix: "0x10"
        // gives 16 and "12" gives 12.
        if (!val.isEmpty()) {
            bool ok = false;
            const int v = val.toInt(&ok, 0);
            if (!ok)
                refuse(QStringLiteral("VAL ") + val);
            node.value = v;
        } else if (const auto valstr = findAttribute(attrs, "VALSTR")) {
            node.value = *valstr;
        }
        if (nameIs(name, "P", "PHRASE")) {
            node.kind = GrammarNode::Kind::Sequence;
            parseContent(node, depth, true);
        } else if (nameIs(name, "O", "OPT")) {
            node.kind = GrammarNode::Kind::Optional;
            parseContent(node, depth, true);
        } else if (nameIs(name, "L", "LIST")) {
            node.kind = GrammarNode::Kind::List;
            parseContent(node, depth, false);
        } else if (nameIs(name, "RULEREF")) {
            node.kind = GrammarNode::Kind::RuleRef;
            // The name stays in word only until resolve() swaps it for an index.
            node.word = attribute(attrs, "NAME");  // resolved to an index once all rules are read
            if (node.word.isEmpty())
                refuse(QStringLiteral("RULEREF 没有 NAME"));
            // The next token must be RULEREF's own end tag, so "<RULEREF NAME='x'/>" passes and
            // any content, even whitespace, is refused.
            if (readToken() != QXmlStreamReader::EndElement)
                refuse(QStringLiteral("RULEREF 不能有内容"));
        } else {
            refuse(QStringLiteral("未知的元素 ") + name.toString());
        }
        return node;
    }

    void resolveNode(GrammarNode& node, QList<int>& refs)
    {
        if (node.kind == GrammarNode::Kind::RuleRef) {
            const auto it = ruleIndex_.constFind(node.word);
            if (it == ruleIndex_.constEnd())
                refuse(QStringLiteral("没有定义的规则 ") + node.word);
            node.rule = *it;
            // A resolved RuleRef carries only the index, and refs gathers the rule's outgoing
            // edges for the cycle check.
            node.word.clear();
            refs.append(node.rule);
        }
        for (GrammarNode& child : node.children)
            resolveNode(child, refs);
    }

    // Resolves references, then refuses cycles and grammars without a top-level rule.
    void resolve()
    {
        // refs[i] lists the indices of the rules that rule i refers to.
        std::vector<QList<int>> refs(grammar_.rules.size());
        bool anyTop = false;
        for (size_t i = 0; i < grammar_.rules.size(); ++i) {
            resolveNode(grammar_.rules[i].body, refs[i]);
            anyTop = anyTop || grammar_.rules[i].topLevel;
        }
        if (!anyTop)
            refuse(QStringLiteral("没有顶层规则"));
        // Depth-first search: 0 unseen, 1 on the path, 2 done. Chains of references are
        // kept as short as the nesting of elements, so that matching recurses boundedly.
        std::vector<int> mark(grammar_.rules.size(), 0);
        // chain counts the rules on the current path, starting at 1.
        std::function<void(int, int)> visit = [&](int r, int chain) {
            if (chain > kMaxGrammarDepth)
                refuse(QStringLiteral("规则引用太深"));
            mark[r] = 1;
            for (int next : refs[r]) {
                // Reaching a rule still on the path (mark 1) means a cycle, such as A to B to A,
                // or a rule referring to itself.
                if (mark[next] == 1)
                    refuse(QStringLiteral("规则循环引用 ") + grammar_.rules[next].name);
                if (mark[next] == 0)
                    visit(next, chain + 1);
            }
            mark[r] = 2;
        };
        // Every rule starts a search, not just the top-level ones, so rules that nothing reaches
        // are checked as well.
        for (size_t i = 0; i < grammar_.rules.size(); ++i) {
            if (mark[i] == 0)
                visit(int(i), 1);
        }
    }

    QXmlStreamReader reader_;
    CommandGrammar grammar_;
    QHash<QString, int> ruleIndex_;
    int nodes_ = 0;
};

void collectTokens(const GrammarNode& node, QStringList& out, QSet<QString>& seen)
{
    // seen keeps each token's first appearance only, so the list follows rule order, depth-first.
    if (node.kind == GrammarNode::Kind::Word && !seen.contains(node.token)) {
        seen.insert(node.token);
        out.append(node.token);
    }
    for (const GrammarNode& child : node.children)
        collectTokens(child, out, seen);
}

}  // namespace

QStringList CommandGrammar::tokens() const
{
    QStringList out;
    QSet<QString> seen;
    for (const GrammarRule& r : rules)
        collectTokens(r.body, out, seen);
    return out;
}

CommandGrammar parseCommandGrammar(const QByteArray& xml)
{
    // An oversized input is refused before any parsing.
    if (xml.size() > kMaxGrammarBytes)
        refuse(QStringLiteral("文件太大"));
    return Parser(xml).run();
}

CommandGrammar loadCommandGrammar(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw vb::VbError(vb::kFileNotFound);
    // Reading one byte past the limit is enough for parseCommandGrammar() to see that a file is
    // too large, without reading it whole; any failure to open is reported as error 53.
    return parseCommandGrammar(file.read(kMaxGrammarBytes + 1));
}
