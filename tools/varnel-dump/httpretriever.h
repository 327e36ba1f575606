#ifndef VARNEL_DUMP_HTTPRETRIEVER_H
#define VARNEL_DUMP_HTTPRETRIEVER_H

#include <varnel/loader/dataretriever.h>

#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;

/**
 * Fetches an http or https URL, following up to 10 redirects and accepting gzip.
 * errorCode() is the HTTP status of the final answer; for a failure without an HTTP
 * answer (refused connection, unknown host, too many redirects, ...) it is the negated
 * QNetworkReply::NetworkError value.
 */
class HttpRetriever : public Varnel::DataRetriever
{
    Q_OBJECT

public:
    /** Uses @p manager, which must outlive the request. */
    explicit HttpRetriever(QNetworkAccessManager *manager);
    ~HttpRetriever() override;

    void retrieve(const QUrl &url) override;
    int errorCode() const override;
    void abort() override;

    /** The retriever's text for @p code: "HTTP 404" or "network error -1 (ConnectionRefusedError)". */
    static QString describeError(int code);

private:
    void finished();

    QNetworkAccessManager *m_manager;
    QPointer<QNetworkReply> m_reply;
    int m_code = 0;
};

#endif // VARNEL_DUMP_HTTPRETRIEVER_H
