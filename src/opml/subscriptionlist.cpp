/*
 * Sorts the outlines of a subscription list into feeds to subscribe to and outlines to report.
 * subscriptions() and issues() each run the same depth-first walk from scratch and keep one half
 * of its result, so calling both walks the tree twice. Within a walk, the position and folder
 * stacks are shared by the levels of the recursion, and the set of URLs seen spans the whole tree.
 */
#include "subscriptionlist.h"

#include <QSet>
#include <QUrl>

namespace Varnel {

namespace {

bool isHttpUrl(const QString &url)
{
    // Text without a scheme, such as "feed.xml", yields an empty scheme here and is therefore
    // refused by the test below.
    const QString scheme = QUrl(url.trimmed(), QUrl::TolerantMode).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// One walk decides both what is subscribed to and what is skipped, so the two always
// agree.
struct Walk
{
    QList<Subscription> subscriptions;
    QList<OutlineIssue> issues;
    QSet<QString> seen;

    void visit(const QList<Outline> &outlines, QList<int> &position, QStringList &folder)
    {
        for (qsizetype i = 0; i < outlines.size(); ++i) {
            const Outline &outline = outlines.at(i);
            // Pushed before the checks, so an issue carries the full path of indexes: the second
            // outline inside the first top-level one is 0, 1.
            position.append(int(i));
            const QString path = (folder + QStringList{outline.displayName()}).join(QLatin1Char('/'));
            const QString url = outline.xmlUrl.trimmed();
            if (url.isEmpty()) {
                // An outline with children but no URL is a plain folder and goes into neither
                // list.
                if (outline.children.isEmpty())
                    issues.append(OutlineIssue{OutlineIssue::NoXmlUrl, position, path, outline.xmlUrl});
            } else if (!isHttpUrl(url)) {
                issues.append(OutlineIssue{OutlineIssue::NotHttpUrl, position, path, outline.xmlUrl});
            } else if (seen.contains(url)) {
                // URLs are compared as trimmed text, case included, so two spellings of one
                // address count as two feeds.
                issues.append(OutlineIssue{OutlineIssue::Duplicate, position, path, outline.xmlUrl});
            } else {
                seen.insert(url);
                subscriptions.append(Subscription{outline, folder});
            }
            // Children are visited whatever became of the outline itself; a feed or a reported
            // outline with children still acts as their folder.
            if (!outline.children.isEmpty()) {
                folder.append(outline.displayName());
                visit(outline.children, position, folder);
                folder.removeLast();
            }
            // Each level must pop what it pushed, or the following siblings would get wrong
            // positions.
            position.removeLast();
        }
    }

    explicit Walk(const SubscriptionList &list)
    {
        QList<int> position;
        QStringList folder;
        visit(list.outlines, position, folder);
    }
};

} // namespace

QString OutlineIssue::reasonDescription(Reason reason)
{
    switch (reason) {
    case NoXmlUrl: return QStringLiteral("no xmlUrl");
    case NotHttpUrl: return QStringLiteral("not an http(s) URL");
    case Duplicate: return QStringLiteral("duplicate");
    }
    return QString();
}

QString OutlineIssue::description() const
{
    switch (reason) {
    case NoXmlUrl: return QStringLiteral("%1: no xmlUrl").arg(path);
    case NotHttpUrl: return QStringLiteral("%1: xmlUrl %2 is not http(s)").arg(path, xmlUrl);
    case Duplicate: return QStringLiteral("%1: duplicate of an earlier %2").arg(path, xmlUrl);
    }
    return QString();
}

QString SubscriptionList::headValue(const QString &name) const
{
    if (name == QLatin1String("title"))
        return title;
    for (const auto &pair : head) {
        if (pair.first == name)
            return pair.second;
    }
    return QString();
}

QList<Subscription> SubscriptionList::subscriptions() const
{
    return Walk(*this).subscriptions;
}

QList<OutlineIssue> SubscriptionList::issues() const
{
    return Walk(*this).issues;
}

bool SubscriptionList::operator==(const SubscriptionList &other) const
{
    return title == other.title && head == other.head && outlines == other.outlines;
}

} // namespace Varnel
