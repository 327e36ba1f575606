/*
 * Exercises the RDF graph directly, without parsing: nodes are created in a Model, joined into
 * statements, and looked up by URI, by id and by subject and predicate. Two kinds of identity run
 * through the tests. Resources, properties and sequences are shared by URI, while statements are
 * told apart by the ids of their three nodes. Lookups that find nothing answer with null objects
 * instead of null pointers, which is why results are dereferenced without a check. Each test
 * builds its own Model, so no graph is carried over from one test to the next.
 */
#include <varnel/rdf/literal.h>
#include <varnel/rdf/model.h>
#include <varnel/rdf/property.h>
#include <varnel/rdf/resource.h>
#include <varnel/rdf/rss09vocab.h>
#include <varnel/rdf/sequence.h>
#include <varnel/rdf/statement.h>

#include <QTest>

using namespace Varnel::RDF;

namespace {

// Predicate of the statements that resourcesWithType() looks through.
const QString RdfType = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#type");

// Makes a property that belongs to no model, for use as a search key or as a term that
// addStatement() has to adopt.
PropertyPtr prop(const QString &uri)
{
    return PropertyPtr(new Property(uri));
}

} // namespace

class TestModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newModelIsEmpty();
    void resourcesAreSharedByURI();
    void propertyAndSequenceTakeOverResource_data();
    void propertyAndSequenceTakeOverResource();
    void nullURIAlwaysMakesNewNode();
    void duplicateStatements();
    void literalsAreNeverShared();
    void foreignNodesAreAdopted();
    void lookupsByID();
    void propertyLookups();
    void removeStatement();
    void manyStatementsAboutOneSubject_data();
    void manyStatementsAboutOneSubject();
    void subjectIdGivenToAnotherURI();
    void resourcesWithType();
    void debugInfo();
};

void TestModel::newModelIsEmpty()
{
    Model model;
    QVERIFY(model.isEmpty());
    QVERIFY(model.statements().isEmpty());
    QVERIFY(model.resourcesWithType(ResourcePtr(new Resource(QStringLiteral("urn:t")))).isEmpty());
    QVERIFY(model.debugInfo().isEmpty());
    // Lookups before the first statement answer with null nodes too.
    QVERIFY(model.nodeByID(1)->isNull());
    // The created resource is a temporary, alive until the end of the statement, so the raw
    // pointer from data() is good for the length of the call.
    QVERIFY(model.resourceProperty(model.createResource(QStringLiteral("urn:r")).data(), prop(QStringLiteral("urn:p")))->isNull());
    // Creating nodes does not add statements.
    QVERIFY(model.isEmpty());

    Model copy(model);
    copy.addStatement(copy.createResource(QStringLiteral("urn:r")), prop(QStringLiteral("urn:p")), copy.createLiteral(QStringLiteral("x")));
    QVERIFY(!model.isEmpty()); // handles share one graph
}

void TestModel::resourcesAreSharedByURI()
{
    Model model;
    const ResourcePtr a = model.createResource(QStringLiteral("urn:a"));
    const ResourcePtr again = model.createResource(QStringLiteral("urn:a"));
    // The second call finds the node registered for urn:a and creates nothing, so handle and id
    // are both the same.
    QCOMPARE(again, a);
    QCOMPARE(again->id(), a->id());
    QVERIFY(model.createResource(QStringLiteral("urn:b")) != a);
    // The model refers to itself from its nodes.
    QVERIFY(a->model().createResource(QStringLiteral("urn:a")) == a);

    const PropertyPtr p = model.createProperty(QStringLiteral("urn:p"));
    QCOMPARE(model.createProperty(QStringLiteral("urn:p")), p);
    // Uses a URI of its own: a sequence made for urn:p would take the place of the property
    // registered there.
    const SequencePtr s = model.createSequence(QStringLiteral("urn:s"));
    QCOMPARE(model.createSequence(QStringLiteral("urn:s")), s);
}

void TestModel::propertyAndSequenceTakeOverResource_data()
{
    QTest::addColumn<bool>("sequence");
    QTest::newRow("property") << false;
    QTest::newRow("sequence") << true;
}

// Asking for a property or sequence under a URI known as a plain resource makes a node of the new
// kind and registers it in place of the old one, with the same id.
void TestModel::propertyAndSequenceTakeOverResource()
{
    QFETCH(bool, sequence);
    Model model;
    const ResourcePtr resource = model.createResource(QStringLiteral("urn:x"));
    // Has to be added before the replacement is made, because the last check is that an older
    // statement survives the change.
    model.addStatement(resource, prop(QStringLiteral("urn:p")), model.createLiteral(QStringLiteral("v")));

    const ResourcePtr replacement = sequence ? ResourcePtr(model.createSequence(QStringLiteral("urn:x")))
                                             : ResourcePtr(model.createProperty(QStringLiteral("urn:x")));
    // Statements refer to nodes by id. A fresh id would cut the replacement off from what was said
    // about urn:x.
    QCOMPARE(replacement->id(), resource->id());
    QCOMPARE(replacement->isSequence(), sequence);
    QCOMPARE(replacement->isProperty(), !sequence);
    // The last node registered for a URI is the one handed out afterwards.
    QCOMPARE(model.createResource(QStringLiteral("urn:x")), replacement);
    QCOMPARE(model.resourceByID(resource->id()), replacement);
    // The statements made about the resource are still found through the replacement.
    QCOMPARE(replacement->property(prop(QStringLiteral("urn:p")))->asString(), QStringLiteral("v"));
}

void TestModel::nullURIAlwaysMakesNewNode()
{
    Model model;
    // A resource whose URI is empty (rdf:about="") must not absorb anonymous nodes.
    const ResourcePtr empty = model.createResource(QStringLiteral(""));
    QVERIFY(!empty->isAnon());
    const ResourcePtr anonymous = model.createResource(QString());
    QVERIFY(anonymous->isAnon());
    QVERIFY(anonymous != empty);
    // Two requests without a URI give two nodes, since nothing says that they mean the same thing.
    QVERIFY(model.createResource(QString()) != anonymous);
    // Asked again after anonymous nodes were made, to show that none of them was registered under
    // the empty URI.
    QCOMPARE(model.createResource(QStringLiteral("")), empty);

    // Sequences and properties replace a resource of the same URI, so a null URI treated as empty
    // would take over the id of the empty one. The lookup by id shows that it is still in place.
    const SequencePtr sequence = model.createSequence(QString());
    QVERIFY(sequence->isAnon());
    QVERIFY(sequence->id() != empty->id());
    QCOMPARE(model.resourceByID(empty->id()), empty);
    QVERIFY(model.createProperty(QString())->id() != empty->id());
}

void TestModel::duplicateStatements()
{
    Model model;
    const ResourcePtr s = model.createResource(QStringLiteral("urn:s"));
    const PropertyPtr p = model.createProperty(QStringLiteral("urn:p"));
    const ResourcePtr o = model.createResource(QStringLiteral("urn:o"));
    const StatementPtr first = model.addStatement(s, p, o);
    const StatementPtr second = model.addStatement(s, p, o);
    // Adding a triple that is already there returns the existing statement, and neither the model
    // nor the subject lists it twice.
    QCOMPARE(second, first);
    QCOMPARE(model.statements().size(), 1);
    QCOMPARE(s->properties(p).size(), 1);
}

void TestModel::literalsAreNeverShared()
{
    Model model;
    const LiteralPtr a = model.createLiteral(QStringLiteral("same"));
    const LiteralPtr b = model.createLiteral(QStringLiteral("same"));
    // Equal text does not make equal literals: each call gives a new id. The two triples below
    // therefore differ in their object and both are kept.
    QVERIFY(a->id() != b->id());
    const ResourcePtr s = model.createResource(QStringLiteral("urn:s"));
    const PropertyPtr p = model.createProperty(QStringLiteral("urn:p"));
    const StatementPtr first = model.addStatement(s, p, a);
    const StatementPtr second = model.addStatement(s, p, b);
    QVERIFY(first != second);
    QCOMPARE(model.statements().size(), 2);
    QCOMPARE(s->properties(p).size(), 2);
}

void TestModel::foreignNodesAreAdopted()
{
    Model model;
    // A vocabulary term belongs to no model until a statement uses it.
    const PropertyPtr title = RSS09Vocab::self()->title();
    // Belongs to no model as yet, so the question about its properties is answered with no.
    const ResourcePtr freeSubject(new Resource(QStringLiteral("urn:free")));
    const LiteralPtr freeObject(new Literal(QStringLiteral("t")));
    QVERIFY(!freeSubject->hasProperty(title));

    const StatementPtr statement = model.addStatement(freeSubject, title, freeObject);
    QCOMPARE(statement->asString(), QStringLiteral("t"));
    // The model registered clones, which share the nodes' records: the nodes themselves
    // now belong to the model.
    QVERIFY(freeSubject->hasProperty(title));
    QCOMPARE(freeSubject->property(title)->asString(), QStringLiteral("t"));
    // Ids are read from the original handles after addStatement(), and the model must resolve
    // them: adoption gave handle and clone one common id.
    QCOMPARE(model.nodeByID(freeObject->id())->text(), QStringLiteral("t"));
    QCOMPARE(model.propertyByID(title->id())->uri(), title->uri());
    QCOMPARE(model.createResource(QStringLiteral("urn:free"))->id(), freeSubject->id());

    // Null pointers stand for null nodes instead of crashing the model.
    QVERIFY(!model.addStatement(ResourcePtr(), PropertyPtr(), NodePtr()).isNull());
}

void TestModel::lookupsByID()
{
    Model model;
    const ResourcePtr r = model.createResource(QStringLiteral("urn:r"));
    const PropertyPtr p = model.createProperty(QStringLiteral("urn:p"));
    const LiteralPtr l = model.createLiteral(QStringLiteral("l"));
    model.addStatement(r, p, l);

    QCOMPARE(model.nodeByID(l->id()), NodePtr(l));
    QCOMPARE(model.literalByID(l->id()), l);
    QCOMPARE(model.resourceByID(r->id()), r);
    // A property is also a resource, so both lookups find it. The reverse fails below: the plain
    // resource r is no property.
    QCOMPARE(model.resourceByID(p->id()), ResourcePtr(p));
    QCOMPARE(model.propertyByID(p->id()), p);

    // The wrong kind, or an unknown id, gives the model's null node of the kind asked for.
    QVERIFY(model.resourceByID(l->id())->isNull());
    QVERIFY(model.propertyByID(r->id())->isNull());
    QVERIFY(model.literalByID(r->id())->isNull());
    QVERIFY(model.nodeByID(0)->isNull());
    // The null node that nodeByID() returns is a literal, so isLiteral() alone does not tell that
    // something was found.
    QVERIFY(model.nodeByID(0)->isLiteral());
    // Two unknown ids give the same null resource: the model hands out one object instead of
    // making one per call.
    QCOMPARE(model.resourceByID(123456789), model.resourceByID(987654321));
}

void TestModel::propertyLookups()
{
    Model model;
    const ResourcePtr r = model.createResource(QStringLiteral("urn:r"));
    const PropertyPtr p = model.createProperty(QStringLiteral("urn:p"));
    model.addStatement(r, p, model.createLiteral(QStringLiteral("first")));
    // Stands between the two values of urn:p, so the lookups below have to skip it.
    model.addStatement(r, model.createProperty(QStringLiteral("urn:q")), model.createLiteral(QStringLiteral("other")));
    model.addStatement(r, p, model.createLiteral(QStringLiteral("second")));

    // Predicates are compared by URI: a term from outside the model finds them.
    const PropertyPtr outside = prop(QStringLiteral("urn:p"));
    QVERIFY(model.resourceHasProperty(r.data(), outside));
    // Where a predicate has several values, the single lookup returns the one added first, and the
    // list keeps the order of adding.
    QCOMPARE(model.resourceProperty(r.data(), outside)->asString(), QStringLiteral("first"));
    const QList<StatementPtr> all = model.resourceProperties(r.data(), outside);
    QCOMPARE(all.size(), 2);
    QCOMPARE(all.at(0)->asString(), QStringLiteral("first"));
    QCOMPARE(all.at(1)->asString(), QStringLiteral("second"));

    QVERIFY(!model.resourceHasProperty(r.data(), prop(QStringLiteral("urn:none"))));
    QVERIFY(model.resourceProperty(r.data(), prop(QStringLiteral("urn:none")))->isNull());

    // A resource that is not in the model: the resource table is consulted first.
    const Resource stranger(QStringLiteral("urn:stranger"));
    QVERIFY(!model.resourceHasProperty(&stranger, outside));
    // ... but a handle with the URI of a subject finds that subject's statements.
    const Resource sameURI(QStringLiteral("urn:r"));
    QVERIFY(model.resourceHasProperty(&sameURI, outside));
    QCOMPARE(model.resourceProperty(&sameURI, outside)->asString(), QStringLiteral("first"));
}

void TestModel::removeStatement()
{
    Model model;
    const ResourcePtr r = model.createResource(QStringLiteral("urn:r"));
    const PropertyPtr p = model.createProperty(QStringLiteral("urn:p"));
    const PropertyPtr q = model.createProperty(QStringLiteral("urn:q"));
    const LiteralPtr v = model.createLiteral(QStringLiteral("v"));
    const LiteralPtr w = model.createLiteral(QStringLiteral("w"));
    model.addStatement(r, p, v);
    // A second statement about the same subject, to show that removing one leaves its neighbour
    // findable.
    const StatementPtr keep = model.addStatement(r, q, w);

    model.removeStatement(r, p, v);
    QVERIFY(!r->hasProperty(p));
    QVERIFY(r->property(p)->isNull());
    QCOMPARE(r->property(q), keep);
    QCOMPARE(model.statements().size(), 1);
    // Nodes stay in the model.
    QCOMPARE(model.literalByID(v->id()), v);

    // Removing what is not there changes nothing.
    model.removeStatement(r, p, v);
    // All three nodes are in the model, and r does have a q, but with w as its value. Only an
    // exact triple is removed.
    model.removeStatement(r, q, v);
    QCOMPARE(model.statements().size(), 1);

    model.removeStatement(keep);
    QVERIFY(model.isEmpty());
    QVERIFY(r->properties(q).isEmpty());
    // A null pointer is accepted and ignored.
    model.removeStatement(StatementPtr());

    // A removed statement can be added again.
    model.addStatement(r, p, v);
    QCOMPARE(r->property(p)->asString(), QStringLiteral("v"));
}

// The same checks run with a short and a long list of statements for one subject, so that both
// sizes must behave alike.
void TestModel::manyStatementsAboutOneSubject_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("a-few") << 5;
    QTest::newRow("hundreds") << 300;
}

void TestModel::manyStatementsAboutOneSubject()
{
    QFETCH(int, count);
    Model model;
    const ResourcePtr r = model.createResource(QStringLiteral("urn:r"));
    const PropertyPtr p = model.createProperty(QStringLiteral("urn:p"));
    const PropertyPtr q = model.createProperty(QStringLiteral("urn:q"));
    QList<LiteralPtr> values;
    QList<StatementPtr> added;
    for (int i = 0; i < count; ++i) {
        values.append(model.createLiteral(QString::number(i)));
        // Every third value goes to q, the others to p. With five values q gets 0 and 3, and p
        // gets 1, 2 and 4.
        added.append(model.addStatement(r, i % 3 ? p : q, values.last()));
    }
    // Every triple is found again, however many statements its subject has.
    for (int i = 0; i < count; ++i)
        QCOMPARE(model.addStatement(r, i % 3 ? p : q, values.at(i)), added.at(i));
    QCOMPARE(model.statements().size(), count);

    // Picks a value stated with p. For 5 this is 2; for 300 it is 150, which is divisible by 3 and
    // belongs to q, so 151 is taken.
    int middle = count / 2;
    if (middle % 3 == 0)
        ++middle; // a statement with p
    model.removeStatement(r, p, values.at(middle));
    // The value was stated only with p, so this must change nothing; the size of count - 1 below
    // would expose a second removal.
    model.removeStatement(r, q, values.at(middle)); // no such triple
    QStringList expected;
    for (int i = 0; i < count; ++i) {
        // The values of p without the removed one, in the order of adding: for five values, "1"
        // and "4".
        if (i % 3 && i != middle)
            expected.append(QString::number(i));
    }
    QStringList texts;
    for (const StatementPtr &statement : r->properties(p))
        texts.append(statement->asString());
    QCOMPARE(texts, expected);
    QCOMPARE(model.statements().size(), count - 1);
    // The statements with q are untouched, and the first of them holds the value 0.
    QCOMPARE(r->property(q)->asString(), QStringLiteral("0"));

    // Added again, the removed triple is a new statement at the end.
    const StatementPtr again = model.addStatement(r, p, values.at(middle));
    // The list added still holds the removed statement, so its address cannot be reused and a
    // different pointer means a new object.
    QVERIFY(again != added.at(middle));
    QCOMPARE(r->properties(p).last(), again);
    // From now on the triple leads to the new statement, not to the removed one.
    QCOMPARE(model.addStatement(r, p, values.at(middle)), again);
}

void TestModel::subjectIdGivenToAnotherURI()
{
    Model model;
    const ResourcePtr a = model.createResource(QStringLiteral("urn:a"));
    const PropertyPtr p = model.createProperty(QStringLiteral("urn:p"));
    const LiteralPtr x = model.createLiteral(QStringLiteral("x"));
    const StatementPtr first = model.addStatement(a, p, x);

    // A node of another URI with the id of a: statements are the same when their ids are,
    // and the model keeps (and lets b belong to no model) the node it knows under that id.
    const ResourcePtr b(new Resource(QStringLiteral("urn:b")));
    // Gives b the id of a while its URI stays urn:b, so that comparing by id and listing by URI
    // lead to different answers.
    b->setId(a->id());
    QCOMPARE(model.addStatement(b, p, x), first);
    QCOMPARE(model.statements().size(), 1);
    // Lookup goes by URI. The add above made no statement, so nothing is listed under urn:b,
    // although b has the id of a subject.
    QVERIFY(model.resourceProperty(b.data(), p)->isNull());

    // A new triple is listed under the URI of the node it was made with.
    const StatementPtr second = model.addStatement(b, p, model.createLiteral(QStringLiteral("y")));
    // Found under urn:b, the URI it was added with, yet its subject is resolved by id and so is a.
    // The list for urn:a still has the one statement.
    QCOMPARE(model.resourceProperty(b.data(), p), second);
    QCOMPARE(second->subject(), a);
    QCOMPARE(a->properties(p).size(), 1);
    QCOMPARE(model.statements().size(), 2);
    // The first triple must still be recognised after a second URI has come into use for its
    // subject's id.
    QCOMPARE(model.addStatement(a, p, x), first);
}

void TestModel::resourcesWithType()
{
    Model model;
    const PropertyPtr type = model.createProperty(RdfType);
    const ResourcePtr itemClass = model.createResource(QStringLiteral("urn:Item"));
    const ResourcePtr a = model.createResource(QStringLiteral("urn:a"));
    const ResourcePtr b = model.createResource(QStringLiteral("urn:b"));
    const ResourcePtr c = model.createResource(QStringLiteral("urn:c"));
    model.addStatement(a, type, itemClass);
    // Has a type, but not the one searched for, so b must not be found.
    model.addStatement(b, type, model.createResource(QStringLiteral("urn:Other")));
    model.addStatement(c, type, itemClass);
    // Not a type statement, and a literal object with the class's URI as text.
    model.addStatement(b, model.createProperty(QStringLiteral("urn:kind")), itemClass);
    model.addStatement(b, type, model.createLiteral(QStringLiteral("urn:Item")));

    // The class is passed as a resource from outside the model, so it has to be matched by URI.
    QList<ResourcePtr> found = model.resourcesWithType(ResourcePtr(new Resource(QStringLiteral("urn:Item"))));
    // Sorted by URI so that the checks below do not depend on the order in which the model returns
    // its matches.
    std::sort(found.begin(), found.end(), [](const ResourcePtr &x, const ResourcePtr &y) { return x->uri() < y->uri(); });
    QCOMPARE(found.size(), 2);
    QCOMPARE(found.at(0), a);
    QCOMPARE(found.at(1), c);
    QVERIFY(model.resourcesWithType(ResourcePtr(new Resource(QStringLiteral("urn:Unused")))).isEmpty());
}

void TestModel::debugInfo()
{
    Model model;
    model.addStatement(model.createResource(QStringLiteral("urn:s")), model.createProperty(QStringLiteral("urn:p")),
                       model.createLiteral(QStringLiteral("some \"text\"")));
    // One line per statement, with URIs in angle brackets and literals in quotes. Quotes inside
    // the text are not escaped, so the dump is for reading and comparing, not for parsing back.
    QCOMPARE(model.debugInfo(), QStringLiteral("<urn:s> <urn:p> \"some \"text\"\"\n"));

    // A model of its own keeps this dump to a single line. Here the object is a resource and is
    // written in angle brackets like the subject.
    Model other;
    other.addStatement(other.createResource(QStringLiteral("urn:s")), other.createProperty(QStringLiteral("urn:p")),
                       other.createResource(QStringLiteral("urn:o")));
    QCOMPARE(other.debugInfo(), QStringLiteral("<urn:s> <urn:p> <urn:o>\n"));
}

QTEST_GUILESS_MAIN(TestModel)
#include "tst_model.moc"
