#ifndef VARNEL_ATOM_GENERATOR_H
#define VARNEL_ATOM_GENERATOR_H

#include "../core/elementwrapper.h"
#include "../core/export.h"

#include <QString>

class QDomElement;

namespace Varnel {
namespace Atom {

/** The Atom generator element: the software that wrote the feed. Copies share the element. */
class VARNEL_EXPORT Generator : public ElementWrapper
{
public:
    /** A null generator: every accessor returns an empty string. */
    Generator();

    /** Wraps a generator @p element. */
    explicit Generator(const QDomElement &element);

    /** The element's text, untrimmed; empty when the element is empty. */
    QString name() const;

    /** The uri attribute resolved against xml:base; the base itself (or empty) when absent. */
    QString uri() const;

    /** The version attribute; empty when absent. */
    QString version() const;

    /** A text dump listing the fields that are set. */
    QString debugInfo() const;
};

} // namespace Atom
} // namespace Varnel

#endif // VARNEL_ATOM_GENERATOR_H
