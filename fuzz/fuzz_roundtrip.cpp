// Read -> write -> read on arbitrary bytes: whatever parses is written in each format, the
// output must read back (XML strictly, never repaired), and the model read back must equal
// the one written but for what the write reported. Also reads the bytes as a subscription
// list and checks that writing it and reading it again keeps the tree.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <varnel/core/documentsource.h>
#include <varnel/core/feed.h>
#include <varnel/core/global.h>
#include <varnel/core/parsercollection.h>
#include <varnel/opml/opmlreader.h>
#include <varnel/opml/opmlwriter.h>
#include <varnel/writer/feedwriter.h>

#include "../tests/common/modelcompare.h"
#include "quietmessages.h"

using namespace Varnel;

namespace {

// Ends the process through abort(), which the fuzzer records as a crash for the current input.
// Because it never returns, callers can go on as if their check had held. The detail is printed
// with %s, so output stops at its first zero byte.
[[noreturn]] void fail(const char *what, const QByteArray &detail)
{
    fprintf(stderr, "roundtrip: %s\n%s\n", what, detail.constData());
    abort();
}

// Tells whether XML 1.0 can carry the text, judged per UTF-16 code unit: tab, line feed and
// carriage return pass, while U+001F, U+FFFF or a lone surrogate fails. Empty text passes.
bool writable(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return false;
        if (c == 0xFFFE || c == 0xFFFF)
            return false;
        // A valid pair such as D83D DE00 is stepped over whole; otherwise the next round would
        // meet DE00 by itself and reject it as a lone surrogate.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (QChar::isSurrogate(c))
            return false;
    }
    return true;
}

// Recurses through the children, so one unwritable string at any depth, attribute names included,
// makes the whole tree unwritable.
bool writable(const QList<Outline> &outlines)
{
    for (const Outline &o : outlines) {
        QStringList texts{o.text, o.title, o.xmlUrl, o.htmlUrl, o.type, o.description, o.language};
        texts += o.categories;
        for (const auto &attribute : o.attributes)
            texts << attribute.first << attribute.second;
        for (const QString &text : qAsConst(texts)) {
            if (!writable(text))
                return false;
        }
        if (!writable(o.children))
            return false;
    }
    return true;
}

bool writable(const SubscriptionList &list)
{
    if (!writable(list.title))
        return false;
    for (const auto &element : list.head) {
        if (!writable(element.first) || !writable(element.second))
            return false;
    }
    return writable(list.outlines);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    VarnelFuzz::quietMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const FeedPtr feed = parse(DocumentSource(bytes, QStringLiteral("http://fuzz.example/feed")));
    if (feed) {
        // Each round writes from the feed first parsed, not from the previous round's output, so a
        // loss in one format cannot carry over into the next.
        for (FeedWriter::Format format : {FeedWriter::RSS2, FeedWriter::Atom, FeedWriter::JSONFeed}) {
            FeedWriter writer(format);
            writer.setFallbacks(FeedWriter::KeepDerivedIds | FeedWriter::FeedIdFromLink | FeedWriter::UpdatedFromItems);
            const WriteResult written = writer.write(feed);
            // Serves twice: as the format argument when reading back and as the label of a
            // reported difference.
            const char *name = format == FeedWriter::RSS2 ? "rss2" : format == FeedWriter::Atom ? "atom" : "jsonfeed";
            const DocumentSource source(written.data(), QStringLiteral("http://fuzz.example/written"), DocumentSource::Strict);
            const FeedPtr back = parse(source, QLatin1String(name));
            if (!back)
                fail("written feed does not read back", written.data());
            VarnelTest::ModelCompare compare(written, false);
            const QStringList differences = compare.compare(*feed, *back);
            if (!differences.isEmpty())
                fail(name, differences.join(QLatin1Char('\n')).toUtf8() + "\n--- written ---\n" + written.data());
        }
    }

    // The same bytes are tried as OPML whether or not they gave a feed.
    const OpmlReadResult list = readOpml(bytes);
    if (list.ok) {
        const QByteArray written = writeOpml(list.list);
        const OpmlReadResult again = readOpml(written);
        if (!again.ok || !again.repairs.isEmpty())
            fail("written OPML does not read back cleanly", written);
        // Control characters cannot be written: a list holding them comes back without
        // them, and from then on the same.
        if (writable(list.list) && !(again.list == list.list))
            fail("OPML read back is another tree", written);
        // Written from the list read back, not the first one, so the bytes must match even where
        // the tree comparison was skipped. A title of "a", U+0001, "b" is read back as "ab", and
        // writing that must give the same file again.
        const QByteArray rewritten = writeOpml(again.list);
        if (rewritten != written)
            fail("OPML written twice differs", written + "\n---\n" + rewritten);
    }
    return 0;
}
