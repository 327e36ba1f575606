#ifndef VARNEL_CORE_DOCUMENTSOURCE_H
#define VARNEL_CORE_DOCUMENTSOURCE_H

#include "varnel_export.h"

#include <QByteArray>
#include <QSharedPointer>
#include <QString>

class QDomDocument;

namespace Varnel {

/**
 * The bytes of one feed document together with the URL they came from.
 *
 * The DOM and the content hash are computed on first request and cached; copies share
 * the cache, so a source and all its copies belong to one thread at a time.
 */
class VARNEL_EXPORT DocumentSource
{
public:
    /** An empty source: no bytes, no URL, a null DOM and hash 0. */
    DocumentSource();

    /** Keeps (shared) copies of @p source and @p url; nothing is parsed or hashed yet. */
    DocumentSource(const QByteArray &source, const QString &url);

    /** Shares the other source's bytes and caches. */
    DocumentSource(const DocumentSource &other);
    /** Drops this handle's reference to the shared bytes and caches. */
    ~DocumentSource();
    /** Shares the other source's bytes and caches. */
    DocumentSource &operator=(const DocumentSource &other);

    /** The bytes, unchanged (an implicitly shared copy). */
    QByteArray asByteArray() const;

    /** The number of bytes. */
    int size() const;

    /**
     * djb2 hash of the bytes up to the first zero byte; 0 for empty bytes.
     * Computed once and cached.
     */
    unsigned int hash() const;

    /** The URL given at construction; may be empty. */
    QString url() const;

    /**
     * The document parsed with namespace processing, parsed on first call and cached.
     * A null QDomDocument when the bytes are not well-formed XML, or nest elements deeper
     * than 4096 levels; the failure is logged once as a warning. The returned handle
     * shares the cached node tree.
     */
    QDomDocument asDomDocument() const;

private:
    class Private;
    QSharedPointer<Private> d;
};

} // namespace Varnel

#endif // VARNEL_CORE_DOCUMENTSOURCE_H
