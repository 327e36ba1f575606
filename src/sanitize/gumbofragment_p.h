#ifndef VARNEL_SANITIZE_GUMBOFRAGMENT_P_H
#define VARNEL_SANITIZE_GUMBOFRAGMENT_P_H

// Internal: one HTML fragment parsed by gumbo, freed with its owner.

#include <gumbo.h>

#include <QByteArray>

namespace Varnel {
namespace impl {

/** True for the elements that have no content and no end tag. */
bool isVoidElement(GumboTag tag);

/** @p utf8 parsed as the content of a div; the bytes must outlive the tree. */
class GumboFragment
{
public:
    /**
     * The depth past which a fragment is not parsed. The parser's work grows with the
     * square of the depth (every start tag looks down the open elements), so that a
     * hostile field of nested tags would take minutes; browsers stop nesting at a few
     * hundred levels anyway.
     */
    static constexpr int MaximumDepth = 4000;

    /**
     * True when the tags of @p utf8 could nest deeper than MaximumDepth: an estimate from
     * the start and end tags as written, erring on the deep side (what it cannot tell
     * apart counts as deeper).
     */
    static bool mayNestTooDeep(const QByteArray &utf8);

    /** The text of @p utf8 with everything that looks like a tag left out, for what is not parsed. */
    static QString textOutsideTags(const QByteArray &utf8);

    explicit GumboFragment(const QByteArray &utf8)
    {
        GumboOptions options = kGumboDefaultOptions;
        options.fragment_context = GUMBO_TAG_DIV;
        options.fragment_namespace = GUMBO_NAMESPACE_HTML;
        // Errors are not read; keeping none saves their allocations.
        options.max_errors = 0;
        m_output = gumbo_parse_with_options(&options, utf8.constData(), size_t(utf8.size()));
    }
    ~GumboFragment() { gumbo_destroy_output(&kGumboDefaultOptions, m_output); }
    GumboFragment(const GumboFragment &) = delete;
    GumboFragment &operator=(const GumboFragment &) = delete;

    /** The element whose children are the fragment's nodes. */
    const GumboNode *root() const { return m_output->root; }

private:
    GumboOutput *m_output;
};

} // namespace impl
} // namespace Varnel

#endif // VARNEL_SANITIZE_GUMBOFRAGMENT_P_H
