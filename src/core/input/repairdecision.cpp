#include "repairdecision_p.h"

#include "decoding_p.h"
#include "feedsniff_p.h"
#include "namespacefixup_p.h"
#include "prolog_p.h"

#include "../xmltree_p.h"

#include <QDomDocument>

namespace Varnel {
namespace impl {

namespace {

// True when d[0, n) refers to an entity that is neither predefined nor declared by the
// internal subset, outside comments, CDATA sections, processing instructions and the DOCTYPE.
bool usesUndeclaredEntity(const char *d, qsizetype n)
{
    struct SubsetSink : NullPrologSink
    {
        const char *d;
        std::unordered_set<std::string> names;
        void doctype(qsizetype, qsizetype, qsizetype from, qsizetype to) { collectEntityNames(d, from, to, &names); }
    } subset;
    subset.d = d;
    PrologState state;
    scanProlog(d, n, startsWith(d, n, 0, "\xEF\xBB\xBF") ? 3 : 0, state, subset);

    qsizetype p = 0;
    while (p < n) {
        const char c = d[p];
        if (c == '<') {
            qsizetype e = npos;
            if (startsWith(d, n, p, "<!--")) {
                e = commentEnd(d, n, p);
            } else if (startsWith(d, n, p, "<![CDATA[")) {
                e = find(d, n, p + 9, "]]>");
                e = e == npos ? npos : e + 3;
            } else if (startsWith(d, n, p, "<?")) {
                e = piEnd(d, n, p);
            } else if (startsWith(d, n, p, "<!DOCTYPE")) {
                qsizetype subsetFrom, subsetTo;
                e = doctypeEnd(d, n, p, &subsetFrom, &subsetTo);
            } else {
                e = p + 1;
            }
            if (e == npos)
                return false;
            p = e;
            continue;
        }
        if (c == '&' && p + 1 < n && d[p + 1] != '#') {
            const qsizetype nameEnd = scanName(d, std::min(n, p + 2 + MaxReferenceName), p + 1);
            if (nameEnd > p + 1 && nameEnd < n && d[nameEnd] == ';') {
                const View name(d + p + 1, size_t(nameEnd - p - 1));
                if (!isPredefinedEntity(name) && !subset.names.count(std::string(name)))
                    return true;
            }
        }
        ++p;
    }
    return false;
}

// The root of a parsed document: 1 when it is a feed root without its namespace whose
// children are Atom's (the pass is needed), 0 when it is another feed root, -1 when it is
// no feed root (the pass is never worth it). The root is judged as looksLikeFeed() judges it.
template<typename Element>
int judgeRoot(const Element &root)
{
    const QByteArray rootName = root.localName().toUtf8();
    if (!isFeedRootName(View(rootName.constData(), size_t(rootName.size()))))
        return -1;
    if (root.namespaceURI().isEmpty() && rootName == "feed") {
        for (Element child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            if (child.namespaceURI().isEmpty()) {
                const QByteArray name = child.localName().toUtf8();
                if (isAtomChildName(View(name.constData(), size_t(name.size()))))
                    return 1;
            }
        }
    }
    return 0;
}

} // namespace

bool needsRepairAfterStrictParse(const XmlTree &tree)
{
    // The tree never holds a document type declaration: only the root can tell.
    return !tree.isNull() && judgeRoot(tree.documentElement()) > 0;
}

bool needsRepairAfterStrictParse(const QByteArray &bytes, const QDomDocument &doc)
{
    if (doc.isNull())
        return false;
    const int root = judgeRoot(doc.documentElement());
    if (root != 0)
        return root > 0;
    const QDomDocumentType doctype = doc.doctype();
    if (doctype.isNull() || doctype.name().isEmpty())
        return false;
    qsizetype start = 0;
    const Utf16 utf16 = detectUtf16(bytes, &start);
    if (utf16 != Utf16::None) {
        const QByteArray projected = projectUtf16(bytes, start, utf16, bytes.size());
        return usesUndeclaredEntity(projected.constData(), projected.size());
    }
    return usesUndeclaredEntity(bytes.constData(), bytes.size());
}

} // namespace impl
} // namespace Varnel
