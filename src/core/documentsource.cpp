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
        QString errorMsg;
        int errorLine = 0;
        const impl::NestingScan nesting = impl::scanNesting(d->array, MaxNestingDepth);
        if (nesting.tooDeep) {
            qWarning() << QStringLiteral("elements nested deeper than %1 levels").arg(MaxNestingDepth)
                       << "on line" << nesting.line;
            d->domDoc = QDomDocument();
        } else if (!d->domDoc.setContent(d->array, true, &errorMsg, &errorLine)) {
            qWarning() << errorMsg << "on line" << errorLine;
            d->domDoc = QDomDocument();
        }
        d->parsed = true;
    }
    return d->domDoc;
}

} // namespace Varnel
