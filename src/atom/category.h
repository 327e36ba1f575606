#ifndef VARNEL_ATOM_CATEGORY_H
#define VARNEL_ATOM_CATEGORY_H

#include "../core/elementwrapper.h"
#include "../core/export.h"

#include <QString>

class QDomElement;

namespace Varnel {
namespace Atom {

/** An Atom category element. Copies share the element. */
class VARNEL_EXPORT Category : public ElementWrapper
{
public:
    /** A null category: every accessor returns an empty string. */
    Category();

    /** Wraps a category @p element. */
    explicit Category(const QDomElement &element);

    /** The term attribute; empty when absent. */
    QString term() const;

    /** The scheme attribute as written (not resolved); empty when absent. */
    QString scheme() const;

    /** The label attribute; empty when absent. */
    QString label() const;

    /** A text dump; term is always listed, scheme and label when set. */
    QString debugInfo() const;
};

} // namespace Atom
} // namespace Varnel

#endif // VARNEL_ATOM_CATEGORY_H
