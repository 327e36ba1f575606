// Feeds that are not well-formed XML, read end to end through parse(): what each must
// recover, the repairs it reports, and that a Strict source refuses every one of them.

#include <varnel/varnel.h>

#include <QRegularExpression>
#include <QTest>

using namespace Varnel;

namespace {

// A field of the feed named by a short path: "title", "link", "description", "language",
// "items" (the count), "format", or "itemN.title|link|description|content|id|author".
QString field(const FeedPtr &feed, const QString &path)
{
    if (path == QLatin1String("title"))
        return feed->title();
    if (path == QLatin1String("link"))
        return feed->link();
    if (path == QLatin1String("description"))
        return feed->description();
    // The count is returned as text, so that a row can state it in the same string column as the
    // other fields.
    if (path == QLatin1String("items"))
        return QString::number(feed->items().size());
    // For "item0.title" the first capture is "0" and the second "title". The anchors make a path
    // with anything before or after that shape come back as "<bad path>".
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^item(\\d+)\\.(\\w+)$")).match(path);
    if (!m.hasMatch())
        return QStringLiteral("<bad path>");
    const QList<ItemPtr> items = feed->items();
    const int index = m.captured(1).toInt();
    // Too few items gives a marker that shows up in the failed comparison, where indexing the list
    // would abort the whole test run.
    if (index >= items.size())
        return QStringLiteral("<no item>");
    const ItemPtr item = items[index];
    const QString name = m.captured(2);
    if (name == QLatin1String("title"))
        return item->title();
    if (name == QLatin1String("link"))
        return item->link();
    if (name == QLatin1String("description"))
        return item->description();
    if (name == QLatin1String("content"))
        return item->content();
    if (name == QLatin1String("id"))
        return item->id();
    // Only the first author is looked at. An item without authors gives a null string, which
    // QCOMPARE treats as equal to an empty one.
    if (name == QLatin1String("author"))
        return item->authors().isEmpty() ? QString() : item->authors().first()->name();
    // As with the author, the first category stands for the list; its term is what the attribute
    // row of valuesRepaired_data() checks.
    if (name == QLatin1String("category"))
        return item->categories().isEmpty() ? QString() : item->categories().first()->term();
    return QStringLiteral("<bad field>");
}

const char Atom[] = "http://www.w3.org/2005/Atom";

QByteArray rss(const QByteArray &channel)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\">\n<channel>\n" + channel + "\n</channel>\n</rss>\n";
}

QByteArray atom(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<feed xmlns=\"" + QByteArray(Atom) + "\">\n" + body + "\n</feed>\n";
}

QByteArray rdf(const QByteArray &body)
{
    return "<?xml version=\"1.0\"?>\n<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" xmlns=\"http://purl.org/rss/1.0/\">\n"
           "<channel rdf:about=\"http://example.org/\"><title>News</title><link>http://example.org/</link>"
           "<items><rdf:Seq><rdf:li rdf:resource=\"http://example.org/1\"/></rdf:Seq></items></channel>\n"
        + body + "\n</rdf:RDF>\n";
}

// Kinds of XmlRepair as plain ints, in the order they are reported. Repetition counts: two
// replaced entities are two entries.
typedef QList<int> Kinds;

} // namespace

// The macro specializes a Qt template, which cannot be done from inside the unnamed namespace, so
// it follows the closing brace.
Q_DECLARE_METATYPE(Kinds)

class TestRepair : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void repaired_data();
    void repaired();
    void cutItem_data();
    void cutItem();
    void staysNotXml_data();
    void staysNotXml();
    void wellFormedUnchanged();
    void valuesRepaired_data();
    void valuesRepaired();
};

void TestRepair::initTestCase()
{
    // A Strict source of ill-formed bytes logs the XML parser's warning.
    qputenv("QT_LOGGING_RULES", "default.warning=false");
}

// Each row checks one field and the full list of repairs. The field shows that the text survived,
// the list that nothing else was changed on the way.
void TestRepair::repaired_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("value");
    QTest::addColumn<Kinds>("kinds");

    const QByteArray item = "<item><title>One</title><link>http://example.org/1</link></item>";

    // An XML declaration may stand only at the very start of a document, so even blank lines
    // before it make the document ill-formed. Both newlines together count as one repair.
    QTest::newRow("rss2-blank-line-before-declaration")
        << "\n\n" + rss("<title>Blog</title>" + item) << "rss2" << "title" << "Blog" << Kinds{XmlRepair::LeadingContent};
    QTest::newRow("rss2-junk-before-root")
        << "Warning: something broke in line 3\n" + rss("<title>Blog</title>") << "rss2" << "title" << "Blog"
        << Kinds{XmlRepair::LeadingContent};
    // XML allows a comment after the root but not a second element. The whole tail is still
    // reported once.
    QTest::newRow("rss2-content-after-root")
        << rss("<title>Blog</title>") + "<!-- generated -->\n<p>stray</p>" << "rss2" << "title" << "Blog"
        << Kinds{XmlRepair::TrailingContent};
    // XML itself predefines only amp, lt, gt, apos and quot; nbsp is an HTML name, which has to
    // become U+00A0 and not vanish.
    QTest::newRow("rss2-nbsp-entity")
        << rss("<title>a&nbsp;b</title>") << "rss2" << "title" << QStringLiteral("a\u00a0b") << Kinds{XmlRepair::UndeclaredEntity};
    // Two entities in one title give two repairs: they are reported one by one, even when they
    // have the same kind.
    QTest::newRow("rss2-eacute-in-item")
        << rss("<title>Blog</title><item><title>Caf&eacute; &rsquo;s</title></item>") << "rss2" << "item0.title"
        << QStringLiteral("Caf\u00e9 \u2019s") << Kinds{XmlRepair::UndeclaredEntity, XmlRepair::UndeclaredEntity};
    QTest::newRow("rss2-netscape-doctype-entity")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE rss PUBLIC \"-//Netscape Communications//DTD RSS 0.91//EN\" "
                      "\"http://my.netscape.com/publish/formats/rss-0.91.dtd\">\n<rss version=\"0.91\"><channel>"
                      "<title>a&eacute;b</title></channel></rss>")
        << "rss2" << "title" << QStringLiteral("a\u00e9b") << Kinds{XmlRepair::UndeclaredEntity};
    // What follows the ampersand looks like the start of an entity name, but "b=2" has no
    // semicolon to end one, so the ampersand is taken as text and the link keeps its query whole.
    QTest::newRow("rss2-bare-ampersand-in-link")
        << rss("<title>Blog</title><item><title>Q</title><link>http://example.org/?a=1&b=2</link></item>") << "rss2"
        << "item0.link" << "http://example.org/?a=1&b=2" << Kinds{XmlRepair::BareAmpersand};
    QTest::newRow("rss2-bare-ampersand-in-text")
        << rss("<title>Fish & chips</title>") << "rss2" << "title" << "Fish & chips" << Kinds{XmlRepair::BareAmpersand};
    // A space cannot begin an element name, so this "<" is kept as text and does not open a tag.
    QTest::newRow("rss2-bare-less-than")
        << rss("<title>1 < 2</title>") << "rss2" << "title" << "1 < 2" << Kinds{XmlRepair::BareLessThan};
    // 0xE9 followed by a space is not valid UTF-8. In windows-1252 the three bytes are an e with
    // acute and a pair of curly quotes. They are reported as one repair, not three.
    QTest::newRow("rss2-windows-1252-under-utf8")
        << rss("<title>caf\xe9 \x93quoted\x94</title>") << "rss2" << "title" << QStringLiteral("caf\u00e9 \u201cquoted\u201d")
        << Kinds{XmlRepair::InvalidEncoding};
    // The lone 0xE9 in the description must not drag the valid pair 0xC3 0xA9 in the title along
    // with it: read as windows-1252, that pair would give two characters instead of one.
    QTest::newRow("rss2-one-stray-byte-in-utf8")
        << rss("<title>caf\xc3\xa9</title><description>bad \xe9 byte</description>") << "rss2" << "title"
        << QStringLiteral("caf\u00e9") << Kinds{XmlRepair::InvalidEncoding};
    // The character is removed and nothing is put in its place, so the two halves of the word join
    // up.
    QTest::newRow("rss2-control-character")
        << rss("<title>back\x08space</title>") << "rss2" << "title" << "backspace" << Kinds{XmlRepair::ForbiddenCharacter};
    // Reading "Ann" as the author shows that the element was kept and understood as a Dublin Core
    // one, not merely made parseable or dropped.
    QTest::newRow("rss2-undeclared-dc-prefix")
        << rss("<title>Blog</title><item><title>T</title><dc:creator>Ann</dc:creator></item>") << "rss2" << "item0.author"
        << "Ann" << Kinds{XmlRepair::UndeclaredPrefix};
    // Of the 24 bytes, 19 are the wrapper's end and 5 are "//exa", so the text stops at
    // "<link>http:". Link, item, channel and rss are open there, which gives four UnclosedElement
    // repairs; the second item has no guid and is left out.
    QTest::newRow("rss2-truncated-download")
        << rss("<title>Blog</title>" + item + "<item><title>Two</title><link>http://exa").chopped(24) << "rss2"
        << "item0.title" << "One"
        << Kinds{XmlRepair::UnclosedElement, XmlRepair::UnclosedElement, XmlRepair::UnclosedElement, XmlRepair::UnclosedElement,
                 XmlRepair::CutItemLeftOut};
    // When the end tag of description arrives, br and p are still open: two repairs. Item, channel
    // and rss have their own end tags and add none.
    QTest::newRow("rss2-unescaped-html-in-description")
        << rss("<title>Blog</title><item><title>T</title><description><p>para<br>line</description></item>") << "rss2"
        << "item0.title" << "T" << Kinds{XmlRepair::UnclosedElement, XmlRepair::UnclosedElement};
    // The CDATA section is ended first, then description, item, channel and rss are closed. The
    // item is cut as well, but it has a guid, so it stays and no CutItemLeftOut is expected.
    QTest::newRow("rss2-unterminated-cdata")
        << QByteArray("<rss version=\"2.0\"><channel><title>Blog</title><item><guid>urn:t</guid><title>T</title>"
                      "<description><![CDATA[cut off")
        << "rss2" << "item0.title" << "T"
        << Kinds{XmlRepair::UnterminatedSection, XmlRepair::UnclosedElement, XmlRepair::UnclosedElement, XmlRepair::UnclosedElement, XmlRepair::UnclosedElement};

    QTest::newRow("atom-nbsp-and-blank-line")
        << "\n" + atom("<title>Log&nbsp;book</title><id>urn:x</id>") << "atom" << "title" << QStringLiteral("Log\u00a0book")
        << Kinds{XmlRepair::LeadingContent, XmlRepair::UndeclaredEntity};
    // Chopping 12 bytes takes the 9 of the wrapper and ">E2", leaving "<title" at the end. That
    // unfinished tag opens nothing, so only entry and feed count as unclosed.
    QTest::newRow("atom-truncated")
        << atom("<title>Log</title><entry><title>E1</title><id>urn:e1</id></entry><entry><title>E2").chopped(12) << "atom"
        << "item0.id" << "urn:e1" << Kinds{XmlRepair::UnclosedElement, XmlRepair::UnclosedElement, XmlRepair::CutItemLeftOut};
    // These bytes are well-formed XML; what is repaired is the missing namespace, without which
    // the elements are not Atom's.
    QTest::newRow("atom-without-namespace")
        << QByteArray("<?xml version=\"1.0\"?><feed><title>Plain</title><entry><title>E</title><id>urn:e</id></entry></feed>")
        << "atom" << "item0.title" << "E" << Kinds{XmlRepair::MissingAtomNamespace};

    QTest::newRow("rdf-entity-in-item")
        << rdf("<item rdf:about=\"http://example.org/1\"><title>Caf&eacute;</title><link>http://example.org/1</link></item>")
        << "rdf" << "item0.title" << QStringLiteral("Caf\u00e9") << Kinds{XmlRepair::UndeclaredEntity};
    // 14 bytes are the wrapper's 12 and "ab", so the text ends in "<item rdf:", in the middle of
    // an attribute name. The first item was complete by then and has to come through untouched.
    QTest::newRow("rdf-truncated")
        << rdf("<item rdf:about=\"http://example.org/1\"><title>First</title><link>http://example.org/1</link></item><item rdf:ab").chopped(14)
        << "rdf" << "item0.title" << "First" << Kinds{XmlRepair::MalformedAttribute, XmlRepair::UnclosedElement};
}

void TestRepair::repaired()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, format);
    QFETCH(QString, path);
    QFETCH(QString, value);
    QFETCH(Kinds, kinds);

    ParseOutcome outcome;
    const FeedPtr feed = parse(DocumentSource(bytes, QStringLiteral("http://example.org/feed")), QString(), &outcome);
    QVERIFY2(feed, qPrintable(outcome.errorMessage()));
    QVERIFY(outcome.isSuccess());
    QCOMPARE(outcome.format(), format);
    QCOMPARE(field(feed, path), value);
    QVERIFY(outcome.wasRepaired());
    QList<int> reported;
    QStringList descriptions;
    for (const XmlRepair &repair : outcome.repairs()) {
        // Kinds are collected for the comparison and descriptions for the failure message, which
        // would otherwise show only that two lists of ints differ.
        reported.append(repair.kind());
        descriptions.append(repair.description());
        QVERIFY(!repair.description().isEmpty());
    }
    // Exactly these repairs, in the order they were made: one more is a change of the
    // bytes that was not meant.
    QVERIFY2(reported == kinds, qPrintable(QStringLiteral("reported: %1").arg(descriptions.join(QLatin1String("; ")))));

    // Strict: the same bytes give no feed, or (below) not this one.
    ParseOutcome strict;
    const FeedPtr strictFeed = parse(DocumentSource(bytes, QString(), DocumentSource::Strict), QString(), &strict);
    // Two of the rows are well-formed: Atom without its namespace is no feed at all
    // strictly, and under the DOCTYPE the DOM drops the entity it does not know.
    const QByteArray tag = QTest::currentDataTag();
    // The tag picks out the two rows whose bytes a strict parser can read. Renaming either row
    // means changing its name here too, or it falls through to the NotXml check.
    if (tag == "atom-without-namespace")
        QCOMPARE(strict.error(), NoParserAccepted);
    else if (tag == "rss2-netscape-doctype-entity")
        QCOMPARE(field(parse(DocumentSource(bytes, QString(), DocumentSource::Strict)), path), QStringLiteral("ab"));
    else
        QCOMPARE(strict.error(), NotXml);
    QVERIFY(!strict.wasRepaired());
    // Result and error have to agree: a null feed comes with an error, and a feed comes without
    // one.
    QCOMPARE(strictFeed.isNull(), strict.error() != NoError);
}

// Rows hold the complete document and a cut position instead of the cut bytes, because cutItem()
// parses both and compares their ids.
void TestRepair::cutItem_data()
{
    QTest::addColumn<QByteArray>("complete");
    QTest::addColumn<int>("cutAt");       // bytes of the complete document that arrived
    QTest::addColumn<QStringList>("ids"); // the ids read from the cut document
    QTest::addColumn<QString>("leftOut"); // the detail of the CutItemLeftOut repair; empty for none

    const QByteArray rssDoc = rss("<title>Blog</title><item><guid>urn:1</guid><title>One</title></item>"
                                  "<item><title>Two</title><description>The whole story of two</description></item>");
    // Five bytes into "whole story" is just after "whole", so the second item breaks off inside
    // its description, with its title already complete.
    const int inTwo = rssDoc.indexOf("whole story") + 5;
    QTest::newRow("rss2-cut-item-without-guid") << rssDoc << inTwo << QStringList{"urn:1"} << "<item>";
    // Cut at the same words as the row before, but the second item has a guid. Its identity is
    // known despite the cut, so it is kept and no CutItemLeftOut is reported.
    const QByteArray rssGuids = rss("<title>Blog</title><item><guid>urn:1</guid><title>One</title></item>"
                                    "<item><guid>urn:2</guid><title>Two</title><description>The whole story</description></item>");
    // The column holds an int, and the type streamed into a row has to match its column exactly,
    // so the result of indexOf() is converted.
    QTest::newRow("rss2-cut-item-with-guid") << rssGuids << int(rssGuids.indexOf("whole story") + 5)
                                             << QStringList{"urn:1", "urn:2"} << QString();
    // Cut after the last item's end: no item is incomplete.
    QTest::newRow("rss2-cut-after-the-items") << rssDoc << int(rssDoc.indexOf("</channel>"))
                                              << QStringList{"urn:1", "hash:"} << QString();

    const QByteArray atomDoc = atom("<title>Log</title><id>urn:log</id><entry><id>urn:e1</id><title>E1</title></entry>"
                                    "<entry><title>E2</title><summary>Half of it</summary></entry>");
    // Two bytes into "Half" leaves "Ha" as the summary. Having no id of its own, the entry is left
    // out, like an RSS item without a guid.
    QTest::newRow("atom-cut-entry-without-id") << atomDoc << int(atomDoc.indexOf("Half") + 2) << QStringList{"urn:e1"}
                                               << "<entry>";
    const QByteArray atomIds = atom("<title>Log</title><id>urn:log</id><entry><id>urn:e1</id><title>E1</title></entry>"
                                    "<entry><id>urn:e2</id><title>E2</title><summary>Half of it</summary></entry>");
    QTest::newRow("atom-cut-entry-with-id") << atomIds << int(atomIds.indexOf("Half") + 2) << QStringList{"urn:e1", "urn:e2"}
                                            << QString();

    // An item without rdf:about is a node without a URI. Nothing identifies it once it is cut, so
    // it is left out.
    const QByteArray rdfAnon = rdf("<item rdf:about=\"http://example.org/1\"><title>First</title><link>http://example.org/1</link></item>"
                                   "<item><title>Second</title><description>Cut here</description></item>");
    QTest::newRow("rdf-cut-anonymous-item") << rdfAnon << int(rdfAnon.indexOf("Cut here") + 3)
                                            << QStringList{"http://example.org/1"} << "<item>";
    // The rdf:about attribute stands in the start tag, so it has arrived before any cut in the
    // content, and the item keeps its id.
    const QByteArray rdfAbout = rdf("<item rdf:about=\"http://example.org/1\"><title>First</title><link>http://example.org/1</link></item>"
                                    "<item rdf:about=\"http://example.org/2\"><title>Second</title><description>Cut here</description></item>");
    QTest::newRow("rdf-cut-item-with-about") << rdfAbout << int(rdfAbout.indexOf("Cut here") + 3)
                                             << QStringList{"http://example.org/1", "http://example.org/2"} << QString();
}

void TestRepair::cutItem()
{
    QFETCH(QByteArray, complete);
    QFETCH(int, cutAt);
    QFETCH(QStringList, ids);
    QFETCH(QString, leftOut);

    ParseOutcome outcome;
    const FeedPtr cut = parse(DocumentSource(complete.left(cutAt), QString()), QString(), &outcome);
    QVERIFY2(cut, qPrintable(outcome.errorMessage()));
    QStringList got;
    // An id made by hashing is shortened to its prefix, since the table cannot sensibly spell out
    // the digest. The full ids are compared further down.
    for (const ItemPtr &item : cut->items())
        got.append(item->id().startsWith(QLatin1String("hash:")) ? QStringLiteral("hash:") : item->id());
    // RSS 1.0 lists its items in the channel's order, not the document's.
    got.sort();
    // QFETCH gives a local copy, so sorting it leaves the row alone. With both lists sorted, only
    // which ids there are matters, not their order.
    ids.sort();
    QCOMPARE(got, ids);

    QStringList reported;
    for (const XmlRepair &repair : outcome.repairs()) {
        if (repair.kind() == XmlRepair::CutItemLeftOut)
            reported.append(repair.detail());
    }
    // Comparing lists instead of searching for one entry also fails if an item is reported as left
    // out twice, or if one is reported where none should be.
    QCOMPARE(reported, leftOut.isEmpty() ? QStringList() : QStringList{leftOut});
    // Leaving the item out is expected to be the last repair, after the open elements were closed.
    // The comparison above has already shown that there is a repair, so last() has something to
    // return.
    if (!leftOut.isEmpty())
        QVERIFY(outcome.repairs().last().description().contains(QLatin1String("cut off by the end of the document left out")));

    // Every id the cut document gives, the complete one gives again: nothing is stored twice.
    const FeedPtr whole = parse(DocumentSource(complete, QString()));
    QVERIFY(whole);
    // These ids stay unshortened: for "rss2-cut-after-the-items" the hashed id of the second item
    // must be the same in full from the cut and the complete document.
    QStringList wholeIds;
    for (const ItemPtr &item : whole->items())
        wholeIds.append(item->id());
    for (const ItemPtr &item : cut->items())
        QVERIFY2(wholeIds.contains(item->id()), qPrintable(item->id()));
}

void TestRepair::staysNotXml_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("error");
    // The page holds things that are repaired in a feed, such as &nbsp;, a bare ampersand and an
    // open br. With html as its root it has to be refused all the same, even though it links to a
    // feed.
    QTest::newRow("html-page-with-feed-link")
        << QByteArray("<!DOCTYPE html><html><head><link rel=\"alternate\" type=\"application/rss+xml\" href=\"/feed\">"
                      "</head><body><p>Hello &nbsp; & <br></body></html>")
        << int(NotXml);
    QTest::newRow("json") << QByteArray("{\"title\": \"not a feed\", \"items\": [1, 2]}") << int(NotXml);
    QTest::newRow("plain-text") << QByteArray("Just some text & more.\n") << int(NotXml);
    // The length is given because the literal contains NUL bytes: 8 bytes up to the second
    // newline, 4 up to the carriage return, and IHDR make 16. Without it the array would end at
    // the first NUL.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << int(NotXml);
    QTest::newRow("empty") << QByteArray() << int(NotXml);
    // The unclosed book is a fault that would be repaired in a feed, but catalog is no feed's
    // root, so the answer remains NotXml.
    QTest::newRow("unknown-root-ill-formed") << QByteArray("<catalog><book>x</catalog>") << int(NotXml);
}

void TestRepair::staysNotXml()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    ParseOutcome outcome;
    QVERIFY(!parse(DocumentSource(bytes, QString()), QString(), &outcome));
    QCOMPARE(int(outcome.error()), error);
    // A refused document must not report repairs, whatever was tried on it before it was given up.
    QVERIFY(!outcome.wasRepaired());
}

void TestRepair::wellFormedUnchanged()
{
    // A well-formed feed is read as it is: no repairs, the same feed as a Strict source.
    const QByteArray bytes = rss("<title>Blog &amp; more</title><item><title>One</title></item>");
    ParseOutcome lenientOutcome;
    const FeedPtr lenient = parse(DocumentSource(bytes, QString()), QString(), &lenientOutcome);
    const FeedPtr strict = parse(DocumentSource(bytes, QString(), DocumentSource::Strict));
    QVERIFY(lenient && strict);
    QVERIFY(!lenientOutcome.wasRepaired());
    // The debug text is compared in place of single fields, so a difference in anything it prints
    // is caught. The title's &amp; also checks that an escaped ampersand is not taken for a bare
    // one.
    QCOMPARE(lenient->debugInfo(), strict->debugInfo());
}

// An é is C3 A9 in UTF-8; taking each byte for a character and encoding again gives C3 83 C2 A9. A
// value is reported once, by its first sequence, though the first row has four to decode. Some
// literals are split, as in "\xa9" "es", because a hex escape would otherwise swallow the letter
// after it as another digit.
void TestRepair::valuesRepaired_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("repairs"); // description of each, in order

    // "marquées" encoded to UTF-8 twice: each é became the two characters of its bytes.
    QTest::newRow("double-encoded-title")
        << rss("<title>Blog</title>\n<item><title>marqu\xc3\x83\xc2\xa9" "es \xc3\x83\xc2\xa0 l\xc3\x83\xc2\xa9t\xc3\x83\xc2\xa9</title></item>")
        << "item0.title" << QStringLiteral("marqu\u00e9es \u00e0 l\u00e9t\u00e9")
        << QStringList{QStringLiteral("doubly encoded UTF-8 \u00c3\u00a9 decoded (line 5)")};
    // The apostrophe U+2019 is E2 80 99, so its double encoding is three characters, two of them
    // C1 controls. They must be decoded together as one sequence before the C1 repair could look
    // at them singly.
    QTest::newRow("double-encoded-three-bytes")
        << rss("<title>it\xc3\xa2\xc2\x80\xc2\x99s</title>") << "title" << QStringLiteral("it\u2019s")
        << QStringList{QStringLiteral("doubly encoded UTF-8 \u00e2\u0080\u0099 decoded (line 4)")};
    // Characters beyond U+00FF written in a UTF-8 document are the publisher's own: only
    // where the library read bytes as windows-1252 do its characters stand for bytes.
    QTest::newRow("windows-1252-characters-in-utf-8-kept")
        << rss("<title>it\xc3\xa2\xe2\x82\xac\xe2\x84\xa2s</title>") << "title"
        << QStringLiteral("it\u00e2\u20ac\u2122s") << QStringList();
    // 0x80 and 0x99 are no printable Latin-1, so the bytes are read as windows-1252 and give
    // U+20AC and U+2122. These stand for the bytes 80 and 99 again, and E2 80 99 decodes to
    // U+2019. The second repair depends on the first having been made.
    QTest::newRow("utf-8-declared-latin-1-read-as-windows-1252")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<rss version=\"2.0\"><channel>"
                      "<title>it\xe2\x80\x99s</title></channel></rss>")
        << "title" << QStringLiteral("it\u2019s")
        << QStringList{QStringLiteral("bytes not valid ISO-8859-1 read as windows-1252 (line 2)"),
                       QStringLiteral("doubly encoded UTF-8 \u00e2\u20ac\u2122 decoded (line 2)")};
    // The same bytes, but the value goes on with 0xE9 and a "t", which is not valid UTF-8.
    // Decoding takes a value as a whole or not at all, so only the reading as windows-1252 is
    // reported.
    QTest::newRow("utf-8-declared-latin-1-beside-other-text")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<rss version=\"2.0\"><channel>"
                      "<title>it\xe2\x80\x99s \xe9t\xe9</title></channel></rss>")
        << "title" << QStringLiteral("it\u00e2\u20ac\u2122s \u00e9t\u00e9")
        << QStringList{QStringLiteral("bytes not valid ISO-8859-1 read as windows-1252 (line 2)")};
    // Attribute values are repaired as well as text.
    QTest::newRow("double-encoded-attribute")
        << atom("<title>Log</title><entry><id>urn:e</id><category term=\"Vid\xc3\x83\xc2\xa9o\"/></entry>")
        << "item0.category" << QStringLiteral("Vid\u00e9o")
        << QStringList{QStringLiteral("doubly encoded UTF-8 \u00c3\u00a9 decoded (line 3)")};
    // Repairs of the markup come before repairs of the values, so the ampersand is reported first
    // although both are on the same line.
    QTest::newRow("double-encoded-beside-a-repair")
        << rss("<title>Fish & chips \xc3\x83\xc2\xa0 la carte</title>") << "title"
        << QStringLiteral("Fish & chips \u00e0 la carte")
        << QStringList{QStringLiteral("bare & escaped (line 4)"), QStringLiteral("doubly encoded UTF-8 \u00c3\u00a0 decoded (line 4)")};
    // U+0092 and U+0097 are controls, while windows-1252 has a curly quote and a long dash at 0x92
    // and 0x97. Both are replaced, but the value is reported once, by the first of them.
    QTest::newRow("c1-quote-and-dash")
        << rss("<title>it\xc2\x92s \xc2\x97 now</title>") << "title" << QStringLiteral("it\u2019s \u2014 now")
        << QStringList{QStringLiteral("C1 control character U+0092 read as windows-1252 (line 4)")};
    // Decimal 146 is 0x92. The characters exist only once the references are resolved, so looking
    // at the document's bytes would not find them: the repair has to work on the parsed value.
    QTest::newRow("c1-by-reference") << rss("<title>it&#146;s &#x97; now</title>") << "title"
                                     << QStringLiteral("it\u2019s \u2014 now")
                                     << QStringList{QStringLiteral("C1 control character U+0092 read as windows-1252 (line 4)")};
    // In a document declared Latin-1 the decoding already reads the C1 bytes as
    // windows-1252: the value repair finds nothing left to do.
    QTest::newRow("c1-in-latin-1-document")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<rss version=\"2.0\"><channel>"
                      "<title>caf\xe9\x92s</title></channel></rss>")
        << "title" << QStringLiteral("caf\u00e9\u2019s")
        << QStringList{QStringLiteral("bytes not valid ISO-8859-1 read as windows-1252 (line 2)")};
    // 0xC3 and 0xA9 are both printable Latin-1, so the declared encoding is accepted as it is and
    // only the decoding of the value is reported.
    QTest::newRow("double-encoded-in-latin-1-document")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<rss version=\"2.0\"><channel>"
                      "<title>caf\xc3\xa9</title></channel></rss>")
        << "title" << QStringLiteral("caf\u00e9") << QStringList{QStringLiteral("doubly encoded UTF-8 \u00c3\u00a9 decoded (line 2)")};
    // UTF-8 declared as Latin-1, whose letter beyond Latin-1 reads as a letter and a C1 control.
    QTest::newRow("utf-8-declared-latin-1")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<rss version=\"2.0\"><channel>"
                      "<title>\xc4\x8d" "esky</title></channel></rss>")
        << "title" << QStringLiteral("\u010desky")
        << QStringList{QStringLiteral("bytes not valid ISO-8859-1 read as windows-1252 (line 2)"),
                       QStringLiteral("doubly encoded UTF-8 \u00c4\u008d decoded (line 2)")};
    // The decoding comes first: what it gives may be a C1 character in turn.
    QTest::newRow("c1-inside-double-encoding")
        << rss("<title>it\xc3\x82\xc2\x92s</title>") << "title" << QStringLiteral("it\u2019s")
        << QStringList{QStringLiteral("doubly encoded UTF-8 \u00c2\u0092 decoded (line 4)"),
                       QStringLiteral("C1 control character U+0092 read as windows-1252 (line 4)")};
    // A lone C1 byte is no UTF-8, so the value is not decoded; the C1 character still is.
    QTest::newRow("c1-beside-double-encoding")
        << rss("<title>caf\xc3\x83\xc2\xa9 \xc2\x96 bar</title>") << "title" << QStringLiteral("caf\u00c3\u00a9 \u2013 bar")
        << QStringList{QStringLiteral("C1 control character U+0096 read as windows-1252 (line 4)")};

    // Values that stay as they are, with nothing reported.
    QTest::newRow("latin-1-text") << rss("<title>caf\xc3\xa9 cr\xc3\xa8me</title>") << "title"
                                  << QStringLiteral("caf\u00e9 cr\u00e8me") << QStringList();
    // The first two characters alone would decode to an é, but U+20AC stands for no byte in a
    // UTF-8 document, so the whole value is left as it is.
    QTest::newRow("latin-1-looking-like-utf-8-beside-other-text")
        << rss("<title>\xc3\x83\xc2\xa9 \xe2\x82\xac</title>") << "title" << QStringLiteral("\u00c3\u00a9 \u20ac")
        << QStringList();
    // 0xC3 announces a second byte between 0x80 and 0xBF; a space follows, so this is not UTF-8
    // and the letter stays.
    QTest::newRow("lead-without-continuation") << rss("<title>\xc3\x83 x</title>") << "title" << QStringLiteral("\u00c3 x")
                                               << QStringList();
    // C0 AF would spell "/" in two bytes where one is enough. UTF-8 forbids such forms, so they
    // must not be decoded.
    QTest::newRow("overlong-form") << rss("<title>\xc3\x80\xc2\xaf</title>") << "title" << QStringLiteral("\u00c0\u00af")
                                   << QStringList();
    // Windows-1252 assigns no character to 0x81, so there is nothing to replace the control with,
    // and no repair may be reported.
    QTest::newRow("c1-windows-1252-leaves-undefined") << rss("<title>a\xc2\x81" "b</title>") << "title"
                                                      << QStringLiteral("a\u0081b") << QStringList();
    QTest::newRow("ascii") << rss("<title>plain</title>") << "title" << "plain" << QStringList();
}

void TestRepair::valuesRepaired()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, path);
    QFETCH(QString, value);
    QFETCH(QStringList, repairs);

    // The source is made once, outside the loop, so that both rounds parse the same object; the
    // outcome is new in each round and cannot carry repairs over.
    const DocumentSource source(bytes, QStringLiteral("http://example.org/feed"));
    for (int round = 0; round < 2; ++round) {
        // Parsing the same source again reads the repaired values and reports the same.
        ParseOutcome outcome;
        const FeedPtr feed = parse(source, QString(), &outcome);
        QVERIFY2(feed, qPrintable(outcome.errorMessage()));
        QCOMPARE(field(feed, path), value);
        QStringList descriptions;
        for (const XmlRepair &repair : outcome.repairs())
            descriptions.append(repair.description());
        // Whole descriptions are compared, so the wording, the characters named, the line and the
        // order are all part of what is tested.
        QCOMPARE(descriptions, repairs);
    }

    // A Strict source reads the bytes as they are.
    ParseOutcome strict;
    const FeedPtr strictFeed = parse(DocumentSource(bytes, QString(), DocumentSource::Strict), QString(), &strict);
    // Some rows, such as the one with a bare ampersand, are not well-formed, and a Strict source
    // gives no feed for them. Only where there is one can its value be checked.
    if (strictFeed) {
        QVERIFY(!strict.wasRepaired());
        // Where a repair is expected, the strict value differs from the one in the row, so the two
        // can be compared only for rows that expect none.
        if (repairs.isEmpty())
            QCOMPARE(field(strictFeed, path), value);
    }
}

QTEST_GUILESS_MAIN(TestRepair)
#include "tst_repair.moc"
