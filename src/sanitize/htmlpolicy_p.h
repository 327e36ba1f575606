#ifndef VARNEL_SANITIZE_HTMLPOLICY_P_H
#define VARNEL_SANITIZE_HTMLPOLICY_P_H

// Internal: the policy's record, read by the sanitiser while it walks a tree.

#include "htmlpolicy.h"

#include <gumbo.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QSharedData>

#include <array>

namespace Varnel {

class HtmlPolicy::Private : public QSharedData
{
public:
    Private();

    bool images = true;
    bool dataImages = false;
    bool classes = false;
    bool ids = false;
    QStringList iframeHosts;
    // Indexed by GumboTag; GUMBO_TAG_UNKNOWN is never allowed.
    std::array<bool, GUMBO_TAG_LAST> allowed{};
    std::array<QSet<QByteArray>, GUMBO_TAG_LAST> attributes;
};

namespace impl {

/** True for the elements that go with everything inside them, whatever the policy says. */
bool isDroppedWithContent(GumboTag tag);
/** True for the attributes no policy keeps: handlers, style, srcdoc and the like. */
bool isForbiddenAttribute(QByteArrayView name);
/** True for the attributes whose value is a URL (srcset being a list of them). */
bool isUrlAttribute(QByteArrayView name);

} // namespace impl
} // namespace Varnel

#endif // VARNEL_SANITIZE_HTMLPOLICY_P_H
