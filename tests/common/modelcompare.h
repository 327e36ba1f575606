/*
 * Walks two feeds in step, pairing list entries by position, and sends each mismatch to one place
 * that asks the write result whether that field was reported for that item. A reported mismatch is
 * only counted; an unreported one becomes a line of text. The helpers for each kind of value
 * decide whether there is a mismatch and under which field name it is looked up, so those names
 * have to match the ones the write result uses. The findings stay in the object until the next
 * comparison starts.
 */
#ifndef VARNEL_TESTS_MODELCOMPARE_H
#define VARNEL_TESTS_MODELCOMPARE_H

// Compares two feeds of the abstract model field by field, for the writer's round trips:
// every difference that the write did not report is a fault. Header-only, shared by the
// writer tests and the round-trip fuzz target.

#include <varnel/core/feed.h>
#include <varnel/writer/writeresult.h>

#include <QStringList>

#include <algorithm>

namespace VarnelTest {

class ModelCompare
{
public:
    /** Compares @p before with @p after, forgiving what @p written reports; @p extensions also compares the property names. */
    ModelCompare(const Varnel::WriteResult &written, bool extensions)
        : m_written(written)
        , m_extensions(extensions)
    {
    }

    /** The unreported differences, one line each; empty when the feeds are equal. */
    QStringList compare(const Varnel::Feed &before, const Varnel::Feed &after)
    {
        using namespace Varnel;
        // Starting afresh lets one object compare several pairs of feeds, with reported() speaking
        // of the last pair alone.
        m_differences.clear();
        m_reported = 0;
        // The index -1 stands for the feed itself, both in the lookup of reported problems and in
        // the printed line.
        const int f = -1;
        text(f, "title", before.title(), after.title());
        text(f, "link", before.link(), after.link());
        text(f, "description", before.description(), after.description());
        text(f, "language", before.language(), after.language());
        text(f, "copyright", before.copyright(), after.copyright());
        // The pointers are dereferenced here, so both feeds have to give an image object even
        // where there is no image; image() recognises that case by isNull().
        image(f, "image", *before.image(), *after.image());
        image(f, "icon", *before.icon(), *after.icon());
        persons(f, before.authors(), after.authors());
        categories(f, before.categories(), after.categories());
        // The list is compared as one text, so a changed order of the hubs is a difference too,
        // and it is looked up once, under "hubUrls".
        text(f, "hubUrls", before.hubUrls().join(QLatin1Char(' ')), after.hubUrls().join(QLatin1Char(' ')));
        text(f, "selfUrl", before.selfUrl(), after.selfUrl());
        typed(f, "itunes", before.itunes() == after.itunes());
        typed(f, "media", before.media() == after.media());
        typed(f, "podcast", before.podcast() == after.podcast());
        if (m_extensions)
            properties(f, before.additionalProperties(), after.additionalProperties());
        const QList<ItemPtr> a = before.items();
        const QList<ItemPtr> b = after.items();
        // Items are paired by index, so after a lost item the later pairs would be strangers to
        // each other. With 3 items before and 2 after, the single finding is: feed items: "3"
        // became "2". The items are left uncompared even when that finding was reported.
        if (a.size() != b.size()) {
            difference(f, "items", QString::number(a.size()), QString::number(b.size()));
            return m_differences;
        }
        for (qsizetype i = 0; i < a.size(); ++i)
            item(int(i), *a.at(i), *b.at(i));
        return m_differences;
    }

    /** How many differences the write had reported. */
    int reported() const { return m_reported; }

private:
    void difference(int item, const QString &field, const QString &a, const QString &b)
    {
        // The lookup needs the same field name and the same index as the report. A problem
        // reported for "title" of item 2 forgives neither the title of item 3 nor that of the
        // feed.
        if (m_written.hasProblem(field, item)) {
            ++m_reported;
            return;
        }
        // All strings go into one arg() call, so a "%1" inside a title is not taken for a
        // placeholder. Each value is cut to 200 characters, so two long texts that differ further
        // on are printed alike.
        m_differences << QStringLiteral("%1 %2: \"%3\" became \"%4\"")
                             .arg(item < 0 ? QStringLiteral("feed") : QStringLiteral("item %1").arg(item), field,
                                  a.left(200), b.left(200));
    }

    // QString's comparison takes a null string and an empty one as equal, so a field that comes
    // back empty instead of null is no difference.
    void text(int item, const char *field, const QString &a, const QString &b)
    {
        if (a != b)
            difference(item, QLatin1String(field), a, b);
    }

    void number(int item, const char *field, qint64 a, qint64 b)
    {
        if (a != b)
            difference(item, QLatin1String(field), QString::number(a), QString::number(b));
    }

    // The typed podcast values are compared whole: any difference in them is one.
    void typed(int item, const char *field, bool equal)
    {
        // The values have no text form here, so fixed words fill the places of the two values in
        // the line.
        if (!equal)
            difference(item, QLatin1String(field), QStringLiteral("(values)"), QStringLiteral("(other values)"));
    }

    void image(int item, const char *name, const Varnel::Image &a, const Varnel::Image &b)
    {
        const QString n = QLatin1String(name);
        // An image that appears or vanishes is one finding under the bare name, such as "image",
        // instead of one for each of its fields.
        if (a.isNull() != b.isNull()) {
            difference(item, n, a.url(), b.url());
            return;
        }
        // Both sides are null or neither is from here on, so looking at one is enough.
        if (a.isNull())
            return;
        // The QByteArray made by toLatin1() lives until the end of the full expression, which
        // covers the call. Keeping the constData() pointer in a variable for later use would leave
        // it dangling.
        text(item, (n + QLatin1String(".url")).toLatin1().constData(), a.url(), b.url());
        text(item, (n + QLatin1String(".title")).toLatin1().constData(), a.title(), b.title());
        text(item, (n + QLatin1String(".link")).toLatin1().constData(), a.link(), b.link());
        text(item, (n + QLatin1String(".description")).toLatin1().constData(), a.description(), b.description());
        number(item, (n + QLatin1String(".width")).toLatin1().constData(), a.width(), b.width());
        number(item, (n + QLatin1String(".height")).toLatin1().constData(), a.height(), b.height());
    }

    // A different count is looked up under "authors" and a changed entry under a dotted name such
    // as "authors.uri". Equal counts are also what makes the at(i) calls on the second list valid.
    void persons(int item, const QList<Varnel::PersonPtr> &a, const QList<Varnel::PersonPtr> &b)
    {
        if (a.size() != b.size()) {
            difference(item, QStringLiteral("authors"), QString::number(a.size()), QString::number(b.size()));
            return;
        }
        for (qsizetype i = 0; i < a.size(); ++i) {
            text(item, "authors.name", a.at(i)->name(), b.at(i)->name());
            text(item, "authors.uri", a.at(i)->uri(), b.at(i)->uri());
            text(item, "authors.email", a.at(i)->email(), b.at(i)->email());
        }
    }

    void categories(int item, const QList<Varnel::CategoryPtr> &a, const QList<Varnel::CategoryPtr> &b)
    {
        if (a.size() != b.size()) {
            difference(item, QStringLiteral("categories"), QString::number(a.size()), QString::number(b.size()));
            return;
        }
        // Pairs go by position, so two swapped categories show up as changed terms.
        for (qsizetype i = 0; i < a.size(); ++i) {
            text(item, "categories.term", a.at(i)->term(), b.at(i)->term());
            text(item, "categories.scheme", a.at(i)->scheme(), b.at(i)->scheme());
            text(item, "categories.label", a.at(i)->label(), b.at(i)->label());
        }
    }

    void enclosures(int item, const QList<Varnel::EnclosurePtr> &a, const QList<Varnel::EnclosurePtr> &b)
    {
        if (a.size() != b.size()) {
            difference(item, QStringLiteral("enclosures"), QString::number(a.size()), QString::number(b.size()));
            return;
        }
        for (qsizetype i = 0; i < a.size(); ++i) {
            text(item, "enclosures.url", a.at(i)->url(), b.at(i)->url());
            text(item, "enclosures.title", a.at(i)->title(), b.at(i)->title());
            text(item, "enclosures.type", a.at(i)->type(), b.at(i)->type());
            number(item, "enclosures.length", a.at(i)->length(), b.at(i)->length());
            number(item, "enclosures.duration", a.at(i)->duration(), b.at(i)->duration());
        }
    }

    void properties(int item, const QMultiMap<QString, QDomElement> &a, const QMultiMap<QString, QDomElement> &b)
    {
        // Every kind of element there was is there again. The writer adds the module
        // elements it writes fields with, and writes a field's elements from the model, so
        // their number follows the model (which reads a repeated category once).
        const QStringList kb = b.uniqueKeys();
        // The check runs one way: keys found only in the second map pass. It stops at the first
        // missing key, so a feed or an item gives at most one finding here, with the lost key as
        // the old value and nothing as the new one.
        for (const QString &key : a.uniqueKeys()) {
            if (!kb.contains(key)) {
                difference(item, QStringLiteral("additionalProperties"), key, QString());
                return;
            }
        }
    }

    // The index goes along with each field, so a mismatch is matched with reports about this very
    // item.
    void item(int i, const Varnel::Item &a, const Varnel::Item &b)
    {
        text(i, "id", a.id(), b.id());
        text(i, "title", a.title(), b.title());
        text(i, "link", a.link(), b.link());
        text(i, "description", a.description(), b.description());
        text(i, "content", a.content(), b.content());
        number(i, "datePublished", a.datePublished(), b.datePublished());
        number(i, "dateUpdated", a.dateUpdated(), b.dateUpdated());
        text(i, "language", a.language(), b.language());
        persons(i, a.authors(), b.authors());
        categories(i, a.categories(), b.categories());
        enclosures(i, a.enclosures(), b.enclosures());
        number(i, "commentsCount", a.commentsCount(), b.commentsCount());
        text(i, "commentsLink", a.commentsLink(), b.commentsLink());
        text(i, "commentsFeed", a.commentsFeed(), b.commentsFeed());
        text(i, "commentPostUri", a.commentPostUri(), b.commentPostUri());
        typed(i, "itunes", a.itunes() == b.itunes());
        typed(i, "media", a.media() == b.media());
        typed(i, "podcast", a.podcast() == b.podcast());
        if (m_extensions)
            properties(i, a.additionalProperties(), b.additionalProperties());
    }

    // Held by reference, so the write result has to outlive this object.
    const Varnel::WriteResult &m_written;
    bool m_extensions;
    QStringList m_differences;
    int m_reported = 0;
};

} // namespace VarnelTest

#endif // VARNEL_TESTS_MODELCOMPARE_H
