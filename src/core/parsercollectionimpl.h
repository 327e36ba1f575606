#ifndef VARNEL_CORE_PARSERCOLLECTIONIMPL_H
#define VARNEL_CORE_PARSERCOLLECTIONIMPL_H

#include "abstractparser.h"
#include "documentsource.h"
#include "mapper.h"
#include "parseoutcome.h"
#include "parsercollection.h"
#include "specificdocument.h"
#include "xmlrepair.h"

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QReadWriteLock>
#include <QString>
#include <QStringList>

#include <atomic>
#include <type_traits>

namespace Varnel {

/**
 * The standard ParserCollection. It owns every parser and mapper registered in it.
 *
 * parse() may run on any number of threads at once, each with a DocumentSource of its
 * own; registerParser() and changeMapper() are locked against them, and lastError() is
 * kept per thread. Parsers and mappers are never deleted before the collection, so a
 * parse that started before a changeMapper() finishes with the mapper it looked up.
 */
template<class T>
class ParserCollectionImpl : public ParserCollection<T>
{
public:
    ParserCollectionImpl() {}

    ~ParserCollectionImpl() override
    {
        for (AbstractParser *parser : std::as_const(m_parsers))
            delete parser;
        for (Mapper<T> *mapper : std::as_const(m_mappers))
            delete mapper;
    }

    QSharedPointer<T> parse(const DocumentSource &source, const QString &formatHint = QString()) override
    {
        return parse(source, formatHint, nullptr);
    }

    QSharedPointer<T> parse(const DocumentSource &source, const QString &formatHint, ParseOutcome *outcome) override
    {
        ParseOutcome result;
        QSharedPointer<T> feed = doParse(source, formatHint, result);
        QList<XmlRepair> repairs = source.repairs();
        if (feed && !repairs.isEmpty())
            leaveOutCutItem(source, formatHint, feed, result, repairs);
        result.setRepairs(repairs);
        lastErrors().insert(m_id, result.error());
        if (outcome)
            *outcome = result;
        return feed;
    }

    ErrorCode lastError() const override
    {
        return lastErrors().value(m_id, NoError);
    }

    bool registerParser(AbstractParser *parser, Mapper<T> *mapper) override
    {
        if (!parser || !mapper)
            return false;
        const QString format = parser->format();
        QWriteLocker locker(&m_lock);
        if (m_parsers.contains(format))
            return false;
        m_parserList.append(parser);
        m_parsers.insert(format, parser);
        m_mappers.insert(format, mapper);
        return true;
    }

    void changeMapper(const QString &format, Mapper<T> *mapper) override
    {
        // A null mapper would turn every document of the format into a null feed
        // reported as success.
        if (!mapper)
            return;
        QWriteLocker locker(&m_lock);
        m_mappers[format] = mapper;
    }

private:
    Q_DISABLE_COPY(ParserCollectionImpl)

    QSharedPointer<T> doParse(const DocumentSource &source, const QString &formatHint, ParseOutcome &outcome)
    {
        AbstractParser *hinted = nullptr;
        QList<AbstractParser *> parsers;
        {
            QReadLocker locker(&m_lock);
            if (!formatHint.isNull())
                hinted = m_parsers.value(formatHint);
            parsers = m_parserList;
        }

        if (hinted) {
            if (QSharedPointer<T> feed = readWithoutDom(hinted, formatHint, source, outcome))
                return feed;
            if (hinted->accept(source))
                return parseWith(hinted, formatHint, source, outcome);
        }

        // The reads without the DOM of the leading parsers of the library's formats are
        // tried before any accept(), which builds the DOM: each such read takes only
        // documents its own parser accepts, and those parsers accept documents of
        // different roots, so none of them takes a document another one before it would
        // have accepted. From the first parser of another format on, each parser's read
        // comes right before its own accept(), as a parser of the application's own may
        // accept anything.
        qsizetype first = 0;
        for (; first < parsers.size() && isLibraryFormat(parsers.at(first)->format()); ++first) {
            AbstractParser *parser = parsers.at(first);
            if (QSharedPointer<T> feed = readWithoutDom(parser, parser->format(), source, outcome))
                return feed;
        }
        for (qsizetype i = 0; i < parsers.size(); ++i) {
            AbstractParser *parser = parsers.at(i);
            if (i >= first) {
                if (QSharedPointer<T> feed = readWithoutDom(parser, parser->format(), source, outcome))
                    return feed;
            }
            if (parser->accept(source))
                return parseWith(parser, parser->format(), source, outcome);
        }

        const QDomDocument dom = source.asDomDocument();
        if (dom.isNull()) {
            const int line = source.errorLine();
            const int column = source.errorColumn();
            // A message without a position ("empty document", JSON that is no JSON Feed)
            // says it all; an XML parser's message gets where the XML broke.
            QString message = source.errorMessage();
            if (line > 0 || message.isEmpty()) {
                message = ParseOutcome::defaultMessage(NotXml);
                if (line > 0)
                    message += QStringLiteral(": line %1").arg(line);
                if (line > 0 && column > 0)
                    message += QStringLiteral(", column %1").arg(column);
                if (!source.errorMessage().isEmpty())
                    message += QStringLiteral(": ") + source.errorMessage();
            }
            outcome.setError(NotXml, message, line, column);
        } else {
            outcome.setError(NoParserAccepted,
                             ParseOutcome::defaultMessage(NoParserAccepted)
                                 + QStringLiteral(" (root element <%1>)").arg(dom.documentElement().tagName()));
        }
        return QSharedPointer<T>();
    }

    static bool isLibraryFormat(const QString &format)
    {
        return format == QLatin1String("rss2") || format == QLatin1String("atom") || format == QLatin1String("rdf")
            || format == QLatin1String("jsonfeed");
    }

    // A document cut off inside an item is closed by the repair, and the item's partial
    // text then gives a hash: id that the complete document will not give again: a reader
    // would store the item twice. Such an item is removed from the document and the feed
    // read again; an item with an id of its own is kept, since that id will match.
    void leaveOutCutItem(const DocumentSource &source, const QString &formatHint, QSharedPointer<T> &feed,
                         ParseOutcome &result, QList<XmlRepair> &repairs)
    {
        QDomElement root = source.asDomDocument().documentElement();
        const auto localName = [](const QString &qualified) { return qualified.section(u':', -1); };
        // The root closed by the repair means the input ended inside the document; the
        // elements closed just before it, at the same place, were open there with it.
        qsizetype rootRepair = -1;
        for (qsizetype i = 0; i < repairs.size(); ++i) {
            if (repairs.at(i).kind() == XmlRepair::UnclosedElement
                && localName(repairs.at(i).detail().mid(1).chopped(1)) == localName(root.tagName()))
                rootRepair = i;
        }
        if (rootRepair < 0)
            return;
        const int endLine = repairs.at(rootRepair).line();
        int openBelowRoot = 0;
        for (qsizetype i = rootRepair - 1; i >= 0 && repairs.at(i).kind() == XmlRepair::UnclosedElement
                                           && repairs.at(i).line() == endLine; --i)
            ++openBelowRoot;
        // Those are the root's last child, its last child, and so on down.
        QDomElement cut;
        QDomElement e = root.lastChildElement();
        for (int depth = 0; depth < openBelowRoot && !e.isNull() && cut.isNull(); ++depth, e = e.lastChildElement()) {
            const QString name = localName(e.tagName());
            if (name == QLatin1String("item") || name == QLatin1String("entry"))
                cut = e;
        }
        if (cut.isNull())
            return;
        QStringList ids;
        bool anyHash = false;
        for (const auto &item : feed->items()) {
            ids.append(item->id());
            anyHash = anyHash || ids.last().startsWith(QLatin1String("hash:"));
        }
        if (!anyHash)
            return;
        QDomNode parent = cut.parentNode();
        const QDomNode next = cut.nextSibling();
        parent.removeChild(cut);
        ParseOutcome second;
        const QSharedPointer<T> shorter = doParse(source, formatHint, second);
        // The one id that went must be a hash: an item with an id of its own stays.
        QStringList missing = ids;
        if (shorter) {
            for (const auto &item : shorter->items())
                missing.removeOne(item->id());
        }
        if (!shorter || second.error() != NoError || missing.size() != 1 || shorter->items().size() != ids.size() - 1
            || !missing.first().startsWith(QLatin1String("hash:"))) {
            parent.insertBefore(cut, next);
            return;
        }
        feed = shorter;
        result = second;
        repairs.append(XmlRepair(XmlRepair::CutItemLeftOut, endLine, QLatin1Char('<') + cut.tagName() + QLatin1Char('>')));
    }

    // The parser's read straight from the tokens, which gives what accept(), parse() and
    // the mapper would; a null pointer when the parser has none for this source.
    QSharedPointer<T> readWithoutDom(AbstractParser *parser, const QString &format, const DocumentSource &source,
                                     ParseOutcome &outcome)
    {
        if constexpr (std::is_same_v<T, Feed>) {
            Mapper<T> *mapper = nullptr;
            {
                QReadLocker locker(&m_lock);
                mapper = m_mappers.value(format);
            }
            QSharedPointer<T> feed = parser->readWithoutDom(source, mapper);
            if (feed)
                outcome.setFormat(format);
            return feed;
        } else {
            Q_UNUSED(parser);
            Q_UNUSED(format);
            Q_UNUSED(source);
            Q_UNUSED(outcome);
            return QSharedPointer<T>();
        }
    }

    QSharedPointer<T> parseWith(AbstractParser *parser, const QString &format, const DocumentSource &source,
                                ParseOutcome &outcome)
    {
        outcome.setFormat(format);
        const SpecificDocumentPtr doc = parser->parse(source);
        if (!doc || !doc->isValid()) {
            outcome.setError(InvalidDocument, QStringLiteral("invalid document: not a valid %1 document").arg(format));
            return QSharedPointer<T>();
        }
        // Relative URLs inside the feed's HTML resolve against it when no xml:base says otherwise.
        doc->setDocumentUrl(source.url());
        Mapper<T> *mapper = nullptr;
        {
            QReadLocker locker(&m_lock);
            mapper = m_mappers.value(format);
        }
        const QSharedPointer<T> feed = mapper ? mapper->map(doc) : QSharedPointer<T>();
        if (!feed)
            outcome.setError(InvalidDocument, QStringLiteral("invalid document: the %1 mapper returned no feed").arg(format));
        return feed;
    }

    QHash<QString, AbstractParser *> m_parsers;
    QHash<QString, Mapper<T> *> m_mappers;
    QList<AbstractParser *> m_parserList;
    // The last error per thread and collection. Keyed by a serial number rather than the
    // address, so that a collection created where an old one was starts with NoError.
    static QHash<quint64, ErrorCode> &lastErrors()
    {
        thread_local QHash<quint64, ErrorCode> errors;
        return errors;
    }
    static quint64 nextId()
    {
        static std::atomic<quint64> counter{0};
        return ++counter;
    }

    const quint64 m_id = nextId();
    mutable QReadWriteLock m_lock;
};

} // namespace Varnel

#endif // VARNEL_CORE_PARSERCOLLECTIONIMPL_H
