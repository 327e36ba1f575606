#ifndef VARNEL_RSS2_ENCLOSURERSS2IMPL_H
#define VARNEL_RSS2_ENCLOSURERSS2IMPL_H

// Internal: not exported, not installed.

#include "enclosure.h"
#include "item.h"

#include "../core/enclosure.h"
#include "../core/modulefields_p.h"

namespace Varnel {

/**
 * An Enclosure on an RSS 2 enclosure element, or on a media:content of an item without
 * enclosure elements. The duration comes from the item's itunes:duration (for media
 * content, from its own duration first), so all enclosures of one item report the same
 * one.
 */
class EnclosureRSS2Impl : public Enclosure
{
public:
    /** Wraps @p enclosure of @p item. */
    EnclosureRSS2Impl(const RSS2::Item &item, const RSS2::Enclosure &enclosure);
    /** Presents @p media of @p item. */
    EnclosureRSS2Impl(const RSS2::Item &item, const impl::MediaContent &media);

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

private:
    uint itunesDuration() const;

    RSS2::Item m_item;
    RSS2::Enclosure m_enclosure;
    impl::MediaContent m_media;
    bool m_fromElement = true;
};

} // namespace Varnel

#endif // VARNEL_RSS2_ENCLOSURERSS2IMPL_H
