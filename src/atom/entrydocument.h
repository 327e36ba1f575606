#ifndef VARNEL_ATOM_ENTRYDOCUMENT_H
#define VARNEL_ATOM_ENTRYDOCUMENT_H

#include "entry.h"

#include "../core/elementwrapper.h"
#include "../core/specificdocument.h"
#include "../core/export.h"

#include <QString>

class QDomElement;

namespace Varnel {

class DocumentVisitor;

namespace Atom {

/**
 * A stand-alone Atom entry document, wrapping the entry element. The parser never hands
 * out a valid one; build it on an entry element to read such documents. Copies share the
 * element.
 */
class VARNEL_EXPORT EntryDocument : public SpecificDocument, public ElementWrapper
{
public:
    /** A document on no element: not valid, with a null entry. */
    EntryDocument();

    /** Wraps an entry @p element. */
    explicit EntryDocument(const QDomElement &element);

    /** Drops this handle; the DOM lives while any handle refers into it. */
    ~EntryDocument() override;

    /** Calls visitor->visitAtomEntryDocument(this) and returns its result. */
    bool accept(DocumentVisitor *visitor) override;

    /** True when the document wraps an element. */
    bool isValid() const override;

    /** A text dump: the entry's dump between the document banners. */
    QString debugInfo() const override;

    /** The entry on the wrapped element, with no feed authors. */
    Entry entry() const;
};

} // namespace Atom
} // namespace Varnel

#endif // VARNEL_ATOM_ENTRYDOCUMENT_H
