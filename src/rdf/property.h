#ifndef VARNEL_RDF_PROPERTY_H
#define VARNEL_RDF_PROPERTY_H

#include "resource.h"
#include "../core/export.h"

#include <QString>

namespace Varnel {
namespace RDF {

/** A resource used as the predicate of statements. */
class VARNEL_EXPORT Property : public Resource
{
public:
    /** A null property. */
    Property();

    /** A property for @p uri with a fresh node id (anonymous for a null @p uri). */
    explicit Property(const QString &uri);

    /** Shares the other property's record. */
    Property(const Property &other);
    ~Property() override;
    /** Shares the other property's record. */
    Property &operator=(const Property &other);

    /** Calls visitor->visitProperty(); when that returns false, goes on as a resource. */
    void accept(NodeVisitor *visitor, NodePtr self) override;

    /** A new property sharing this one's record. */
    Property *clone() const override;

    /** Always true. */
    bool isProperty() const override;
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_PROPERTY_H
