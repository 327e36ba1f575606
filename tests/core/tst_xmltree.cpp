/*
 * Checks that impl::XmlTree reads XML as QDomDocument does, with the DOM as the reference. Inline
 * snippets, files kept in the project and an optional outside folder of feeds all go through one
 * helper, which hands the bytes to VarnelTest::compareTreeWithDom and then checks how the tree's
 * root is linked to its document. Separate tests cover documents the tree must decline and element
 * lookups asked of both sides. Each test builds its own tree from bytes, so no state passes from
 * one test to the next.
 */
#include "treecompare.h"
#include "xmltree_p.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QDomDocument>
#include <QTest>

using namespace Varnel;

namespace {

// Result of one DOM read: the document, or after a failed read a null document with the parser's
// message and position.
struct DomRead
{
    QDomDocument doc;
    QString message;
    int line = 0;
    int column = 0;
};

DomRead domRead(const QByteArray &bytes)
{
    DomRead r;
    // The true argument turns on namespace processing, which the NS lookups and localName() depend
    // on. On failure the document is replaced, so a caller sees a null root and not a partly
    // filled tree.
    if (!r.doc.setContent(bytes, true, &r.message, &r.line, &r.column))
        r.doc = QDomDocument();
    return r;
}

// Every input the project keeps: test fixtures, fuzz seeds and the example feeds.
QStringList fixtureFiles()
{
    QStringList files;
    const QString root = QStringLiteral(VARNEL_SOURCE_DIR);
    for (const QString &dir : {QStringLiteral("/tests"), QStringLiteral("/fuzz/corpus"), QStringLiteral("/examples")}) {
        QDirIterator it(root + dir, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Keeps only files below a data, corpus or feeds folder, which leaves out sources
            // lying beside them under /tests. Seeds in /fuzz/corpus pass because their own path
            // holds "/corpus/".
            if (path.contains(QLatin1String("/data/")) || path.contains(QLatin1String("/corpus/"))
                || path.contains(QLatin1String("/feeds/"))) {
                // These suffixes mark files that lie beside the inputs and are not inputs
                // themselves.
                if (!path.endsWith(QLatin1String(".expected")) && !path.endsWith(QLatin1String(".text"))
                    && !path.endsWith(QLatin1String(".specific")))
                    files.append(path);
            }
        }
    }
    // QDirIterator promises no order, so sorting keeps the row order the same between runs and
    // machines.
    files.sort();
    return files;
}

// The real-world feeds, read in place, when VARNEL_REALWORLD_CORPUS names their folder.
QStringList corpusFiles()
{
    QStringList files;
    const QString root = qEnvironmentVariable("VARNEL_REALWORLD_CORPUS");
    // An unset variable and an empty one look alike here. Both give an empty list, which
    // corpus_data() turns into a skip.
    if (root.isEmpty())
        return files;
    QDirIterator it(root, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot's namesake ending in _data first to
// fill its rows. The helper compare() stays outside the slots section so that it is not run as a
// test.
class TestXmlTree : public QObject
{
    Q_OBJECT

private:
    // The tree and the DOM of @p bytes agree node for node and in every element rule, or
    // fail with the same error; a document the tree does not model is left to the DOM.
    static void compare(const QByteArray &bytes)
    {
        // An empty string means no difference; otherwise the text becomes the failure message.
        const QString difference = VarnelTest::compareTreeWithDom(bytes);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        impl::XmlTree tree;
        // A failed build is no failure here, since some inputs are malformed on purpose and the
        // comparison above has already judged them.
        if (tree.build(bytes)) {
            // The root's parent must exist yet not be an element: it is the document node. Going
            // up to the document and back down must give the same root.
            QVERIFY(!tree.documentElement().parentNode().isNull());
            QVERIFY(!tree.documentElement().parentNode().isElement());
            QCOMPARE(tree.documentElement().ownerDocument().documentElement(), tree.documentElement());
        }
    }

private slots:
    void snippets_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("wellFormed");
        QTest::newRow("white space between elements")
            << QByteArray("<a>\n  <b> x </b>\n  <c/>\t</a>") << true;
        QTest::newRow("white space in CDATA") << QByteArray("<a><![CDATA[  ]]><b><![CDATA[]]></b></a>") << true;
        QTest::newRow("character references to white space") << QByteArray("<a>&#32;&#10;</a>") << true;
        QTest::newRow("entities and mixed text")
            << QByteArray("<a>x &amp; y &lt;<b>1</b> tail &#x263A;<![CDATA[<p>]]>end</a>") << true;
        QTest::newRow("comments and processing instructions")
            << QByteArray("<?xml version=\"1.0\"?><!-- top --><?pi top?><a><!-- c --><?php echo 1; ?>t</a><!-- after -->")
            << true;
        // The inner xmlns="" cancels the default namespace, so item and title are in no namespace
        // while rss is in urn:d. Unprefixed attributes such as a and version never take the
        // default namespace.
        QTest::newRow("namespaces")
            << QByteArray("<rss xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns=\"urn:d\" version=\"2.0\">"
                          "<dc:date>x</dc:date><item xmlns=\"\"><title a=\"1\" dc:b=\"2\" xml:lang=\"en\"/></item>"
                          "<p:x xmlns:p=\"urn:p\" p:y=\"3\"/></rss>")
            << true;
        QTest::newRow("xml attributes") << QByteArray("<a xml:base=\"http://e.com/\"><b xml:base=\"x/\"/></a>") << true;
        // Prefix p is rebound inside the unprefixed b, so the first p:b is in urn:1 and the nested
        // one in urn:2. The last element, q:b, is in urn:1 again under another prefix.
        QTest::newRow("same name many namespaces")
            << QByteArray("<a xmlns:p=\"urn:1\"><p:b/><b xmlns:p=\"urn:2\"><p:b/></b><q:b xmlns:q=\"urn:1\"/></a>") << true;
        QTest::newRow("attribute values with references")
            << QByteArray("<a t=\"x &amp; &#9; &quot;q&quot;\n y\"/>") << true;
        QTest::newRow("mismatched tag") << QByteArray("<a><b></a>") << false;
        QTest::newRow("unbound prefix") << QByteArray("<a><p:b/></a>") << false;
        QTest::newRow("unbound attribute prefix") << QByteArray("<a p:x=\"1\"/>") << false;
        QTest::newRow("duplicate attribute") << QByteArray("<a x=\"1\" x=\"2\"/>") << false;
        // Not duplicates, unlike the row above: x, p:x and q:x differ once prefixes are resolved.
        QTest::newRow("one local name in two namespaces")
            << QByteArray("<a xmlns:p=\"urn:p\" xmlns:q=\"urn:q\" x=\"1\" p:x=\"2\"><b p:x=\"3\" x=\"4\"/>"
                          "<c q:x=\"5\" p:x=\"6\" y=\"7\"/></a>")
            << true;
        QTest::newRow("cut off") << QByteArray("<rss><channel><title>x") << false;
        QTest::newRow("junk after the root") << QByteArray("<a/><b/>") << false;
        QTest::newRow("bad character reference") << QByteArray("<a>&#0;</a>") << false;
        // XML predefines only amp, lt, gt, apos and quot, so nbsp needs a declaration.
        QTest::newRow("undeclared entity") << QByteArray("<a>&nbsp;</a>") << false;
        QTest::newRow("no element") << QByteArray("<?xml version=\"1.0\"?>") << false;
        QTest::newRow("text only") << QByteArray("hello") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("bad encoding name") << QByteArray("<?xml version=\"1.0\" encoding=\"nope\"?><a/>") << false;
        // The lone byte E9 is a valid character in ISO-8859-1 but not valid UTF-8, so this passes
        // only if the declared encoding is honoured.
        QTest::newRow("latin-1 declared") << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xe9</a>")
                                          << true;
        QTest::newRow("invalid UTF-8") << QByteArray("<a>\xff\xfe</a>") << false;
        // The length is given because the data holds zero bytes, at which a plain C string would
        // end: 2 bytes of BOM plus 4 characters of 2 bytes make 10.
        QTest::newRow("UTF-16 with BOM") << QByteArray("\xff\xfe<\0a\0/\0>\0", 10) << true;
    }

    void snippets()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, wellFormed);
        impl::XmlTree tree;
        // Agreement with the DOM alone would not show that both gave the wrong verdict, so the
        // expected result is also pinned per row.
        QCOMPARE(tree.build(bytes), wellFormed);
        compare(bytes);
    }

    // A document type declaration or an entity the reader leaves unresolved is not the
    // tree's to model: the caller reads such bytes through the DOM.
    void unsupportedDocuments_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("document type") << QByteArray("<!DOCTYPE rss><rss/>");
        QTest::newRow("declared entity")
            << QByteArray("<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>");
        QTest::newRow("external subset")
            << QByteArray("<!DOCTYPE rss PUBLIC \"-//Netscape Communications//DTD RSS 0.91//EN\" "
                          "\"http://my.netscape.com/publish/formats/rss-0.91.dtd\"><rss>&eacute;</rss>");
    }

    void unsupportedDocuments()
    {
        QFETCH(QByteArray, bytes);
        impl::XmlTree tree;
        QVERIFY(!tree.build(bytes));
        // unsupported() is what tells this refusal from a syntax error: build() returns false in
        // both cases, but here no error message is set and no root is left behind.
        QVERIFY(tree.unsupported());
        QVERIFY(tree.documentElement().isNull());
        QVERIFY(tree.errorMessage().isEmpty());
    }

    // Expected values come from asking the DOM the same question, not from literals, so the tree
    // has to follow QDomElement even where its name matching is surprising, as with y against p:y.
    void elementQueries()
    {
        const QByteArray bytes("<a xmlns:p=\"urn:p\" x=\"1\" p:y=\"2\"><b>1</b><p:c>2</p:c><b>3</b>tail</a>");
        impl::XmlTree tree;
        QVERIFY(tree.build(bytes));
        const DomRead dom = domRead(bytes);
        const impl::XmlElement a = tree.documentElement();
        const QDomElement da = dom.doc.documentElement();
        QCOMPARE(a.attribute(u"x"), da.attribute(QStringLiteral("x")));
        QCOMPARE(a.attribute(u"p:y"), da.attribute(QStringLiteral("p:y")));
        QCOMPARE(a.attribute(u"y"), da.attribute(QStringLiteral("y")));
        QCOMPARE(a.hasAttribute(u"y"), da.hasAttribute(QStringLiteral("y")));
        QCOMPARE(a.attribute(u"y", QStringLiteral("d")), da.attribute(QStringLiteral("y"), QStringLiteral("d")));
        QCOMPARE(a.attributeNS(u"urn:p", u"y"), da.attributeNS(QStringLiteral("urn:p"), QStringLiteral("y")));
        QCOMPARE(a.attributeNS(u"", u"x"), da.attributeNS(QString(), QStringLiteral("x")));
        QCOMPARE(a.hasAttributeNS(u"urn:p", u"x"), da.hasAttributeNS(QStringLiteral("urn:p"), QStringLiteral("x")));
        QCOMPARE(a.hasAttribute(u"p:y"), da.hasAttribute(QStringLiteral("p:y")));
        // QCOMPARE treats a null and an empty QString as equal, so nullness is compared on its
        // own.
        QCOMPARE(a.attribute(u"zz").isNull(), da.attribute(QStringLiteral("zz")).isNull());
        QCOMPARE(a.firstChildElement(u"p:c").text(), da.firstChildElement(QStringLiteral("p:c")).text());
        QCOMPARE(a.firstChildElement(u"c").text(), da.firstChildElement(QStringLiteral("c")).text());
        // An empty tag name matches any element in the DOM, so this finds the first b, with text
        // 1.
        QCOMPARE(a.firstChildElement(u"").text(), da.firstChildElement(QString()).text());
        QCOMPARE(a.firstChildElement(u"b").nextSiblingElement(u"b").text(),
                 da.firstChildElement(QStringLiteral("b")).nextSiblingElement(QStringLiteral("b")).text());
        QCOMPARE(a.lastChildElement().text(), da.lastChildElement().text());
        QCOMPARE(a.lastChildElement().previousSiblingElement(u"p:c").localName(),
                 da.lastChildElement().previousSiblingElement(QStringLiteral("p:c")).localName());
        // The trailing text "tail" is the last child, while lastChildElement() above has to step
        // over it to the second b.
        QVERIFY(a.lastChild().isText());
        QCOMPARE(a.text(), da.text());

        // Attributes that share a local name.
        const QByteArray shared("<a xmlns:p=\"urn:p\"><b x=\"1\" p:x=\"2\"/><b p:x=\"3\" x=\"4\"/></a>");
        // The two b elements hold x and p:x in opposite order, so a lookup that simply takes the
        // first or last match on the local name fails on one of them.
        impl::XmlTree sharedTree;
        QVERIFY(sharedTree.build(shared));
        const DomRead sharedDom = domRead(shared);
        impl::XmlElement b = sharedTree.documentElement().firstChildElement();
        QDomElement db = sharedDom.doc.documentElement().firstChildElement();
        for (; !db.isNull(); b = b.nextSiblingElement(), db = db.nextSiblingElement()) {
            QCOMPARE(b.attribute(u"x"), db.attribute(QStringLiteral("x")));
            QCOMPARE(b.attributeNS(u"urn:p", u"x"), db.attributeNS(QStringLiteral("urn:p"), QStringLiteral("x")));
            QCOMPARE(b.hasAttributeNS(u"", u"x"), db.hasAttributeNS(QString(), QStringLiteral("x")));
        }
        // The loop ends when the DOM runs out of siblings; the tree must run out at the same
        // point, or it holds an extra element.
        QVERIFY(b.isNull());
    }

    void fixtures_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList files = fixtureFiles();
        // Guards against a wrong source folder or filter, which would otherwise leave few or no
        // rows and still pass.
        QVERIFY(files.size() > 100);
        for (const QString &path : files)
            QTest::newRow(qPrintable(path.mid(int(qstrlen(VARNEL_SOURCE_DIR)) + 1))) << path;
    }

    void corpus_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList files = corpusFiles();
        // Skipping in the data function skips the whole corpus test, so a machine without the
        // feeds does not fail.
        if (files.isEmpty())
            QSKIP("VARNEL_REALWORLD_CORPUS does not name a folder of feeds");
        for (const QString &path : files)
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    }

    void corpus()
    {
        // QFETCH reads the row of the test now running, so fixtures() gets the paths from
        // corpus_data() here. Both data functions must therefore name their column "path".
        fixtures();
    }

    void fixtures()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        compare(file.readAll());
    }
};

QTEST_GUILESS_MAIN(TestXmlTree)
#include "tst_xmltree.moc"
