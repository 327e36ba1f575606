#ifndef VARNEL_SANITIZE_GUMBOFRAGMENT_P_H
#define VARNEL_SANITIZE_GUMBOFRAGMENT_P_H

// Internal: one HTML fragment parsed by gumbo, freed with its owner.

#include <gumbo.h>

#include <QByteArray>

namespace Varnel {
namespace impl {

/** @p utf8 parsed as the content of a div; the bytes must outlive the tree. */
class GumboFragment
{
public:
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
