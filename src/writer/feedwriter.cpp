/*
 * Turns a feed into bytes by passing it, with the chosen fallbacks and a result for the problems,
 * to the writing function of one format.
 */
#include "feedwriter.h"

#include "writertools_p.h"

namespace Varnel {

FeedWriter::FeedWriter(Format format)
    : m_format(format)
    , m_fallbacks(NoFallback)
{
}

WriteResult FeedWriter::write(const FeedPtr &feed) const
{
    WriteResult result;
    // A null feed stops here, before it is dereferenced for the context.
    if (!feed)
        return result;
    const impl::WriteContext context{*feed, m_fallbacks, result, impl::sourceFormat(*feed)};
    switch (m_format) {
    case RSS2: result.setData(impl::writeRSS2(context)); break;
    case Atom: result.setData(impl::writeAtom(context)); break;
    case JSONFeed: result.setData(impl::writeJSONFeed(context)); break;
    }
    return result;
}

FeedWriter::Format FeedWriter::formatFromName(const QString &name, bool *ok)
{
    if (ok)
        *ok = true;
    if (name == QLatin1String("rss2"))
        return RSS2;
    if (name == QLatin1String("atom"))
        return Atom;
    if (name == QLatin1String("jsonfeed"))
        return JSONFeed;
    if (ok)
        *ok = false;
    // An unknown name gives RSS2 too, so only ok tells it from "rss2".
    return RSS2;
}

} // namespace Varnel
