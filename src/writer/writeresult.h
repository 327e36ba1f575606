#ifndef VARNEL_WRITER_WRITERESULT_H
#define VARNEL_WRITER_WRITERESULT_H

#include "../core/export.h"

#include <QByteArray>
#include <QList>
#include <QSharedDataPointer>
#include <QString>

namespace Varnel {

/**
 * One thing a written feed does not say as the model did: a required element the model
 * has no value for, or a value the target format cannot carry (dropped) or carries only
 * in another form (changed).
 */
class VARNEL_EXPORT WriteProblem
{
public:
    /** What kind of problem this is. */
    enum Kind {
        /** The format requires the field and the model has no value for it; nothing was written. */
        MissingRequired,
        /** A value was set in the model and the format has no place for it; nothing was written. */
        Dropped,
        /** The value was written, but it reads back differently (markup removed, a character XML forbids removed). */
        Changed,
        /** A documented fallback filled a required field the model left empty. */
        FallbackUsed
    };

    /** A problem of @p kind with @p field ("title", "authors", "enclosures.duration", ...) of item @p item, -1 for the feed. */
    WriteProblem(Kind kind, const QString &field, int item, const QString &detail = QString());

    /** The kind of problem. */
    Kind kind() const { return m_kind; }
    /** The abstract model's name of the field; a dotted name for a part of one ("image.title"). */
    QString field() const { return m_field; }
    /** The index of the item in Feed::items(); -1 when the field is the feed's. */
    int item() const { return m_item; }
    /** Why, in a few words; may be empty. */
    QString detail() const { return m_detail; }
    /** A one-line message, such as "item 3: authors.uri dropped (RSS 2 persons are text)". */
    QString description() const;

private:
    Kind m_kind;
    QString m_field;
    int m_item;
    QString m_detail;
};

/** What FeedWriter::write() made: the bytes and every problem met on the way. */
class VARNEL_EXPORT WriteResult
{
public:
    /** An empty result: no bytes, no problems. */
    WriteResult() = default;

    /** The written document, UTF-8; empty only for a default-constructed result. */
    QByteArray data() const { return m_data; }
    /** Every problem, feed first and then in item order; empty when the model was written whole. */
    QList<WriteProblem> problems() const { return m_problems; }
    /** True when no required element is missing (losses may still be reported). */
    bool isComplete() const;
    /** True when some problem concerns @p field of @p item (-1: the feed); @p field matches itself and its parts ("image" matches "image.title"). */
    bool hasProblem(const QString &field, int item) const;

    /** Sets the written bytes (used by the writers). */
    void setData(const QByteArray &data) { m_data = data; }
    /** Appends @p problem (used by the writers). */
    void addProblem(const WriteProblem &problem) { m_problems.append(problem); }

private:
    QByteArray m_data;
    QList<WriteProblem> m_problems;
};

} // namespace Varnel

#endif // VARNEL_WRITER_WRITERESULT_H
