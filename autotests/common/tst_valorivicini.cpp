#include "autotests/OnModal.h"
#include "autotests/TestSupport.h"
#include "autotests/TestiMostrati.h"
#include "frame/Define.h"
#include "frame/FormNumero.h"
#include "platform/chart/ChartView.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/accuracy/Accu.h"
#include "validation/common/FinestraTest.h"
#include "validation/intermediate/FinestraSerie.h"

#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// The bars of the means chart: each series' lower and upper limit, series by series.
QList<QPointF> barre(const FinestraSerie &w)
{
    QList<QPointF> limiti;
    for (QAbstractSeries *s : w.VtGraf->chart()->series()) {
        if (auto *barra = qobject_cast<QLineSeries *>(s); barra && barra->count() == 2)
            limiti.append({barra->at(0).y(), barra->at(1).y()});
    }
    return limiti;
}

} // namespace

// Documents whose values share seven or eight leading digits (weighings on a fine balance,
// atomic weights, recoveries to the seventh decimal), and recoveries near 10^3, 10^5 and 10^7
// whose level means differ in their last digits, opened in their windows: every figure the
// window shows is the exact value of the data the grid holds, as expected_vicini.py works it out
// in rational arithmetic, every figure worked out is shown, and every verdict follows it.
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
    void intervalli_data();
    void intervalli();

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
    QTest::newRow("accuracy near 10^3, 9 decimals") << u"Accu"_s << u"accuracy/vicini_1e3.ACC"_s;
    QTest::newRow("accuracy near 10^5, 7 decimals") << u"Accu"_s << u"accuracy/vicini_1e5.ACC"_s;
    QTest::newRow("accuracy near 10^7, 6 decimals") << u"Accu"_s << u"accuracy/vicini_1e7.ACC"_s;
}

void TestValoriVicini::valoriVicini()
{
    QFETCH(QString, finestra);
    QFETCH(QString, documento);
    // The figures by their labels' and cells' names; the keys from "_" on are quantities.
    QMap<QString, QString> attesi = leggiAttesi(QString(documento).replace(u'.', u'_') + u".txt"_s);
    QMap<QString, QString> quantita;
    for (auto it = attesi.begin(); it != attesi.end();) {
        if (it.key().startsWith(u'_')) {
            quantita.insert(it.key(), it.value());
            it = attesi.erase(it);
        } else {
            ++it;
        }
    }
    QVERIFY(attesi.size() >= 3);
    ScriptedDialogsGuard dialogs;
    const std::unique_ptr<FinestraTest> w = finestraProva(finestra);
    QVERIFY(w);
    dialogs->fileNames.enqueue(dataPath(documento));
    QVERIFY(w->FileApri_Click());
    QVERIFY(dialogs->messages.isEmpty());

    if (finestra == u"Spec"_s) {
        // The two instruments differ: the method does not determine the analyte unaffected.
        QVERIFY(w->TestoConclusioni[1].contains(u"The method Spettrometria di massa NOT determine"_s));
    }
    if (auto *serie = qobject_cast<FinestraSerie *>(w.get())) {
        QStringList medie;
        for (int i = 0; i < serie->GridMedieSerie->rowCount(); ++i)
            medie << serie->GridMedieSerie->item(i, 1)->text();
        QCOMPARE(medie.join(u' '), quantita.value(u"_medie"_s));
        QCOMPARE(!serie->LabelStima->isHidden(), quantita.value(u"_stima"_s) == u"si"_s);
    }
    if (auto *accu = qobject_cast<Accu *>(w.get())) {
        // F to the last digits a double holds, beyond the ones shown.
        const double F = accu->risultato().anova.F;
        const double esatto = quantita.value(u"_F"_s).toDouble();
        QVERIFY2(std::fabs(F - esatto) <= 1e-13 * esatto,
                 qPrintable(QString::number(F, 'g', 17) + u" against "_s + quantita.value(u"_F"_s)));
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
    for (auto it = attesi.cbegin(); it != attesi.cend(); ++it) {
        if (!mostrati.contains(it.key()))
            differenze << it.key() + u": not shown, exactly \""_s + it.value() + u"\" expected"_s;
    }
    QVERIFY2(differenze.isEmpty(), qPrintable(differenze.join(u"; "_s)));

    if (const QString cartella = qEnvironmentVariable("QUORIN_SCREENSHOTS"); !cartella.isEmpty())
        QVERIFY(w->grab().save(cartella + u"/vicini-"_s + finestra + u".png"_s));
}

// The confidence intervals of means keep the digits their format shows: a document at 3/7,
// set to 3/2 ... 3/7 in the number-format dialog, shows at each format the limits of the values
// its grid then holds, as expected_intervalli.py works them out exactly: the half width cut to
// the format's decimals, and at three when the format has fewer.
void TestValoriVicini::intervalli_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QString>("documento");
    QTest::addColumn<int>("decimali");
    const struct {
        const char *nome;
        QString finestra, documento;
    } finestre[] = {{"repeatability", u"Prec"_s, u"precision/intervalli.PRE"_s},
                    {"specificity", u"Spec"_s, u"specificity/intervalli.SPC"_s},
                    {"series", u"Prin"_s, u"intermediate/intervalli.PRI"_s}};
    for (const auto &f : finestre) {
        for (int d = 2; d <= 7; ++d)
            QTest::addRow("%s, 3/%d", f.nome, d) << f.finestra << f.documento << d;
    }
}

void TestValoriVicini::intervalli()
{
    QFETCH(QString, finestra);
    QFETCH(QString, documento);
    QFETCH(int, decimali);
    ScriptedDialogsGuard dialogs;
    const std::unique_ptr<FinestraTest> w = finestraProva(finestra);
    QVERIFY(w);
    dialogs->fileNames.enqueue(dataPath(documento));
    QVERIFY(w->FileApri_Click());
    if (decimali != 7) {
        onModal<FormNumero>([decimali](FormNumero *dialog) {
            dialog->findChild<QLineEdit *>(u"NumForm_0"_s)->setText(u"3"_s);
            dialog->findChild<QLineEdit *>(u"NumForm_1"_s)->setText(QString::number(decimali));
            dialog->findChild<QPushButton *>(u"Command1_0"_s)->click();
        });
        w->StrumentiSetup_Click();
    }
    QVERIFY(dialogs->messages.isEmpty());
    QCOMPARE(w->griglieDati().first()->decimals(), decimali);

    const QString prefisso = QString::number(decimali) + u'.';
    const QMap<QString, QString> attesi = leggiAttesi(QString(documento).replace(u'.', u'_') + u".txt"_s);
    int confrontati = 0;
    for (auto it = attesi.cbegin(); it != attesi.cend(); ++it) {
        if (!it.key().startsWith(prefisso))
            continue;
        const QString nome = it.key().mid(prefisso.size());
        if (auto *serie = qobject_cast<FinestraSerie *>(w.get())) {
            // Only the chart shows a series' interval: its bar, to the double's digits.
            const QList<QPointF> limiti = barre(*serie);
            const int j = nome.toInt();
            QVERIFY(j >= 1 && j <= limiti.size());
            const QStringList esatti = it.value().split(u' ');
            const double inferiore = esatti.at(0).toDouble(), superiore = esatti.at(1).toDouble();
            QVERIFY2(std::fabs(limiti.at(j - 1).x() - inferiore) <= 1e-13 * inferiore
                         && std::fabs(limiti.at(j - 1).y() - superiore) <= 1e-13 * superiore,
                     qPrintable(u"series %1: %2 %3, exactly %4"_s.arg(j)
                                    .arg(limiti.at(j - 1).x(), 0, 'g', 17)
                                    .arg(limiti.at(j - 1).y(), 0, 'g', 17)
                                    .arg(it.value())));
        } else {
            const QLabel *label = w->findChild<QLabel *>(nome);
            QVERIFY2(label, qPrintable(nome));
            QCOMPARE(label->text(), it.value());
        }
        ++confrontati;
    }
    QVERIFY(confrontati >= 3);
}

QTEST_MAIN(TestValoriVicini)
#include "tst_valorivicini.moc"
