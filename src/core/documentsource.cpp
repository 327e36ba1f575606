#include "documentsource.h"
#include "documentsource_p.h"

#include "jsonfeedversion_p.h"
#include "logging_p.h"
#include "valuerepair_p.h"
#include "xmltree_p.h"
#include "input/decoding_p.h"
#include "input/feedsniff_p.h"
#include "input/nestingscan_p.h"
#include "input/repairdecision_p.h"
#include "input/repairlog_p.h"
#include "input/xmlrepairer_p.h"

#include <QDebug>
#include <QDomDocument>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace Varnel {

namespace {

// No real feed nests elements anywhere near this deep, while the DOM gets slow (and
// recursive code over it risky) well before hostile depths: deeper documents are
// refused before the DOM is built and reported as not well-formed.
constexpr int MaxNestingDepth = 4096;

} // namespace

class DocumentSource::Private
{
public:
    QByteArray array;
    QString url;
    QDomDocument domDoc;
    QJsonObject json;
    bool jsonParsed = false;
    QList<XmlRepair> repairs;
    QString errorMessage;
    int errorLine = 0;
    int errorColumn = 0;
    DocumentSource::Mode mode = DocumentSource::Lenient;
    bool parsed = false;
    unsigned int hash = 0;
    bool calculatedHash = false;

    // The streaming read: the element tree, when the bytes can be read without the DOM
    // (tried once), and whether that showed them free of repairs and errors.
    bool throughDom = false;
    bool treeTried = false;
    bool clean = false;
    std::shared_ptr<const impl::XmlTree> tree;
};

DocumentSource::DocumentSource()
    : d(new Private)
{
    d->parsed = true;
    d->calculatedHash = true;
}

DocumentSource::DocumentSource(const QByteArray &source, const QString &url)
    : d(new Private)
{
    d->array = source;
    d->url = url;
}

DocumentSource::DocumentSource(const QByteArray &source, const QString &url, Mode mode)
    : DocumentSource(source, url)
{
    d->mode = mode;
}

DocumentSource::DocumentSource(const DocumentSource &other) = default;
DocumentSource::~DocumentSource() = default;
DocumentSource &DocumentSource::operator=(const DocumentSource &other) = default;

QByteArray DocumentSource::asByteArray() const
{
    return d->array;
}

int DocumentSource::size() const
{
    return int(d->array.size());
}

unsigned int DocumentSource::hash() const
{
    if (!d->calculatedHash) {
        if (d->array.isEmpty()) {
            d->hash = 0;
        } else {
            // djb2 over the bytes as a C string: a zero byte ends the input, so the
            // rest of a UTF-16 document does not contribute.
            quint32 value = 5381;
            for (const char c : std::as_const(d->array)) {
                const auto byte = static_cast<unsigned char>(c);
                if (byte == 0)
                    break;
                value = value * 33u + byte;
            }
            d->hash = value;
        }
        d->calculatedHash = true;
    }
    return d->hash;
}

QString DocumentSource::url() const
{
    return d->url;
}

namespace {

struct XmlParse
{
    QDomDocument doc;
    QString message;
    int line = 0;
    int column = 0;
    bool tooDeep = false;
};

// Bytes into a namespace-aware DOM, refusing documents nested too deep before the DOM is
// built. A null document on failure, with the reason.
XmlParse parseXml(const QByteArray &bytes)
{
    XmlParse result;
    const impl::NestingScan nesting = impl::scanNesting(bytes, MaxNestingDepth);
    if (nesting.tooDeep) {
        result.message = QStringLiteral("elements nested deeper than %1 levels").arg(MaxNestingDepth);
        result.line = nesting.line;
        result.tooDeep = true;
    } else if (!result.doc.setContent(bytes, true, &result.message, &result.line, &result.column)) {
        result.doc = QDomDocument();
    } else {
        result.message.clear();
        result.line = 0;
        result.column = 0;
    }
    return result;
}

// Why JSON gives no DOM, and whether it is a JSON Feed at all.
QString jsonMessage(const QJsonDocument &json, const QJsonParseError &error)
{
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("JSON, but not a JSON Feed: it does not parse (%1 at byte %2)")
            .arg(error.errorString())
            .arg(error.offset);
    if (!json.isObject())
        return QStringLiteral("JSON, but not a JSON Feed: the top level is no object");
    if (impl::isJsonFeedVersion(json.object().value(QLatin1String("version")).toString()))
        return QStringLiteral("a JSON Feed, not XML");
    return QStringLiteral("JSON, but not a JSON Feed: no \"version\" naming JSON Feed 1.0 or 1.1");
}

} // namespace

QDomDocument DocumentSource::asDomDocument() const
{
    if (d->parsed)
        return d->domDoc;
    d->parsed = true;

    // JSON (a JSON Feed, say) cannot be XML: no DOM is built for it, and it is no XML
    // failure worth a warning.
    if (impl::looksLikeJson(d->array)) {
        // The JSON Feed parser reads the same object: parse the bytes once for both, since
        // the parse is most of what reading a JSON Feed costs.
        if (d->jsonParsed && !d->json.isEmpty()) {
            d->errorMessage = jsonMessage(QJsonDocument(d->json), QJsonParseError());
            return d->domDoc;
        }
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(d->array, &error);
        if (!d->jsonParsed) {
            d->jsonParsed = true;
            if (impl::looksLikeJsonObject(d->array))
                d->json = json.object();
        }
        d->errorMessage = jsonMessage(json, error);
        return d->domDoc;
    }
    if (d->array.trimmed().isEmpty()) {
        d->errorMessage = QStringLiteral("empty document");
        return d->domDoc;
    }

    const bool lenient = d->mode == Lenient;
    // A declared charset is read through the library's one label table, as a served one
    // is: the XML parser gets UTF-8 whenever the bytes are valid in the declared charset.
    // A Strict source reads the bytes exactly as XML says.
    impl::RepairLog decodingLog;
    const QByteArray forParser = lenient ? impl::bytesForParser(d->array, decodingLog) : d->array;
    XmlParse strict = parseXml(forParser);
    // Well-formed bytes are read as they are, unless they are a feed whose DOM silently
    // lost part of them (entities a DOCTYPE does not declare) or Atom without its
    // namespace. Ill-formed ones get one repair pass, but only when they look like a
    // feed: an HTML page must stay NotXml so that its feed link can be discovered.
    // A document refused for its depth stays refused: no repair makes it a feed worth
    // reading, and the bound must hold whatever the bytes look like.
    const bool repair = lenient && !strict.tooDeep
        && (strict.doc.isNull() ? impl::looksLikeFeed(d->array)
                                : impl::needsRepairAfterStrictParse(d->array, strict.doc));
    if (repair) {
        const impl::RepairedXml repaired = impl::repairXml(d->array);
        XmlParse second = parseXml(repaired.bytes);
        if (!second.doc.isNull()) {
            d->domDoc = second.doc;
            d->repairs = repaired.repairs;
            if (impl::mayHoldRepairableValues(repaired.bytes))
                d->repairs += impl::repairTextValues(d->domDoc, impl::readAsWindows1252(d->repairs));
            return d->domDoc;
        }
    }

    if (strict.doc.isNull()) {
        qCDebug(impl::lcParse) << "not XML:" << strict.message << "on line" << strict.line;
    } else {
        d->repairs = decodingLog.takeRecords();
        if (lenient && impl::mayHoldRepairableValues(forParser))
            d->repairs += impl::repairTextValues(strict.doc, impl::readAsWindows1252(d->repairs));
    }
    d->domDoc = strict.doc;
    d->errorMessage = strict.message;
    d->errorLine = strict.line;
    d->errorColumn = strict.column;
    return d->domDoc;
}

QJsonObject impl::DocumentSourceJson::object(const DocumentSource &source)
{
    DocumentSource::Private &d = *source.d;
    if (!d.jsonParsed) {
        d.jsonParsed = true;
        if (impl::looksLikeJsonObject(d.array))
            d.json = QJsonDocument::fromJson(d.array).object();
    }
    return d.json;
}

DocumentSource::Mode DocumentSource::mode() const
{
    return d->mode;
}

void DocumentSource::setReadThroughDom(bool throughDom)
{
    d->throughDom = throughDom;
}

bool DocumentSource::readsThroughDom() const
{
    return d->throughDom;
}

// Bytes the streaming read took are known to need no repair and to parse: what the DOM
// would report of them is known without building it.
QList<XmlRepair> DocumentSource::repairs() const
{
    if (!d->parsed && d->clean)
        return {};
    asDomDocument();
    return d->repairs;
}

QString DocumentSource::errorMessage() const
{
    if (!d->parsed && d->clean)
        return QString();
    asDomDocument();
    return d->errorMessage;
}

int DocumentSource::errorLine() const
{
    if (!d->parsed && d->clean)
        return 0;
    asDomDocument();
    return d->errorLine;
}

int DocumentSource::errorColumn() const
{
    if (!d->parsed && d->clean)
        return 0;
    asDomDocument();
    return d->errorColumn;
}

namespace {

// The local name of the first element of @p bytes when a plain look can tell it: after an
// optional UTF-8 byte order mark, white space, the XML declaration, comments and
// processing instructions. Empty for anything else (a document type declaration, UTF-16,
// no element).
QByteArrayView rootLocalName(QByteArrayView bytes)
{
    qsizetype i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const qsizetype n = bytes.size();
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (i < n) {
        if (isSpace(bytes[i])) {
            ++i;
            continue;
        }
        const QByteArrayView rest = bytes.sliced(i);
        if (rest.startsWith("<?") || rest.startsWith("<!--")) {
            const bool pi = rest.startsWith("<?");
            const qsizetype end = rest.indexOf(pi ? QByteArrayView("?>") : QByteArrayView("-->"));
            if (end < 0)
                return {};
            i += end + (pi ? 2 : 3);
            continue;
        }
        if (!rest.startsWith('<') || rest.startsWith("<!"))
            return {};
        qsizetype end = 1;
        qsizetype local = 1;
        while (end < rest.size() && !isSpace(rest[end]) && rest[end] != '/' && rest[end] != '>') {
            if (rest[end] == ':')
                local = end + 1;
            ++end;
        }
        return rest.sliced(local, end - local);
    }
    return {};
}

} // namespace

std::shared_ptr<const impl::XmlTree> impl::DocumentSourceTree::tree(const DocumentSource &source,
                                                                    QLatin1StringView rootName)
{
    DocumentSource::Private &d = *source.d;
    // A DOM already built is read as it is; a source told to read through the DOM never
    // gets a tree.
    if (d.throughDom || d.parsed)
        return nullptr;
    if (d.treeTried)
        return d.tree;
    // Only the format that asks reads the tree: a document of another needs its DOM, and
    // building a tree first would only add to that.
    if (rootLocalName(d.array) != QByteArrayView(rootName.data(), rootName.size()))
        return nullptr;
    d.treeTried = true;
    if (impl::looksLikeJson(d.array) || d.array.trimmed().isEmpty())
        return nullptr;

    // Only bytes the DOM would read as they are, with nothing to repair or report: every
    // other document goes the DOM's way, repairs and errors included.
    impl::RepairLog decodingLog;
    const bool lenient = d.mode == DocumentSource::Lenient;
    const QByteArray forParser = lenient ? impl::bytesForParser(d.array, decodingLog) : d.array;
    if (!decodingLog.takeRecords().isEmpty())
        return nullptr;
    if (impl::scanNesting(forParser, MaxNestingDepth).tooDeep)
        return nullptr;
    auto tree = std::make_shared<impl::XmlTree>();
    if (!tree->build(forParser))
        return nullptr;
    if (lenient && impl::needsRepairAfterStrictParse(*tree))
        return nullptr;
    // A value the DOM's repair would change (text encoded twice, C1 controls) is reported
    // with its line: that document is read through the DOM.
    if (lenient && impl::mayHoldRepairableValues(forParser) && impl::wouldRepairTextValues(*tree))
        return nullptr;
    d.clean = true;
    d.tree = std::move(tree);
    return d.tree;
}

void impl::DocumentSourceTree::release(const DocumentSource &source)
{
    source.d->tree.reset();
}

} // namespace Varnel
