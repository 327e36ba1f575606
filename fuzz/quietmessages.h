#ifndef VARNEL_FUZZ_QUIETMESSAGES_H
#define VARNEL_FUZZ_QUIETMESSAGES_H

// Shared by the fuzz targets that parse documents. Malformed input is the normal case
// there; one DOM warning per input would drown the fuzzer's own output and slow it down.

#include <QString>
#include <QtGlobal>

namespace VarnelFuzz {

inline QtMessageHandler &defaultMessageHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

// Critical and fatal messages still get through.
inline void dropMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if ((type == QtCriticalMsg || type == QtFatalMsg) && defaultMessageHandler())
        defaultMessageHandler()(type, context, message);
}

inline void quietMessages()
{
    defaultMessageHandler() = qInstallMessageHandler(dropMessages);
}

} // namespace VarnelFuzz

#endif // VARNEL_FUZZ_QUIETMESSAGES_H
