#include "validation/common/FoglioVarianza.h"

#include <QApplication>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// The pieces the test windows build on.
class TestKit : public QObject
{
    Q_OBJECT
private slots:
    void foglioVarianza_data();
    void foglioVarianza();
};

void TestKit::foglioVarianza_data()
{
    QTest::addColumn<QStringList>("righe");
    QTest::addColumn<QList<QPoint>>("grigie");
    QTest::newRow("series") << QStringList{u"Tratt. (tra le serie)"_s, u"Errore (in ogni serie)"_s, u"Totali"_s}
                            << QList<QPoint>{{5, 3}, {6, 3}, {4, 4}, {5, 4}, {6, 4}};
    QTest::newRow("calibration") << QStringList{u"Regressione"_s, u"Curvatura"_s, u"Errore"_s, u"Totali"_s}
                                 << QList<QPoint>{{5, 4}, {6, 4}, {4, 5}, {5, 5}, {6, 5}};
}

// Headings and captions as given; the grey cells take no text and read as empty in the button
// colour; every other value cell holds "0" after azzera and the text it is given.
void TestKit::foglioVarianza()
{
    QFETCH(QStringList, righe);
    QFETCH(QList<QPoint>, grigie);
    QWidget parent;
    auto *foglio = new FoglioVarianza(&parent, righe);
    QCOMPARE(parent.findChild<SpreadGrid *>(u"SprLinearita"_s), foglio);
    QCOMPARE(foglio->MaxCols(), 6);
    QCOMPARE(foglio->MaxRows(), righe.size() + 1);
    QVERIFY(foglio->isReadOnly());
    const QStringList titoli{u"Variazione"_s, u"Devianza"_s, u"GdL"_s, u"Varianza"_s, u"F"_s, u"Ft"_s};
    for (int c = 1; c <= 6; ++c)
        QCOMPARE(foglio->cellText(c, 1), titoli.at(c - 1));
    for (int r = 2; r <= foglio->MaxRows(); ++r)
        QCOMPARE(foglio->cellText(1, r), righe.at(r - 2));

    foglio->azzera();
    const QColor faccia = foglio->palette().color(QPalette::Button);
    for (int r = 2; r <= foglio->MaxRows(); ++r) {
        for (int c = 2; c <= 6; ++c) {
            foglio->impostaCella(c, r, u"%1,%2"_s.arg(c).arg(r));
            const bool grigia = grigie.contains(QPoint(c, r));
            QCOMPARE(foglio->cellaValore(c, r), !grigia);
            QCOMPARE(foglio->cellText(c, r), grigia ? QString() : u"%1,%2"_s.arg(c).arg(r));
            if (grigia) {
                QCOMPARE(foglio->item(r - 1, c - 1)->background().color(), faccia);
                QCOMPARE(foglio->item(r - 1, c - 1)->foreground().color(), faccia);
            }
        }
    }
    foglio->azzera();
    QCOMPARE(foglio->cellText(2, 2), u"0"_s);
    QCOMPARE(foglio->cellText(3, foglio->MaxRows()), u"0"_s);
    // Headings and captions are not value cells.
    foglio->impostaCella(1, 2, u"x"_s);
    QCOMPARE(foglio->cellText(1, 2), righe.at(0));
}

QTEST_MAIN(TestKit)
#include "tst_kit.moc"
