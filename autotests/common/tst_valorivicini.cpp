#include "autotests/TestSupport.h"
#include "autotests/TestiMostrati.h"
#include "frame/Define.h"
#include "frame/NumberFormat.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "stats/ValoriCritici.h"
#include "validation/common/FinestraTest.h"
#include "validation/intermediate/FinestraSerie.h"

#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// Documents whose values share seven or eight leading digits (weighings on a fine balance,
// atomic weights, recoveries to the seventh decimal), opened in their windows: every figure the
// window shows is the exact value of the data the grid holds, as expected_vicini.py works it out
// in rational arithmetic, and every verdict follows it.
class TestValoriVicini : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        avviaFinestreProva(m_dir);
    }
    void init() { define().SepDecimale = u"."_s; }
    void valoriVicini_data();
    void valoriVicini();

private:
    QTemporaryDir m_dir;
};

void TestValoriVicini::valoriVicini_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QString>("documento");
    QTest::newRow("repeatability") << u"Prec"_s << u"precision/vicini.PRE"_s;
    QTest::newRow("detection limits") << u"Limi"_s << u"limits/vicini.LIM"_s;
    QTest::newRow("intermediate precision") << u"Prin"_s << u"intermediate/vicini.PRI"_s;
    QTest::newRow("reproducibility") << u"Ripr"_s << u"intermediate/vicini.RIP"_s;
    QTest::newRow("specificity") << u"Spec"_s << u"specificity/vicini.SPC"_s;
    QTest::newRow("accuracy") << u"Accu"_s << u"accuracy/vicini.ACC"_s;
}

void TestValoriVicini::valoriVicini()
{
    QFETCH(QString, finestra);
    QFETCH(QString, documento);
    QMap<QString, QString> attesi = leggiAttesi(QString(documento).replace(u'.', u'_') + u".txt"_s);
    QVERIFY(!attesi.isEmpty());
    ScriptedDialogsGuard dialogs;
    const std::unique_ptr<FinestraTest> w = finestraProva(finestra);
    QVERIFY(w);
    dialogs->fileNames.enqueue(dataPath(documento));
    QVERIFY(w->FileApri_Click());
    QVERIFY(dialogs->messages.isEmpty());

    if (finestra == u"Spec"_s) {
        // The probability of t, by the program's own distribution at the exact t.
        const std::int16_t gdl = std::int16_t(attesi.value(u"GdL"_s).toInt());
        const double pT = ProbabilitaT(attesi.value(u"t_esatto"_s).toDouble(), gdl);
        attesi.insert(u"P"_s, FormattaNumero(pT, FormatoProbabilita(u"##0.0000000"_s)));
        // The two instruments differ: the method does not determine the analyte unaffected.
        QCOMPARE(pT <= 0.05, true);
        QVERIFY(w->TestoConclusioni[1].contains(u"The method Spettrometria di massa NOT determine"_s));
    }
    if (auto *serie = qobject_cast<FinestraSerie *>(w.get())) {
        QStringList medie;
        for (int i = 0; i < serie->GridMedieSerie->rowCount(); ++i)
            medie << serie->GridMedieSerie->item(i, 1)->text();
        QCOMPARE(medie.join(u' '), attesi.value(u"medie"_s));
        QCOMPARE(!serie->LabelStima->isHidden(), attesi.value(u"stima"_s) == u"si"_s);
    }

    const QMap<QString, QString> mostrati = TestiMostrati(*w, DescrizioneFinestra(finestra));
    QStringList differenze;
    for (auto it = mostrati.cbegin(); it != mostrati.cend(); ++it) {
        if (!attesi.contains(it.key()))
            differenze << it.key() + u": shows \""_s + it.value() + u"\", nothing expected"_s;
        else if (attesi.value(it.key()) != it.value())
            differenze << it.key() + u": shows \""_s + it.value() + u"\", exactly \""_s
                              + attesi.value(it.key()) + u"\""_s;
    }
    QVERIFY2(differenze.isEmpty(), qPrintable(differenze.join(u"; "_s)));
    QVERIFY(mostrati.size() >= 3);

    if (const QString cartella = qEnvironmentVariable("QUORIN_SCREENSHOTS"); !cartella.isEmpty())
        QVERIFY(w->grab().save(cartella + u"/vicini-"_s + finestra + u".png"_s));
}

QTEST_MAIN(TestValoriVicini)
#include "tst_valorivicini.moc"
