#ifndef VARNEL_VXCODECS_VXCHARSETS_H
#define VARNEL_VXCODECS_VXCHARSETS_H

// Stand-in for the character-set helpers of the companion codec library: only the entity
// resolution that the feed library needs. Internal to the build; not installed.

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
};

#endif // VARNEL_VXCODECS_VXCHARSETS_H
