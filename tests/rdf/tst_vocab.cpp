// The vocabularies other than RSS09Vocab are internal; the library exports them for its
// own tests.
#include "contentvocab_p.h"
#include "dublincorevocab_p.h"
#include "rdfvocab_p.h"
#include "rssvocab_p.h"
#include "varnelvocab_p.h"

#include <varnel/rdf/model.h>
#include <varnel/rdf/rss09vocab.h>

#include <QTest>

#include <functional>

using namespace Varnel::RDF;

// QTest::addColumn() and QFETCH pass values through Qt's meta-type system, so the function type
// has to be declared here, outside any namespace and before terms_data() uses it for a column.
Q_DECLARE_METATYPE(std::function<ResourcePtr()>)

namespace {

const QString Rdf = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
const QString Rss = QStringLiteral("http://purl.org/rss/1.0/");
const QString Rss09 = QStringLiteral("http://my.netscape.com/rdf/simple/0.9/");
const QString Dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
const QString Sy = QStringLiteral("http://purl.org/rss/1.0/modules/syndication/");
const QString Content = QStringLiteral("http://purl.org/rss/1.0/modules/content/");

} // namespace

class TestVocab : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void terms_data();
    void terms();
    void singletons();
    void rss09Lists();
    void seqMatchesModelNode();
};

void TestVocab::terms_data()
{
    QTest::addColumn<std::function<ResourcePtr()>>("term");
    QTest::addColumn<QString>("uri");
    QTest::addColumn<bool>("isProperty");

    // The parameter turns the lambda into a std::function, the exact type of the "term" column;
    // streaming the bare lambda would not match it. Storing a callable instead of a node lets
    // terms() ask the vocabulary twice.
    const auto row = [](const char *name, std::function<ResourcePtr()> term, const QString &uri, bool isProperty) {
        QTest::newRow(name) << term << uri << isProperty;
    };
    // Expected URIs are put together from the constants above and not from namespaceURI(), so a
    // wrong namespace inside a vocabulary makes its row fail.
    row("rdf:type", [] { return RDFVocab::self()->type(); }, Rdf + "type", true);
    row("rdf:li", [] { return RDFVocab::self()->li(); }, Rdf + "li", true);
    row("rdf:Seq", [] { return RDFVocab::self()->seq(); }, Rdf + "Seq", false);
    row("rss:channel", [] { return RSSVocab::self()->channel(); }, Rss + "channel", false);
    row("rss:item", [] { return RSSVocab::self()->item(); }, Rss + "item", false);
    row("rss:items", [] { return RSSVocab::self()->items(); }, Rss + "items", true);
    // Unlike channel and item, textinput is expected to be a property; rss09Lists() likewise has
    // it among the properties and not the classes.
    row("rss:textinput", [] { return RSSVocab::self()->textinput(); }, Rss + "textinput", true);
    row("rss:name", [] { return RSSVocab::self()->name(); }, Rss + "name", true);
    row("rss09:channel", [] { return RSS09Vocab::self()->channel(); }, Rss09 + "channel", false);
    row("rss09:url", [] { return RSS09Vocab::self()->url(); }, Rss09 + "url", true);
    row("dc:creator", [] { return DublinCoreVocab::self()->creator(); }, Dc + "creator", true);
    // Shares its local name with rdf:type, so only the namespace tells the two rows apart.
    row("dc:type", [] { return DublinCoreVocab::self()->type(); }, Dc + "type", true);
    row("sy:updateFrequency", [] { return VarnelVocab::self()->updateFrequency(); }, Sy + "updateFrequency", true);
    row("content:encoded", [] { return ContentVocab::self()->encoded(); }, Content + "encoded", true);
}

void TestVocab::terms()
{
    QFETCH(std::function<ResourcePtr()>, term);
    QFETCH(QString, uri);
    QFETCH(bool, isProperty);
    const ResourcePtr first = term();
    QCOMPARE(first->uri(), uri);
    QCOMPARE(first->isProperty(), isProperty);
    QVERIFY(!first->isAnon());
    QVERIFY(first->id() != 0);
    // Every call hands out the same node.
    QCOMPARE(term(), first);
}

void TestVocab::singletons()
{
    // Both arguments call self() afresh, so equality means that repeated calls give the same
    // instance.
    QCOMPARE(RDFVocab::self(), RDFVocab::self());
    QCOMPARE(RSSVocab::self(), RSSVocab::self());
    QCOMPARE(RSS09Vocab::self(), RSS09Vocab::self());
    QCOMPARE(DublinCoreVocab::self(), DublinCoreVocab::self());
    QCOMPARE(VarnelVocab::self(), VarnelVocab::self());
    QCOMPARE(ContentVocab::self(), ContentVocab::self());
    QCOMPARE(RDFVocab::self()->namespaceURI(), Rdf);
    QCOMPARE(RSS09Vocab::self()->namespaceURI(), Rss09);

    // A term belongs to no model, so it has no properties.
    const ResourcePtr channel = RSSVocab::self()->channel();
    QVERIFY(!channel->hasProperty(RSSVocab::self()->title()));
    // property() is dereferenced at once: for a missing property it has to return an object that
    // answers isNull(), not a null pointer.
    QVERIFY(channel->property(RDFVocab::self()->type())->isNull());
    QVERIFY(channel->model().isEmpty());

    // An instance of its own has terms of its own, equal by URI.
    const RSS09Vocab own;
    // Comparing the pointers asks whether it is the same node, comparing what they point to asks
    // whether the nodes are equal. Both checks hold only while those two stay different.
    QVERIFY(own.title() != RSS09Vocab::self()->title());
    QVERIFY(*own.title() == *RSS09Vocab::self()->title());
}

void TestVocab::rss09Lists()
{
    const QStringList properties = RSS09Vocab::self()->properties();
    // The comparison of lists depends on order, so changing the order of the vocabulary's
    // properties fails here as much as dropping one.
    const QStringList expected{Rss09 + "title", Rss09 + "link", Rss09 + "description", Rss09 + "name",
                               Rss09 + "url", Rss09 + "image", Rss09 + "textinput"};
    QCOMPARE(properties, expected);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(RSS09Vocab::self()->classes(), (QStringList{Rss09 + "item", Rss09 + "channel"}));
}

void TestVocab::seqMatchesModelNode()
{
    Model model;
    // The model makes a node of its own for the same URI. Its id differs from the vocabulary's, so
    // code that looks for a Seq has to compare nodes with == and not by id.
    const ResourcePtr node = model.createResource(Rdf + "Seq");
    QVERIFY(node->id() != RDFVocab::self()->seq()->id());
    QVERIFY(*node == *RDFVocab::self()->seq());
}

QTEST_GUILESS_MAIN(TestVocab)
#include "tst_vocab.moc"
