/*
 * Serialises a SubscriptionList as an indented OPML 2.0 document in UTF-8. writeOpml() lays out
 * the head and body and hands the outlines to writeOutlines(), which walks the tree depth first,
 * parents before children. Text and attribute values from the list pass through xmlText() before
 * they reach the stream writer.
 */
#include "opmlwriter.h"

#include <QXmlStreamWriter>

namespace Varnel {

namespace {

// XML cannot hold most control characters even as references; they are left out.
QString xmlText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (u < 0x20 && u != 0x9 && u != 0xA && u != 0xD)
            continue;
        if (u == 0xFFFE || u == 0xFFFF)
            continue;
        // A character beyond U+FFFF takes two units, such as D83D DE00 for U+1F600; both are
        // copied and the index moves past the second. A surrogate without its partner is dropped
        // below.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        if (c.isSurrogate())
            continue;
        out += c;
    }
    return out;
}

void writeAttribute(QXmlStreamWriter &writer, const char *name, const QString &value)
{
    // Absent and empty read back alike, so an empty value needs no attribute.
    if (!value.isEmpty())
        writer.writeAttribute(QLatin1String(name), xmlText(value));
}

void writeOutlines(QXmlStreamWriter &writer, const QList<Outline> &outlines)
{
    // An explicit stack: lists nest folders as deep as their authors liked.
    struct Frame
    {
        const QList<Outline> *list;
        qsizetype next;
    };
    QList<Frame> stack{{&outlines, 0}};
    while (!stack.isEmpty()) {
        Frame &frame = stack.last();
        if (frame.next >= frame.list->size()) {
            stack.removeLast();
            // A finished child list closes the outline that owns it. The bottom frame is the
            // top-level list, which has no outline, and its body element is closed by writeOpml().
            if (!stack.isEmpty())
                writer.writeEndElement();
            continue;
        }
        // The index must advance before the push below, because append() may move the frames and
        // leave this reference dangling. The outline itself lives in the caller's list and stays
        // valid.
        const Outline &outline = frame.list->at(frame.next++);
        writer.writeStartElement(QStringLiteral("outline"));
        // text is required, even empty.
        writer.writeAttribute(QStringLiteral("text"), xmlText(outline.text));
        writeAttribute(writer, "type", outline.type);
        writeAttribute(writer, "title", outline.title);
        writeAttribute(writer, "xmlUrl", outline.xmlUrl);
        writeAttribute(writer, "htmlUrl", outline.htmlUrl);
        writeAttribute(writer, "description", outline.description);
        writeAttribute(writer, "language", outline.language);
        writeAttribute(writer, "category", outline.categories.join(QLatin1Char(',')));
        for (const auto &attribute : outline.attributes)
            writer.writeAttribute(attribute.first, xmlText(attribute.second));
        if (outline.children.isEmpty()) {
            writer.writeEndElement();
            continue;
        }
        // The element stays open until the new frame runs out, which nests the children inside it.
        stack.append(Frame{&outline.children, 0});
    }
}

} // namespace

QByteArray writeOpml(const SubscriptionList &list)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument(QStringLiteral("1.0"));
    writer.writeStartElement(QStringLiteral("opml"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    writer.writeStartElement(QStringLiteral("head"));
    // Written ahead of the other head entries, so that readOpml() takes this title, not one kept
    // in head, as the list's own.
    if (!list.title.isEmpty())
        writer.writeTextElement(QStringLiteral("title"), xmlText(list.title));
    for (const auto &element : list.head)
        writer.writeTextElement(element.first, xmlText(element.second));
    writer.writeEndElement();
    writer.writeStartElement(QStringLiteral("body"));
    writeOutlines(writer, list.outlines);
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return bytes;
}

} // namespace Varnel
