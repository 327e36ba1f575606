/*
 * Stores the result of a parse in a shared private object that copies of ParseOutcome have in
 * common until one is changed. Getters read it through const access, while setters go through the
 * non-const pointer, which detaches first, so earlier copies keep their values.
 */
#include "parseoutcome.h"

namespace Varnel {

// The QSharedData base holds the reference count; the initial values describe a success.
class ParseOutcome::Private : public QSharedData
{
public:
    ErrorCode error = NoError;
    QString message;
    int line = 0;
    int column = 0;
    QString format;
    QList<XmlRepair> repairs;
};

ParseOutcome::ParseOutcome()
    : d(new Private)
{
}

// Defaulted here because QSharedDataPointer needs the complete Private to copy or delete it.
ParseOutcome::ParseOutcome(const ParseOutcome &other) = default;
ParseOutcome::~ParseOutcome() = default;
ParseOutcome &ParseOutcome::operator=(const ParseOutcome &other) = default;

ErrorCode ParseOutcome::error() const
{
    return d->error;
}

bool ParseOutcome::isSuccess() const
{
    return d->error == NoError;
}

QString ParseOutcome::errorMessage() const
{
    return d->message;
}

int ParseOutcome::errorLine() const
{
    return d->line;
}

int ParseOutcome::errorColumn() const
{
    return d->column;
}

QString ParseOutcome::format() const
{
    return d->format;
}

QList<XmlRepair> ParseOutcome::repairs() const
{
    return d->repairs;
}

bool ParseOutcome::wasRepaired() const
{
    return !d->repairs.isEmpty();
}

void ParseOutcome::setError(ErrorCode error, const QString &message, int line, int column)
{
    // All four fields are replaced together, so no position from an earlier error survives.
    d->error = error;
    d->message = message;
    d->line = line;
    d->column = column;
}

void ParseOutcome::setFormat(const QString &format)
{
    d->format = format;
}

void ParseOutcome::setRepairs(const QList<XmlRepair> &repairs)
{
    d->repairs = repairs;
}

QString ParseOutcome::defaultMessage(ErrorCode error)
{
    switch (error) {
    case NoError:
        return QString();
    case LoadAborted:
        return QStringLiteral("loading aborted");
    case NotModified:
        return QStringLiteral("not modified");
    case RetrievalFailed:
        return QStringLiteral("retrieval failed");
    case NotXml:
        return QStringLiteral("not XML");
    case NoParserAccepted:
        return QStringLiteral("no parser accepted the document");
    case InvalidDocument:
        return QStringLiteral("invalid document");
    }
    // Reached only by a value without a case above; it puts the number in the text.
    return QStringLiteral("error %1").arg(int(error));
}

} // namespace Varnel
