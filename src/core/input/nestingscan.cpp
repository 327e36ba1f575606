#include "nestingscan_p.h"

#include <cstring>

namespace Varnel {
namespace impl {

namespace {

// Reads code units of one width and byte order; for the common one-byte case the
// search for the next '<' uses memchr.
template<int Width, bool BigEndian>
class Units
{
public:
    Units(const unsigned char *data, qsizetype bytes)
        : m_data(data), m_count(bytes / Width) {}

    qsizetype count() const { return m_count; }

    unsigned at(qsizetype i) const
    {
        const unsigned char *p = m_data + i * Width;
        if constexpr (Width == 1) {
            return p[0];
        } else if constexpr (Width == 2) {
            return BigEndian ? (unsigned(p[0]) << 8 | p[1]) : (unsigned(p[1]) << 8 | p[0]);
        } else {
            return BigEndian ? (unsigned(p[0]) << 24 | unsigned(p[1]) << 16 | unsigned(p[2]) << 8 | p[3])
                             : (unsigned(p[3]) << 24 | unsigned(p[2]) << 16 | unsigned(p[1]) << 8 | p[0]);
        }
    }

    // Index of the next unit equal to c at or after i, or count().
    qsizetype find(unsigned c, qsizetype i) const
    {
        if constexpr (Width == 1) {
            if (i >= m_count)
                return m_count;
            const void *hit = std::memchr(m_data + i, int(c), size_t(m_count - i));
            return hit ? static_cast<const unsigned char *>(hit) - m_data : m_count;
        } else {
            while (i < m_count && at(i) != c)
                ++i;
            return i;
        }
    }

    // True when the units at i spell the ASCII text s.
    bool startsWith(qsizetype i, const char *s) const
    {
        for (; *s; ++s, ++i) {
            if (i >= m_count || at(i) != unsigned(static_cast<unsigned char>(*s)))
                return false;
        }
        return true;
    }

    // Index just past the next occurrence of the ASCII text s at or after i, or count().
    qsizetype skipPast(qsizetype i, const char *s) const
    {
        const auto first = unsigned(static_cast<unsigned char>(s[0]));
        const auto len = qsizetype(std::strlen(s));
        while (true) {
            i = find(first, i);
            if (i >= m_count)
                return m_count;
            if (startsWith(i, s))
                return i + len;
            ++i;
        }
    }

    // Line feeds in [from, to).
    int lineFeeds(qsizetype from, qsizetype to) const
    {
        int n = 0;
        for (qsizetype i = from; i < to; ++i) {
            if (at(i) == '\n')
                ++n;
        }
        return n;
    }

private:
    const unsigned char *m_data;
    qsizetype m_count;
};

template<class U>
NestingScan scan(const U &u, qsizetype start, int maxDepth)
{
    NestingScan result;
    int depth = 0;
    qsizetype i = start;
    const qsizetype n = u.count();
    while (true) {
        i = u.find('<', i);
        if (i + 1 >= n)
            return result;
        const unsigned next = u.at(i + 1);
        if (next == '!') {
            if (u.startsWith(i, "<!--")) {
                i = u.skipPast(i + 4, "-->");
            } else if (u.startsWith(i, "<![CDATA[")) {
                i = u.skipPast(i + 9, "]]>");
            } else {
                // DOCTYPE (or another declaration): skip to its '>', past an internal
                // subset in brackets and past quoted literals.
                int brackets = 0;
                unsigned quote = 0;
                for (i += 2; i < n; ++i) {
                    const unsigned c = u.at(i);
                    if (quote) {
                        if (c == quote)
                            quote = 0;
                    } else if (c == '"' || c == '\'') {
                        quote = c;
                    } else if (c == '[') {
                        ++brackets;
                    } else if (c == ']') {
                        --brackets;
                    } else if (c == '>' && brackets <= 0) {
                        ++i;
                        break;
                    }
                }
            }
        } else if (next == '?') {
            i = u.skipPast(i + 2, "?>");
        } else if (next == '/') {
            --depth;
            i = u.find('>', i + 2);
        } else {
            // A start tag: find its end outside quoted attribute values.
            const qsizetype tagStart = i;
            unsigned quote = 0;
            unsigned previous = 0;
            for (++i; i < n; ++i) {
                const unsigned c = u.at(i);
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
                previous = c;
            }
            if (i >= n)
                return result;
            if (previous != '/' && ++depth > maxDepth) {
                result.tooDeep = true;
                result.line = 1 + u.lineFeeds(0, tagStart);
                return result;
            }
        }
    }
}

} // namespace

NestingScan scanNesting(const QByteArray &bytes, int maxDepth)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size < 4)
        return NestingScan();

    // Encoding by byte order mark, else by the zero bytes around the first '<'.
    const unsigned char b0 = data[0], b1 = data[1], b2 = data[2], b3 = data[3];
    if (b0 == 0 && b1 == 0 && b2 == 0xfe && b3 == 0xff)
        return scan(Units<4, true>(data, size), 1, maxDepth);
    if (b0 == 0xff && b1 == 0xfe && b2 == 0 && b3 == 0)
        return scan(Units<4, false>(data, size), 1, maxDepth);
    if (b0 == 0xfe && b1 == 0xff)
        return scan(Units<2, true>(data, size), 1, maxDepth);
    if (b0 == 0xff && b1 == 0xfe)
        return scan(Units<2, false>(data, size), 1, maxDepth);
    if (b0 == 0 && b1 == 0 && b2 == 0 && b3 != 0)
        return scan(Units<4, true>(data, size), 0, maxDepth);
    if (b0 != 0 && b1 == 0 && b2 == 0 && b3 == 0)
        return scan(Units<4, false>(data, size), 0, maxDepth);
    if (b0 == 0 && b1 != 0)
        return scan(Units<2, true>(data, size), 0, maxDepth);
    if (b0 != 0 && b1 == 0)
        return scan(Units<2, false>(data, size), 0, maxDepth);
    return scan(Units<1, false>(data, size), 0, maxDepth);
}

} // namespace impl
} // namespace Varnel
