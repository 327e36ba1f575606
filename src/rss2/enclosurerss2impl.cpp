/*
 * Presents one RSS 2 enclosure through the general Enclosure interface: address, type and length
 * are passed on from the wrapped element, while the duration is parsed from the item's
 * itunes:duration text.
 */
#include "enclosurerss2impl_p.h"

#include "../core/namespaces.h"

#include <QStringList>

namespace Varnel {

EnclosureRSS2Impl::EnclosureRSS2Impl(const RSS2::Item &item, const RSS2::Enclosure &enclosure)
    : m_item(item)
    , m_enclosure(enclosure)
{
}

bool EnclosureRSS2Impl::isNull() const
{
    return m_enclosure.isNull();
}

QString EnclosureRSS2Impl::url() const
{
    return m_enclosure.url();
}

QString EnclosureRSS2Impl::title() const
{
    return QString();
}

QString EnclosureRSS2Impl::type() const
{
    return m_enclosure.type();
}

int EnclosureRSS2Impl::length() const
{
    return m_enclosure.length();
}

uint EnclosureRSS2Impl::duration() const
{
    return itunesDuration(m_item);
}

uint EnclosureRSS2Impl::itunesDuration(const RSS2::Item &item)
{
    const QString text = item.extractElementTextNS(itunesNamespace(), QStringLiteral("duration"));
    if (text.isEmpty())
        return 0;

    // Empty parts are kept so that "1::5" or a trailing colon leaves a field that toInt() rejects,
    // which makes the whole value 0.
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() > 3)
        return 0;

    // Filled from the left, so what a slot means depends on the number of parts; the size check
    // above keeps the index below 3.
    uint values[3] = {0, 0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const int value = parts.at(i).toInt(&ok, 10);
        if (!ok)
            return 0;
        // A negative field is nonsense; it contributes nothing rather than wrapping.
        values[i] = value < 1 ? 0u : uint(value);
    }

    // Minutes and seconds are not range-checked: "1:75" is read as 135 seconds.
    switch (parts.size()) {
    case 1:
        return values[0];
    case 2:
        return values[0] * 60u + values[1];
    default:
        // Three parts: "1:02:03" gives 3600 + 120 + 3 = 3723.
        return values[0] * 3600u + values[1] * 60u + values[2];
    }
}

} // namespace Varnel
