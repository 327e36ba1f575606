/*
 * Keeps the document's URL exactly as given, unchecked; it is null until set.
 */
#include "specificdocument.h"

namespace Varnel {

SpecificDocument::~SpecificDocument() = default;

QString SpecificDocument::documentUrl() const
{
    return m_documentUrl;
}

void SpecificDocument::setDocumentUrl(const QString &url)
{
    m_documentUrl = url;
}

} // namespace Varnel
