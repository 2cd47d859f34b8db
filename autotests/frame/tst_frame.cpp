/*
 * Checks FormattaNumero against a table of values and patterns. Each case is checked twice, with a
 * point and with a comma as the decimal separator. The cases cover rounding of halves, carries
 * into new digits, required versus optional digits, extreme magnitudes, and NaN and infinity.
 */
#include "frame/NumberFormat.h"
#include "frame/StrFunc.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

class TestFrame : public QObject
{
    Q_OBJECT
private slots:
    void formattaNumero_data();
    void formattaNumero();
};

void TestFrame::formattaNumero_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    QTest::newRow("half away from zero") << 12.125 << u"##0.00"_s << u"12.13"_s;
    QTest::newRow("decimal form, not binary") << 0.0625 << u"##0.000"_s << u"0.063"_s;
    // 2.675 is stored as a double just below 2.675. Expecting 2.68 means the rounding goes by the
    // number's decimal form, not by its binary value.
    QTest::newRow("binary below half") << 2.675 << u"0.00"_s << u"2.68"_s;
    QTest::newRow("negative half") << -12.125 << u"##0.00"_s << u"-12.13"_s;
    // A negative value that rounds to zero is shown without a minus sign.
    QTest::newRow("negative shown as zero") << -0.0004 << u"##0.000"_s << u"0.000"_s;
    QTest::newRow("carry into integer") << 9.9996 << u"##0.000"_s << u"10.000"_s;
    QTest::newRow("carry into new digit") << 999.9999 << u"##0.00"_s << u"1000.00"_s;
    QTest::newRow("no grouping") << 1234567.5 << u"######0"_s << u"1234568"_s;
    QTest::newRow("integer pattern") << 3.0 << u"#0"_s << u"3"_s;
    // A pattern with only optional digits prints nothing at all for zero, not even a 0.
    QTest::newRow("optional digits only") << 0.0 << u"##"_s << u""_s;
    QTest::newRow("required integer digits") << 5.5 << u"000.0"_s << u"005.5"_s;
    QTest::newRow("tiny value") << 1e-300 << u"0.000"_s << u"0.000"_s;
    QTest::newRow("large value") << 1e20 << u"0"_s << u"100000000000000000000"_s;
    // NaN and infinity give an empty string rather than digits.
    QTest::newRow("nan") << std::nan("") << u"0.000"_s << u""_s;
    QTest::newRow("infinity") << HUGE_VAL << u"0.000"_s << u""_s;
}

void TestFrame::formattaNumero()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(FormattaNumero(value, pattern, u'.'), expected);
    // The comma run expects the same text with its point swapped, so the separator is the only
    // thing that may change.
    QCOMPARE(FormattaNumero(value, pattern, u','), QString(expected).replace(u'.', u','));
}

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
