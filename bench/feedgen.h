#ifndef VARNEL_BENCH_FEEDGEN_H
#define VARNEL_BENCH_FEEDGEN_H

// Deterministic generator of realistic feeds for the benchmark: about 3 KB per item,
// with the elements that blog and podcast feeds commonly carry.

#include <QByteArray>
#include <QList>
#include <QString>

namespace VarnelBench {

/** The feed formats the generator writes. */
enum class FeedFormat {
    Rss2,  ///< RSS 2.0 with dc:creator, content:encoded, categories, enclosures, guids
    Atom,  ///< Atom 1.0 with authors, categories, html content and summaries, links
    Rdf,   ///< RSS 1.0 (RDF/XML) with an rdf:Seq, dc:date, dc:creator, content:encoded
    JsonFeed ///< JSON Feed 1.1 with authors, tags, html content, summaries, attachments
};

/** Every format, in the order the library registers its parsers. */
QList<FeedFormat> allFeedFormats();

/** The library's name for @p format: "rss2", "atom", "rdf" or "jsonfeed". */
QString feedFormatName(FeedFormat format);

/** Sets @p format from a name of feedFormatName(); false (format untouched) for others. */
bool feedFormatFromName(const QString &name, FeedFormat *format);

/**
 * A well-formed UTF-8 feed of @p format with @p items items (0 or more). The same
 * arguments always give the same bytes, on every platform and in every locale.
 */
QByteArray generateFeed(FeedFormat format, int items);

/**
 * A well-formed UTF-8 RSS 2 podcast with @p items episodes (0 or more): the channel and
 * each episode carry the iTunes, Podcasting 2.0 and Media RSS elements podcast hosts
 * write (durations, episode numbers, transcripts, chapters, persons, value blocks,
 * alternate enclosures, media contents). Deterministic like generateFeed().
 */
QByteArray generatePodcastFeed(int items);

} // namespace VarnelBench

#endif // VARNEL_BENCH_FEEDGEN_H
