/*
 * Exercises the RDF node classes, Statement, NodeVisitor and ResourceWrapper through their public
 * interface. Most tests are driven by data: a slot ending in _data fills a table, and its namesake
 * fetches one row at a time and compares. Nodes are built either on their own or by a Model, and
 * many checks rest on copies, clones and assigned nodes sharing one record, so that a change
 * through one handle shows in the others. The lifetime tests use inner blocks to drop handles at a
 * known point and then look at what is left: a node refers to its model weakly, while a wrapper
 * keeps it alive.
 */
#include <varnel/rdf/literal.h>
#include <varnel/rdf/model.h>
#include <varnel/rdf/nodevisitor.h>
#include <varnel/rdf/property.h>
#include <varnel/rdf/resource.h>
#include <varnel/rdf/resourcewrapper.h>
#include <varnel/rdf/sequence.h>
#include <varnel/rdf/statement.h>

#include <QTest>

#include <functional>

using namespace Varnel::RDF;

// Test columns travel through Qt's meta-type system; this makes the closure type known there, so
// that equality_data can use it as a column.
Q_DECLARE_METATYPE(std::function<bool()>)

namespace {

// Records which visitor operations a node reaches; the named ones answer true.
struct RecordingVisitor : NodeVisitor
{
    // Operation names in the order they were reached. The test compares the whole list, so order
    // and repeats count.
    QStringList calls;
    // Names whose operation answers true and thereby ends the fallback. Left empty, the visit runs
    // on down to visitNode.
    QStringList handled;
    // One id per entry in calls, kept to show that each step received the same node.
    QList<unsigned int> ids;

    // Shared by all the overrides. It dereferences node, so a visit of a null pointer must end
    // before it reaches any override.
    bool record(const QString &name, const NodePtr &node)
    {
        calls << name;
        ids << node->id();
        return handled.contains(name);
    }
    // None of the overrides calls the base class, so the step from one operation to the next must
    // come from whoever calls them, driven by the false they return.
    bool visitLiteral(LiteralPtr n) override { return record(QStringLiteral("literal"), n); }
    bool visitNode(NodePtr n) override { return record(QStringLiteral("node"), n); }
    bool visitProperty(PropertyPtr n) override { return record(QStringLiteral("property"), n); }
    bool visitResource(ResourcePtr n) override { return record(QStringLiteral("resource"), n); }
    bool visitSequence(SequencePtr n) override { return record(QStringLiteral("sequence"), n); }
};

} // namespace

// Qt Test runs the private slots as tests. A slot with a _data partner runs once per row of that
// table, the others once.
class TestNode : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void anonymity_data();
    void anonymity();
    void equality_data();
    void equality();
    void kinds_data();
    void kinds();
    void idsAreFreshAndShared();
    void cloneSharesModel();
    void sequenceKeepsOrderAndDuplicates();
    void sequenceCycles_data();
    void sequenceCycles();
    void nestedSequenceKeptByItsContainer();
    void visitorFallback_data();
    void visitorFallback();
    void statementBasics();
    void lifetimeAfterModelIsGone();
    void wrapperKeepsModelAlive();
};

// Anonymity hangs on the URI being null, not on its being empty: an empty URI is a name like any
// other, and blanks around a name belong to it.
void TestNode::anonymity_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<bool>("anon");

    QTest::newRow("null-uri") << QString() << true;
    QTest::newRow("empty-uri") << QStringLiteral("") << false;
    QTest::newRow("named") << QStringLiteral("http://example.org/a") << false;
    QTest::newRow("blanks-kept") << QStringLiteral(" urn:x ") << false;
}

void TestNode::anonymity()
{
    QFETCH(QString, uri);
    QFETCH(bool, anon);
    const Resource resource(uri);
    QCOMPARE(resource.isAnon(), anon);
    QVERIFY(!resource.isNull());
    QVERIFY(resource.id() != 0);
    if (anon) {
        // The generated URI cannot be compared with a fixed text, so its shape is checked instead:
        // its length, its braces, and that a second anonymous resource gets a different one.
        const QString generated = resource.uri();
        QCOMPARE(generated.size(), 38);
        QVERIFY(generated.startsWith(QLatin1Char('{')));
        QVERIFY(generated.endsWith(QLatin1Char('}')));
        QVERIFY(generated != Resource(QString()).uri());
    } else {
        QCOMPARE(resource.uri(), uri);
        // QCOMPARE takes a null and an empty QString as equal, so the line above would not notice
        // an empty URI turning into a null one. This check does.
        QCOMPARE(resource.uri().isNull(), false);
    }
    // Property and Sequence are resources in this respect.
    QCOMPARE(Property(uri).isAnon(), anon);
    QCOMPARE(Sequence(uri).isAnon(), anon);
}

// Each row carries a closure that builds its nodes when the row runs, not when the table is
// filled. Ids and models are thus fresh for each row, and everything lives until the comparison is
// done.
void TestNode::equality_data()
{
    QTest::addColumn<std::function<bool()>>("compare");
    QTest::addColumn<bool>("equal");

    QTest::newRow("two-anonymous") << std::function<bool()>([] { return Resource(QString()) == Resource(QString()); }) << false;
    // Two anonymous resources differ, but a copy or a clone has the generated URI of its source
    // and must stay equal to it.
    QTest::newRow("anonymous-and-its-copy") << std::function<bool()>([] {
        const Resource a{QString()};
        const Resource copy(a);
        return a == copy;
    }) << true;
    QTest::newRow("anonymous-and-its-clone") << std::function<bool()>([] {
        const Resource a{QString()};
        const QScopedPointer<Resource> clone(a.clone());
        return a == *clone;
    }) << true;
    // The URI texts are the same here, yet the nodes must differ: an anonymous node cannot be
    // matched by spelling out its generated URI.
    QTest::newRow("anonymous-against-named-with-its-uri") << std::function<bool()>([] {
        const Resource a{QString()};
        return a == Resource(a.uri());
    }) << false;
    // The closure also demands different ids, so the row shows that equality goes by URI and not
    // by id.
    QTest::newRow("same-uri-different-ids") << std::function<bool()>([] {
        const Resource a(QStringLiteral("urn:a"));
        const Resource b(QStringLiteral("urn:a"));
        return a.id() != b.id() && a == b;
    }) << true;
    QTest::newRow("uris-differ-in-case") << std::function<bool()>([] { return Resource(QStringLiteral("urn:a")) == Resource(QStringLiteral("urn:A")); }) << false;
    QTest::newRow("empty-uris") << std::function<bool()>([] { return Resource(QStringLiteral("")) == Resource(QStringLiteral("")); }) << true;
    // Null equals null, but the next two rows keep it apart from a resource with an empty URI and
    // from a named one.
    QTest::newRow("null-and-null") << std::function<bool()>([] { return Resource() == Resource(); }) << true;
    QTest::newRow("null-and-empty-uri") << std::function<bool()>([] { return Resource() == Resource(QStringLiteral("")); }) << false;
    QTest::newRow("named-and-null") << std::function<bool()>([] { return Resource(QStringLiteral("urn:a")) == Resource(); }) << false;
    QTest::newRow("property-and-resource") << std::function<bool()>([] { return Property(QStringLiteral("urn:p")) == Resource(QStringLiteral("urn:p")); }) << true;
    // The left node belongs to a model and the right one to none; that alone must not make them
    // unequal.
    QTest::newRow("models-not-compared") << std::function<bool()>([] {
        Model model;
        return *model.createResource(QStringLiteral("urn:a")) == Resource(QStringLiteral("urn:a"));
    }) << true;
}

void TestNode::equality()
{
    QFETCH(std::function<bool()>, compare);
    QFETCH(bool, equal);
    QCOMPARE(compare(), equal);
}

// Each letter in the kinds column is one question that must be answered with true, and a letter
// left out is one that must be answered with false. "RSA" thus stands for a node that is a
// sequence, a resource and anonymous, but neither property nor literal nor null.
void TestNode::kinds_data()
{
    QTest::addColumn<NodePtr>("node");
    QTest::addColumn<QString>("kinds"); // resource, property, literal, sequence, anon, null
    QTest::addColumn<QString>("text");

    QTest::newRow("literal") << NodePtr(new Literal(QStringLiteral(" text "))) << "L" << " text ";
    QTest::newRow("null-literal") << NodePtr(new Literal) << "L0" << QString();
    QTest::newRow("resource") << NodePtr(new Resource(QStringLiteral("urn:r"))) << "R" << QString();
    QTest::newRow("null-resource") << NodePtr(new Resource) << "R0" << QString();
    QTest::newRow("property") << NodePtr(new Property(QStringLiteral("urn:p"))) << "RP" << QString();
    // A null node keeps its kind: a null property still answers as property and as resource.
    QTest::newRow("null-property") << NodePtr(new Property) << "RP0" << QString();
    QTest::newRow("sequence") << NodePtr(new Sequence(QStringLiteral("urn:s"))) << "RS" << QString();
    QTest::newRow("anonymous-sequence") << NodePtr(new Sequence(QString())) << "RSA" << QString();
}

void TestNode::kinds()
{
    QFETCH(NodePtr, node);
    QFETCH(QString, kinds);
    QFETCH(QString, text);
    QCOMPARE(node->isResource(), kinds.contains(QLatin1Char('R')));
    QCOMPARE(node->isProperty(), kinds.contains(QLatin1Char('P')));
    QCOMPARE(node->isLiteral(), kinds.contains(QLatin1Char('L')));
    QCOMPARE(node->isSequence(), kinds.contains(QLatin1Char('S')));
    QCOMPARE(node->isAnon(), kinds.contains(QLatin1Char('A')));
    QCOMPARE(node->isNull(), kinds.contains(QLatin1Char('0')));
    // Id 0 is reserved for null nodes, and this holds in both directions.
    QCOMPARE(node->id() == 0, node->isNull());
    QCOMPARE(node->text(), text);
    // Tells a null text from an empty one, which the comparison above treats as the same. Nodes
    // other than non-null literals must return a null string.
    QCOMPARE(node->text().isNull(), text.isNull());

    // setId and setModel do nothing on null nodes.
    node->setId(4711);
    QCOMPARE(node->id() == 4711, !node->isNull());
}

// Ids rise in the order of creation across node kinds, even for literals with the same text.
// Copying or assigning a node draws no new id but takes over that of the source.
void TestNode::idsAreFreshAndShared()
{
    const Literal first(QStringLiteral("a"));
    const Literal second(QStringLiteral("a"));
    const Resource third(QStringLiteral("urn:x"));
    QVERIFY(first.id() != 0);
    QVERIFY(second.id() > first.id());
    QVERIFY(third.id() > second.id());

    Literal copy(first);
    QCOMPARE(copy.id(), first.id());
    QCOMPARE(QString(copy), QStringLiteral("a"));
    // Set through the copy and read through the original: copies do not detach on writing, as Qt's
    // implicitly shared value classes would.
    copy.setId(9999);
    QCOMPARE(first.id(), 9999u); // one shared record

    // Starts out null with id 0, so the assignment must replace the whole state and not just fill
    // in a text.
    Literal assigned;
    QVERIFY(assigned.isNull());
    assigned = second;
    QCOMPARE(assigned.id(), second.id());
}

void TestNode::cloneSharesModel()
{
    Model model;
    const ResourcePtr inModel = model.createResource(QStringLiteral("urn:r"));
    model.addStatement(inModel, PropertyPtr(new Property(QStringLiteral("urn:p"))), model.createLiteral(QStringLiteral("v")));

    // Has the URI of the resource in the model but no model of its own, so it finds no property
    // yet. The queries below each build a new Property, which means predicates are matched by URI
    // and not by pointer.
    Resource outside(QStringLiteral("urn:r"));
    QVERIFY(!outside.hasProperty(PropertyPtr(new Property(QStringLiteral("urn:p")))));
    const QScopedPointer<Resource> clone(outside.clone());
    clone->setModel(model);
    // The original shares the clone's record, so it now asks the same model.
    QVERIFY(outside.hasProperty(PropertyPtr(new Property(QStringLiteral("urn:p")))));
    // The value comes from the model's graph; nothing was ever added to outside itself.
    QCOMPARE(outside.property(PropertyPtr(new Property(QStringLiteral("urn:p"))))->asString(), QStringLiteral("v"));
    QVERIFY(!outside.model().isEmpty());
}

// Members may repeat, and the list belongs to the shared record, not to one Sequence object.
void TestNode::sequenceKeepsOrderAndDuplicates()
{
    Sequence seq(QStringLiteral("urn:seq"));
    const NodePtr a(new Resource(QStringLiteral("urn:a")));
    const NodePtr b(new Literal(QStringLiteral("b")));
    seq.append(a);
    seq.append(b);
    seq.append(a);

    // Copy and assignment are both made while seq has three members. The fourth is appended
    // afterwards, so finding four in each of them shows that they share the list and hold no
    // snapshot.
    const Sequence copy(seq);
    // Begins with another URI, which the assignment must replace together with the members.
    Sequence assigned(QStringLiteral("urn:other"));
    assigned = seq;
    seq.append(b);

    // Members are compared as shared pointers, so this asks for the very nodes appended, in the
    // order a, b, a, b.
    for (const Sequence *s : std::initializer_list<const Sequence *>{&seq, &copy, &assigned}) {
        const QList<NodePtr> items = s->items();
        QCOMPARE(items.size(), 4);
        QCOMPARE(items.at(0), a);
        QCOMPARE(items.at(1), b);
        QCOMPARE(items.at(2), a);
        QCOMPARE(items.at(3), b);
    }
    QCOMPARE(assigned.uri(), QStringLiteral("urn:seq"));
    QVERIFY(Sequence(QStringLiteral("urn:empty")).items().isEmpty());
}

typedef QList<QPair<int, int>> Appends;  // (sequence, member) by index
typedef QList<QList<int>> Members;      // the expected members of each sequence, by index

// In a row, {0, 1} in appends means that sequence 1 is appended to sequence 0. For
// "ring-of-three", the appends {0, 1}, {1, 2}, {2, 0} leave 0 listing 1, 1 listing 2 and 2 listing
// 0, hence the members {1}, {2}, {0}.
void TestNode::sequenceCycles_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<Appends>("appends");
    QTest::addColumn<Members>("members");

    QTest::newRow("contains-itself") << 1 << Appends{{0, 0}} << Members{{0}};
    // Sequence 0 receives 1, 0, 1, 0: references to itself must keep their place among ordinary
    // members, and repeats must not be merged.
    QTest::newRow("contains-itself-twice-between-others") << 2 << Appends{{0, 1}, {0, 0}, {0, 1}, {0, 0}}
                                                          << Members{{1, 0, 1, 0}, {}};
    QTest::newRow("two-contain-each-other") << 2 << Appends{{0, 1}, {1, 0}} << Members{{1}, {0}};
    QTest::newRow("ring-of-three") << 3 << Appends{{0, 1}, {1, 2}, {2, 0}} << Members{{1}, {2}, {0}};
    // The same ring as above, but the append that closes it is now the one from 0 to 1. The result
    // must not depend on which append completes the cycle.
    QTest::newRow("ring-closed-in-the-middle") << 3 << Appends{{1, 2}, {2, 0}, {0, 1}} << Members{{1}, {2}, {0}};
    // The counterpart without a cycle: sequence 2 has two containers and must still go once the
    // last handles are dropped.
    QTest::newRow("chain-without-cycle") << 3 << Appends{{0, 1}, {1, 2}, {0, 2}} << Members{{1, 2}, {2}, {}};
}

void TestNode::sequenceCycles()
{
    QFETCH(int, count);
    QFETCH(Appends, appends);
    QFETCH(Members, members);

    // Holds the lasting strong handles, while watched merely observes the same objects. Clearing
    // this list is what should free them.
    QList<SequencePtr> sequences;
    QList<QWeakPointer<Sequence>> watched;
    for (int i = 0; i < count; ++i) {
        sequences.append(SequencePtr(new Sequence(QStringLiteral("urn:s%1").arg(i))));
        watched.append(sequences.last());
    }
    for (const auto &append : std::as_const(appends))
        sequences.at(append.first)->append(sequences.at(append.second));

    // Every member is listed, in order, as the very node appended.
    for (int i = 0; i < count; ++i) {
        // This list holds strong handles to the members, so it has to stay local to the loop. One
        // that lived past sequences.clear() would keep its members alive and fail the last check.
        const QList<NodePtr> items = sequences.at(i)->items();
        QCOMPARE(items.size(), members.at(i).size());
        for (int k = 0; k < items.size(); ++k)
            QCOMPARE(items.at(k), NodePtr(sequences.at(members.at(i).at(k))));
    }

    // Sequences that hold each other must not keep each other alive.
    sequences.clear();
    for (int i = 0; i < count; ++i)
        QVERIFY2(watched.at(i).isNull(), qPrintable(QStringLiteral("sequence %1 outlived its last handle").arg(i)));
}

void TestNode::nestedSequenceKeptByItsContainer()
{
    // Only members that lead back to their container are held weakly.
    const SequencePtr outer(new Sequence(QStringLiteral("urn:outer")));
    QWeakPointer<Sequence> watched;
    {
        // The handle ends with this block, which leaves the reference inside outer as the one that
        // can keep inner alive.
        const SequencePtr inner(new Sequence(QStringLiteral("urn:inner")));
        inner->append(NodePtr(new Literal(QStringLiteral("deep"))));
        outer->append(inner);
        watched = inner;
    }
    QVERIFY(!watched.isNull());
    const QList<NodePtr> items = outer->items();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().staticCast<Sequence>()->uri(), QStringLiteral("urn:inner"));
    QCOMPARE(items.first().staticCast<Sequence>()->items().first()->text(), QStringLiteral("deep"));

    // A sequence listing itself is listed through any of its copies, even after the
    // handle it was given is gone.
    QWeakPointer<Sequence> self;
    // handle is cloned from copy and shares its record, so a member appended through the handle is
    // also listed by copy.
    const Sequence copy(QStringLiteral("urn:self"));
    {
        const SequencePtr handle(copy.clone());
        // The pointer that gets listed is the handle itself, and its object dies at the end of the
        // block.
        handle->append(handle);
        self = handle;
    }
    // The object that was appended is gone, yet copy must still list one member. What items()
    // returns there is therefore a sequence equal to copy, not the object that was appended.
    QVERIFY(self.isNull());
    const QList<NodePtr> own = copy.items();
    QCOMPARE(own.size(), 1);
    QVERIFY(own.first()->isSequence());
    QVERIFY(*own.first().staticCast<Sequence>() == copy);
}

// The calls run from the most specific operation to the most general and stop at the first that
// answers true. A property with "resource" handled reaches property, gets false, reaches resource
// and ends there, so node is missing from its calls.
void TestNode::visitorFallback_data()
{
    QTest::addColumn<NodePtr>("node");
    QTest::addColumn<QStringList>("handled");
    QTest::addColumn<QStringList>("calls");

    const NodePtr property(new Property(QStringLiteral("urn:p")));
    const NodePtr sequence(new Sequence(QStringLiteral("urn:s")));
    const NodePtr resource(new Resource(QStringLiteral("urn:r")));
    const NodePtr literal(new Literal(QStringLiteral("l")));

    QTest::newRow("property-unhandled") << property << QStringList() << QStringList{"property", "resource", "node"};
    QTest::newRow("property-handled-as-resource") << property << QStringList{"resource"} << QStringList{"property", "resource"};
    // Both names would answer true, but property is asked first, so resource must not be reached.
    QTest::newRow("property-handled") << property << QStringList{"property", "resource"} << QStringList{"property"};
    QTest::newRow("sequence-unhandled") << sequence << QStringList() << QStringList{"sequence", "resource", "node"};
    QTest::newRow("sequence-handled") << sequence << QStringList{"sequence"} << QStringList{"sequence"};
    QTest::newRow("resource-unhandled") << resource << QStringList() << QStringList{"resource", "node"};
    QTest::newRow("literal-unhandled") << literal << QStringList() << QStringList{"literal", "node"};
    QTest::newRow("literal-handled") << literal << QStringList{"literal"} << QStringList{"literal"};
}

void TestNode::visitorFallback()
{
    QFETCH(NodePtr, node);
    QFETCH(QStringList, handled);
    QFETCH(QStringList, calls);
    RecordingVisitor visitor;
    visitor.handled = handled;
    visitor.visit(node);
    QCOMPARE(visitor.calls, calls);
    for (unsigned int id : std::as_const(visitor.ids))
        QCOMPARE(id, node->id()); // the same node all the way down
    visitor.visit(NodePtr()); // nothing to visit, nothing happens
    QCOMPARE(visitor.calls, calls);
}

void TestNode::statementBasics()
{
    const Statement null;
    QVERIFY(null.isNull());
    QVERIFY(null.asString().isNull());
    // The pointer itself is set even for a null statement and leads to a null resource, so results
    // can be chained without testing the pointer.
    QVERIFY(null.asResource()->isNull());
    QVERIFY(null == Statement());

    Model model;
    const ResourcePtr subject = model.createResource(QStringLiteral("urn:s"));
    const PropertyPtr predicate = model.createProperty(QStringLiteral("urn:p"));
    const ResourcePtr target = model.createResource(QStringLiteral("urn:o"));
    const StatementPtr toResource = model.addStatement(subject, predicate, target);
    QVERIFY(!toResource->isNull());
    // A resource object has no text: asString is not the object's URI.
    QVERIFY(toResource->asString().isNull());
    QCOMPARE(toResource->asResource()->uri(), QStringLiteral("urn:o"));
    QCOMPARE(toResource->subject()->uri(), QStringLiteral("urn:s"));
    QCOMPARE(toResource->predicate()->uri(), QStringLiteral("urn:p"));
    QVERIFY(toResource->object()->isResource());

    const StatementPtr toLiteral = model.addStatement(subject, predicate, model.createLiteral(QStringLiteral("text")));
    QCOMPARE(toLiteral->asString(), QStringLiteral("text"));
    // The object is a literal, so asking for a resource gives a null one rather than a converted
    // value.
    QVERIFY(toLiteral->asResource()->isNull());
    QVERIFY(!(*toLiteral == *toResource));
    // A statement put together by hand from the same three nodes equals the one the model
    // returned.
    QVERIFY(*toLiteral == Statement(subject, predicate, toLiteral->object()));
}

void TestNode::lifetimeAfterModelIsGone()
{
    ResourcePtr resource;
    StatementPtr statement;
    // Created outside the model, so it can still serve for queries once the model is gone.
    const PropertyPtr title(new Property(QStringLiteral("urn:title")));
    {
        Model model;
        resource = model.createResource(QStringLiteral("urn:r"));
        statement = model.addStatement(resource, title, model.createLiteral(QStringLiteral("t")));
        // Shows that the lookup works while the model lives; otherwise the empty answers below
        // would prove nothing.
        QCOMPARE(resource->property(title)->asString(), QStringLiteral("t"));
    }
    // Nodes refer to their model weakly: with the last handle gone, so is the graph.
    QVERIFY(resource->model().isEmpty());
    QVERIFY(!resource->hasProperty(title));
    QVERIFY(resource->property(title)->isNull());
    QVERIFY(resource->properties(title).isEmpty());
    // The URI belongs to the node and not to the graph, so it outlives the model.
    QCOMPARE(resource->uri(), QStringLiteral("urn:r"));

    QVERIFY(!statement->isNull()); // it still has its ids
    // The ids alone cannot be turned back into nodes without the model, so each part comes back as
    // a null node behind a valid pointer.
    QVERIFY(statement->subject()->isNull());
    QVERIFY(statement->predicate()->isNull());
    QVERIFY(statement->object()->isNull());
    QVERIFY(statement->asResource()->isNull());
    QVERIFY(statement->asString().isNull());

    // A null or model-less resource answers the same way.
    QVERIFY(Resource().model().isEmpty());
    QVERIFY(Resource().property(title)->isNull());
    QVERIFY(Resource(QStringLiteral("urn:free")).properties(title).isEmpty());
}

// The counterpart of lifetimeAfterModelIsGone: the same kind of lookup must still succeed when a
// wrapper was made before the last Model handle went away.
void TestNode::wrapperKeepsModelAlive()
{
    const PropertyPtr title(new Property(QStringLiteral("urn:title")));
    ResourceWrapper wrapper;
    QVERIFY(wrapper.isNull());
    // A wrapper without a resource still hands out a pointer that can be dereferenced; the next
    // line asks the same of one built from a null pointer.
    QVERIFY(wrapper.resource());
    QVERIFY(ResourceWrapper(ResourcePtr()).resource()->isNull());
    {
        Model model;
        const ResourcePtr resource = model.createResource(QStringLiteral("urn:r"));
        model.addStatement(resource, title, model.createLiteral(QStringLiteral("kept")));
        wrapper = ResourceWrapper(resource);
    }
    QVERIFY(!wrapper.isNull());
    QCOMPARE(wrapper.resource()->property(title)->asString(), QStringLiteral("kept"));
    const ResourceWrapper copy(wrapper);
    // Leaves copy as the last holder of the model, so the copy must have a reference of its own.
    wrapper = ResourceWrapper();
    QCOMPARE(copy.resource()->property(title)->asString(), QStringLiteral("kept"));
}

// The generated main creates a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestNode)
#include "tst_node.moc"
