#ifndef VARNEL_VXCODECS_VXCHARSETS_P_H
#define VARNEL_VXCODECS_VXCHARSETS_P_H

// Stand-in for the character-set helpers of the companion codec library: only the entity
// resolution and the windows-1252 table that the feed library needs. Internal to the
// build; not installed.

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

    /**
     * The character windows-1252 gives @p byte, as browsers read it: in 0x80-0x9F its
     * quotes, dashes and letters, the five bytes it leaves undefined keeping their C1
     * code points; every other byte is the Latin-1 character of the same value. Inline,
     * as decoders call it for every byte.
     */
    static constexpr char16_t fromWindows1252(unsigned char byte)
    {
        return (byte >= 0x80 && byte < 0xA0) ? windows1252High[byte - 0x80] : char16_t(byte);
    }

private:
    static constexpr char16_t windows1252High[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
};

#endif // VARNEL_VXCODECS_VXCHARSETS_P_H
