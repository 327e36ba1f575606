/*
 * Reads the Dublin Core properties of one resource. Each accessor pairs the wrapped resource with
 * a term from the shared DublinCoreVocab and lets impl::stringOf() fetch a single text, or
 * impl::stringsOf() the whole list. Nothing is cached in this class, so each call looks the
 * property up again. Only date() interprets the text it finds; the other accessors pass it on as
 * it is.
 */
#include "dublincore.h"

#include "dublincorevocab_p.h"
#include "helpers_p.h"

#include "../core/datetools.h"

namespace Varnel {
namespace RDF {

DublinCore::DublinCore(ResourcePtr resource)
    : ResourceWrapper(resource)
{
}

QString DublinCore::contributor() const
{
    return impl::stringOf(resource(), DublinCoreVocab::self()->contributor());
}

QString DublinCore::coverage() const
{
    return impl::stringOf(resource(), DublinCoreVocab::self()->coverage());
}

QString DublinCore::creator() const
{
    return impl::stringOf(resource(), DublinCoreVocab::self()->creator());
}

uint DublinCore::date() const
{
    // An absent element and an unreadable date both end up as 0, so a caller who must tell them
    // apart cannot do it with this result.
    return parseDate(impl::stringOf(resource(), DublinCoreVocab::self()->date()), ISO8601);
}

QString DublinCore::description() const
{
    return impl::stringOf(resource(), DublinCoreVocab::self()->description());
}

QString DublinCore::format() const
{
    return impl::stringOf(resource(), DublinCoreVocab::self()->format());
}

QString DublinCore::identifier() const
{
    return impl::stringOf(resource(), DublinCoreVocab::self()->identifier());
}

QString DublinCore::language() const
{
    return impl::stringOf(resource(), DublinCoreVocab::self()->language());
}

QString DublinCore::publisher() const
{
    return impl::stringOf(resource(), DublinCoreVocab::self()->publisher());
}

QString DublinCore::relation() const
{
    return impl::stringOf(resource(), DublinCoreVocab::self()->relation());
}

QString DublinCore::rights() const
{
    return impl::stringOf(resource(), DublinCoreVocab::self()->rights());
}

QString DublinCore::source() const
{
    return impl::stringOf(resource(), DublinCoreVocab::self()->source());
}

QString DublinCore::subject() const
{
    return impl::stringOf(resource(), DublinCoreVocab::self()->subject());
}

QString DublinCore::title() const
{
    return impl::stringOf(resource(), DublinCoreVocab::self()->title());
}

QString DublinCore::type() const
{
    return impl::stringOf(resource(), DublinCoreVocab::self()->type());
}

QStringList DublinCore::contributors() const
{
    // The plural accessors use the same term as their singular partners and differ only in the
    // helper: with creators Ann and Bob, creator() gives Ann and creators() gives both.
    return impl::stringsOf(resource(), DublinCoreVocab::self()->contributor());
}

QStringList DublinCore::creators() const
{
    return impl::stringsOf(resource(), DublinCoreVocab::self()->creator());
}

QStringList DublinCore::subjects() const
{
    return impl::stringsOf(resource(), DublinCoreVocab::self()->subject());
}

QString DublinCore::debugInfo() const
{
    QString info;
    // The test is for null, not for empty: an empty value that is not null still gets a line, such
    // as "dc:title: ##", while a null one is left out.
    const auto line = [&info](const char *pattern, const QString &value) {
        if (!value.isNull())
            info += QString::fromLatin1(pattern).arg(value);
    };
    // These lines go through the singular accessors, so of several contributors, creators or
    // subjects only the first is shown.
    line("dc:contributor: #%1#\n", contributor());
    line("dc:coverage: #%1#\n", coverage());
    line("dc:creator: #%1#\n", creator());
    // Shows the parsed time turned back into text, not the text of the element, so an odd spelling
    // of a date cannot be seen here.
    line("dc:date: #%1#\n", dateTimeToString(date()));
    line("dc:description: #%1#\n", description());
    line("dc:format: #%1#\n", format());
    line("dc:identifier: #%1#\n", identifier());
    line("dc:language: #%1#\n", language());
    line("dc:publisher: #%1#\n", publisher());
    line("dc:relation: #%1#\n", relation());
    line("dc:rights: #%1#\n", rights());
    line("dc:source: #%1#\n", source());
    line("dc:subject: #%1#\n", subject());
    line("dc:title: #%1#\n", title());
    line("dc:type: #%1#\n", type());
    return info;
}

} // namespace RDF
} // namespace Varnel
