#include "writertools_p.h"

#include "../core/documentvisitor.h"
#include "../core/md5_p.h"
#include "../core/namespaces.h"
#include "../core/tools.h"

#include <QDateTime>
#include <QDomNamedNodeMap>

#include <algorithm>
#include <vector>

namespace Varnel {
namespace impl {

namespace {

class SourceVisitor : public DocumentVisitor
{
public:
    bool visitRSS2Document(RSS2::Document *) override { format = SourceFormat::RSS2; return true; }
    bool visitAtomFeedDocument(Atom::FeedDocument *) override { format = SourceFormat::Atom; return true; }
    bool visitJSONFeedDocument(JSONFeed::Document *) override { format = SourceFormat::JSONFeed; return true; }
    SourceFormat format = SourceFormat::Other;
};

bool isXmlChar(char32_t c)
{
    if (c < 0x20)
        return c == 0x9 || c == 0xA || c == 0xD;
    if (c < 0xD800)
        return true;
    if (c < 0xE000)
        return false; // a lone surrogate
    return c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}

} // namespace

SourceFormat sourceFormat(const Feed &feed)
{
    const SpecificDocumentPtr document = feed.specificDocument();
    SourceVisitor visitor;
    if (document)
        document->accept(&visitor);
    return visitor.format;
}

bool samePersons(const QList<PersonPtr> &a, const QList<PersonPtr> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!(*a.at(i) == *b.at(i)))
            return false;
    }
    return true;
}

QString feedTitleToWrite(const WriteContext &context)
{
    const QString title = context.feed.title();
    if (!title.isEmpty())
        return title;
    const QString link = context.feed.link();
    if (context.fallbacks & FeedWriter::TitleFromLink && !link.isEmpty()) {
        context.report(WriteProblem::FallbackUsed, QStringLiteral("title"), -1, QStringLiteral("the link"));
        return link.toHtmlEscaped();
    }
    context.report(WriteProblem::MissingRequired, QStringLiteral("title"), -1);
    return QString();
}

void reportImageParts(const WriteContext &context, const Image &image, const QString &why)
{
    if (!image.title().isEmpty())
        context.report(WriteProblem::Dropped, QStringLiteral("image.title"), -1, why);
    if (!image.link().isEmpty())
        context.report(WriteProblem::Dropped, QStringLiteral("image.link"), -1, why);
    if (!image.description().isEmpty())
        context.report(WriteProblem::Dropped, QStringLiteral("image.description"), -1, why);
    if (image.width() != 0)
        context.report(WriteProblem::Dropped, QStringLiteral("image.width"), -1, why);
    if (image.height() != 0)
        context.report(WriteProblem::Dropped, QStringLiteral("image.height"), -1, why);
}

bool isDerivedId(const Item &item, const QString &id)
{
    if (!id.startsWith(QLatin1String("hash:")) || id.size() != 37)
        return false;
    return id.mid(5) == md5HexDigest(item.title() + item.description() + item.link() + item.content());
}

QString itemIdToWrite(const WriteContext &context, const Item &item, int index, bool required)
{
    const QString id = item.id();
    if (!id.isEmpty() && (context.fallbacks & FeedWriter::KeepDerivedIds || !isDerivedId(item, id)))
        return id;
    if (!required)
        return QString();
    if (context.fallbacks & FeedWriter::ItemIdFromLink && !item.link().isEmpty()) {
        context.report(WriteProblem::FallbackUsed, QStringLiteral("id"), index, QStringLiteral("the link"));
        return item.link();
    }
    context.report(WriteProblem::MissingRequired, QStringLiteral("id"), index,
                   id.isEmpty() ? QString() : QStringLiteral("only a derived id"));
    return QString();
}

bool htmlAsPlainText(const QString &html, QString *plain)
{
    if (html.contains(QLatin1Char('<'))) {
        *plain = QString();
        return false;
    }
    QString text;
    text.reserve(html.size());
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (c != QLatin1Char('&')) {
            text += c;
            continue;
        }
        static const struct { const char *entity; char ch; } entities[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        bool matched = false;
        for (const auto &e : entities) {
            const QLatin1String name(e.entity);
            if (QStringView(html).mid(i).startsWith(name)) {
                text += QLatin1Char(e.ch);
                i += name.size() - 1;
                matched = true;
                break;
            }
        }
        if (!matched) {
            *plain = QString();
            return false;
        }
    }
    *plain = text;
    return escapeSpecialCharacters(text) == html;
}

QString xmlSafe(const QString &text, bool *changed)
{
    *changed = false;
    const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Most text is clean: look first, copy only when something must go.
    for (; i < n; ++i) {
        const char16_t c = p[i];
        if (c >= 0x20 && c < 0xD800)
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            ++i;
            continue;
        }
        if (!isXmlChar(c))
            break;
    }
    if (i == n)
        return text;
    *changed = true;
    QString out;
    out.reserve(n);
    out.append(QStringView(text).left(i));
    for (; i < n; ++i) {
        const char16_t c = p[i];
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            out.append(QChar(c));
            out.append(QChar(p[++i]));
            continue;
        }
        if (isXmlChar(c))
            out.append(QChar(c));
    }
    return out;
}

QString rfc822Date(uint time)
{
    // QDateTime's format strings use the C locale's English names.
    return QDateTime::fromSecsSinceEpoch(qint64(time), Qt::UTC)
        .toString(QStringLiteral("ddd, dd MMM yyyy HH:mm:ss '+0000'"));
}

QString rfc3339Date(uint time)
{
    return QDateTime::fromSecsSinceEpoch(qint64(time), Qt::UTC).toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

QString personText(const Person &person)
{
    const QString name = person.name();
    const QString email = person.email();
    if (email.isEmpty())
        return name;
    if (name.isEmpty())
        return email;
    return name + QLatin1String(" <") + email + QLatin1Char('>');
}

QList<QDomElement> extensionElements(const QMultiMap<QString, QDomElement> &properties, const QSet<QString> &written)
{
    QList<QDomElement> list;
    for (auto it = properties.keyBegin(); it != properties.keyEnd(); ++it) {
        if (written.contains(*it))
            continue;
        // values() lists one key's elements last-inserted first, and the maps are filled
        // in document order.
        const QList<QDomElement> values = properties.values(*it);
        for (auto v = values.crbegin(); v != values.crend(); ++v)
            list.append(*v);
    }
    return list;
}

XmlOut::XmlOut(QByteArray *out)
    : m_writer(out)
{
    m_writer.setAutoFormatting(true);
    m_writer.setAutoFormattingIndent(2);
}

void XmlOut::declare(const QString &uri, const QString &prefix)
{
    if (uri.isEmpty() || m_declaredUris.contains(uri) || uri == xmlNamespace())
        return;
    QString p = prefix;
    if (p.isEmpty() || p == QLatin1String("xml") || p.startsWith(QLatin1String("xmlns")) || m_usedPrefixes.contains(p)) {
        int n = 1;
        do
            p = QStringLiteral("ns%1").arg(n++);
        while (m_usedPrefixes.contains(p));
    }
    m_declared.append({uri, p});
    m_declaredUris.insert(uri);
    m_usedPrefixes.insert(p);
}

void XmlOut::declareAll(const QList<QDomElement> &elements)
{
    std::vector<QDomElement> stack(elements.crbegin(), elements.crend());
    while (!stack.empty()) {
        const QDomElement e = stack.back();
        stack.pop_back();
        if (!e.namespaceURI().isEmpty() && e.namespaceURI() != m_defaultNs)
            declare(e.namespaceURI(), e.prefix());
        const QDomNamedNodeMap attributes = e.attributes();
        for (int i = 0; i < attributes.length(); ++i) {
            const QDomAttr a = attributes.item(i).toAttr();
            if (!a.namespaceURI().isEmpty() && a.prefix() != QLatin1String("xmlns"))
                declare(a.namespaceURI(), a.prefix());
        }
        std::vector<QDomElement> children;
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            children.push_back(c);
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
}

void XmlOut::startRoot(const QString &defaultNs, const QString &name)
{
    m_defaultNs = defaultNs;
    m_writer.writeStartDocument(QStringLiteral("1.0"));
    if (defaultNs.isEmpty())
        m_writer.writeStartElement(name);
    else {
        m_writer.writeDefaultNamespace(defaultNs);
        m_writer.writeStartElement(defaultNs, name);
    }
    for (const auto &ns : qAsConst(m_declared))
        m_writer.writeNamespace(ns.first, ns.second);
}

void XmlOut::finish()
{
    m_writer.writeEndDocument();
}

void XmlOut::start(const QString &ns, const QString &name)
{
    if (ns.isEmpty())
        m_writer.writeStartElement(name);
    else
        m_writer.writeStartElement(ns, name);
}

void XmlOut::end()
{
    m_writer.writeEndElement();
}

bool XmlOut::attribute(const QString &name, const QString &value)
{
    bool changed = false;
    m_writer.writeAttribute(name, xmlSafe(value, &changed));
    return !changed;
}

bool XmlOut::attribute(const QString &ns, const QString &name, const QString &value)
{
    bool changed = false;
    if (ns.isEmpty())
        m_writer.writeAttribute(name, xmlSafe(value, &changed));
    else
        m_writer.writeAttribute(ns, name, xmlSafe(value, &changed));
    return !changed;
}

bool XmlOut::text(const QString &value)
{
    bool changed = false;
    const QString safe = xmlSafe(value, &changed);
    // A carriage return would reach the reader as a line feed; a reference keeps it.
    qsizetype from = 0;
    for (qsizetype cr = safe.indexOf(QLatin1Char('\r')); cr >= 0; cr = safe.indexOf(QLatin1Char('\r'), from)) {
        m_writer.writeCharacters(safe.mid(from, cr - from));
        m_writer.writeEntityReference(QStringLiteral("#13"));
        from = cr + 1;
    }
    m_writer.writeCharacters(from == 0 ? safe : safe.mid(from));
    return !changed;
}

bool XmlOut::textElement(const QString &ns, const QString &name, const QString &value)
{
    start(ns, name);
    const bool clean = text(value);
    end();
    return clean;
}

void XmlOut::element(const QDomElement &root)
{
    // An explicit stack: extension elements nest as deep as the feed nested them.
    std::vector<QDomNode> stack;
    auto open = [this](const QDomElement &e) {
        const QString ns = e.namespaceURI();
        start(ns, e.localName().isEmpty() ? e.tagName() : e.localName());
        if (ns.isEmpty() && !m_defaultNs.isEmpty())
            m_writer.writeAttribute(QStringLiteral("xmlns"), QString());
        const QDomNamedNodeMap map = e.attributes();
        std::vector<QDomAttr> attributes;
        for (int i = 0; i < map.length(); ++i) {
            const QDomAttr a = map.item(i).toAttr();
            if (a.prefix() == QLatin1String("xmlns") || a.name() == QLatin1String("xmlns")
                || a.name().startsWith(QLatin1String("xmlns:")))
                continue;
            attributes.push_back(a);
        }
        std::sort(attributes.begin(), attributes.end(), [](const QDomAttr &a, const QDomAttr &b) {
            const int c = a.namespaceURI().compare(b.namespaceURI());
            return c != 0 ? c < 0 : a.name() < b.name();
        });
        for (const QDomAttr &a : attributes) {
            const QString local = a.localName().isEmpty() ? a.name() : a.localName();
            attribute(a.namespaceURI(), local, a.value());
        }
    };
    open(root);
    stack.push_back(root.firstChild());
    while (!stack.empty()) {
        QDomNode n = stack.back();
        if (n.isNull()) {
            stack.pop_back();
            end();
            continue;
        }
        stack.back() = n.nextSibling();
        if (n.isElement()) {
            open(n.toElement());
            stack.push_back(n.firstChild());
        } else if (n.isCDATASection() || n.isText()) {
            text(n.nodeValue());
        }
    }
}

} // namespace impl
} // namespace Varnel
