// JSON Feed 1.0 and 1.1 golden files: whole dumps of the fixtures in data/, laid out and
// run as described in goldenrunner.h.

#include "../common/goldenrunner.h"

#include <QObject>
#include <QTest>

class TestJSONFeedGolden : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void golden_data() { GoldenRunner::addRows(QFINDTESTDATA("data")); }
    void golden() { GoldenRunner::compare(); }
};

QTEST_GUILESS_MAIN(TestJSONFeedGolden)
#include "tst_golden.moc"
