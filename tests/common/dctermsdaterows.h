#ifndef VARNEL_TESTS_COMMON_DCTERMSDATEROWS_H
#define VARNEL_TESTS_COMMON_DCTERMSDATEROWS_H

// The Dublin Core terms dates of an item, which every format that reads them reads in the
// same order: published from issued, created, modified; updated from modified, issued,
// created. A test declares the columns and these rows with addRows(), then adds the
// rows of its own format (its own date elements beside the terms), and fetches
//   item       the item's children (with the dcterms prefix), as bytes;
//   published  the expected datePublished();
//   updated    the expected dateUpdated().

#include <QByteArray>
#include <QTest>

namespace DcTermsDateRows {

const uint Jan = 1104537600; // 2005-01-01T00:00:00Z
const uint Feb = 1107216000; // 2005-02-01T00:00:00Z
const uint Mar = 1109635200; // 2005-03-01T00:00:00Z

inline void addRows()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<uint>("published");
    QTest::addColumn<uint>("updated");

    QTest::newRow("issued-and-modified") << QByteArray("<dcterms:issued>2005-01-01T00:00:00Z</dcterms:issued>"
                                                       "<dcterms:modified>2005-03-01T00:00:00Z</dcterms:modified>")
                                         << Jan << Mar;
    QTest::newRow("created") << QByteArray("<dcterms:created>2005-02-01T00:00:00Z</dcterms:created>") << Feb << Feb;
    QTest::newRow("issued-before-created") << QByteArray("<dcterms:created>2005-02-01T00:00:00Z</dcterms:created>"
                                                         "<dcterms:issued>2005-01-01T00:00:00Z</dcterms:issued>")
                                           << Jan << Jan;
    QTest::newRow("modified-only") << QByteArray("<dcterms:modified>2005-03-01T00:00:00Z</dcterms:modified>") << Mar
                                   << Mar;
    QTest::newRow("unreadable") << QByteArray("<dcterms:issued>someday</dcterms:issued>") << 0u << 0u;
}

} // namespace DcTermsDateRows

#endif // VARNEL_TESTS_COMMON_DCTERMSDATEROWS_H
