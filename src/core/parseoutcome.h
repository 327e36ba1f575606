#ifndef VARNEL_CORE_PARSEOUTCOME_H
#define VARNEL_CORE_PARSEOUTCOME_H

#include "global.h"
#include "xmlrepair.h"

#include <QList>
#include <QSharedDataPointer>
#include <QString>

namespace Varnel {

/**
 * What one parse() call did: its ErrorCode with a one-line message (and, for a document
 * that is not XML, where the XML broke), the format that read it, and the repairs made to
 * an ill-formed feed before it could be read. A value an application can keep; unlike
 * ParserCollection::lastError() it is never overwritten by another parse.
 */
class VARNEL_EXPORT ParseOutcome
{
public:
    /** Success, no format, no message, no repairs. */
    ParseOutcome();
    /** A copy (implicitly shared). */
    ParseOutcome(const ParseOutcome &other);
    /** Frees this copy. */
    ~ParseOutcome();
    /** Makes this a copy of @p other. */
    ParseOutcome &operator=(const ParseOutcome &other);

    /** The result code; NoError when a feed came back. */
    ErrorCode error() const;
    /** error() == NoError. */
    bool isSuccess() const;

    /**
     * One line saying why the parse failed, for example
     * "not XML: line 3, column 7: opening and ending tag mismatch"; empty on success.
     */
    QString errorMessage() const;
    /** Line (1-based) of the XML error for NotXml; 0 when there is no position. */
    int errorLine() const;
    /** Column (1-based) of the XML error for NotXml; 0 when there is no position. */
    int errorColumn() const;

    /** The format name ("rss2", "atom", "rdf", ...) of the parser that read the document; empty when none did. */
    QString format() const;

    /** The repairs made before the document could be read; empty for well-formed input. */
    QList<XmlRepair> repairs() const;
    /** !repairs().isEmpty(). */
    bool wasRepaired() const;

    /** Sets the code, message and XML error position (0 for none). */
    void setError(ErrorCode error, const QString &message, int line = 0, int column = 0);
    /** Sets the format name. */
    void setFormat(const QString &format);
    /** Sets the list of repairs. */
    void setRepairs(const QList<XmlRepair> &repairs);

    /** The message an ErrorCode gets when nothing more is known ("not XML", "no parser accepted the document", ...). */
    static QString defaultMessage(ErrorCode error);

private:
    class Private;
    QSharedDataPointer<Private> d;
};

} // namespace Varnel

#endif // VARNEL_CORE_PARSEOUTCOME_H
