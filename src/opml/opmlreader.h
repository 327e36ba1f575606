#ifndef VARNEL_OPML_OPMLREADER_H
#define VARNEL_OPML_OPMLREADER_H

#include "subscriptionlist.h"

#include "../core/xmlrepair.h"
#include "../core/export.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace Varnel {

/** What readOpml() made of some bytes. */
struct VARNEL_EXPORT OpmlReadResult
{
    /** True when the bytes were an OPML document (possibly after repairs). */
    bool ok = false;
    /** Why the bytes were not read, in one line; empty when ok. */
    QString errorMessage;
    /** The list; empty when not ok. */
    SubscriptionList list;
    /** What the repair pass changed in bytes that were not well-formed XML; empty for a clean document. */
    QList<XmlRepair> repairs;
};

/**
 * Reads OPML 1.0 or 2.0 bytes into a subscription list: nested outlines, every attribute
 * kept, attribute names of the known ones matched in any case. Bytes that are not
 * well-formed XML (a bare &, HTML entities, blank lines or junk before the declaration)
 * go through the repair pass feeds go through, and the repairs are reported. Not ok
 * when the root is not opml.
 */
VARNEL_EXPORT OpmlReadResult readOpml(const QByteArray &bytes);

/** True when the first element of @p bytes is opml (any case), whatever follows. */
VARNEL_EXPORT bool looksLikeOpml(const QByteArray &bytes);

} // namespace Varnel

#endif // VARNEL_OPML_OPMLREADER_H
