#include "httpretriever.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

HttpRetriever::HttpRetriever(QNetworkAccessManager *manager)
    : m_manager(manager)
{
}

HttpRetriever::~HttpRetriever()
{
    // Deleted by the Loader, possibly from within the reply's finished() signal, where
    // the reply must not be deleted directly.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void HttpRetriever::retrieve(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(10);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QByteArrayLiteral("varnel-dump/" VARNEL_DUMP_VERSION));
    // Accept-Encoding is left to Qt, which asks for gzip and inflates the answer; setting
    // it here would turn the inflating off.
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::finished, this, &HttpRetriever::finished);
}

int HttpRetriever::errorCode() const
{
    return m_code;
}

void HttpRetriever::abort()
{
    if (m_reply) {
        // abort() emits finished(), which must not reach the Loader any more.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
}

QString HttpRetriever::describeError(int code)
{
    if (code >= 0)
        return QStringLiteral("HTTP %1").arg(code);
    const char *name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(-code);
    return QStringLiteral("network error %1 (%2)")
        .arg(code)
        .arg(QLatin1String(name ? name : "unknown"));
}

void HttpRetriever::finished()
{
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = m_reply->error();
    const QByteArray data = m_reply->readAll();

    bool success = false;
    if (status >= 400) {
        m_code = status;
    } else if (error != QNetworkReply::NoError) {
        m_code = -int(error);
    } else {
        m_code = status;
        success = true;
    }
    // The Loader deletes this retriever during the emission: nothing may follow it.
    Q_EMIT dataRetrieved(data, success);
}
