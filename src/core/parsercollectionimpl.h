#ifndef VARNEL_CORE_PARSERCOLLECTIONIMPL_H
#define VARNEL_CORE_PARSERCOLLECTIONIMPL_H

#include "abstractparser.h"
#include "documentsource.h"
#include "mapper.h"
#include "parsercollection.h"
#include "specificdocument.h"

#include <QDomDocument>
#include <QHash>
#include <QList>
#include <QString>

namespace Varnel {

/** The standard ParserCollection. It owns every parser and mapper registered in it. */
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
        m_lastError = NoError;

        if (!formatHint.isNull()) {
            AbstractParser *hinted = m_parsers.value(formatHint);
            if (hinted && hinted->accept(source))
                return parseWith(hinted, formatHint, source);
        }

        for (AbstractParser *parser : std::as_const(m_parserList)) {
            if (parser->accept(source))
                return parseWith(parser, parser->format(), source);
        }

        m_lastError = source.asDomDocument().isNull() ? NotXml : NoParserAccepted;
        return QSharedPointer<T>();
    }

    ErrorCode lastError() const override
    {
        return m_lastError;
    }

    bool registerParser(AbstractParser *parser, Mapper<T> *mapper) override
    {
        const QString format = parser->format();
        if (m_parsers.contains(format))
            return false;
        m_parserList.append(parser);
        m_parsers.insert(format, parser);
        m_mappers.insert(format, mapper);
        return true;
    }

    void changeMapper(const QString &format, Mapper<T> *mapper) override
    {
        m_mappers[format] = mapper;
    }

private:
    Q_DISABLE_COPY(ParserCollectionImpl)

    QSharedPointer<T> parseWith(AbstractParser *parser, const QString &format, const DocumentSource &source)
    {
        const SpecificDocumentPtr doc = parser->parse(source);
        if (!doc || !doc->isValid()) {
            m_lastError = InvalidDocument;
            return QSharedPointer<T>();
        }
        Mapper<T> *mapper = m_mappers.value(format);
        if (!mapper)
            return QSharedPointer<T>();
        return mapper->map(doc);
    }

    QHash<QString, AbstractParser *> m_parsers;
    QHash<QString, Mapper<T> *> m_mappers;
    QList<AbstractParser *> m_parserList;
    ErrorCode m_lastError = NoError;
};

} // namespace Varnel

#endif // VARNEL_CORE_PARSERCOLLECTIONIMPL_H
