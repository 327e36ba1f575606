#ifndef VARNEL_OPML_SUBSCRIPTIONLIST_H
#define VARNEL_OPML_SUBSCRIPTIONLIST_H

#include "outline.h"

#include "../core/export.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace Varnel {

/** Why an outline is not a feed to subscribe to. */
struct VARNEL_EXPORT OutlineIssue
{
    /** The reasons. */
    enum Reason {
        /** Neither a feed nor a folder: no xmlUrl and nothing inside. */
        NoXmlUrl,
        /** The xmlUrl is not an http or https URL. */
        NotHttpUrl,
        /** An earlier outline has the same xmlUrl. */
        Duplicate
    };

    /** Why the outline was skipped. */
    Reason reason = NoXmlUrl;
    /** Where the outline is: the index at each level from the body down. */
    QList<int> position;
    /** The folders above it and its own name, such as "Tech/News/Slashdot". */
    QString path;
    /** Its xmlUrl as written; may be empty. */
    QString xmlUrl;

    /** A one-line message, such as "Tech/Slashdot: xmlUrl ftp://x is not http(s)". */
    QString description() const;
    /** The reason in words ("no xmlUrl", "not an http(s) URL", "duplicate"). */
    static QString reasonDescription(Reason reason);
};

/** A feed to subscribe to, with the folders it is filed in. */
struct VARNEL_EXPORT Subscription
{
    /** The outline that names the feed. */
    Outline outline;
    /** The names of the folders above it, outermost first; empty at the top level. */
    QStringList folder;
};

/**
 * A subscription list (an OPML document): its head and its tree of outlines, exactly as
 * read, and what an import should skip. Write it with writeOpml().
 */
struct VARNEL_EXPORT SubscriptionList
{
    /** The list's title; empty when not given. */
    QString title;
    /** The other head elements (dateCreated, ownerName, ...), name and text, in document order. */
    QList<QPair<QString, QString>> head;
    /** The outlines of the body, in order. */
    QList<Outline> outlines;

    /** The text of head element @p name (title included); a null string when absent. */
    QString headValue(const QString &name) const;
    /**
     * The feeds to subscribe to, depth first: outlines with an http(s) xmlUrl, each URL
     * once (the first occurrence). What is left out is what issues() lists.
     */
    QList<Subscription> subscriptions() const;
    /** The outlines subscriptions() leaves out and why, in document order; folders are not listed. */
    QList<OutlineIssue> issues() const;

    /** True when both lists are the same, head and tree. */
    bool operator==(const SubscriptionList &other) const;
};

} // namespace Varnel

#endif // VARNEL_OPML_SUBSCRIPTIONLIST_H
