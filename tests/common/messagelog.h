#ifndef VARNEL_TESTS_COMMON_MESSAGELOG_H
#define VARNEL_TESTS_COMMON_MESSAGELOG_H

// Records every message that passes the logging rules while it lives, as
// "category: text", instead of printing it. Made with rules ("varnel.parse.debug=true")
// it sets them for its lifetime; made without, the defaults apply, so that a test can
// show that the library prints nothing for input it merely refuses. One at a time.

#include <QLoggingCategory>
#include <QMutex>
#include <QString>
#include <QStringList>

class MessageLog
{
public:
    explicit MessageLog(const QString &rules = QString())
    {
        QLoggingCategory::setFilterRules(rules);
        instance() = this;
        m_previous = qInstallMessageHandler(&MessageLog::handle);
    }

    ~MessageLog()
    {
        qInstallMessageHandler(m_previous);
        instance() = nullptr;
        QLoggingCategory::setFilterRules(QString());
    }

    QStringList messages() const
    {
        QMutexLocker lock(&m_mutex);
        return m_messages;
    }

private:
    Q_DISABLE_COPY(MessageLog)

    static MessageLog *&instance()
    {
        static MessageLog *log = nullptr;
        return log;
    }

    static void handle(QtMsgType, const QMessageLogContext &context, const QString &text)
    {
        MessageLog *log = instance();
        if (!log)
            return;
        QMutexLocker lock(&log->m_mutex);
        log->m_messages.append(QStringLiteral("%1: %2").arg(QLatin1String(context.category ? context.category : "?"), text));
    }

    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_messages;
};

#endif // VARNEL_TESTS_COMMON_MESSAGELOG_H
