#ifndef VARNEL_FUZZ_QUIETMESSAGES_H
#define VARNEL_FUZZ_QUIETMESSAGES_H

// Malformed input is the normal case for a fuzzer; one DOM warning per input would drown
// the fuzzer's own output and slow it down. Critical and fatal messages still get through.

#include <QtGlobal>

namespace VarnelFuzz {

inline QtMessageHandler &defaultMessageHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void dropMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if ((type == QtCriticalMsg || type == QtFatalMsg) && defaultMessageHandler())
        defaultMessageHandler()(type, context, message);
}

/** Installs the handler that lets only critical and fatal messages through. */
inline void quietMessages()
{
    defaultMessageHandler() = qInstallMessageHandler(dropMessages);
}

} // namespace VarnelFuzz

#endif // VARNEL_FUZZ_QUIETMESSAGES_H
