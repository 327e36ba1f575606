// The writer on feeds built in the test: escaping, each format's required elements, the
// fallbacks, dates in each format's form, namespaces and stable output.

#include "../common/modelcompare.h"

#include <varnel/varnel.h>
#include <varnel/writer/feedbuilder.h>
#include <varnel/writer/feedwriter.h>

#include <QRegularExpression>
#include <QtTest>

using namespace Varnel;

// Needed for QVariant to hold the enum, and with it for test columns of this type. The macro must
// stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(Varnel::FeedWriter::Format)
Q_DECLARE_METATYPE(Varnel::WriteProblem::Kind)

namespace {

// Gives the names that parse() takes and FeedWriter::formatFromName() understands. They also end
// the row names, so a failing row shows its format.
const char *formatName(FeedWriter::Format format)
{
    switch (format) {
    case FeedWriter::RSS2: return "rss2";
    case FeedWriter::Atom: return "atom";
    case FeedWriter::JSONFeed: return "jsonfeed";
    }
    return "";
}

// A feed with everything every format requires, and one item.
FeedBuilder completeFeed(const ItemBuilder &item)
{
    // addAuthor() takes name, URI and email in that order; this author has no URI. The setters
    // return the builder, so calls chain, and tests that need other values call them again on the
    // result.
    FeedBuilder feed;
    feed.setTitle(QStringLiteral("Harbour News"))
        .setLink(QStringLiteral("https://harbour.example/"))
        .setDescription(QStringLiteral("What the boats did today"))
        .addAuthor(QStringLiteral("Kim Lee"), QString(), QStringLiteral("kim@harbour.example"))
        .addItem(item);
    return feed;
}

// The two times are 2004-05-12 08:30:00 and 10:30:00 UTC. dateForms() and fallbacks() search the
// output for these very dates as text, so the numbers and those strings must change together.
// Description and content are left unset, which required() relies on.
ItemBuilder completeItem()
{
    ItemBuilder item;
    item.setTitle(QStringLiteral("Ferry late"))
        .setId(QStringLiteral("https://harbour.example/1"))
        .setLink(QStringLiteral("https://harbour.example/1"))
        .setDatePublished(1084350600)
        .setDateUpdated(1084357800);
    return item;
}

// Strict reading and a named format mean that the tests judge the bytes as written, not what
// repair or detection could make of them. The pointer is null when the document cannot be read, so
// check it before use.
FeedPtr reread(const WriteResult &written, FeedWriter::Format format)
{
    return parse(DocumentSource(written.data(), QStringLiteral("http://example.invalid/"), DocumentSource::Strict),
                 QLatin1String(formatName(format)));
}

// Looks for one report matching in all three parts. item is an index into the feed's items, and -1
// means the feed itself. WriteResult::hasProblem() differs in not asking for the kind.
bool hasProblem(const WriteResult &result, WriteProblem::Kind kind, const QString &field, int item)
{
    for (const WriteProblem &problem : result.problems()) {
        if (problem.kind() == kind && problem.field() == field && problem.item() == item)
            return true;
    }
    return false;
}

// Every element a level may hold, with texts that need escaping and names that vary with @p word.
MediaDetails everyMediaDetail(const QString &word)
{
    // Putting the word into the title, description, URLs and uploader makes each level's values
    // distinct, so a channel value that turned up on an item could not pass for the item's own.
    MediaText title;
    title.setText(word + QStringLiteral(" & <ferries>"));
    title.setType(QStringLiteral("plain"));
    MediaText description;
    // The description is HTML: the ampersand is already escaped once and must come back so. The
    // "]]>" would end a CDATA section early if it were written raw into one.
    description.setText(QStringLiteral("<p>") + word + QStringLiteral(" ]]> &amp; more</p>"));
    description.setType(QStringLiteral("html"));
    MediaThumbnail thumbnail;
    thumbnail.setUrl(QStringLiteral("https://media.example/%1.jpg").arg(word));
    thumbnail.setWidth(480);
    thumbnail.setHeight(360);
    thumbnail.setTime(300.5);
    // A thumbnail with nothing but a URL: its unset width, height and time must still be unset
    // after reading.
    MediaThumbnail bare;
    bare.setUrl(QStringLiteral("https://media.example/%1-small.jpg").arg(word));
    MediaPlayer player;
    player.setUrl(QStringLiteral("https://media.example/play?v=%1&t=1").arg(word));
    player.setWidth(640);
    player.setHeight(390);
    // The order of the credits matters to builtMedia(), which takes the second one, the uploader,
    // because its name carries the word.
    MediaCredit producer;
    producer.setName(QStringLiteral("Kim & Lee"));
    producer.setRole(QStringLiteral("producer"));
    producer.setScheme(QStringLiteral("urn:ebu"));
    MediaCredit uploader;
    uploader.setName(word);
    uploader.setRole(QStringLiteral("uploader"));
    uploader.setScheme(QStringLiteral("urn:yvs"));
    MediaRating rating;
    rating.setValue(QStringLiteral("nonadult"));
    rating.setScheme(QStringLiteral("urn:simple"));
    MediaRestriction restriction;
    restriction.setRelationship(QStringLiteral("allow"));
    restriction.setType(QStringLiteral("country"));
    restriction.setValues({QStringLiteral("gb"), QStringLiteral("ie")});
    MediaCopyright copyright;
    copyright.setText(QString::fromUtf8("\xC2\xA9 2026 Harbour"));
    copyright.setUrl(QStringLiteral("https://harbour.example/terms"));
    MediaCategory category;
    category.setTerm(QStringLiteral("boats/") + word);
    category.setScheme(QStringLiteral("https://harbour.example/cats"));
    category.setLabel(QStringLiteral("Boats & ") + word);
    MediaHash md5;
    md5.setValue(QStringLiteral("dfdec888b72151965a34b4b59031290a"));
    md5.setAlgo(QStringLiteral("md5"));
    MediaHash sha1;
    sha1.setValue(QStringLiteral("2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"));
    sha1.setAlgo(QStringLiteral("sha-1"));
    MediaParam fullScreen;
    fullScreen.setName(QStringLiteral("allowFullScreen"));
    fullScreen.setValue(QStringLiteral("true"));
    MediaParam vars;
    vars.setName(QStringLiteral("flashvars"));
    // Holds an equals sign, an ampersand and angle brackets, so it needs escaping without being
    // split or cut.
    vars.setValue(QStringLiteral("a=1&b=<2>"));
    MediaEmbed embed;
    embed.setUrl(QStringLiteral("https://media.example/embed/%1").arg(word));
    embed.setWidth(512);
    embed.setHeight(323);
    embed.setParams({fullScreen, vars});
    MediaLicense license;
    license.setName(QStringLiteral("CC BY 4.0"));
    license.setType(QStringLiteral("text/html"));
    license.setHref(QStringLiteral("https://creativecommons.org/licenses/by/4.0/"));
    MediaStarRating stars;
    // 4.85 has no exact binary form; the written text needs enough digits for the reader to arrive
    // at the same double.
    stars.setAverage(4.85);
    stars.setCount(877);
    stars.setMin(1);
    stars.setMax(5);
    MediaStatistics statistics;
    statistics.setViews(20111);
    statistics.setFavorites(312);
    MediaTag weighted;
    weighted.setName(QStringLiteral("woodwork"));
    weighted.setWeight(3);
    MediaTag plain;
    plain.setName(word);
    // A name with a colon and digits after it, which must not be read as a weight.
    MediaTag colon;
    colon.setName(QStringLiteral("take:2"));
    MediaCommunity community;
    community.setStarRating(stars);
    community.setStatistics(statistics);
    // Three tags in three shapes: a name with a weight, a bare name, and a name that merely looks
    // weighted.
    community.setTags({weighted, plain, colon});

    MediaDetails d;
    d.setTitle(title);
    d.setDescription(description);
    d.setKeywords({QStringLiteral("boats"), QStringLiteral("tides"), word});
    d.setThumbnails({thumbnail, bare});
    d.setPlayer(player);
    d.setCredits({producer, uploader});
    d.setRatings({rating});
    d.setRestrictions({restriction});
    d.setCopyright(copyright);
    d.setCategories({category});
    d.setHashes({md5, sha1});
    d.setEmbed(embed);
    d.setLicense(license);
    d.setCommunity(community);
    return d;
}

// A content with every attribute set.
MediaContent everyMediaAttribute(const QString &url)
{
    MediaContent c;
    c.setUrl(url);
    c.setFileSize(98123456);
    c.setType(QStringLiteral("video/mp4"));
    c.setMedium(QStringLiteral("video"));
    // False here; builtMedia() sets the copy in its group to true, so both values go through the
    // writer.
    c.setDefault(false);
    c.setExpression(QStringLiteral("full"));
    c.setBitrate(800);
    c.setFramerate(29.97);
    c.setSamplingrate(44.1);
    c.setChannels(2);
    c.setDuration(1312.5);
    // Height and width have separate setters and differ, 360 and 640, so swapping them on the way
    // would show.
    c.setHeight(360);
    c.setWidth(640);
    c.setLang(QStringLiteral("en"));
    return c;
}

// One row per format, named after it.
void formatRows()
{
    QTest::addColumn<FeedWriter::Format>("format");
    for (FeedWriter::Format format : {FeedWriter::RSS2, FeedWriter::Atom, FeedWriter::JSONFeed})
        QTest::newRow(formatName(format)) << format;
}

// Adds one row per format, named like "caret-atom". The caller must have added the columns format,
// field and value, in that order, since the values are streamed in by position.
void addFormatRows(const char *name, const QString &field, const QString &value)
{
    for (FeedWriter::Format format : {FeedWriter::RSS2, FeedWriter::Atom, FeedWriter::JSONFeed})
        QTest::newRow(QByteArray(name) + '-' + formatName(format)) << format << field << value;
}

} // namespace

// The slots share no members: each one makes its own feed and writer, so the order they run in
// does not matter.
class tst_Writer : public QObject
{
    Q_OBJECT

private slots:
    void escaping_data();
    void escaping();
    void controlCharacters_data();
    void controlCharacters();
    void links_data();
    void links();
    void parsedWebSub_data();
    void parsedWebSub();
    void readBackOrReported_data();
    void readBackOrReported();
    void required_data();
    void required();
    void fallbacks_data();
    void fallbacks();
    void dateForms_data();
    void dateForms();
    void namespacesOnRoot_data();
    void namespacesOnRoot();
    void builtFeedRoundTrip_data();
    void builtFeedRoundTrip();
    void builtItunes_data();
    void builtItunes();
    void builtTypedValues_data();
    void builtTypedValues();
    void builtMedia_data();
    void builtMedia();
    void formatNames();
    void nullFeed();
};

void tst_Writer::escaping_data()
{
    QTest::addColumn<FeedWriter::Format>("format");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");

    // Values as the model holds them: HTML, plain text escaped.
    addFormatRows("ampersand-title", QStringLiteral("title"), QStringLiteral("Fish &amp; Chips"));
    // In the model this title is escaped HTML. Losing one level of escaping on the way would bring
    // it back with a bare less-than sign, and adding one would bring it back with &amp;lt; in it.
    addFormatRows("less-than-title", QStringLiteral("title"), QStringLiteral("a &lt; b"));
    addFormatRows("cdata-end-title", QStringLiteral("title"), QStringLiteral("x ]]&gt; y"));
    addFormatRows("quotes-title", QStringLiteral("title"), QStringLiteral("&quot;Quoted&quot; &apos;single&apos;"));
    // Both characters lie above U+FFFF: four bytes each in UTF-8, a surrogate pair each in
    // QString. Escaping unit by unit must not tear the pairs apart.
    addFormatRows("outside-bmp-title", QStringLiteral("title"), QString::fromUtf8("Podcast \xF0\x9F\x8E\x99 \xF0\x9D\x84\x9E"));
    // Here the CDATA terminator stands raw in the value, unlike in the title row, where its last
    // character is escaped.
    addFormatRows("cdata-end-content", QStringLiteral("content"), QStringLiteral("<p>end ]]> of CDATA</p>"));
    addFormatRows("markup-content", QStringLiteral("content"), QStringLiteral("<p>One &amp; <b>two</b></p><br/>"));
    // A link is a plain URL rather than HTML, so its ampersand is bare in the model. XML output
    // has to escape it, and reading must take that escape away again.
    addFormatRows("bare-ampersand-link", QStringLiteral("link"), QStringLiteral("https://h.example/?a=1&b=2"));
    addFormatRows("outside-bmp-description", QStringLiteral("description"), QString::fromUtf8("\xF0\x9F\x98\x80 &amp; more"));
    // Markup in a title: RSS 2 and Atom carry it, JSON Feed only its words (reported).
    addFormatRows("markup-title", QStringLiteral("title"), QStringLiteral("<b>Bold</b> news"));
    addFormatRows("markup-description", QStringLiteral("description"), QStringLiteral("<p>Para &amp; <i>more</i></p>"));
}

void tst_Writer::escaping()
{
    QFETCH(FeedWriter::Format, format);
    QFETCH(QString, field);
    QFETCH(QString, value);

    // The item begins complete and just the field under test is replaced, so any report on that
    // field comes from the value in the row.
    ItemBuilder item = completeItem();
    if (field == QLatin1String("title"))
        item.setTitle(value);
    else if (field == QLatin1String("description"))
        item.setDescription(value);
    else if (field == QLatin1String("content"))
        item.setContent(value);
    else if (field == QLatin1String("link"))
        item.setLink(value);
    const FeedPtr feed = completeFeed(item).build();
    FeedWriter writer(format);
    // Atom needs a feed id and an updated date, which the builder cannot set. These two fallbacks
    // supply them, without which isComplete() below would be false for Atom.
    writer.setFallbacks(FeedWriter::FeedIdFromLink | FeedWriter::UpdatedFromItems);
    const WriteResult written = writer.write(feed);
    QVERIFY(written.isComplete());
    const FeedPtr back = reread(written, format);
    QVERIFY2(back, written.data().constData());
    QCOMPARE(back->items().size(), 1);
    const ItemPtr i = back->items().at(0);
    const QString read = field == QLatin1String("title") ? i->title()
        : field == QLatin1String("description")          ? i->description()
        : field == QLatin1String("content")              ? i->content()
                                                         : i->link();
    // Applies to markup-title and markup-description in JSON Feed. A title of bold "Bold" and
    // plain "news" comes back as "Bold news". Rows with an escaped less-than sign contain no raw
    // one and take the strict path below.
    if (format == FeedWriter::JSONFeed && value.contains(QLatin1Char('<')) && field != QLatin1String("content")
        && field != QLatin1String("link")) {
        QVERIFY(hasProblem(written, WriteProblem::Changed, field, 0));
        // The expected text is built as the reader would hold it: the plain words, escaped again
        // into the model's HTML form.
        QCOMPARE(read, htmlToPlainText(value).toHtmlEscaped().replace(QLatin1String("&#39;"), QLatin1String("&apos;")));
        return;
    }
    QCOMPARE(read, value);
    // The reverse matters too: a value that came back intact must not be reported as a problem.
    QVERIFY(!written.hasProblem(field, 0));
}

void tst_Writer::controlCharacters_data()
{
    QTest::addColumn<FeedWriter::Format>("format");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    // \a is U+0007, which XML 1.0 forbids even as a character reference, so the XML formats cannot
    // carry it in any form.
    addFormatRows("bell-in-title", QStringLiteral("title"), QStringLiteral("Ring\aring"));
    addFormatRows("nul-in-content", QStringLiteral("content"), QString::fromUtf16(u"<p>a\u0000b</p>", 11));
    // A high surrogate with no low one after it. It is no character by itself and cannot be
    // encoded in UTF-8.
    addFormatRows("lone-surrogate-in-description", QStringLiteral("description"), QString::fromUtf16(u"half \xD800 pair"));
}

void tst_Writer::controlCharacters()
{
    QFETCH(FeedWriter::Format, format);
    QFETCH(QString, field);
    QFETCH(QString, value);

    ItemBuilder item = completeItem();
    if (field == QLatin1String("title"))
        item.setTitle(value);
    else if (field == QLatin1String("description"))
        item.setDescription(value);
    else
        item.setContent(value);
    // No fallbacks are set, so Atom also reports its missing id and date. The checks below look at
    // the tested field alone and are not disturbed.
    const WriteResult written = FeedWriter(format).write(completeFeed(item).build());
    // Output is always readable, and what could not be written is said.
    const FeedPtr back = reread(written, format);
    QVERIFY2(back, written.data().constData());
    const ItemPtr i = back->items().at(0);
    const QString read = field == QLatin1String("title") ? i->title()
        : field == QLatin1String("description")          ? i->description()
                                                         : i->content();
    // JSON strings hold control characters as escapes; only a lone surrogate has no UTF-8.
    if (format == FeedWriter::JSONFeed && !value.contains(QChar(0xD800))) {
        // JSON can escape the bell and the NUL, so here the value must return exactly and without
        // a report.
        QCOMPARE(read, value);
        QVERIFY(!written.hasProblem(field, 0));
        return;
    }
    // What remains is XML, or JSON with the lone surrogate: the value had to change, and the
    // report must say so for the first item.
    QVERIFY(hasProblem(written, WriteProblem::Changed, field, 0));
    // Of the characters below 0x20, just newline and tab may remain; a stray carriage return would
    // fail as well.
    for (const QChar c : read)
        QVERIFY(c.unicode() >= 0x20 || c == QLatin1Char('\n') || c == QLatin1Char('\t'));
    // Removing or replacing the bad character must not cost the rest of the text.
    QVERIFY(!read.isEmpty());
}

void tst_Writer::links_data()
{
    QTest::addColumn<FeedWriter::Format>("format");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    // Links as feeds write them; some a reader gives back normalised.
    addFormatRows("plain", QStringLiteral("link"), QStringLiteral("https://h.example/a/b_c-d~e?x=1&y=2;z=(3)#f"));
    addFormatRows("port", QStringLiteral("link"), QStringLiteral("http://h.example:8080/x"));
    // The port is empty but its colon is there. A URL class may drop the colon, which then counts
    // as a change.
    addFormatRows("empty-port", QStringLiteral("link"), QStringLiteral("https://h.example:/x"));
    // The authority ends at the first slash, so the host is h.exhttps with an empty port, and the
    // path is //h.example/x.
    addFormatRows("scheme-in-host", QStringLiteral("link"), QStringLiteral("https://h.exhttps://h.example/x"));
    addFormatRows("upper-case-host", QStringLiteral("link"), QStringLiteral("https://H.Example/x"));
    // Removing the dot segments turns the path into /a/c, which is equivalent but not the same
    // string.
    addFormatRows("dot-segments", QStringLiteral("link"), QStringLiteral("https://h.example/a/./b/../c"));
    addFormatRows("caret", QStringLiteral("link"), QStringLiteral("https://h.example/a^b"));
    // %7e stands for the tilde. Normalising may decode it or write the hex digit in upper case,
    // and either one alters the string.
    addFormatRows("lower-case-escape", QStringLiteral("link"), QStringLiteral("https://h.example/a%7eb"));
    addFormatRows("two-fragments", QStringLiteral("link"), QStringLiteral("https://h.example/a#b#c"));
    addFormatRows("user", QStringLiteral("link"), QStringLiteral("https://me@h.example/"));
    // The literal is split because a hex escape takes in all hex digits that follow. The c of
    // "cher" is one, so unsplit it would be read as part of the escape \xBC.
    addFormatRows("non-ascii-host", QStringLiteral("link"), QString::fromUtf8("https://b\xC3\xBC" "cher.example/"));
    addFormatRows("self-dot-segments", QStringLiteral("selfUrl"), QStringLiteral("https://h.example/a/./feed"));
    // The surrounding spaces are part of the value set; if trimming removes them on the way, that
    // has to be reported.
    addFormatRows("hub-padded", QStringLiteral("hubUrls"), QStringLiteral(" https://hub.example/ "));
}

void tst_Writer::links()
{
    QFETCH(FeedWriter::Format, format);
    QFETCH(QString, field);
    QFETCH(QString, value);

    ItemBuilder item = completeItem();
    // This feed holds the item with its default link. The link case below therefore sets the value
    // on the item and builds the feed anew.
    FeedBuilder builder = completeFeed(item);
    // The link belongs to the first item, while the self and hub URLs belong to the feed, which
    // reports use -1 for.
    const int index = field == QLatin1String("link") ? 0 : -1;
    if (field == QLatin1String("selfUrl"))
        builder.setSelfUrl(value);
    else if (field == QLatin1String("hubUrls"))
        builder.setHubUrls({value});
    else
        builder = completeFeed(item.setLink(value));
    FeedWriter writer(format);
    writer.setFallbacks(FeedWriter::FeedIdFromLink | FeedWriter::UpdatedFromItems);
    const WriteResult written = writer.write(builder.build());
    const FeedPtr back = reread(written, format);
    QVERIFY2(back, written.data().constData());
    // Read back as written, or reported changed.
    const QString read = index == 0 ? back->items().at(0)->link()
        : field == QLatin1String("selfUrl") ? back->selfUrl() : back->hubUrls().value(0);
    // The check goes both ways: an unchanged link must carry no report and a changed one must. A
    // writer that reported every link, or none, would fail.
    if (read == value)
        QVERIFY(!written.hasProblem(field, index));
    else
        QVERIFY2(written.hasProblem(field, index), qPrintable(read));
}

void tst_Writer::parsedWebSub_data()
{
    formatRows();
}

void tst_Writer::parsedWebSub()
{
    QFETCH(FeedWriter::Format, format);
    // Relative links under a base, a self link without an href and a second self link,
    // which the model does not have.
    const QByteArray rss = "<rss version=\"2.0\" xmlns:atom=\"http://www.w3.org/2005/Atom\"><channel xml:base=\"http://t.example/d/\">"
                           "<title>t</title><link>http://t.example/</link><description>d</description>"
                           "<atom:link rel=\"self\" href=\"\"/><atom:link rel=\"hub\" href=\"hub/1\"/>"
                           "<atom:link rel=\"self\" href=\"feed.xml\"/><atom:link rel=\"hub\" href=\"http://pubsub.example/\"/>"
                           "<atom:link rel=\"self\" type=\"application/atom+xml\" href=\"http://t.example/atom.xml\"/>"
                           "<atom:link rel=\"related\" href=\"http://t.example/other\"/>"
                           "<item><title>i</title><guid>g</guid></item></channel></rss>";
    const FeedPtr feed = parse(DocumentSource(rss, QStringLiteral("http://t.example/feed")));
    QVERIFY(feed);
    QCOMPARE(feed->selfUrl(), QStringLiteral("http://t.example/d/feed.xml"));
    const WriteResult written = FeedWriter(format).write(feed);
    const FeedPtr back = reread(written, format);
    QVERIFY2(back, written.data().constData());
    // Two hubs are expected in order: hub/1 made absolute under the base, then the one that was
    // absolute already.
    QCOMPARE(back->hubUrls(), feed->hubUrls());
    QCOMPARE(back->selfUrl(), feed->selfUrl());
    // The source was RSS 2, so the RSS 2 row compares like with like and the other rows compare
    // across formats.
    VarnelTest::ModelCompare compare(written, format == FeedWriter::RSS2);
    const QStringList differences = compare.compare(*feed, *back);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
    // Checked for RSS 2 alone, where the source's extra elements go back into the format they came
    // from.
    if (format == FeedWriter::RSS2) {
        // Each hub once; the other links are kept as they were.
        QCOMPARE(written.data().count("href=\"http://t.example/d/hub/1\""), 1);
        // The literal fixes the order of attributes as well: href comes before rel, although the
        // source had them the other way round.
        QVERIFY(written.data().contains("href=\"\" rel=\"self\"/>"));
        QVERIFY(written.data().contains("rel=\"related\""));
        // The second self link is kept as it was, after the one the model writes.
        QVERIFY(written.data().contains("href=\"http://t.example/atom.xml\" rel=\"self\" type=\"application/atom+xml\"/>"));
        // The key is the namespace URI with the local name appended directly, so "Atom" and "link"
        // meet without a separator.
        const QString links = QStringLiteral("http://www.w3.org/2005/Atomlink");
        // One key holds several elements, so values() is counted; a single lookup would not notice
        // a lost or doubled link.
        QCOMPARE(back->additionalProperties().values(links).size(), feed->additionalProperties().values(links).size());
    }
}

void tst_Writer::readBackOrReported_data()
{
    QTest::addColumn<FeedWriter::Format>("format");
    QTest::addColumn<QString>("field");
    // Here value is a whole document to parse, not the field's value. Each row fills the %1 of a
    // frame with one item that has the awkward value.
    QTest::addColumn<QString>("value");
    // Values a parsed feed can hold and a reader does not give back: each is reported.
    const QString rss = QStringLiteral("<rss version=\"2.0\" xmlns:slash=\"http://purl.org/rss/1.0/modules/slash/\">"
                                       "<channel><title>t</title><link>http://t.example/</link><description>d</description>"
                                       "<item><title>i</title><guid>g</guid>%1</item></channel></rss>");
    const QString rdf = QStringLiteral("<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
                                       "xmlns=\"http://purl.org/rss/1.0/\"><channel rdf:about=\"http://t.example/\">"
                                       "<title>t</title><link>http://t.example/</link><description>d</description></channel>"
                                       "%1</rdf:RDF>");
    // The encoded paragraph has two spaces before it, and a line break with two more spaces after
    // it.
    addFormatRows("padded-content", QStringLiteral("content"),
                  rdf.arg(QStringLiteral("<item rdf:about=\"http://t.example/1\"><title>i</title>"
                                         "<content:encoded xmlns:content=\"http://purl.org/rss/1.0/modules/content/\">"
                                         "  &lt;p&gt;late&lt;/p&gt;\n  </content:encoded></item>")));
    addFormatRows("negative-comment-count", QStringLiteral("commentsCount"),
                  rss.arg(QStringLiteral("<slash:comments>-5</slash:comments>")));
    // An empty rdf:about gives the item an id that is present but says nothing.
    addFormatRows("empty-id", QStringLiteral("id"),
                  rdf.arg(QStringLiteral("<item rdf:about=\"\"><title>i</title></item>")));
}

void tst_Writer::readBackOrReported()
{
    QFETCH(FeedWriter::Format, format);
    QFETCH(QString, field);
    QFETCH(QString, value);

    const FeedPtr feed = parse(DocumentSource(value.toUtf8(), QStringLiteral("http://t.example/feed")));
    QVERIFY(feed);
    FeedWriter writer(format);
    writer.setFallbacks(FeedWriter::FeedIdFromLink | FeedWriter::UpdatedFromItems | FeedWriter::KeepDerivedIds);
    const WriteResult written = writer.write(feed);
    const FeedPtr back = reread(written, format);
    QVERIFY2(back, written.data().constData());
    // The comparison is told that the formats differ even where RSS 2 is written from RSS 2, so
    // the result does not lean on same-format treatment.
    VarnelTest::ModelCompare compare(written, false);
    const QStringList differences = compare.compare(*feed, *back);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
    // An empty list of differences is not enough, since reported ones are let through. This shows
    // that the report names the field the row is about.
    QVERIFY(written.hasProblem(field, 0));
}

void tst_Writer::required_data()
{
    QTest::addColumn<FeedWriter::Format>("format");
    // missing names the part left out of the feed, while field is the name the report must use.
    // They can differ: leaving out "item.dates" must be reported as "dateUpdated".
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("item");

    QTest::newRow("rss2-channel-title") << FeedWriter::RSS2 << "feed.title" << "title" << -1;
    QTest::newRow("rss2-channel-link") << FeedWriter::RSS2 << "feed.link" << "link" << -1;
    QTest::newRow("rss2-channel-description") << FeedWriter::RSS2 << "feed.description" << "description" << -1;
    // RSS 2 asks an item for a title or a description. completeItem() sets no description, so
    // without its title the item has neither.
    QTest::newRow("rss2-item-title-or-description") << FeedWriter::RSS2 << "item.title" << "title" << 0;
    // "nothing" matches no branch in required(), so the feed stays whole: the id and date are
    // missing simply because the builder cannot set them.
    QTest::newRow("atom-feed-id") << FeedWriter::Atom << "nothing" << "id" << -1;
    QTest::newRow("atom-feed-updated") << FeedWriter::Atom << "nothing" << "updated" << -1;
    QTest::newRow("atom-entry-id") << FeedWriter::Atom << "item.id" << "id" << 0;
    QTest::newRow("atom-entry-updated") << FeedWriter::Atom << "item.dates" << "dateUpdated" << 0;
    // Atom lets an entry rely on the feed's author. With neither present, the lack is reported on
    // the entry, index 0, not on the feed.
    QTest::newRow("atom-author") << FeedWriter::Atom << "feed.authors" << "authors" << 0;
    QTest::newRow("jsonfeed-title") << FeedWriter::JSONFeed << "feed.title" << "title" << -1;
    QTest::newRow("jsonfeed-item-id") << FeedWriter::JSONFeed << "item.id" << "id" << 0;
}

void tst_Writer::required()
{
    QFETCH(FeedWriter::Format, format);
    QFETCH(QString, missing);
    QFETCH(QString, field);
    QFETCH(int, item);

    ItemBuilder i = completeItem();
    // An empty string stands for a value that is not there, so the builder's setter is called
    // again to take the default away.
    if (missing == QLatin1String("item.title"))
        i.setTitle(QString());
    if (missing == QLatin1String("item.id"))
        i.setId(QString());
    // Zero means no date. Both are cleared so that the entry has no date left at all.
    if (missing == QLatin1String("item.dates"))
        i.setDatePublished(0).setDateUpdated(0);
    // Built by hand because completeFeed() would put back the part the row leaves out.
    FeedBuilder feed;
    feed.setTitle(missing == QLatin1String("feed.title") ? QString() : QStringLiteral("T"))
        .setLink(missing == QLatin1String("feed.link") ? QString() : QStringLiteral("https://t.example/"))
        .setDescription(missing == QLatin1String("feed.description") ? QString() : QStringLiteral("D"));
    if (missing != QLatin1String("feed.authors"))
        feed.addAuthor(QStringLiteral("A"));
    feed.addItem(i);

    // Written without fallbacks, so that a missing value is reported rather than filled in.
    const WriteResult written = FeedWriter(format).write(feed.build());
    QVERIFY(hasProblem(written, WriteProblem::MissingRequired, field, item));
    QVERIFY(!written.isComplete());
    // Nothing is invented: the document is still written, and still read.
    QVERIFY(reread(written, format));

    // The complete feed reports nothing missing (Atom's feed id and date aside, which the
    // model has no place for).
    const WriteResult complete = FeedWriter(format).write(completeFeed(completeItem()).build());
    // The exception is narrow: it covers Atom's feed level. A required value reported missing on
    // the item still fails, in Atom as in the others.
    for (const WriteProblem &problem : complete.problems()) {
        QVERIFY2(problem.kind() != WriteProblem::MissingRequired
                     || (format == FeedWriter::Atom && problem.item() == -1),
                 qPrintable(problem.description()));
    }
}

void tst_Writer::fallbacks_data()
{
    QTest::addColumn<FeedWriter::Format>("format");
    // Held as an int because no metatype is declared for the fallback enum; fallbacks() converts
    // it back to the flag type.
    QTest::addColumn<int>("fallback");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("written");

    QTest::newRow("atom-feed-id-from-link") << FeedWriter::Atom << int(FeedWriter::FeedIdFromLink) << "id" << -1
                                            << "<id>https://harbour.example/</id>";
    // The feed's date is taken from its single item, updated at 1084357800, which is 10:30:00 UTC.
    QTest::newRow("atom-updated-from-items") << FeedWriter::Atom << int(FeedWriter::UpdatedFromItems) << "updated" << -1
                                             << "<updated>2004-05-12T10:30:00Z</updated>";
    QTest::newRow("atom-entry-id-from-link") << FeedWriter::Atom << int(FeedWriter::ItemIdFromLink) << "id" << 0
                                             << "<id>https://harbour.example/story</id>";
    QTest::newRow("jsonfeed-item-id-from-link") << FeedWriter::JSONFeed << int(FeedWriter::ItemIdFromLink) << "id" << 0
                                                << "\"id\": \"https://harbour.example/story\"";
    QTest::newRow("jsonfeed-title-from-link") << FeedWriter::JSONFeed << int(FeedWriter::TitleFromLink) << "title" << -1
                                              << "\"title\": \"https://harbour.example/\"";
}

void tst_Writer::fallbacks()
{
    QFETCH(FeedWriter::Format, format);
    QFETCH(int, fallback);
    QFETCH(QString, field);
    QFETCH(int, item);
    QFETCH(QString, written);

    // No id is set, so that ItemIdFromLink has a gap to fill. The date gives UpdatedFromItems
    // something to use.
    ItemBuilder i;
    i.setTitle(QStringLiteral("Story")).setLink(QStringLiteral("https://harbour.example/story")).setDateUpdated(1084357800);
    FeedBuilder feed;
    feed.setLink(QStringLiteral("https://harbour.example/")).setDescription(QStringLiteral("D")).addAuthor(QStringLiteral("A"));
    // Left out in the TitleFromLink row alone; in the others a missing title would add a report of
    // its own.
    if (field != QLatin1String("title"))
        feed.setTitle(QStringLiteral("T"));
    feed.addItem(i);

    FeedWriter writer(format);
    // The baseline: without the fallback the value must be reported missing and its text absent,
    // or finding that text later would prove nothing.
    const WriteResult without = writer.write(feed.build());
    QVERIFY(hasProblem(without, WriteProblem::MissingRequired, field, item));
    // Looked for before the first entry or item: entries have dates and ids of their own.
    const auto head = [](const QByteArray &bytes) {
        const qsizetype entry = bytes.indexOf(bytes.startsWith("{") ? "\"items\"" : "<entry");
        // XML is cut before its first entry, so an entry's own id or date cannot pass for the
        // feed's. JSON, and XML with no entry, is searched whole.
        return entry < 0 || bytes.startsWith("{") ? bytes : bytes.left(entry);
    };
    QVERIFY(!head(without.data()).contains(written.toUtf8()));

    // The same writer is used again, so the new setting has to take effect on the next write.
    writer.setFallbacks(FeedWriter::Fallbacks(fallback));
    const WriteResult with = writer.write(feed.build());
    QVERIFY(hasProblem(with, WriteProblem::FallbackUsed, field, item));
    // A fallback replaces the report of the missing value rather than adding a second one beside
    // it.
    QVERIFY(!hasProblem(with, WriteProblem::MissingRequired, field, item));
    // Feed-level values must stand before the first entry. For item rows the text lies inside the
    // entry, so this line lets them through and the next one does the check.
    QVERIFY2(head(with.data()).contains(written.toUtf8()) || item >= 0, with.data().constData());
    QVERIFY2(with.data().contains(written.toUtf8()), with.data().constData());
}

void tst_Writer::dateForms_data()
{
    QTest::addColumn<FeedWriter::Format>("format");
    QTest::addColumn<QString>("published");
    QTest::addColumn<QString>("updated");
    // RSS 2 itself gives an item one date, pubDate, in the mail style. The updated time therefore
    // goes into an Atom element, in that format's own form.
    QTest::newRow("rss2-rfc822") << FeedWriter::RSS2 << "<pubDate>Wed, 12 May 2004 08:30:00 +0000</pubDate>"
                                 << "<atom:updated>2004-05-12T10:30:00Z</atom:updated>";
    QTest::newRow("atom-rfc3339") << FeedWriter::Atom << "<published>2004-05-12T08:30:00Z</published>"
                                  << "<updated>2004-05-12T10:30:00Z</updated>";
    QTest::newRow("jsonfeed-rfc3339") << FeedWriter::JSONFeed << "\"date_published\": \"2004-05-12T08:30:00Z\""
                                      << "\"date_modified\": \"2004-05-12T10:30:00Z\"";
}

void tst_Writer::dateForms()
{
    QFETCH(FeedWriter::Format, format);
    QFETCH(QString, published);
    QFETCH(QString, updated);
    const WriteResult written = FeedWriter(format).write(completeFeed(completeItem()).build());
    QVERIFY2(written.data().contains(published.toUtf8()), written.data().constData());
    QVERIFY2(written.data().contains(updated.toUtf8()), written.data().constData());
    const FeedPtr back = reread(written, format);
    // The dates are read back in seconds as unsigned numbers, hence the u: QCOMPARE wants both
    // sides to be of one type.
    QCOMPARE(back->items().at(0)->datePublished(), 1084350600u);
    QCOMPARE(back->items().at(0)->dateUpdated(), 1084357800u);
}

void tst_Writer::namespacesOnRoot_data()
{
    QTest::addColumn<FeedWriter::Format>("format");
    QTest::newRow("rss2") << FeedWriter::RSS2;
    QTest::newRow("atom") << FeedWriter::Atom;
}

void tst_Writer::namespacesOnRoot()
{
    QFETCH(FeedWriter::Format, format);
    ItemBuilder item = completeItem();
    // These fields go beyond the bare required elements, so that the root has namespaces to
    // declare.
    item.setContent(QStringLiteral("<p>x</p>"))
        .setCommentsCount(2)
        .setCommentsFeed(QStringLiteral("https://harbour.example/1/comments.xml"))
        .addAuthor(QStringLiteral("B"))
        .addEnclosure(QStringLiteral("https://harbour.example/1.mp3"), QStringLiteral("audio/mpeg"), 100, QString(), 60);
    const QByteArray bytes = FeedWriter(format).write(completeFeed(item).build()).data();
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // The search for the closing bracket starts at the root's name, because the XML declaration
    // before it has a bracket of its own.
    const qsizetype rootEnd = bytes.indexOf('>', bytes.indexOf(format == FeedWriter::RSS2 ? "<rss" : "<feed"));
    // Every declaration sits on the root, each once.
    QCOMPARE(bytes.indexOf("xmlns", rootEnd), -1);
    // Splitting at spaces yields the root's attributes. A piece such as xmlns:atom="..." is cut at
    // its equals sign, and the prefix part must be new each time.
    const QList<QByteArray> declarations = bytes.left(rootEnd).split(' ');
    QStringList seen;
    for (const QByteArray &d : declarations) {
        if (!d.startsWith("xmlns"))
            continue;
        const QString name = QString::fromUtf8(d.left(d.indexOf('=')));
        QVERIFY2(!seen.contains(name), qPrintable(name));
        seen << name;
    }
    // Guards the loop above, which would also pass if it had found no declaration at all.
    QVERIFY(!seen.isEmpty());
    // A fresh writer and a newly built feed give the same bytes, so the order of declarations does
    // not vary from one write to the next.
    QCOMPARE(FeedWriter(format).write(completeFeed(item).build()).data(), bytes);
}

void tst_Writer::builtFeedRoundTrip_data()
{
    formatRows();
}

void tst_Writer::builtFeedRoundTrip()
{
    QFETCH(FeedWriter::Format, format);
    FeedBuilder feed;
    feed.setTitle(QStringLiteral("Night &amp; Day"))
        .setLink(QStringLiteral("https://night.example/"))
        .setDescription(QStringLiteral("Stories &lt;after&gt; dark"))
        .setLanguage(QStringLiteral("en-GB"))
        .setCopyright(QStringLiteral("&copy; 2026 Night"))
        .setImage(QStringLiteral("https://night.example/logo.png"), QStringLiteral("Night"),
                  QStringLiteral("https://night.example/"), QString(), 144, 144)
        .setIcon(QStringLiteral("https://night.example/favicon.ico"))
        .setHubUrls({QStringLiteral("https://hub.night.example/"), QString(), QStringLiteral("https://pubsub.example/hub")})
        .setSelfUrl(QStringLiteral("https://night.example/feed"))
        .addAuthor(QStringLiteral("Sam Ortiz"), QStringLiteral("https://night.example/sam"), QStringLiteral("sam@night.example"))
        .addCategory(QStringLiteral("Society"), QStringLiteral("https://night.example/cats"), QStringLiteral("Society & Culture"));
    // The index goes into the ids, links and dates, so items that were swapped or merged would
    // show. The comment count runs 0, 1, 2 and so takes in zero, which must not be mistaken for no
    // count.
    for (int n = 0; n < 3; ++n) {
        ItemBuilder item;
        item.setTitle(QStringLiteral("Episode %1: Bakers &amp; Cooks").arg(n))
            .setId(QStringLiteral("urn:night:%1").arg(n))
            .setLink(QStringLiteral("https://night.example/%1").arg(n))
            .setDescription(QStringLiteral("<p>Four a.m. at the bakery</p>"))
            .setContent(QStringLiteral("<p>Full text</p>"))
            .setDatePublished(1709532000 + n)
            .setDateUpdated(1709620200 + n)
            .setLanguage(n == 1 ? QStringLiteral("fr") : QStringLiteral("en-GB"))
            .addAuthor(QStringLiteral("Kim"), QString(), QStringLiteral("kim@night.example"))
            .addCategory(QStringLiteral("Interviews"))
            .addEnclosure(QStringLiteral("https://night.example/%1.mp3").arg(n), QStringLiteral("audio/mpeg"), 4821, QString(), 1800)
            .setCommentsCount(n)
            .setCommentsLink(QStringLiteral("https://night.example/%1#comments").arg(n))
            .setCommentsFeed(QStringLiteral("https://night.example/%1/comments.xml").arg(n))
            .setCommentPostUri(QStringLiteral("https://night.example/%1/post").arg(n));
        feed.addItem(item);
    }
    const FeedPtr built = feed.build();
    const WriteResult written = FeedWriter(format).write(built);
    const FeedPtr back = reread(written, format);
    QVERIFY2(back, written.data().constData());
    // The feed was built, not read, so there is no source format to match.
    VarnelTest::ModelCompare compare(written, false);
    const QStringList differences = compare.compare(*built, *back);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    // Each format drops what it has no place for, and says so.
    const QStringList expectedLosses = format == FeedWriter::RSS2
        ? QStringList{QStringLiteral("icon"), QStringLiteral("authors.uri"), QStringLiteral("categories.label")}
        : format == FeedWriter::Atom ? QStringList{QStringLiteral("image.title"), QStringLiteral("commentsLink")}
                                     : QStringList{QStringLiteral("copyright"), QStringLiteral("commentsCount"), QStringLiteral("authors.email")};
    // Any report with the field's name will do, whatever its kind or item. Dotted names such as
    // "authors.uri" point at one part of a value, the rest of which is still written.
    for (const QString &field : expectedLosses) {
        bool found = false;
        for (const WriteProblem &problem : written.problems())
            found = found || problem.field() == field;
        QVERIFY2(found, qPrintable(field));
    }
    // At least one difference must have been excused by a report, in line with the losses listed
    // above.
    QVERIFY(compare.reported() > 0);
    // Every format carries the WebSub hubs (the empty one is left out) and the self URL.
    QCOMPARE(back->hubUrls(), QStringList({QStringLiteral("https://hub.night.example/"), QStringLiteral("https://pubsub.example/hub")}));
    QCOMPARE(back->selfUrl(), QStringLiteral("https://night.example/feed"));
    QVERIFY(!written.hasProblem(QStringLiteral("hubUrls"), -1) && !written.hasProblem(QStringLiteral("selfUrl"), -1));
    // The item in another language says so in every format (RSS 2: dc:language).
    QCOMPARE(back->items().at(1)->language(), QStringLiteral("fr"));
    // The first item has the feed's own language, so the French item is shown not to spread to its
    // neighbour.
    QCOMPARE(back->items().at(0)->language(), QStringLiteral("en-GB"));
}

void tst_Writer::builtItunes_data()
{
    formatRows();
}

void tst_Writer::builtItunes()
{
    QFETCH(FeedWriter::Format, format);

    ItunesCategory fiction;
    fiction.setText(QStringLiteral("Fiction"));
    ItunesCategory arts;
    arts.setText(QStringLiteral("Arts & Crafts"));
    // The subcategory is nested inside its parent, and the parent's name has an ampersand to
    // escape.
    arts.setSubcategories({fiction});
    ItunesOwner owner;
    owner.setName(QStringLiteral("Harbour Audio"));
    owner.setEmail(QStringLiteral("audio@harbour.example"));
    ItunesFeed show;
    show.setAuthor(QStringLiteral("Kim Lee"));
    show.setOwner(owner);
    show.setImage(QStringLiteral("https://harbour.example/show.jpg"));
    show.setCategories({arts});
    // The show says false and the episode true, so both values of the flag are written and read.
    show.setExplicit(false);
    show.setType(QStringLiteral("serial"));
    show.setComplete(true);
    show.setNewFeedUrl(QStringLiteral("https://feeds.harbour.example/show.xml"));
    show.setSubtitle(QStringLiteral("Boats & tides"));
    show.setKeywords({QStringLiteral("boats"), QStringLiteral("tides")});

    ItunesItem episode;
    // A half second checks that the duration is not rounded to whole seconds.
    episode.setDuration(1805.5);
    episode.setEpisode(3);
    episode.setSeason(1);
    episode.setEpisodeType(QStringLiteral("full"));
    episode.setExplicit(true);
    episode.setImage(QStringLiteral("https://harbour.example/3.jpg"));
    episode.setTitle(QStringLiteral("The late ferry"));
    episode.setAuthor(QStringLiteral("Sam Ode"));

    ItemBuilder item = completeItem();
    item.addEnclosure(QStringLiteral("https://harbour.example/3.mp3"), QStringLiteral("audio/mpeg"), 1234).setItunes(episode);
    FeedBuilder builder = completeFeed(item);
    builder.setItunes(show);
    const FeedPtr feed = builder.build();
    // Checked before anything is written, so that a failure further down points at the writer or
    // the reader rather than the builder.
    QCOMPARE(feed->itunes(), show);
    QCOMPARE(feed->items().at(0)->itunes(), episode);

    FeedWriter writer(format);
    writer.setFallbacks(FeedWriter::FeedIdFromLink | FeedWriter::UpdatedFromItems);
    const WriteResult written = writer.write(feed);
    const FeedPtr back = reread(written, format);
    QVERIFY2(back, written.data().constData());
    VarnelTest::ModelCompare compare(written, false);
    const QStringList differences = compare.compare(*feed, *back);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n') + u'\n' + QString::fromUtf8(written.data())));
    if (format == FeedWriter::JSONFeed) {
        // The loss is reported once for the feed and once for the item, each at its own index.
        QVERIFY(hasProblem(written, WriteProblem::Dropped, QStringLiteral("itunes"), -1));
        QVERIFY(hasProblem(written, WriteProblem::Dropped, QStringLiteral("itunes"), 0));
        return;
    }
    QCOMPARE(back->itunes(), show);
    QCOMPARE(back->items().at(0)->itunes(), episode);
    // The readers take categories and the episode's author from the iTunes values.
    QVERIFY(hasProblem(written, WriteProblem::Changed, QStringLiteral("categories"), -1));
    QVERIFY(hasProblem(written, WriteProblem::Changed, QStringLiteral("authors"), 0));
}

void tst_Writer::builtTypedValues_data()
{
    QTest::addColumn<FeedWriter::Format>("format");
    // setter chooses which one of the four values the row puts into the feed; field and item say
    // where its report would appear.
    QTest::addColumn<QString>("setter");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("item");
    for (FeedWriter::Format format : {FeedWriter::RSS2, FeedWriter::Atom, FeedWriter::JSONFeed}) {
        const QByteArray name = formatName(format);
        QTest::newRow(name + "-feed-media") << format << "feed.setMedia" << "media" << -1;
        QTest::newRow(name + "-feed-podcast") << format << "feed.setPodcast" << "podcast" << -1;
        QTest::newRow(name + "-item-media") << format << "item.setMedia" << "media" << 0;
        QTest::newRow(name + "-item-podcast") << format << "item.setPodcast" << "podcast" << 0;
    }
}

void tst_Writer::builtTypedValues()
{
    QFETCH(FeedWriter::Format, format);
    QFETCH(QString, setter);
    QFETCH(QString, field);
    QFETCH(int, item);

    MediaText mediaTitle;
    mediaTitle.setText(QStringLiteral("The late ferry"));
    mediaTitle.setType(QStringLiteral("plain"));
    MediaDetails details;
    details.setTitle(mediaTitle);
    details.setKeywords({QStringLiteral("boats"), QStringLiteral("tides")});
    MediaItem mediaItem;
    mediaItem.setDetails(details);
    PodcastPerson host;
    host.setName(QStringLiteral("Kim & Lee"));
    host.setRole(QStringLiteral("host"));
    host.setGroup(QStringLiteral("cast"));
    host.setHref(QStringLiteral("https://harbour.example/kim"));
    PodcastValueRecipient recipient;
    recipient.setName(QStringLiteral("Kim"));
    recipient.setType(QStringLiteral("node"));
    recipient.setAddress(QStringLiteral("02d5c1bf8b940dc9cadca86d1b0a3c37fbe39cee4c7e839e33bef9174531d27f52"));
    recipient.setSplit(90);
    PodcastValueTimeSplit split;
    split.setStartTime(60);
    split.setDuration(237.5);
    split.setRemotePercentage(95);
    split.setRecipients({recipient});
    PodcastValue value;
    value.setType(QStringLiteral("lightning"));
    value.setMethod(QStringLiteral("keysend"));
    // Small enough for default number formatting to give 5e-08, so this shows whether writer and
    // reader agree on such values.
    value.setSuggested(0.00000005);
    value.setRecipients({recipient});
    // The recipient stands both in the value itself and inside the time split, so the two lists
    // must not be mixed up on reading.
    value.setTimeSplits({split});
    PodcastTrailer trailer;
    trailer.setTitle(QStringLiteral("Coming soon"));
    trailer.setUrl(QStringLiteral("https://harbour.example/trailer.mp3"));
    trailer.setPubDate(1709532000);
    trailer.setLength(12345);
    trailer.setType(QStringLiteral("audio/mpeg"));
    trailer.setSeason(2);
    PodcastFeed show;
    show.setGuid(QStringLiteral("917393e3-1b1e-5cef-ace4-edaa54e1f810"));
    show.setLocked(true);
    show.setLockedOwner(QStringLiteral("audio@harbour.example"));
    show.setPersons({host});
    show.setTrailers({trailer});
    show.setValues({value});
    show.setMedium(QStringLiteral("podcast"));
    PodcastItem episode;
    PodcastChapters chapters;
    chapters.setUrl(QStringLiteral("https://harbour.example/3.json"));
    chapters.setType(QStringLiteral("application/json+chapters"));
    episode.setChapters(chapters);
    PodcastSoundbite soundbite;
    soundbite.setStartTime(73);
    soundbite.setDuration(60.5);
    soundbite.setTitle(QStringLiteral("The <ferry> horn"));
    episode.setSoundbites({soundbite});
    episode.setPersons({host});
    episode.setSeason(1);
    episode.setSeasonName(QStringLiteral("Tides"));
    // The podcast episode number may have a fraction, unlike the whole episode number of the
    // iTunes values.
    episode.setEpisode(3.5);
    episode.setValues({value});

    // Just one typed value is set per row, so a report on it cannot have been caused by another
    // vocabulary.
    ItemBuilder entry = completeItem();
    if (setter == QLatin1String("item.setMedia"))
        entry.setMedia(mediaItem);
    else if (setter == QLatin1String("item.setPodcast"))
        entry.setPodcast(episode);
    // The builder is made after the entry has its value, because completeFeed() is handed the item
    // as it stands at that moment.
    FeedBuilder builder = completeFeed(entry);
    if (setter == QLatin1String("feed.setMedia"))
        builder.setMedia(details);
    else if (setter == QLatin1String("feed.setPodcast"))
        builder.setPodcast(show);
    const FeedPtr feed = builder.build();
    // The built model answers with what was set.
    if (item < 0)
        QVERIFY(field == QLatin1String("media") ? feed->media() == details : feed->podcast() == show);
    else
        QVERIFY(field == QLatin1String("media") ? feed->items().at(0)->media() == mediaItem
                                                : feed->items().at(0)->podcast() == episode);

    FeedWriter writer(format);
    writer.setFallbacks(FeedWriter::FeedIdFromLink | FeedWriter::UpdatedFromItems);
    const WriteResult written = writer.write(feed);
    const FeedPtr back = reread(written, format);
    QVERIFY2(back, written.data().constData());
    VarnelTest::ModelCompare compare(written, false);
    const QStringList differences = compare.compare(*feed, *back);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
    // RSS 2 and Atom write the media: and podcast: elements; JSON Feed has no place for
    // either vocabulary: reported.
    if (format == FeedWriter::JSONFeed) {
        // The report and the result must agree: the value is said to be dropped, and the feed read
        // back has none.
        QVERIFY(hasProblem(written, WriteProblem::Dropped, field, item));
        if (item < 0)
            QVERIFY(field == QLatin1String("media") ? back->media().isNull() : back->podcast().isNull());
        else
            QVERIFY(field == QLatin1String("media") ? back->items().at(0)->media().isNull()
                                                    : back->items().at(0)->podcast().isNull());
        return;
    }
    // In RSS 2 and Atom the value has a place, so any report on it would be a false alarm.
    QVERIFY2(!written.hasProblem(field, item), written.data().constData());
    if (field == QLatin1String("media")) {
        if (item < 0)
            QCOMPARE(back->media(), details);
        else
            QCOMPARE(back->items().at(0)->media(), mediaItem);
        // A title without a type reads back as plain text: said, not hidden.
        MediaText untyped = mediaTitle;
        untyped.setType(QString());
        // details and mediaItem change from here on. The comparisons with what was read back
        // therefore have to come before this.
        details.setTitle(untyped);
        mediaItem.setDetails(details);
        // A new feed is built with the altered value, at feed or item level as the row says.
        const WriteResult changed = writer.write((item < 0 ? completeFeed(completeItem()).setMedia(details)
                                                           : completeFeed(completeItem().setMedia(mediaItem))).build());
        QVERIFY(hasProblem(changed, WriteProblem::Changed, field, item));
        return;
    }
    if (item < 0)
        QCOMPARE(back->podcast(), show);
    else
        QCOMPARE(back->items().at(0)->podcast(), episode);

    // A person without a role reads back as the host: said, not hidden.
    PodcastPerson guest = host;
    guest.setRole(QString());
    // Both are altered for simplicity's sake; the row's level decides which of them is written.
    episode.setPersons({guest});
    show.setPersons({guest});
    const WriteResult changed = writer.write((item < 0 ? completeFeed(completeItem()).setPodcast(show)
                                                       : completeFeed(completeItem().setPodcast(episode))).build());
    QVERIFY(hasProblem(changed, WriteProblem::Changed, field, item));
}

void tst_Writer::builtMedia_data()
{
    formatRows();
}

void tst_Writer::builtMedia()
{
    QFETCH(FeedWriter::Format, format);

    // Every level: the channel, the item, a group and contents, each with what it says itself.
    const MediaDetails channel = everyMediaDetail(QStringLiteral("channel"));
    // A full set to pick from. The item level takes four of its parts, leaving the others to be
    // supplied by the group and the channel.
    const MediaDetails full = everyMediaDetail(QStringLiteral("item"));
    MediaDetails itemLevel;
    itemLevel.setTitle(full.title());
    itemLevel.setDescription(full.description());
    itemLevel.setThumbnails(full.thumbnails());
    itemLevel.setCategories(full.categories());
    MediaDetails groupLevel;
    // Takes the second credit, the uploader, whose name is the word "group" and so shows which
    // level it came from.
    groupLevel.setCredits({everyMediaDetail(QStringLiteral("group")).credits().at(1)});
    MediaContent own = everyMediaAttribute(QStringLiteral("https://media.example/own.mp4"));
    // This content has every detail itself, so nothing should reach it from the levels above.
    own.setDetails(everyMediaDetail(QStringLiteral("content")));
    MediaContent inGroup = everyMediaAttribute(QStringLiteral("https://media.example/720.mp4"));
    inGroup.setDefault(true);
    // Nothing but a URL, so all that holds for this content has to come from its group, the item
    // or the channel.
    MediaContent bare;
    bare.setUrl(QStringLiteral("https://media.example/360.webm"));
    MediaGroup group;
    group.setContents({inGroup, bare});
    group.setDetails(groupLevel);
    MediaItem media;
    media.setContents({own});
    media.setGroups({group});
    media.setDetails(itemLevel);

    // The first item has nothing but its media; the second its own description, category
    // and a podcast enclosure beside them.
    ItemBuilder mediaOnly = completeItem();
    mediaOnly.setMedia(media);
    ItemBuilder episode = completeItem();
    episode.setId(QStringLiteral("https://harbour.example/2"))
        .setDescription(QStringLiteral("Two renditions"))
        .addCategory(QStringLiteral("Boats"))
        .addEnclosure(QStringLiteral("https://harbour.example/2.mp3"), QStringLiteral("audio/mpeg"), 4321, QString(), 95)
        .setMedia(media);
    FeedBuilder builder = completeFeed(mediaOnly);
    // Adding the second item after the first fixes the indices used below: 0 has media alone, 1 is
    // the episode.
    builder.addItem(episode).setMedia(channel);
    const FeedPtr feed = builder.build();

    // The built model derives what holds for each content as a reader does: its own, its
    // group's, the item's, the channel's.
    QCOMPARE(feed->media(), channel);
    // The bare content, second in the group. Its title comes from the item, since the group has
    // none; its credits come from the group, before the channel's; and its ratings come from the
    // channel, the one level above it that has them.
    const MediaDetails effective = feed->items().at(0)->media().groups().at(0).contents().at(1).effectiveDetails();
    QCOMPARE(effective.title(), itemLevel.title());
    QCOMPARE(effective.credits(), groupLevel.credits());
    QCOMPARE(effective.ratings(), channel.ratings());
    // The nearest level wins: with every detail of its own, this content's effective details equal
    // what was set on it.
    QCOMPARE(feed->items().at(0)->media().contents().at(0).effectiveDetails(), own.details());

    FeedWriter writer(format);
    writer.setFallbacks(FeedWriter::FeedIdFromLink | FeedWriter::UpdatedFromItems);
    const WriteResult written = writer.write(feed);
    const FeedPtr back = reread(written, format);
    QVERIFY2(back, written.data().constData());
    VarnelTest::ModelCompare compare(written, false);
    const QStringList differences = compare.compare(*feed, *back);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n') + u'\n' + QString::fromUtf8(written.data())));
    // The same values give the same bytes, from this feed and from another one built alike.
    QCOMPARE(writer.write(feed).data(), written.data());
    // A feed built a second time has other objects at other addresses, so the output may not
    // depend on either.
    QCOMPARE(writer.write(builder.build()).data(), written.data());

    if (format == FeedWriter::JSONFeed) {
        // The channel and both items had media, so there must be three reports, one at each index.
        for (int item : {-1, 0, 1})
            QVERIFY(hasProblem(written, WriteProblem::Dropped, QStringLiteral("media"), item));
        QVERIFY(back->media().isNull());
        QVERIFY(back->items().at(0)->media().isNull());
        return;
    }
    for (int item : {-1, 0, 1})
        QVERIFY2(!written.hasProblem(QStringLiteral("media"), item), qPrintable(QString::number(item)));
    QCOMPARE(back->media(), channel);
    QCOMPARE(back->items().at(0)->media(), feed->items().at(0)->media());
    QCOMPARE(back->items().at(1)->media(), feed->items().at(1)->media());
    // The namespace is declared once, on the root.
    QCOMPARE(written.data().count("xmlns:media="), 1);
    // Together with the count of one this places the declaration: it comes before the first child
    // looked for, the channel in RSS 2 or the title in Atom.
    QVERIFY(written.data().indexOf("xmlns:media=") < written.data().indexOf(format == FeedWriter::RSS2 ? "<channel" : "<title"));

    // What the readers take from the media elements where the model has nothing is said.
    QVERIFY(hasProblem(written, WriteProblem::Changed, QStringLiteral("categories"), -1));
    // The feed has no image, but the channel's media has thumbnails, and a reader takes an image
    // from there.
    QVERIFY(hasProblem(written, WriteProblem::Changed, QStringLiteral("image"), -1));
    // The first item lacks all three fields, so reading fills them from its media and the writer
    // says so. The second has its own, which must win without a report.
    for (const char *field : {"description", "categories", "enclosures"}) {
        QVERIFY2(hasProblem(written, WriteProblem::Changed, QLatin1String(field), 0), field);
        QVERIFY2(!hasProblem(written, WriteProblem::Changed, QLatin1String(field), 1), field);
    }
    // The media holds three contents, one directly in the item and two in the group. They yield a
    // single enclosure, the item's own content.
    QCOMPARE(back->items().at(0)->enclosures().size(), 1);
    QCOMPARE(back->items().at(0)->enclosures().at(0)->url(), own.url());
    // The episode's enclosure stays one and the media contents stay theirs: in Atom it goes
    // as a link, without its play time, rather than join them as a media:content.
    QCOMPARE(back->items().at(1)->enclosures().size(), 1);
    QCOMPARE(back->items().at(1)->enclosures().at(0)->url(), QStringLiteral("https://harbour.example/2.mp3"));
    // Compares two truth values, so it checks both ways: the play time of 95 seconds is reported
    // lost in Atom and must not be in RSS 2.
    QCOMPARE(hasProblem(written, WriteProblem::Dropped, QStringLiteral("enclosures.duration"), 1), format == FeedWriter::Atom);
}

void tst_Writer::formatNames()
{
    bool ok = false;
    QCOMPARE(FeedWriter::formatFromName(QStringLiteral("atom"), &ok), FeedWriter::Atom);
    QVERIFY(ok);
    QCOMPARE(FeedWriter::formatFromName(QStringLiteral("jsonfeed"), &ok), FeedWriter::JSONFeed);
    QCOMPARE(FeedWriter::formatFromName(QStringLiteral("rss2"), &ok), FeedWriter::RSS2);
    // RDF can be read but not written, so its name is refused. ok is still true from the call
    // before, so the function has to set it to false itself.
    FeedWriter::formatFromName(QStringLiteral("rdf"), &ok);
    QVERIFY(!ok);
}

// A null feed is allowed: the result is empty, with no problems listed, so callers must look at
// the data to tell it from a feed that was written.
void tst_Writer::nullFeed()
{
    const WriteResult result = FeedWriter(FeedWriter::Atom).write(FeedPtr());
    QVERIFY(result.data().isEmpty());
    QVERIFY(result.problems().isEmpty());
}

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_Writer)
#include "tst_writer.moc"
