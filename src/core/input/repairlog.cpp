/*
 * Keeps a capped, duplicate-free list of repairs and turns byte offsets into line numbers with a
 * cursor that moves from the last offset asked for.
 */
#include "repairlog_p.h"

#include <algorithm>

namespace Varnel {
namespace impl {

void RepairLog::setText(const char *d, qsizetype n)
{
    m_d = d;
    m_n = n;
    m_linePos = 0;
    m_line = 1;
}

void RepairLog::report(XmlRepair::Kind kind, qsizetype pos, View detail)
{
    // Testing full() first keeps m_seen from growing once the cap is reached.
    if (full() || !isNew(kind, detail))
        return;
    m_records.append(XmlRepair(kind, lineAt(pos), QString::fromUtf8(detail.data(), qsizetype(detail.size()))));
}

void RepairLog::reportLine(XmlRepair::Kind kind, int line, View detail)
{
    if (full() || !isNew(kind, detail))
        return;
    m_records.append(XmlRepair(kind, line, QString::fromUtf8(detail.data(), qsizetype(detail.size()))));
}

QList<XmlRepair> RepairLog::takeRecords()
{
    // Reports may arrive out of line order; those on one line keep their reporting order.
    std::stable_sort(m_records.begin(), m_records.end(),
            [](const XmlRepair &a, const XmlRepair &b) { return a.line() < b.line(); });
    return std::move(m_records);
}

int RepairLog::lineAt(qsizetype pos)
{
    pos = std::clamp<qsizetype>(pos, 0, m_n);
    if (pos >= m_linePos)
        m_line += int(std::count(m_d + m_linePos, m_d + pos, '\n'));
    else
        m_line -= int(std::count(m_d + pos, m_d + m_linePos, '\n'));
    m_linePos = pos;
    return m_line;
}

bool RepairLog::isNew(XmlRepair::Kind kind, View detail)
{
    // The leading kind byte keeps equal details of different kinds apart.
    std::string key(1, char(kind));
    key.append(detail);
    return m_seen.insert(std::move(key)).second;
}

} // namespace impl
} // namespace Varnel
