// The typed iTunes, Media RSS and Podcasting 2.0 values: how texts become numbers, truth
// values and durations, the defaults, malformed values, lookup by namespace URI, the
// Media RSS inheritance, URL resolution, and the chapters file reader.

#include <varnel/core/chapters.h>
#include <varnel/core/documentsource.h>
#include <varnel/core/feed.h>
#include <varnel/core/item.h>
#include <varnel/core/parsercollection.h>

#include <QtTest>

using namespace Varnel;

// Q_DECLARE_METATYPE makes the type known to Qt's meta-type system, through which QTest::addColumn
// and QFETCH pass values from the data tables to the tests. The macro specializes a Qt template in
// the global namespace, so these lines must stay outside the anonymous namespace below.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<bool>)

namespace {

// The parser recognizes a module by its namespace URI, so these strings must be spellings it
// accepts. They are char arrays: in a concatenation with string literals, one operand has to be a
// QByteArray already, or the expression does not compile.
const char itunesNs[] = "http://www.itunes.com/dtds/podcast-1.0.dtd";
const char podcastNs[] = "https://podcastindex.org/namespace/1.0";
// This is the spelling with the trailing slash. mediaNamespaceWithoutSlash() and
// namespaceSpellings() cover the form without it.
const char mediaNs[] = "http://search.yahoo.com/mrss/";

// Builds a complete RSS 2.0 document with one item and binds the prefixes itunes, podcast and
// media for both fragments. The fragments are inserted unescaped, so callers pass well-formed
// markup and write an ampersand as an entity. The two titles are plain RSS and belong to no typed
// module.
QByteArray rss(const QByteArray &channel, const QByteArray &item)
{
    return QByteArray("<?xml version=\"1.0\"?>\n<rss version=\"2.0\" xmlns:itunes=\"") + itunesNs
        + "\" xmlns:podcast=\"" + podcastNs + "\" xmlns:media=\"" + mediaNs + "\"><channel><title>t</title>"
        + channel + "<item><title>i</title>" + item + "</item></channel></rss>";
}

// The second argument gives the bytes a source URL, as if they had been downloaded. The result can
// be null, so tests check the pointer before they use it.
FeedPtr parseBytes(const QByteArray &bytes)
{
    return parse(DocumentSource(bytes, QStringLiteral("http://example.com/feed.xml")));
}

// Takes the item fragment first and the channel fragment second, the reverse of rss(), so that
// most tests can leave the channel out. A null pointer stands for both a failed parse and a feed
// without items. The local feed pointer is gone on return, so callers work with the item alone.
ItemPtr firstItem(const QByteArray &item, const QByteArray &channel = QByteArray())
{
    const FeedPtr feed = parseBytes(rss(channel, item));
    if (!feed || feed->items().isEmpty())
        return ItemPtr();
    return feed->items().first();
}

// Wraps a text in an element of the iTunes namespace.
QByteArray itunes(const char *name, const QByteArray &text)
{
    // The prefix is bound by rss(), so the result only makes sense inside a document built there.
    // An empty text still gives an element, with nothing in it, which is how the "empty" rows of
    // the tables differ from an absent element.
    return QByteArray("<itunes:") + name + ">" + text + "</itunes:" + name + ">";
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot named like another with
// "_data" appended is not a test itself: it fills the table, and the test then runs once for each
// row. The class has no fields and no init or cleanup slots, so each test builds its own input and
// none depends on another having run.
class TestTypedValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void duration_data();
    void duration();
    void explicitFlag_data();
    void explicitFlag();
    void yesNoFlags_data();
    void yesNoFlags();
    void episodeNumbers_data();
    void episodeNumbers();
    void itunesWords_data();
    void itunesWords();
    void itunesChannel();
    void podcastNumbers_data();
    void podcastNumbers();
    void podcastDefaults();
    void podcastBooleans_data();
    void podcastBooleans();
    void valueRecipientsInOrder();
    void remotePercentageClamped_data();
    void remotePercentageClamped();
    void podcastChannel();
    void podcastItem();
    void mediaContentAttributes_data();
    void mediaContentAttributes();
    void mediaDefaults();
    void mediaInheritance();
    void mediaDetailsAreValues();
    void mediaCommunity();
    void namespaceByUriNotPrefix();
    void podcastNamespaceAlias();
    void mediaNamespaceWithoutSlash();
    void otherNamespacesIgnored();
    void namespaceSpellings_data();
    void namespaceSpellings();
    void urlsResolvedAgainstXmlBase();
    void atomEntries();
    void readOnce();
    void nothingSetWithoutNamespaces();
    void chapters_data();
    void chapters();
    void chaptersFile();
};

// The accepted form is one to three fields separated by colons, read as seconds, minutes and
// seconds, or hours, minutes and seconds. A fraction may stand in the last field only, and a field
// after the first must be below 60. Whatever breaks the form gives an empty optional, not zero and
// not a partial value.
void TestTypedValues::duration_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::optional<double>>("expected");

    QTest::newRow("seconds") << QByteArray("45") << std::optional<double>(45);
    QTest::newRow("seconds-with-fraction") << QByteArray("45.25") << std::optional<double>(45.25);
    QTest::newRow("mm:ss") << QByteArray("01:30") << std::optional<double>(90);
    QTest::newRow("m:ss") << QByteArray("1:30") << std::optional<double>(90);
    // 1 * 3600 + 2 * 60 + 3 = 3723.
    QTest::newRow("h:mm:ss") << QByteArray("1:02:03") << std::optional<double>(3723);
    QTest::newRow("hh:mm:ss-fraction") << QByteArray("01:02:03.5") << std::optional<double>(3723.5);
    // The leading field has no upper limit: 75 * 60 + 30 = 4530. Compare "1:75" and "1:60:00"
    // below, where the field that is too large follows a colon and the whole text is refused.
    QTest::newRow("minutes-above-59-first") << QByteArray("75:30") << std::optional<double>(4530);
    // A duration of zero is a value that was set, so the optional holds 0 and is not empty.
    QTest::newRow("zero") << QByteArray("0") << std::optional<double>(0);
    QTest::newRow("zero-clock") << QByteArray("00:00:00") << std::optional<double>(0);
    QTest::newRow("blanks-around") << QByteArray("  12:00 ") << std::optional<double>(720);
    QTest::newRow("large-seconds") << QByteArray("86400") << std::optional<double>(86400);
    // From here on the rows expect an empty optional. This one has the element present without
    // text, the next has only blanks in it.
    QTest::newRow("empty") << QByteArray("") << std::optional<double>();
    QTest::newRow("blank") << QByteArray("   ") << std::optional<double>();
    QTest::newRow("seconds-75") << QByteArray("1:75") << std::optional<double>();
    QTest::newRow("minutes-60") << QByteArray("1:60:00") << std::optional<double>();
    // There is no unit above hours, so a fourth field makes the text malformed; the extra field is
    // not dropped.
    QTest::newRow("four-fields") << QByteArray("1:2:3:4") << std::optional<double>();
    QTest::newRow("empty-field") << QByteArray("1::3") << std::optional<double>();
    QTest::newRow("trailing-colon") << QByteArray("12:") << std::optional<double>();
    QTest::newRow("negative") << QByteArray("-5") << std::optional<double>();
    QTest::newRow("letters") << QByteArray("abc") << std::optional<double>();
    // The leading 30 must not be picked out of the text: a number followed by anything else is
    // malformed as a whole.
    QTest::newRow("units") << QByteArray("30 min") << std::optional<double>();
    QTest::newRow("iso-8601") << QByteArray("PT1H") << std::optional<double>();
    // A fraction of a minute is refused, although 1.5 would be a valid number by itself.
    QTest::newRow("fraction-not-last") << QByteArray("1.5:30") << std::optional<double>();
    QTest::newRow("comma-decimal") << QByteArray("45,5") << std::optional<double>();
    QTest::newRow("two-dots") << QByteArray("4.5.1") << std::optional<double>();
    QTest::newRow("just-a-dot") << QByteArray(".") << std::optional<double>();
}

void TestTypedValues::duration()
{
    QFETCH(QByteArray, text);
    QFETCH(std::optional<double>, expected);
    // The text goes through the whole parser as the content of an element, so the rows also cover
    // what XML parsing does with blanks and empty content.
    const ItemPtr item = firstItem(itunes("duration", text));
    // A failed QVERIFY returns from the test function, which keeps the next line from
    // dereferencing a null pointer. The other tests use the same pattern.
    QVERIFY(item);
    // Two optionals are equal when both are empty or both hold equal values. A malformed text that
    // was read as 0 would therefore fail here against the empty optional.
    QCOMPARE(item->itunes().duration(), expected);
}

// Three words mean true and three mean false, with case and surrounding blanks ignored. Other
// texts leave the flag empty, so a caller can tell "not explicit" from "not stated".
void TestTypedValues::explicitFlag_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::optional<bool>>("expected");

    QTest::newRow("true") << QByteArray("true") << std::optional<bool>(true);
    QTest::newRow("yes") << QByteArray("yes") << std::optional<bool>(true);
    QTest::newRow("explicit") << QByteArray("explicit") << std::optional<bool>(true);
    QTest::newRow("Yes-capital") << QByteArray("Yes") << std::optional<bool>(true);
    QTest::newRow("TRUE-upper") << QByteArray(" TRUE ") << std::optional<bool>(true);
    QTest::newRow("false") << QByteArray("false") << std::optional<bool>(false);
    QTest::newRow("no") << QByteArray("no") << std::optional<bool>(false);
    QTest::newRow("clean") << QByteArray("clean") << std::optional<bool>(false);
    QTest::newRow("Clean-capital") << QByteArray("Clean") << std::optional<bool>(false);
    QTest::newRow("empty") << QByteArray("") << std::optional<bool>();
    // A numeric truth value is not part of this vocabulary: "1" gives an empty optional, neither
    // true nor false.
    QTest::newRow("one") << QByteArray("1") << std::optional<bool>();
    QTest::newRow("maybe") << QByteArray("maybe") << std::optional<bool>();
}

void TestTypedValues::explicitFlag()
{
    QFETCH(QByteArray, text);
    QFETCH(std::optional<bool>, expected);
    // The same text is placed in the channel and in the item, because the flag exists at both
    // levels and both must read it alike.
    const FeedPtr feed = parseBytes(rss(itunes("explicit", text), itunes("explicit", text)));
    QVERIFY(feed);
    QCOMPARE(feed->itunes().isExplicit(), expected);
    QCOMPARE(feed->items().first()->itunes().isExplicit(), expected);
}

// This vocabulary is narrower than the one for the explicit flag: "clean" means false there and is
// an unknown word here.
void TestTypedValues::yesNoFlags_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::optional<bool>>("expected");

    QTest::newRow("Yes") << QByteArray("Yes") << std::optional<bool>(true);
    QTest::newRow("yes") << QByteArray("yes") << std::optional<bool>(true);
    QTest::newRow("true") << QByteArray("true") << std::optional<bool>(true);
    QTest::newRow("No") << QByteArray("No") << std::optional<bool>(false);
    QTest::newRow("false") << QByteArray("false") << std::optional<bool>(false);
    QTest::newRow("clean-is-not-a-block-word") << QByteArray("clean") << std::optional<bool>();
    QTest::newRow("empty") << QByteArray("") << std::optional<bool>();
}

void TestTypedValues::yesNoFlags()
{
    QFETCH(QByteArray, text);
    QFETCH(std::optional<bool>, expected);
    // One table drives four readings: block and complete of the channel, the locked element of the
    // podcast namespace, and block of the item. A change to the accepted words for one of them
    // shows up as a failure here unless the others change too.
    const FeedPtr feed = parseBytes(rss(itunes("block", text) + itunes("complete", text)
                                            + "<podcast:locked>" + text + "</podcast:locked>",
                                        itunes("block", text)));
    QVERIFY(feed);
    QCOMPARE(feed->itunes().block(), expected);
    QCOMPARE(feed->itunes().complete(), expected);
    QCOMPARE(feed->podcast().locked(), expected);
    QCOMPARE(feed->items().first()->itunes().block(), expected);
}

// Episode and season numbers are whole numbers written in digits, with blanks around them allowed.
// A sign, a decimal point or trailing letters make the text malformed, and the result is then
// empty instead of a number cut from its start.
void TestTypedValues::episodeNumbers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::optional<int>>("expected");

    QTest::newRow("one") << QByteArray("1") << std::optional<int>(1);
    QTest::newRow("leading-zero") << QByteArray("007") << std::optional<int>(7);
    QTest::newRow("blanks") << QByteArray(" 12 ") << std::optional<int>(12);
    // Zero counts as set and must stay distinct from the empty optional of the last row.
    QTest::newRow("zero-is-a-number") << QByteArray("0") << std::optional<int>(0);
    QTest::newRow("large") << QByteArray("123456789") << std::optional<int>(123456789);
    // 12345678901 is above 2147483647, the largest 32-bit int. The result is empty; it must
    // neither wrap around nor be clamped to the maximum.
    QTest::newRow("too-large") << QByteArray("12345678901") << std::optional<int>();
    QTest::newRow("negative") << QByteArray("-3") << std::optional<int>();
    QTest::newRow("decimal") << QByteArray("3.5") << std::optional<int>();
    QTest::newRow("trailing-letters") << QByteArray("3a") << std::optional<int>();
    QTest::newRow("word") << QByteArray("three") << std::optional<int>();
    QTest::newRow("empty") << QByteArray("") << std::optional<int>();
}

void TestTypedValues::episodeNumbers()
{
    QFETCH(QByteArray, text);
    QFETCH(std::optional<int>, expected);
    // Three elements share this rule: episode and season of iTunes and season of the podcast
    // namespace. The podcast episode is left out because it accepts decimals; podcastNumbers()
    // covers it.
    const ItemPtr item = firstItem(itunes("episode", text) + itunes("season", text) + "<podcast:season>" + text
                                   + "</podcast:season>");
    QVERIFY(item);
    QCOMPARE(item->itunes().episode(), expected);
    QCOMPARE(item->itunes().season(), expected);
    QCOMPARE(item->podcast().season(), expected);
}

// Show type and episode type are words from a fixed set, returned in lower case with the blanks
// removed.
void TestTypedValues::itunesWords_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QString>("showType");
    QTest::addColumn<QByteArray>("episodeType");
    QTest::addColumn<QString>("expectedEpisodeType");

    QTest::newRow("serial-trailer") << QByteArray("serial") << QStringLiteral("serial") << QByteArray("trailer")
                                    << QStringLiteral("trailer");
    QTest::newRow("capitals") << QByteArray("Episodic") << QStringLiteral("episodic") << QByteArray("Bonus")
                              << QStringLiteral("bonus");
    QTest::newRow("full") << QByteArray(" episodic ") << QStringLiteral("episodic") << QByteArray("full")
                          << QStringLiteral("full");
    // A word outside the set is not passed through to the caller. QString() and an empty string
    // compare equal in Qt, so this row asks for no text and does not tell a null string from an
    // empty one.
    QTest::newRow("unknown-words") << QByteArray("daily") << QString() << QByteArray("teaser") << QString();
}

void TestTypedValues::itunesWords()
{
    QFETCH(QByteArray, type);
    QFETCH(QString, showType);
    QFETCH(QByteArray, episodeType);
    QFETCH(QString, expectedEpisodeType);
    // The show type belongs to the channel and the episode type to the item, so one document tests
    // both columns.
    const FeedPtr feed = parseBytes(rss(itunes("type", type), itunes("episodeType", episodeType)));
    QVERIFY(feed);
    QCOMPARE(feed->itunes().type(), showType);
    QCOMPARE(feed->items().first()->itunes().episodeType(), expectedEpisodeType);
}

void TestTypedValues::itunesChannel()
{
    // The channel nests two categories inside the first one, leaves an empty entry among the
    // keywords and writes the ampersand as an entity. The item gives its artwork as element text,
    // while the channel uses the href attribute.
    const FeedPtr feed = parseBytes(rss(
        "<itunes:author>Ann Example</itunes:author>"
        "<itunes:owner><itunes:name>Ann</itunes:name><itunes:email>ann@example.com</itunes:email></itunes:owner>"
        "<itunes:image href=\"https://example.com/art.jpg\"/>"
        "<itunes:category text=\"Society &amp; Culture\"><itunes:category text=\"Documentary\"/>"
        "<itunes:category text=\"Philosophy\"/></itunes:category>"
        "<itunes:category text=\"Technology\"/>"
        "<itunes:new-feed-url>https://example.com/new.xml</itunes:new-feed-url>"
        "<itunes:keywords>one, two ,,three</itunes:keywords>"
        "<itunes:title>Show</itunes:title><itunes:subtitle>Sub</itunes:subtitle><itunes:summary>Sum</itunes:summary>",
        "<itunes:image>https://example.com/ep.jpg</itunes:image>"));
    QVERIFY(feed);
    // The typed values are an object of their own, so the test keeps one copy and queries that.
    const ItunesFeed values = feed->itunes();
    QCOMPARE(values.author(), QStringLiteral("Ann Example"));
    QCOMPARE(values.owner().name(), QStringLiteral("Ann"));
    QCOMPARE(values.owner().email(), QStringLiteral("ann@example.com"));
    QCOMPARE(values.image(), QStringLiteral("https://example.com/art.jpg"));
    // Only the direct children of the channel count here. Flattening the tree would give 4 instead
    // of 2, as the two nested categories belong to the first entry's subcategories.
    QCOMPARE(values.categories().size(), 2);
    QCOMPARE(values.categories().at(0).text(), QStringLiteral("Society & Culture"));
    QCOMPARE(values.categories().at(0).subcategories().size(), 2);
    QCOMPARE(values.categories().at(0).subcategories().at(1).text(), QStringLiteral("Philosophy"));
    QCOMPARE(values.categories().at(1).text(), QStringLiteral("Technology"));
    QVERIFY(values.categories().at(1).subcategories().isEmpty());
    QCOMPARE(values.newFeedUrl(), QStringLiteral("https://example.com/new.xml"));
    // The list is split at commas, each entry is trimmed and empty ones are dropped: "one, two
    // ,,three" has four parts and leaves three keywords.
    QCOMPARE(values.keywords(), QStringList({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
    QCOMPARE(values.title(), QStringLiteral("Show"));
    QCOMPARE(values.subtitle(), QStringLiteral("Sub"));
    QCOMPARE(values.summary(), QStringLiteral("Sum"));
    // The artwork written as text instead of an href.
    QCOMPARE(feed->items().first()->itunes().image(), QStringLiteral("https://example.com/ep.jpg"));
}

// These numbers may have a fraction, but only in plain decimal notation with a dot. Malformed or
// negative texts give an empty optional.
void TestTypedValues::podcastNumbers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::optional<double>>("expected");

    QTest::newRow("integer") << QByteArray("100") << std::optional<double>(100);
    QTest::newRow("decimal") << QByteArray("100.5") << std::optional<double>(100.5);
    // The digit before the dot may be missing: ".5" is 0.5.
    QTest::newRow("leading-dot") << QByteArray(".5") << std::optional<double>(0.5);
    QTest::newRow("zero") << QByteArray("0") << std::optional<double>(0);
    QTest::newRow("blanks") << QByteArray(" 7 ") << std::optional<double>(7);
    QTest::newRow("negative") << QByteArray("-1") << std::optional<double>();
    QTest::newRow("exponent") << QByteArray("1e3") << std::optional<double>();
    QTest::newRow("comma") << QByteArray("1,5") << std::optional<double>();
    QTest::newRow("word") << QByteArray("ten") << std::optional<double>();
    QTest::newRow("empty") << QByteArray("") << std::optional<double>();
    QTest::newRow("infinity") << QByteArray("inf") << std::optional<double>();
    QTest::newRow("nan") << QByteArray("nan") << std::optional<double>();
}

void TestTypedValues::podcastNumbers()
{
    QFETCH(QByteArray, text);
    QFETCH(std::optional<double>, expected);
    // The same text serves as element content and as two attribute values, which must follow one
    // rule.
    const ItemPtr item = firstItem("<podcast:episode>" + text + "</podcast:episode><podcast:soundbite startTime=\""
                                   + text + "\" duration=\"" + text + "\"/>");
    QVERIFY(item);
    QCOMPARE(item->podcast().episode(), expected);
    // The soundbite stays in the list even when both of its attributes are malformed. Bad
    // attributes leave their fields empty and do not remove the entry, so callers have to check
    // the fields.
    QCOMPARE(item->podcast().soundbites().size(), 1);
    QCOMPARE(item->podcast().soundbites().first().startTime(), expected);
    QCOMPARE(item->podcast().soundbites().first().duration(), expected);
}

void TestTypedValues::podcastDefaults()
{
    // The first person and the first location leave out their optional attributes and the second
    // ones set them, so index 0 shows the defaults and index 1 the written values.
    const ItemPtr item = firstItem(
        "<podcast:person>Host Name</podcast:person>"
        "<podcast:person role=\"Guest\" group=\"Writing\">Guest Name</podcast:person>"
        "<podcast:location>Austin</podcast:location>"
        "<podcast:location rel=\"creator\" geo=\"geo:30.2,-97.7\" osm=\"R113314\" country=\"US\">Studio</podcast:location>"
        "<podcast:alternateEnclosure type=\"audio/opus\"><podcast:source uri=\"https://example.com/a.opus\"/>"
        "</podcast:alternateEnclosure>"
        "<podcast:value type=\"lightning\" method=\"keysend\"><podcast:valueRecipient name=\"A\" type=\"node\" "
        "address=\"02ab\" split=\"90\"/></podcast:value>");
    QVERIFY(item);
    const PodcastItem values = item->podcast();
    QCOMPARE(values.persons().size(), 2);
    // Without attributes a person is a host in the cast. Written values keep their spelling, as
    // "Guest" shows; they are not turned to lower case the way the iTunes type words are.
    QCOMPARE(values.persons().at(0).role(), QStringLiteral("host"));
    QCOMPARE(values.persons().at(0).group(), QStringLiteral("cast"));
    QCOMPARE(values.persons().at(1).role(), QStringLiteral("Guest"));
    QCOMPARE(values.persons().at(1).group(), QStringLiteral("Writing"));
    QCOMPARE(values.locations().at(0).rel(), QStringLiteral("subject"));
    QCOMPARE(values.locations().at(1).rel(), QStringLiteral("creator"));
    QCOMPARE(values.locations().at(1).geo(), QStringLiteral("geo:30.2,-97.7"));
    QCOMPARE(values.locations().at(1).country(), QStringLiteral("US"));
    // This flag is a plain bool, so an absent attribute and a written "false" look the same to the
    // caller. The length two lines below is an optional and does keep "absent" apart.
    QCOMPARE(values.alternateEnclosures().first().isDefault(), false);
    QCOMPARE(values.alternateEnclosures().first().rel(), QString());
    QCOMPARE(values.alternateEnclosures().first().length(), std::optional<qint64>());
    QCOMPARE(values.values().first().recipients().first().fee(), false);
    QCOMPARE(values.values().first().recipients().first().split(), std::optional<qint64>(90));
}

// The attributes tested here are plain bools with no "not set" state: "true" counts, in either
// spelling tried, and the other texts give false.
void TestTypedValues::podcastBooleans_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("expected");

    QTest::newRow("true") << QByteArray("true") << true;
    QTest::newRow("True") << QByteArray("True") << true;
    QTest::newRow("false") << QByteArray("false") << false;
    // In yesNoFlags_data() the same word means true. The two rules must stay separate, because
    // these attributes do not take yes and no.
    QTest::newRow("yes-is-not-true-here") << QByteArray("yes") << false;
    QTest::newRow("empty") << QByteArray("") << false;
}

void TestTypedValues::podcastBooleans()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, expected);
    // The text goes into three attributes at once: complete of the update frequency, default of
    // the alternate enclosure and fee of the recipient.
    const FeedPtr feed = parseBytes(rss("<podcast:updateFrequency complete=\"" + text + "\">Weekly</podcast:updateFrequency>",
                                        "<podcast:alternateEnclosure type=\"audio/mpeg\" default=\"" + text
                                            + "\"/><podcast:value type=\"lightning\" method=\"keysend\">"
                                              "<podcast:valueRecipient fee=\"" + text + "\" split=\"1\"/></podcast:value>"));
    QVERIFY(feed);
    QCOMPARE(feed->podcast().updateFrequency().complete(), expected);
    const PodcastItem item = feed->items().first()->podcast();
    QCOMPARE(item.alternateEnclosures().first().isDefault(), expected);
    QCOMPARE(item.values().first().recipients().first().fee(), expected);
}

void TestTypedValues::valueRecipientsInOrder()
{
    // Repeated recipients are a list in document order, none collapsed into another.
    QByteArray recipients;
    // Builds recipients R1 to R5 with the splits 10 to 50. Each differs in name, address and
    // split, so a lost or swapped entry is noticed.
    for (int i = 1; i <= 5; ++i)
        recipients += "<podcast:valueRecipient name=\"R" + QByteArray::number(i) + "\" type=\"node\" address=\"a"
            + QByteArray::number(i) + "\" split=\"" + QByteArray::number(i * 10) + "\"/>";
    const ItemPtr item = firstItem("<podcast:value type=\"lightning\" method=\"keysend\" suggested=\"0.00000005\">"
                                   + recipients + "</podcast:value>");
    QVERIFY(item);
    const PodcastValue value = item->podcast().values().first();
    // The amount is far below one and must survive unrounded; a reader that limits the number of
    // decimals would fail here.
    QCOMPARE(value.suggested(), std::optional<double>(0.00000005));
    QCOMPARE(value.recipients().size(), 5);
    // List positions start at 0 and the generated names at 1: position 2 holds R3 with the split
    // 30.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(value.recipients().at(i).name(), QStringLiteral("R%1").arg(i + 1));
        QCOMPARE(value.recipients().at(i).split(), std::optional<qint64>((i + 1) * 10));
    }
}

// The percentage is always a number between 0 and 100, with 100 standing in where the attribute is
// absent or unreadable. Out-of-range numbers move to the nearest limit, unlike the negative
// numbers of podcastNumbers_data(), which are discarded.
void TestTypedValues::remotePercentageClamped_data()
{
    QTest::addColumn<QByteArray>("attribute");
    QTest::addColumn<double>("expected");

    QTest::newRow("absent") << QByteArray() << 100.0;
    // The blank at the start separates this attribute from the one before it, since the test
    // appends the text directly behind a closing quote. A null array, as in the row above, appends
    // nothing.
    QTest::newRow("half") << QByteArray(" remotePercentage=\"50\"") << 50.0;
    QTest::newRow("above") << QByteArray(" remotePercentage=\"150\"") << 100.0;
    // A negative number is clamped to 0. Treating it as malformed would give the default of 100,
    // the opposite end of the range.
    QTest::newRow("below") << QByteArray(" remotePercentage=\"-20\"") << 0.0;
    QTest::newRow("malformed") << QByteArray(" remotePercentage=\"lots\"") << 100.0;
}

void TestTypedValues::remotePercentageClamped()
{
    QFETCH(QByteArray, attribute);
    QFETCH(double, expected);
    const ItemPtr item = firstItem("<podcast:value type=\"lightning\" method=\"keysend\">"
                                   "<podcast:valueTimeSplit startTime=\"60\" duration=\"237\""
                                   + attribute + "><podcast:remoteItem feedGuid=\"g\" itemGuid=\"i\"/>"
                                                 "</podcast:valueTimeSplit></podcast:value>");
    QVERIFY(item);
    const PodcastValueTimeSplit split = item->podcast().values().first().timeSplits().first();
    QCOMPARE(split.remotePercentage(), expected);
    // The clamping concerns the percentage alone; start and duration of the same element come
    // through as written.
    QCOMPARE(split.startTime(), std::optional<double>(60));
    QCOMPARE(split.duration(), std::optional<double>(237));
    QCOMPARE(split.remoteItem().feedGuid(), QStringLiteral("g"));
}

void TestTypedValues::podcastChannel()
{
    // One channel with most of its elements in both simple and attributed form. The remote items
    // appear in two places, directly in the channel and inside the podroll, and the two groups
    // must not mix.
    const FeedPtr feed = parseBytes(rss(
        "<podcast:locked owner=\"owner@example.com\">no</podcast:locked>"
        "<podcast:funding url=\"https://example.com/donate\">Support us</podcast:funding>"
        "<podcast:funding url=\"https://example.com/member\">Join</podcast:funding>"
        "<podcast:guid>917393e3-1b1e-5cef-ace4-edaa54e1f810</podcast:guid>"
        "<podcast:trailer pubdate=\"Thu, 01 Apr 2021 08:00:00 EST\" url=\"https://example.com/t.mp3\" "
        "length=\"12345678\" type=\"audio/mp3\" season=\"2\">Season 2</podcast:trailer>"
        "<podcast:license url=\"https://example.com/license\">cc-by-4.0</podcast:license>"
        "<podcast:medium>music</podcast:medium>"
        "<podcast:txt purpose=\"verify\">S6lpp-7ZCn8</podcast:txt>"
        "<podcast:remoteItem feedGuid=\"abc\" feedUrl=\"https://example.com/other.xml\" medium=\"music\"/>"
        "<podcast:podroll><podcast:remoteItem feedGuid=\"r1\"/><podcast:remoteItem feedGuid=\"r2\"/></podcast:podroll>"
        "<podcast:updateFrequency rrule=\"FREQ=WEEKLY\" dtstart=\"2023-04-01T12:00:00Z\">Weekly</podcast:updateFrequency>"
        "<podcast:block>yes</podcast:block><podcast:block id=\"spotify\">no</podcast:block>"
        "<podcast:podping usesPodping=\"true\"/>",
        QByteArray()));
    QVERIFY(feed);
    const PodcastFeed values = feed->podcast();
    // The word "no" is a stated answer, so the optional holds false and is not empty.
    QCOMPARE(values.locked(), std::optional<bool>(false));
    QCOMPARE(values.lockedOwner(), QStringLiteral("owner@example.com"));
    QCOMPARE(values.fundings().size(), 2);
    QCOMPARE(values.fundings().at(1).text(), QStringLiteral("Join"));
    QCOMPARE(values.guid(), QStringLiteral("917393e3-1b1e-5cef-ace4-edaa54e1f810"));
    QCOMPARE(values.trailers().size(), 1);
    // The date is in EST, five hours behind UTC, so 08:00 becomes 13:00 UTC on that day. Midnight
    // UTC is 1617235200 seconds after the epoch, and 13 * 3600 = 46800 more give 1617282000.
    // Ignoring the zone would be off by 18000.
    QCOMPARE(values.trailers().first().pubDate(), 1617282000u);
    QCOMPARE(values.trailers().first().length(), std::optional<qint64>(12345678));
    QCOMPARE(values.trailers().first().season(), std::optional<int>(2));
    QCOMPARE(values.license().name(), QStringLiteral("cc-by-4.0"));
    QCOMPARE(values.medium(), QStringLiteral("music"));
    QCOMPARE(values.txts().first().purpose(), QStringLiteral("verify"));
    // The channel holds three remote items in all, but the two inside the podroll are reported by
    // podroll() only.
    QCOMPARE(values.remoteItems().size(), 1);
    QCOMPARE(values.remoteItems().first().medium(), QStringLiteral("music"));
    QCOMPARE(values.podroll().size(), 2);
    QCOMPARE(values.podroll().at(1).feedGuid(), QStringLiteral("r2"));
    QCOMPARE(values.updateFrequency().text(), QStringLiteral("Weekly"));
    // This date is in ISO form with a Z, so noon is noon UTC: 1680307200 for midnight plus 43200.
    // The trailer above uses the mail-style date, and both end up as seconds since the epoch.
    QCOMPARE(values.updateFrequency().dtstart(), 1680350400u);
    QCOMPARE(values.updateFrequency().complete(), false);
    QCOMPARE(values.blocks().size(), 2);
    QCOMPARE(values.blocks().at(0).isBlocked(), std::optional<bool>(true));
    // A block without an id applies to no particular service, and its id stays empty. Both blocks
    // are kept in document order, so a general "yes" can be followed by a "no" for one service.
    QCOMPARE(values.blocks().at(0).id(), QString());
    QCOMPARE(values.blocks().at(1).id(), QStringLiteral("spotify"));
    // The presence of the element and the value of its attribute are two separate questions,
    // answered by two methods.
    QVERIFY(values.hasPodping());
    QCOMPARE(values.usesPodping(), std::optional<bool>(true));
}

void TestTypedValues::podcastItem()
{
    const ItemPtr item = firstItem(
        "<podcast:transcript url=\"https://example.com/e.vtt\" type=\"text/vtt\" language=\"es\" rel=\"captions\"/>"
        "<podcast:transcript url=\"https://example.com/e.json\" type=\"application/json\"/>"
        "<podcast:chapters url=\"https://example.com/e.chapters.json\" type=\"application/json+chapters\"/>"
        "<podcast:season name=\"Volume Two\">2</podcast:season>"
        "<podcast:episode display=\"Ch. 3\">3</podcast:episode>"
        "<podcast:alternateEnclosure type=\"video/mp4\" length=\"1000\" bitrate=\"128000.5\" height=\"1080\" "
        "lang=\"en-US\" title=\"HD\" rel=\"video\" codecs=\"avc1\" default=\"true\">"
        "<podcast:source uri=\"https://example.com/e.mp4\"/>"
        "<podcast:source uri=\"ipfs://QmX\" contentType=\"video/mp4\"/>"
        "<podcast:integrity type=\"sri\" value=\"sha384-abc\"/></podcast:alternateEnclosure>"
        "<podcast:socialInteract protocol=\"activitypub\" uri=\"https://example.social/@a/1\" accountId=\"@a\" "
        "priority=\"-1\"/>");
    QVERIFY(item);
    const PodcastItem values = item->podcast();
    QCOMPARE(values.transcripts().size(), 2);
    QCOMPARE(values.transcripts().at(0).language(), QStringLiteral("es"));
    QCOMPARE(values.transcripts().at(0).rel(), QStringLiteral("captions"));
    QCOMPARE(values.transcripts().at(1).type(), QStringLiteral("application/json"));
    QCOMPARE(values.chapters().url(), QStringLiteral("https://example.com/e.chapters.json"));
    QCOMPARE(values.season(), std::optional<int>(2));
    QCOMPARE(values.seasonName(), QStringLiteral("Volume Two"));
    // The episode number is a double because decimals are allowed there, while the season is an
    // int. The display texts are kept beside the numbers and do not replace them.
    QCOMPARE(values.episode(), std::optional<double>(3));
    QCOMPARE(values.episodeDisplay(), QStringLiteral("Ch. 3"));
    const PodcastAlternateEnclosure alternate = values.alternateEnclosures().first();
    QCOMPARE(alternate.bitrate(), std::optional<double>(128000.5));
    QCOMPARE(alternate.height(), std::optional<int>(1080));
    QCOMPARE(alternate.isDefault(), true);
    QCOMPARE(alternate.sources().size(), 2);
    // A URI with a scheme of its own is absolute, so it comes back unchanged whatever the
    // document's URL is.
    QCOMPARE(alternate.sources().at(1).uri(), QStringLiteral("ipfs://QmX"));
    QCOMPARE(alternate.sources().at(1).contentType(), QStringLiteral("video/mp4"));
    QCOMPARE(alternate.integrity().type(), QStringLiteral("sri"));
    // The priority is a signed number: -1 is a valid value here, whereas seasons and episodes
    // refuse a minus sign.
    QCOMPARE(values.socialInteracts().first().priority(), std::optional<int>(-1));
}

// Each attribute column is an optional, so the rows can tell three cases apart: a written value, a
// written zero or false, and nothing usable.
void TestTypedValues::mediaContentAttributes_data()
{
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<std::optional<qint64>>("fileSize");
    QTest::addColumn<std::optional<double>>("bitrate");
    QTest::addColumn<std::optional<int>>("width");
    QTest::addColumn<std::optional<bool>>("isDefault");

    QTest::newRow("all-set") << QByteArray("fileSize=\"12216320\" bitrate=\"128\" width=\"640\" isDefault=\"true\"")
                             << std::optional<qint64>(12216320) << std::optional<double>(128)
                             << std::optional<int>(640) << std::optional<bool>(true);
    // Zero and false are values. Code that takes 0 to mean "absent" would fail this row.
    QTest::newRow("zeros-are-set") << QByteArray("fileSize=\"0\" bitrate=\"0\" width=\"0\" isDefault=\"false\"")
                                   << std::optional<qint64>(0) << std::optional<double>(0) << std::optional<int>(0)
                                   << std::optional<bool>(false);
    QTest::newRow("absent") << QByteArray() << std::optional<qint64>() << std::optional<double>()
                            << std::optional<int>() << std::optional<bool>();
    // Numbers with a unit attached are refused whole, so "12MB" is not 12 and "640px" is not 640.
    // The boolean here takes true and false; "yes" leaves it empty.
    QTest::newRow("malformed") << QByteArray("fileSize=\"12MB\" bitrate=\"fast\" width=\"640px\" isDefault=\"yes\"")
                               << std::optional<qint64>() << std::optional<double>() << std::optional<int>()
                               << std::optional<bool>();
    // Sizes and rates cannot be negative, so these are treated as malformed. The row has no
    // isDefault attribute, which is why that column is empty too.
    QTest::newRow("negative") << QByteArray("fileSize=\"-1\" bitrate=\"-128\" width=\"-640\"")
                              << std::optional<qint64>() << std::optional<double>() << std::optional<int>()
                              << std::optional<bool>();
    QTest::newRow("fractional-bitrate") << QByteArray("bitrate=\"96.5\"") << std::optional<qint64>()
                                        << std::optional<double>(96.5) << std::optional<int>()
                                        << std::optional<bool>();
}

void TestTypedValues::mediaContentAttributes()
{
    QFETCH(QByteArray, attributes);
    QFETCH(std::optional<qint64>, fileSize);
    QFETCH(std::optional<double>, bitrate);
    QFETCH(std::optional<int>, width);
    QFETCH(std::optional<bool>, isDefault);
    // The blank after the URL keeps the appended attributes apart from it and does no harm when
    // the row has none.
    const ItemPtr item = firstItem("<media:content url=\"https://example.com/v.mp4\" " + attributes + "/>");
    QVERIFY(item);
    // The entry survives unreadable attributes: it stays in the list with its URL, and only the
    // affected fields are empty.
    QCOMPARE(item->media().contents().size(), 1);
    const MediaContent content = item->media().contents().first();
    QCOMPARE(content.url(), QStringLiteral("https://example.com/v.mp4"));
    QCOMPARE(content.fileSize(), fileSize);
    QCOMPARE(content.bitrate(), bitrate);
    QCOMPARE(content.width(), width);
    QCOMPARE(content.isDefault(), isDefault);
}

void TestTypedValues::mediaDefaults()
{
    // Elements with optional attributes appear here without them, with them, or as one of each, so
    // defaults and written values are checked side by side.
    const ItemPtr item = firstItem(
        "<media:title>T</media:title><media:description type=\"html\">&lt;b&gt;D&lt;/b&gt;</media:description>"
        "<media:credit role=\"producer\">P</media:credit><media:credit scheme=\"urn:yvs\" role=\"uploader\">U</media:credit>"
        "<media:rating>adult</media:rating><media:category>music/pop</media:category>"
        "<media:hash>d41d8cd98f00b204e9800998ecf8427e</media:hash><media:hash algo=\"sha-1\">da39</media:hash>"
        "<media:restriction relationship=\"allow\" type=\"country\">au  us\nfr</media:restriction>"
        "<media:thumbnail url=\"https://example.com/t.jpg\" width=\"75\" height=\"50\" time=\"12:05:01.123\"/>");
    QVERIFY(item);
    const MediaDetails details = item->media().details();
    QCOMPARE(details.title().type(), QStringLiteral("plain"));
    QCOMPARE(details.description().type(), QStringLiteral("html"));
    // The text is escaped HTML. XML parsing removes one level of escaping and the markup itself
    // stays in the text, so a caller has to look at type() before showing it.
    QCOMPARE(details.description().text(), QStringLiteral("<b>D</b>"));
    QCOMPARE(details.credits().size(), 2);
    // A credit without a scheme gets the default "urn:ebu"; the second credit keeps the scheme it
    // wrote.
    QCOMPARE(details.credits().at(0).scheme(), QStringLiteral("urn:ebu"));
    QCOMPARE(details.credits().at(1).scheme(), QStringLiteral("urn:yvs"));
    QCOMPARE(details.ratings().first().scheme(), QStringLiteral("urn:simple"));
    QCOMPARE(details.categories().first().scheme(), QStringLiteral("http://search.yahoo.com/mrss/category_schema"));
    QCOMPARE(details.categories().first().term(), QStringLiteral("music/pop"));
    // An absent algorithm means md5, while a written name is returned as it stands.
    QCOMPARE(details.hashes().at(0).algo(), QStringLiteral("md5"));
    QCOMPARE(details.hashes().at(1).algo(), QStringLiteral("sha-1"));
    // The list is separated by whitespace of varying kind and length: the double blank and the
    // line break produce no empty entries.
    QCOMPARE(details.restrictions().first().values(),
             QStringList({QStringLiteral("au"), QStringLiteral("us"), QStringLiteral("fr")}));
    // The time of a thumbnail uses the clock notation: 12 * 3600 + 5 * 60 + 1.123 = 43501.123
    // seconds.
    QCOMPARE(details.thumbnails().first().time(), std::optional<double>(43501.123));
    QCOMPARE(details.thumbnails().first().width(), std::optional<int>(75));
}

void TestTypedValues::mediaInheritance()
{
    const FeedPtr feed = parseBytes(rss(
        "<media:rating>nonadult</media:rating><media:copyright>Channel</media:copyright>"
        "<media:credit role=\"host\">Channel host</media:credit><media:keywords>channel</media:keywords>",
        "<media:copyright>Item</media:copyright><media:title>Item title</media:title>"
        "<media:group><media:title>Group title</media:title><media:thumbnail url=\"https://example.com/g.jpg\"/>"
        "<media:content url=\"https://example.com/a.mp3\"><media:title>Content title</media:title></media:content>"
        "<media:content url=\"https://example.com/a.ogg\"/></media:group>"
        "<media:content url=\"https://example.com/b.mp4\"><media:credit role=\"director\">D</media:credit></media:content>"));
    QVERIFY(feed);
    QCOMPARE(feed->media().ratings().first().value(), QStringLiteral("nonadult"));
    const MediaItem media = feed->items().first()->media();
    QCOMPARE(media.groups().size(), 1);
    // contents() of the item lists only what stands directly in it. The two contents of the group
    // are reached through groups().
    QCOMPARE(media.contents().size(), 1);

    const MediaContent mp3 = media.groups().first().contents().at(0);
    const MediaContent ogg = media.groups().first().contents().at(1);
    const MediaContent mp4 = media.contents().first();
    // content > group > item > channel
    QCOMPARE(mp3.effectiveDetails().title().text(), QStringLiteral("Content title"));
    // This content has no title of its own, so the search goes outwards and stops at the group
    // before it reaches the item's title.
    QCOMPARE(ogg.effectiveDetails().title().text(), QStringLiteral("Group title"));
    QCOMPARE(mp4.effectiveDetails().title().text(), QStringLiteral("Item title"));
    QCOMPARE(ogg.effectiveDetails().thumbnails().first().url(), QStringLiteral("https://example.com/g.jpg"));
    // The mp4 stands beside the group, not in it. The group is no outer level for it, so it gets
    // neither the group's title nor its thumbnail.
    QVERIFY(mp4.effectiveDetails().thumbnails().isEmpty());
    QCOMPARE(mp3.effectiveDetails().copyright().text(), QStringLiteral("Item"));
    QCOMPARE(mp3.effectiveDetails().ratings().first().value(), QStringLiteral("nonadult"));
    QCOMPARE(mp4.effectiveDetails().keywords(), QStringList(QStringLiteral("channel")));
    // A list element is taken whole from the nearest level that has one.
    QCOMPARE(mp4.effectiveDetails().credits().size(), 1);
    // The channel's host is not added to the list: one own credit replaces the inherited credits
    // completely. The ogg file has none of its own and therefore gets the channel's.
    QCOMPARE(mp4.effectiveDetails().credits().first().name(), QStringLiteral("D"));
    QCOMPARE(ogg.effectiveDetails().credits().first().name(), QStringLiteral("Channel host"));
    // What each level wrote itself stays apart.
    QVERIFY(ogg.details().isNull());
    QCOMPARE(mp3.details().title().text(), QStringLiteral("Content title"));
    QVERIFY(mp3.details().copyright().isNull());
}

// Details share their values between copies: a change to one copy must never show in
// another, and "not set" must stay what a default-constructed value holds.
void TestTypedValues::mediaDetailsAreValues()
{
    MediaText title;
    title.setText(QStringLiteral("Title"));
    MediaDetails original;
    QVERIFY(original.isNull());
    QCOMPARE(original, MediaDetails());
    original.setTitle(title);
    QVERIFY(!original.isNull());

    // After the copy both objects may refer to the same data. The change that follows must detach
    // the copy and leave the original without credits.
    MediaDetails copy = original;
    QCOMPARE(copy, original);
    MediaCredit credit;
    credit.setName(QStringLiteral("Host"));
    copy.setCredits({ credit });
    QCOMPARE(copy.credits().size(), 1);
    QVERIFY(original.credits().isEmpty());
    QCOMPARE(original.title().text(), QStringLiteral("Title"));
    QVERIFY(copy != original);

    MediaDetails assigned;
    assigned = copy;
    // Assigns the object to itself through a reference. An assignment that released its own data
    // before taking over the other side's would lose the contents here.
    const MediaDetails &same = assigned;
    assigned = same;
    QCOMPARE(assigned, copy);
    // Setting a default-constructed value is the same as unsetting the field. The object still
    // shares data with the copy at this point, so the copy's title must remain.
    assigned.setTitle(MediaText());
    QCOMPARE(copy.title().text(), QStringLiteral("Title"));
    // With the title already cleared, removing the credits leaves nothing set. The object must
    // then be null and equal to a fresh one, although it once held values.
    assigned.setCredits({});
    QVERIFY(assigned.isNull());
    QCOMPARE(assigned, MediaDetails());

    MediaDetails moved = std::move(copy);
    QCOMPARE(moved.credits().size(), 1);
    QVERIFY(copy.isNull()); // what is moved from is left with nothing set
    // The moved-from object is not just empty but usable again: a setter has to work on it.
    copy.setTitle(title);
    QCOMPARE(copy.title().text(), QStringLiteral("Title"));

    // A level with nothing of its own takes the outer level's, and the other way round.
    QCOMPARE(MediaDetails().inheriting(moved), moved);
    QCOMPARE(moved.inheriting(MediaDetails()), moved);
    MediaDetails outer;
    // An explicitly unset title in the outer level counts as no title and cannot hide or replace
    // the inner one.
    outer.setTitle(MediaText());
    outer.setCredits({ credit });
    MediaDetails inner;
    inner.setTitle(title);
    // The merge works field by field: the title comes from the inner level and the credits from
    // the outer one. The result is a new value, and the inner object stays without credits.
    const MediaDetails both = inner.inheriting(outer);
    QCOMPARE(both.title().text(), QStringLiteral("Title"));
    QCOMPARE(both.credits().size(), 1);
    QVERIFY(inner.credits().isEmpty());
}

void TestTypedValues::mediaCommunity()
{
    // The elements stand inside a group, so they belong to the group's own details and not to
    // those of the item.
    const ItemPtr item = firstItem(
        "<media:group><media:community><media:starRating average=\"3.5\" count=\"20\" min=\"1\" max=\"10\"/>"
        "<media:statistics views=\"5000000000\" favorites=\"x\"/>"
        "<media:tags>news: 5, abc:3, NYC, a:b</media:tags></media:community>"
        "<media:embed url=\"https://example.com/player.swf\" width=\"512\" height=\"323\">"
        "<media:param name=\"type\">application/x-shockwave-flash</media:param></media:embed>"
        "<media:license type=\"text/html\" href=\"https://creativecommons.org/licenses/by/4.0/\">CC BY</media:license>"
        "<media:player url=\"https://example.com/watch?v=1\" height=\"200\"/>"
        "</media:group>");
    QVERIFY(item);
    const MediaDetails details = item->media().groups().first().details();
    const MediaCommunity community = details.community();
    QCOMPARE(community.starRating().average(), std::optional<double>(3.5));
    QCOMPARE(community.starRating().count(), std::optional<qint64>(20));
    QCOMPARE(community.starRating().max(), std::optional<int>(10));
    // 5000000000 does not fit into 32 bits, signed or unsigned, so the counters have to be 64-bit
    // all the way from the text to the getter.
    QCOMPARE(community.statistics().views(), std::optional<qint64>(Q_INT64_C(5000000000)));
    QCOMPARE(community.statistics().favorites(), std::optional<qint64>());
    // Entries are separated by commas, and a colon followed by a number gives the weight. "news:
    // 5" has the weight 5 in spite of the blank, "NYC" gets the default weight of 1, and "a:b" has
    // no number after its colon, so the whole text is the name.
    QCOMPARE(community.tags().size(), 4);
    QCOMPARE(community.tags().at(0).name(), QStringLiteral("news"));
    QCOMPARE(community.tags().at(0).weight(), 5);
    QCOMPARE(community.tags().at(2).name(), QStringLiteral("NYC"));
    QCOMPARE(community.tags().at(2).weight(), 1);
    QCOMPARE(community.tags().at(3).name(), QStringLiteral("a:b"));
    QCOMPARE(details.embed().params().first().name(), QStringLiteral("type"));
    QCOMPARE(details.embed().width(), std::optional<int>(512));
    QCOMPARE(details.license().name(), QStringLiteral("CC BY"));
    QCOMPARE(details.player().height(), std::optional<int>(200));
    QCOMPARE(details.player().width(), std::optional<int>());
}

void TestTypedValues::namespaceByUriNotPrefix()
{
    // The usual prefix itunes is bound to a foreign URI on purpose, and the iTunes URI has the
    // prefix it. A lookup by prefix would return "Wrong".
    const QByteArray bytes = QByteArray("<rss version=\"2.0\" xmlns:it=\"") + itunesNs + "\" xmlns:pc=\"" + podcastNs
        + "\" xmlns:m=\"" + mediaNs + "\" xmlns:itunes=\"http://example.com/not-itunes\"><channel><title>t</title>"
        "<it:author>Right</it:author><itunes:author>Wrong</itunes:author>"
        "<item><it:duration>10</it:duration><pc:season>4</pc:season><m:content url=\"https://example.com/x\"/>"
        "</item></channel></rss>";
    const FeedPtr feed = parseBytes(bytes);
    QVERIFY(feed);
    QCOMPARE(feed->itunes().author(), QStringLiteral("Right"));
    const ItemPtr item = feed->items().first();
    QCOMPARE(item->itunes().duration(), std::optional<double>(10));
    QCOMPARE(item->podcast().season(), std::optional<int>(4));
    QCOMPARE(item->media().contents().size(), 1);
}

void TestTypedValues::podcastNamespaceAlias()
{
    // The namespace here is the address of the podcast specification's document, which some feeds
    // declare instead of the namespace URI itself. It must lead to the same values.
    const FeedPtr feed = parseBytes(
        "<rss version=\"2.0\" xmlns:podcast=\"https://github.com/Podcastindex-org/podcast-namespace/blob/main/docs/1.0.md\">"
        "<channel><title>t</title><podcast:locked>yes</podcast:locked>"
        "<item><podcast:transcript url=\"https://example.com/t.srt\" type=\"application/x-subrip\"/></item>"
        "</channel></rss>");
    QVERIFY(feed);
    QCOMPARE(feed->podcast().locked(), std::optional<bool>(true));
    QCOMPARE(feed->items().first()->podcast().transcripts().size(), 1);
}

void TestTypedValues::mediaNamespaceWithoutSlash()
{
    // The URI lacks the final slash of mediaNs and still has to select the Media RSS reader.
    const FeedPtr feed = parseBytes("<rss version=\"2.0\" xmlns:media=\"http://search.yahoo.com/mrss\"><channel>"
                                    "<title>t</title><item><media:content url=\"https://example.com/a.jpg\" "
                                    "medium=\"image\"/></item></channel></rss>");
    QVERIFY(feed);
    QCOMPARE(feed->items().first()->media().contents().first().medium(), QStringLiteral("image"));
}

void TestTypedValues::otherNamespacesIgnored()
{
    // Same local names in a namespace of no typed module, or in none.
    const FeedPtr feed = parseBytes("<rss version=\"2.0\" xmlns:x=\"http://example.com/x\"><channel><title>t</title>"
                                    "<x:author>A</x:author><x:locked>yes</x:locked><author>B</author>"
                                    "<item><x:duration>10</x:duration><duration>20</duration></item></channel></rss>");
    QVERIFY(feed);
    // isNull() is the test for "nothing set". It must hold even though elements with matching
    // local names exist, both under another namespace and without one.
    QVERIFY(feed->itunes().isNull());
    QVERIFY(feed->podcast().isNull());
    QVERIFY(feed->media().isNull());
    QVERIFY(feed->items().first()->itunes().isNull());
}

void TestTypedValues::namespaceSpellings_data()
{
    QTest::addColumn<QByteArray>("itunesUri");
    QTest::addColumn<QByteArray>("podcastUri");
    QTest::addColumn<QByteArray>("mediaUri");

    QTest::newRow("usual") << QByteArray(itunesNs) << QByteArray(podcastNs) << QByteArray(mediaNs);
    // Letter case is ignored in the path as well as in the host name, which is more lenient than
    // XML's exact comparison of namespace names.
    QTest::newRow("capitals") << QByteArray("http://www.itunes.com/DTDs/Podcast-1.0.dtd")
                              << QByteArray("https://PodcastIndex.org/namespace/1.0")
                              << QByteArray("http://search.yahoo.com/MRSS/");
    // A trailing slash may be present or missing, and http and https are interchangeable.
    QTest::newRow("slashes-and-schemes") << QByteArray("https://www.itunes.com/dtds/podcast-1.0.dtd/")
                                         << QByteArray("http://podcastindex.org/namespace/1.0/")
                                         << QByteArray("http://search.yahoo.com/mrss");
    // Two alternative URIs that differ in more than spelling: the address of the podcast document
    // and a second name for Media RSS.
    QTest::newRow("documentation-alias") << QByteArray(itunesNs)
                                         << QByteArray("https://github.com/Podcastindex-org/podcast-namespace/blob/main/docs/1.0.md")
                                         << QByteArray("http://www.rssboard.org/media-rss");
}

void TestTypedValues::namespaceSpellings()
{
    QFETCH(QByteArray, itunesUri);
    QFETCH(QByteArray, podcastUri);
    QFETCH(QByteArray, mediaUri);
    // The prefixes a, b and c mean nothing by convention, so the URI from the row is the sole hint
    // to the module.
    const FeedPtr feed = parseBytes("<rss version=\"2.0\" xmlns:a=\"" + itunesUri + "\" xmlns:b=\"" + podcastUri
                                    + "\" xmlns:c=\"" + mediaUri + "\"><channel><title>t</title>"
                                      "<item><a:duration>10</a:duration><b:season>4</b:season>"
                                      "<c:content url=\"https://example.com/x\"/></item></channel></rss>");
    QVERIFY(feed);
    const ItemPtr item = feed->items().first();
    QCOMPARE(item->itunes().duration(), std::optional<double>(10));
    QCOMPARE(item->podcast().season(), std::optional<int>(4));
    QCOMPARE(item->media().contents().size(), 1);
}

void TestTypedValues::urlsResolvedAgainstXmlBase()
{
    // The feed sets an absolute base and the entry a relative one, so the entry's base is itself
    // resolved first: "ep1/" becomes "show/ep1/" on the same host.
    const FeedPtr feed = parseBytes(
        QByteArray("<feed xmlns=\"http://www.w3.org/2005/Atom\" xmlns:media=\"") + mediaNs + "\" xmlns:podcast=\""
        + podcastNs + "\" xmlns:itunes=\"" + itunesNs + "\" xml:base=\"https://example.com/show/\">"
        "<title>t</title><id>urn:x</id><itunes:image href=\"art.jpg\"/>"
        "<entry xml:base=\"ep1/\"><id>urn:e</id><title>e</title>"
        "<media:thumbnail url=\"thumb.jpg\"/><podcast:transcript url=\"/t/e1.vtt\" type=\"text/vtt\"/>"
        "<media:content url=\"https://cdn.example.net/v.mp4\"/></entry></feed>");
    QVERIFY(feed);
    // The image belongs to the feed, so the entry's base plays no part and the path is
    // "show/art.jpg".
    QCOMPARE(feed->itunes().image(), QStringLiteral("https://example.com/show/art.jpg"));
    const ItemPtr item = feed->items().first();
    QCOMPARE(item->media().details().thumbnails().first().url(), QStringLiteral("https://example.com/show/ep1/thumb.jpg"));
    // A reference that starts with a slash replaces the whole path of the base and keeps only
    // scheme and host. The bases of both feed and entry therefore leave no trace in the path.
    QCOMPARE(item->podcast().transcripts().first().url(), QStringLiteral("https://example.com/t/e1.vtt"));
    // An absolute URL is not affected by the base, not even when it names another host.
    QCOMPARE(item->media().contents().first().url(), QStringLiteral("https://cdn.example.net/v.mp4"));
}

void TestTypedValues::atomEntries()
{
    // The typed readers do not depend on the feed format: the same Media RSS elements have to work
    // in an Atom entry, including the inheritance from a group.
    const FeedPtr feed = parseBytes(QByteArray("<feed xmlns=\"http://www.w3.org/2005/Atom\" xmlns:media=\"") + mediaNs
                                    + "\"><title>t</title><id>urn:x</id><entry><id>urn:e</id><title>e</title>"
                                      "<media:group><media:title>Video</media:title>"
                                      "<media:content url=\"https://example.com/v\" type=\"application/x-shockwave-flash\" "
                                      "width=\"640\" height=\"390\"/>"
                                      "<media:community><media:statistics views=\"42\"/></media:community>"
                                      "</media:group></entry></feed>");
    QVERIFY(feed);
    const MediaItem media = feed->items().first()->media();
    QCOMPARE(media.groups().size(), 1);
    const MediaContent content = media.groups().first().contents().first();
    QCOMPARE(content.height(), std::optional<int>(390));
    QCOMPARE(content.effectiveDetails().title().text(), QStringLiteral("Video"));
    // The community block is written in the group, and the content receives it through the
    // inheritance like the title.
    QCOMPARE(content.effectiveDetails().community().statistics().views(), std::optional<qint64>(42));
}

void TestTypedValues::readOnce()
{
    // Values are read once per item: a later change to the DOM does not reach them.
    const FeedPtr feed = parseBytes(rss(QByteArray(), itunes("duration", "60")));
    QVERIFY(feed);
    const ItemPtr item = feed->items().first();
    // This first reading has to come before the change below, since the test compares it with a
    // second reading of the same item.
    QCOMPARE(item->itunes().duration(), std::optional<double>(60));
    // The map's key is the namespace URI with the local name appended directly, with no separator
    // between them.
    const QDomElement duration = item->additionalProperties().value(QString::fromLatin1(itunesNs) + QStringLiteral("duration"));
    QVERIFY(!duration.isNull());
    // QDomElement is a handle, so the copy made here refers to the same node as the item's own
    // DOM. The first child is the text node with "60", and overwriting it really changes the
    // document.
    QDomElement(duration).firstChild().setNodeValue(QStringLiteral("120"));
    QCOMPARE(item->itunes().duration(), std::optional<double>(60));
}

void TestTypedValues::nothingSetWithoutNamespaces()
{
    // rss() still declares the three namespaces on the root element. Declarations alone must set
    // nothing, and a plain RSS description must not pass for a Media RSS one.
    const FeedPtr feed = parseBytes(rss("<description>plain</description>", "<description>plain</description>"));
    QVERIFY(feed);
    QVERIFY(feed->itunes().isNull());
    QVERIFY(feed->media().isNull());
    QVERIFY(feed->podcast().isNull());
    const ItemPtr item = feed->items().first();
    QVERIFY(item->itunes().isNull());
    QVERIFY(item->media().isNull());
    QVERIFY(item->podcast().isNull());
    // Values can be asked for even when the module object is null; the answer is an empty
    // optional.
    QCOMPARE(item->itunes().duration(), std::optional<double>());
}

// The columns say whether the file as a whole was unreadable and how many chapters came out,
// followed by start time and table-of-contents flag of the first chapter. Damage inside a chapter
// costs a field or that chapter, and damage to the JSON itself costs the whole file.
void TestTypedValues::chapters_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("isNull");
    QTest::addColumn<int>("count");
    QTest::addColumn<std::optional<double>>("firstStart");
    QTest::addColumn<bool>("firstToc");

    QTest::newRow("minimal") << QByteArray(R"({"version":"1.2.0","chapters":[{"startTime":0}]})") << false << 1
                             << std::optional<double>(0) << true;
    QTest::newRow("fraction-and-toc-false")
        << QByteArray(R"({"version":"1.2.0","chapters":[{"startTime":12.5,"toc":false}]})") << false << 1
        << std::optional<double>(12.5) << false;
    // A number written as a JSON string is accepted. The row also has no version, which does not
    // make the result null.
    QTest::newRow("start-as-string") << QByteArray(R"({"chapters":[{"startTime":"30"}]})") << false << 1
                                     << std::optional<double>(30) << true;
    // A chapter without a usable start time stays in the list with an empty optional. The same
    // holds for the negative start and the wrong kind in the next rows.
    QTest::newRow("start-missing") << QByteArray(R"({"chapters":[{"title":"x"}]})") << false << 1
                                   << std::optional<double>() << true;
    QTest::newRow("start-negative") << QByteArray(R"({"chapters":[{"startTime":-4}]})") << false << 1
                                    << std::optional<double>() << true;
    QTest::newRow("start-wrong-kind") << QByteArray(R"({"chapters":[{"startTime":[1]}]})") << false << 1
                                      << std::optional<double>() << true;
    // The string "no" is not a JSON boolean, so the flag falls back to its default of true and is
    // not read as false.
    QTest::newRow("toc-wrong-kind") << QByteArray(R"({"chapters":[{"startTime":1,"toc":"no"}]})") << false << 1
                                    << std::optional<double>(1) << true;
    // The entry that is no object is skipped, so the count is 1 and the first chapter is the one
    // that starts at 5.
    QTest::newRow("chapter-not-object") << QByteArray(R"({"version":"1","chapters":[3,{"startTime":5}]})") << false
                                        << 1 << std::optional<double>(5) << true;
    // The root is a valid object with a version, so the result is not null; it merely has no
    // chapters.
    QTest::newRow("chapters-not-array") << QByteArray(R"({"version":"1","chapters":{}})") << false << 0
                                        << std::optional<double>() << true;
    QTest::newRow("not-json") << QByteArray("chapters") << true << 0 << std::optional<double>() << true;
    QTest::newRow("truncated") << QByteArray(R"({"chapters":[{"startTime":1)") << true << 0
                               << std::optional<double>() << true;
    // This is well-formed JSON, but the root has to be an object, so the result is null just as
    // for broken input.
    QTest::newRow("array-root") << QByteArray("[]") << true << 0 << std::optional<double>() << true;
    QTest::newRow("empty") << QByteArray() << true << 0 << std::optional<double>() << true;
}

void TestTypedValues::chapters()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, isNull);
    QFETCH(int, count);
    QFETCH(std::optional<double>, firstStart);
    QFETCH(bool, firstToc);
    const Chapters result = readChapters(json);
    QCOMPARE(result.isNull(), isNull);
    QCOMPARE(result.chapters().size(), count);
    // Rows without chapters have nothing to compare, and calling first() on an empty list is not
    // allowed. Their last two columns are only there to fill the row.
    if (count > 0) {
        QCOMPARE(result.chapters().first().startTime(), firstStart);
        QCOMPARE(result.chapters().first().toc(), firstToc);
    }
}

void TestTypedValues::chaptersFile()
{
    // The first chapter has a relative image, an absolute link and a location; the second has an
    // end time, a cleared flag and a key the reader does not know, which must be ignored.
    const QByteArray json = R"({
        "version": "1.2.0", "author": "Ann", "title": "Episode 1", "podcastName": "Show",
        "description": "About", "fileName": "/ep1.mp3", "waypoints": true,
        "chapters": [
            {"startTime": 0, "title": "Intro", "img": "img/intro.jpg", "url": "https://example.com/",
             "location": {"name": "Austin, TX", "geo": "geo:30.2672,-97.7431", "osm": "R113314"}},
            {"startTime": 168.5, "endTime": 300, "title": "Part 1", "toc": false, "unknown": 1}
        ]})";
    // The second argument is the address of the chapters file, against which relative URLs inside
    // it are resolved.
    const Chapters file = readChapters(json, QStringLiteral("https://example.com/show/ep1.json"));
    QCOMPARE(file.version(), QStringLiteral("1.2.0"));
    QCOMPARE(file.author(), QStringLiteral("Ann"));
    QCOMPARE(file.podcastName(), QStringLiteral("Show"));
    // The file name is plain text and is returned unresolved, although it looks like an absolute
    // path.
    QCOMPARE(file.fileName(), QStringLiteral("/ep1.mp3"));
    QCOMPARE(file.waypoints(), std::optional<bool>(true));
    QCOMPARE(file.chapters().size(), 2);
    const Chapter intro = file.chapters().at(0);
    // Resolution replaces the last segment of the file's address: "ep1.json" gives way to
    // "img/intro.jpg", and the directory "show" remains.
    QCOMPARE(intro.img(), QStringLiteral("https://example.com/show/img/intro.jpg"));
    QCOMPARE(intro.url(), QStringLiteral("https://example.com/"));
    QCOMPARE(intro.location().name(), QStringLiteral("Austin, TX"));
    QCOMPARE(intro.location().osm(), QStringLiteral("R113314"));
    QCOMPARE(intro.endTime(), std::optional<double>());
    const Chapter part = file.chapters().at(1);
    QCOMPARE(part.startTime(), std::optional<double>(168.5));
    QCOMPARE(part.endTime(), std::optional<double>(300));
    QCOMPARE(part.toc(), false);
    // A chapter without a location reports a null one; it does not take over the location of the
    // chapter before it.
    QVERIFY(part.location().isNull());
}

// Defines main() with a QCoreApplication, so the tests run without a display. The include after it
// is needed because the class with Q_OBJECT is defined in a source file: moc's output has to be
// compiled where the class definition is visible.
QTEST_GUILESS_MAIN(TestTypedValues)
#include "tst_typedvalues.moc"
