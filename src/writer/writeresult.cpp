/*
 * Turns the problems recorded while a feed is written into one-line messages, and answers
 * questions about a result by scanning its list, where an empty list counts as complete.
 */
#include "writeresult.h"

namespace Varnel {

WriteProblem::WriteProblem(Kind kind, const QString &field, int item, const QString &detail)
    : m_kind(kind)
    , m_field(field)
    , m_item(item)
    , m_detail(detail)
{
}

QString WriteProblem::description() const
{
    QString text = m_item < 0 ? QStringLiteral("feed: ") : QStringLiteral("item %1: ").arg(m_item);
    text += m_field;
    switch (m_kind) {
    case MissingRequired: text += QLatin1String(" required but not set"); break;
    case Dropped: text += QLatin1String(" dropped"); break;
    case Changed: text += QLatin1String(" changed"); break;
    case FallbackUsed: text += QLatin1String(" filled by a fallback"); break;
    }
    if (!m_detail.isEmpty())
        text += QLatin1String(" (") + m_detail + QLatin1Char(')');
    return text;
}

bool WriteResult::isComplete() const
{
    for (const WriteProblem &problem : m_problems) {
        if (problem.kind() == WriteProblem::MissingRequired)
            return false;
    }
    return true;
}

bool WriteResult::hasProblem(const QString &field, int item) const
{
    for (const WriteProblem &problem : m_problems) {
        if (problem.item() != item)
            continue;
        const QString f = problem.field();
        // Names match in both directions, so "image" finds "image.title" and the reverse, but
        // "image" does not find "images", since a dot must follow the shorter name. Equality comes
        // first: past it, the longer name has a character at that index.
        if (f == field || (f.startsWith(field) && f.at(field.size()) == QLatin1Char('.'))
            || (field.startsWith(f) && field.at(f.size()) == QLatin1Char('.')))
            return true;
    }
    return false;
}

} // namespace Varnel
