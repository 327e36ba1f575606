#include "itemreader.h"

#include "../atom/constants.h"
#include "../core/documentsource.h"
#include "../core/input/charset_p.h"
#include "../core/parseoutcome.h"
#include "../rss2/plainnames_p.h"

#include <QIODevice>
#include <QXmlStreamReader>

namespace Varnel {

namespace {

// How much is read from the device at a time.
constexpr qint64 ChunkSize = 64 * 1024;

// How long a sequential device is waited for when it has nothing to read yet.
constexpr int WaitMsecs = 30000;

void appendEscaped(QString &out, QStringView text, bool attribute)
{
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'>':
            out += QLatin1String("&gt;");
            break;
        case u'"':
            out += attribute ? QLatin1String("&quot;") : QLatin1String("\"");
            break;
        // Written as references so that the XML reader of the small document sees the
        // characters the first one gave, not line ends it would normalise.
        case u'\r':
            out += QLatin1String("&#13;");
            break;
        case u'\n':
            out += attribute ? QLatin1String("&#10;") : QLatin1String("\n");
            break;
        case u'\t':
            out += attribute ? QLatin1String("&#9;") : QLatin1String("\t");
            break;
        default:
            out += c;
        }
    }
}

} // namespace

class ItemReader::Private
{
public:
    enum class State { Start, Items, Whole, Done };
    enum class Format { Unknown, RSS2, Atom };

    QIODevice *device;
    QString url;
    QXmlStreamReader reader;
    State state = State::Start;
    Format format = Format::Unknown;

    // The bytes read so far, kept only until the first item is handed out, so that a
    // document that turns out to need the whole read can still be read whole.
    QByteArray replay;
    bool keepReplay = true;

    // The small document each item is read in: the start tags of the item's ancestors,
    // the feed's own fields, the item, and the end tags.
    QString prefix;
    QString head;
    QString suffix;
    QString itemName; // local name of an item element
    QString itemNamespace;
    QString channelNamespace; // RSS 2: an RSS namespace the channel is in, whose items count too
    bool atItem = false;      // the reader is at the start of an item

    // RSS 2 shows how its item texts are written in its first items: each item is read
    // beside copies of those (their titles and descriptions only), which are read ahead.
    int probedItems = 0;
    bool probed = false;
    QStringList probes;
    QStringList ahead;
    int position = 0; // of the next item to read, in the document

    FeedPtr feed;
    bool feedRead = false;
    FeedPtr whole; // the feed read whole, when it was
    bool readWholly = false; // the whole read was tried
    int wholeIndex = 0;

    int maximum = 0;
    int count = 0;
    ErrorCode error = NoError;
    QString errorMessage;

    Private(QIODevice *d, const QString &u)
        : device(d)
        , url(u)
    {
        reader.setNamespaceProcessing(true);
    }

    QByteArray readChunk();
    bool fill();
    bool restIsMisc();
    QXmlStreamReader::TokenType nextToken();
    bool copyElement(QString &out, QString *probe = nullptr);
    bool isItem() const;
    bool isUnicodeDeclared() const;
    bool takeItem(QString &full, QString *probe);
    void writeStartTag(QString &out) const;
    void readHead();
    ItemPtr readItem();
    void readWhole(int skip);
    void fail(ErrorCode code, const QString &message);
    FeedPtr parseText(const QString &body, ParseOutcome *outcome) const;
};

// The next chunk of the device, kept for the whole read while that may still come; empty
// at the end of the device.
QByteArray ItemReader::Private::readChunk()
{
    if (!device || !device->isOpen())
        return QByteArray();
    QByteArray chunk = device->read(ChunkSize);
    if (chunk.isEmpty() && device->isSequential() && !device->atEnd()) {
        if (device->waitForReadyRead(WaitMsecs))
            chunk = device->read(ChunkSize);
    }
    if (keepReplay)
        replay += chunk;
    return chunk;
}

// Feeds the XML reader the next chunk of the device; false at the end of the device.
bool ItemReader::Private::fill()
{
    const QByteArray chunk = readChunk();
    if (chunk.isEmpty())
        return false;
    reader.addData(chunk);
    return true;
}

// The XML reader ends the document where its root element ends if no more bytes were
// added by then; parse() sees the whole input. True when what the device still holds is
// what may follow a root element (blanks, comments, processing instructions). Anything
// else, or more than MaxRest bytes of it, or text in an encoding with zero bytes in its
// ASCII characters, is left to the whole read to judge.
bool ItemReader::Private::restIsMisc()
{
    constexpr qsizetype MaxRest = 1024 * 1024;
    QByteArray rest;
    for (;;) {
        const QByteArray chunk = readChunk();
        if (chunk.isEmpty())
            break;
        rest += chunk;
        if (rest.size() > MaxRest)
            return false;
    }
    bool blank = true;
    for (const char c : std::as_const(rest)) {
        if (c == '\0')
            return false;
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            blank = false;
    }
    if (blank)
        return true;
    QXmlStreamReader check(QByteArray("<r/>") + rest);
    while (!check.atEnd())
        check.readNext();
    return !check.hasError();
}

// The next token, reading from the device as the reader runs out of bytes. Invalid on
// an XML error or at the end of the bytes.
QXmlStreamReader::TokenType ItemReader::Private::nextToken()
{
    for (;;) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndDocument && !restIsMisc())
            return QXmlStreamReader::Invalid;
        if (token != QXmlStreamReader::Invalid || reader.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            return token;
        if (!fill())
            return token;
    }
}

void ItemReader::Private::writeStartTag(QString &out) const
{
    out += QLatin1Char('<');
    out += reader.qualifiedName();
    const QXmlStreamNamespaceDeclarations declarations = reader.namespaceDeclarations();
    for (const QXmlStreamNamespaceDeclaration &declaration : declarations) {
        out += declaration.prefix().isEmpty() ? QLatin1String(" xmlns") : QLatin1String(" xmlns:");
        out += declaration.prefix();
        out += QLatin1String("=\"");
        appendEscaped(out, declaration.namespaceUri(), true);
        out += QLatin1Char('"');
    }
    const QXmlStreamAttributes attributes = reader.attributes();
    for (const QXmlStreamAttribute &attribute : attributes) {
        out += QLatin1Char(' ');
        out += attribute.qualifiedName();
        out += QLatin1String("=\"");
        appendEscaped(out, attribute.value(), true);
        out += QLatin1Char('"');
    }
    out += QLatin1Char('>');
}

// Writes the element whose start the reader is at, with everything in it, to @p out as
// XML text that reads back to the same tree; to @p probe (when not null) the same with only
// the title and description children. False on an XML error or a premature end.
bool ItemReader::Private::copyElement(QString &out, QString *probe)
{
    int depth = 0;
    int probeEnd = -1; // depth at which the copied child of a probe ends
    QXmlStreamReader::TokenType token = reader.tokenType();
    for (;;) {
        const qsizetype mark = out.size();
        switch (token) {
        case QXmlStreamReader::StartElement:
            if (probe && depth == 1 && (reader.name() == QLatin1String("title") || reader.name() == QLatin1String("description")))
                probeEnd = 1;
            writeStartTag(out);
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            out += QLatin1String("</");
            out += reader.qualifiedName();
            out += QLatin1Char('>');
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA()) {
                // A CDATA section stays one: the mappings read CDATA and escaped text differently.
                out += QLatin1String("<![CDATA[");
                out += reader.text().toString().replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
                out += QLatin1String("]]>");
            } else {
                appendEscaped(out, reader.text(), false);
            }
            break;
        case QXmlStreamReader::Comment:
            out += QLatin1String("<!--");
            out += reader.text();
            out += QLatin1String("-->");
            break;
        case QXmlStreamReader::ProcessingInstruction:
            out += QLatin1String("<?");
            out += reader.processingInstructionTarget();
            if (!reader.processingInstructionData().isEmpty()) {
                out += QLatin1Char(' ');
                out += reader.processingInstructionData();
            }
            out += QLatin1String("?>");
            break;
        case QXmlStreamReader::EntityReference:
            // An entity the reader could not expand: only the whole read handles it.
            return false;
        case QXmlStreamReader::Invalid:
            return false;
        default:
            break;
        }
        if (probe && (depth == 0 || probeEnd >= 0 || (depth == 1 && token == QXmlStreamReader::StartElement)))
            *probe += QStringView(out).mid(mark);
        if (probeEnd >= 0 && depth == probeEnd && token == QXmlStreamReader::EndElement)
            probeEnd = -1;
        if (depth == 0)
            return true;
        token = nextToken();
    }
}

// True when the document declares no encoding or one of the Unicode ones, which the XML
// reader decodes as parse() does. parse() reads any other label through the library's own
// charset table (ISO-8859-1 as windows-1252, say), which the XML reader does not know.
bool ItemReader::Private::isUnicodeDeclared() const
{
    const QStringView label = reader.documentEncoding();
    if (label.isEmpty())
        return true;
    switch (impl::charsetForLabel(label.toLatin1()).encoding) {
    case impl::Encoding::Utf8:
    case impl::Encoding::Utf16:
    case impl::Encoding::Utf16LE:
    case impl::Encoding::Utf16BE:
    case impl::Encoding::Utf32:
    case impl::Encoding::Utf32LE:
    case impl::Encoding::Utf32BE:
        return true;
    case impl::Encoding::Unknown:
    case impl::Encoding::Windows1252:
    case impl::Encoding::Legacy:
        break;
    }
    return false;
}

bool ItemReader::Private::isItem() const
{
    if (reader.name() != itemName)
        return false;
    const QStringView ns = reader.namespaceUri();
    return ns == itemNamespace || (!channelNamespace.isEmpty() && ns == channelNamespace);
}

// Reads the item the reader is at (see copyElement()), then moves on to the next item's
// start or the end of the document; what else the feed holds after its first item is not
// an item and is passed over. False on an XML fault.
bool ItemReader::Private::takeItem(QString &full, QString *probe)
{
    if (!copyElement(full, probe))
        return false;
    atItem = false;
    for (;;) {
        const QXmlStreamReader::TokenType token = nextToken();
        if (token == QXmlStreamReader::StartElement) {
            if (isItem()) {
                atItem = true;
                return true;
            }
            QString skipped;
            if (!copyElement(skipped))
                return false;
        } else if (token == QXmlStreamReader::EndDocument) {
            return true;
        } else if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EntityReference) {
            return false;
        }
    }
}

FeedPtr ItemReader::Private::parseText(const QString &body, ParseOutcome *outcome) const
{
    const QString text = prefix + body + suffix;
    return parse(DocumentSource(text.toUtf8(), url), QString(), outcome);
}

void ItemReader::Private::fail(ErrorCode code, const QString &message)
{
    error = code;
    errorMessage = message.isEmpty() ? ParseOutcome::defaultMessage(code) : message;
    state = State::Done;
}

// Reads the rest of the device (after what was kept of its start) and parses it all;
// the first @p skip items were handed out already.
void ItemReader::Private::readWhole(int skip)
{
    QByteArray bytes;
    if (keepReplay) {
        bytes = replay;
    } else if (device && !device->isSequential() && device->seek(0)) {
        bytes.clear();
    } else {
        fail(NotXml, QStringLiteral("the feed is not well-formed XML past the items already read, and the device cannot be read again"));
        return;
    }
    replay = QByteArray();
    keepReplay = false;
    readWholly = true;
    reader.clear();
    while (device && device->isOpen()) {
        const QByteArray chunk = device->read(ChunkSize);
        if (chunk.isEmpty() && !(device->isSequential() && !device->atEnd() && device->waitForReadyRead(WaitMsecs)))
            break;
        bytes += chunk;
    }
    ParseOutcome outcome;
    whole = parse(DocumentSource(bytes, url), QString(), &outcome);
    if (!whole) {
        fail(outcome.error(), outcome.errorMessage());
        return;
    }
    if (!feed)
        feed = whole;
    feedRead = true;
    wholeIndex = skip;
    state = State::Whole;
}

void ItemReader::Private::readHead()
{
    feedRead = true;
    QXmlStreamReader::TokenType token;
    // Up to the root element.
    do {
        token = nextToken();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::Invalid
            || (token == QXmlStreamReader::StartDocument && !isUnicodeDeclared())) {
            readWhole(0);
            return;
        }
    } while (token != QXmlStreamReader::StartElement);

    // The roots and channels the format parsers look for, found the way they find them.
    const QStringView rootNamespace = reader.namespaceUri();
    if (reader.qualifiedName() == QLatin1String("rss")) {
        format = Format::RSS2;
        itemName = QStringLiteral("item");
        probedItems = RSS2::impl::MaxProbedItems;
    } else if (reader.name() == QLatin1String("feed")
               && (rootNamespace == Atom::atom1Namespace() || rootNamespace == Atom::atom0_3Namespace())) {
        format = Format::Atom;
        itemName = QStringLiteral("entry");
        itemNamespace = rootNamespace.toString();
    } else {
        readWhole(0);
        return;
    }
    const QString rootNs = rootNamespace.toString();
    prefix = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    writeStartTag(prefix);
    suffix = QLatin1String("</") + reader.qualifiedName().toString() + QLatin1Char('>');

    if (format == Format::RSS2) {
        // The channel's start tag joins the ancestors; other children of the root stay
        // where they are, before it.
        for (;;) {
            token = nextToken();
            if (token == QXmlStreamReader::StartElement) {
                if (reader.qualifiedName() == QLatin1String("channel"))
                    break;
                if (!copyElement(prefix)) {
                    readWhole(0);
                    return;
                }
            } else if (token != QXmlStreamReader::Characters && token != QXmlStreamReader::Comment
                       && token != QXmlStreamReader::ProcessingInstruction) {
                readWhole(0);
                return;
            }
        }
        const QString ns = reader.namespaceUri().toString();
        if (RSS2::impl::isRssNamespace(ns) || RSS2::impl::isOwnRootNamespace(ns, u"rss", rootNs))
            channelNamespace = ns;
        writeStartTag(prefix);
        suffix.prepend(QLatin1String("</") + reader.qualifiedName().toString() + QLatin1Char('>'));
    }

    // The feed's own fields: the children before the first item.
    for (;;) {
        token = nextToken();
        if (token == QXmlStreamReader::StartElement) {
            if (isItem()) {
                atItem = true;
                break;
            }
            if (!copyElement(head)) {
                readWhole(0);
                return;
            }
        } else if (token == QXmlStreamReader::Characters) {
            appendEscaped(head, reader.text(), false);
        } else if (token == QXmlStreamReader::EndElement) {
            // A feed without items: what is left must still be well-formed.
            while (token != QXmlStreamReader::EndDocument && token != QXmlStreamReader::Invalid)
                token = nextToken();
            if (token == QXmlStreamReader::Invalid) {
                readWhole(0);
                return;
            }
            break;
        } else if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EntityReference) {
            readWhole(0);
            return;
        }
    }

    feed = parseText(head, nullptr);
    if (!feed) {
        // The whole read decides what the error is.
        readWhole(0);
        return;
    }
    state = State::Items;
}

// The next item from the device, null at the end or when the reader turned to the
// whole read instead.
ItemPtr ItemReader::Private::readItem()
{
    if (!probed) {
        probed = true;
        while (atItem && ahead.size() < probedItems) {
            QString full;
            QString probe;
            if (!takeItem(full, &probe)) {
                readWhole(count);
                return ItemPtr();
            }
            ahead.append(full);
            probes.append(probe);
        }
    }
    QString full;
    if (!ahead.isEmpty()) {
        full = ahead.takeFirst();
    } else if (!atItem) {
        state = State::Done;
        return ItemPtr();
    } else if (!takeItem(full, nullptr)) {
        // The document is broken further on; the whole read gives what parse() gives.
        readWhole(count);
        return ItemPtr();
    }

    // The item among the copies of the first items, at its place in the document.
    const int index = position++;
    QString body = head;
    int at = 0;
    if (index < probes.size()) {
        for (int i = 0; i < probes.size(); ++i)
            body += i == index ? full : probes.at(i);
        at = index;
    } else {
        for (const QString &probe : std::as_const(probes))
            body += probe;
        body += full;
        at = int(probes.size());
    }
    const FeedPtr single = parseText(body, nullptr);
    return single ? single->items().value(at) : ItemPtr();
}

ItemReader::ItemReader(QIODevice *device, const QString &url)
    : d(new Private(device, url))
{
}

ItemReader::~ItemReader()
{
    delete d;
}

FeedPtr ItemReader::feed()
{
    if (!d->feedRead)
        d->readHead();
    return d->feed;
}

ItemPtr ItemReader::next()
{
    if (!d->feedRead)
        d->readHead();
    while (d->maximum <= 0 || d->count < d->maximum) {
        if (d->state == Private::State::Whole) {
            const QList<ItemPtr> items = d->whole->items();
            if (d->wholeIndex >= items.size())
                return ItemPtr();
            ++d->count;
            return items.at(d->wholeIndex++);
        }
        if (d->state != Private::State::Items)
            return ItemPtr();
        const ItemPtr item = d->readItem();
        if (d->state != Private::State::Items)
            continue;
        // From here on the bytes are not read again: an item is out.
        d->keepReplay = false;
        d->replay = QByteArray();
        if (item) {
            ++d->count;
            return item;
        }
    }
    return ItemPtr();
}

void ItemReader::setMaximumItems(int count)
{
    d->maximum = count > 0 ? count : 0;
}

int ItemReader::maximumItems() const
{
    return d->maximum;
}

int ItemReader::itemsRead() const
{
    return d->count;
}

bool ItemReader::isStreaming() const
{
    return !d->readWholly && d->format != Private::Format::Unknown;
}

ErrorCode ItemReader::error() const
{
    return d->error;
}

QString ItemReader::errorMessage() const
{
    return d->error == NoError ? QString() : d->errorMessage;
}

} // namespace Varnel
