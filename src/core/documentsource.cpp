#include "documentsource.h"

#include "nestingscan_p.h"

#include <QDebug>
#include <QDomDocument>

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
    QList<XmlRepair> repairs;
    QString errorMessage;
    int errorLine = 0;
    int errorColumn = 0;
    DocumentSource::Mode mode = DocumentSource::Lenient;
    bool parsed = false;
    unsigned int hash = 0;
    bool calculatedHash = false;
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

QDomDocument DocumentSource::asDomDocument() const
{
    if (!d->parsed) {
        const impl::NestingScan nesting = impl::scanNesting(d->array, MaxNestingDepth);
        if (nesting.tooDeep) {
            d->errorMessage = QStringLiteral("elements nested deeper than %1 levels").arg(MaxNestingDepth);
            d->errorLine = nesting.line;
            d->errorColumn = 0;
            qWarning() << d->errorMessage << "on line" << d->errorLine;
            d->domDoc = QDomDocument();
        } else if (!d->domDoc.setContent(d->array, true, &d->errorMessage, &d->errorLine, &d->errorColumn)) {
            qWarning() << d->errorMessage << "on line" << d->errorLine;
            d->domDoc = QDomDocument();
        } else {
            d->errorMessage.clear();
            d->errorLine = 0;
            d->errorColumn = 0;
        }
        d->parsed = true;
    }
    return d->domDoc;
}

DocumentSource::Mode DocumentSource::mode() const
{
    return d->mode;
}

QList<XmlRepair> DocumentSource::repairs() const
{
    asDomDocument();
    return d->repairs;
}

QString DocumentSource::errorMessage() const
{
    asDomDocument();
    return d->errorMessage;
}

int DocumentSource::errorLine() const
{
    asDomDocument();
    return d->errorLine;
}

int DocumentSource::errorColumn() const
{
    asDomDocument();
    return d->errorColumn;
}

} // namespace Varnel
