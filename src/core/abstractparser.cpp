/*
 * Defines the virtual destructor, so deleting through an AbstractParser pointer destroys the
 * derived parser.
 */
#include "abstractparser.h"

namespace Varnel {

AbstractParser::~AbstractParser() = default;

} // namespace Varnel
