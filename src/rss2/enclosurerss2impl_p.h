#ifndef VARNEL_RSS2_ENCLOSURERSS2IMPL_P_H
#define VARNEL_RSS2_ENCLOSURERSS2IMPL_P_H

// Internal: not exported, not installed.

#include "families_p.h"

#include "../core/enclosure.h"
#include "../core/namespaces.h"

#include <QStringList>

namespace Varnel {

/** An Enclosure computed on each call from an RSS 2 enclosure of either family. */
template<typename Family>
class EnclosureRSS2ImplOf : public Enclosure
{
public:
    /** @p enclosure of @p item, which gives the duration. */
    EnclosureRSS2ImplOf(const typename Family::Item &item, const typename Family::Enclosure &enclosure)
        : m_item(item)
        , m_enclosure(enclosure)
    {
    }

    bool isNull() const override { return m_enclosure.isNull(); }
    QString url() const override { return m_enclosure.url(); }
    /** Always empty: RSS 2 has no enclosure title. */
    QString title() const override { return QString(); }
    QString type() const override { return m_enclosure.type(); }
    int length() const override { return m_enclosure.length(); }
    /** The item's itunes:duration. */
    uint duration() const override { return itunesDuration(m_item); }

    /**
     * The item's itunes:duration in seconds: "S", "M:S" or "H:M:S", each part a decimal
     * number; 0 when absent or not of that form.
     */
    static uint itunesDuration(const typename Family::Item &item)
    {
        const QString text = item.extractElementTextNS(itunesNamespace(), QStringLiteral("duration"));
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

private:
    typename Family::Item m_item;
    typename Family::Enclosure m_enclosure;
};

/** The enclosure of a DOM-backed RSS 2 item. */
using EnclosureRSS2Impl = EnclosureRSS2ImplOf<RSS2::impl::DomFamily>;

} // namespace Varnel

#endif // VARNEL_RSS2_ENCLOSURERSS2IMPL_P_H
