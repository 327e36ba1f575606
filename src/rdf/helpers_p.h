#ifndef VARNEL_RDF_HELPERS_P_H
#define VARNEL_RDF_HELPERS_P_H

// Internal: shared pieces of the RSS 1.0 document classes. Not installed.

#include "model_p.h"
#include "property.h"
#include "resource.h"
#include "statement.h"

#include "../core/dumphelpers_p.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>

namespace Varnel {
namespace RDF {
namespace impl {

/**
 * The text of @p resource's first @p property statement; a null string when absent or not
 * a literal. The same as resource->property(property)->asString(), without making the
 * statement a handle.
 */
inline QString stringOf(const ResourcePtr &resource, const PropertyPtr &property)
{
    if (!resource || !property)
        return QString();
    const QSharedPointer<Model::ModelPrivate> model = Model::ModelPrivate::of(*resource);
    return model ? model->propertyText(*resource, *property) : QString();
}

/** The texts of @p resource's @p property statements in the order added, null strings left out. */
inline QStringList stringsOf(const ResourcePtr &resource, const PropertyPtr &property)
{
    if (!resource || !property)
        return QStringList();
    const QSharedPointer<Model::ModelPrivate> model = Model::ModelPrivate::of(*resource);
    return model ? model->propertyTexts(*resource, *property) : QStringList();
}

/**
 * The element that described @p resource when it has iTunes, Media RSS or Podcasting 2.0
 * children, as the parser recorded it; a null element otherwise.
 */
inline QDomElement typedSourceOf(const ResourcePtr &resource)
{
    if (!resource)
        return QDomElement();
    const QSharedPointer<Model::ModelPrivate> model = Model::ModelPrivate::of(*resource);
    return model ? model->typedSources.value(resource->id()) : QDomElement();
}

using Varnel::impl::dumpBegin;
using Varnel::impl::dumpEnd;

/** Appends "label" + value + "#\n", also for an empty value. */
inline void appendLine(QString &out, const char *label, const QString &value)
{
    out += QLatin1String(label);
    out += value;
    out += QLatin1String("#\n");
}

} // namespace impl
} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_HELPERS_P_H
