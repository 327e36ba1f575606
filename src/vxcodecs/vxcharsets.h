#ifndef VARNEL_VXCODECS_VXCHARSETS_H
#define VARNEL_VXCODECS_VXCHARSETS_H

// Stand-in for the character-set helpers of the companion codec library: only the entity
// resolution that the feed library needs. Internal to the build; not installed.

#include <QByteArrayView>
#include <QString>

class VxCharsets
{
public:
    /**
     * @p text with every HTML5 named character reference and every decimal or
     * hexadecimal numeric reference replaced by its characters. Only references closed
     * by ';' are resolved; unknown or malformed ones are left as written. Numeric
     * references to 0, to surrogates or beyond U+10FFFF become U+FFFD. When nothing is
     * replaced, the result shares @p text's data.
     */
    static QString resolveEntities(const QString &text);

    /**
     * Looks up the HTML5 named character reference @p name, written without '&' and ';'
     * ("eacute"; case-sensitive). Writes its characters to @p units and returns how many
     * UTF-16 units they take (1 or 2); returns 0, leaving @p units alone, for a name HTML5
     * does not define.
     */
    static int namedReference(QByteArrayView name, char16_t units[2]);
};

#endif // VARNEL_VXCODECS_VXCHARSETS_H
