#ifndef VARNEL_DUMP_OPMLPRINTER_H
#define VARNEL_DUMP_OPMLPRINTER_H

#include "dumpoptions.h"

#include <varnel/opml/opmlreader.h>

#include <QByteArray>
#include <QString>

/** A subscription list as the tool prints it for @p source in @p format (jsonl adds "source"). */
QByteArray printSubscriptionList(const Varnel::OpmlReadResult &result, OutputFormat format, const QString &source);

#endif // VARNEL_DUMP_OPMLPRINTER_H
