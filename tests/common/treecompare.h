#ifndef VARNEL_TESTS_TREECOMPARE_H
#define VARNEL_TESTS_TREECOMPARE_H

// The element tree of the streaming read set against the DOM of the same bytes: the same
// nodes, the same errors, and the same answers from the element rules both share (texts,
// markup, xml:base and xml:lang, child lookups) for every element. Used by the unit test
// over the fixtures and by the fuzz target on arbitrary input.

#include "treedump.h"

#include <varnel/core/elementwrapper.h>

#include "domwriter_p.h"
#include "elementwrapper_p.h"
#include "treewrapper_p.h"
#include "xmltree_p.h"

#include <QDomDocument>
#include <QString>
#include <QStringList>

namespace VarnelTest {

namespace detail {

inline QString differs(const char *what, const QString &tree, const QString &dom)
{
    return QStringLiteral("%1 differs: tree %2, DOM %3").arg(QLatin1String(what), quoted(tree), quoted(dom));
}

// The rules' answers for one element of each side; empty when they agree.
inline QString compareElement(const Varnel::impl::XmlElement &t, const QDomElement &d)
{
    using namespace Varnel;
    const impl::TreeWrapper tw(t);
    const ElementWrapper dw(d);
    const auto check = [](const char *what, const QString &a, const QString &b) {
        return a == b && a.isNull() == b.isNull() ? QString() : differs(what, a, b);
    };
    QString error;
    const auto note = [&error](const QString &e) {
        if (error.isEmpty())
            error = e;
    };
    note(check("xmlBase", tw.xmlBase(), dw.xmlBase()));
    note(check("xmlLang", tw.xmlLang(), dw.xmlLang()));
    note(check("completeURI", tw.completeURI(QStringLiteral("a/b?c#d")), dw.completeURI(QStringLiteral("a/b?c#d"))));
    note(check("text", tw.text(), dw.text()));
    note(check("htmlText", impl::htmlText(t), impl::htmlText(d)));
    note(check("childNodesAsXML", tw.childNodesAsXML(), dw.childNodesAsXML()));
    note(check("markup", impl::nodeMarkup(t, 1), impl::nodeMarkup(d, 1)));
    note(check("compact markup", impl::nodeMarkup(t, -1), impl::nodeMarkup(d, -1)));
    QString treeHtml, domHtml;
    impl::writeHtmlChildren(treeHtml, t);
    impl::writeHtmlChildren(domHtml, d);
    note(check("html children", treeHtml, domHtml));
    const auto &children = tw.children();
    const auto &domChildren = ElementWrapperChildren::of(dw);
    if (children.size() != domChildren.size())
        note(QStringLiteral("child index sizes differ"));
    for (size_t i = 0; i < children.size() && i < domChildren.size(); ++i) {
        const auto &c = children[i];
        note(check("child local name", c.localName, domChildren[i].localName));
        note(check("child namespace", c.namespaceURI, domChildren[i].namespaceURI));
        note(check("text by namespace", tw.extractElementTextNS(c.namespaceURI, c.localName),
                   dw.extractElementTextNS(c.namespaceURI, c.localName)));
        if (tw.elementsByTagNameNS(c.namespaceURI, c.localName).size()
            != dw.elementsByTagNameNS(c.namespaceURI, c.localName).size())
            note(QStringLiteral("elementsByTagNameNS sizes differ"));
        if (tw.elementsByTagName(c.localName).size() != dw.elementsByTagName(c.localName).size())
            note(QStringLiteral("elementsByTagName sizes differ"));
        const QString qualified = c.element.nodeName();
        note(check("text by name", tw.extractElementText(qualified), dw.extractElementText(qualified)));
        note(check("text by local name", tw.extractElementText(c.localName), dw.extractElementText(c.localName)));
    }
    return error;
}

inline QString compareElements(const Varnel::impl::XmlNode &t, const QDomNode &d, int depth)
{
    if (t.isElement()) {
        const QString error = compareElement(t, d.toElement());
        if (!error.isEmpty())
            return QStringLiteral("<%1>: ").arg(d.nodeName()) + error;
    }
    // Recursion over hostile depths is what the nesting limit is for; the comparison
    // stops well before it.
    if (depth > 256)
        return QString();
    auto tc = t.firstChild();
    QDomNode dc = d.firstChild();
    for (; !tc.isNull() && !dc.isNull(); tc = tc.nextSibling(), dc = dc.nextSibling()) {
        const QString error = compareElements(tc, dc, depth + 1);
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

} // namespace detail

/**
 * Empty when the element tree and the DOM of @p bytes agree, or the tree leaves the
 * document to the DOM; else the first difference.
 */
inline QString compareTreeWithDom(const QByteArray &bytes)
{
    Varnel::impl::XmlTree tree;
    const bool built = tree.build(bytes);
    if (tree.unsupported())
        return QString();
    QDomDocument doc;
    QString message;
    int line = 0;
    int column = 0;
    const bool parsed = bool(doc.setContent(bytes, true, &message, &line, &column));
    if (built != parsed)
        return QStringLiteral("tree built %1, DOM parsed %2 (%3)").arg(built).arg(parsed).arg(message);
    if (!built) {
        if (tree.errorMessage() != message || tree.errorLine() != line || tree.errorColumn() != column)
            return QStringLiteral("errors differ: tree %1 at %2:%3, DOM %4 at %5:%6")
                .arg(tree.errorMessage())
                .arg(tree.errorLine())
                .arg(tree.errorColumn())
                .arg(message)
                .arg(line)
                .arg(column);
        return QString();
    }
    QStringList fromTree, fromDom;
    dumpTree(fromTree, tree.documentElement());
    dumpTree(fromDom, doc.documentElement());
    for (qsizetype i = 0; i < fromTree.size() || i < fromDom.size(); ++i) {
        const QString a = fromTree.value(i);
        const QString b = fromDom.value(i);
        if (a != b)
            return QStringLiteral("node %1 differs:\n  tree %2\n  DOM  %3").arg(i).arg(a, b);
    }
    return detail::compareElements(tree.documentElement(), doc.documentElement(), 0);
}

} // namespace VarnelTest

#endif // VARNEL_TESTS_TREECOMPARE_H
