#ifndef VARNEL_RDF_RESOURCE_P_H
#define VARNEL_RDF_RESOURCE_P_H

// Internal: not exported, not installed.

#include "model.h"
#include "node_p.h"
#include "resource.h"

#include <QString>
#include <QUuid>
#include <QWeakPointer>

namespace Varnel {
namespace RDF {

namespace impl {

// What a model worked out for predicateIDs() of a property whose ids are one or none:
// valid while the model, the version of its predicate tables and the property's id are
// those it was worked out for.
struct PredicateAnswer
{
    quint64 model = 0;
    quint64 version = 0;
    unsigned int nodeID = 0;
    unsigned int predicateID = 0;
    int count = 0; // 0 or 1
};

} // namespace impl

class Resource::ResourcePrivate
{
public:
    explicit ResourcePrivate(const QString &u)
        : uri(u.isNull() ? QUuid::createUuid().toString() : u)
        , anon(u.isNull())
        , id(impl::takeNodeId())
    {
    }

    QString uri;
    QWeakPointer<Model::ModelPrivate> model;
    // The serial of the model this record belongs to (0: none). Only that model keeps
    // answers on the record itself: a record of no model, such as a vocabulary term, is
    // shared by documents on other threads, so their models keep their answers at home.
    quint64 ownerSerial = 0;
    // A vocabulary term, shared by every thread that parses: nothing writes to its record
    // after it is made, so a model takes in a copy of its own rather than a clone.
    bool sharedTerm = false;
    bool anon;
    unsigned int id;

    // What the owning model worked out about this record, so that reading a property does
    // not hash the URIs again on every call. Each answer is tagged with the serial number
    // of the model that gave it (serials are never reused, so a stale tag cannot match)
    // and, where the model's tables can change the answer, with their version.

    // The model's list of statements about this URI as subject.
    quint64 subjectModel = 0;
    unsigned int subjectList = 0;

    // The one predicate id of that model's statements that equals this record as a
    // property.
    impl::PredicateAnswer predicate;
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_RESOURCE_P_H
