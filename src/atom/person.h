#ifndef VARNEL_ATOM_PERSON_H
#define VARNEL_ATOM_PERSON_H

#include "../core/elementwrapper.h"
#include "../core/export.h"

#include <QString>

class QDomElement;

namespace Varnel {
namespace Atom {

/** An Atom author or contributor element. Copies share the element. */
class VARNEL_EXPORT Person : public ElementWrapper
{
public:
    /** A null person: every accessor returns an empty string. */
    Person();

    /** Wraps an author or contributor @p element. */
    explicit Person(const QDomElement &element);

    /** The text of the name child; empty when absent. */
    QString name() const;

    /** The uri child resolved against xml:base; the base itself (or empty) when absent. */
    QString uri() const;

    /** The text of the email child; empty when absent. */
    QString email() const;

    /** A text dump; name, email and uri are always listed, also when empty. */
    QString debugInfo() const;
};

} // namespace Atom
} // namespace Varnel

#endif // VARNEL_ATOM_PERSON_H
