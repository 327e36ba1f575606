/*
 * Reads an item's fields from the graph and turns its title and description into HTML. The raw
 * getters look up one term each on the shared resource; title() and description() then combine
 * that text with the document's verdict on how its items are written.
 */
#include "item.h"

#include "contentvocab_p.h"
#include "document.h"
#include "dublincore.h"
#include "helpers_p.h"
#include "rssvocab_p.h"

#include "../core/specificitemvisitor.h"
#include "../core/tools.h"

namespace Varnel {
namespace RDF {

Item::Item() = default;

// The pointer to the document is a strong one, so an item kept by a caller keeps its document
// alive.
Item::Item(ResourcePtr resource, DocumentPtr doc)
    : ResourceWrapper(resource)
    , m_doc(doc)
{
}

Item::Item(const Item &other) = default;
Item::~Item() = default;
Item &Item::operator=(const Item &other) = default;

bool Item::accept(SpecificItemVisitor *visitor)
{
    return visitor->visitRDFItem(this);
}

QString Item::rawTitle() const
{
    return impl::stringOf(resource(), RSSVocab::self()->title());
}

QString Item::title() const
{
    if (!m_doc)
        return rawTitle();
    bool containsMarkup = false;
    m_doc->itemTitleFormat(&containsMarkup);
    // RSS 1.0 has no CDATA detection: the graph keeps no trace of how the text was written.
    // A value holding markup or an entity reference is HTML whatever the first items say.
    const QString raw = rawTitle();
    // Either test is enough. Once the document reports markup, a plain title is treated as HTML
    // too.
    return normalize(raw, false, containsMarkup || stringContainsMarkup(raw));
}

QString Item::rawDescription() const
{
    return impl::stringOf(resource(), RSSVocab::self()->description());
}

QString Item::description() const
{
    if (!m_doc)
        return rawDescription();
    bool containsMarkup = false;
    m_doc->itemDescriptionFormat(&containsMarkup);
    const QString raw = rawDescription();
    // Descriptions have a verdict of their own, so a feed may combine plain titles with HTML
    // descriptions.
    return normalize(raw, false, containsMarkup || stringContainsMarkup(raw));
}

QString Item::link() const
{
    return impl::stringOf(resource(), RSSVocab::self()->link());
}

QString Item::encodedContent() const
{
    return impl::stringOf(resource(), ContentVocab::self()->encoded());
}

DublinCore Item::dublinCore() const
{
    return DublinCore(resource());
}

QString Item::debugInfo() const
{
    QString info = impl::dumpBegin("Item");
    // Prints the normalised title, not the raw text of the graph.
    impl::appendLine(info, "title: #", title());
    impl::appendLine(info, "link: #", link());
    impl::appendLine(info, "description: #", description());
    impl::appendLine(info, "content:encoded: #", encodedContent());
    info += dublinCore().debugInfo();
    info += impl::dumpEnd("Item");
    return info;
}

} // namespace RDF
} // namespace Varnel
