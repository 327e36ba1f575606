#ifndef VARNEL_TESTS_TREEDUMP_H
#define VARNEL_TESTS_TREEDUMP_H

// A dump of an XML node and everything below it, the same code for a QDomNode and for the
// library's own element tree, so that the two can be compared line by line: every node
// kind, name (null strings told apart from empty ones), attribute and value.

#include <QDomDocument>
#include <QDomNamedNodeMap>
#include <QString>
#include <QStringList>

namespace VarnelTest {

inline QString quoted(const QString &s)
{
    return s.isNull() ? QStringLiteral("<null>") : QLatin1Char('"') + s + QLatin1Char('"');
}

inline QStringList sortedAttributes(const QDomElement &e)
{
    QStringList lines;
    const QDomNamedNodeMap attributes = e.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr a = attributes.item(i).toAttr();
        lines.append(QStringLiteral("@%1 ns=%2 local=%3 prefix=%4 = %5")
                         .arg(quoted(a.name()), quoted(a.namespaceURI()), quoted(a.localName()),
                              quoted(a.prefix()), quoted(a.value())));
    }
    lines.sort();
    return lines;
}

template<typename Element>
QStringList sortedAttributes(const Element &e)
{
    QStringList lines;
    for (int i = 0; i < e.attributeCount(); ++i) {
        const auto a = e.attributeAt(i);
        lines.append(QStringLiteral("@%1 ns=%2 local=%3 prefix=%4 = %5")
                         .arg(quoted(a.localName.toString()), quoted(a.namespaceURI.toString()),
                              quoted(a.localName.toString()), quoted(a.prefix.toString()),
                              quoted(a.value.toString())));
    }
    lines.sort();
    return lines;
}

/** Appends @p node and its descendants to @p out, one line per node or attribute. */
template<typename Node>
void dumpTree(QStringList &out, const Node &node, int depth = 0)
{
    const QString indent(depth * 2, QLatin1Char(' '));
    const int type = int(node.nodeType());
    QString line = indent + QString::number(type) + QLatin1Char(' ') + quoted(node.nodeName());
    if (node.isElement()) {
        const auto e = node.toElement();
        line += QStringLiteral(" tag=%1 ns=%2 local=%3 prefix=%4 text=%5")
                    .arg(quoted(e.tagName()), quoted(e.namespaceURI()), quoted(e.localName()), quoted(e.prefix()),
                         quoted(e.text()));
        out.append(line);
        for (const QString &a : sortedAttributes(e))
            out.append(indent + a);
    } else {
        out.append(line + QStringLiteral(" value=") + quoted(node.nodeValue()));
    }
    for (auto child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.parentNode() != node)
            out.append(indent + QStringLiteral("!! parent link broken"));
        dumpTree(out, child, depth + 1);
    }
}

} // namespace VarnelTest

#endif // VARNEL_TESTS_TREEDUMP_H
