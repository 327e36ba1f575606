#include "mediarss.h"

namespace Varnel {

namespace {

template<typename T>
T pick(const T &inner, const T &outer)
{
    // isNull() makes a default value to compare with; one kept for the purpose will do.
    static const T empty;
    return inner == empty ? outer : inner;
}

template<typename T>
QList<T> pick(const QList<T> &inner, const QList<T> &outer)
{
    return inner.isEmpty() ? outer : inner;
}

} // namespace

// A list element (credits, thumbnails, ...) is inherited as a whole: a content that names
// one credit means its own credits, not the channel's plus one.
MediaDetails MediaDetails::inheriting(const MediaDetails &outer) const
{
    MediaDetails d;
    d.m_title = pick(m_title, outer.m_title);
    d.m_description = pick(m_description, outer.m_description);
    d.m_keywords = m_keywords.isEmpty() ? outer.m_keywords : m_keywords;
    d.m_thumbnails = pick(m_thumbnails, outer.m_thumbnails);
    d.m_player = pick(m_player, outer.m_player);
    d.m_credits = pick(m_credits, outer.m_credits);
    d.m_ratings = pick(m_ratings, outer.m_ratings);
    d.m_restrictions = pick(m_restrictions, outer.m_restrictions);
    d.m_copyright = pick(m_copyright, outer.m_copyright);
    d.m_categories = pick(m_categories, outer.m_categories);
    d.m_hashes = pick(m_hashes, outer.m_hashes);
    d.m_embed = pick(m_embed, outer.m_embed);
    d.m_license = pick(m_license, outer.m_license);
    d.m_community = pick(m_community, outer.m_community);
    return d;
}

} // namespace Varnel
