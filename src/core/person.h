#ifndef VARNEL_CORE_PERSON_H
#define VARNEL_CORE_PERSON_H

#include "varnel_export.h"

#include <QSharedPointer>
#include <QString>

namespace Varnel {

class Person;

/** Shared pointer to a person; never null when handed out by the library. */
typedef QSharedPointer<Person> PersonPtr;

/**
 * An author or contributor of a feed or item. Atom persons come from their name, uri and
 * email children, JSON Feed authors from name and url, and itunes:owner from its name
 * and email; all other persons are read from text with personFromString().
 */
class VARNEL_EXPORT Person
{
public:
    virtual ~Person();

    /** True for an absent person. */
    virtual bool isNull() const = 0;

    /** The person's name; empty when not set. Atom and JSON Feed: name. */
    virtual QString name() const = 0;

    /**
     * A URI for the person; empty when not set. Atom: uri, resolved against xml:base;
     * JSON Feed: url unless it is a mailto: URL; others: always empty.
     */
    virtual QString uri() const = 0;

    /**
     * The e-mail address; empty when not set. Atom: email; JSON Feed: a mailto: url,
     * without its scheme.
     */
    virtual QString email() const = 0;

    /** A text dump of the person, for diagnostics. */
    virtual QString debugInfo() const;

    /**
     * True when name, e-mail and URI are equal, compared exactly and case-sensitively;
     * isNull() is not compared.
     */
    virtual bool operator==(const Person &other) const;

    /**
     * The absolute URL that relative URLs inside name() resolve against, found as for the
     * fields of Feed and Item; empty when not known (the default).
     */
    virtual QString baseUrl() const;
};

} // namespace Varnel

#endif // VARNEL_CORE_PERSON_H
