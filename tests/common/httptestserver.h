#ifndef VARNEL_TESTS_COMMON_HTTPTESTSERVER_H
#define VARNEL_TESTS_COMMON_HTTPTESTSERVER_H

// A small HTTP/1.1 server on 127.0.0.1 for tests. It reads the head of each request,
// records it and hands it to respond(), which each test's server writes for the paths
// it serves; send() writes a whole answer and closes the connection. The recorded
// requests are guarded by a lock, so a server may run in a thread of its own while the
// test blocks on a process that talks to it.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <atomic>

class HttpTestServer : public QObject
{
public:
    struct Request
    {
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // lower-case names
    };

    /** Listens on a free port of 127.0.0.1; call it in the thread that is to serve. */
    bool listen()
    {
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::newConnection, this, [this] { accept(); });
        if (!m_server->listen(QHostAddress::LocalHost, 0))
            return false;
        m_port = m_server->serverPort();
        return true;
    }

    /** Stops listening and drops every open connection. */
    void close()
    {
        delete m_server;
        m_server = nullptr;
        qDeleteAll(findChildren<QTcpSocket *>());
    }

    quint16 port() const { return m_port; }
    QString url(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path); }

    QList<Request> requests() const
    {
        QMutexLocker lock(&m_mutex);
        return m_requests;
    }

    static void send(QTcpSocket *socket, const QByteArray &status, const QByteArray &type,
                     const QByteArray &body, const QByteArray &extraHeaders = QByteArray())
    {
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extraHeaders
                      + "\r\n" + body);
        socket->disconnectFromHost();
    }

protected:
    /** Answers @p request, which has been recorded already. */
    virtual void respond(QTcpSocket *socket, const Request &request) = 0;

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        m_buffers.remove(socket);

        Request request;
        request.path = lines.first().trimmed().split(' ').value(1);
        for (const QByteArray &line : lines.mid(1)) {
            const qsizetype colon = line.indexOf(':');
            request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        {
            QMutexLocker lock(&m_mutex);
            m_requests.append(request);
        }
        respond(socket, request);
    }

    QTcpServer *m_server = nullptr;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    std::atomic<quint16> m_port{0};
    mutable QMutex m_mutex;
    QList<Request> m_requests;
};

#endif // VARNEL_TESTS_COMMON_HTTPTESTSERVER_H
