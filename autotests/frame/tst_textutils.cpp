/*
 * Qt Test checks of the text helpers: number formatting with a pattern, general text for a double,
 * in-place replacement, centring and left padding, parent folder of a path, min/max helpers and
 * conversion to and from code page 1252. Each *_data slot declares columns and adds rows, and the
 * slot with the same name fetches one row per run through QFETCH. The two number tests run every
 * row twice, once with '.' and once with ',' as decimal separator. The comma expectation is made
 * by replacing the points in the expected text, so no row's expectation may hold a point that is
 * not the decimal one.
 */
#include "frame/Cp1252.h"
#include "frame/NumberFormat.h"
#include "frame/StrFunc.h"

#include <QtTest>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

class TestTextUtils : public QObject
{
    Q_OBJECT
private slots:
    void formattaNumero_data();
    void formattaNumero();
    void testoGenerale_data();
    void testoGenerale();
    void sostituisciTesto_data();
    void sostituisciTesto();
    void centraStringa_data();
    void centraStringa();
    void riempiStringa_data();
    void riempiStringa();
    void cartellaPadre_data();
    void cartellaPadre();
    void minMax();
    void cp1252RoundTrip();
    void cp1252Lossy();
    void cp1252PersiLunghi();
};

void TestTextUtils::formattaNumero_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    // 12.125 is exact in binary (12 + 1/8), so only rounding half away from zero turns it into
    // 12.13; rounding half to even would give 12.12.
    QTest::newRow("half away from zero") << 12.125 << u"##0.00"_s << u"12.13"_s;
    QTest::newRow("decimal form, not binary") << 0.0625 << u"##0.000"_s << u"0.063"_s;
    // The stored double for 2.675 lies a little below 2.675, so expecting 2.68 shows that the
    // rounding works on the decimal digits and not on the binary value.
    QTest::newRow("binary just below half") << 2.675 << u"0.00"_s << u"2.68"_s;
    QTest::newRow("negative half") << -12.125 << u"##0.00"_s << u"-12.13"_s;
    // -0.0004 rounds to 0.000 at three decimals, and the row expects no minus sign in front of the
    // zero.
    QTest::newRow("negative shown as zero") << -0.0004 << u"##0.000"_s << u"0.000"_s;
    QTest::newRow("carry into integer") << 9.9996 << u"##0.000"_s << u"10.000"_s;
    // The carry makes a fourth integer digit although the pattern has only three integer
    // positions, so the pattern never cuts digits on the left.
    QTest::newRow("carry into new digit") << 999.9999 << u"##0.00"_s << u"1000.00"_s;
    QTest::newRow("no grouping") << 1234567.5 << u"######0"_s << u"1234568"_s;
    QTest::newRow("integer pattern") << 3.0 << u"#0"_s << u"3"_s;
    // A pattern made only of optional digits shows nothing at all for zero.
    QTest::newRow("optional digits only") << 0.0 << u"##"_s << u""_s;
    QTest::newRow("required integer digits") << 5.5 << u"000.0"_s << u"005.5"_s;
    QTest::newRow("tiny value") << 1e-300 << u"0.000"_s << u"0.000"_s;
    QTest::newRow("large value") << 1e20 << u"0"_s << u"100000000000000000000"_s;
    // Both NaN and infinity give empty text rather than a number.
    QTest::newRow("nan") << std::nan("") << u"0.000"_s << u""_s;
    QTest::newRow("infinity") << HUGE_VAL << u"0.000"_s << u""_s;
}

void TestTextUtils::formattaNumero()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(FormattaNumero(value, pattern, u'.'), expected);
    QCOMPARE(FormattaNumero(value, pattern, u','), QString(expected).replace(u'.', u','));
}

void TestTextUtils::testoGenerale_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("three decimals") << 1.897 << u"1.897"_s;
    QTest::newRow("no added zeros") << 0.5 << u"0.5"_s;
    QTest::newRow("whole") << 12.0 << u"12"_s;
    QTest::newRow("zero") << 0.0 << u"0"_s;
    QTest::newRow("negative zero") << -0.0 << u"0"_s;
    QTest::newRow("negative") << -3.918 << u"-3.918"_s;
    // 0.1 + 0.2 is not exactly 0.3 as a double; cut to 15 significant digits it reads 0.3.
    QTest::newRow("binary sum cut to 15 digits") << 0.1 + 0.2 << u"0.3"_s;
    QTest::newRow("fifteen digits kept") << 1.23456789012345 << u"1.23456789012345"_s;
    // 2/3 has 6 repeating; at 15 significant digits the last kept 6 rounds up to 7.
    QTest::newRow("sixteenth digit rounded") << 2.0 / 3.0 << u"0.666666666666667"_s;
    QTest::newRow("small, no exponent") << 1.5e-7 << u"0.00000015"_s;
    QTest::newRow("large, no exponent") << 1.25e20 << u"125000000000000000000"_s;
    // At 15 significant digits this value rounds to 1.00000000000000, and with the trailing zeros
    // dropped only "1" is left.
    QTest::newRow("carry to a new digit") << 0.9999999999999999 << u"1"_s;
    // NaN gives a null string; replacing on a null QString keeps it null, so the comma check still
    // holds.
    QTest::newRow("nan") << std::nan("") << QString();
}

void TestTextUtils::testoGenerale()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(TestoGenerale(value, u'.'), expected);
    QCOMPARE(TestoGenerale(value, u','), QString(expected).replace(u'.', u','));
}

void TestTextUtils::sostituisciTesto_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two commas") << u"1,5 e 2,5"_s << u","_s << u"."_s << u"1.5 e 2.5"_s;
    // Replacing a text with itself must leave the string as it was and must not keep finding the
    // same match.
    QTest::newRow("find equals replacement") << u"a#1#b"_s << u"#1#"_s << u"#1#"_s << u"a#1#b"_s;
    QTest::newRow("placeholder") << u"r = #1#, n = #2#"_s << u"#1#"_s << u"0.999"_s
                                 << u"r = 0.999, n = #2#"_s;
    QTest::newRow("not found") << u"abc"_s << u"#9#"_s << u"x"_s << u"abc"_s;
    QTest::newRow("case-sensitive") << u"Abc abc"_s << u"abc"_s << u"x"_s << u"Abc x"_s;
    // The inserted text holds the searched text, yet each of the two original occurrences is
    // replaced once and the copies that were inserted stay.
    QTest::newRow("replacement holds find") << u"unità #4# e #4#"_s << u"#4#"_s << u"mg #4#"_s
                                            << u"unità mg #4# e mg #4#"_s;
    // In "##1#1#" the match at index 1 is removed, leaving "#" and "1#"; joined they form "#1#"
    // again, which is removed as well, so the result is empty.
    QTest::newRow("replacement builds find again") << u"##1#1#"_s << u"#1#"_s << u""_s
                                                   << u""_s;
    // An empty search text changes nothing.
    QTest::newRow("empty find") << u"abc"_s << u""_s << u"x"_s << u"abc"_s;
}

void TestTextUtils::sostituisciTesto()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    // The function changes text in place and also returns the result, so both are compared with
    // the expectation.
    const QString result = SostituisciTesto(text, find, replacement);
    QCOMPARE(result, expected);
    QCOMPARE(text, expected);
}

void TestTextUtils::centraStringa_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    // Width 14 leaves 13 blanks around "S": 6 go before it and 7 after, so an odd blank goes to
    // the right; with "NS" the 12 blanks split 6 and 6.
    QTest::newRow("S") << u"S"_s << 14 << u"      S       "_s;
    QTest::newRow("NS") << u"NS"_s << 14 << u"      NS      "_s;
    // A text longer than the width comes back whole, not cut to the width.
    QTest::newRow("longer than width") << u"12345678901234567890"_s << 14
                                       << u"12345678901234567890"_s;
    QTest::newRow("exact width") << u"abcd"_s << 4 << u"abcd"_s;
}

void TestTextUtils::centraStringa()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, expected);
    QCOMPARE(CentraStringa(text, width), expected);
}

void TestTextUtils::riempiStringa_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QString>("expected");
    // Padding goes on the left up to the width; a longer text is returned unchanged.
    QTest::newRow("two blanks") << u"12"_s << 4 << u" "_s << u"  12"_s;
    QTest::newRow("longer") << u"12345"_s << 4 << u" "_s << u"12345"_s;
    // Only the first character of the fill text is used: "7" to width 3 with "0x" gives "007".
    QTest::newRow("first fill character") << u"7"_s << 3 << u"0x"_s << u"007"_s;
}

void TestTextUtils::riempiStringa()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, fill);
    QFETCH(QString, expected);
    QCOMPARE(RiempiStringa(text, width, fill), expected);
}

void TestTextUtils::cartellaPadre_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // A trailing slash is ignored, so the parent is the folder above the last named one.
    QTest::newRow("trailing slash") << u"/home/anna/Documents/Quorin2006/"_s
                                    << u"/home/anna/Documents"_s;
    QTest::newRow("no trailing slash") << u"/home/anna/Doc"_s << u"/home/anna"_s;
    // The parent of a folder just below the root is the root itself.
    QTest::newRow("below the root") << u"/tmp/"_s << u"/"_s;
    // A relative path with a single name has no parent and gives empty text.
    QTest::newRow("no parent") << u"Quorin2006/"_s << u""_s;
    QTest::newRow("empty") << u""_s << u""_s;
}

void TestTextUtils::cartellaPadre()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(CartellaPadre(path), expected);
}

void TestTextUtils::minMax()
{
    // Equal arguments return that value; MinI works on qint16.
    QCOMPARE(MaxD(2, 2), 2.0);
    QCOMPARE(MinD(2, 2), 2.0);
    QCOMPARE(MaxD(-1, 3), 3.0);
    QCOMPARE(MinD(-1, 3), -1.0);
    QCOMPARE(MinI(-3, 5), qint16(-3));
}

void TestTextUtils::cp1252RoundTrip()
{
    const QString text = u"µg/l à è € “x” ‰"_s;
    const QByteArray bytes = toCp1252(text);
    QCOMPARE(bytes, QByteArray("\xB5g/l \xE0 \xE8 \x80 \x93x\x94 \x89"));
    QCOMPARE(fromCp1252(bytes), text);
    // A character outside the code page becomes a single "?".
    QCOMPARE(toCp1252(u"Ω"_s), QByteArray("?"));
}

// The Greek mu is the micro sign; a character beyond the code page is one "?", even outside
// the basic plane; the five undefined bytes read back as themselves.
void TestTextUtils::cp1252Lossy()
{
    QCOMPARE(toCp1252(u"5 \u03BCg/L"_s), QByteArray("5 \xB5g/L"));
    // The character outside the basic plane is a surrogate pair in the QString, yet it gives a
    // single "?", as the Greek omega does.
    QCOMPARE(toCp1252(u"a\U0001F600b\u03C9"_s), QByteArray("a?b?"));
    const QByteArray indefiniti("\x81\x8D\x8F\x90\x9D");
    QCOMPARE(toCp1252(fromCp1252(indefiniti)), indefiniti);
    // The list gives each character outside the code page once, in the order it first appears: the
    // repeated omega appears once, and the micro sign, Greek mu and euro sign are absent.
    QCOMPARE(caratteriNonCp1252(u"µ\u03BC € Ω\U0001F600Ω ω"_s),
             (QList<char32_t>{0x03A9, 0x1F600, 0x03C9}));
    QVERIFY(caratteriNonCp1252(u"Linearità 5 µg/L – “x”"_s).isEmpty());
}

// QTEST_GUILESS_MAIN makes main() run every slot without a GUI application; the class is already
// declared above, so the slot defined below still counts.
QTEST_GUILESS_MAIN(TestTextUtils)
// A long pasted text with tens of thousands of distinct characters the code page cannot hold
// is checked in a moment, each character named once in order.
void TestTextUtils::cp1252PersiLunghi()
{
    QString testo;
    testo.reserve(1'000'000);
    while (testo.size() < 1'000'000)
        testo += QChar(char16_t(0x3400 + testo.size() % 40'000));
    QElapsedTimer timer;
    timer.start();
    const QList<char32_t> persi = caratteriNonCp1252(testo);
    // The time limit is 2000 ms multiplied by QUORIN_TIME_FACTOR, and a failure prints the elapsed
    // time.
    QVERIFY2(timer.elapsed() < 2000 * QUORIN_TIME_FACTOR, qPrintable(QString::number(timer.elapsed())));
    // Each distinct character is listed once, the first at 0x3400 and the last at 0x3400 + 39,999,
    // in order of first appearance.
    QCOMPARE(persi.size(), 40'000);
    QCOMPARE(persi.first(), char32_t(0x3400));
    QCOMPARE(persi.last(), char32_t(0x3400 + 39'999));
}

#include "tst_textutils.moc"
