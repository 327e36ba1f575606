#ifndef VARNEL_CORE_INPUT_REPAIRLOG_P_H
#define VARNEL_CORE_INPUT_REPAIRLOG_P_H

// Internal: the bounded record of what the input stage changed in a document, with the
// line of each change in the text being read.

#include "bytescan_p.h"

#include "../xmlrepair.h"

#include <QList>

#include <string>
#include <unordered_set>

namespace Varnel {
namespace impl {

/** At most this many repairs are reported for one document (the repairs are all made). */
constexpr int MaxReportedRepairs = 100;

/** Collects the repairs of one document: each kind and detail once, at its first line. */
class RepairLog
{
public:
    /** Line numbers from now on count in d[0, n), from its start. */
    void setText(const char *d, qsizetype n);

    /** True once MaxReportedRepairs records are held: later reports are dropped. */
    bool full() const { return qsizetype(m_records.size()) >= MaxReportedRepairs; }

    /**
     * Records @p kind about @p detail at byte @p pos of the text, unless the same kind and
     * detail were recorded before.
     */
    void report(XmlRepair::Kind kind, qsizetype pos, View detail);

    /** As report(), at a line already known. */
    void reportLine(XmlRepair::Kind kind, int line, View detail);

    /** The records in line order (stable), leaving none behind. */
    QList<XmlRepair> takeRecords();

    /** The 1-based line of byte @p pos of the text; cheap when called in order. */
    int lineAt(qsizetype pos);

private:
    bool isNew(XmlRepair::Kind kind, View detail);

    const char *m_d = nullptr;
    qsizetype m_n = 0;
    qsizetype m_linePos = 0;
    int m_line = 1;
    QList<XmlRepair> m_records;
    std::unordered_set<std::string> m_seen;
};

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_INPUT_REPAIRLOG_P_H
