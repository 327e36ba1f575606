// The repair pass: one linear walk over a feed that is not well-formed XML, writing it
// again as UTF-8 that is, with the recovery from each fault made where the fault is met.
// The bytes are decoded, the prolog walked and the namespaces fixed up by the stage's
// other files; this one holds the walk alone, and is long because the walk is.

#include "xmlrepairer_p.h"

#include "decoding_p.h"
#include "namespacefixup_p.h"
#include "prolog_p.h"
#include "repairlog_p.h"

#include "vxcharsets_p.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Varnel {
namespace impl {

namespace {

// Escaping a bare '&' or '<' costs four bytes. A stretch of text with this many of them is
// written as one CDATA section instead (the same text for every reader), so that a flood of
// them cannot make the document more than three times larger.
constexpr int CdataThreshold = 4;

// Bounds for hostile documents, far above anything a feed holds: attributes of one tag
// (the rest are dropped), undeclared prefixes declared on the root and their length (a tag
// using one more is kept as text), and namespace declarations tracked for scope and URIs.
constexpr qsizetype MaxAttributes = 1024;
constexpr qsizetype MaxUndeclaredPrefixes = 256;
constexpr qsizetype MaxUndeclaredPrefixLength = 64;
constexpr qsizetype MaxTrackedDeclarations = 65536;

struct Attribute
{
    qsizetype spaceFrom, spaceTo;   // whitespace before it, kept for the line breaks
    qsizetype nameFrom, nameTo;
    qsizetype valueFrom, valueTo;
    char quote;                     // 0 when unquoted or without a value
    bool hasValue;
    bool drop;
};

struct OpenElement
{
    qsizetype nameFrom;
    qsizetype nameTo;
    qsizetype namespaceCount;       // prefix declarations it made, on the scope stack
};

// What one '&' starts.
struct Reference
{
    enum Type {
        Keep,       // a predefined, declared or valid character reference: copied
        Replace,    // an HTML entity or an upper-case hex reference: written as its characters
        Drop,       // a character reference to a character XML forbids
        Unknown,    // a well-formed reference to an entity nobody declares
        Bare        // not a reference
    } type = Bare;
    qsizetype end = 0;              // past the ';' for all but Bare
    char32_t chars[2] = {0, 0};
    int count = 0;
};

class Repairer
{
public:
    explicit Repairer(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }

    RepairedXml run();

private:
    // Output.
    void emitSpan(qsizetype from, qsizetype to) { m_text->appendSpan(m_out, from, to); }
    void emitChars(const char32_t *chars, int count, bool inAttribute);
    void emitComment(qsizetype from, qsizetype bodyTo, bool closed);
    void emitDeclaration(qsizetype from, qsizetype to);
    View view(qsizetype from, qsizetype to) const { return View(m_d + from, size_t(to - from)); }

    // Content.
    void content(qsizetype p);
    bool isMarkupStart(qsizetype p) const;
    qsizetype markup(qsizetype p);
    qsizetype startTag(qsizetype p);
    qsizetype endTag(qsizetype p);
    qsizetype bare(qsizetype p, const Reference *ref);
    Reference classifyReference(qsizetype p) const;
    qsizetype reference(qsizetype p, bool inAttribute);
    void emitAttributeValue(qsizetype from, qsizetype to, char quote);
    void openElement(qsizetype nameFrom, qsizetype nameTo, qsizetype namespaceCount);
    void closeTop();
    void popNamespaces(qsizetype count);
    bool checkPrefix(View qname, qsizetype pos, const std::vector<View> &declaredHere);
    void finish(qsizetype p);

    friend struct RepairPrologSink;

    const QByteArray m_bytes;
    RepairLog m_log;
    std::optional<InputText> m_text;
    const char *m_d = nullptr;
    qsizetype m_n = 0;
    QByteArray m_out;

    std::unordered_set<std::string> m_declaredEntities;
    std::vector<OpenElement> m_stack;
    std::unordered_map<View, int> m_openCounts;
    std::vector<View> m_scope;                  // declared prefixes of the open elements
    std::unordered_map<View, int> m_inScope;
    std::vector<View> m_undeclared;             // in first-use order
    std::unordered_set<View> m_undeclaredSet;
    std::unordered_map<View, std::pair<qsizetype, qsizetype>> m_firstUri;   // range in m_out
    std::vector<Attribute> m_attributes;
    qsizetype m_checkedStretchEnd = 0;

    bool m_rootStarted = false;
    bool m_rootClosed = false;
    qsizetype m_rootInsert = -1;
    qsizetype m_rootPos = 0;
    bool m_atomCandidate = false;
    bool m_atom03 = false;
    bool m_atomChildren = false;
};

struct RepairPrologSink
{
    Repairer &r;
    qsizetype bodyStart;

    void newlines(qsizetype from, qsizetype to)
    {
        r.m_out.append(QByteArray(std::count(r.m_d + from, r.m_d + to, '\n'), '\n'));
    }
    void whitespace(qsizetype from, qsizetype to) { r.m_out.append(r.m_d + from, to - from); }
    void comment(qsizetype from, qsizetype to) { r.emitComment(from, to - 3, true); }
    void pi(qsizetype from, qsizetype to) { r.emitSpan(from, to); }
    void doctype(qsizetype from, qsizetype to, qsizetype subsetFrom, qsizetype subsetTo)
    {
        r.m_out.append("<!DOCTYPE");
        r.emitSpan(from + 9, to);
        collectEntityNames(r.m_d, subsetFrom, subsetTo, &r.m_declaredEntities);
    }
    void declaration(qsizetype from, qsizetype to)
    {
        // Whatever came first goes, the line breaks excepted: written after the
        // declaration they keep the lines of the DOM those of the original.
        r.m_out.clear();
        if (from > bodyStart)
            r.m_log.report(XmlRepair::LeadingContent, bodyStart, View());
        r.emitDeclaration(from, to);
        newlines(bodyStart, from);
        newlines(from, to);
    }
    void junk(qsizetype from, qsizetype to)
    {
        r.m_log.report(XmlRepair::LeadingContent, from, View());
        newlines(from, to);
    }
};

void Repairer::emitChars(const char32_t *chars, int count, bool inAttribute)
{
    for (int i = 0; i < count; ++i) {
        const char32_t c = chars[i];
        if (c == '<')
            m_out.append("&lt;");
        else if (c == '&')
            m_out.append("&amp;");
        else if (c == '>')
            m_out.append("&gt;");
        else if (c == '"' && inAttribute)
            m_out.append("&quot;");
        else if (isXmlChar(c))
            appendUtf8(m_out, c);
    }
}

void Repairer::emitComment(qsizetype from, qsizetype bodyTo, bool closed)
{
    // "--" may not appear inside a comment, nor '-' at its end.
    m_out.append("<!--");
    const qsizetype bodyFrom = from + 4;
    qsizetype i = bodyFrom;
    while (i < bodyTo) {
        const qsizetype dash = find(m_d, bodyTo, i, "--");
        if (dash == npos) {
            emitSpan(i, bodyTo);
            break;
        }
        emitSpan(i, dash + 1);
        m_out.append(' ');
        i = dash + 1;
    }
    if (bodyTo > bodyFrom && m_d[bodyTo - 1] == '-')
        m_out.append(' ');
    m_out.append("-->");
    if (!closed)
        m_log.report(XmlRepair::UnterminatedSection, m_n, "comment");
}

void Repairer::emitDeclaration(qsizetype from, qsizetype to)
{
    m_out.append("<?xml version=\"1.0\" encoding=\"UTF-8\"");
    const QByteArray standalone = declarationValue(m_d, from, to, "standalone");
    if (standalone == "yes" || standalone == "no")
        m_out.append(" standalone=\"" + standalone + "\"");
    m_out.append("?>");
}

bool Repairer::isMarkupStart(qsizetype p) const
{
    if (p + 1 >= m_n)
        return false;
    const uchar c = byteAt(m_d, p + 1);
    if (isNameStart(c))
        return true;
    if (c == '/' || c == '?')
        return p + 2 >= m_n || isNameStart(byteAt(m_d, p + 2));
    return startsWith(m_d, m_n, p, "<!--") || startsWith(m_d, m_n, p, "<![CDATA[");
}

Reference Repairer::classifyReference(qsizetype p) const
{
    Reference ref;
    qsizetype q = p + 1;
    if (q < m_n && m_d[q] == '#') {
        ++q;
        const bool upperHex = q < m_n && m_d[q] == 'X';
        const bool hex = upperHex || (q < m_n && m_d[q] == 'x');
        if (hex)
            ++q;
        const qsizetype digits = q;
        char32_t value = 0;
        for (; q < m_n; ++q) {
            const char c = m_d[q];
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                break;
            value = std::min<char32_t>(value * (hex ? 16 : 10) + char32_t(digit), 0x110000);
        }
        if (q == digits || q >= m_n || m_d[q] != ';')
            return ref;
        ref.end = q + 1;
        if (!isXmlChar(value)) {
            ref.type = Reference::Drop;
        } else if (upperHex) {
            // HTML's "&#X" spelling, which XML does not have.
            ref.type = Reference::Replace;
            ref.chars[0] = value;
            ref.count = 1;
        } else {
            ref.type = Reference::Keep;
        }
        return ref;
    }
    if (q >= m_n || !isNameStart(byteAt(m_d, q)) || m_d[q] == ':')
        return ref;
    const qsizetype nameEnd = std::min(scanName(m_d, std::min(m_n, q + MaxReferenceName + 1), q), m_n);
    if (nameEnd - q > MaxReferenceName || nameEnd >= m_n || m_d[nameEnd] != ';')
        return ref;
    const View name = view(q, nameEnd);
    ref.end = nameEnd + 1;
    if (isPredefinedEntity(name) || m_declaredEntities.count(std::string(name))) {
        ref.type = Reference::Keep;
        return ref;
    }
    char16_t units[2];
    const int count = VxCharsets::namedReference(QByteArrayView(name.data(), qsizetype(name.size())), units);
    if (count == 0) {
        ref.type = Reference::Unknown;
        return ref;
    }
    ref.type = Reference::Replace;
    if (count == 2 && QChar::isHighSurrogate(units[0]) && QChar::isLowSurrogate(units[1])) {
        ref.chars[0] = QChar::surrogateToUcs4(units[0], units[1]);
        ref.count = 1;
    } else {
        ref.chars[0] = units[0];
        ref.chars[1] = count == 2 ? units[1] : 0;
        ref.count = count;
    }
    return ref;
}

// Writes the reference at p (an '&') and returns where the text goes on.
qsizetype Repairer::reference(qsizetype p, bool inAttribute)
{
    const Reference ref = classifyReference(p);
    switch (ref.type) {
    case Reference::Keep:
        m_out.append(m_d + p, ref.end - p);
        return ref.end;
    case Reference::Replace:
        m_log.report(XmlRepair::UndeclaredEntity, p, view(p, ref.end));
        emitChars(ref.chars, ref.count, inAttribute);
        return ref.end;
    case Reference::Drop:
        m_log.report(XmlRepair::ForbiddenCharacter, p, view(p, ref.end));
        return ref.end;
    case Reference::Unknown:
    case Reference::Bare:
        break;
    }
    if (inAttribute) {
        m_out.append("&amp;");
        m_log.report(XmlRepair::BareAmpersand, p, ref.type == Reference::Unknown ? view(p, ref.end) : View());
        return p + 1;
    }
    return bare(p, &ref);
}

// Escapes the bare '&' or '<' at p in text (@p ref: what the '&' was found to be).
qsizetype Repairer::bare(qsizetype p, const Reference *ref)
{
    const bool amp = m_d[p] == '&';
    const XmlRepair::Kind kind = amp ? XmlRepair::BareAmpersand : XmlRepair::BareLessThan;
    const View detail = (amp && ref && ref->type == Reference::Unknown) ? view(p, ref->end) : View();
    if (p >= m_checkedStretchEnd) {
        // How far the text runs without markup or a reference to keep, and how many bare
        // characters it holds: when many, the whole stretch goes into one CDATA section.
        qsizetype e = p;
        int count = 0;
        while (e < m_n && count < CdataThreshold) {
            const char c = m_d[e];
            if (c == '<') {
                if (isMarkupStart(e))
                    break;
                ++count;
            } else if (c == '&') {
                const Reference::Type type = classifyReference(e).type;
                if (type != Reference::Bare && type != Reference::Unknown)
                    break;
                ++count;
            } else if (c == ']' && startsWith(m_d, m_n, e, "]]>")) {
                break;
            }
            ++e;
        }
        if (count >= CdataThreshold) {
            while (e < m_n) {
                const char c = m_d[e];
                if ((c == '<' && isMarkupStart(e)) || (c == ']' && startsWith(m_d, m_n, e, "]]>")))
                    break;
                if (c == '&') {
                    const Reference::Type type = classifyReference(e).type;
                    if (type != Reference::Bare && type != Reference::Unknown)
                        break;
                }
                ++e;
            }
            m_log.report(kind, p, detail);
            m_out.append("<![CDATA[");
            emitSpan(p, e);
            m_out.append("]]>");
            return e;
        }
        m_checkedStretchEnd = e;
    }
    m_log.report(kind, p, detail);
    m_out.append(amp ? "&amp;" : "&lt;");
    return p + 1;
}

void Repairer::content(qsizetype p)
{
    while (p < m_n && !m_rootClosed) {
        const char c = m_d[p];
        if (c == '<') {
            p = isMarkupStart(p) ? markup(p) : bare(p, nullptr);
        } else if (c == '&') {
            p = reference(p, false);
        } else if (c == ']' && startsWith(m_d, m_n, p, "]]>")) {
            m_out.append("]]&gt;");
            p += 3;
        } else {
            qsizetype q = p + 1;
            while (q < m_n && m_d[q] != '<' && m_d[q] != '&' && m_d[q] != ']')
                ++q;
            emitSpan(p, q);
            p = q;
        }
    }
    finish(p);
}

qsizetype Repairer::markup(qsizetype p)
{
    if (startsWith(m_d, m_n, p, "<!--")) {
        const qsizetype e = commentEnd(m_d, m_n, p);
        if (e == npos) {
            emitComment(p, m_n, false);
            return m_n;
        }
        emitComment(p, e - 3, true);
        return e;
    }
    if (startsWith(m_d, m_n, p, "<![CDATA[")) {
        const qsizetype e = find(m_d, m_n, p + 9, "]]>");
        m_out.append("<![CDATA[");
        emitSpan(p + 9, e == npos ? m_n : e);
        m_out.append("]]>");
        if (e == npos) {
            m_log.report(XmlRepair::UnterminatedSection, m_n, "CDATA section");
            return m_n;
        }
        return e + 3;
    }
    if (m_d[p + 1] == '?') {
        const qsizetype e = piEnd(m_d, m_n, p);
        if (e == npos)
            return m_n;
        // A second declaration (two feeds pasted together, say) has no place here.
        if (!isXmlDeclarationAt(m_d, m_n, p))
            emitSpan(p, e);
        return e;
    }
    if (m_d[p + 1] == '/') {
        if (p + 2 >= m_n)
            return m_n;
        return endTag(p);
    }
    const qsizetype e = startTag(p);
    return e == npos ? bare(p, nullptr) : e;
}

void Repairer::popNamespaces(qsizetype count)
{
    for (; count > 0; --count) {
        const View prefix = m_scope.back();
        m_scope.pop_back();
        auto it = m_inScope.find(prefix);
        if (--it->second == 0)
            m_inScope.erase(it);
    }
}

void Repairer::closeTop()
{
    const OpenElement top = m_stack.back();
    m_stack.pop_back();
    const View name = view(top.nameFrom, top.nameTo);
    auto it = m_openCounts.find(name);
    if (--it->second == 0)
        m_openCounts.erase(it);
    popNamespaces(top.namespaceCount);
    m_out.append("</");
    emitSpan(top.nameFrom, top.nameTo);
    m_out.append('>');
    if (m_stack.empty())
        m_rootClosed = true;
}

qsizetype Repairer::endTag(qsizetype p)
{
    const qsizetype nameFrom = p + 2;
    const qsizetype nameTo = scanName(m_d, m_n, nameFrom);
    const View name = view(nameFrom, nameTo);
    qsizetype q = nameTo;
    while (q < m_n && m_d[q] != '>' && m_d[q] != '<')
        ++q;
    if (q >= m_n)
        return m_n;     // cut short at the end
    const qsizetype end = m_d[q] == '>' ? q + 1 : q;
    if (!isQName(name)) {
        m_log.report(XmlRepair::MismatchedTag, p, view(p, end));
        return end;
    }
    if (m_openCounts.find(name) == m_openCounts.end()) {
        const std::string detail = "</" + std::string(name) + ">";
        m_log.report(XmlRepair::MismatchedTag, p, detail);
        return end;
    }
    while (view(m_stack.back().nameFrom, m_stack.back().nameTo) != name) {
        const OpenElement &top = m_stack.back();
        const std::string detail = "<" + std::string(view(top.nameFrom, top.nameTo)) + ">";
        m_log.report(XmlRepair::UnclosedElement, p, detail);
        closeTop();
    }
    closeTop();
    return end;
}

// False when @p qname has a prefix without a declaration and no more can be added.
bool Repairer::checkPrefix(View qname, qsizetype pos, const std::vector<View> &declaredHere)
{
    const View prefix = prefixOf(qname);
    if (prefix.empty() || prefix == "xml" || prefix == "xmlns")
        return true;
    if (m_inScope.count(prefix) || m_undeclaredSet.count(prefix)
        || std::find(declaredHere.begin(), declaredHere.end(), prefix) != declaredHere.end())
        return true;
    if (qsizetype(m_undeclared.size()) >= MaxUndeclaredPrefixes || qsizetype(prefix.size()) > MaxUndeclaredPrefixLength)
        return false;
    m_undeclared.push_back(prefix);
    m_undeclaredSet.insert(prefix);
    m_log.report(XmlRepair::UndeclaredPrefix, pos, prefix);
    return true;
}

// Writes the start tag at p and returns where the text goes on; npos when it is no tag
// (the '<' is then bare), m_n when the input ends inside it.
qsizetype Repairer::startTag(qsizetype p)
{
    const qsizetype nameFrom = p + 1;
    const qsizetype nameTo = scanName(m_d, m_n, nameFrom);
    const View name = view(nameFrom, nameTo);
    if (!isQName(name))
        return npos;
    if (qsizetype(m_stack.size()) >= MaxRepairedDepth)
        return npos;

    // Attributes, as forgiving as HTML: unquoted values, missing values, junk between them.
    m_attributes.clear();
    qsizetype q = nameTo;
    bool selfClosing = false;
    qsizetype trailingFrom = q;
    qsizetype trailingTo = q;
    for (;;) {
        const qsizetype spaceFrom = q;
        while (q < m_n && isSpace(byteAt(m_d, q)))
            ++q;
        if (q >= m_n)
            return m_n;
        trailingFrom = spaceFrom;
        trailingTo = q;
        const char c = m_d[q];
        if (c == '>') {
            ++q;
            break;
        }
        if (c == '/' && q + 1 < m_n && m_d[q + 1] == '>') {
            selfClosing = true;
            q += 2;
            break;
        }
        if (c == '<') {
            // The tag never ends: the next one starts here.
            m_log.report(XmlRepair::MalformedAttribute, q, View());
            trailingTo = trailingFrom;
            break;
        }
        if (!isNameStart(byteAt(m_d, q)) || c == ':') {
            if (c != '/')
                m_log.report(XmlRepair::MalformedAttribute, q, View());
            ++q;
            continue;
        }
        Attribute a;
        a.spaceFrom = trailingFrom;
        a.spaceTo = q;
        a.nameFrom = q;
        a.nameTo = scanName(m_d, m_n, q);
        a.quote = 0;
        a.hasValue = false;
        a.drop = !isQName(view(a.nameFrom, a.nameTo));
        q = a.nameTo;
        qsizetype r = q;
        while (r < m_n && isSpace(byteAt(m_d, r)))
            ++r;
        if (r < m_n && m_d[r] == '=') {
            ++r;
            while (r < m_n && isSpace(byteAt(m_d, r)))
                ++r;
            if (r >= m_n)
                return m_n;
            if (m_d[r] == '"' || m_d[r] == '\'') {
                a.quote = m_d[r];
                const qsizetype close = find(m_d, m_n, r + 1, View(&a.quote, 1));
                if (close == npos)
                    return m_n;
                a.valueFrom = r + 1;
                a.valueTo = close;
                q = close + 1;
            } else {
                a.valueFrom = r;
                while (r < m_n && !isSpace(byteAt(m_d, r)) && m_d[r] != '>')
                    ++r;
                a.valueTo = r;
                q = r;
                m_log.report(XmlRepair::MalformedAttribute, a.nameFrom, view(a.nameFrom, a.nameTo));
            }
            a.hasValue = true;
        } else {
            a.valueFrom = a.valueTo = q;
            m_log.report(XmlRepair::MalformedAttribute, a.nameFrom, view(a.nameFrom, a.nameTo));
        }
        if (!a.drop && qsizetype(m_attributes.size()) >= MaxAttributes)
            a.drop = true;
        if (a.drop)
            m_log.report(XmlRepair::MalformedAttribute, a.nameFrom, view(a.nameFrom, a.nameTo));
        else
            m_attributes.push_back(a);
    }
    const qsizetype tagEnd = q;

    // Repeated attributes: the first one counts, as in HTML. Tags have few attributes;
    // a hash only for the hostile ones with many.
    auto repeated = [this](Attribute &a) {
        a.drop = true;
        m_log.report(XmlRepair::MalformedAttribute, a.nameFrom, view(a.nameFrom, a.nameTo));
    };
    if (m_attributes.size() > 16) {
        std::unordered_set<View> seen;
        for (Attribute &a : m_attributes) {
            if (!a.drop && !seen.insert(view(a.nameFrom, a.nameTo)).second)
                repeated(a);
        }
    } else {
        for (size_t i = 1; i < m_attributes.size(); ++i) {
            Attribute &a = m_attributes[i];
            for (size_t j = 0; j < i && !a.drop; ++j) {
                if (!m_attributes[j].drop && view(m_attributes[j].nameFrom, m_attributes[j].nameTo) == view(a.nameFrom, a.nameTo))
                    repeated(a);
            }
        }
    }

    // Namespace declarations made here, then the prefixes used here.
    std::vector<View> declaredHere;
    bool hasDefaultNamespace = false;
    for (Attribute &a : m_attributes) {
        if (a.drop)
            continue;
        const View attr = view(a.nameFrom, a.nameTo);
        if (attr == "xmlns") {
            hasDefaultNamespace = true;
        } else if (prefixOf(attr) == "xmlns") {
            if (a.valueFrom == a.valueTo) {
                // An empty namespace name for a prefix is not allowed.
                a.drop = true;
                m_log.report(XmlRepair::MalformedAttribute, a.nameFrom, attr);
            } else {
                declaredHere.push_back(attr.substr(6));
            }
        }
    }
    bool declarable = checkPrefix(name, p, declaredHere);
    for (const Attribute &a : m_attributes) {
        if (!a.drop)
            declarable = checkPrefix(view(a.nameFrom, a.nameTo), a.nameFrom, declaredHere) && declarable;
    }
    if (!declarable)
        return npos;

    // The tag, written again with the whitespace between its parts as it was.
    m_out.append('<');
    emitSpan(nameFrom, nameTo);
    if (!m_rootStarted) {
        m_rootStarted = true;
        m_rootInsert = m_out.size();
        m_rootPos = p;
        m_atomCandidate = name == "feed" && !hasDefaultNamespace;
    } else if (m_atomCandidate && !m_atomChildren && m_stack.size() == 1 && isAtomChildName(name)) {
        m_atomChildren = true;
    }
    qsizetype namespaceCount = 0;
    for (const Attribute &a : m_attributes) {
        if (a.drop)
            continue;
        if (a.spaceTo > a.spaceFrom)
            m_out.append(m_d + a.spaceFrom, a.spaceTo - a.spaceFrom);
        else
            m_out.append(' ');
        emitSpan(a.nameFrom, a.nameTo);
        m_out.append("=\"");
        const qsizetype valueStart = m_out.size();
        emitAttributeValue(a.valueFrom, a.valueTo, a.quote);
        const View attr = view(a.nameFrom, a.nameTo);
        if (prefixOf(attr) == "xmlns" && qsizetype(m_scope.size()) < MaxTrackedDeclarations) {
            // Past the bound a declaration still counts for the parser; only a use of its
            // prefix gets a needless one on the root, which the local one overrides.
            const View prefix = attr.substr(6);
            m_scope.push_back(prefix);
            ++m_inScope[prefix];
            ++namespaceCount;
            if (qsizetype(m_firstUri.size()) < MaxTrackedDeclarations)
                m_firstUri.emplace(prefix, std::make_pair(valueStart, m_out.size() - valueStart));
        }
        if (m_stack.empty() && m_atomCandidate && attr == "version") {
            const View value = view(a.valueFrom, a.valueTo);
            m_atom03 = isAtom03Version(value);
        }
        m_out.append('"');
    }
    m_out.append(m_d + trailingFrom, trailingTo - trailingFrom);
    m_out.append(selfClosing ? "/>" : ">");

    if (selfClosing) {
        popNamespaces(namespaceCount);
        if (m_stack.empty())
            m_rootClosed = true;
    } else {
        openElement(nameFrom, nameTo, namespaceCount);
    }
    return tagEnd;
}

void Repairer::openElement(qsizetype nameFrom, qsizetype nameTo, qsizetype namespaceCount)
{
    m_stack.push_back({nameFrom, nameTo, namespaceCount});
    ++m_openCounts[view(nameFrom, nameTo)];
}

void Repairer::emitAttributeValue(qsizetype from, qsizetype to, char quote)
{
    qsizetype run = from;
    qsizetype i = from;
    while (i < to) {
        const char c = m_d[i];
        if (c != '&' && c != '<' && !(c == '"' && quote != '"')) {
            ++i;
            continue;
        }
        emitSpan(run, i);
        if (c == '&') {
            // A reference may not run past the value.
            const Reference ref = classifyReference(i);
            if (ref.type != Reference::Bare && ref.end > to) {
                m_out.append("&amp;");
                m_log.report(XmlRepair::BareAmpersand, i, View());
                i = i + 1;
            } else {
                i = reference(i, true);
            }
        } else if (c == '<') {
            m_out.append("&lt;");
            m_log.report(XmlRepair::BareLessThan, i, View());
            ++i;
        } else {
            m_out.append("&quot;");
            ++i;
        }
        run = i;
    }
    emitSpan(run, to);
}

void Repairer::finish(qsizetype p)
{
    if (!m_stack.empty()) {
        // The input ended inside the document: close what is open, innermost first.
        while (!m_stack.empty()) {
            const OpenElement &top = m_stack.back();
            const std::string detail = "<" + std::string(view(top.nameFrom, top.nameTo)) + ">";
            m_log.report(XmlRepair::UnclosedElement, m_n, detail);
            closeTop();
        }
    } else {
        // Everything after the root goes; only what XML does not allow there is a repair.
        while (p < m_n) {
            if (isSpace(byteAt(m_d, p))) {
                ++p;
                continue;
            }
            const qsizetype e = startsWith(m_d, m_n, p, "<!--") ? commentEnd(m_d, m_n, p)
                    : (startsWith(m_d, m_n, p, "<?") && !isXmlDeclarationAt(m_d, m_n, p)) ? piEnd(m_d, m_n, p)
                    : npos;
            if (e == npos) {
                m_log.report(XmlRepair::TrailingContent, p, View());
                break;
            }
            p = e;
        }
    }

    if (m_rootInsert < 0)
        return;
    QByteArray insert;
    if (m_atomCandidate && m_atomChildren) {
        insert += " xmlns=\"";
        insert += atomNamespaceFor(m_atom03);
        insert += '"';
        m_log.report(XmlRepair::MissingAtomNamespace, m_rootPos, m_atom03 ? "Atom 0.3" : "Atom 1.0");
    }
    for (const View prefix : m_undeclared) {
        insert += " xmlns:";
        const qsizetype prefixFrom = prefix.data() - m_d;
        m_text->appendSpan(insert, prefixFrom, prefixFrom + qsizetype(prefix.size()));
        insert += "=\"";
        const auto declared = m_firstUri.find(prefix);
        if (declared != m_firstUri.end()) {
            // Declared somewhere else in the document: the author's namespace.
            insert += m_out.mid(declared->second.first, declared->second.second);
        } else {
            insert += namespaceForUndeclaredPrefix(prefix);
        }
        insert += '"';
    }
    if (!insert.isEmpty())
        m_out.insert(m_rootInsert, insert);
}

RepairedXml Repairer::run()
{
    m_text.emplace(m_bytes, m_log);
    m_d = m_text->data();
    m_n = m_text->size();
    m_log.setText(m_d, m_n);
    // Room for the largest output anything but a flood of '&' in attributes makes (a
    // windows-1252 byte becomes up to three UTF-8 bytes). Pages never written cost nothing,
    // while growing by reallocation would hold two copies at once.
    m_out.reserve(3 * m_n + 64);

    qsizetype p = (m_text->inPlace() && startsWith(m_d, m_n, 0, "\xEF\xBB\xBF")) ? 3 : 0;
    PrologState state;
    RepairPrologSink sink{*this, p};
    while (p < m_n) {
        const qsizetype root = scanProlog(m_d, m_n, p, state, sink);
        if (root == npos)
            break;
        const qsizetype next = startTag(root);
        if (next != npos) {
            if (!m_rootClosed)
                content(next);
            else
                finish(next);
            break;
        }
        // Not a tag after all: junk like any other.
        sink.junk(root, root + 1);
        p = root + 1;
    }

    RepairedXml result;
    m_text->release();
    // Giving back the unused room copies the output: worth it only when most is unused.
    if (m_out.capacity() > 2 * m_out.size())
        m_out.squeeze();
    result.bytes = std::move(m_out);
    result.repairs = m_log.takeRecords();
    return result;
}

} // namespace

RepairedXml repairXml(const QByteArray &bytes)
{
    return Repairer(bytes).run();
}
} // namespace impl
} // namespace Varnel
