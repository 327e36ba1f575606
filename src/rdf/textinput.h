#ifndef VARNEL_RDF_TEXTINPUT_H
#define VARNEL_RDF_TEXTINPUT_H

#include "resourcewrapper.h"
#include "../core/export.h"

#include <QString>

namespace Varnel {
namespace RDF {

/** The text input (search box) of an RSS 1.0 channel. Copies share the resource. */
class VARNEL_EXPORT TextInput : public ResourceWrapper
{
public:
    /** A null text input. */
    TextInput();

    /** The text input described by @p resource. */
    explicit TextInput(ResourcePtr resource);

    /** The text of rss:title, unchanged; a null string when absent. */
    QString title() const;

    /** The text of rss:description, unchanged; a null string when absent. */
    QString description() const;

    /** The text of rss:link (where the input is sent), unchanged; a null string when absent. */
    QString link() const;

    /** The text of rss:name (the name of the input field), unchanged; a null string when absent. */
    QString name() const;

    /** A text dump of the text input, for diagnostics. */
    QString debugInfo() const;
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_TEXTINPUT_H
