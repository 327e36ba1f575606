// RSS 0.9 and 1.0 golden files: whole dumps of the fixtures in data/, laid out and run as
// described in goldenrunner.h.

#include "../common/goldenrunner.h"

#include <QObject>
#include <QTest>

class TestRdfGolden : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void golden_data() { GoldenRunner::addRows(QFINDTESTDATA("data")); }
    void golden() { GoldenRunner::compare(); }
};

QTEST_GUILESS_MAIN(TestRdfGolden)
#include "tst_golden.moc"
