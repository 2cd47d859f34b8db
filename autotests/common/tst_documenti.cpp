#include "autotests/ReportTestSupport.h"
#include "autotests/TestSupport.h"
#include "frame/Define.h"
#include "frame/NumberFormat.h"
#include "app/Startup.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/accuracy/AccuDocument.h"
#include "validation/calibration/TaraDocument.h"
#include "validation/common/DocumentText.h"
#include "validation/common/FinestraTest.h"
#include "frame/TestWindowRegistry.h"
#include "validation/intermediate/SerieDocument.h"
#include "validation/limits/LimiDocument.h"
#include "validation/precision/PrecDocument.h"
#include "validation/specificity/SpecDocument.h"

#include <QAction>
#include <QClipboard>
#include <QDirIterator>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

using Lettore = std::function<EsitoFile(const QByteArray &)>;

// The reason each document type's reader gives for a text.
const QMap<QString, Lettore> &lettori()
{
    static const QMap<QString, Lettore> map = {
        {u"Limi"_s, [](const QByteArray &b) { return LeggiDocumentoLimi(b).esito; }},
        {u"Tara"_s, [](const QByteArray &b) { return LeggiDocumentoTara(b).esito; }},
        {u"Prec"_s, [](const QByteArray &b) { return LeggiDocumentoPrec(b).esito; }},
        {u"Serie"_s, [](const QByteArray &b) { return LeggiDocumentoSerie(b).esito; }},
        {u"Spec"_s, [](const QByteArray &b) { return LeggiDocumentoSpec(b).esito; }},
        {u"Accu"_s, [](const QByteArray &b) { return LeggiDocumentoAccu(b).esito; }},
    };
    return map;
}

// A document read and written again with its own number format, as the window saves it, and
// that text read once more.
struct Riscrittura {
    EsitoFile esito = {};         // the first reading's, then the second's
    QByteArray scritto = {};
    bool stessoDocumento = false; // the second reading gives the document of the first
};

template <class Documento, class Scrivi>
Riscrittura riscrivi(const QByteArray &bytes, LetturaDocumento<Documento> (*leggi)(const QByteArray &),
                     Scrivi scrivi)
{
    const LetturaDocumento<Documento> prima = leggi(bytes);
    if (!prima.esito.riuscito())
        return {prima.esito};
    Riscrittura r{.scritto = scrivi(prima.documento)};
    const LetturaDocumento<Documento> dopo = leggi(r.scritto);
    r.esito = dopo.esito;
    r.stessoDocumento = dopo.documento == prima.documento;
    return r;
}

QString formato(const DocumentoBase &doc)
{
    return CreaFormatoNumeri(doc.interi, doc.decimali);
}

// The rewriting of each document type, by the extension of its fixtures.
const QMap<QString, std::function<Riscrittura(const QByteArray &)>> &riscrittori()
{
    const auto serie = [](const QByteArray &b) {
        return riscrivi(b, &LeggiDocumentoSerie,
                        [](const DocumentoSerie &d) { return ScriviDocumentoSerie(d, formato(d)); });
    };
    static const QMap<QString, std::function<Riscrittura(const QByteArray &)>> map = {
        {u"LIM"_s, [](const QByteArray &b) {
             return riscrivi(b, &LeggiDocumentoLimi,
                             [](const DocumentoLimi &d) { return ScriviDocumentoLimi(d, formato(d)); });
         }},
        {u"PRE"_s, [](const QByteArray &b) {
             return riscrivi(b, &LeggiDocumentoPrec,
                             [](const DocumentoPrec &d) { return ScriviDocumentoPrec(d, formato(d)); });
         }},
        {u"PRI"_s, serie},
        {u"RIP"_s, serie},
        {u"SPC"_s, [](const QByteArray &b) {
             return riscrivi(b, &LeggiDocumentoSpec,
                             [](const DocumentoSpec &d) { return ScriviDocumentoSpec(d, formato(d)); });
         }},
        {u"ACC"_s, [](const QByteArray &b) { return riscrivi(b, &LeggiDocumentoAccu, &ScriviDocumentoAccu); }},
        {u"TAR"_s, [](const QByteArray &b) { return riscrivi(b, &LeggiDocumentoTara, &ScriviDocumentoTara); }},
    };
    return map;
}

// Fixtures of this program's format that it writes otherwise: a reserved item that is not
// empty, values without their decimals.
const QStringList ScrittiAltrimenti = {u"limits/original.LIM"_s, u"intermediate/prin_altro_spazio.PRI"_s};

// The seven test windows and a fixture document of each.
const QList<std::pair<QString, QString>> Finestre = {
    {u"Limi"_s, u"limits/original.LIM"_s},       {u"Tara"_s, u"tara_esatta.TAR"_s},
    {u"Prec"_s, u"precision/caso1.PRE"_s},       {u"Prin"_s, u"intermediate/prin_caso2.PRI"_s},
    {u"Ripr"_s, u"intermediate/ripr_caso1.RIP"_s}, {u"Spec"_s, u"specificity/esempio.SPC"_s},
    {u"Accu"_s, u"accuracy/tre_livelli.ACC"_s},
};

// The text as UTF-16, little-endian, with or without its byte-order mark.
QByteArray utf16(const QByteArray &ascii, bool bom)
{
    QByteArray out = bom ? QByteArray("\xFF\xFE") : QByteArray();
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

// The document with its line index replaced by text (lines ended by CR LF).
QByteArray conRiga(const QByteArray &bytes, int index, const QByteArray &text)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines[index] = text + '\r';
    return lines.join('\n');
}

} // namespace

// The documents of the seven test windows: what is typed survives Save As and Open, and a
// document that cannot be read is told why, briefly, naming its line.
class TestDocumenti : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_file = 0;

    // A new test window on the screen.
    std::unique_ptr<FinestraTest> finestra(const QString &nome) { return finestraProva(nome); }

    QString nuovoFile(const QString &estensione)
    {
        return m_dir.filePath(u"documento%1.%2"_s.arg(++m_file).arg(estensione));
    }

    static void finestre()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("fixture");
        for (const auto &[nome, fixture] : Finestre)
            QTest::newRow(qPrintable(nome)) << nome << fixture;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        avviaFinestreProva(m_dir);
        copiaDatabaseProva(m_dir.filePath(u"db.mdb"_s));
    }

    void cellaVuota_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("griglia");   // which data grid
        QTest::addColumn<int>("colonne");   // the columns typed
        QTest::addColumn<QPoint>("vuota");  // the cell emptied
        QTest::addColumn<bool>("rifiuto");  // "Calcola" stops on it
        QTest::newRow("intermediate precision") << u"Prin"_s << 0 << 3 << QPoint(2, 2) << true;
        QTest::newRow("reproducibility") << u"Ripr"_s << 0 << 3 << QPoint(3, 1) << true;
        QTest::newRow("calibration") << u"Tara"_s << 0 << 5 << QPoint(4, 2) << true;
        // The recovery is calculated from the weighed and found amounts.
        QTest::newRow("accuracy") << u"Accu"_s << 1 << 2 << QPoint(2, 2) << false;
    }

    // A cell emptied by the user is refused by "Calcola"; after Save As and Open it is still
    // empty and refused the same way, not calculated as 0.
    void cellaVuota()
    {
        QFETCH(QString, nome);
        QFETCH(int, griglia);
        QFETCH(int, colonne);
        QFETCH(QPoint, vuota);
        QFETCH(bool, rifiuto);
        ScriptedDialogsGuard dialogs;
        const std::unique_ptr<FinestraTest> w = finestra(nome);
        QVERIFY(w);
        SpreadGrid *grid = w->griglieDati().at(griglia);
        for (int r = 1; r <= grid->MaxRows(); ++r) {
            for (int c = 1; c <= colonne; ++c)
                digitaCella(grid, c, r, u"%1.%2"_s.arg(90 + 3 * c + r).arg(r * c));
        }
        grid->setActiveCell(vuota.x(), vuota.y());
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(grid->cellText(vuota.x(), vuota.y()), QString());
        w->StrumentiCalcola->trigger();
        const qsizetype n = dialogs->messages.size();
        QCOMPARE(n, rifiuto ? 1 : n);
        QVERIFY(n <= 1);
        const QStringList messaggi = n == 1 ? QStringList{dialogs->messages.at(0).text} : QStringList();

        const QString file = nuovoFile(u"DOC"_s);
        dialogs->fileNames.enqueue(file);
        w->FileSalvaNome_Click();
        QCOMPARE(dialogs->messages.size(), n);
        QVERIFY(!w->modificato());
        const QByteArray bytes = readAll(file);
        QVERIFY(bytes.contains(",,") || bytes.contains(",\r\n"));

        w->FileNuovo_Click();
        dialogs->messages.clear();
        dialogs->fileNames.enqueue(file);
        QVERIFY(w->FileApri_Click());
        QCOMPARE(grid->cellText(vuota.x(), vuota.y()), QString());
        // Open calculates, and so does "Calcola": both stop on the empty cell as before.
        w->StrumentiCalcola->trigger();
        QStringList dopo;
        for (const ScriptedDialogs::Shown &m : std::as_const(dialogs->messages))
            dopo << m.text;
        QCOMPARE(dopo, messaggi + messaggi);
        // Saved again, the document is the same, byte for byte.
        const QString copia = nuovoFile(u"DOC"_s);
        dialogs->fileNames.enqueue(copia);
        w->FileSalvaNome_Click();
        QCOMPARE(readAll(copia), bytes);
    }

    // An accuracy document with an empty recovery field (as the original program may write
    // one) opens with the cell empty, and the calculation names it.
    void recuperoVuoto()
    {
        ScriptedDialogsGuard dialogs;
        const std::unique_ptr<FinestraTest> w = finestra(u"Accu"_s);
        QVERIFY(w);
        const QString file = nuovoFile(u"ACC"_s);
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("4\r\nM\r\nA\r\nU\r\nC\r\n\r\n3\r\n1\r\n 1,,,\r\n2,,,\r\n3,,,\r\n"
                " 1,100,99,99\r\n2,100,101,\r\n3,100,100,100\r\n 1,,,\r\n2,,,\r\n3,,,\r\n");
        f.close();
        dialogs->fileNames.enqueue(file);
        QVERIFY(w->FileApri_Click());
        QCOMPARE(w->griglieDati().at(1)->cellText(3, 2), QString());
        QCOMPARE(w->griglieDati().at(1)->cellText(2, 2), u"101.000"_s);
        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages.at(0).text,
                 u"Il recupero (\"%\") della riga 2 del livello centrale è vuoto o non contiene un "
                 u"numero.\nInserire il valore e ripetere il calcolo."_s);
    }

    void micro_data() { finestre(); }

    // The Greek mu typed for "µ" is saved as the micro sign of Windows-1252, without a question,
    // and opens as "µ".
    void micro()
    {
        QFETCH(QString, nome);
        ScriptedDialogsGuard dialogs;
        const std::unique_ptr<FinestraTest> w = finestra(nome);
        QVERIFY(w);
        digitaTesto(w->aInputData.at(0), u"HPLC 5 \u03BCg/L"_s);
        QCOMPARE(w->aInputData.at(0)->text(), u"HPLC 5 \u03BCg/L"_s);
        const QString file = nuovoFile(u"DOC"_s);
        dialogs->fileNames.enqueue(file);
        w->FileSalvaNome_Click();
        QVERIFY(dialogs->messages.isEmpty());
        QVERIFY(!w->modificato());
        QVERIFY(readAll(file).contains("\r\nHPLC 5 \xB5g/L\r\n"));

        w->FileNuovo_Click();
        dialogs->fileNames.enqueue(file);
        QVERIFY(w->FileApri_Click());
        QCOMPARE(w->aInputData.at(0)->text(), u"HPLC 5 µg/L"_s);
    }

    void carattereNonScrivibile_data() { finestre(); }

    // A character the document cannot hold is named before saving: No writes nothing and keeps
    // the document modified, Yes writes "?" in its place.
    void carattereNonScrivibile()
    {
        QFETCH(QString, nome);
        ScriptedDialogsGuard dialogs;
        const std::unique_ptr<FinestraTest> w = finestra(nome);
        QVERIFY(w);
        const QString titolo = w->windowTitle();
        digitaTesto(w->aInputData.at(1), u"Ω € Ω ω"_s);
        const QString file = nuovoFile(u"DOC"_s);
        dialogs->fileNames.enqueue(file);
        dialogs->answers.enqueue(Dialogs::Answer::No);
        w->FileSalvaNome_Click();
        QCOMPARE(dialogs->messages.size(), 1);
        const ScriptedDialogs::Shown domanda = dialogs->messages.at(0);
        QCOMPARE(domanda.title, u"Quorin 2006"_s);
        QCOMPARE(domanda.buttons, Dialogs::Buttons::YesNo);
        QVERIFY2(domanda.text.contains(u"\"Ω\" (U+03A9), \"ω\" (U+03C9)\n"_s), qPrintable(domanda.text));
        QVERIFY(domanda.text.contains(u"\"?\""_s));
        QVERIFY(!domanda.text.contains(u'€'));
        QVERIFY(!QFile::exists(file));
        QVERIFY(w->modificato());
        QCOMPARE(w->windowTitle(), titolo);

        dialogs->fileNames.enqueue(file);
        dialogs->answers.enqueue(Dialogs::Answer::Yes);
        w->FileSalvaNome_Click();
        QCOMPARE(dialogs->messages.size(), 2);
        QVERIFY(!w->modificato());
        QVERIFY(readAll(file).contains("\r\n? \x80 ? ?\r\n"));
    }

    void campiDeiCaratteri_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QStringList>("campi");   // typed into aInputData(0) to (3); empty: none
        QTest::addColumn<QString>("inizio");      // the question up to its list of characters
        const QString uno = u" un carattere che il documento (un testo Windows-1252) non può "
                            u"contenere:\n"_s;
        const QString due = u" 2 caratteri che il documento (un testo Windows-1252) non può "
                            u"contenere:\n"_s;
        QTest::newRow("Metodo analitico") << u"Prec"_s << QStringList{u"HPLC Ω"_s}
                                          << u"Il campo \"Metodo analitico\" contiene"_s + uno;
        QTest::newRow("Analita") << u"Accu"_s << QStringList{{}, u"ω-3"_s}
                                 << u"Il campo \"Analita\" contiene"_s + uno;
        QTest::newRow("Campione, two characters")
            << u"Spec"_s << QStringList{{}, {}, u"Ω ω"_s}
            << u"Il campo \"Campione\" contiene"_s + due;
        QTest::newRow("unit") << u"Tara"_s << QStringList{{}, {}, {}, u"Ωg/L"_s}
                              << u"Il campo \"U.M. della conc. dell'analita\" contiene"_s + uno;
        QTest::newRow("two fields") << u"Limi"_s << QStringList{u"Ω"_s, {}, {}, u"ω"_s}
                                    << u"I campi \"Metodo analitico\" e \"U.M. della conc. "
                                       u"dell'analita\" contengono"_s + due;
        QTest::newRow("three fields, one character")
            << u"Prin"_s << QStringList{u"Ω"_s, u"Ω"_s, u"Ω"_s}
            << u"I campi \"Metodo analitico\", \"Analita\" e \"Campione\" contengono"_s + uno;
    }

    // The question before a lossy save names the fields that hold the characters, by their
    // captions.
    void campiDeiCaratteri()
    {
        QFETCH(QString, nome);
        QFETCH(QStringList, campi);
        QFETCH(QString, inizio);
        ScriptedDialogsGuard dialogs;
        const std::unique_ptr<FinestraTest> w = finestra(nome);
        QVERIFY(w);
        for (qsizetype i = 0; i < campi.size(); ++i) {
            if (!campi.at(i).isEmpty())
                digitaTesto(w->aInputData.at(i), campi.at(i));
        }
        dialogs->fileNames.enqueue(nuovoFile(u"DOC"_s));
        dialogs->answers.enqueue(Dialogs::Answer::No);
        w->FileSalvaNome_Click();
        QCOMPARE(dialogs->messages.size(), 1);
        const QString testo = dialogs->messages.at(0).text;
        QVERIFY2(testo.startsWith(inizio), qPrintable(testo));
        QVERIFY(testo.endsWith(u"Vuoi salvare comunque?"_s));
    }

    void descrizioneLunga_data() { finestre(); }

    // A description line longer than a line edit holds by default is read and written back whole.
    void descrizioneLunga()
    {
        QFETCH(QString, nome);
        QFETCH(QString, fixture);
        ScriptedDialogsGuard dialogs;
        const std::unique_ptr<FinestraTest> w = finestra(nome);
        QVERIFY(w);
        const QByteArray lunga = QByteArray(50000, 'x') + " \xB5g " + QByteArray(50000, 'y');
        const QByteArray originale = conRiga(readAll(dataPath(fixture)), 4, lunga);
        const QString file = nuovoFile(u"DOC"_s);
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(originale);
        f.close();
        dialogs->fileNames.enqueue(file);
        QVERIFY(w->FileApri_Click());
        QCOMPARE(w->aInputData.at(0)->text().size(), lunga.size());
        const QString copia = nuovoFile(u"DOC"_s);
        dialogs->fileNames.enqueue(copia);
        w->FileSalvaNome_Click();
        QVERIFY(!w->modificato());
        QCOMPARE(readAll(copia).split('\n').at(4), lunga + '\r');
    }

    // Descriptions pasted past what a reader takes: the save is refused, as the document could
    // not be opened again, and nothing is written.
    void documentoTroppoGrande()
    {
        ScriptedDialogsGuard dialogs;
        const std::unique_ptr<FinestraTest> w = finestra(u"Limi"_s);
        QVERIFY(w);
        QGuiApplication::clipboard()->setText(QString(int(MaxDimensioneDocumento / 2), u'x'));
        for (int i = 0; i < 3; ++i) {
            w->aInputData.at(i)->setFocus();
            QTest::keySequence(w->aInputData.at(i), QKeySequence::Paste);
        }
        QCOMPARE(w->aInputData.at(2)->text().size(), MaxDimensioneDocumento / 2);
        const QString file = nuovoFile(u"LIM"_s);
        dialogs->fileNames.enqueue(file);
        w->FileSalvaNome_Click();
        QCOMPARE(dialogs->messages.size(), 1);
        QVERIFY(dialogs->messages.at(0).text.startsWith(u"Impossibile salvare il documento"_s));
        QVERIFY(dialogs->messages.at(0).text.contains(u"accorcia le descrizioni"_s));
        QVERIFY(!QFile::exists(file));
        QVERIFY(w->modificato());
    }

    void motivi_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<QString>("motivo");
        const QByteArray titolo = "Quorin for Windows\r\n7\r\n3\r\n";
        const QByteArray voci = "M\r\nA\r\nU\r\nC\r\n\r\n";
        const QByteArray limi = titolo + "2\r\n" + voci + "5\r\nVero\r\n 1,1.5\r\n2,1.6\r\n3,1.7\r\n4,1.5\r\n5,1.6\r\n";
        const QByteArray accu = titolo + "4\r\n" + voci + "2\r\n1\r\n";
        const QByteArray blocco = " 1,100,99,99\r\n2,100,101,101\r\n";
        QByteArray serie = titolo + "4\r\n" + voci + "10\r\n3\r\n30\r\n\r\n";
        for (int i = 1; i <= 9; ++i)
            serie += QByteArray::number(i) + ",10.1,10.2,10.3\r\n";

        QTest::newRow("number format") << u"Tara"_s << QByteArray("Quorin for Windows\r\n7\r\n9\r\n6\r\n")
                                       << u"il formato dei numeri alle righe 2 e 3 (7 interi, 9 decimali) non è valido"_s;
        QTest::newRow("fields line") << u"Tara"_s << titolo + "4\r\n" + voci + "3\r\n5\r\n15\r\n\r\n"
                                     << u"i campi per riga alla riga 4 (4) non corrispondono ai 5 gruppi"_s;
        QTest::newRow("data lines short") << u"Serie"_s << serie
                                          << u"il documento è incompleto: termina prima della riga 23 e "
                                             u"contiene 9 righe di dati delle 10 indicate"_s;
        QTest::newRow("measurements short") << u"Limi"_s << titolo + "2\r\n" + voci + "5\r\nVero\r\n 1,1\r\n2,1\r\n"
                                            << u"termina prima della riga 14 e contiene 2 misure delle 5 indicate"_s;
        QTest::newRow("data line fields") << u"Prec"_s << titolo + "2\r\n" + voci + "3\r\n 1,1\r\n2\r\n"
                                          << u"la riga 12 del file ha 1 campi invece di 2"_s;
        QTest::newRow("accuracy level block")
            << u"Accu"_s << accu + blocco + blocco + " 1,100,99,99\r\n2,100,x,101\r\n"
            << u"il trovato della riga 2 del livello inferiore alla riga 17 del file (\"x\") non è un "
               u"numero valido"_s;
        QTest::newRow("UTF-8 byte-order mark") << u"Accu"_s << "\xEF\xBB\xBF" + accu + blocco + blocco + blocco
                                               << u"UTF-8 che inizia con il segno BOM"_s;
        QTest::newRow("UTF-16") << u"Spec"_s << utf16(titolo + "3\r\n", true) << u"UTF-16"_s;
        QTest::newRow("UTF-16 without its mark") << u"Prec"_s << utf16(titolo + "2\r\n", false) << u"UTF-16"_s;
        QTest::newRow("CR line ends") << u"Limi"_s << QByteArray(limi).replace("\r\n", "\r")
                                      << u"terminano con il solo ritorno carrello (CR)"_s;
        QTest::newRow("CR CR LF line ends") << u"Limi"_s << QByteArray(limi).replace("\r\n", "\r\r\n")
                                            << u"terminano con CR CR LF (un ritorno carrello in più)"_s;
        QTest::newRow("first line a NUL byte") << u"Prec"_s << QByteArray("\0\r\n", 3) + limi
                                               << u"la prima riga del file contiene il carattere nullo (NUL)"_s;
        QTest::newRow("negative decimals") << u"Tara"_s << QByteArray("Quorin for Windows\r\n7\r\n-1\r\n6\r\n")
                                           << u"(7 interi, -1 decimali) non è valido: i decimali non "
                                              u"possono essere negativi"_s;

        // A quoted text is cut to 40 characters, its control characters shown as "?".
        const QByteArray enorme = "\x01\t" + QByteArray(900000, '7');
        const QString citato = u"\"??"_s + QString(38, u'7') + u"…\""_s;
        QTest::newRow("huge count line") << u"Prec"_s << titolo + "2\r\n" + voci + enorme + "\r\n"
                                         << u"il numero delle determinazioni alla riga 10 (%1) non è un numero intero"_s.arg(citato);
        QTest::newRow("huge value") << u"Serie"_s << conRiga(serie + "10,1,2,3\r\n", 14, "2,1," + enorme + ",3")
                                    << u"il valore 2 della serie 2 alla riga 15 del file (%1)"_s.arg(citato);
        QTest::newRow("huge fields line") << u"Spec"_s << titolo + enorme + "\r\n"
                                          << u"la riga 4 (%1) non contiene un numero intero"_s.arg(citato);
        QTest::newRow("huge line without a value") << u"Limi"_s << conRiga(limi, 12, "2" + enorme)
                                                   << u"alla riga 13 (\"2??%1…\") manca il valore"_s.arg(QString(37, u'7'));
    }

    // Each reason names the line it is about and what is wrong with it.
    void motivi()
    {
        QFETCH(QString, tipo);
        QFETCH(QByteArray, testo);
        QFETCH(QString, motivo);
        const EsitoFile esito = lettori().value(tipo)(testo);
        QVERIFY2(esito.errore.contains(motivo), qPrintable(esito.errore));
        QVERIFY(!esito.errore.contains(u"non è un documento"_s));
        QVERIFY(esito.errore.size() < 200);
    }

    void riscrittura_data()
    {
        QTest::addColumn<QString>("fixture");
        const QDir data(dataPath(QString()));
        QDirIterator it(data.path(), QDir::Files, QDirIterator::Subdirectories);
        QStringList fixtures;
        while (it.hasNext()) {
            const QString file = data.relativeFilePath(it.next());
            if (riscrittori().contains(QFileInfo(file).suffix()))
                fixtures << file;
        }
        fixtures.sort();
        QVERIFY(fixtures.size() >= 16);
        for (const QString &file : std::as_const(fixtures))
            QTest::newRow(qPrintable(file)) << file;
    }

    // Every fixture document reads, and written again it reads as the same document. One
    // written by this program is written again byte for byte; an older one, or one the program
    // writes otherwise, once written is written again byte for byte.
    void riscrittura()
    {
        QFETCH(QString, fixture);
        const auto riscrivi = riscrittori().value(QFileInfo(fixture).suffix());
        const QByteArray bytes = readAll(dataPath(fixture));
        const Riscrittura r = riscrivi(bytes);
        QVERIFY2(r.esito.riuscito(), qPrintable(r.esito.errore));
        QVERIFY(r.stessoDocumento);
        const bool vecchio = !bytes.startsWith(define().NomeProgramma.toLatin1() + "\r\n");
        if (vecchio || ScrittiAltrimenti.contains(fixture)) {
            QVERIFY(r.scritto != bytes);
            QCOMPARE(riscrivi(r.scritto).scritto, r.scritto);
        } else {
            QCOMPARE(r.scritto, bytes);
        }
    }

    // A document with a huge line gives a message of a few lines, which the screen can show.
    void messaggioBreve()
    {
        ScriptedDialogsGuard dialogs;
        const std::unique_ptr<FinestraTest> w = finestra(u"Prec"_s);
        QVERIFY(w);
        const QString file = nuovoFile(u"PRE"_s);
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Quorin for Windows\r\n7\r\n3\r\n2\r\nM\r\nA\r\nU\r\nC\r\n\r\n\x02"
                + QByteArray(900000, '5') + "\r\n");
        f.close();
        dialogs->fileNames.enqueue(file);
        QVERIFY(!w->FileApri_Click());
        QCOMPARE(dialogs->messages.size(), 1);
        const QString testo = dialogs->messages.at(0).text;
        QVERIFY2(testo.size() < file.size() + 200, qPrintable(testo));
        QVERIFY(testo.endsWith(u"alla riga 10 (\"?"_s + QString(39, u'5') + u"…\") non è un numero intero."_s));
    }
};

QTEST_MAIN(TestDocumenti)
#include "tst_documenti.moc"
