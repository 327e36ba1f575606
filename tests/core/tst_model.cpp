/*
 * Checks the text dumps that the feed model classes write through debugInfo(), the date format
 * used in them, and equality and nullness of PersonImpl. Small subclasses of the abstract model
 * classes answer each accessor from a public field, so a test sets a few fields and compares the
 * whole dump with a literal. Line order, omitted values and the nesting of objects are therefore
 * all fixed by these strings. The date function is also compared with QDateTime over its full
 * range.
 */
#include <varnel/core/category.h>
#include <varnel/core/datetools.h>
#include <varnel/core/enclosure.h>
#include <varnel/core/feed.h>
#include <varnel/core/image.h>
#include <varnel/core/item.h>
#include <varnel/core/personimpl.h>

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

using namespace Varnel;

namespace {

// Does not override debugInfo(), so the dump under test is the inherited one and sees these values
// through the accessors alone. The defaults, null strings and zero sizes, stand for "not given".
struct TestImage : Image
{
    // TestFeed sets this to keep its pictures out of the dump. A TestImage made directly is not
    // null, even with all its fields empty.
    bool null = false;
    QString u, t, l, d;
    uint w = 0, h = 0;
    bool isNull() const override { return null; }
    QString url() const override { return u; }
    QString title() const override { return t; }
    QString link() const override { return l; }
    QString description() const override { return d; }
    uint width() const override { return w; }
    uint height() const override { return h; }
};

// The length is signed and the duration is not, as in the accessors they override. Zero means "not
// given" for both.
struct TestEnclosure : Enclosure
{
    QString u, t, ty;
    int len = 0;
    uint dur = 0;
    bool isNull() const override { return false; }
    QString url() const override { return u; }
    QString title() const override { return t; }
    QString type() const override { return ty; }
    int length() const override { return len; }
    uint duration() const override { return dur; }
};

struct TestCategory : Category
{
    QString te, s, l;
    bool isNull() const override { return false; }
    QString term() const override { return te; }
    QString scheme() const override { return s; }
    QString label() const override { return l; }
};

// Empty pointers and maps are returned for what these dumps do not show, so an item needs no
// parsed document behind it.
struct TestItem : Item
{
    QString i, t, l, d, c, lang, cl, cf, cp;
    uint pub = 0, upd = 0;
    // Here -1 means that no count is known, and the dump leaves the line out. Zero cannot serve
    // for that, as it is a valid count which does get printed.
    int count = -1;
    QList<PersonPtr> people;
    QList<EnclosurePtr> encl;
    QList<CategoryPtr> cats;
    SpecificItemPtr specificItem() const override { return {}; }
    QString title() const override { return t; }
    QString link() const override { return l; }
    QString description() const override { return d; }
    QString content() const override { return c; }
    uint datePublished() const override { return pub; }
    uint dateUpdated() const override { return upd; }
    QString id() const override { return i; }
    QList<PersonPtr> authors() const override { return people; }
    QString language() const override { return lang; }
    QList<EnclosurePtr> enclosures() const override { return encl; }
    QList<CategoryPtr> categories() const override { return cats; }
    int commentsCount() const override { return count; }
    QString commentsLink() const override { return cl; }
    QString commentsFeed() const override { return cf; }
    QString commentPostUri() const override { return cp; }
    QMultiMap<QString, QDomElement> additionalProperties() const override { return {}; }
};

struct TestFeed : Feed
{
    QString t, l, d, lang, copy;
    QList<ItemPtr> itemList;
    QList<CategoryPtr> cats;
    QList<PersonPtr> people;
    // Held as TestImage and not as ImagePtr, so that a test can still write to the fields; image()
    // and icon() convert the pointers when they return them.
    QSharedPointer<TestImage> img = QSharedPointer<TestImage>::create();
    QSharedPointer<TestImage> ico = QSharedPointer<TestImage>::create();
    // Both pictures exist from the start but count as null. Without this, even an empty feed would
    // print two empty image blocks, and emptyDumps would fail.
    TestFeed() { img->null = true; ico->null = true; }
    SpecificDocumentPtr specificDocument() const override { return {}; }
    QList<ItemPtr> items() const override { return itemList; }
    QList<CategoryPtr> categories() const override { return cats; }
    QString title() const override { return t; }
    QString link() const override { return l; }
    QString description() const override { return d; }
    ImagePtr image() const override { return img; }
    ImagePtr icon() const override { return ico; }
    QList<PersonPtr> authors() const override { return people; }
    QString language() const override { return lang; }
    QString copyright() const override { return copy; }
    QMultiMap<QString, QDomElement> additionalProperties() const override { return {}; }
};

} // namespace

class TestModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dateTimeToString_data();
    void dateTimeToString();
    void dateTimeToStringAsQDateTimeWrites();
    void emptyDumps();
    void feedDump();
    void itemDump();
    void enclosureDuration();
    void imageHeightBeforeWidth();
    void personEquality_data();
    void personEquality();
    void personImpl();
};

// Covers the ends of the range. Zero stands for "no date" and gives a null string, so one second
// past the epoch is the earliest time that can be written. The largest value falls in 2106 and
// would come out as a date before 1970 if it passed through a signed 32-bit number.
void TestModel::dateTimeToString_data()
{
    QTest::addColumn<uint>("time");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0u << QString();
    QTest::newRow("one") << 1u << QStringLiteral("Thu Jan 1 00:00:01 1970");
    QTest::newRow("may-2004") << 1084350600u << QStringLiteral("Wed May 12 08:30:00 2004");
    QTest::newRow("max") << 4294967295u << QStringLiteral("Sun Feb 7 06:28:15 2106");
}

void TestModel::dateTimeToString()
{
    QFETCH(uint, time);
    QFETCH(QString, expected);
    const QString s = Varnel::dateTimeToString(time);
    QCOMPARE(s, expected);
    // QCOMPARE takes null and empty strings as equal, so the null result for zero has to be
    // checked separately.
    QCOMPARE(s.isNull(), expected.isNull());
}

// The dump writes dates by hand; over the whole range, stepping a prime number of seconds
// so that every weekday, month end, leap day and time of day comes up, it must write what
// QDateTime writes in UTC.
void TestModel::dateTimeToStringAsQDateTimeWrites()
{
    // The day has no leading zero while hours, minutes and seconds have two digits, as in "Thu Jan
    // 1 00:00:01 1970".
    const QString format = QStringLiteral("ddd MMM d HH:mm:ss yyyy");
    int checked = 0;
    // The counter is 64 bits wide on purpose: a 32-bit one would wrap around before it could
    // exceed 0xffffffff, and the loop would not end.
    for (quint64 t = 1; t <= 0xffffffffu; t += 86399 * 7 + 3607) {
        const QString expected = QDateTime::fromSecsSinceEpoch(qint64(t), QTimeZone::utc()).toString(format);
        const QString actual = Varnel::dateTimeToString(uint(t));
        // Compared by hand so that the failure message can name the time in question as well as
        // both strings.
        if (actual != expected)
            QFAIL(qPrintable(QStringLiteral("%1: %2, not %3").arg(t).arg(actual, expected)));
        ++checked;
    }
    // Steps over the days around the end of February. The first three are the start and the last
    // second of 29 February 2000 and the start of 1 March. The next two are the last second of 28
    // February 2100 and the start of 1 March, because 2100 is not a leap year.
    for (const uint t : {951782400u, 951868799u, 951868800u, 4107542399u, 4107542400u, 4294967295u})
        QCOMPARE(Varnel::dateTimeToString(t),
                 QDateTime::fromSecsSinceEpoch(qint64(t), QTimeZone::utc()).toString(format));
    // Guards against a loop that hardly runs and so proves nothing; with the present step it makes
    // 7060 passes.
    QVERIFY(checked > 6000);
}

// Values that are not set produce no line at all, not even an empty one, so only the begin and end
// lines remain. The dashes of # signs pad these lines and are part of the expected text.
void TestModel::emptyDumps()
{
    TestFeed feed;
    QCOMPARE(feed.debugInfo(), QStringLiteral("# Feed begin ######################\n"
                                              "# Feed end ########################\n"));
    TestItem item;
    QCOMPARE(item.debugInfo(), QStringLiteral("# Item begin ######################\n"
                                              "# Item end ########################\n"));
    TestImage image;
    QCOMPARE(image.debugInfo(), QStringLiteral("# Image begin #####################\n"
                                               "# Image end #######################\n"));
    TestEnclosure enclosure;
    QCOMPARE(enclosure.debugInfo(), QStringLiteral("# Enclosure begin #################\n"
                                                   "# Enclosure end ###################\n"));
    TestCategory category;
    QCOMPARE(category.debugInfo(), QStringLiteral("# Category begin ##################\n"
                                                  "# Category end ####################\n"));
    // A default-constructed person is null, yet asking it for a dump directly still gives the
    // begin and end lines.
    PersonImpl person;
    QCOMPARE(person.debugInfo(), QStringLiteral("# Person begin ####################\n"
                                                "# Person end ######################\n"));
}

// Sets every value that the feed dump prints and checks their order. Nested objects appear as
// complete blocks of their own before the end line of the feed.
void TestModel::feedDump()
{
    TestFeed feed;
    feed.t = QStringLiteral("T");
    feed.l = QStringLiteral("L");
    feed.d = QStringLiteral("<b>D</b>");
    feed.copy = QStringLiteral("C");
    feed.lang = QStringLiteral("en");
    feed.people.append(PersonPtr(new PersonImpl(QStringLiteral("N"), QStringLiteral("U"), QStringLiteral("E"))));
    // Kept as a TestCategory pointer until its fields are filled, since the CategoryPtr stored in
    // the list gives no access to them.
    auto cat = QSharedPointer<TestCategory>::create();
    cat->te = QStringLiteral("t");
    cat->s = QStringLiteral("s");
    cat->l = QStringLiteral("l");
    feed.cats.append(cat);
    // Image and icon are both printed as an "Image" block with nothing to label them. Giving one
    // only a url and the other only a title makes it visible that the image comes first.
    feed.img->null = false;
    feed.img->u = QStringLiteral("i");
    feed.ico->null = false;
    feed.ico->t = QStringLiteral("ic");
    // An item with nothing set still adds its begin and end lines, so the number of items can be
    // read from the dump.
    feed.itemList.append(QSharedPointer<TestItem>::create());

    QCOMPARE(feed.debugInfo(), QStringLiteral(
        "# Feed begin ######################\n"
        "title: #T#\n"
        "link: #L#\n"
        "description: #<b>D</b>#\n"
        "copyright: #C#\n"
        "language: #en#\n"
        "# Person begin ####################\n"
        "name: #N#\n"
        "uri: #U#\n"
        "email: #E#\n"
        "# Person end ######################\n"
        "# Category begin ##################\n"
        "term: #t#\n"
        "scheme: #s#\n"
        "label: #l#\n"
        "# Category end ####################\n"
        "# Image begin #####################\n"
        "url: #i#\n"
        "# Image end #######################\n"
        "# Image begin #####################\n"
        "title: #ic#\n"
        "# Image end #######################\n"
        "# Item begin ######################\n"
        "# Item end ########################\n"
        "# Feed end ########################\n"));
}

// Fills all the printed values of an item. The two dates are ones already used in
// dateTimeToString_data, so their text form is known from there.
void TestModel::itemDump()
{
    TestItem item;
    item.i = QStringLiteral("id1");
    item.t = QStringLiteral("T");
    item.l = QStringLiteral("L");
    item.d = QStringLiteral("D");
    item.c = QStringLiteral("C");
    item.pub = 1084350600;
    item.upd = 1;
    item.lang = QStringLiteral("de");
    // Only the name is given, so the nested block must leave out uri and email, just as the item
    // leaves out its own empty values.
    item.people.append(PersonPtr(new PersonImpl(QStringLiteral("N"), QString(), QString())));
    auto cat = QSharedPointer<TestCategory>::create();
    cat->te = QStringLiteral("c");
    item.cats.append(cat);
    auto enc = QSharedPointer<TestEnclosure>::create();
    enc->u = QStringLiteral("u");
    item.encl.append(enc);
    // No comments at all is still a known count, so "commentsCount: #0#" has to appear.
    item.count = 0;
    item.cl = QStringLiteral("CL");
    item.cf = QStringLiteral("CF");
    item.cp = QStringLiteral("CP");

    QCOMPARE(item.debugInfo(), QStringLiteral(
        "# Item begin ######################\n"
        "id: #id1#\n"
        "title: #T#\n"
        "link: #L#\n"
        "description: #D#\n"
        "content: #C#\n"
        "datePublished: #Wed May 12 08:30:00 2004#\n"
        "dateUpdated: #Thu Jan 1 00:00:01 1970#\n"
        "language: #de#\n"
        "# Person begin ####################\n"
        "name: #N#\n"
        "# Person end ######################\n"
        "# Category begin ##################\n"
        "term: #c#\n"
        "# Category end ####################\n"
        "# Enclosure begin #################\n"
        "url: #u#\n"
        "# Enclosure end ###################\n"
        "commentsCount: #0#\n"
        "commentsLink: #CL#\n"
        "commentsFeed: #CF#\n"
        "commentPostUri: #CP#\n"
        "# Item end ########################\n"));

    // Only -1 suppresses the line. Another negative number, such as the -7 below, is printed as it
    // is, so a test for "less than zero" in the dump would fail here.
    item.count = -1;
    QVERIFY(!item.debugInfo().contains(QLatin1String("commentsCount")));
    item.count = -7;
    QVERIFY(item.debugInfo().contains(QLatin1String("commentsCount: #-7#\n")));
}

void TestModel::enclosureDuration()
{
    TestEnclosure e;
    e.u = QStringLiteral("http://example.org/a.mp3");
    e.ty = QStringLiteral("audio/mpeg");
    // Printed in seconds and again split up: 3725 = 1 * 3600 + 2 * 60 + 5, which gives 1:2:5
    // without leading zeros. Title and length are still unset and leave no line.
    e.dur = 3725;
    QCOMPARE(e.debugInfo(), QStringLiteral(
        "# Enclosure begin #################\n"
        "url: #http://example.org/a.mp3#\n"
        "type: #audio/mpeg#\n"
        "duration: #3725 (1:2:5)#\n"
        "# Enclosure end ###################\n"));
    // Shows that the length is left out only when it is zero, as a negative one is printed.
    // Setting the duration back to zero removes its line, and the title now stands between url and
    // type.
    e.len = -3;
    e.dur = 0;
    e.t = QStringLiteral("T");
    QCOMPARE(e.debugInfo(), QStringLiteral(
        "# Enclosure begin #################\n"
        "url: #http://example.org/a.mp3#\n"
        "title: #T#\n"
        "type: #audio/mpeg#\n"
        "length: #-3#\n"
        "# Enclosure end ###################\n"));
}

// The dump writes the height first, although the accessors have width first. The two numbers
// differ, so swapped values would be noticed as well as swapped lines.
void TestModel::imageHeightBeforeWidth()
{
    TestImage img;
    img.u = QStringLiteral("u");
    img.t = QStringLiteral("t");
    img.l = QStringLiteral("l");
    img.d = QStringLiteral("d");
    img.w = 88;
    img.h = 31;
    QCOMPARE(img.debugInfo(), QStringLiteral(
        "# Image begin #####################\n"
        "url: #u#\n"
        "title: #t#\n"
        "link: #l#\n"
        "description: #d#\n"
        "height: #31#\n"
        "width: #88#\n"
        "# Image end #######################\n"));
}

// Each unequal row changes a single field, so a comparison that skipped that field would fail in
// that row. Two of them change only letter case, which has to count as a difference, even in the
// uri.
void TestModel::personEquality_data()
{
    QTest::addColumn<QStringList>("a");
    QTest::addColumn<QStringList>("b");
    QTest::addColumn<bool>("equal");
    // The order name, uri, email matters, because the test passes the entries to the PersonImpl
    // constructor by position.
    const QStringList jane{QStringLiteral("Jane"), QStringLiteral("http://example.org/jane"), QStringLiteral("jane@example.org")};
    QTest::newRow("same") << jane << jane << true;
    QTest::newRow("uri-case") << jane
                              << QStringList{QStringLiteral("Jane"), QStringLiteral("http://example.org/JANE"), QStringLiteral("jane@example.org")}
                              << false;
    QTest::newRow("email-differs") << jane
                                   << QStringList{QStringLiteral("Jane"), QStringLiteral("http://example.org/jane"), QStringLiteral("j@example.org")}
                                   << false;
    QTest::newRow("name-case") << jane
                               << QStringList{QStringLiteral("jane"), QStringLiteral("http://example.org/jane"), QStringLiteral("jane@example.org")}
                               << false;
}

void TestModel::personEquality()
{
    QFETCH(QStringList, a);
    QFETCH(QStringList, b);
    QFETCH(bool, equal);
    const PersonImpl pa(a.at(0), a.at(1), a.at(2));
    const PersonImpl pb(b.at(0), b.at(1), b.at(2));
    // Compared in both directions, since equality must not depend on which person stands on the
    // left.
    QCOMPARE(pa == pb, equal);
    QCOMPARE(pb == pa, equal);
}

// Nullness tells how a person was made, not what it holds: the default constructor gives a null
// one, while three null strings give one that is not null. The two still compare equal, so
// operator== cannot be used to test for null.
void TestModel::personImpl()
{
    const PersonImpl null;
    QVERIFY(null.isNull());
    const PersonImpl empty{QString(), QString(), QString()};
    QVERIFY(!empty.isNull());
    QVERIFY(empty == null);
    // Three different values, so that a mix-up between constructor arguments and accessors cannot
    // go unnoticed.
    const PersonImpl p(QStringLiteral("n"), QStringLiteral("u"), QStringLiteral("e"));
    QCOMPARE(p.name(), QStringLiteral("n"));
    QCOMPARE(p.uri(), QStringLiteral("u"));
    QCOMPARE(p.email(), QStringLiteral("e"));
}

// Starts the tests with a QCoreApplication, as the model needs no GUI. The moc include that
// follows supplies the meta-object code for TestModel, without which the program would not link.
QTEST_GUILESS_MAIN(TestModel)
#include "tst_model.moc"
