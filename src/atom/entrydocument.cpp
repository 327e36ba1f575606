/*
 * Turns a wrapped entry element into a document that a visitor can dispatch on; entry() builds a
 * fresh Entry on that element at each call, and debugInfo() relies on it for the text between the
 * banners.
 */
#include "entrydocument.h"

#include "../core/documentvisitor.h"

#include <QDomElement>

namespace Varnel {
namespace Atom {

EntryDocument::EntryDocument()
    : SpecificDocument()
    , ElementWrapper()
{
}

EntryDocument::EntryDocument(const QDomElement &element)
    : SpecificDocument()
    , ElementWrapper(element)
{
}

EntryDocument::~EntryDocument() = default;

bool EntryDocument::accept(DocumentVisitor *visitor)
{
    return visitor ? visitor->visitAtomEntryDocument(this) : false;
}

bool EntryDocument::isValid() const
{
    return !isNull();
}

Entry EntryDocument::entry() const
{
    return Entry(element());
}

QString EntryDocument::debugInfo() const
{
    // These two banners are one '#' shorter than those of the other Atom classes.
    QString info = QStringLiteral("### EntryDocument: ##################\n");
    // A document on no element still prints both banners, with nothing between them.
    if (!isNull())
        info += entry().debugInfo();
    info += QStringLiteral("### EntryDocument end ###############\n");
    return info;
}

} // namespace Atom
} // namespace Varnel
