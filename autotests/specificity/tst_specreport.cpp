/*
 * Tests the specificity printout: it builds the data the window would print, from a stored
 * document or from generated groups, stages it with StagingSpec, and lays it out through
 * PreparaStampa with CRSpec. The tests then check the staged rows, the page breaks and the
 * laid-out pages. Each test slot makes its own database in m_dir before printing. initTestCase
 * sets global options that every expected string depends on: the decimal comma, no print date and
 * no logo. LinguaReport is a shared global that the layout tests set for each language.
 */
#include "autotests/TestSupport.h"
#include "autotests/ReportTestSupport.h"
#include "frame/Define.h"
#include "frame/NumberFormat.h"
#include "platform/db/Database.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/report/Report.h"
#include "reports/StampaReport.h"
#include "validation/common/ReportRisultati.h"
#include "validation/specificity/CRSpec.h"
#include "validation/specificity/SpecCalc.h"
#include "validation/specificity/SpecConclusions.h"
#include "validation/specificity/SpecDocument.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// What the specificity window prints: its description, group sizes, results, verdict,
// conclusions and cells.
struct DatiStampaSpec {
    Intestazione intestazione;
    QString GruppoA;
    QString GruppoB;
    TestiRisultati risultati;
    std::array<QString, 2> TestoGiudizio;
    std::array<QString, 2> TestoConclusioni;
    QStringList ColA;
    QStringList ColB;
    int Decimali = 3;
};

// The records the window stages for the language.
ReportStaging StagingSpec(const DatiStampaSpec &d, int lingua)
{
    // The group sizes go in as counts, together with the verdict of the chosen language. lingua
    // indexes the two-element arrays, with 0 for Italian and 1 for English, so any other value
    // makes at() throw.
    const CampiStaging altri = {{u"NDETA"_s, ValoreConteggio(d.GruppoA)},
                                {u"NDETB"_s, ValoreConteggio(d.GruppoB)},
                                {u"GIUDIZIO"_s, d.TestoGiudizio.at(std::size_t(lingua))}};
    return StagingRisultati(DescrizioneSpec(), d.intestazione, altri, d.risultati,
                            d.TestoConclusioni.at(std::size_t(lingua)), RigheDatiSpec(d.ColA, d.ColB));
}

// What the window hands its print command after calculating: the grid's cells as shown, in
// the locale's form.
DatiStampaSpec datiStampa(const Intestazione &intestazione, const QList<std::optional<double>> &colA,
                          const QList<std::optional<double>> &colB, int nA, int nB, int decimali)
{
    // The cells and results always use three decimals. The decimali argument reaches only
    // d.Decimali, which is handed to PreparaStampa.
    const QString formato = u"#####0.000"_s;
    DatiStampaSpec d;
    d.intestazione = intestazione;
    d.GruppoA = QString::number(nA);
    d.GruppoB = QString::number(nB);
    std::vector<CellaSpec> a, b;
    // The loop runs over colA's length and reads colB at the same index, so colB must be at least
    // as long as colA. Every row of both columns gets its text, empty where the value is nullopt.
    // Only the first nA and nB rows enter the calculation, each paired with its text as shown.
    for (qsizetype i = 0; i < colA.size(); ++i) {
        const auto testo = [&](const std::optional<double> &v) {
            return v ? FormattaNumero(*v, formato) : QString();
        };
        d.ColA << testo(colA.at(i));
        d.ColB << testo(colB.at(i));
        if (i < nA)
            a.push_back({colA.at(i), d.ColA.last()});
        if (i < nB)
            b.push_back({colB.at(i), d.ColB.last()});
    }
    // The one result feeds the results rows, both verdict texts and both conclusion texts, so all
    // of them agree.
    const RisultatoSpec r = CalcolaSpecificita(a, b, 3);
    d.risultati = RigheSpec().testi(r, formato);
    d.TestoGiudizio = GiudizioSpec(r);
    d.TestoConclusioni = ConclusioniSpec(r, intestazione.metodo, intestazione.analita, nA, nB);
    d.Decimali = decimali;
    return d;
}

// The document opened and calculated.
DatiStampaSpec datiDocumento(const QString &name)
{
    const DocumentoSpec doc = ReadSpecDocument(dataPath(name)).documento;
    return datiStampa(doc.intestazione, doc.colA, doc.colB, doc.nA, doc.nB, doc.decimali);
}

// Groups of nA and nB results around 10.1 and 10.2, with a method of the given length.
DatiStampaSpec datiGruppi(int nA, int nB, int caratteriMetodo)
{
    Intestazione intestazione;
    // The phrase is 53 characters long, so 200 repeats give 10600 characters. That is enough to
    // cut the method to any tested length, up to 6000.
    intestazione.metodo = u"HPLC-UV, colonna C18, fase mobile acqua/acetonitrile "_s.repeated(200).left(caratteriMetodo);
    intestazione.analita = u"Caffeina"_s;
    intestazione.campione = u"Compresse"_s;
    QList<std::optional<double>> colA, colB;
    // The shorter group is padded with nullopt up to the longer one. The values cycle, A every 7
    // rows from 10.10 and B every 5 from 10.20; for example, i = 8 gives A 10.11 and B 10.23.
    for (int i = 0; i < std::max(nA, nB); ++i) {
        colA << (i < nA ? std::optional<double>(10.1 + 0.01 * (i % 7)) : std::nullopt);
        colB << (i < nB ? std::optional<double>(10.2 + 0.01 * (i % 5)) : std::nullopt);
    }
    return datiStampa(intestazione, colA, colB, nA, nB, 3);
}

// A laboratory header of six lines: name, owner, chemist, street, town, telephone and fax.
void intestazioneDiSeiRighe(const QString &path)
{
    // The header is taken from the Anagrafica row with ID 1. Filling its fields makes the six-line
    // header that the layout test needs.
    Database db(path);
    QVERIFY(db.exec(u"UPDATE Anagrafica SET AZIENDA = ?, TITOLARE = ?, RESPONSABILECHIMICO = ?, "
                    u"VIA = ?, CITTA = ?, CAP = ?, TEL = ?, FAX = ? WHERE ID = 1"_s,
                    {u"Laboratorio Analisi Rossi S.r.l."_s, u"Mario Rossi"_s,
                     u"Dott.ssa Anna Bianchi"_s, u"Via Roma 12"_s, u"Milano"_s, u"20100"_s,
                     u"02 1234567"_s, u"02 7654321"_s}));
}

} // namespace

class TestSpecReport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // These globals are shared by every slot. The "10,112" and "0,000" style expectations rest
        // on the comma separator set here.
        InizializzaCostanti();
        define().SepDecimale = u","_s;
        define().StampaData = false;
        define().PathLogo.clear();
    }

    // The English texts, in the order they are set.
    void testiInglesi()
    {
        QStringList inglesi;
        // Only texts with an English form are kept, so the list follows their order in
        // CRSpec().texts.
        for (const ReportText &t : CRSpec().texts) {
            if (!t.english.isEmpty())
                inglesi << t.english;
        }
        const QStringList attesi = {
            u"VALIDATION OF ANALYTICAL METHOD"_s, u"SPECIFICITY"_s, u"Analytical method"_s,
            u"Analyte"_s, u"Sample"_s, u"Group A"_s,
            u"Results obtained in the determination of the analyte in presence of other substances "
            u"(products of degradation, impurities of synthesis, excipients...)"_s,
            u"Group B"_s,
            u"Results obtained in the determination of the analyte in absence of other substances "
            u"(products of degradation, impurities of synthesis, excipients...)"_s,
            u"Results:"_s, u"Group B\rResults"_s, u"Data"_s, u"Group A\rResults"_s, u"Mean"_s,
            u"Confidence limits for the mean:"_s, u"DF"_s, u"Lower"_s, u"Higher"_s, u"Group B"_s,
            u"Group A"_s, u"Conclusions:"_s, u"Specificity"_s};
        QCOMPARE(inglesi, attesi);
    }

    // Spec holds one record with the verdict of the language; an empty cell of SpecTabella is
    // NULL, not an empty text.
    void staging()
    {
        // The same database takes two stagings in a row, first English and then Italian.
        const QString path = nuovoDatabase(m_dir);
        const DatiStampaSpec dati = datiDocumento(u"specificity/esempio.SPC"_s);
        for (int lingua : {1, 0}) {
            QVERIFY(PreparaStampa(nullptr, StagingSpec(dati, lingua), CRSpec(), dati.Decimali, false));
            const auto record = rows(path, u"SELECT ID, CAMPIONE, NDETA, NDETB, MEDIAA, GDL, P, "
                                           u"GIUDIZIO, CONCLUSIONI FROM Spec"_s);
            // There is still a single record with ID 1 after the second language, so staging
            // replaces the Spec record rather than adding one.
            QCOMPARE(record.size(), 1);
            const QVariantList r = record.first();
            QCOMPARE(r.at(0).toInt(), 1);
            QCOMPARE(r.at(1).toString(), u"Compresse"_s);
            QCOMPARE(r.at(2).toInt(), 5);
            QCOMPARE(r.at(3).toInt(), 6);
            QCOMPARE(r.at(4).toString(), u"10,112"_s);
            QCOMPARE(r.at(5).toString(), u"9"_s);
            QCOMPARE(r.at(6).toString(), u"0,000"_s);
            QCOMPARE(r.at(7).toString(), lingua == 1 ? u"Difference SIGNIFICANT (P = 95%)"_s
                                                     : u"Differenza SIGNIFICATIVA (P = 95%)"_s);
            // The conclusions must match, character for character, the text of the language that
            // was staged.
            QCOMPARE(r.at(8).toString(), dati.TestoConclusioni[std::size_t(lingua)]);
        }
        // The example has 5 results in group A and 6 in group B, which gives six rows. In the
        // sixth row the A cell has no value, so it must be NULL, while B reads 10,210.
        const auto tabella = rows(path, u"SELECT ID, NDATI, COLA, COLB FROM SpecTabella ORDER BY rowid"_s);
        QCOMPARE(tabella.size(), 6);
        QCOMPARE(tabella.at(0).at(2).toString(), u"10,100"_s);
        QCOMPARE(tabella.at(5).at(1).toInt(), 6);
        QVERIFY(tabella.at(5).at(2).isNull());
        QCOMPARE(tabella.at(5).at(3).toString(), u"10,210"_s);
    }

    // The results heading, the sheet of the two groups, the test and its verdict stay on one
    // page, with a laboratory header of six lines, whatever the sizes and the method's length
    // put at the foot of a page; no page begins with the verdict or the test alone.
    void risultatiInsieme_data()
    {
        QTest::addColumn<int>("nA");
        QTest::addColumn<int>("nB");
        QTest::addColumn<int>("metodo");
        QTest::addColumn<bool>("soglia");
        // Three sets of cases: A from 6 to 24 against 6 with a short method, a 6000-character
        // method, and A from 84 to 96 with a 99-character method, each of the last both with and
        // without the threshold section.
        for (int nA = 6; nA <= 24; ++nA)
            QTest::addRow("%d + 6", nA) << nA << 6 << 7 << false;
        QTest::addRow("6 + 6, method of 6000 characters") << 6 << 6 << 6000 << false;
        for (int nA = 84; nA <= 96; ++nA) {
            QTest::addRow("%d + 6, method of 99 characters", nA) << nA << 6 << 99 << false;
            QTest::addRow("%d + 6, method of 99 characters, threshold", nA) << nA << 6 << 99 << true;
        }
    }

    void risultatiInsieme()
    {
        QFETCH(int, nA);
        QFETCH(int, nB);
        QFETCH(int, metodo);
        QFETCH(bool, soglia);
        // The laboratory header is widened to six lines before laying out, so its height counts in
        // every page break.
        intestazioneDiSeiRighe(nuovoDatabase(m_dir, false));
        ScriptedDialogsGuard dialogs;
        const DatiStampaSpec dati = datiGruppi(nA, nB, metodo);
        for (int lingua : {0, 1}) {
            define().LinguaReport = qint16(lingua);
            const auto report = PreparaStampa(nullptr, StagingSpec(dati, lingua), CRSpec(), dati.Decimali, soglia);
            QVERIFY(report);
            // pagina returns the index of the first page with an item whose text is exactly testo,
            // or -1 if there is none.
            const auto pagina = [&](const QString &testo) {
                for (int p = 0; p < report->pageCount(); ++p) {
                    for (const ReportItem &item : report->pages()[p].items) {
                        if (item.text == testo)
                            return p;
                    }
                }
                return -1;
            };
            const int risultati = pagina(lingua == 0 ? u"Risultati:"_s : u"Results:"_s);
            QVERIFY(risultati >= 0);
            // Every part of the test block, including the verdict of the current language, must
            // share the page of the results heading. The failure message gives 1-based page
            // numbers.
            for (const QString &testo : {lingua == 0 ? u"Media"_s : u"Mean"_s, u"s²"_s, u"F"_s, u"t"_s, u"P"_s,
                                         dati.TestoGiudizio.at(std::size_t(lingua))})
                QVERIFY2(pagina(testo) == risultati,
                         qPrintable(u"%1 on page %2, the results on %3"_s.arg(testo).arg(pagina(testo) + 1).arg(risultati + 1)));
            QVERIFY(noHeadingLast(*report));
            QVERIFY2(misprinted(*report).isEmpty(), qPrintable(misprinted(*report)));
            // PDFs are written only when the variable is set, and only for three sizes, so normal
            // runs write no files.
            if (qEnvironmentVariableIsSet("QUORIN_SCREENSHOTS") && (nA == 6 || nA == 17 || nA == 90))
                stampaPdf(*report, u"/tmp/CRSpec-%1-%2-%3%4.pdf"_s.arg(nA).arg(metodo).arg(lingua).arg(soglia ? u"s" : u""));
        }
        // LinguaReport is set back to 0 so the global does not carry English into later slots.
        define().LinguaReport = 0;
    }

    // The laid-out report in both languages, against the stored pages; the threshold section
    // puts the values in two column groups.
    void testoReport_data()
    {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<bool>("soglia");
        QTest::addColumn<QString>("file");
        QTest::newRow("Italian") << 0 << false << u"CRSpec-it.txt"_s;
        QTest::newRow("English") << 1 << false << u"CRSpec-en.txt"_s;
        QTest::newRow("English, threshold") << 1 << true << u"CRSpec-en-soglia.txt"_s;
    }

    void testoReport()
    {
        QFETCH(int, lingua);
        QFETCH(bool, soglia);
        QFETCH(QString, file);
        nuovoDatabase(m_dir);
        ScriptedDialogsGuard dialogs;
        define().LinguaReport = qint16(lingua);
        // The same example document as the staging test is used, so the laid-out pages contain its
        // results.
        const DatiStampaSpec dati = datiDocumento(u"specificity/esempio.SPC"_s);
        const auto report = PreparaStampa(nullptr, StagingSpec(dati, lingua), CRSpec(), dati.Decimali,
                                          soglia);
        QVERIFY(report);
        // A fixed print date keeps the laid-out pages comparable with the stored ones on any day.
        report->setPrintDate(QDate(2024, 5, 17));
        // Preparing the example must not show the user any message.
        QVERIFY(dialogs->messages.isEmpty());
        // The pages are compared with the stored text for this language and threshold case. The
        // PDF path is passed along under a name built from lingua and soglia.
        QVERIFY(confrontaPagine(*report, dataPath(u"report/"_s + file),
                                u"/tmp/CRSpec-%1%2.pdf"_s.arg(lingua).arg(soglia ? u"s" : u"")));
    }
};

QTEST_MAIN(TestSpecReport)
#include "tst_specreport.moc"
