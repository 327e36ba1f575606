#ifndef VARNEL_CORE_MAPPER_H
#define VARNEL_CORE_MAPPER_H

#include "specificdocument.h"

#include <QSharedPointer>

namespace Varnel {

/** Presents a format-specific document as an abstract object of type T (Feed). */
template<class T>
class Mapper
{
public:
    virtual ~Mapper() {}

    /** Wraps the valid document @p doc; never returns a null pointer. */
    virtual QSharedPointer<T> map(SpecificDocumentPtr doc) const = 0;
};

} // namespace Varnel

#endif // VARNEL_CORE_MAPPER_H
