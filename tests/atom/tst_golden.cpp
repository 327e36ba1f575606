// Atom 0.3 and 1.0 golden files: whole dumps of the fixtures in data/, laid out and run as
// described in goldenrunner.h.

#include "../common/goldenrunner.h"

#include <varnel/atom/constants.h>
#include <varnel/atom/entrydocument.h>

#include <QDomElement>
#include <QObject>
#include <QTest>

using namespace Varnel;

namespace {

// The parse entry presents every Atom document as a feed and so turns a stand-alone entry
// down; its document dump is that of the EntryDocument an application builds on the root.
QString atomDocumentDump(const DocumentSource &source)
{
    const QDomElement root = source.asDomDocument().documentElement();
    if (root.localName() == QLatin1String("entry") && root.namespaceURI() == Atom::atom1Namespace()) {
        const Atom::EntryDocument document(root);
        if (!document.isValid())
            QTest::qFail("the entry document is not valid", __FILE__, __LINE__);
        return document.debugInfo();
    }
    return GoldenRunner::parsedDocumentDump(source);
}

} // namespace

class TestAtomGolden : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void golden_data() { GoldenRunner::addRows(QFINDTESTDATA("data")); }
    void golden() { GoldenRunner::compare(atomDocumentDump); }
};

QTEST_GUILESS_MAIN(TestAtomGolden)
#include "tst_golden.moc"
