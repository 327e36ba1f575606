/*
 * Defines the virtual destructor of the format-specific document base class.
 */
#include "specificdocument.h"

namespace Varnel {

SpecificDocument::~SpecificDocument() = default;

} // namespace Varnel
