#include "parser.h"

#include "atommapper_p.h"
#include "atomtools_p.h"
#include "feedatomimpl_p.h"
#include "treemodel_p.h"
#include "constants.h"
#include "content.h"
#include "entrydocument.h"
#include "feeddocument.h"

#include "../core/documentsource.h"
#include "../core/documentsource_p.h"
#include "../core/lazydom_p.h"
#include "../core/xmltree_p.h"
#include "../core/elementwrapper.h"
#include "../core/namespaces.h"

#include <QDomAttr>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QHash>
#include <QStringDecoder>
#include <QXmlStreamReader>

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

// How an Atom 0.3 content construct writes its value; xml, its children as they stand,
// is the default.
enum class Mode { Xml, Escaped, Base64 };

Mode atom0_3Mode(const QDomElement &el)
{
    const QString mode = el.attribute(QStringLiteral("mode")).trimmed().toLower();
    if (mode == QLatin1String("escaped"))
        return Mode::Escaped;
    if (mode == QLatin1String("base64"))
        return Mode::Base64;
    return Mode::Xml;
}

bool hasElementChildren(const QDomElement &el)
{
    return !el.firstChildElement().isNull();
}

// The text whose UTF-8 (or, failing that, Latin-1) bytes @p encoded holds in base64;
// false when it is not base64.
bool decodeBase64Text(const QString &encoded, QString *text)
{
    QByteArray bytes = encoded.toLatin1();
    bytes.removeIf([](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(bytes, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    *text = utf8(*decoded);
    if (utf8.hasError())
        *text = QString::fromLatin1(*decoded);
    return true;
}

// Appends to @p parent the nodes of @p markup, a piece of XML, built in @p target. False,
// with @p parent unchanged, when the markup is not well-formed, needs entities it does
// not declare, or nests deeper than @p maxDepth. Built without recursion, and the depth
// bounded, for the same reason as the conversion itself.
bool appendMarkup(QDomDocument &target, QDomElement &parent, QString markup, int maxDepth)
{
    // Encoded documents may open with an XML declaration, which a piece of markup cannot.
    markup = markup.trimmed();
    if (markup.startsWith(QLatin1String("<?xml"))) {
        const qsizetype end = markup.indexOf(QLatin1String("?>"));
        if (end < 0)
            return false;
        markup = markup.mid(end + 2);
    }
    QXmlStreamReader reader(QLatin1String("<r>") + markup + QLatin1String("</r>"));
    QDomElement holder = target.createElement(QStringLiteral("r"));
    QDomNode current = holder;
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (++depth == 1)
                break;
            if (depth > maxDepth)
                return false;
            const QString ns = reader.namespaceUri().toString();
            QDomElement el = target.createElementNS(ns.isEmpty() ? QString() : ns,
                                                    reader.qualifiedName().toString());
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &attr : attributes) {
                if (attr.namespaceUri().isEmpty())
                    el.setAttribute(attr.qualifiedName().toString(), attr.value().toString());
                else
                    el.setAttributeNS(attr.namespaceUri().toString(), attr.qualifiedName().toString(),
                                      attr.value().toString());
            }
            current = current.appendChild(el);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (--depth > 0)
                current = current.parentNode();
            break;
        case QXmlStreamReader::Characters:
            // Blank text between elements is dropped, as documents are read.
            if (!reader.isWhitespace()) {
                const QString text = reader.text().toString();
                current.appendChild(reader.isCDATA() ? QDomNode(target.createCDATASection(text))
                                                     : QDomNode(target.createTextNode(text)));
            }
            break;
        case QXmlStreamReader::Comment:
            current.appendChild(target.createComment(reader.text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            current.appendChild(target.createProcessingInstruction(reader.processingInstructionTarget().toString(),
                                                                   reader.processingInstructionData().toString()));
            break;
        case QXmlStreamReader::EntityReference:
        case QXmlStreamReader::DTD:
            return false;
        default:
            break;
        }
    }
    if (reader.hasError())
        return false;
    while (holder.hasChildNodes())
        parent.appendChild(holder.firstChild());
    return true;
}

// The value of an Atom 0.3 content construct once its mode is applied, when that is not
// its children as they stand: base64 text decoded, escaped XML markup, or HTML written
// inline as XML (read as text, its tags would be lost).
struct Payload
{
    bool replaced = false; ///< the children give way to text
    QString text;
    bool markup = false;   ///< text is XML markup
};

Payload atom0_3Payload(const QDomElement &oldEl, Content::Format format)
{
    Payload payload;
    switch (atom0_3Mode(oldEl)) {
    case Mode::Base64:
        // Only text is decoded here; data of other types stays for Content::asByteArray().
        if (format != Content::Binary && decodeBase64Text(oldEl.text(), &payload.text)) {
            payload.replaced = true;
            payload.markup = format == Content::XML;
        }
        break;
    case Mode::Escaped:
        if (format == Content::XML && !hasElementChildren(oldEl)) {
            payload.replaced = true;
            payload.text = oldEl.text();
            payload.markup = true;
        }
        break;
    case Mode::Xml:
        if (format == Content::EscapedHTML && hasElementChildren(oldEl)) {
            payload.replaced = true;
            payload.text = ElementWrapper::childNodesAsXML(oldEl);
        }
        break;
    }
    return payload;
}

// A new element in @p target with the Atom 1.0 name, namespace and attributes of
// @p oldEl. Without children, unless the Atom 0.3 mode of the element gave them another
// form: then they are added and @p childrenDone is set. Kept out of the recursion so
// that each level of it needs only a small stack frame.
Q_NEVER_INLINE QDomElement convertElement(QDomDocument &target, const QDomElement &oldEl, const RenameTable &table,
                                          int depth, bool *childrenDone)
{
    *childrenDone = false;
    const QString oldNS = knownNamespace(oldEl.namespaceURI());
    const bool isAtom0_3 = oldNS == atom0_3Namespace();
    const QString newNS = isAtom0_3 ? atom1Namespace() : oldNS;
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

    Payload payload;
    if (isTextConstruct(newName)) {
        // Atom 0.3 gives text constructs MIME types; Atom 1.0 knows three keywords.
        const QString type = newEl.attribute(QStringLiteral("type"), QStringLiteral("text/plain"));
        const Content::Format format = impl::formatAsWritten(type, QString());
        if (isAtom0_3)
            payload = atom0_3Payload(oldEl, format);
        QString newType;
        switch (format) {
        case Content::EscapedHTML:
            newType = QStringLiteral("html");
            break;
        case Content::XML:
            // Markup that came escaped or encoded is kept as the text it is.
            newType = payload.markup ? QStringLiteral("html") : QStringLiteral("xhtml");
            break;
        case Content::PlainText:
        case Content::Binary:
            newType = QStringLiteral("text");
            break;
        }
        newEl.setAttribute(QStringLiteral("type"), newType);
        // As the text of an html construct, markup needs no parsing.
        payload.markup = false;
    } else if (newName == QLatin1String("generator") && newEl.hasAttribute(QStringLiteral("url"))) {
        newEl.setAttribute(QStringLiteral("uri"), newEl.attribute(QStringLiteral("url")));
    } else if (isAtom0_3 && newName == QLatin1String("content")) {
        // Content keeps its MIME type and is classified by it as Content does.
        payload = atom0_3Payload(oldEl, Content::mapTypeToFormat(newEl.attribute(QStringLiteral("type")),
                                                                 newEl.attribute(QStringLiteral("src"))));
    }

    if (payload.replaced) {
        *childrenDone = true;
        if (!(payload.markup && appendMarkup(target, newEl, payload.text, MaxConversionDepth - depth))
            && !payload.text.isEmpty())
            newEl.appendChild(target.createTextNode(payload.text));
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

    bool childrenDone = false;
    QDomElement newEl = convertElement(target, node.toElement(), table, depth, &childrenDone);
    if (childrenDone)
        return newEl;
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
    const QString ns = knownNamespace(root.namespaceURI());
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

    if (!feed.isNull() && knownNamespace(feed.namespaceURI()) == atom1Namespace())
        return SpecificDocumentPtr(new FeedDocument(feed));

    const QDomElement entry = doc.namedItem(QStringLiteral("entry")).toElement();
    if (!entry.isNull() && knownNamespace(entry.namespaceURI()) == atom1Namespace()) {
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

QSharedPointer<Feed> Parser::readWithoutDom(const DocumentSource &source, const Mapper<Feed> *mapper) const
{
    // Another mapper makes another feed of the document: it gets the DOM it expects.
    if (!dynamic_cast<const AtomMapper *>(mapper))
        return {};
    const std::shared_ptr<const Varnel::impl::XmlTree> tree =
        Varnel::impl::DocumentSourceTree::tree(source, QLatin1StringView("feed"));
    if (!tree)
        return {};
    // accept() and parse() on the tree: an Atom 1.0 feed element at the top. Atom 0.3 is
    // rewritten in a DOM of its own first, and everything else is no valid feed document,
    // which the usual way reports.
    const Varnel::impl::XmlElement root = tree->documentElement();
    if (root.isNull() || knownNamespace(root.namespaceURI()) != atom1Namespace())
        return {};
    const Varnel::impl::XmlElement feed = root.ownerDocument().namedItem(u"feed").toElement();
    if (feed.isNull() || feed.attribute(u"version") == QLatin1String("0.3")
        || knownNamespace(feed.namespaceURI()) != atom1Namespace())
        return {};
    const impl::TreeSourcePtr shared =
        Varnel::impl::shareTree(source, tree, &Varnel::impl::readThroughDomWith<Parser, AtomMapper>);
    const auto document = std::make_shared<const impl::TreeFeedDocument>(feed, shared, source.url());
    return FeedPtr(new FeedAtomImplOf<impl::TreeFamily>(document));
}

} // namespace Atom
} // namespace Varnel
