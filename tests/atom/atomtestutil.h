#ifndef VARNEL_TESTS_ATOM_ATOMTESTUTIL_H
#define VARNEL_TESTS_ATOM_ATOMTESTUTIL_H

// Small helpers shared by the Atom tests: inline XML to DOM elements and feeds.

#include <varnel/atom/constants.h>
#include <varnel/core/documentsource.h>

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>

namespace AtomTest {

/** The Atom 1.0 namespace declaration, for inline fixtures. */
inline QString atomNs()
{
    return QStringLiteral("xmlns=\"http://www.w3.org/2005/Atom\"");
}

/**
 * The root element of @p xml, parsed as the library parses documents. The source is kept
 * for the life of the test program so that elements stay attached to their document.
 */
inline QDomElement rootOf(const QString &xml)
{
    static QList<Varnel::DocumentSource> keep;
    const Varnel::DocumentSource source(xml.toUtf8(), QString());
    keep.append(source);
    return source.asDomDocument().documentElement();
}

/** The first child element of @p xml's root (for fixtures wrapped in a feed element). */
inline QDomElement firstChildOf(const QString &xml)
{
    return rootOf(xml).firstChildElement();
}

/** A feed element with the Atom 1.0 namespace around @p body. */
inline QString feedXml(const QString &body, const QString &attributes = QString())
{
    return QStringLiteral("<feed %1 %2>%3</feed>").arg(atomNs(), attributes, body);
}

} // namespace AtomTest

#endif // VARNEL_TESTS_ATOM_ATOMTESTUTIL_H
