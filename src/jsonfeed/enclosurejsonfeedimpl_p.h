#ifndef VARNEL_JSONFEED_ENCLOSUREJSONFEEDIMPL_P_H
#define VARNEL_JSONFEED_ENCLOSUREJSONFEEDIMPL_P_H

// Internal: not exported, not installed.

#include "attachment.h"

#include "../core/enclosure.h"

namespace Varnel {

/** The abstract Enclosure on a JSON Feed attachment. */
class EnclosureJSONFeedImpl : public Enclosure
{
public:
    /** Presents @p attachment. */
    explicit EnclosureJSONFeedImpl(const JSONFeed::Attachment &attachment);

    /** True when the attachment object is empty. */
    bool isNull() const override;
    /** The attachment's url. */
    QString url() const override;
    /** The attachment's title. */
    QString title() const override;
    /** The attachment's mime_type. */
    QString type() const override;
    /** size_in_bytes, whole bytes; 0 when absent, negative or beyond the range of int. */
    int length() const override;
    /** duration_in_seconds, whole seconds; 0 when absent, negative or out of range. */
    uint duration() const override;

private:
    JSONFeed::Attachment m_attachment;
};

} // namespace Varnel

#endif // VARNEL_JSONFEED_ENCLOSUREJSONFEEDIMPL_P_H
