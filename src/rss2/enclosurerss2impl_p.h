#ifndef VARNEL_RSS2_ENCLOSURERSS2IMPL_P_H
#define VARNEL_RSS2_ENCLOSURERSS2IMPL_P_H

// Internal: not exported, not installed.

#include "enclosure.h"
#include "item.h"

#include "../core/enclosure.h"

namespace Varnel {

/**
 * An Enclosure on an RSS 2 enclosure element. The duration comes from the item's
 * itunes:duration, so all enclosures of one item report the same one.
 */
class EnclosureRSS2Impl : public Enclosure
{
public:
    /** Wraps @p enclosure of @p item. */
    EnclosureRSS2Impl(const RSS2::Item &item, const RSS2::Enclosure &enclosure);

    bool isNull() const override;
    QString url() const override;
    /** Always a null string: RSS 2 enclosures have no title. */
    QString title() const override;
    QString type() const override;
    int length() const override;
    /**
     * itunes:duration of the item as seconds, written as S, M:S or H:M:S; 0 when absent
     * or malformed.
     */
    uint duration() const override;

    /** itunes:duration of @p item as seconds, as duration() reads it; 0 when absent or malformed. */
    static uint itunesDuration(const RSS2::Item &item);

private:
    RSS2::Item m_item;
    RSS2::Enclosure m_enclosure;
};

} // namespace Varnel

#endif // VARNEL_RSS2_ENCLOSURERSS2IMPL_P_H
