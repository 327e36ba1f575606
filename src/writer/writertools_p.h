#ifndef VARNEL_WRITER_WRITERTOOLS_P_H
#define VARNEL_WRITER_WRITERTOOLS_P_H

// Internal: what the three writers share: the text forms, dates, the feed's source format
// and the XML output with its namespace declarations and extension elements. Not installed.

#include "feedwriter.h"

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QMultiMap>
#include <QSet>
#include <QString>
#include <QHash>

#include <functional>
#include <optional>

namespace Varnel {
namespace impl {

/** The format a feed was read from, as far as the writers care. */
enum class SourceFormat { Other, RSS2, Atom, JSONFeed };

/** The format of @p feed's specific document. */
SourceFormat sourceFormat(const Feed &feed);

/** What one write needs to hand around. */
struct WriteContext
{
    const Feed &feed;
    FeedWriter::Fallbacks fallbacks;
    WriteResult &result;
    SourceFormat source;

    /** Records a problem. */
    void report(WriteProblem::Kind kind, const QString &field, int item, const QString &detail = QString()) const
    {
        result.addProblem(WriteProblem(kind, field, item, detail));
    }
};

/** True when @p a and @p b list equal persons in the same order. */
bool samePersons(const QList<PersonPtr> &a, const QList<PersonPtr> &b);

/**
 * The feed title to write: the model's, else with TitleFromLink the escaped link
 * (reported), else empty, reported as missing.
 */
QString feedTitleToWrite(const WriteContext &context);

/** Reports every part of the feed's @p image but its URL as dropped, because of @p why. */
void reportImageParts(const WriteContext &context, const Image &image, const QString &why);

/** True when @p id is the "hash:" id the readers derive for @p item's texts. */
bool isDerivedId(const Item &item, const QString &id);

/** True when XML 1.0 can hold every character of @p text. */
bool xmlCanHold(const QString &text);

/**
 * The id to write for @p item, empty when there is none: a derived id counts only with
 * KeepDerivedIds, and ItemIdFromLink may fill it (reported). @p required says whether the
 * format needs one, which decides whether a missing id is reported.
 */
QString itemIdToWrite(const WriteContext &context, const Item &item, int index, bool required);

/**
 * True when the HTML @p html is plain text escaped the way the readers escape text, so
 * that writing @p plain as text reads back as @p html exactly.
 */
bool htmlAsPlainText(const QString &html, QString *plain);

class XmlOut;

/**
 * Writes the iTunes values of a feed made by FeedBuilder as itunes: elements (a parsed
 * feed's own elements go as they are), and reports the fields that RSS 2 and Atom readers
 * fill from them where the model has none (authors, categories, description, image).
 */
void writeItunesFeed(const WriteContext &context, XmlOut &out, const ItunesFeed &values);

/** The same for an item; itunes:duration only when @p withDuration (RSS 2 writes the enclosures' own). */
void writeItunesItem(const WriteContext &context, XmlOut &out, const Item &item, const ItunesItem &values,
                     int index, bool withDuration);

/** Reports @p field changed when @p value has white space around it, which readers trim. */
void reportUntrimmed(const WriteContext &context, const QString &value, const char *field, int item);

/**
 * Writes the channel's Media RSS values of a feed made by FeedBuilder as media: elements
 * (a parsed feed's own elements go as they are). Reports them changed when the reader
 * would not give the same values back, and reports the fields that RSS 2 and Atom readers
 * fill from them where the model has none (categories, image). Returns the values the
 * reader takes from what was written, which the items' media inherit.
 */
MediaDetails writeMediaFeed(const WriteContext &context, XmlOut &out, const MediaDetails &values);

/**
 * The same for an item: its contents, groups and own elements, each level's details() as
 * they are; the effective details are the reader's to derive, from @p channel (what
 * writeMediaFeed() returned) last. The fields filled from them where the model has none
 * are the description, the categories and the enclosures.
 */
void writeMediaItem(const WriteContext &context, XmlOut &out, const Item &item, const MediaItem &values,
                    const MediaDetails &channel, int index);

/**
 * True when @p enclosures are those a reader takes from the Media RSS elements among an
 * item's @p extensions (media:content, media:group), which are written again: the writer
 * then leaves the enclosures to them, so that their play times and the media values stay
 * as they were. @p itunesFillsDurations says that the format's reader gives a media
 * content without a duration the item's itunes:duration.
 */
bool enclosuresFromMedia(const QList<EnclosurePtr> &enclosures, const QMultiMap<QString, QDomElement> &extensions,
                         bool itunesFillsDurations);

/**
 * Reports @p field of @p item changed for @p why, unless a change of it is reported
 * already; @p item is the one being written, whose problems are the last.
 */
void reportChangedOnce(const WriteContext &context, const QString &field, int item, const QString &why);

/**
 * Writes the Podcasting 2.0 values of a feed made by FeedBuilder as podcast: elements (a
 * parsed feed's own elements go as they are), and reports them changed when the reader
 * would not give the same values back (a default it fills in, white space it trims).
 */
void writePodcastFeed(const WriteContext &context, XmlOut &out, const PodcastFeed &values);
/** The same for an item. */
void writePodcastItem(const WriteContext &context, XmlOut &out, const PodcastItem &values, int item);

/**
 * Writes the feed's WebSub hubs and its self URL as links with rel "hub" and "self" in
 * the Atom namespace @p atomNs, as RSS 2 and Atom readers find them.
 */
void writeWebSubLinks(const WriteContext &context, XmlOut &out, const QString &atomNs);

/** True when @p element is an Atom link with rel "hub" or "self", which writeWebSubLinks() writes from the model. */
bool isWebSubLink(const QDomElement &element);

/** Reports @p field changed when the XML readers, which take every URL through QUrl, will read @p url otherwise. */
void checkUrl(const WriteContext &context, const QString &url, const char *field, int item);

/** The shortest digits that read back as @p value, without an exponent, which readers of decimals do not take. */
QString shortestDecimal(double value);

/**
 * A document of its own holding under its root what @p write writes, with @p ns declared
 * as @p prefix: what a reader takes from it, it takes from the same elements in the feed.
 */
QDomDocument writtenAlone(const QString &ns, const QString &prefix, const std::function<void(XmlOut &)> &write);

/** @p time in RFC 822 form, "Wed, 12 May 2004 08:30:00 +0000". */
QString rfc822Date(uint time);
/** @p time in RFC 3339 form, "2004-05-12T08:30:00Z". */
QString rfc3339Date(uint time);

/** A person as the text readers take apart again: "Name <email>", "Name" or "email". */
QString personText(const Person &person);

/** The extension elements an XML writer writes again, for the channel and for each item. */
struct ExtensionsToWrite
{
    QMultiMap<QString, QDomElement> channel;
    QList<QMultiMap<QString, QDomElement>> items;
};

/**
 * The extension elements of @p feed with its @p items: all of them when the feed was read
 * in the format written (@p sameFormat); from another format only those of the podcast
 * vocabularies (iTunes, Media RSS, Podcasting 2.0, in any spelling of their namespaces),
 * which RSS 2 and Atom read alike. RSS 1.0 has no extension map; its channel and items
 * give them from the elements that described them, and where RSS 2 and Atom read a field
 * the RSS 1.0 model left empty from them (authors, categories, a description, media
 * files), that is reported.
 */
ExtensionsToWrite extensionsToWrite(const WriteContext &context, const QList<ItemPtr> &items, bool sameFormat);

/**
 * The elements of @p properties whose key is not in @p written, by key and, under one key,
 * in document order: the same elements give the same order in every run.
 */
QList<QDomElement> extensionElements(const QMultiMap<QString, QDomElement> &properties, const QSet<QString> &written);

/**
 * XML output into a byte array: UTF-8, indented by two blanks, namespaces declared once
 * on the root, text cleaned of what XML cannot hold. Written straight into the bytes:
 * the feeds are large and the escaping is the whole job.
 */
class XmlOut
{
public:
    explicit XmlOut(QByteArray *out);

    /** Adds @p uri with the prefix @p prefix (or a free one) to the root's declarations. */
    void declare(const QString &uri, const QString &prefix);
    /** Declares every namespace used in @p elements and below. */
    void declareAll(const QList<QDomElement> &elements);
    /** Starts the document and its root, declaring what was declared; @p defaultNs may be empty. */
    void startRoot(const QString &defaultNs, const QString &name);
    /** Ends the root and the document. */
    void finish();

    /** Starts @p name in @p ns (empty: no namespace). */
    void start(const QString &ns, const QString &name);
    /** Ends the open element. */
    void end();
    /** Writes an attribute in no namespace; false when characters had to be removed. */
    bool attribute(const QString &name, const QString &value);
    /** Writes an attribute in @p ns. */
    bool attribute(const QString &ns, const QString &name, const QString &value);
    /** Writes text; false when characters had to be removed. */
    bool text(const QString &value);
    /** Writes <name>value</name>; false when characters had to be removed. */
    bool textElement(const QString &ns, const QString &name, const QString &value);
    /** Writes @p element and everything below it, attributes in a fixed order. */
    void element(const QDomElement &element);

private:
    QByteArray qualified(const QString &ns, const QString &name, bool isAttribute);
    void closeStartTag();
    bool escaped(const QString &value, bool inAttribute);

    struct Open
    {
        QByteArray name;
        bool hasElements = false;
        bool hasText = false;
    };

    QByteArray &m_out;
    QList<QPair<QString, QString>> m_declared; // uri, prefix
    QHash<QString, QByteArray> m_prefixes;
    QSet<QString> m_usedPrefixes;
    QString m_defaultNs;
    QList<Open> m_open;
    QByteArray m_pendingDeclaration;
    bool m_startTagOpen = false;
};

/**
 * The elements of one vocabulary, as the typed values' writers write them: attributes only
 * when set, numbers in the forms the typed readers take.
 */
class VocabularyOut
{
public:
    VocabularyOut(XmlOut &xml, const QString &ns) : out(xml), ns(ns) {}

    /** Starts the element @p name of the vocabulary. */
    void start(const char *name) { out.start(ns, QLatin1String(name)); }
    /** Ends the open element. */
    void end() { out.end(); }
    /** Writes the attribute @p name unless @p value is empty. */
    void attribute(const char *name, const QString &value)
    {
        if (!value.isEmpty())
            out.attribute(QLatin1String(name), value);
    }
    /** Writes the attribute @p name as a decimal when @p value is set. */
    void number(const char *name, const std::optional<double> &value)
    {
        if (value)
            out.attribute(QLatin1String(name), shortestDecimal(*value));
    }
    /** Writes the attribute @p name as a whole number when @p value is set. */
    template<typename T>
    void count(const char *name, const std::optional<T> &value)
    {
        if (value)
            out.attribute(QLatin1String(name), QString::number(*value));
    }

    XmlOut &out;
    const QString ns;
};

/** Writes the feed as RSS 2.0. */
QByteArray writeRSS2(const WriteContext &context);
/** Writes the feed as Atom 1.0. */
QByteArray writeAtom(const WriteContext &context);
/** Writes the feed as JSON Feed 1.1. */
QByteArray writeJSONFeed(const WriteContext &context);

} // namespace impl
} // namespace Varnel

#endif // VARNEL_WRITER_WRITERTOOLS_P_H
