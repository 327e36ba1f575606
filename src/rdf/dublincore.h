#ifndef VARNEL_RDF_DUBLINCORE_H
#define VARNEL_RDF_DUBLINCORE_H

#include "resourcewrapper.h"
#include "../core/export.h"

#include <QString>
#include <QStringList>

namespace Varnel {
namespace RDF {

/**
 * The Dublin Core (dc:) properties of a channel, item, image or text input. The string
 * accessors return the text of the first such element, unchanged, and a null string when
 * there is none. Copies share the resource.
 */
class VARNEL_EXPORT DublinCore : public ResourceWrapper
{
public:
    /** The Dublin Core view of @p resource. */
    explicit DublinCore(ResourcePtr resource);

    /** dc:contributor, a person who contributed. */
    QString contributor() const;

    /** dc:coverage, the extent or scope. */
    QString coverage() const;

    /** dc:creator, usually the author. */
    QString creator() const;

    /** dc:date (ISO 8601) as seconds since the epoch (UTC); 0 when absent or not parseable. */
    uint date() const;

    /** dc:description. */
    QString description() const;

    /** dc:format, a MIME type or other format name. */
    QString format() const;

    /** dc:identifier. */
    QString identifier() const;

    /** dc:language, a language code. */
    QString language() const;

    /** dc:publisher. */
    QString publisher() const;

    /** dc:relation, a related resource. */
    QString relation() const;

    /** dc:rights, the copyright statement. */
    QString rights() const;

    /** dc:source, the resource this one is derived from. */
    QString source() const;

    /** dc:subject, a topic or keywords. */
    QString subject() const;

    /** dc:title. */
    QString title() const;

    /** dc:type, the nature or genre. */
    QString type() const;

    /** The texts of all dc:contributor elements, in document order; empty when none. */
    QStringList contributors() const;

    /** The texts of all dc:creator elements, in document order; empty when none. */
    QStringList creators() const;

    /** The texts of all dc:subject elements, in document order; empty when none. */
    QStringList subjects() const;

    /** One "dc:<name>: #value#" line per element that is set, in alphabetical order; no banner. */
    QString debugInfo() const;
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_DUBLINCORE_H
