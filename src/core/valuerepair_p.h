#ifndef VARNEL_CORE_VALUEREPAIR_P_H
#define VARNEL_CORE_VALUEREPAIR_P_H

// Internal: repairs of single values that read well as XML but not as text, made on the
// DOM once it is built: UTF-8 that the publisher encoded twice, and C1 control characters
// that stand for windows-1252 punctuation. Not installed.

#include "xmlrepair.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

class QDomDocument;

namespace Varnel {
namespace impl {

class XmlTree;

/**
 * @p value decoded once more when it is UTF-8 encoded twice: every character in
 * U+0000-U+00FF (or, with @p windows1252, when the document's bytes were read as
 * windows-1252, one of windows-1252's for 0x80-0x9F), and their bytes valid UTF-8 with at
 * least one multi-byte sequence. A null string when @p value is not such a value; @p detail then stays as it
 * is, else it receives the first doubly encoded sequence as written ("Ã©").
 */
QString decodedTwiceEncoded(const QString &value, QString *detail = nullptr, bool windows1252 = false);

/**
 * @p value with each C1 control character (U+0080-U+009F) that windows-1252 gives a
 * character read as that character (U+0092 as ’, U+0097 as —); a null string when there
 * is none. @p detail receives the first one replaced ("U+0092").
 */
QString withWindows1252ForC1(const QString &value, QString *detail = nullptr);

/**
 * False when @p bytes cannot give a value either repair changes: they are UTF-8 without
 * a character in U+0080-U+00FF and without a numeric character reference. A quick look
 * that spares the walk over the DOM of most feeds; true whenever in doubt.
 */
bool mayHoldRepairableValues(QByteArrayView bytes);

/**
 * Applies both repairs, in that order, to every text, CDATA section and attribute value
 * of @p doc, and returns one record per value and kind repaired, in document order.
 * @p readAsWindows1252: bytes of the document were read as windows-1252 on the way in.
 */
QList<XmlRepair> repairTextValues(QDomDocument &doc, bool readAsWindows1252);

/**
 * True when repairTextValues() would change a value of the DOM of the bytes that built
 * @p tree (read as UTF-8).
 */
bool wouldRepairTextValues(const XmlTree &tree);

/** Whether @p repairs hold a reading of bytes as windows-1252. */
bool readAsWindows1252(const QList<XmlRepair> &repairs);

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_VALUEREPAIR_P_H
