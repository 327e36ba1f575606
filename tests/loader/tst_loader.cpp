/*
 * Drives a Loader from creation to its own deletion with retrievers that deliver canned bytes, and
 * checks what its completion signal reports. The parser and mapper registered before the first
 * test turn a loadertest document into a feed whose title and link can be compared. Retrievers
 * note what is done to them in logs that outlive them, and receivers copy the results during the
 * signal, because the Loader is gone soon after it. For the same reason the tests watch the Loader
 * through a QPointer or leave it alone once a load has finished.
 */
#include <varnel/core/abstractparser.h>
#include <varnel/core/documentsource.h>
#include <varnel/core/feed.h>
#include <varnel/core/mapper.h>
#include <varnel/core/parseoutcome.h>
#include <varnel/core/parsercollection.h>
#include <varnel/core/specificdocument.h>
#include <varnel/loader/dataretriever.h>
#include <varnel/loader/loader.h>

#include <QDomDocument>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace Varnel;

namespace {

// A format of the test's own, so that loading works end to end without the real
// parsers: <loadertest title="..."/> is a feed; valid="no" makes it invalid.
class TestDocument : public SpecificDocument
{
public:
    TestDocument(const QDomElement &root, const QString &url) : root(root), url(url) {}
    bool accept(DocumentVisitor *) override { return false; }
    // Only the exact value "no" makes the document invalid. A missing attribute reads as an empty
    // string, so a bare <loadertest/> counts as valid.
    bool isValid() const override { return root.attribute(QStringLiteral("valid")) != QLatin1String("no"); }
    QString debugInfo() const override { return QString(); }

    QDomElement root;
    QString url;
};

// A view onto the parsed document: title and link are read from it on demand, and the shared
// pointer keeps it alive as long as the feed.
class TestFeed : public Feed
{
public:
    explicit TestFeed(SpecificDocumentPtr doc) : doc(doc) {}
    SpecificDocumentPtr specificDocument() const override { return doc; }
    QList<ItemPtr> items() const override { return {}; }
    QList<CategoryPtr> categories() const override { return {}; }
    QString title() const override { return testDocument()->root.attribute(QStringLiteral("title")); }
    // The URL the Loader built the document source with.
    QString link() const override { return testDocument()->url; }
    QString description() const override { return QString(); }
    ImagePtr image() const override { return ImagePtr(); }
    ImagePtr icon() const override { return ImagePtr(); }
    QList<PersonPtr> authors() const override { return {}; }
    QString language() const override { return QString(); }
    QString copyright() const override { return QString(); }
    QMultiMap<QString, QDomElement> additionalProperties() const override { return {}; }

private:
    // The unchecked cast holds because TestMapper is registered together with TestParser, whose
    // parse() creates nothing but TestDocument. Pairing the mapper with another parser would break
    // it.
    const TestDocument *testDocument() const { return static_cast<const TestDocument *>(doc.data()); }
    SpecificDocumentPtr doc;
};

class TestParser : public AbstractParser
{
public:
    bool accept(const DocumentSource &source) const override
    {
        // Without a root element the tag name is empty, so the parser declines. It declines an
        // <html> root as well, which the NoParserAccepted rows of completion_data() depend on.
        return source.asDomDocument().documentElement().tagName() == QLatin1String("loadertest");
    }
    SpecificDocumentPtr parse(const DocumentSource &source) const override
    {
        // The source's URL is handed on here so that it comes out again as the feed's link(),
        // where completion() compares it with the URL given to loadFrom().
        return SpecificDocumentPtr(new TestDocument(source.asDomDocument().documentElement(), source.url()));
    }
    QString format() const override { return QStringLiteral("loadertest"); }
};

class TestMapper : public Mapper<Feed>
{
public:
    FeedPtr map(SpecificDocumentPtr doc) const override { return FeedPtr(new TestFeed(doc)); }
};

// What happened to one retriever, kept outside it because the Loader deletes it.
struct RetrieverLog
{
    int retrieveCalls = 0;
    int abortCalls = 0;
    // Set by the retriever's destructor, so a test can tell a deleted retriever from one that was
    // left alone.
    bool destroyed = false;
    QUrl url;
};

// Reports the given outcome from within retrieve() or, when asynchronous, from the
// event loop.
class TestRetriever : public DataRetriever
{
    Q_OBJECT

public:
    // The log is borrowed and must outlive the retriever, whose destructor still writes to it. The
    // tests declare it as a local before the Loader is given the retriever.
    TestRetriever(RetrieverLog *log, const QByteArray &data, bool success, int code, bool asynchronous)
        : log(log), data(data), success(success), code(code), asynchronous(asynchronous)
    {
    }
    ~TestRetriever() override { log->destroyed = true; }

    void retrieve(const QUrl &url) override
    {
        // The log is filled in before anything is reported. In the synchronous case the retriever
        // may already be deleted when report() returns, so no member may be touched after that
        // call.
        ++log->retrieveCalls;
        log->url = url;
        // Qt drops a queued call when its target object is destroyed. Deleting the retriever
        // therefore cancels the report, which abortWhileLoading() and
        // destructionDeletesRetrieverWithoutAbort() depend on.
        if (asynchronous)
            QMetaObject::invokeMethod(this, &TestRetriever::report, Qt::QueuedConnection);
        else
            report();
    }
    // Returned whatever the success flag says, so a row can combine a successful fetch with code
    // 200.
    int errorCode() const override { return code; }
    // Counts the call and cancels nothing. A report already queued is stopped only by destroying
    // the retriever.
    void abort() override { ++log->abortCalls; }

private:
    // Emits its own member, as most retrievers do, although the Loader deletes the
    // retriever during the emission.
    void report() { Q_EMIT dataRetrieved(data, success); }

    RetrieverLog *log;
    QByteArray data;
    bool success;
    int code;
    bool asynchronous;
};

// A retriever that fails and says why, and records what the next poll needs.
class WordyRetriever : public DataRetriever
{
public:
    WordyRetriever(const QString &words, const PollState &state) : words(words), state(state) {}
    // Reports the failure from inside retrieve(), so the whole load is over when loadFrom()
    // returns.
    void retrieve(const QUrl &) override { Q_EMIT dataRetrieved(QByteArray(), false); }
    // Expected in the message only when errorString() is empty: "retrieval failed (retriever error
    // -7)".
    int errorCode() const override { return -7; }
    QString errorString() const override { return words; }
    PollState pollState() const override { return state; }
    void abort() override {}

private:
    QString words;
    PollState state;
};

// Records every completion together with what the Loader offered during it.
class Receiver : public QObject
{
    Q_OBJECT

public:
    // A snapshot of the signal's arguments and of the Loader's getters, taken while the Loader
    // still exists. The tests read it after the Loader has been deleted.
    struct Completion
    {
        FeedPtr feed;
        ErrorCode status = NoError;
        ErrorCode errorCode = NoError;
        int retrieverError = 0;
        QUrl discovered;
        ParseOutcome outcome;
    };
    QList<Completion> completions;

public Q_SLOTS:
    // The argument types are written with their namespace because completeSlot finds this slot by
    // its signature text, not by its C++ type.
    void onComplete(Varnel::Loader *loader, Varnel::FeedPtr feed, Varnel::ErrorCode status)
    {
        Completion c;
        c.feed = feed;
        c.status = status;
        c.errorCode = loader->errorCode();
        c.retrieverError = loader->retrieverError();
        c.discovered = loader->discoveredFeedURL();
        c.outcome = loader->outcome();
        completions.append(c);
    }

    // For queued connections, where the loader pointer arrives dangling.
    void onQueuedComplete(Varnel::Loader *, Varnel::FeedPtr feed, Varnel::ErrorCode status)
    {
        // Only the arguments are copied, as the Loader may not be read here. The remaining fields
        // keep their defaults, so an errorCode of NoError in such an entry says nothing about the
        // load.
        Completion c;
        c.feed = feed;
        c.status = status;
        completions.append(c);
    }
};

// Does one of the things an application may do from the completion slot, every time the
// slot is called (a Loader that emitted twice would be acted on twice).
class ActingReceiver : public QObject
{
    Q_OBJECT

public:
    // The order must match the actions array in actionInCompletionSlot_data(), which uses these
    // values as indexes and loops from Abort to ReadResults.
    enum Action { Abort, Delete, LoadAgain, ReadResults };

    ActingReceiver(Action action, RetrieverLog *againLog) : action(action), againLog(againLog) {}

    Action action;
    RetrieverLog *againLog;
    // Stays null unless the action is LoadAgain. The test deletes it at the end, since the Loader
    // is expected to refuse it.
    TestRetriever *again = nullptr;
    int calls = 0;
    ErrorCode status = NoError;
    ErrorCode errorCode = NoError;
    // Starts at -1 so that a value never read differs from both 0 and the 404 the test expects.
    int retrieverError = -1;
    QString message;

public Q_SLOTS:
    void onComplete(Varnel::Loader *loader, Varnel::FeedPtr, Varnel::ErrorCode status)
    {
        // Guards against endless recursion in a Loader that re-emits from abort().
        if (++calls > 3)
            return;
        // Everything needed from the Loader is read before the action, because Delete destroys it
        // and nothing may be read from it afterwards.
        this->status = status;
        errorCode = loader->errorCode();
        retrieverError = loader->retrieverError();
        switch (action) {
        case Abort:
            // The Loader has already reported at this point, so this abort must not cause a second
            // signal. The test checks that calls stays at 1.
            loader->abort();
            break;
        case Delete:
            delete loader;
            break;
        case LoadAgain:
            // The retriever is synchronous, so a Loader that took it would call retrieve() at once
            // and the count in againLog would show it.
            again = new TestRetriever(againLog, "<loadertest title=\"again\"/>", true, 0, false);
            loader->loadFrom(QUrl(QStringLiteral("http://example.com/again")), again);
            break;
        case ReadResults:
            // The result is dropped on purpose: the call only shows that the getter can be used
            // during the signal. The message read next is compared by the test.
            loader->discoveredFeedURL();
            message = loader->outcome().errorMessage();
            break;
        }
    }
};

// SLOT() turns the signature into text that is matched at run time, so a mismatch compiles and
// merely leaves the slot unconnected. Keep it in step with the slot declared in Receiver.
const char *const completeSlot = SLOT(onComplete(Varnel::Loader*,Varnel::FeedPtr,Varnel::ErrorCode));

// At file scope because a Qt message handler is a plain function and cannot carry state of its
// own.
QList<QPair<QString, QString>> s_logged;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Other message types are dropped while this handler is installed, as nothing is passed on to
    // the previous one.
    if (type == QtDebugMsg)
        s_logged.append({QString::fromLatin1(context.category), message});
}

} // namespace

class TstLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls these slots by itself: initTestCase() once before the others, and a test that
    // has a _data() partner once for each row.
    void initTestCase();
    void meta();
    void completion_data();
    void completion();
    void abortRightAfterCreate();
    void abortWhileLoading();
    void secondLoadFromIsIgnored();
    void queuedConnection();
    void destructionDeletesRetrieverWithoutAbort();
    void retrieverErrorDebugLine();
    void retrieverWordsAndPollState_data();
    void retrieverWordsAndPollState();
    void sourceMode_data();
    void sourceMode();
    void actionInCompletionSlot_data();
    void actionInCompletionSlot();
};

void TstLoader::initTestCase()
{
    // The registration lasts for the whole run. Without it the loadertest documents in the later
    // tests would end in NoParserAccepted instead of giving a feed.
    QVERIFY(parserCollection()->registerParser(new TestParser, new TestMapper));
}

void TstLoader::meta()
{
    QCOMPARE(Loader::staticMetaObject.className(), "Varnel::Loader");
    QCOMPARE(DataRetriever::staticMetaObject.className(), "Varnel::DataRetriever");
    // indexOfSignal() compares signature text and returns -1 when nothing matches. Connections
    // made with SIGNAL() and SLOT() depend on the same text, namespaces included.
    const int signal = Loader::staticMetaObject.indexOfSignal(
        "loadingComplete(Varnel::Loader*,Varnel::FeedPtr,Varnel::ErrorCode)");
    QVERIFY(signal >= 0);
    QVERIFY(DataRetriever::staticMetaObject.indexOfSignal("dataRetrieved(QByteArray,bool)") >= 0);

    // Creating a Loader registers the argument types for queued connections.
    Loader::create()->abort();
    QVERIFY(QMetaType::fromName("Varnel::Loader*").isValid());
    // FeedPtr is an alias, so it has to be found under the name of the template type it stands
    // for.
    QCOMPARE(QMetaType::fromName("QSharedPointer<Varnel::Feed>"), QMetaType::fromType<FeedPtr>());
    QCOMPARE(QMetaType::fromName("Varnel::ErrorCode"), QMetaType::fromType<ErrorCode>());
}

// Each case is added twice, synchronous and asynchronous, with the same expected results, since
// the timing of the report must not change the outcome.
void TstLoader::completion_data()
{
    QTest::addColumn<bool>("asynchronous");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("retrieverError");
    QTest::addColumn<QString>("discovered");
    QTest::addColumn<QString>("message"); // a regular expression

    const QByteArray feed = "<loadertest title=\"Hello\"/>";
    const QByteArray invalid = "<loadertest valid=\"no\"/>";
    const QByteArray htmlPage = "<html><head><title>Blog</title>"
                                "<link rel=\"alternate\" type=\"application/rss+xml\" href=\"/feed.rss\">"
                                "</head><body><p>Hi<br></body></html>";
    const QByteArray xhtmlPage = "<html><head><title>Blog</title>"
                                 "<link rel=\"alternate\" type=\"application/rss+xml\" href=\"feed.rss\"/>"
                                 "</head><body/></html>";

    for (bool async : {false, true}) {
        const char *mode = async ? "async " : "sync ";
        // The second part is wrapped in QByteArray because two plain C strings cannot be joined
        // with +.
        QTest::newRow(QByteArray(mode + QByteArray("feed")).constData())
            << async << feed << true << 0 << int(NoError) << "Hello" << 0 << QString() << QString();
        QTest::newRow(QByteArray(mode + QByteArray("invalid document")).constData())
            << async << invalid << true << 0 << int(InvalidDocument) << QString() << 0 << QString()
            << "invalid document: not a valid loadertest document";
        QTest::newRow(QByteArray(mode + QByteArray("html page links a feed")).constData())
            << async << htmlPage << true << 0 << int(NotXml) << QString() << 0
            << "http://example.com/feed.rss" << "not XML: line 1, column \\d+: .+";
        QTest::newRow(QByteArray(mode + QByteArray("xhtml page links a feed")).constData())
            << async << xhtmlPage << true << 0 << int(NoParserAccepted) << QString() << 0
            << "http://example.com/blog/feed.rss" << "no parser accepted the document \\(root element <html>\\)";
        // A page on the web is never taken to a local file.
        QTest::newRow(QByteArray(mode + QByteArray("html page links a local file")).constData())
            << async << QByteArray(htmlPage).replace("/feed.rss", "file:///etc/passwd") << true << 0
            << int(NotXml) << QString() << 0 << QString() << "not XML: .+";
        QTest::newRow(QByteArray(mode + QByteArray("xml without feed link")).constData())
            << async << QByteArray("<html><body/></html>") << true << 0 << int(NoParserAccepted)
            << QString() << 0 << QString() << "no parser accepted the document.*";
        // A failed fetch is not searched for links, whatever it delivered.
        QTest::newRow(QByteArray(mode + QByteArray("404")).constData())
            << async << htmlPage << false << 404 << int(RetrievalFailed) << QString() << 404 << QString()
            << "retrieval failed \\(retriever error 404\\)";
        // The code is passed on unchanged even when the load succeeds: the status is NoError while
        // retrieverError() gives 200.
        QTest::newRow(QByteArray(mode + QByteArray("retriever code on success")).constData())
            << async << feed << true << 200 << int(NoError) << "Hello" << 200 << QString() << QString();
    }
}

void TstLoader::completion()
{
    QFETCH(bool, asynchronous);
    QFETCH(QByteArray, data);
    QFETCH(bool, success);
    QFETCH(int, code);
    QFETCH(int, status);
    QFETCH(QString, title);
    QFETCH(int, retrieverError);
    QFETCH(QString, discovered);
    QFETCH(QString, message);

    // Turns any warning printed during the row into a failure, including the one Qt prints when a
    // text-based connection finds no matching slot.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

    Receiver receiver;
    RetrieverLog log;
    // The directory in the path matters: it is what makes "feed.rss" and "/feed.rss" resolve to
    // different addresses.
    const QUrl url(QStringLiteral("http://example.com/blog/index.html"));
    // QPointer becomes null when the Loader is deleted, which is how the test sees the deletion
    // without touching freed memory.
    QPointer<Loader> loader = Loader::create(&receiver, completeSlot);
    loader->loadFrom(url, new TestRetriever(&log, data, success, code, asynchronous));

    if (asynchronous) {
        QVERIFY(loader);
        QVERIFY(receiver.completions.isEmpty());
        // Runs the event loop until the queued report has arrived and the Loader has gone, or
        // fails after a timeout.
        QTRY_VERIFY(!loader);
    } else {
        // Completed, and gone, before loadFrom returned.
        QVERIFY(!loader);
    }

    QCOMPARE(log.retrieveCalls, 1);
    QCOMPARE(log.url, url);
    QCOMPARE(log.abortCalls, 0);
    QVERIFY(log.destroyed);

    QCOMPARE(receiver.completions.size(), 1);
    const Receiver::Completion &c = receiver.completions.first();
    QCOMPARE(int(c.status), status);
    // The status passed with the signal, errorCode() and the outcome's error() must agree. All
    // three are compared with the same expected value.
    QCOMPARE(int(c.errorCode), status);
    QCOMPARE(c.retrieverError, retrieverError);
    QCOMPARE(c.discovered.toString(), discovered);
    QCOMPARE(c.feed.isNull(), status != NoError);
    QCOMPARE(int(c.outcome.error()), status);
    // The pattern is anchored, so it must match the whole message. An empty pattern, as in the
    // successful rows, therefore demands an empty message.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(message)).match(c.outcome.errorMessage()).hasMatch(),
             qPrintable(c.outcome.errorMessage()));
    // The format is known only once a parser has accepted the document. That includes
    // InvalidDocument, where parsing took place but the result was rejected, but not NotXml or
    // NoParserAccepted.
    QCOMPARE(c.outcome.format(), status == NoError || status == InvalidDocument ? "loadertest" : "");
    if (c.feed) {
        QCOMPARE(c.feed->title(), title);
        QCOMPARE(c.feed->link(), url.url());
    }
}

void TstLoader::abortRightAfterCreate()
{
    Receiver receiver;
    QPointer<Loader> loader = Loader::create(&receiver, completeSlot);
    // There is no retriever yet, but the abort must still report LoadAborted and delete the
    // Loader. A caller waiting for the signal thus gets one here too.
    loader->abort();

    QVERIFY(!loader);
    QCOMPARE(receiver.completions.size(), 1);
    QCOMPARE(receiver.completions.first().status, LoadAborted);
    QCOMPARE(receiver.completions.first().errorCode, LoadAborted);
    QVERIFY(receiver.completions.first().feed.isNull());
    QCOMPARE(receiver.completions.first().outcome.error(), LoadAborted);
    QCOMPARE(receiver.completions.first().outcome.errorMessage(), QStringLiteral("loading aborted"));
}

void TstLoader::abortWhileLoading()
{
    Receiver receiver;
    RetrieverLog log;
    QPointer<Loader> loader = Loader::create(&receiver, completeSlot);
    loader->loadFrom(QUrl(QStringLiteral("http://example.com/")),
                     new TestRetriever(&log, "<loadertest/>", true, 0, true));
    // The event loop has not run since loadFrom(), so the retriever's report is still queued and
    // the load is certain to be unfinished.
    loader->abort();

    QVERIFY(!loader);
    QCOMPARE(log.abortCalls, 1);
    QVERIFY(log.destroyed);
    QCOMPARE(receiver.completions.size(), 1);
    QCOMPARE(receiver.completions.first().status, LoadAborted);
    QCOMPARE(receiver.completions.first().outcome.errorMessage(), QStringLiteral("loading aborted"));

    // The report the retriever had scheduled died with it.
    QCoreApplication::processEvents();
    QCOMPARE(receiver.completions.size(), 1);
}

void TstLoader::secondLoadFromIsIgnored()
{
    Receiver receiver;
    RetrieverLog first;
    RetrieverLog second;
    QPointer<Loader> loader = Loader::create(&receiver, completeSlot);
    loader->loadFrom(QUrl(QStringLiteral("http://example.com/first")),
                     new TestRetriever(&first, "<loadertest title=\"first\"/>", true, 0, true));
    // Synchronous, unlike the first one: had the Loader taken it, it would have reported "second"
    // at once, before the first retriever's queued report.
    auto *other = new TestRetriever(&second, "<loadertest title=\"second\"/>", true, 0, false);
    loader->loadFrom(QUrl(QStringLiteral("http://example.com/second")), other);

    QTRY_VERIFY(!loader);
    QCOMPARE(second.retrieveCalls, 0);
    QVERIFY(!second.destroyed);
    QCOMPARE(receiver.completions.size(), 1);
    QCOMPARE(receiver.completions.first().feed->title(), QStringLiteral("first"));
    QCOMPARE(receiver.completions.first().feed->link(), QStringLiteral("http://example.com/first"));
    // A refused retriever still belongs to the caller, so the test has to free it.
    delete other;
}

void TstLoader::queuedConnection()
{
    Receiver receiver;
    RetrieverLog log;
    Loader *loader = Loader::create();
    QVERIFY(connect(loader, &Loader::loadingComplete, &receiver, &Receiver::onQueuedComplete,
                    Qt::QueuedConnection));
    // The spy is connected directly and counts the signal as it is emitted. It shows one emission
    // while the queued slot has not run yet.
    QSignalSpy spy(loader, &Loader::loadingComplete);
    loader->loadFrom(QUrl(QStringLiteral("http://example.com/")),
                     new TestRetriever(&log, "<loadertest title=\"queued\"/>", true, 0, false));

    QCOMPARE(spy.size(), 1);
    QVERIFY(receiver.completions.isEmpty());
    QTRY_COMPARE(receiver.completions.size(), 1);
    QCOMPARE(receiver.completions.first().status, NoError);
    // The queued event holds its own copy of the shared pointer, so the feed survives the Loader
    // that produced it.
    QVERIFY(receiver.completions.first().feed);
    QCOMPARE(receiver.completions.first().feed->title(), QStringLiteral("queued"));
}

void TstLoader::destructionDeletesRetrieverWithoutAbort()
{
    RetrieverLog log;
    Loader *loader = Loader::create();
    loader->loadFrom(QUrl(QStringLiteral("http://example.com/")),
                     new TestRetriever(&log, QByteArray(), true, 0, true));
    // Deleted while the report is still queued. The retriever must go with the Loader, but abort()
    // is not called on it.
    delete loader;

    QVERIFY(log.destroyed);
    QCOMPARE(log.abortCalls, 0);
    // Gives a report that outlived its retriever the chance to run and show itself here.
    QCoreApplication::processEvents();
}

void TstLoader::retrieverWordsAndPollState_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<bool>("recordsState");
    QTest::addColumn<QString>("message");
    // The retriever's own words take the place of the error code in the message. The code appears
    // only when there are no words, as in the next row.
    QTest::newRow("words and a state") << "connection refused" << true << "retrieval failed: connection refused";
    QTest::newRow("neither") << QString() << false << "retrieval failed (retriever error -7)";
}

void TstLoader::retrieverWordsAndPollState()
{
    QFETCH(QString, words);
    QFETCH(bool, recordsState);
    QFETCH(QString, message);

    const QUrl url(QStringLiteral("http://example.com/feed"));
    PollState recorded;
    if (recordsState) {
        recorded = PollState(url);
        // 301 is the permanent redirect of HTTP, so this step moves permanentUrl() to /new and
        // makes isMovedPermanently() true.
        recorded.addRedirect(301, QUrl(QStringLiteral("http://example.com/new")));
        recorded.setEtag("\"e\"");
    }
    QString got;
    PollState state;
    Loader *loader = Loader::create();
    // Captures the locals by reference, which is sound because WordyRetriever reports
    // synchronously: the slot has run by the time loadFrom() returns.
    connect(loader, &Loader::loadingComplete, this, [&](Loader *l) {
        got = l->outcome().errorMessage();
        state = l->pollState();
    });
    loader->loadFrom(url, new WordyRetriever(words, recorded));
    QCOMPARE(got, message);
    // A retriever that records nothing still leaves the URL asked for.
    QCOMPARE(state, recordsState ? recorded : PollState(url));
    QCOMPARE(state.permanentUrl(), QUrl(recordsState ? QStringLiteral("http://example.com/new") : url.toString()));
    QCOMPARE(state.isMovedPermanently(), recordsState);
}

void TstLoader::retrieverErrorDebugLine()
{
    s_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    Receiver receiver;
    RetrieverLog log;

    // Off by default.
    Loader::create(&receiver, completeSlot)
        ->loadFrom(QUrl(QStringLiteral("http://example.com/")),
                   new TestRetriever(&log, QByteArray(), false, 404, false));
    QVERIFY(s_logged.isEmpty());

    QLoggingCategory::setFilterRules(QStringLiteral("varnel.loader.debug=true"));
    Loader::create(&receiver, completeSlot)
        ->loadFrom(QUrl(QStringLiteral("http://example.com/")),
                   new TestRetriever(&log, QByteArray(), false, 404, false));
    // A successful load logs nothing.
    Loader::create(&receiver, completeSlot)
        ->loadFrom(QUrl(QStringLiteral("http://example.com/")),
                   new TestRetriever(&log, "<loadertest/>", true, 0, false));
    QLoggingCategory::setFilterRules(QString());
    // The handler is put back before the comparisons below, since a failing QCOMPARE returns from
    // the function at once and would leave it installed.
    qInstallMessageHandler(previous);

    // Three loads leave one line: the first ran with the category switched off and the third
    // succeeded. All three still completed, as the last check shows.
    QCOMPARE(s_logged.size(), 1);
    QCOMPARE(s_logged.first().first, QStringLiteral("varnel.loader"));
    QCOMPARE(s_logged.first().second, QStringLiteral("Retriever error: 404"));
    QCOMPARE(receiver.completions.size(), 3);
}

void TstLoader::sourceMode_data()
{
    QTest::addColumn<bool>("strict");
    QTest::newRow("lenient, the default") << false;
    QTest::newRow("strict") << true;
}

// A feed that is not well-formed XML is repaired unless the Loader reads strictly; the
// outcome lists the repairs.
void TstLoader::sourceMode()
{
    QFETCH(bool, strict);

    // XML predefines &amp; but not &nbsp; or &eacute;, and no DTD declares them here. Those two
    // make the feed malformed, and they are the repairs expected in lenient mode.
    const QByteArray feed = "<rss version=\"2.0\"><channel><title>Fish &amp; chips &nbsp;caf&eacute;</title>"
                            "<link>http://example.com/</link><description>d</description></channel></rss>";
    Receiver receiver;
    RetrieverLog log;
    Loader *loader = Loader::create(&receiver, completeSlot);
    QCOMPARE(loader->sourceMode(), DocumentSource::Lenient);
    if (strict) {
        // The mode has to be set before loadFrom(), because the synchronous retriever finishes the
        // load, and with it the Loader, inside that call.
        loader->setSourceMode(DocumentSource::Strict);
        QCOMPARE(loader->sourceMode(), DocumentSource::Strict);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    }
    loader->loadFrom(QUrl(QStringLiteral("http://example.com/feed")), new TestRetriever(&log, feed, true, 0, false));

    QCOMPARE(receiver.completions.size(), 1);
    const Receiver::Completion &c = receiver.completions.first();
    if (strict) {
        QCOMPARE(c.status, NotXml);
        QVERIFY(!c.outcome.wasRepaired());
        QVERIFY2(c.outcome.errorMessage().startsWith(QStringLiteral("not XML: line 1, column ")),
                 qPrintable(c.outcome.errorMessage()));
    } else {
        QCOMPARE(c.status, NoError);
        QVERIFY(c.feed);
        // This feed has an <rss> root, which TestParser declines, so the format comes from another
        // parser in the collection.
        QCOMPARE(c.outcome.format(), QStringLiteral("rss2"));
        QVERIFY(c.outcome.wasRepaired());
        // Checks the kind of each repair but not how many there are. That there was a repair at
        // all is covered by wasRepaired() above.
        for (const XmlRepair &repair : c.outcome.repairs())
            QCOMPARE(repair.kind(), XmlRepair::UndeclaredEntity);
    }
}

void TstLoader::actionInCompletionSlot_data()
{
    QTest::addColumn<bool>("asynchronous");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("status");

    const char *actions[] = {"abort", "delete", "loadFrom", "read results"};
    for (bool async : {false, true}) {
        for (bool success : {true, false}) {
            // Four actions for each pair of timing and success give 16 rows. The action doubles as
            // the index of its name, so LoadAgain, which is 2, is shown as "loadFrom".
            for (int action = ActingReceiver::Abort; action <= ActingReceiver::ReadResults; ++action) {
                QTest::addRow("%s %s, %s", async ? "async" : "sync", success ? "success" : "failure",
                              actions[action])
                    << async << success << action << int(success ? NoError : RetrievalFailed);
            }
        }
    }
}

// Whatever the slot does, the Loader reports once, deletes itself (or is deleted) once,
// and touches nothing after that; a retriever offered from the slot is not taken.
void TstLoader::actionInCompletionSlot()
{
    QFETCH(bool, asynchronous);
    QFETCH(bool, success);
    QFETCH(int, action);
    QFETCH(int, status);

    RetrieverLog log;
    RetrieverLog againLog;
    ActingReceiver receiver(ActingReceiver::Action(action), &againLog);
    QPointer<Loader> loader = Loader::create();
    // Connected before the lambda below, and Qt calls slots in the order they were connected. The
    // action is therefore done before the later slot gets its turn.
    connect(loader, &Loader::loadingComplete, &receiver, &ActingReceiver::onComplete);
    int laterSlotCalls = 0;
    connect(loader, &Loader::loadingComplete, &receiver,
            [&laterSlotCalls](Loader *loader) {
                // Reading a result is what such a slot does; it must find a live Loader.
                if (loader->errorCode() != LoadAborted)
                    ++laterSlotCalls;
            });
    // The code is 404 in the successful rows too, so a single expected retrieverError serves them
    // all.
    loader->loadFrom(QUrl(QStringLiteral("http://example.com/")),
                     new TestRetriever(&log, "<loadertest title=\"t\"/>", success, 404, asynchronous));
    QTRY_VERIFY(!loader);
    // Lets anything still queued run first, so that a late second report would be counted by the
    // checks below.
    QCoreApplication::processEvents();

    QCOMPARE(receiver.calls, 1);
    // A slot after the one that deleted the Loader is not called with it.
    QCOMPARE(laterSlotCalls, action == ActingReceiver::Delete ? 0 : 1);
    QCOMPARE(int(receiver.status), status);
    QCOMPARE(int(receiver.errorCode), status);
    QCOMPARE(receiver.retrieverError, 404);
    QVERIFY(log.destroyed);
    // Holds for the Abort action as well: the retriever has already delivered its result, so
    // aborting from the slot must not reach it.
    QCOMPARE(log.abortCalls, 0);
    // A finished Loader cannot be restarted: the retriever offered stays the caller's.
    QCOMPARE(againLog.retrieveCalls, 0);
    QVERIFY(!againLog.destroyed);
    if (action == ActingReceiver::ReadResults)
        QCOMPARE(receiver.message, success ? QString() : QStringLiteral("retrieval failed (retriever error 404)"));
    // Null for every action but LoadAgain, and deleting a null pointer does nothing.
    delete receiver.again;
}

// Creates a QCoreApplication, which supplies the event loop for the queued reports without needing
// a display. The .moc file is included below because classes with Q_OBJECT are defined in this
// source file.
QTEST_GUILESS_MAIN(TstLoader)

#include "tst_loader.moc"
