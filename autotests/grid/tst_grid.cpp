#include "frame/Define.h"
#include "platform/grid/SpreadGrid.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

class TestGrid : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void basics();
    void typingSetsChangeMade();
};

void TestGrid::initTestCase()
{
    InizializzaCostanti();
}

void TestGrid::init()
{
    define().SepDecimale = u"."_s;
}

void TestGrid::basics()
{
    SpreadGrid grid;
    grid.setMaxCols(3);
    grid.setMaxRows(5);
    grid.setNumberFormat(3, 2);
    QCOMPARE(grid.MaxCols(), 3);
    QCOMPARE(grid.MaxRows(), 5);
    QCOMPARE(grid.ActiveCol(), 1);
    QCOMPARE(grid.ActiveRow(), 1);

    QSignalSpy changes(&grid, &SpreadGrid::Change);
    grid.setCellValue(2, 3, 12.125);
    grid.setCellText(1, 1, u"Totale"_s);
    grid.setColumnHeader(1, u"Risultati"_s);
    grid.setRowHeader(2, u"2"_s);
    grid.setCornerText(u"Dati"_s);
    QCOMPARE(grid.cellText(2, 3), u"12.13"_s);
    QCOMPARE(grid.cellValue(2, 3), 12.125);
    QCOMPARE(grid.cellText(1, 1), u"Totale"_s);
    QVERIFY(!grid.cellValue(1, 1));
    QCOMPARE(grid.cellText(3, 5), QString());
    QCOMPARE(grid.columnHeader(1), u"Risultati"_s);
    QCOMPARE(grid.cellText(1, 0), u"Risultati"_s);
    QCOMPARE(grid.cellText(0, 0), u"Dati"_s);
    QCOMPARE(grid.rowHeader(2), u"2"_s);

    grid.setNumberFormat(3, 0);
    QCOMPARE(grid.cellText(2, 3), u"12"_s);
    grid.setDecimalChar(u',');
    grid.setNumberFormat(3, 3);
    QCOMPARE(grid.cellText(2, 3), u"12,125"_s);
    grid.clearAll();
    QCOMPARE(grid.cellText(2, 3), QString());
    QVERIFY(!grid.ChangeMade);
    QCOMPARE(changes.count(), 0);
}

void TestGrid::typingSetsChangeMade()
{
    SpreadGrid grid;
    grid.setMaxCols(2);
    grid.setMaxRows(3);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy changes(&grid, &SpreadGrid::Change);
    grid.setActiveCell(1, 2);
    QTest::keyClicks(&grid, u"12.5"_s);
    QTest::keyClick(&grid, Qt::Key_Return);
    QCOMPARE(grid.cellValue(1, 2), 12.5);
    QCOMPARE(grid.cellText(1, 2), u"12.500"_s);
    QVERIFY(grid.ChangeMade);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(grid.ActiveRow(), 3);
}

QTEST_MAIN(TestGrid)
#include "tst_grid.moc"
