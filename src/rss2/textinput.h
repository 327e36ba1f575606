#ifndef VARNEL_RSS2_TEXTINPUT_H
#define VARNEL_RSS2_TEXTINPUT_H

#include "../core/elementwrapper.h"

#include <QString>

class QDomElement;

namespace Varnel {
namespace RSS2 {

/** The channel's text input box (textInput or textinput). Copies share the element. */
class VARNEL_EXPORT TextInput : public ElementWrapper
{
public:
    /** Wraps a text input element; a null element makes a null text input. */
    explicit TextInput(const QDomElement &element);

    /** The text of the title child (the submit button's label); a null string when absent. */
    QString title() const;

    /** The text of the name child (the text field's name); a null string when absent. */
    QString name() const;

    /** The text of the description child; a null string when absent. */
    QString description() const;

    /** The text of the link child (where the input is sent); a null string when absent. */
    QString link() const;

    /** A text dump of the text input, for diagnostics. */
    QString debugInfo() const;
};

} // namespace RSS2
} // namespace Varnel

#endif // VARNEL_RSS2_TEXTINPUT_H
