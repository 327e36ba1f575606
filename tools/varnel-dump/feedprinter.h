#ifndef VARNEL_DUMP_FEEDPRINTER_H
#define VARNEL_DUMP_FEEDPRINTER_H

#include "dumpoptions.h"

#include <varnel/core/feed.h>
#include <varnel/core/parseoutcome.h>
#include <varnel/core/xmlrepair.h>

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

/**
 * The feed as the tool prints it for @p source in @p format (jsonl adds "source"), its
 * HTML fields sanitised when @p safeHtml is set (never in the specific format).
 */
QByteArray printFeed(const Varnel::FeedPtr &feed, const Varnel::ParseOutcome &outcome, OutputFormat format,
                     const QString &source, bool safeHtml = false);

/** A failed SOURCE's line of jsonl output. */
QByteArray printFailure(const QString &source, int code, const QString &message);

/** The repairs as JSON objects {kind, line, detail, description}, in their order. */
QJsonArray repairsToJson(const QList<Varnel::XmlRepair> &repairs);

/**
 * One line of text per kind of repair, in the order the kinds first occur: the repair's
 * description when the kind occurs once, else "KIND (N times, first on line L)".
 */
QStringList repairSummary(const QList<Varnel::XmlRepair> &repairs);

#endif // VARNEL_DUMP_FEEDPRINTER_H
