#include "enclosurerss2impl.h"

#include "../core/namespaces.h"

#include <QDomElement>
#include <QStringList>

namespace Varnel {

EnclosureRSS2Impl::EnclosureRSS2Impl(const RSS2::Item &item, const RSS2::Enclosure &enclosure)
    : m_item(item)
    , m_enclosure(enclosure)
{
}

EnclosureRSS2Impl::EnclosureRSS2Impl(const RSS2::Item &item, const impl::MediaContent &media)
    : m_item(item)
    , m_enclosure(QDomElement())
    , m_media(media)
    , m_fromElement(false)
{
}

bool EnclosureRSS2Impl::isNull() const
{
    return m_fromElement ? m_enclosure.isNull() : m_media.url.isEmpty();
}

QString EnclosureRSS2Impl::url() const
{
    return m_fromElement ? m_enclosure.url() : m_media.url;
}

QString EnclosureRSS2Impl::title() const
{
    return QString();
}

QString EnclosureRSS2Impl::type() const
{
    return m_fromElement ? m_enclosure.type() : m_media.type;
}

int EnclosureRSS2Impl::length() const
{
    return m_fromElement ? m_enclosure.length() : m_media.length;
}

uint EnclosureRSS2Impl::duration() const
{
    if (!m_fromElement && m_media.duration != 0)
        return m_media.duration;
    return itunesDuration();
}

uint EnclosureRSS2Impl::itunesDuration() const
{
    const QString text = m_item.extractElementTextNS(itunesNamespace(), QStringLiteral("duration"));
    if (text.isEmpty())
        return 0;

    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() > 3)
        return 0;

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
        return values[0] * 3600u + values[1] * 60u + values[2];
    }
}

} // namespace Varnel
