/*
 * Parses OPML bytes into a SubscriptionList, first as they stand and, if that fails, once more
 * after XML repair. readOpml() runs both passes through readList(), which follows the stream
 * tokens with one stack of element positions and one of unfinished outlines, while setAttribute()
 * sorts an outline's attributes into its fields. looksLikeOpml() stands apart: it inspects the
 * first tag without parsing.
 */
#include "opmlreader.h"

#include "../core/input/xmlrepairer_p.h"

#include <QXmlStreamReader>

namespace Varnel {

namespace {

bool isNamed(QStringView name, const char *expected)
{
    return name.compare(QLatin1String(expected), Qt::CaseInsensitive) == 0;
}

// Exports write the attribute names in every case (xmlurl, XMLURL); the known ones are
// matched in any case and the rest kept as written.
void setAttribute(Outline &outline, const QXmlStreamAttribute &attribute)
{
    const QStringView name = attribute.qualifiedName();
    const QString value = attribute.value().toString();
    if (isNamed(name, "text"))
        outline.text = value;
    else if (isNamed(name, "title"))
        outline.title = value;
    else if (isNamed(name, "xmlUrl"))
        outline.xmlUrl = value;
    else if (isNamed(name, "htmlUrl"))
        outline.htmlUrl = value;
    else if (isNamed(name, "type"))
        outline.type = value;
    else if (isNamed(name, "description"))
        outline.description = value;
    else if (isNamed(name, "language"))
        outline.language = value;
    else if (isNamed(name, "category")) {
        // "News, ,Tech" gives News and Tech: SkipEmptyParts drops only zero-length pieces, so the
        // blank one has to be caught after trimming.
        for (const QString &path : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString trimmed = path.trimmed();
            if (!trimmed.isEmpty())
                outline.categories.append(trimmed);
        }
    } else
        outline.attributes.append({name.toString(), value});
}

// Reads the document with a stream reader: attributes come in the order written, and
// nesting costs no stack.
bool readList(const QByteArray &bytes, SubscriptionList &list, QString *error)
{
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    enum class Where { Before, Root, Head, HeadElement, Body, Outline, Other };
    // One entry per open element, ignored ones included, so each end tag pops exactly the entry
    // its start tag pushed. The stack named open grows only with the entries marked Outline, and
    // the two must stay in step.
    QList<Where> where;
    QList<Outline> open;
    QString headName;
    QString headText;
    bool sawRoot = false;

    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = reader.qualifiedName();
            const Where parent = where.isEmpty() ? Where::Before : where.last();
            // Whatever no branch below places stays Other, and so does its whole subtree, since no
            // branch accepts Other as a parent. An outline beyond the depth limit is dropped this
            // way together with its descendants.
            Where here = Where::Other;
            if (parent == Where::Before) {
                if (!isNamed(name, "opml")) {
                    *error = QStringLiteral("the root element is %1, not opml").arg(name.toString());
                    return false;
                }
                sawRoot = true;
                here = Where::Root;
            } else if (parent == Where::Root && isNamed(name, "head")) {
                here = Where::Head;
            } else if (parent == Where::Root && isNamed(name, "body")) {
                here = Where::Body;
            } else if (parent == Where::Head) {
                here = Where::HeadElement;
                headName = name.toString();
                // One name and one text buffer are enough: elements inside a head element become
                // Other, so two head elements are never collected at once.
                headText.clear();
            } else if ((parent == Where::Body || parent == Where::Outline) && isNamed(name, "outline")
                       && open.size() < impl::MaxRepairedDepth) {
                here = Where::Outline;
                Outline outline;
                for (const QXmlStreamAttribute &attribute : reader.attributes())
                    setAttribute(outline, attribute);
                open.append(outline);
            }
            where.append(here);
        } else if (token == QXmlStreamReader::Characters) {
            // Text can come in several tokens, for example around a child element, so it is
            // appended. Text within that child is not taken, because Other is then on top.
            if (!where.isEmpty() && where.last() == Where::HeadElement)
                headText += reader.text();
        } else if (token == QXmlStreamReader::EndElement) {
            const Where here = where.takeLast();
            if (here == Where::HeadElement) {
                // The first title that is not blank becomes the list's title; a later one is kept
                // among the other head entries.
                if (isNamed(headName, "title") && list.title.isEmpty())
                    list.title = headText.trimmed();
                else
                    list.head.append({headName, headText.trimmed()});
            } else if (here == Where::Outline) {
                // An outline is copied into its parent only once its own children are complete.
                // With B inside A, the end of B finds A still open and joins its children; the end
                // of A finds the stack empty and goes to the top level.
                Outline done = open.takeLast();
                if (open.isEmpty())
                    list.outlines.append(done);
                else
                    open.last().children.append(done);
            }
        }
    }
    // A parse error ends the loop just as the end of the document does, so the two are told apart
    // here.
    if (reader.hasError()) {
        *error = QStringLiteral("line %1, column %2: %3")
                     .arg(reader.lineNumber())
                     .arg(reader.columnNumber())
                     .arg(reader.errorString());
        return false;
    }
    if (!sawRoot) {
        *error = QStringLiteral("no root element");
        return false;
    }
    return true;
}

} // namespace

bool looksLikeOpml(const QByteArray &bytes)
{
    // The first element after any junk text, declaration, comments and DOCTYPE: a blank
    // line or a stray word before the declaration does not hide an export.
    const qsizetype limit = qMin<qsizetype>(bytes.size(), 64 * 1024);
    // Staying below the limit, which is at most the size, also keeps the read of the following
    // byte inside the buffer.
    for (qsizetype at = bytes.indexOf('<'); at >= 0 && at + 1 < limit; at = bytes.indexOf('<', at + 1)) {
        const char next = bytes.at(at + 1);
        if (next == '?' || next == '!' || next == '/')
            continue;
        // Wraps the bytes without copying them. Near the end of the input fewer than four remain,
        // and the shorter piece cannot equal the name.
        return QByteArray::fromRawData(bytes.constData() + at + 1, qMin<qsizetype>(4, bytes.size() - at - 1))
                   .compare("opml", Qt::CaseInsensitive) == 0;
    }
    return false;
}

OpmlReadResult readOpml(const QByteArray &bytes)
{
    OpmlReadResult result;
    QString error;
    if (readList(bytes, result.list, &error)) {
        result.ok = true;
        return result;
    }
    // Exports that are not well-formed get the repair feeds get, and the repairs are said.
    const impl::RepairedXml repaired = impl::repairXml(bytes);
    // The second pass fills a fresh list, which on success replaces whatever the first pass
    // gathered before it stopped.
    SubscriptionList list;
    QString secondError;
    if (!readList(repaired.bytes, list, &secondError)) {
        // The first error is the one reported, since its line and column refer to the bytes the
        // caller gave, not to the repaired ones.
        result.errorMessage = error;
        return result;
    }
    result.ok = true;
    result.list = list;
    result.repairs = repaired.repairs;
    return result;
}

} // namespace Varnel
