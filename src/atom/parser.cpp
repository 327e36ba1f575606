#include "parser.h"

#include "constants.h"
#include "content.h"
#include "entrydocument.h"
#include "feeddocument.h"

#include "../core/documentsource.h"

#include <QDomAttr>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QHash>

namespace Varnel {
namespace Atom {

class Parser::ParserPrivate
{
};

namespace {

typedef QHash<QString, QString> RenameTable;

// The conversion recurses once per element level. Feeds are shallow; anything nested
// deeper than this is hostile input, and giving up keeps the stack bounded. Document
// sources already refuse such input, but the conversion does not rely on that.
const int MaxConversionDepth = 4096;

RenameTable atom0_3RenameTable()
{
    RenameTable table;
    table.insert(QStringLiteral("issued"), QStringLiteral("published"));
    table.insert(QStringLiteral("modified"), QStringLiteral("updated"));
    table.insert(QStringLiteral("url"), QStringLiteral("uri"));
    table.insert(QStringLiteral("copyright"), QStringLiteral("rights"));
    table.insert(QStringLiteral("tagline"), QStringLiteral("subtitle"));
    return table;
}

bool isTextConstruct(const QString &name)
{
    return name == QLatin1String("title") || name == QLatin1String("rights")
        || name == QLatin1String("summary") || name == QLatin1String("subtitle");
}

// A new element in @p target with the Atom 1.0 name, namespace and attributes of
// @p oldEl, without children. Kept out of the recursion so that each level of it needs
// only a small stack frame.
Q_NEVER_INLINE QDomElement convertElement(QDomDocument &target, const QDomElement &oldEl, const RenameTable &table)
{
    const bool isAtom0_3 = oldEl.namespaceURI() == atom0_3Namespace();
    const QString newNS = isAtom0_3 ? atom1Namespace() : oldEl.namespaceURI();
    QString newName = oldEl.localName();
    if (isAtom0_3) {
        const auto it = table.constFind(newName);
        if (it != table.constEnd())
            newName = it.value();
    }

    QDomElement newEl = target.createElementNS(newNS, newName);

    const QDomNamedNodeMap attributes = oldEl.attributes();
    for (int i = 0; i < attributes.length(); ++i) {
        const QDomAttr attr = attributes.item(i).toAttr();
        if (attr.isNull())
            continue;
        if (attr.namespaceURI().isEmpty()) {
            newEl.setAttribute(attr.name(), attr.value());
        } else {
            // The DOM reports a namespaced attribute's name without its prefix; keep the
            // prefix so that the copy still serialises as, say, xml:base.
            const QString qualified = attr.prefix().isEmpty()
                ? attr.localName()
                : attr.prefix() + QLatin1Char(':') + attr.localName();
            newEl.setAttributeNS(attr.namespaceURI(), qualified, attr.value());
        }
    }

    if (newNS != atom1Namespace())
        return newEl;

    if (isTextConstruct(newName)) {
        // Atom 0.3 gives text constructs MIME types; Atom 1.0 knows three keywords.
        const QString type = newEl.attribute(QStringLiteral("type"), QStringLiteral("text/plain"));
        QString newType;
        switch (Content::mapTypeToFormat(type, QString())) {
        case Content::EscapedHTML:
            newType = QStringLiteral("html");
            break;
        case Content::XML:
            newType = QStringLiteral("xhtml");
            break;
        case Content::PlainText:
        case Content::Binary:
            newType = QStringLiteral("text");
            break;
        }
        newEl.setAttribute(QStringLiteral("type"), newType);
    } else if (newName == QLatin1String("generator") && newEl.hasAttribute(QStringLiteral("url"))) {
        newEl.setAttribute(QStringLiteral("uri"), newEl.attribute(QStringLiteral("url")));
    }
    return newEl;
}

// The converted copy of @p node and its subtree, created in @p target; a null node when
// the subtree is nested too deeply.
QDomNode convertAtom0_3Node(QDomDocument &target, const QDomNode &node, const RenameTable &table, int depth)
{
    if (!node.isElement())
        return node.cloneNode(true);
    if (depth > MaxConversionDepth)
        return QDomNode();

    QDomElement newEl = convertElement(target, node.toElement(), table);
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QDomNode converted = convertAtom0_3Node(target, child, table, depth + 1);
        if (converted.isNull())
            return QDomNode();
        newEl.appendChild(converted);
    }
    return newEl;
}

// A new document holding the Atom 1.0 form of @p document, which is left unchanged; a
// null document when the input is nested too deeply to convert.
QDomDocument convertAtom0_3(const QDomDocument &document)
{
    QDomDocument converted = document.cloneNode(false).toDocument();
    const RenameTable table = atom0_3RenameTable();
    for (QDomNode child = document.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QDomNode node = convertAtom0_3Node(converted, child, table, 1);
        if (node.isNull())
            return QDomDocument();
        converted.appendChild(node);
    }
    return converted;
}

} // namespace

Parser::Parser()
    : d(nullptr)
{
}

Parser::Parser(const Parser &other)
    : AbstractParser(other)
    , d(nullptr)
{
}

Parser::~Parser()
{
    delete d;
}

Parser &Parser::operator=(const Parser &)
{
    return *this;
}

bool Parser::accept(const DocumentSource &source) const
{
    const QDomElement root = source.asDomDocument().documentElement();
    if (root.isNull())
        return false;
    const QString ns = root.namespaceURI();
    return ns == atom1Namespace() || ns == atom0_3Namespace();
}

SpecificDocumentPtr Parser::parse(const DocumentSource &source) const
{
    QDomDocument doc = source.asDomDocument();
    if (doc.isNull())
        return SpecificDocumentPtr(new FeedDocument());

    const QString feedName = QStringLiteral("feed");
    QDomElement feed = doc.namedItem(feedName).toElement();
    if (!feed.isNull() && feed.attribute(QStringLiteral("version")) == QLatin1String("0.3")) {
        doc = convertAtom0_3(doc);
        if (doc.isNull())
            return SpecificDocumentPtr(new FeedDocument());
        feed = doc.namedItem(feedName).toElement();
    }

    if (!feed.isNull() && feed.namespaceURI() == atom1Namespace())
        return SpecificDocumentPtr(new FeedDocument(feed));

    const QDomElement entry = doc.namedItem(QStringLiteral("entry")).toElement();
    if (!entry.isNull() && entry.namespaceURI() == atom1Namespace()) {
        // The mapper presents every Atom document as a feed, so a stand-alone entry is
        // reported as not valid; applications build an EntryDocument on it themselves.
        return SpecificDocumentPtr(new EntryDocument());
    }

    return SpecificDocumentPtr(new FeedDocument());
}

QString Parser::format() const
{
    return QStringLiteral("atom");
}

} // namespace Atom
} // namespace Varnel
