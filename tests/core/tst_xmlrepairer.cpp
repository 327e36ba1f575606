/*
 * Feeds broken XML to repairXml and checks that the result parses and that each change is reported
 * as expected. In most tests the raw bytes of a table row are repaired, loaded into a QDomDocument
 * with namespaces on, and compared with the row through selectText and describe. Two more tests
 * call looksLikeFeed, on bytes alone, and needsRepairAfterStrictParse, on input that already
 * parses. The last test sends inputs of about a megabyte through the same path and limits the
 * output size, the number of reports and, where /proc can tell, the peak memory. The tests share
 * no members, only the constants and helpers at the top.
 */
#include "feedsniff_p.h"
#include "repairdecision_p.h"
#include "repairlog_p.h"
#include "xmlrepairer_p.h"

#include <QDomDocument>
#include <QFile>
#include <QStringDecoder>
#include <QTest>

#include <functional>

using namespace Varnel;
using namespace Varnel::impl;

namespace {

const QByteArray AtomNs = "http://www.w3.org/2005/Atom";
const QByteArray RdfNs = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
// Points to an external DTD but declares no entity itself. The needsRepair rows rely on the parser
// accepting a document with this doctype although &eacute; is declared nowhere in it.
const QByteArray Netscape = "<!DOCTYPE rss PUBLIC \"-//Netscape Communications//DTD RSS 0.91//EN\" "
                            "\"http://my.netscape.com/publish/formats/rss-0.91.dtd\">";

// The first element, in document order, whose qualified name is @p name.
QDomElement findElement(const QDomDocument &doc, const QString &name)
{
    // Walks the tree in document order without recursion: down to the first child, else on to the
    // next sibling. With several matches the first wins, so "title" picks the channel's title
    // before that of an item.
    QDomNode node = doc.documentElement();
    while (!node.isNull()) {
        // nodeName() includes the prefix, so "x:y" must be asked for exactly as the document
        // writes it.
        if (node.isElement() && node.nodeName() == name)
            return node.toElement();
        if (node.hasChildNodes()) {
            node = node.firstChild();
            continue;
        }
        // Climbs until some ancestor has a next sibling. In <r><a><b/></a><c/></r> it goes from b
        // up to a, and the step below moves on to c. After the last node it climbs past the
        // document, the node becomes null and the outer loop ends.
        while (!node.isNull() && node.nextSibling().isNull())
            node = node.parentNode();
        if (!node.isNull())
            node = node.nextSibling();
    }
    return QDomElement();
}

// "name" selects an element's text, "name@attr" one of its attributes.
QString selectText(const QDomDocument &doc, const QString &selector)
{
    // For "guid@isPermaLink" the position is 4, so "guid" names the element and the text from
    // position 5, "isPermaLink", the attribute.
    const qsizetype at = selector.indexOf(u'@');
    const QDomElement el = findElement(doc, at < 0 ? selector : selector.left(at));
    // The placeholder texts keep a missing element or attribute apart from an empty one. Without
    // them the row expecting "" for input@checked would pass even if the attribute were gone.
    if (el.isNull())
        return QStringLiteral("<no element>");
    // text() joins the text of all descendants, so a description holding a<br>b<p>c reads as "abc"
    // however the elements were closed.
    return at < 0 ? el.text() : el.attribute(selector.mid(at + 1), QStringLiteral("<no attribute>"));
}

// Comparing the descriptions as one list checks kind, detail, line, number and order of the
// repairs together.
QStringList describe(const QList<XmlRepair> &repairs)
{
    QStringList list;
    for (const XmlRepair &r : repairs)
        list.append(r.description());
    return list;
}

// Writes each UTF-16 unit low byte first, so U+00E9 becomes E9 00. Units are copied without
// checking pairs, which lets a row contain a lone surrogate that an encoder could replace.
QByteArray utf16le(const QString &text, bool bom)
{
    QByteArray out;
    if (bom)
        out.append("\xFF\xFE", 2);
    for (const QChar c : text) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

// AddressSanitizer pads allocations and holds back freed memory, so the resident set says little
// about what the code itself needs; hostile() then skips its memory limit. The __has_feature test
// sits in an #if of its own because a preprocessor that lacks it cannot parse the call form, even
// behind a defined() check.
bool underAddressSanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

// Reads one kB value from a line such as "VmRSS:    1234 kB": after the field name is cut off and
// the rest trimmed, the first word is 1234. The field must include its colon, or the colon would
// stay in front of the number. Gives -1 if the file cannot be opened or has no such line.
qint64 procStatusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// How much the resident set grew at its peak while @p work ran, in bytes; -1 when the
// system cannot tell (no /proc, peak not resettable).
qint64 peakGrowth(const std::function<void()> &work)
{
    // On Linux, writing 5 to clear_refs sets the peak resident size (VmHWM) back to the current
    // size. Without this the peak could date from an earlier row.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return -1;
    // QFile buffers the write, so the reset reaches the kernel at close() at the latest. It has to
    // happen before the baseline is read and the work starts.
    clear.close();
    // Current size before the work. What the caller already holds, such as the input, is part of
    // this baseline and not counted as growth.
    const qint64 before = procStatusKb("VmRSS:");
    work();
    const qint64 peak = procStatusKb("VmHWM:");
    if (before < 0 || peak < 0)
        return -1;
    // The fields are in kB: a rise from 20000 to 21024 gives 1024 * 1024 = 1048576 bytes.
    return (peak - before) * 1024;
}

} // namespace

// Qt Test runs the slots in the order of declaration and takes a slot named X_data as the table
// for X, not as a test.
class TestXmlRepairer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void repairs_data();
    void repairs();
    void undeclaredPrefixes_data();
    void undeclaredPrefixes();
    void atomNamespace_data();
    void atomNamespace();
    void encodings_data();
    void encodings();
    void legacyEncoding();
    void linesKept();
    void everyTruncationParses();
    void reportsAreBounded();
    void descriptions_data();
    void descriptions();
    void looksLikeFeed_data();
    void looksLikeFeed();
    void needsRepair_data();
    void needsRepair();
    void hostile_data();
    void hostile();
};

void TestXmlRepairer::repairs_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("repairs");

    // Before and after the document.
    QTest::newRow("blank-lines-before-declaration")
            << QByteArray("\n\n<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rss version=\"2.0\"><channel><title>T</title></channel></rss>")
            << "title" << "T" << QStringList{"text before the root element removed (line 1)"};
    // Only the first EF BB BF is an encoding mark. The second decodes to an ordinary character
    // U+FEFF, which XML does not allow before the root.
    QTest::newRow("second-bom")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF<rss><channel><title>T</title></channel></rss>")
            << "title" << "T" << QStringList{"text before the root element removed (line 1)"};
    QTest::newRow("junk-text-before-root")
            << QByteArray("Status: 200 OK\n<rss><channel><title>T</title></channel></rss>")
            << "title" << "T" << QStringList{"text before the root element removed (line 1)"};
    // The <br /> comes first but must not be taken for the root. Everything ahead of the
    // declaration goes as one piece, with one report.
    QTest::newRow("script-warning-before-declaration")
            << QByteArray("<br />\n<b>Warning</b>: session_start() in x.php\n<?xml version=\"1.0\"?>\n"
                          "<rss><channel><title>T</title></channel></rss>")
            << "title" << "T" << QStringList{"text before the root element removed (line 1)"};
    // A comment before the root is legal in itself, but an XML declaration may stand only at the
    // very start, so here the comment is removed and reported.
    QTest::newRow("atom-comment-before-declaration")
            << QByteArray("<!-- cached -->\n<?xml version=\"1.0\"?>\n<feed xmlns=\"http://www.w3.org/2005/Atom\"><title>T</title></feed>")
            << "title" << "T" << QStringList{"text before the root element removed (line 1)"};
    QTest::newRow("text-after-root")
            << QByteArray("<rss><channel><title>T</title></channel></rss>\n<p>served by x</p>")
            << "title" << "T" << QStringList{"text after the root element removed (line 2)"};
    // A trailing comment is allowed: dropped without a report.
    QTest::newRow("comment-after-root-unreported")
            << QByteArray("<rss><channel><title>a&nbsp;b</title></channel></rss>\n<!-- 0.2 s -->\n")
            << "title" << QStringLiteral("a\u00A0b") << QStringList{"undeclared entity &nbsp; (line 1)"};

    // Entities and ampersands.
    QTest::newRow("rss2-nbsp")
            << QByteArray("<rss version=\"2.0\">\n<channel>\n<title>a&nbsp;b</title>\n</channel>\n</rss>")
            << "title" << QStringLiteral("a\u00A0b") << QStringList{"undeclared entity &nbsp; (line 3)"};
    // &amp; is predefined in XML and needs no report, while &eacute; is replaced although the
    // doctype names a DTD.
    QTest::newRow("netscape-doctype-eacute")
            << QByteArray(Netscape + "\n<rss version=\"0.91\"><channel><title>a&eacute;b &amp; c</title></channel></rss>")
            << "title" << QStringLiteral("a\u00E9b & c") << QStringList{"undeclared entity &eacute; (line 2)"};
    // The characters these stand for are markup, so they must be written escaped again, or <b>
    // would become an element. Entity names are case-sensitive: the lower-case forms are
    // predefined, these are not, and each is reported by its own name.
    QTest::newRow("html-entity-that-is-markup")
            << QByteArray("<rss><channel><title>&LT;b&GT; &AMP;</title></channel></rss>")
            << "title" << "<b> &"
            << QStringList{"undeclared entity &LT; (line 1)", "undeclared entity &GT; (line 1)", "undeclared entity &AMP; (line 1)"};
    // &Afr; is U+1D504, beyond the 16-bit range. In a QString it takes two units, a surrogate
    // pair, and both must arrive.
    QTest::newRow("two-unit-entity")
            << QByteArray("<rss><channel><title>&Afr;&nbsp;</title></channel></rss>")
            << "title" << QStringLiteral("\U0001D504\u00A0")
            << QStringList{"undeclared entity &Afr; (line 1)", "undeclared entity &nbsp; (line 1)"};
    // &co; is declared in the document's own DOCTYPE, so it must still resolve and goes
    // unreported; only &nbsp; is a repair.
    QTest::newRow("internal-subset-entity-kept")
            << QByteArray("<!DOCTYPE rss [<!ENTITY co \"Example Co\">]>\n<rss><channel><title>&co; &nbsp;</title></channel></rss>")
            << "title" << QStringLiteral("Example Co \u00A0") << QStringList{"undeclared entity &nbsp; (line 2)"};
    // &b=2 has no semicolon and so is no reference. Escaping the ampersand makes the link read
    // back exactly as it was written.
    QTest::newRow("bare-ampersand-in-url")
            << QByteArray("<rss><channel>\n<link>http://example.org/?a=1&b=2</link></channel></rss>")
            << "link" << "http://example.org/?a=1&b=2" << QStringList{"bare & escaped (line 2)"};
    QTest::newRow("bare-ampersand-in-attribute")
            << QByteArray("<rss><channel><item><enclosure url=\"http://example.org/a.mp3?x=1&y=2\" type=\"audio/mpeg\"/></item></channel></rss>")
            << "enclosure@url" << "http://example.org/a.mp3?x=1&y=2" << QStringList{"bare & escaped (line 1)"};
    // &quot; has to stay escaped inside the value; written out as a plain quote it would end the
    // attribute early.
    QTest::newRow("entity-in-attribute")
            << QByteArray("<feed xmlns=\"http://www.w3.org/2005/Atom\"><link title=\"a&nbsp;&quot;b&quot;\" href=\"x\"/></feed>")
            << "link@title" << QStringLiteral("a\u00A0\"b\"") << QStringList{"undeclared entity &nbsp; (line 1)"};
    // &foo; has the form of a reference but no known meaning, so it survives as literal text under
    // a kind of its own. The last & begins no reference at all and counts as bare.
    QTest::newRow("unknown-entity-kept-as-text")
            << QByteArray("<rss><channel><title>&foo; and &</title></channel></rss>")
            << "title" << "&foo; and &"
            << QStringList{"unknown entity &foo; escaped (line 1)", "bare & escaped (line 1)"};
    // XML accepts only a lower-case x in hexadecimal references, so &#X41; is a repair while
    // &#x42; and &#67; are fine. The values 65, 66 and 67 give "ABC".
    QTest::newRow("html-hex-reference")
            << QByteArray("<rss><channel><title>&#X41;&#x42;&#67;</title></channel></rss>")
            << "title" << "ABC" << QStringList{"undeclared entity &#X41; (line 1)"};
    // Four bare < in one title make a single report, since the kind has no detail to tell them
    // apart. The last stands directly before </title> and must not swallow the end tag.
    QTest::newRow("bare-less-than")
            << QByteArray("<rss><channel><title>1 < 2 <3 <= 4 <</title></channel></rss>")
            << "title" << "1 < 2 <3 <= 4 <" << QStringList{"bare < escaped (line 1)"};
    // XML forbids ]]> in ordinary text. It is made legal without a report, so the only one
    // expected is for the entity.
    QTest::newRow("cdata-end-in-text")
            << QByteArray("<rss><channel><title>a]]>b&nbsp;</title></channel></rss>")
            << "title" << QStringLiteral("a]]>b\u00A0") << QStringList{"undeclared entity &nbsp; (line 1)"};

    // Characters.
    QTest::newRow("control-characters")
            << QByteArray("<rss><channel>\n<title>a\x01" "b\x0F" "c\x01</title></channel></rss>")
            << "title" << "abc"
            << QStringList{"forbidden character U+0001 removed (line 2)", "forbidden character U+000F removed (line 2)"};
    // A reference cannot bring in a character that XML forbids, so all three are removed. The
    // reports quote each reference as written, where a raw character is reported as U+ and its
    // number.
    QTest::newRow("forbidden-reference")
            << QByteArray("<rss><channel><title>a&#1;b&#xFFFE;c&#xD800;</title></channel></rss>")
            << "title" << "abc"
            << QStringList{"forbidden character &#1; removed (line 1)", "forbidden character &#xFFFE; removed (line 1)",
                           "forbidden character &#xD800; removed (line 1)"};
    // EF BF BE is valid UTF-8 for U+FFFE, so the bytes decode and the character is what gets
    // removed. The literal is split before b because b is a hex digit and would otherwise join the
    // \xBE escape.
    QTest::newRow("noncharacter-fffe")
            << QByteArray("<rss><channel><title>a\xEF\xBF\xBE" "b</title></channel></rss>")
            << "title" << "ab" << QStringList{"forbidden character U+FFFE removed (line 1)"};

    // Structure.
    QTest::newRow("rss2-truncated-in-text")
            << QByteArray("<rss><channel><title>T</title>\n<item><title>One</title></item>\n<item><title>Tw")
            << "item" << "One"
            << QStringList{"unclosed element <title> closed (line 3)", "unclosed element <item> closed (line 3)",
                           "unclosed element <channel> closed (line 3)", "unclosed element <rss> closed (line 3)"};
    // The half-written link tag disappears without a report of its own. The elements still open
    // are then closed from the inside out.
    QTest::newRow("rss2-truncated-in-tag")
            << QByteArray("<rss><channel><title>T</title><item><title>One</title><link href=\"ht")
            << "title" << "T"
            << QStringList{"unclosed element <item> closed (line 1)", "unclosed element <channel> closed (line 1)",
                           "unclosed element <rss> closed (line 1)"};
    // A < with no name after it is kept as text, unlike the started tag in the row above, which is
    // dropped.
    QTest::newRow("truncated-after-lone-less-than")
            << QByteArray("<rss><channel><title>T</title><")
            << "title" << "T"
            << QStringList{"bare < escaped (line 1)", "unclosed element <channel> closed (line 1)",
                           "unclosed element <rss> closed (line 1)"};
    // Neither <br> nor <p> is closed, so p ends up nested in br. </description> then closes both,
    // the inner one first.
    QTest::newRow("html-br-in-description")
            << QByteArray("<rss><channel><item>\n<description>a<br>b<p>c</description>\n</item></channel></rss>")
            << "description" << "abc"
            << QStringList{"unclosed element <p> closed (line 2)", "unclosed element <br> closed (line 2)"};
    // Since no b is open, </b> is dropped and the title goes on: a and b stay in one text.
    QTest::newRow("stray-end-tag")
            << QByteArray("<rss><channel><item><title>a</b>b</title></item></channel></rss>")
            << "title" << "ab" << QStringList{"end tag </b> matching no open element dropped (line 1)"};
    // </entry> matches an element further out, so what is open inside it is closed first. Were it
    // dropped instead, the second entry would end up within the first summary.
    QTest::newRow("atom-end-tag-closes-open-ones")
            << QByteArray("<feed xmlns=\"http://www.w3.org/2005/Atom\"><entry><title>T</title><summary>s<em>x</entry>\n<entry><title>U</title></entry></feed>")
            << "summary" << "sx"
            << QStringList{"unclosed element <em> closed (line 1)", "unclosed element <summary> closed (line 1)"};
    // Inside CDATA, < and & are plain characters and need no repair, so the text comes back
    // untouched and only the missing ends are reported.
    QTest::newRow("unterminated-cdata")
            << QByteArray("<rss><channel><item><description><![CDATA[<p>a & b")
            << "description" << "<p>a & b"
            << QStringList{"unterminated CDATA section closed at end of input (line 1)",
                           "unclosed element <description> closed (line 1)", "unclosed element <item> closed (line 1)",
                           "unclosed element <channel> closed (line 1)", "unclosed element <rss> closed (line 1)"};
    // XML also forbids -- within a comment, so the inner dashes must not reach the output as they
    // stand. That change is expected without a separate report.
    QTest::newRow("unterminated-comment")
            << QByteArray("<rss><channel><title>T</title><!-- a -- b")
            << "title" << "T"
            << QStringList{"unterminated comment closed at end of input (line 1)",
                           "unclosed element <channel> closed (line 1)", "unclosed element <rss> closed (line 1)"};
    // The name xml is reserved for the declaration at the start, so this one is left out, without
    // a report. The &nbsp; after </rss> counts as text after the root, not as an entity.
    QTest::newRow("declaration-inside-content")
            << QByteArray("<rss><channel><title>T</title><?xml version=\"1.0\"?></channel></rss>&nbsp;")
            << "title" << "T" << QStringList{"text after the root element removed (line 1)"};

    // Attributes.
    QTest::newRow("unquoted-attribute")
            << QByteArray("<rss><channel><item><guid isPermaLink=false>x</guid></item></channel></rss>")
            << "guid@isPermaLink" << "false" << QStringList{"malformed attribute isPermaLink repaired (line 1)"};
    // An attribute without a value gets an empty one. The input element stays open until
    // </description> and so encloses the "b".
    QTest::newRow("attribute-without-value")
            << QByteArray("<rss><channel><item><description>a<input checked>b</description></item></channel></rss>")
            << "input@checked" << ""
            << QStringList{"malformed attribute checked repaired (line 1)", "unclosed element <input> closed (line 1)"};
    // XML does not allow the same attribute twice in a tag; the first value is kept.
    QTest::newRow("repeated-attribute")
            << QByteArray("<rss><channel><item><enclosure url=\"a\" url=\"b\"/></item></channel></rss>")
            << "enclosure@url" << "a" << QStringList{"malformed attribute url repaired (line 1)"};
    QTest::newRow("less-than-in-attribute")
            << QByteArray("<rss><channel><item><category domain=\"a<b\">c</category></item></channel></rss>")
            << "category@domain" << "a<b" << QStringList{"bare < escaped (line 1)"};

    // An undeclared prefix past the bound is not declared: its tag is kept as text.
    const QByteArray longPrefix(65, 'p');
    // With its < escaped, the start tag opens nothing. Its end tag therefore matches no open
    // element and is dropped, leaving the start tag and "c" as text.
    QTest::newRow("overlong-undeclared-prefix")
            << QByteArray("<rss><channel><title>a<" + longPrefix + ":b>c</" + longPrefix + ":b></title></channel></rss>")
            << "title" << QString::fromLatin1("a<" + longPrefix + ":b>c")
            << QStringList{"bare < escaped (line 1)",
                           QString::fromLatin1("end tag </" + longPrefix + ":b> matching no open element dropped (line 1)")};

    // RSS 1.0.
    QTest::newRow("rdf-undeclared-rdf-prefix")
            << QByteArray("<rdf:RDF xmlns=\"http://purl.org/rss/1.0/\">\n<channel rdf:about=\"http://example.org/\"><title>T&nbsp;</title></channel></rdf:RDF>")
            << "title" << QStringLiteral("T\u00A0")
            << QStringList{"undeclared prefix rdf declared (line 1)", "undeclared entity &nbsp; (line 2)"};
    // The channel was closed properly before the cut and is not in the list. The ampersand comes
    // first because it was met before the input ran out.
    QTest::newRow("rdf-truncated")
            << QByteArray("<rdf:RDF xmlns:rdf=\"" + RdfNs + "\" xmlns=\"http://purl.org/rss/1.0/\"><channel><title>T</title></channel><item><title>a&b")
            << "title" << "T"
            << QStringList{"bare & escaped (line 1)", "unclosed element <title> closed (line 1)",
                           "unclosed element <item> closed (line 1)", "unclosed element <rdf:RDF> closed (line 1)"};
}

void TestXmlRepairer::repairs()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, selector);
    QFETCH(QString, text);
    QFETCH(QStringList, repairs);

    const RepairedXml repaired = repairXml(input);
    QDomDocument doc;
    QString error;
    int line = 0;
    // Namespace processing is on, so a prefix left undeclared fails here too. On failure the
    // message shows the repaired bytes, since the parser's line number refers to them and not to
    // the input.
    QVERIFY2(doc.setContent(repaired.bytes, true, &error, &line),
             qPrintable(error + QStringLiteral(" on line %1 of: ").arg(line) + QString::fromUtf8(repaired.bytes)));
    QCOMPARE(selectText(doc, selector), text);
    QCOMPARE(describe(repaired.repairs), repairs);
}

void TestXmlRepairer::undeclaredPrefixes_data()
{
    // Each prefix must be bound to the namespace it customarily stands for, so that elements can
    // later be looked up by URI.
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("uri");

    QTest::newRow("dc") << "dc" << "http://purl.org/dc/elements/1.1/";
    QTest::newRow("dcterms") << "dcterms" << "http://purl.org/dc/terms/";
    QTest::newRow("content") << "content" << "http://purl.org/rss/1.0/modules/content/";
    QTest::newRow("itunes") << "itunes" << "http://www.itunes.com/dtds/podcast-1.0.dtd";
    QTest::newRow("media") << "media" << "http://search.yahoo.com/mrss/";
    QTest::newRow("atom") << "atom" << "http://www.w3.org/2005/Atom";
    QTest::newRow("slash") << "slash" << "http://purl.org/rss/1.0/modules/slash/";
    QTest::newRow("wfw") << "wfw" << "http://wellformedweb.org/CommentAPI/";
    QTest::newRow("sy") << "sy" << "http://purl.org/rss/1.0/modules/syndication/";
    QTest::newRow("rdf") << "rdf" << "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
    QTest::newRow("georss") << "georss" << "http://www.georss.org/georss";
    QTest::newRow("googleplay") << "googleplay" << "http://www.google.com/schemas/play-podcasts/1.0";
    QTest::newRow("podcast") << "podcast" << "https://podcastindex.org/namespace/1.0";
    QTest::newRow("feedburner") << "feedburner" << "http://rssnamespace.org/feedburner/ext/1.0";
    // A prefix with no known namespace gets a made-up URI ending in the prefix itself, which keeps
    // different unknown prefixes apart.
    QTest::newRow("unknown") << "blogChannel" << "urn:varnel:undeclared:blogChannel";
}

void TestXmlRepairer::undeclaredPrefixes()
{
    QFETCH(QString, prefix);
    QFETCH(QString, uri);

    // Used twice, in two items and in an attribute: declared once, on the root.
    const QByteArray p = prefix.toUtf8();
    const QByteArray input = "<rss version=\"2.0\"><channel><item>\n<" + p + ":x>one</" + p + ":x></item><item><"
            + p + ":x " + p + ":a=\"v\">two</" + p + ":x></item></channel></rss>";
    const RepairedXml repaired = repairXml(input);
    QDomDocument doc;
    QVERIFY(doc.setContent(repaired.bytes, true));
    // The lookup goes by URI, not by prefix. It finds both elements only if the declaration is in
    // scope for both items.
    const QDomNodeList found = doc.elementsByTagNameNS(uri, QStringLiteral("x"));
    QCOMPARE(found.count(), 2);
    QCOMPARE(found.item(0).toElement().text(), QStringLiteral("one"));
    QCOMPARE(found.item(1).toElement().attributeNS(uri, QStringLiteral("a")), QStringLiteral("v"));
    QCOMPARE(describe(repaired.repairs),
             QStringList{QStringLiteral("undeclared prefix %1 declared (line 2)").arg(prefix)});
}

void TestXmlRepairer::atomNamespace_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("namespaceUri");
    QTest::addColumn<QStringList>("repairs");

    QTest::newRow("atom-1.0-children")
            << QByteArray("<?xml version=\"1.0\"?>\n<feed>\n<title>T</title><entry><id>x</id></entry></feed>")
            << QString::fromLatin1(AtomNs) << QStringList{"feed without namespace read as Atom 1.0 (line 2)"};
    // The version attribute decides between the two Atom namespaces; without it the row above is
    // read as 1.0.
    QTest::newRow("atom-0.3-version")
            << QByteArray("<feed version=\"0.3\"><title>T</title><modified>2004-01-01T00:00:00Z</modified></feed>")
            << "http://purl.org/atom/ns#" << QStringList{"feed without namespace read as Atom 0.3 (line 1)"};
    // A root named feed is not enough: with no child known from Atom, no namespace is added and
    // nothing is reported.
    QTest::newRow("no-atom-children")
            << QByteArray("<feed><foo>T</foo></feed>") << QString() << QStringList();
    QTest::newRow("grandchildren-do-not-count")
            << QByteArray("<feed><foo><title>T</title></foo></feed>") << QString() << QStringList();
    QTest::newRow("declared-default-namespace-kept")
            << QByteArray("<feed xmlns=\"urn:x\"><title>T</title></feed>") << "urn:x" << QStringList();
}

void TestXmlRepairer::atomNamespace()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, namespaceUri);
    QFETCH(QStringList, repairs);

    const RepairedXml repaired = repairXml(input);
    QDomDocument doc;
    QVERIFY(doc.setContent(repaired.bytes, true));
    QCOMPARE(doc.documentElement().namespaceURI(), namespaceUri);
    // The children must carry the namespace too, as they do when it is declared as the default on
    // the root.
    QCOMPARE(doc.documentElement().firstChildElement().namespaceURI(), namespaceUri);
    QCOMPARE(describe(repaired.repairs), repairs);
}

void TestXmlRepairer::encodings_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("repairs");

    // None of the high bytes forms valid UTF-8 here. In windows-1252 E9 is é, 93 and 94 are curly
    // quotes and 80 is the euro sign.
    QTest::newRow("windows-1252-under-utf8-declaration")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss><channel><title>caf\xE9 \x93q\x94 \x80</title></channel></rss>")
            << QStringLiteral("caf\u00E9 \u201Cq\u201D \u20AC") << QStringList{"bytes not valid UTF-8 read as windows-1252 (line 2)"};
    // C3 A9 and E2 80 94 are valid sequences and outnumber the lone E9. The document stays UTF-8
    // and only that byte is read as windows-1252.
    QTest::newRow("one-stray-byte-in-utf8")
            << QByteArray("<rss><channel><title>\xC3\xA9t\xE9 \xE2\x80\x94</title></channel></rss>")
            << QStringLiteral("\u00E9t\u00E9 \u2014") << QStringList{"bytes not valid UTF-8 read as windows-1252 (line 1)"};
    // A document is read as UTF-8 with stray bytes, or as windows-1252 throughout, by which
    // its high bytes mostly are: E9 A0 BB is valid UTF-8 (U+983B), but among windows-1252
    // bytes it is "é »".
    QTest::newRow("windows-1252-throughout-no-declaration")
            << QByteArray("<rss><channel>\n<title>caf\xE9 \xE9\xA0\xBB na\xEFve</title></channel></rss>")
            << QStringLiteral("caf\u00E9 \u00E9\u00A0\u00BB na\u00EFve")
            << QStringList{"bytes not valid UTF-8 read as windows-1252 (line 2)"};
    // C3 A9 is valid UTF-8 for é, but the invalid bytes around it prevail, so it too is read byte
    // by byte and gives "Ã©". The declared encoding does not change that.
    QTest::newRow("windows-1252-throughout-declared-utf8")
            << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><rss><channel><title>\x93" "caf\xE9\x94 \xC3\xA9</title></channel></rss>")
            << QStringLiteral("\u201Ccaf\u00E9\u201D \u00C3\u00A9")
            << QStringList{"bytes not valid UTF-8 read as windows-1252 (line 1)"};
    // One valid sequence against one invalid byte is a tie, and a tie keeps UTF-8. Whole sequences
    // are weighed, not bytes: in windows-1252-throughout-no-declaration one valid sequence of
    // three bytes loses to the two lone bytes E9 and EF.
    QTest::newRow("as-many-valid-as-invalid-stays-utf8")
            << QByteArray("<rss><channel><title>\xE9\xA0\xBB \xE9</title></channel></rss>")
            << QStringLiteral("\u983B \u00E9") << QStringList{"bytes not valid UTF-8 read as windows-1252 (line 1)"};
    // Two invalid bytes against one valid sequence would tip the document to windows-1252, but the
    // byte order mark settles on UTF-8.
    QTest::newRow("utf8-bom-stays-utf8")
            << QByteArray("\xEF\xBB\xBF<rss><channel><title>\xE9 \xE9\xA0\xBB \xEF!</title></channel></rss>")
            << QStringLiteral("\u00E9 \u983B \u00EF!") << QStringList{"bytes not valid UTF-8 read as windows-1252 (line 1)"};
    // The input ends halfway through a two-byte character. That belongs to the truncation and must
    // not be reported as a wrong encoding.
    QTest::newRow("utf8-cut-at-end")
            << QByteArray("<rss><channel><title>T</title><description>caf\xC3")
            << "T"
            << QStringList{"unclosed element <description> closed (line 1)", "unclosed element <channel> closed (line 1)",
                           "unclosed element <rss> closed (line 1)"};
    // In ISO-8859-1 the bytes 93 and 94 are control characters, so they are read as the quotes
    // they are in windows-1252. The report names the declared encoding.
    QTest::newRow("iso-8859-1-with-c1-bytes")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><rss><channel><title>\x93" "caf\xE9\x94&nbsp;</title></channel></rss>")
            << QStringLiteral("\u201Ccaf\u00E9\u201D\u00A0")
            << QStringList{"bytes not valid ISO-8859-1 read as windows-1252 (line 1)", "undeclared entity &nbsp; (line 1)"};
    // The same bytes as in the row above, but with the encoding declared correctly, so only the
    // entity is reported.
    QTest::newRow("declared-windows-1252")
            << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?><rss><channel><title>\x93" "caf\xE9\x94&nbsp;</title></channel></rss>")
            << QStringLiteral("\u201Ccaf\u00E9\u201D\u00A0") << QStringList{"undeclared entity &nbsp; (line 1)"};
    // The declaration disproves itself: it is written with one byte per character and so cannot be
    // UTF-16.
    QTest::newRow("declared-utf16-but-8-bit")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<rss><channel><title>caf\xC3\xA9</title></channel></rss>")
            << QStringLiteral("caf\u00E9") << QStringList{"encoding declaration UTF-16 ignored, read as UTF-8 (line 1)"};
    QTest::newRow("unknown-encoding")
            << QByteArray("<?xml version=\"1.0\" encoding=\"x-bogus\"?><rss><channel><title>caf\xC3\xA9</title></channel></rss>")
            << QStringLiteral("caf\u00E9") << QStringList{"encoding declaration x-bogus ignored, read as UTF-8 (line 1)"};
    QTest::newRow("bom-beats-declaration")
            << QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><rss><channel><title>caf\xC3\xA9</title></channel></rss>")
            << QStringLiteral("caf\u00E9") << QStringList{"encoding declaration ISO-8859-1 ignored, read as UTF-8 (line 1)"};
    // Byte order mark and declaration agree, so there is no report on the encoding. U+1F600 is a
    // surrogate pair here and must come through whole, unlike the lone surrogate in the next row.
    QTest::newRow("utf16le-bom")
            << utf16le(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<rss><channel><title>caf\u00E9&nbsp;\U0001F600</title></channel></rss>"), true)
            << QStringLiteral("caf\u00E9\u00A0\U0001F600") << QStringList{"undeclared entity &nbsp; (line 2)"};
    // With neither mark nor declaration, UTF-16 has to be recognised from the bytes themselves.
    // D800 without its second half is no character and is removed.
    QTest::newRow("utf16le-no-bom-lone-surrogate")
            << utf16le(QStringLiteral("<rss><channel>\n<title>a") + QChar(0xD800) + QStringLiteral("b</title></channel></rss>"), false)
            << "ab" << QStringList{"forbidden character U+D800 removed (line 2)"};
}

void TestXmlRepairer::encodings()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, title);
    QFETCH(QStringList, repairs);

    const RepairedXml repaired = repairXml(input);
    QDomDocument doc;
    QVERIFY2(doc.setContent(repaired.bytes, true), repaired.bytes.constData());
    QCOMPARE(selectText(doc, QStringLiteral("title")), title);
    QCOMPARE(describe(repaired.repairs), repairs);
    // The output is always UTF-8, with the declaration saying so.
    QVERIFY(!repaired.bytes.startsWith("\xEF\xBB\xBF"));
    // The declaration may be absent, but if present it must be exactly this one. An old encoding
    // name left in front of UTF-8 bytes would make the parser decode them wrongly.
    if (repaired.bytes.startsWith("<?xml"))
        QVERIFY(repaired.bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
}

void TestXmlRepairer::legacyEncoding()
{
    // Which legacy encodings QStringDecoder knows depends on how Qt was built, so a missing one
    // skips the test instead of failing it.
    if (!QStringDecoder("KOI8-R").isValid())
        QSKIP("this Qt has no KOI8-R decoder");
    // "Привет" in KOI8-R, with an HTML entity to repair.
    const QByteArray input = "<?xml version=\"1.0\" encoding=\"KOI8-R\"?><rss><channel><title>\xF0\xD2\xC9\xD7\xC5\xD4&nbsp;</title></channel></rss>";
    const RepairedXml repaired = repairXml(input);
    QDomDocument doc;
    QVERIFY(doc.setContent(repaired.bytes, true));
    QCOMPARE(selectText(doc, QStringLiteral("title")), QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442\u00A0"));
    // The bytes are valid in the declared encoding, so decoding them is not a repair.
    QCOMPARE(describe(repaired.repairs), QStringList{"undeclared entity &nbsp; (line 1)"});
}

void TestXmlRepairer::linesKept()
{
    // Blank lines dropped before the declaration and a tag spread over lines keep the lines
    // of everything after them, so the DOM's line numbers are those of the original.
    const QByteArray input = "\n\n<?xml version=\"1.0\"?>\n<rss version=\"2.0\"\n     xmlns:x=\"urn:x\"\n>\n<channel>\n"
                             "<title>a&nbsp;b</title>\n<x:y>c</x:y>\n</channel>\n</rss>\n";
    const RepairedXml repaired = repairXml(input);
    QDomDocument doc;
    QVERIFY(doc.setContent(repaired.bytes, true));
    // Counting the input: two blank lines, the declaration on 3, the rss tag on 4 to 6, channel on
    // 7, and so title on 8 and x:y on 9.
    QCOMPARE(findElement(doc, QStringLiteral("title")).lineNumber(), 8);
    QCOMPARE(findElement(doc, QStringLiteral("x:y")).lineNumber(), 9);
    // The two repairs are the dropped blank lines and then &nbsp;. The size is checked first
    // because at(1) needs a second entry.
    QCOMPARE(repaired.repairs.size(), 2);
    QCOMPARE(repaired.repairs.at(1).line(), 8);
}

void TestXmlRepairer::everyTruncationParses()
{
    // A download cut anywhere after the root's start tag still reads, and an item whose end
    // tag arrived is whole.
    const QByteArray feed =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!DOCTYPE rss [<!ENTITY co \"Co\">]>\n"
            "<rss version=\"2.0\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
            "<channel><title>Caf\xC3\xA9 &co; &amp; &#8212;</title>\n"
            "<!-- a comment -->\n"
            "<item><title>First</title><link>http://example.org/?a=1&amp;b=2</link>\n"
            "<description><![CDATA[<p>Hi & <b>bye</b></p>]]></description>\n"
            "<dc:creator>Jo</dc:creator><enclosure url=\"http://example.org/a.mp3\" length=\"5\"/>\n"
            "<?pi data?></item>\n"
            "<item><title>Second</title></item>\n"
            "</channel>\n</rss>\n";
    // The searched text is 15 bytes long, so this is the position just after the > of the rss
    // start tag. An earlier cut could leave no root to read.
    const qsizetype rootEnd = feed.indexOf("elements/1.1/\">") + 15;
    const qsizetype firstItemEnd = feed.indexOf("</item>") + 7;
    // Every byte position is tried, so cuts also fall inside the two-byte é, a reference, the
    // comment, the CDATA section, a tag and the processing instruction. The last round uses the
    // whole feed.
    for (qsizetype cut = rootEnd; cut <= feed.size(); ++cut) {
        const QByteArray part = feed.left(cut);
        const RepairedXml repaired = repairXml(part);
        QDomDocument doc;
        QString error;
        QVERIFY2(doc.setContent(repaired.bytes, true, &error),
                 qPrintable(QStringLiteral("cut at %1: %2").arg(cut).arg(error)));
        QCOMPARE(doc.documentElement().tagName(), QStringLiteral("rss"));
        // From here on the first item is complete in the input, so its contents must be exact
        // whatever was cut after it. For shorter parts only parsing and the root's name are
        // checked.
        if (cut >= firstItemEnd) {
            const QDomElement item = findElement(doc, QStringLiteral("item"));
            QCOMPARE(item.firstChildElement(QStringLiteral("title")).text(), QStringLiteral("First"));
            QCOMPARE(item.firstChildElement(QStringLiteral("link")).text(), QStringLiteral("http://example.org/?a=1&b=2"));
            QCOMPARE(item.firstChildElement(QStringLiteral("description")).text(), QStringLiteral("<p>Hi & <b>bye</b></p>"));
        }
    }
}

void TestXmlRepairer::reportsAreBounded()
{
    // Each kind and detail once, at its first line; never more than the cap.
    QByteArray input = "<rss><channel>";
    // Item i stands on line i + 2 and uses a prefix of its own, x0 to x499, so nearly every line
    // calls for a report that differs from the earlier ones.
    for (int i = 0; i < 500; ++i)
        input += "\n<item><title>a&nbsp;b & <x" + QByteArray::number(i) + ":t>c</x" + QByteArray::number(i) + ":t></title></item>";
    input += "</channel></rss>";
    const RepairedXml repaired = repairXml(input);
    QDomDocument doc;
    QVERIFY(doc.setContent(repaired.bytes, true));
    QCOMPARE(doc.elementsByTagName(QStringLiteral("item")).count(), 500);
    // Equality shows that the cap was really reached, while the item count above shows that
    // repairing went on after reporting stopped.
    QCOMPARE(repaired.repairs.size(), MaxReportedRepairs);
    QCOMPARE(repaired.repairs.at(0).description(), QStringLiteral("undeclared entity &nbsp; (line 2)"));
    QCOMPARE(repaired.repairs.at(1).description(), QStringLiteral("bare & escaped (line 2)"));
    QCOMPARE(repaired.repairs.at(2).description(), QStringLiteral("undeclared prefix x0 declared (line 2)"));
    QCOMPARE(repaired.repairs.at(3).description(), QStringLiteral("undeclared prefix x1 declared (line 3)"));

    // 256 undeclared prefixes are declared on the root; a tag using one more stays text.
    const QDomNodeList items = doc.elementsByTagName(QStringLiteral("item"));
    // Numbering starts at x0, so item 255 uses the 256th prefix, the last to be declared.
    const QDomElement lastDeclared = items.at(255).firstChildElement(QStringLiteral("title")).firstChildElement();
    QCOMPARE(lastDeclared.prefix(), QStringLiteral("x255"));
    QCOMPARE(lastDeclared.localName(), QStringLiteral("t"));
    QVERIFY(!lastDeclared.namespaceURI().isEmpty());
    const QDomElement firstUndeclared = items.at(256).firstChildElement(QStringLiteral("title"));
    QVERIFY(firstUndeclared.firstChildElement().isNull());
    // x256 is one too many: the < of its start tag is escaped and its end tag dropped, so the
    // title has text but no child element.
    QCOMPARE(firstUndeclared.text(), QStringLiteral("a\u00A0b & <x256:t>c"));
}

void TestXmlRepairer::descriptions_data()
{
    // The kind is stored as an int and cast back to XmlRepair::Kind in descriptions().
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("description");

    QTest::newRow("with-line-and-detail") << int(XmlRepair::UndeclaredEntity) << 12 << "&nbsp;" << "undeclared entity &nbsp; (line 12)";
    QTest::newRow("no-line") << int(XmlRepair::UndecodableBytes) << 0 << "Shift_JIS" << "bytes not valid Shift_JIS replaced by U+FFFD";
    // Without a detail the words close up, with no double space where the detail would stand.
    QTest::newRow("no-detail") << int(XmlRepair::UnclosedElement) << 3 << "" << "unclosed element closed (line 3)";
    QTest::newRow("detail-not-shown") << int(XmlRepair::LeadingContent) << 1 << "x" << "text before the root element removed (line 1)";
}

void TestXmlRepairer::descriptions()
{
    QFETCH(int, kind);
    QFETCH(int, line);
    QFETCH(QString, detail);
    QFETCH(QString, description);
    const XmlRepair repair(XmlRepair::Kind(kind), line, detail);
    QCOMPARE(repair.description(), description);
    // A detail may stand in the middle of the wording, as in "unclosed element <x> closed", so
    // only the first eight characters are compared with the text for the kind.
    QVERIFY(repair.description().startsWith(XmlRepair::kindDescription(XmlRepair::Kind(kind)).left(8)));
}

void TestXmlRepairer::looksLikeFeed_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("feed");

    QTest::newRow("rss") << QByteArray("<rss version=\"2.0\"><channel>") << true;
    QTest::newRow("atom") << QByteArray("<?xml version=\"1.0\"?><feed xmlns=\"http://www.w3.org/2005/Atom\">") << true;
    // Neither the case of the name nor the prefix matters, as this and the next two rows show.
    QTest::newRow("rdf-upper-prefix") << QByteArray("<RDF:RDF xmlns:RDF=\"x\">") << true;
    QTest::newRow("rdf-no-prefix") << QByteArray("<RDF>") << true;
    QTest::newRow("channel-capitalised") << QByteArray("<Channel>") << true;
    // The <html> in the comment and the one in the entity's value must both be skipped; the root
    // is the rss after them.
    QTest::newRow("comment-pi-doctype-before-root")
            << QByteArray("\xEF\xBB\xBF <!-- <html> --><?xml-stylesheet href=\"a.xsl\"?>\n<!DOCTYPE rss [<!ENTITY a \"<html>\">]><rss>") << true;
    QTest::newRow("junk-text-before-root") << QByteArray("Status: 200\n\n<rss>") << true;
    // Markup ahead of an XML declaration is passed over, so <br /> and <b> do not count as the
    // root here.
    QTest::newRow("warning-markup-before-declaration")
            << QByteArray("<br />\n<b>Notice</b>: x\n  <?xml version=\"1.0\"?><rss>") << true;
    // The name alone is enough, even when the input ends right after it and the tag has no >.
    QTest::newRow("truncated-after-root-name") << QByteArray("<feed") << true;
    QTest::newRow("utf16le") << utf16le(QStringLiteral("<?xml version=\"1.0\"?><rss>"), true) << true;
    QTest::newRow("utf16le-no-bom") << utf16le(QStringLiteral("<feed>"), false) << true;
    // The words rss appear in the link type and the title, but only the root element decides, and
    // that is html.
    QTest::newRow("html-page-with-feed-link")
            << QByteArray("<!DOCTYPE html>\n<html><head><link rel=\"alternate\" type=\"application/rss+xml\" href=\"/feed\"><title>rss</title></head></html>") << false;
    QTest::newRow("xhtml-page") << QByteArray("<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><rss/></html>") << false;
    // Text may precede a feed's root, as in junk-text-before-root, but input that starts as JSON
    // is not searched for a tag inside its strings.
    QTest::newRow("json") << QByteArray("{\"version\": \"https://jsonfeed.org/version/1\", \"x\": \"<rss>\"}") << false;
    QTest::newRow("json-array") << QByteArray(" [\"<feed>\"]") << false;
    QTest::newRow("plain-text") << QByteArray("Just some text about rss and feeds.") << false;
    // The length is given because the data contains NUL bytes, at which a plain C string would
    // end. The 20 bytes reach as far as "<rss", so the name is there and the binary start has to
    // rule it out.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR<rss>", 20) << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("whitespace") << QByteArray(" \n\t") << false;
    QTest::newRow("other-root") << QByteArray("<opml version=\"1.0\">") << false;
    // The whole name is compared, not just its beginning.
    QTest::newRow("rss-prefix-only") << QByteArray("<rssx>") << false;
}

void TestXmlRepairer::looksLikeFeed()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, feed);
    // The qualifier is required: inside this class the plain name finds the test slot, which hides
    // the function under test.
    QCOMPARE(impl::looksLikeFeed(input), feed);
}

void TestXmlRepairer::needsRepair_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("needed");

    // Every row must pass a strict parse. These concern input the parser accepts although
    // something is wrong with it, such as an entity it could not resolve.
    QTest::newRow("netscape-doctype-with-html-entity")
            << QByteArray(Netscape + "<rss><channel><title>a&eacute;b</title></channel></rss>") << true;
    // References in attribute values count as well, and so do names that no entity table knows.
    QTest::newRow("doctype-with-unknown-entity")
            << QByteArray("<!DOCTYPE rss SYSTEM \"rss.dtd\"><rss><channel><title a=\"&foo;\">t</title></channel></rss>") << true;
    // Predefined entities and numeric references need no declaration, so the doctype alone is no
    // reason to repair.
    QTest::newRow("doctype-predefined-only")
            << QByteArray(Netscape + "<rss><channel><title>a&amp;b&#233;</title></channel></rss>") << false;
    QTest::newRow("doctype-declares-it")
            << QByteArray("<!DOCTYPE rss [<!ENTITY eacute \"&#233;\">]><rss><channel><title>a&eacute;b</title></channel></rss>") << false;
    // Within comments and CDATA, &eacute; is plain text and not a reference.
    QTest::newRow("doctype-entity-only-in-cdata-and-comment")
            << QByteArray(Netscape + "<rss><!-- &eacute; --><channel><title><![CDATA[&eacute;]]></title></channel></rss>") << false;
    QTest::newRow("plain-rss") << QByteArray("<rss><channel><title>a</title></channel></rss>") << false;
    QTest::newRow("feed-without-namespace") << QByteArray("<feed><title>T</title></feed>") << true;
    // The child that marks the feed as Atom need not be the first: entry counts although foo
    // stands before it.
    QTest::newRow("feed-without-namespace-entry-later")
            << QByteArray("<feed><foo/><entry><id>x</id></entry></feed>") << true;
    QTest::newRow("feed-other-children") << QByteArray("<feed><foo/><bar/></feed>") << false;
    QTest::newRow("atom-feed") << QByteArray("<feed xmlns=\"http://www.w3.org/2005/Atom\"><title>T</title></feed>") << false;
    // Only a feed is repaired: the same faults under another root leave it as it is.
    QTest::newRow("doctype-html-entity-not-a-feed")
            << QByteArray("<!DOCTYPE html SYSTEM \"about:legacy-compat\"><html><p>a&eacute;b</p></html>") << false;
    // The root is recognised by name in any case, even though the prefix is bound to an unrelated
    // namespace.
    QTest::newRow("rdf-root-any-case")
            << QByteArray(Netscape + "<rdf:rdf xmlns:rdf=\"urn:r\"><title>a&eacute;b</title></rdf:rdf>") << true;
}

void TestXmlRepairer::needsRepair()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, needed);
    QDomDocument doc;
    // A row whose input fails to parse stops here, since the check below is made only for
    // documents that passed.
    QVERIFY(doc.setContent(input, true));
    QCOMPARE(needsRepairAfterStrictParse(input, doc), needed);
    if (needed) {
        // And the repair pass then fixes it.
        const RepairedXml repaired = repairXml(input);
        QDomDocument again;
        QVERIFY(again.setContent(repaired.bytes, true));
        // Repairing has to settle: asked again about the repaired bytes, the same check must find
        // nothing left to do.
        QVERIFY(!needsRepairAfterStrictParse(repaired.bytes, again));
        QVERIFY(!repaired.repairs.isEmpty());
    }
}

void TestXmlRepairer::hostile_data()
{
    QTest::addColumn<QByteArray>("input");

    const int mb = 1024 * 1024;
    const QByteArray head = "<rss><channel><title>";
    // About 349,500 nested <a>, with the last byte a lone <. Closing each three-byte tag with a
    // four-byte </a> would give some 7/3 of the input, still within the factor of three in
    // hostile().
    QTest::newRow("unclosed-elements") << head + QByteArray(mb, 'a').replace("a", "<a>").left(mb);
    // Writing each & as &amp; would make the output five times the input, and &lt; for the next
    // row four times. Both exceed the factor of three allowed, so long runs in text need a shorter
    // form.
    QTest::newRow("ampersands") << head + QByteArray(mb, '&');
    QTest::newRow("less-thans") << head + QByteArray(mb, '<');
    QTest::newRow("ampersands-in-attribute") << "<rss><channel a=\"" + QByteArray(mb, '&') + "\">";
    QByteArray deep = "<rss>";
    // Each round opens two elements and adds a </c> that matches none of them. Searching all open
    // elements for every such end tag would take time growing with the square of the input.
    for (int i = 0; deep.size() < mb; ++i)
        deep += "<a><b>x</c>";
    QTest::newRow("deep-nesting-stray-ends") << deep;
    // 80 is never valid UTF-8 by itself. Read as windows-1252 it is the euro sign, three bytes in
    // UTF-8, so this row comes close to the factor of three.
    QTest::newRow("invalid-utf8-everywhere") << head + QByteArray(mb, '\x80');
    QTest::newRow("control-characters") << head + QByteArray(mb, '\x01');
    // Rounds down to a multiple of six and swaps each six-byte block for the six-byte &nbsp;, so
    // the size stays the same.
    QTest::newRow("entities") << head + QByteArray(mb / 6 * 6, 'x').replace("xxxxxx", "&nbsp;");
    QByteArray attrs = "<rss><channel><x";
    // The 5000 names come round more than twenty times in one tag that never ends, so looking for
    // repeats must stay quick with thousands of attributes.
    for (int i = 0; attrs.size() < mb; ++i)
        attrs += " a" + QByteArray::number(i % 5000) + "=\"1\"";
    QTest::newRow("repeated-attributes") << attrs;
    // Nearly 150,000 empty comments and no root element at all.
    QTest::newRow("comments-in-prolog") << QByteArray(mb / 7 * 7, 'x').replace("xxxxxxx", "<!---->");
    // After the byte order mark each unit is D8D8, the first half of a surrogate pair followed by
    // another first half, so there is no valid character in it.
    QTest::newRow("utf16-odd") << QByteArray("\xFF\xFE") + QByteArray(mb, '\xD8');
}

void TestXmlRepairer::hostile()
{
    QFETCH(QByteArray, input);
    RepairedXml repaired;
    // The result is declared outside the lambda so that it outlives the measurement and can be
    // checked below. Its memory is part of the growth.
    const qint64 growth = peakGrowth([&] { repaired = repairXml(input); });
    // Beyond the input, the engine needs its output and small bookkeeping. Only a bare '&'
    // in an attribute, which cannot be written shorter than "&amp;", makes the output more
    // than three times the input; growing it then holds the old copy for a moment, and the
    // allocator may keep what earlier rows freed.
    const bool attributeFlood = QByteArray(QTest::currentDataTag()) == "ampersands-in-attribute";
    // A negative growth means that it could not be measured, and then only the limits on reports
    // and output apply.
    if (growth >= 0 && !underAddressSanitizer()) {
        // For an input of 1 MB this allows about 7 MB, or 14 MB for the flooded attribute. The
        // fixed 4 MB is slack that does not depend on the input.
        QVERIFY2(growth <= (attributeFlood ? 10 : 3) * input.size() + 4 * 1024 * 1024,
                 qPrintable(QString::number(growth)));
    }
    QVERIFY(repaired.repairs.size() <= MaxReportedRepairs);
    // The factor of 5 is the length of &amp; against a single &. The 4096 bytes leave room for
    // what is added once, such as a declaration and a few end tags.
    QVERIFY(repaired.bytes.size() <= (attributeFlood ? 5 : 3) * input.size() + 4096);
    // Whatever came out is within the nesting a DOM is built for, and parses.
    if (!repaired.bytes.isEmpty() && QByteArray(QTest::currentDataTag()) != "comments-in-prolog"
        && QByteArray(QTest::currentDataTag()) != "utf16-odd") {
        // The two rows excluded above contain no root element, so no document could be built from
        // them.
        QDomDocument doc;
        QString error;
        QVERIFY2(doc.setContent(repaired.bytes, true, &error), qPrintable(error));
    }
}

// No application object is created, so the code under test must work without QCoreApplication or
// an event loop.
QTEST_APPLESS_MAIN(TestXmlRepairer)

#include "tst_xmlrepairer.moc"
