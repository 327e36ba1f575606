/*
 * Parses small RSS 1.0 and 0.9 texts built in memory and checks what the RDF document makes of
 * them: item order, update schedule, Dublin Core values, the choice between plain text and HTML,
 * image and text input, defaults and visitors. The local helpers build XML fragments, rss10() adds
 * the root with its namespaces, and parseDocument() turns the bytes into a document. Most inputs
 * come from "_data" functions, whose rows the test of the same name fetches by column name. The
 * tests share no state, since each parses its own input. Within itemOrderFollowsTheGraph() one
 * graph is changed step by step, so the order of its steps matters.
 */
#include "rdftest.h"

#include <varnel/core/datetools.h>
#include <varnel/core/specificitemvisitor.h>
#include <varnel/rdf/document.h>
#include <varnel/rdf/dublincore.h>
#include <varnel/rdf/image.h>
#include <varnel/rdf/item.h>
#include <varnel/rdf/literal.h>
#include <varnel/rdf/sequence.h>
#include <varnel/rdf/textinput.h>
#include <varnel/rdf/varnelinfo.h>

#include <QTest>

using namespace Varnel;
using namespace Varnel::RDF;
using namespace RdfTest;

namespace {

// Title and extra go in unescaped, so callers pass text that is already escaped for XML, or child
// elements on purpose.
QByteArray itemXml(const QByteArray &about, const QByteArray &title, const QByteArray &extra = QByteArray())
{
    // A null URI leaves the rdf:about attribute out altogether, while an empty one that is not
    // null would write an empty attribute.
    const QByteArray attribute = about.isNull() ? QByteArray() : " rdf:about=\"" + about + "\"";
    return "<item" + attribute + "><title>" + title + "</title>" + extra + "</item>";
}

// Builds the channel's list of items. A member is normally a URI; one that starts with "<" is
// taken as finished XML, which lets a row put a literal into the sequence.
QByteArray seqXml(const QList<QByteArray> &members)
{
    QByteArray seq = "<items><rdf:Seq>";
    for (const QByteArray &member : members)
        seq += member.startsWith('<') ? member : "<rdf:li rdf:resource=\"" + member + "\"/>";
    return seq + "</rdf:Seq></items>";
}

// Uses the raw titles so that the comparison shows the order alone and does not depend on whether
// the texts count as HTML.
QStringList rawTitles(const QList<RDF::Item> &items)
{
    QStringList titles;
    for (const RDF::Item &item : items)
        titles << item.rawTitle();
    return titles;
}

// A channel with the given children and one item per title, urn:0, urn:1, ...
RDF::Document withItems(const QList<QByteArray> &titles, const QByteArray &field = "title")
{
    QByteArray body = "<channel rdf:about=\"urn:c\"><title>C</title></channel>";
    // The numbers start at 100 so that they all have three digits. There is no sequence, so
    // items() sorts by URI as text, and "urn:10" would come before "urn:9"; twelve titles get
    // urn:100 to urn:111 and stay in the order given.
    for (int i = 0; i < titles.size(); ++i)
        body += "<item rdf:about=\"urn:" + QByteArray::number(100 + i) + "\"><" + field + ">" + titles.at(i) + "</" + field + "></item>";
    // The field name is used for both the opening and the closing tag, so the same helper serves
    // titles and descriptions.
    return parseDocument(rss10(body));
}

// Keeps the raw title of the visited item; returning true reports the item as handled, which
// visit() passes on to the caller.
struct ItemCatcher : SpecificItemVisitor
{
    bool visitRDFItem(RDF::Item *item) override
    {
        title = item->rawTitle();
        return true;
    }
    QString title;
};

} // namespace

class TestDocument : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void itemOrder_data();
    void itemOrder();
    void itemOrderOfLargeFeed();
    void itemOrderFollowsTheGraph();
    void updatePeriod_data();
    void updatePeriod();
    void updateFrequency_data();
    void updateFrequency();
    void updateScheduleDump();
    void dublinCore();
    void markupProbe_data();
    void markupProbe();
    void laterValueWithMarkupIsHtml_data();
    void laterValueWithMarkupIsHtml();
    void htmlWithElementChildren_data();
    void htmlWithElementChildren();
    void documentParts();
    void defaultsAndVisitors();
};

// The rule behind the rows: items the sequence does not name come first, sorted by URI, and the
// others follow in the order of the sequence.
void TestDocument::itemOrder_data()
{
    QTest::addColumn<QByteArray>("channelChildren");
    QTest::addColumn<QByteArray>("items");
    QTest::addColumn<QStringList>("order");

    const QByteArray abc = itemXml("urn:a", "a") + itemXml("urn:b", "b") + itemXml("urn:c", "c");
    QTest::newRow("sequence-order") << seqXml({"urn:c", "urn:a", "urn:b"}) << abc << QStringList{"c", "a", "b"};
    // The sequence names c and a, so b is left over and goes to the front.
    QTest::newRow("missing-from-sequence-first") << seqXml({"urn:c", "urn:a"}) << abc << QStringList{"b", "c", "a"};
    QTest::newRow("no-sequence-by-uri") << QByteArray() << itemXml("urn:b", "b") + itemXml("urn:c", "c") + itemXml("urn:a", "a")
                                        << QStringList{"a", "b", "c"};
    // Compared by code unit, "B" (0x42) sorts before "a" (0x61), and "a10" before "a9" because "1"
    // is less than "9". Neither the locale nor the numeric value plays a part.
    QTest::newRow("uri-order-is-code-unit-order")
        << QByteArray() << itemXml("urn:b", "b") + itemXml("urn:B", "B") + itemXml("urn:a10", "a10") + itemXml("urn:a9", "a9")
        << QStringList{"B", "a10", "a9", "b"};
    QTest::newRow("literal-members-take-no-position")
        << seqXml({"<rdf:li>not an item</rdf:li>", "urn:b", "<rdf:li>another</rdf:li>", "urn:a"}) << itemXml("urn:a", "a") + itemXml("urn:b", "b")
        << QStringList{"b", "a"};
    // The URI urn:b stands at the first and the third place. Its first place decides, and the item
    // is not listed twice.
    QTest::newRow("first-occurrence-counts") << seqXml({"urn:b", "urn:a", "urn:b"}) << itemXml("urn:a", "a") + itemXml("urn:b", "b")
                                             << QStringList{"b", "a"};
    QTest::newRow("unknown-members-are-skipped") << seqXml({"urn:gone", "urn:b", "urn:a"}) << itemXml("urn:a", "a") + itemXml("urn:b", "b")
                                                 << QStringList{"b", "a"};
    // Here the items property points to a plain resource instead of an rdf:Seq, which must behave
    // as if there were no sequence at all.
    QTest::newRow("items-not-a-sequence") << QByteArray("<items rdf:resource=\"urn:elsewhere\"/>") << itemXml("urn:b", "b") + itemXml("urn:a", "a")
                                          << QStringList{"a", "b"};
    // A sequence creates no items: a URI without an item element behind it yields nothing.
    QTest::newRow("no-items") << seqXml({"urn:a"}) << QByteArray() << QStringList();
}

void TestDocument::itemOrder()
{
    QFETCH(QByteArray, channelChildren);
    QFETCH(QByteArray, items);
    QFETCH(QStringList, order);
    // The channel is named urn:channel because one of the rows' items is urn:c. With the same URI,
    // channel and item would be one node in the graph.
    const RDF::Document doc = parseDocument(rss10("<channel rdf:about=\"urn:channel\">" + channelChildren + "</channel>" + items));
    QVERIFY(doc.isValid());
    QCOMPARE(rawTitles(doc.items()), order);
}

void TestDocument::itemOrderOfLargeFeed()
{
    // The sequence lists the items in the reverse of their URI order, with every tenth
    // item left out of it; those come first, in URI order.
    const int count = 3000;
    QList<QByteArray> members;
    QByteArray items;
    QStringList expected;
    // Both the sequence and the item elements are written from 2999 down to 0. Items whose number
    // is divisible by ten get an element but no place in the sequence.
    for (int i = count - 1; i >= 0; --i) {
        // Adding 100000 gives every URI six digits, so that sorting as text agrees with sorting by
        // number.
        const QByteArray uri = "urn:item:" + QByteArray::number(100000 + i);
        if (i % 10 != 0)
            members << uri;
        items += itemXml(uri, QByteArray::number(i));
    }
    // The 300 items missing from the sequence come first: 0, 10, 20 and so on up to 2990.
    for (int i = 0; i < count; i += 10)
        expected << QString::number(i);
    // The other 2700 follow in sequence order: 2999 down to 2991, then 2989, and so on.
    for (int i = count - 1; i >= 0; --i) {
        if (i % 10 != 0)
            expected << QString::number(i);
    }
    const RDF::Document doc = parseDocument(rss10("<channel rdf:about=\"urn:channel\">" + seqXml(members) + "</channel>" + items));
    QCOMPARE(rawTitles(doc.items()), expected);
}

void TestDocument::itemOrderFollowsTheGraph()
{
    const RDF::Document doc = parseDocument(rss10("<channel rdf:about=\"urn:channel\">" + seqXml({"urn:b", "urn:a"}) + "</channel>"
                                                  + itemXml("urn:a", "a") + itemXml("urn:b", "b") + itemXml("urn:c", "c")));
    // The sequence does not name c, so it comes first.
    QCOMPARE(rawTitles(doc.items()), (QStringList{"c", "b", "a"}));

    // Items are worked out again whenever the graph or the sequence has changed.
    Model model = doc.resource()->model();
    // The model taken from the document's resource works on the same graph, so the changes below
    // show up in doc without parsing again.
    const NodePtr sequence = doc.resource()->property(term(rssNs() + "items"))->object();
    // Must hold before the static cast below, which checks nothing itself.
    QVERIFY(sequence->isSequence());
    // Once appended, c is no longer a leftover at the front but the last member of the sequence.
    sequence.staticCast<Sequence>()->append(model.createResource(QStringLiteral("urn:c")));
    QCOMPARE(rawTitles(doc.items()), (QStringList{"b", "a", "c"}));

    const ResourcePtr d = model.createResource(QStringLiteral("urn:d"));
    // The type statement is what makes a resource an item. The new one is not in the sequence, so
    // it goes to the front.
    model.addStatement(d, term(rdfNs() + "type"), model.createResource(rssNs() + "item"));
    model.addStatement(d, term(rssNs() + "title"), model.createLiteral(QStringLiteral("d")));
    QCOMPARE(rawTitles(doc.items()), (QStringList{"d", "b", "a", "c"}));

    // Without its type statement urn:a is no item any more. The sequence still names it, and that
    // member is now passed over like an unknown one.
    model.removeStatement(model.createResource(QStringLiteral("urn:a"))->property(term(rdfNs() + "type")));
    QCOMPARE(rawTitles(doc.items()), (QStringList{"d", "b", "c"}));

    // A null member, which only the API can add, takes no position and crashes nothing.
    sequence.staticCast<Sequence>()->append(NodePtr());
    QCOMPARE(rawTitles(doc.items()), (QStringList{"d", "b", "c"}));
}

void TestDocument::updatePeriod_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<int>("period");

    // Daily is also what an absent element gives, so the value alone does not tell the two cases
    // apart. The dump in updateScheduleDump() does.
    QTest::newRow("missing") << QByteArray() << int(VarnelInfo::Daily);
    QTest::newRow("hourly") << QByteArray("<sy:updatePeriod>hourly</sy:updatePeriod>") << int(VarnelInfo::Hourly);
    QTest::newRow("daily") << QByteArray("<sy:updatePeriod>daily</sy:updatePeriod>") << int(VarnelInfo::Daily);
    QTest::newRow("weekly") << QByteArray("<sy:updatePeriod>weekly</sy:updatePeriod>") << int(VarnelInfo::Weekly);
    QTest::newRow("monthly") << QByteArray("<sy:updatePeriod>monthly</sy:updatePeriod>") << int(VarnelInfo::Monthly);
    QTest::newRow("yearly") << QByteArray("<sy:updatePeriod>yearly</sy:updatePeriod>") << int(VarnelInfo::Yearly);
    // The match is exact: other capitals, or a blank before the word as in the row "padded", make
    // the value unknown, and unknown values fall back to Daily.
    QTest::newRow("capitalised") << QByteArray("<sy:updatePeriod>Monthly</sy:updatePeriod>") << int(VarnelInfo::Daily);
    QTest::newRow("capitals") << QByteArray("<sy:updatePeriod>WEEKLY</sy:updatePeriod>") << int(VarnelInfo::Daily);
    QTest::newRow("padded") << QByteArray("<sy:updatePeriod> hourly</sy:updatePeriod>") << int(VarnelInfo::Daily);
    QTest::newRow("empty") << QByteArray("<sy:updatePeriod/>") << int(VarnelInfo::Daily);
}

void TestDocument::updatePeriod()
{
    QFETCH(QByteArray, element);
    QFETCH(int, period);
    const RDF::Document doc = parseDocument(rss10("<channel rdf:about=\"urn:c\">" + element + "</channel>"));
    // Both sides are compared as int because the column holds the enum value as an int.
    QCOMPARE(int(doc.varnelInfo().updatePeriod()), period);
}

void TestDocument::updateFrequency_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<int>("frequency");

    // One is the fallback for a missing element and for text that is not a whole number in the
    // range of an int.
    QTest::newRow("missing") << QByteArray() << 1;
    QTest::newRow("empty") << QByteArray("<sy:updateFrequency></sy:updateFrequency>") << 1;
    QTest::newRow("number") << QByteArray("<sy:updateFrequency>6</sy:updateFrequency>") << 6;
    // Zero and negative numbers are passed on as they are, so code that divides by the frequency
    // has to check it first.
    QTest::newRow("zero") << QByteArray("<sy:updateFrequency>0</sy:updateFrequency>") << 0;
    QTest::newRow("minus-five") << QByteArray("<sy:updateFrequency>-5</sy:updateFrequency>") << -5;
    QTest::newRow("not-a-number") << QByteArray("<sy:updateFrequency>twice</sy:updateFrequency>") << 1;
    QTest::newRow("fraction") << QByteArray("<sy:updateFrequency>1.5</sy:updateFrequency>") << 1;
    // This is one more than the largest 32-bit int. It must give the fallback and not wrap around
    // to a negative number; the next row holds the last value that fits.
    QTest::newRow("too-large") << QByteArray("<sy:updateFrequency>2147483648</sy:updateFrequency>") << 1;
    QTest::newRow("largest") << QByteArray("<sy:updateFrequency>2147483647</sy:updateFrequency>") << 2147483647;
}

void TestDocument::updateFrequency()
{
    QFETCH(QByteArray, element);
    QFETCH(int, frequency);
    const RDF::Document doc = parseDocument(rss10("<channel rdf:about=\"urn:c\">" + element + "</channel>"));
    QCOMPARE(doc.varnelInfo().updateFrequency(), frequency);
}

void TestDocument::updateScheduleDump()
{
    const RDF::Document plain = parseDocument(rss10("<channel rdf:about=\"urn:c\"/>"));
    // The frequency is printed with its default of 1 even when the feed has none, while a missing
    // period or base leaves no line.
    QCOMPARE(plain.varnelInfo().debugInfo(), QStringLiteral("vnl:updateFrequency: #1#\n"));
    // A missing date is 0, not an error.
    QCOMPARE(plain.varnelInfo().updateBase(), 0u);

    const RDF::Document full = parseDocument(rss10("<channel rdf:about=\"urn:c\"><sy:updatePeriod>weekly</sy:updatePeriod>"
                                                   "<sy:updateFrequency>2</sy:updateFrequency>"
                                                   "<sy:updateBase>2004-05-12T10:30:00Z</sy:updateBase></channel>"));
    // Seconds since 1970 in UTC: 1084320000 is the start of 12 May 2004, and 10:30 adds 37800. The
    // dump below shows the same UTC time, so it must not depend on the local time zone.
    QCOMPARE(full.varnelInfo().updateBase(), 1084357800u);
    QCOMPARE(full.varnelInfo().debugInfo(), QStringLiteral("vnl:updatePeriod: #weekly#\n"
                                                           "vnl:updateFrequency: #2#\n"
                                                           "vnl:updateBase: #Wed May 12 10:30:00 2004#\n"));
}

void TestDocument::dublinCore()
{
    const RDF::Document onlyDate = parseDocument(rss10("<channel rdf:about=\"urn:c\"><dc:date>2004-05-12T10:30:00Z</dc:date></channel>"));
    QCOMPARE(onlyDate.dublinCore().date(), 1084357800u);
    QCOMPARE(onlyDate.dublinCore().debugInfo(), QStringLiteral("dc:date: #Wed May 12 10:30:00 2004#\n"));

    // The creators are split up by a title, and the last of them refers to a resource instead of
    // holding text.
    const RDF::Document doc = parseDocument(rss10("<channel rdf:about=\"urn:c\">"
                                                  "<dc:creator>First</dc:creator><dc:title>Title</dc:title>"
                                                  "<dc:creator>Second</dc:creator><dc:creator rdf:resource=\"urn:not-text\"/>"
                                                  "<dc:contributor>Helper</dc:contributor><dc:date>not a date</dc:date>"
                                                  "<dc:type>Text</dc:type><dc:coverage>World</dc:coverage></channel>"));
    const DublinCore dc = doc.dublinCore();
    // The singular getter takes the first creator in document order; the plural one keeps that
    // order and leaves out the creator that is not text.
    QCOMPARE(dc.creator(), QStringLiteral("First"));
    QCOMPARE(dc.creators(), (QStringList{"First", "Second"}));
    QCOMPARE(dc.contributors(), QStringList{"Helper"});
    // An unparsable date gives the same 0 as a missing one.
    QCOMPARE(dc.date(), 0u);
    QVERIFY(dc.publisher().isNull());
    // Alphabetical element order; an unparsable date leaves no line.
    QCOMPARE(dc.debugInfo(), QStringLiteral("dc:contributor: #Helper#\n"
                                            "dc:coverage: #World#\n"
                                            "dc:creator: #First#\n"
                                            "dc:title: #Title#\n"
                                            "dc:type: #Text#\n"));
}

void TestDocument::markupProbe_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QList<QByteArray>>("texts");
    QTest::addColumn<QString>("firstTitle");

    // Parsing the XML turns this into the raw text "Fish & chips". Text that counts as HTML shows
    // it like that; plain text is escaped again and shows "Fish &amp; chips".
    const QByteArray plain = "Fish &amp; chips";
    // Twelve copies, enough to have texts on both sides of the limit of ten.
    QList<QByteArray> plainOnly(12, plain);
    QList<QByteArray> markupTenth = plainOnly;
    // Index 9 is the tenth text, the last one that is looked at. Index 10 below is the first that
    // is not.
    markupTenth[9] = "A &lt;b&gt;bold&lt;/b&gt; move";
    QList<QByteArray> markupEleventh = plainOnly;
    markupEleventh[10] = "A &lt;b&gt;bold&lt;/b&gt; move";

    // Markup within the first ten raw texts makes all of them count as HTML ...
    QTest::newRow("title-markup-in-tenth") << QByteArray("title") << markupTenth << "Fish & chips";
    // ... markup after them does not, so the texts are escaped.
    QTest::newRow("title-markup-in-eleventh") << QByteArray("title") << markupEleventh << "Fish &amp; chips";
    QTest::newRow("title-plain") << QByteArray("title") << plainOnly << "Fish &amp; chips";
    QTest::newRow("description-markup-in-tenth") << QByteArray("description") << markupTenth << "Fish & chips";
    QTest::newRow("description-markup-in-eleventh") << QByteArray("description") << markupEleventh << "Fish &amp; chips";
}

void TestDocument::markupProbe()
{
    QFETCH(QByteArray, field);
    QFETCH(QList<QByteArray>, texts);
    QFETCH(QString, firstTitle);
    // The raw text is "Fish & chips": shown as is when the texts count as HTML, escaped otherwise.
    const RDF::Document doc = withItems(texts, field);
    const QList<RDF::Item> items = doc.items();
    QCOMPARE(items.size(), texts.size());
    // The first item holds no markup itself in any row, so how it is shown depends on the decision
    // made for the whole feed.
    const QString shown = field == "title" ? items.first().title() : items.first().description();
    QCOMPARE(shown, firstTitle);
    const bool isMarkup = shown == QLatin1String("Fish & chips");
    // Starts as the opposite of the expected answer, so a call that leaves the flag untouched
    // fails the comparison.
    bool flag = !isMarkup;
    if (field == "title")
        doc.itemTitleFormat(&flag);
    else
        doc.itemDescriptionFormat(&flag);
    QCOMPARE(flag, isMarkup);
    // The caller may pass a null pointer when it does not want the flag.
    doc.itemTitleFormat(nullptr);
}

void TestDocument::laterValueWithMarkupIsHtml_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("eleventh");
    QTest::addColumn<QString>("shown");

    QTest::newRow("title-tag") << QByteArray("title") << QByteArray("A &lt;b&gt;bold&lt;/b&gt; move")
                               << "A <b>bold</b> move";
    // Escaped twice: parsing the XML leaves the raw text "Say &quot;hi&quot;". An entity counts as
    // markup just as a tag does, so the text is shown unchanged.
    QTest::newRow("description-entity") << QByteArray("description") << QByteArray("Say &amp;quot;hi&amp;quot;")
                                        << "Say &quot;hi&quot;";
    // The raw text is "a < b". A lone "<" is neither a tag nor an entity, so the text stays plain
    // and is escaped.
    QTest::newRow("description-plain") << QByteArray("description") << QByteArray("a &lt; b") << "a &lt; b";
}

void TestDocument::laterValueWithMarkupIsHtml()
{
    // The first ten texts are plain, so the feed's texts are escaped; a later one holding
    // markup itself is shown as the HTML it is.
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, eleventh);
    QFETCH(QString, shown);
    QList<QByteArray> texts(12, QByteArray("Fish &amp; chips"));
    texts[10] = eleventh;
    const QList<RDF::Item> items = withItems(texts, field).items();
    QCOMPARE(items.size(), texts.size());
    const auto shownOf = [&field](const RDF::Item &item) { return field == "title" ? item.title() : item.description(); };
    // The markup in the eleventh text must not change how the others are shown.
    QCOMPARE(shownOf(items.first()), QStringLiteral("Fish &amp; chips"));
    // Index 10 is the text replaced above.
    QCOMPARE(shownOf(items.at(10)), shown);
}

void TestDocument::htmlWithElementChildren_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");

    // Wraps the content in one item of a minimal RSS 1.0 feed; the RSS 0.9 row builds its own
    // document instead.
    const auto item = [](const QByteArray &content) {
        return rss10("<channel rdf:about=\"urn:c\"><title>C</title></channel><item rdf:about=\"urn:i\">" + content
                     + "</item>");
    };
    // The paragraphs inherit the feed's default namespace, yet the expected HTML has no xmlns
    // attribute on them.
    QTest::newRow("paragraphs") << item("<description><p>one</p><p>two</p></description>") << "description"
                                << "<p>one</p><p>two</p>";
    // Escaped markup and real elements can be mixed in one text. The escaped part is decoded, the
    // element is written back as markup, and both are joined in document order.
    QTest::newRow("escaped markup and a link")
        << item("<description>&lt;b&gt;x&lt;/b&gt; <a href=\"http://example.org/\">y</a></description>")
        << "description" << "<b>x</b> <a href=\"http://example.org/\">y</a>";
    QTest::newRow("title") << item("<title>A <em>B</em></title>") << "title" << "A <em>B</em>";
    // The children of content:encoded are in the feed's default namespace, no part of the HTML.
    QTest::newRow("content encoded") << item("<content:encoded><p>x</p></content:encoded>") << "content"
                                     << "<p>x</p>";
    // A namespace declared on the element itself differs from the feed's, so its declaration has
    // to stay in the HTML.
    QTest::newRow("own namespace kept")
        << item("<description><svg xmlns=\"http://www.w3.org/2000/svg\"/></description>") << "description"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
    // Neither the channel nor the item has an rdf:about here, and the default namespace is the one
    // of RSS 0.9.
    QTest::newRow("rss 0.9") << rss09("<channel><title>Old</title><link>http://old.example/</link></channel>"
                                     "<item><title>A <b>B</b></title><link>http://example.org/</link></item>")
                             << "title" << "A <b>B</b>";
}

void TestDocument::htmlWithElementChildren()
{
    // Publishers who write the HTML of a text unescaped keep its markup, not a nested
    // description that leaves the text empty.
    QFETCH(QByteArray, xml);
    QFETCH(QString, field);
    QFETCH(QString, value);
    const RDF::Document doc = parseDocument(xml);
    const QList<RDF::Item> items = doc.items();
    // The nested elements must not turn into items of their own.
    QCOMPARE(items.size(), 1);
    const RDF::Item &item = items.first();
    // Every field name other than these two reads the content:encoded text.
    const QString actual = field == QLatin1String("title") ? item.title()
        : field == QLatin1String("description")            ? item.description()
                                                           : item.encodedContent();
    QCOMPARE(actual, value);
}

void TestDocument::documentParts()
{
    const RDF::Document bare = parseDocument(rss10("<channel rdf:about=\"urn:c\"><title>Fish &amp; chips</title>"
                                                   "<description>Line one\nline two</description></channel>"));
    QCOMPARE(bare.title(), QStringLiteral("Fish &amp; chips"));
    // In a plain description a newline becomes a line break element.
    QCOMPARE(bare.description(), QStringLiteral("Line one<br/>line two"));
    QVERIFY(bare.image().isNull());
    QVERIFY(bare.textInput().isNull());
    // The dump has an image section even without an image, a text input section only with one.
    const QString bareDump = bare.debugInfo();
    QVERIFY(bareDump.contains(QLatin1String("### Image: ###################\nurl: ##\ntitle: ##\nlink: ##\n### Image end ################\n")));
    QVERIFY(!bareDump.contains(QLatin1String("TextInput")));

    // The channel refers to its image and text input by URI, and separate top-level elements with
    // the same URIs describe them. The graph joins the two, so the elements may come after the
    // channel.
    const RDF::Document doc = parseDocument(rss10("<channel rdf:about=\"urn:c\"><title>&lt;b&gt;Bold&lt;/b&gt;</title>"
                                                  "<image rdf:resource=\"urn:img\"/><textinput rdf:resource=\"urn:ti\"/></channel>"
                                                  "<image rdf:about=\"urn:img\"><url>http://x/logo.png</url><title> Logo </title></image>"
                                                  "<textinput rdf:about=\"urn:ti\"><name>q</name><title>Find</title>"
                                                  "<description>d</description><link>http://x/s</link></textinput>"));
    // The decoded title contains a tag, so it is passed on as HTML; the plain title of the first
    // document was escaped.
    QCOMPARE(doc.title(), QStringLiteral("<b>Bold</b>"));
    QCOMPARE(doc.image().url(), QStringLiteral("http://x/logo.png"));
    // The blanks around the title are kept, and the missing link below is null.
    QCOMPARE(doc.image().title(), QStringLiteral(" Logo "));
    QVERIFY(doc.image().link().isNull());
    QCOMPARE(doc.textInput().name(), QStringLiteral("q"));
    // The dump has a fixed order of title, link, description and name, although the XML gives the
    // name first.
    QVERIFY(doc.debugInfo().contains(QLatin1String("### TextInput: ###################\ntitle: #Find#\nlink: #http://x/s#\n"
                                                   "description: #d#\nname: #q#\n### TextInput end ################\n")));
}

void TestDocument::defaultsAndVisitors()
{
    // A default-constructed document is not valid, but its getters can still be called and give
    // empty values.
    const RDF::Document empty;
    QVERIFY(!empty.isValid());
    QVERIFY(empty.items().isEmpty());
    QVERIFY(empty.title().isEmpty());
    QVERIFY(RDF::Image().isNull());
    QVERIFY(RDF::TextInput().isNull());

    const RDF::Item loose;
    QVERIFY(loose.isNull());
    QVERIFY(loose.title().isNull());

    // Without a document an item shows its raw texts.
    const RDF::Document doc = parseDocument(rss10("<channel rdf:about=\"urn:c\"/>" + itemXml("urn:i", "a &amp; b")));
    const RDF::Item fromDoc = doc.items().first();
    // The feed's texts count as plain, so the document makes the item escape its title.
    QCOMPARE(fromDoc.title(), QStringLiteral("a &amp; b"));
    // The same resource with a null document pointer. No document is there to say whether the
    // texts are plain or HTML, so the raw text comes back.
    const RDF::Item orphan(fromDoc.resource(), DocumentPtr());
    QCOMPARE(orphan.title(), QStringLiteral("a & b"));

    // The visitor takes a pointer to a non-const object, so a copy is visited in place of the
    // const original.
    RDF::Item copy = fromDoc;
    ItemCatcher catcher;
    QVERIFY(catcher.visit(&copy));
    QCOMPARE(catcher.title, QStringLiteral("a & b"));
    RDF::Document docCopy = doc;
    DocumentCatcher documents;
    QVERIFY(documents.visit(&docCopy));
    // The catcher stores a copy of the document, and both still refer to the same resource.
    QCOMPARE(documents.doc.resource(), doc.resource());
    // Other visitors do not handle RDF documents.
    struct Other : DocumentVisitor
    {
    } other;
    // This visitor overrides nothing, and the false result tells the caller that the document was
    // not handled.
    QVERIFY(!other.visit(&docCopy));
}

// Needs no GUI, just a QCoreApplication. The moc output is included here since the test class is
// declared in this source file.
QTEST_GUILESS_MAIN(TestDocument)
#include "tst_document.moc"
