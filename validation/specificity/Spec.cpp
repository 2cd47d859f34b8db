/*
 * Implements the specificity window on FinestraTest. It builds an info tab, a data tab with the
 * two group frames, the data grid and the results frame, and the chart. The group size fields
 * drive AggiornaGriglie, which sizes and locks the two-column grid. calcolaRisultati reads the
 * grid into CellaSpec lists and runs CalcolaSpecificita. It either returns a refusal or stores
 * m_risultato and TestoGiudizio, which the conclusions, the report fields and the chart read
 * afterwards. Documents go through ReadSpecDocument and ScriviDocumentoSpec, mapping grid column 1
 * to colA and column 2 to colB.
 */
#include "validation/specificity/Spec.h"

#include "frame/Define.h"
#include "frame/EditServices.h"
#include "frame/NumberFormat.h"
#include "frame/TestWindowRegistry.h"
#include "platform/chart/ChartView.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/common/Controlli.h"
#include "validation/common/EtichetteRisultato.h"
#include "validation/common/GrigliaDati.h"
#include "validation/specificity/CRSpec.h"
#include "validation/specificity/SpecCalc.h"
#include "validation/specificity/SpecConclusions.h"
#include "validation/specificity/SpecDocument.h"
#include "validation/specificity/SpecGrafico.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Group A is red and group B green, in the frame titles, the description words and the result
// column captions alike.
constexpr QColor Rosso(255, 0, 0);
constexpr QColor Verde(0, 128, 0);
// Background of locked cells, those below a group's size.
constexpr QColor GrigioBloccate(192, 192, 192);

} // namespace

ParametriFinestra ParametriSpec()
{
    ParametriFinestra p;
    p.codice = u"SPEC"_s;
    p.metodi = {u"&Taratura..."_s, u"&Ripetibilità..."_s, u"&Accuratezza..."_s,
                u"&Limite rip. e det...."_s, u"&Riproducibilità..."_s,
                u"Precisione &intermedia..."_s};
    p.finestreMetodi = {u"Tara"_s, u"Prec"_s, u"Accu"_s, u"Limi"_s, u"Ripr"_s, u"Prin"_s};
    p.tastoCancella = QKeySequence(Qt::Key_Delete);
    p.fileLinea2Visibile = true;
    p.fileLinea3Visibile = false;
    return p;
}

namespace {

QLabel *etichettaColorata(QWidget *parent, const QString &name, const QString &caption,
                          const QColor &colore)
{
    QLabel *label = Etichetta(parent, name, caption);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colore);
    label->setPalette(pal);
    return label;
}

} // namespace

Spec::Spec(QWidget *parent) : FinestraTest(ParametriSpec(), parent)
{
    // The controls are created first so that the new document has widgets to fill; azzeraModifiche
    // comes last so that this first fill does not leave the window marked as modified.
    creaControlli();

    // The load step of the specificity window.
    nuovoDocumento();
    SSTab1->setCurrentIndex(1);
    azzeraModifiche();
}

void Spec::registra()
{
    TestWindowRegistry::addWithChart<Spec>(u"Spec"_s, DescrizioneGraficoSpec().nome);
}

// ---- The controls

void Spec::creaControlli()
{
    creaSchedaInfo();
    creaSchedaDati();
    // The callback reads m_risultato and FormatoNumeri when it runs, not when it is registered, so
    // it draws the last stored calculation.
    VtGrafSpec = m_grafici.aggiungi(DescrizioneGraficoSpec(), [this](ChartView *chart) {
        RiempiGraficoSpec(chart, m_risultato, FormatoNumeri);
    });
}

void Spec::creaSchedaInfo()
{
    const SchedaConclusioni scheda = creaSchedaConclusioni(u"Frame1"_s, u"Frame2"_s, false);
    scheda.intestazione->parentWidget()->layout()->setSpacing(8);
    Frame1 = scheda.intestazione;
    Frame2 = scheda.conclusioni;
    LblData = scheda.didascalie;
}

// A group's frame: its coloured caption, the size field with its minimum and the description
// with the word that tells the groups apart in the group's colour.
QGroupBox *Spec::creaGruppo(const QString &name, const QString &caption, const QColor &colore,
                            const QString &parola, QLineEdit *&campo)
{
    QGroupBox *frame = Riquadro(this, name, caption);
    // The selector names the frame by object name, so the colour reaches only this group box's
    // title and not nested boxes.
    frame->setStyleSheet(u"QGroupBox#%1::title { color: %2; }"_s.arg(name, colore.name()));
    auto *layout = new QGridLayout(frame);
    // Frame3 is group A; the field's object name, GruppoA or GruppoB, also prefixes the names of
    // the description and the two labels.
    campo = CasellaDimensione(frame, name == u"Frame3" ? u"GruppoA"_s : u"GruppoB"_s);
    auto *descrizione = new QLabel(frame);
    descrizione->setObjectName(u"Descrizione"_s + campo->objectName());
    descrizione->setTextFormat(Qt::RichText);
    descrizione->setWordWrap(true);
    descrizione->setText(u"Risultati ottenuti nella determinazione dell'analita in "
                         u"<span style=\"color:%1\"><b>%2</b></span> di altre sostanze (prodotti di "
                         u"degradazione, impurezze di sintesi, eccipienti, ...)"_s
                             .arg(colore.name(), parola));
    layout->addWidget(Etichetta(frame, u"LblN"_s + campo->objectName(), u"N. determinazioni"_s), 0, 0);
    layout->addWidget(campo, 0, 1);
    layout->addWidget(Etichetta(frame, u"LblMin"_s + campo->objectName(), u"(min. 5)"_s), 0, 2);
    layout->addWidget(descrizione, 0, 3);
    layout->setColumnStretch(3, 1);
    layout->setColumnMinimumWidth(2, 60);

    CampoDimensione size;
    size.campo = campo;
    size.minimo = DocumentoSpec::MinGruppo;
    size.massimo = DocumentoSpec::MaxGruppo;
    size.applicaAlCambio = false;
    const bool a = name == u"Frame3";
    // Reports m_nA or m_nB, the size the grid was last laid out for, rather than the text
    // currently in the field.
    size.dimensioneAttuale = [this, a] { return a ? m_nA : m_nB; };
    size.avvisoSonoro = false;
    collegaCampoDimensione(size);
    return frame;
}

void Spec::creaSchedaDati()
{
    QWidget *page = aggiungiScheda(u"Dati"_s);
    auto *layout = new QGridLayout(page);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setHorizontalSpacing(10);
    layout->setVerticalSpacing(8);

    // creaGruppo sets GruppoA and GruppoB through its reference parameter, so both fields exist
    // once these calls return.
    Frame3 = creaGruppo(u"Frame3"_s, u"Gruppo A"_s, Rosso, u"presenza"_s, GruppoA);
    Frame3->setParent(page);
    Frame4 = creaGruppo(u"Frame4"_s, u"Gruppo B"_s, Verde, u"assenza"_s, GruppoB);
    Frame4->setParent(page);
    layout->addWidget(Frame3, 0, 0, 1, 2);
    layout->addWidget(Frame4, 1, 0, 1, 2);

    // Left: the caption and the data grid.
    auto *dati = new QVBoxLayout;
    LabelConc = Etichetta(page, u"LabelConc"_s, u"Risultati"_s);
    QFont bold = LabelConc->font();
    bold.setBold(true);
    LabelConc->setFont(bold);
    GridData = new SpreadGrid(page);
    GridData->setObjectName(u"GridData"_s);
    GridData->setCornerText(u"Dati"_s);
    GridData->setDecimalChar(CarattereDecimale());
    GridData->setColumnWiseEntry(true);
    GridData->setLockBackColor(GrigioBloccate);
    dati->addWidget(LabelConc);
    dati->addWidget(GridData, 1);
    layout->addLayout(dati, 2, 0);
    collegaGriglia(GridData);

    // Right: the results of both groups, the tests and the verdict, as the description lays
    // them out: the groups' sheet in columns 0 to 2 (its value-less captions across them), the
    // single results in columns 4 and 5.
    Frame5 = Riquadro(page, u"Frame5"_s, u"Risultato dell'elaborazione"_s);
    auto *risultati = new QGridLayout(Frame5);
    risultati->setHorizontalSpacing(10);
    const DescrizioneRisultati &descrizione = DescrizioneSpec();
    const FoglioRisultati &gruppi = descrizione.fogli.first();
    // Columns 1 and 2 take the titles of the sheet's second and third columns, coloured like their
    // groups; column 0 is left for the row captions.
    risultati->addWidget(etichettaColorata(Frame5, u"LblColA"_s, gruppi.colonne.at(1).titolo, Rosso),
                         0, 1, Qt::AlignHCenter);
    risultati->addWidget(etichettaColorata(Frame5, u"LblColB"_s, gruppi.colonne.at(2).titolo, Verde),
                         0, 2, Qt::AlignHCenter);
    QHash<QString, QLabel *> valori;
    for (qsizetype r = 0; r < gruppi.righe.size(); ++r) {
        const RigaFoglio &riga = gruppi.righe.at(r);
        // Grid row 0 holds the column titles, so sheet row r goes to grid row r + 1.
        const int row = int(r) + 1;
        QLabel *didascalia = Etichetta(Frame5, riga.testoReport.nome, riga.titolo);
        if (riga.celle.isEmpty())
            risultati->addWidget(didascalia, row, 0, 1, 3);
        else
            risultati->addWidget(didascalia, row, 0);
        for (qsizetype c = 0; c < riga.celle.size(); ++c) {
            QLabel *valore = EtichettaRisultato(Frame5, riga.celle.at(c).nome);
            risultati->addWidget(valore, row, int(c) + 1);
            // Keyed by object name so that LegaEtichette can look each value label up by the
            // description's value names.
            valori.insert(valore->objectName(), valore);
        }
    }
    // The single results use the same row numbers as the sheet rows, but in columns 4 and 5;
    // column 3 is a 12-pixel gap.
    for (qsizetype r = 0; r < descrizione.righe.size(); ++r) {
        const RigaRisultato &riga = descrizione.righe.at(r);
        risultati->addWidget(Etichetta(Frame5, riga.nomeDidascalia, riga.didascalia), int(r) + 1, 4,
                             Qt::AlignRight);
        QLabel *valore = EtichettaRisultato(Frame5, riga.nome);
        risultati->addWidget(valore, int(r) + 1, 5);
        valori.insert(riga.nome, valore);
    }
    for (QLabel *l : std::as_const(valori)) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    // Sets the twelve listed members to the labels found in valori under the names from
    // descrizione.nomiValori().
    LegaEtichette(valori, descrizione.nomiValori(), {&MediaA, &MediaB, &InfConfA, &InfConfB,
                  &SupConfA, &SupConfB, &Sa, &Sb, &F, &GdL, &T, &P});
    Giudizio = Etichetta(Frame5, u"Giudizio"_s, u"Giudizio"_s);
    Giudizio->setAlignment(Qt::AlignCenter);
    Giudizio->setFrameShape(QFrame::Panel);
    Giudizio->setFrameShadow(QFrame::Sunken);
    // Room for two lines of text plus 8 pixels for the sunken panel.
    Giudizio->setMinimumHeight(2 * Giudizio->fontMetrics().lineSpacing() + 8);
    QFont fg = Giudizio->font();
    fg.setBold(true);
    Giudizio->setFont(fg);
    // The verdict spans all six columns at row 6; stretching row 7 gives it the spare height
    // instead of the rows above.
    risultati->addWidget(Giudizio, 6, 0, 1, 6);
    risultati->setColumnStretch(1, 1);
    risultati->setColumnStretch(2, 1);
    risultati->setColumnStretch(5, 1);
    risultati->setColumnMinimumWidth(3, 12);
    risultati->setRowStretch(7, 1);
    layout->addWidget(Frame5, 2, 1);

    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 2);
    layout->setRowStretch(2, 1);

    impostaDescrizione(Frame5, define().DescrRisultati);
}

// ---- The empty document and the grid

void Spec::risultatiVuoti()
{
    // Result texts of a default RisultatoSpec in the current format, and the verdict box back to
    // its caption.
    mostraTesti(RigheSpec().testi({}, FormatoNumeri));
    Giudizio->setText(u"Giudizio"_s);
}

DocumentoBase Spec::documentoNuovo() const
{
    return DocumentoSpec();
}

void Spec::svuotaGriglie()
{
    // Both sizes return to 5, the minimum the frames' captions show.
    GruppoA->setText(u"5"_s);
    GruppoB->setText(u"5"_s);

    // Painting is off while the grid is resized and cleared, then a single viewport update
    // repaints it.
    GridData->setUpdatesEnabled(false);
    GridData->setMaxRows(5);
    GridData->setMaxCols(2);
    PulisciGriglia(GridData);
    GridData->setUpdatesEnabled(true);
    GridData->viewport()->update();
}

// Rows for the larger group; in each column the cells below its group's size are empty and
// locked (the grid keeps what they held out of sight), every other cell holds a number (0 where
// it held none).
void Spec::AggiornaGriglie()
{
    // Stored here so the size fields' dimensioneAttuale reports the layout now in effect.
    m_nA = valoreCampo(GruppoA->text());
    m_nB = valoreCampo(GruppoB->text());
    // Example: nA 7 and nB 5 give 7 rows; in column 2, rows 6 and 7 are locked and keep, out of
    // sight, any value they held, and an empty cell in rows 1 to 5 becomes 0.
    const int rows = std::max(m_nB, m_nA);
    GridData->setMaxRows(rows);
    GridData->setMaxCols(2);
    // The decimal character is set again on every layout, so the grid follows the current
    // CarattereDecimale.
    GridData->setDecimalChar(CarattereDecimale());
    GridData->setColumnHeader(1, u"Gruppo A"_s);
    GridData->setColumnHeader(2, u"Gruppo B"_s);
    GridData->setUpdatesEnabled(false);
    for (int col = 1; col <= 2; ++col) {
        const int n = col == 1 ? m_nA : m_nB;
        GridData->setColumnRows(col, n);
        for (int row = 1; row <= rows; ++row) {
            GridData->setCellLocked(col, row, row > n);
            // The test is on the optional: only a cell with no value gets 0, and a stored 0 is
            // left as it is.
            if (row <= n && !GridData->cellValue(col, row))
                GridData->setCellValue(col, row, 0);
        }
    }
    GridData->setUpdatesEnabled(true);
}

// ---- The calculation

EsitoCalcolo Spec::calcolaRisultati()
{
    // Sizes come from the fields, not from m_nA and m_nB, so a size typed but not yet laid out
    // still decides how many cells are read.
    const int nA = valoreCampo(GruppoA->text());
    const int nB = valoreCampo(GruppoB->text());
    const auto gruppo = [this](int col, int n) {
        std::vector<CellaSpec> celle;
        for (int row = 1; row <= n; ++row) {
            CellaSpec c;
            // Rows past the grid's last row stay a default CellaSpec instead of being read outside
            // the grid.
            if (row <= GridData->MaxRows()) {
                c.valore = GridData->cellValue(col, row);
                c.testo = GridData->cellText(col, row);
            }
            celle.push_back(c);
        }
        return celle;
    };
    const std::vector<CellaSpec> a = gruppo(1, nA);
    const std::vector<CellaSpec> b = gruppo(2, nB);
    const RisultatoSpec r = CalcolaSpecificita(a, b, GridData->decimals());

    switch (r.stato) {
    case RisultatoSpec::Stato::Calcolato:
        break;
    case RisultatoSpec::Stato::CellaVuota:
        // r.gruppo is 0 for A and 1 for B, and the grid column is gruppo + 1; a blank third result
        // of B therefore points at column 2, row 3.
        return EsitoCalcolo::cellaVuota(
            u"Il risultato %1 del gruppo %2"_s.arg(r.riga).arg(r.gruppo == 0 ? u"A"_s : u"B"_s),
            false, r.gruppo + 1, r.riga);
    case RisultatoSpec::Stato::TuttiNulli:
    case RisultatoSpec::Stato::TuttiUguali:
        // Both states share one message, with the word chosen by the state.
        return EsitoCalcolo::rifiutato(
            u"I risultati di un gruppo sono tutti %1. Non è possibile effettuare un' "
            u"elaborazione statistica corretta!"_s
                .arg(r.stato == RisultatoSpec::Stato::TuttiNulli ? u"nulli" : u"uguali"));
    case RisultatoSpec::Stato::Interrotto:
        return EsitoCalcolo::interrotto(u"Errore"_s, u"Dati non validi !\nControllare i dati"_s);
    case RisultatoSpec::Stato::NonCalcolabile:
        return EsitoCalcolo::rifiutato(
            u"Con questi dati il calcolo non dà un risultato numerico. Controllare i "
            u"risultati dei due gruppi."_s);
    }

    // Every state handled above except Calcolato returns before this point, so a refusal leaves
    // m_risultato and TestoGiudizio from the previous calculation.
    m_risultato = r;
    EsitoCalcolo esito;
    esito.testi = RigheSpec().testi(r, FormatoNumeri);
    // The conclusions take the first two aInputData texts and the group sizes read from the fields
    // above.
    esito.conclusioni = ConclusioniSpec(r, aInputData.at(0)->text(), aInputData.at(1)->text(), nA, nB);
    TestoGiudizio = GiudizioSpec(r);
    return esito;
}

// The conclusions box and the verdict.
void Spec::mostraConclusioni()
{
    FinestraTest::mostraConclusioni();
    // The window shows TestoGiudizio[0], the Italian verdict.
    Giudizio->setText(TestoPerCasella(TestoGiudizio[0]));
}

// ---- The document

EsitoFile Spec::ReadSpecFromFile(const QString &fileName)
{
    // The lambda fills the window from the document that was read: it sets the sizes, lays the
    // grid out for them, then writes each value or clears each blank cell.
    return leggiNellaFinestra<DocumentoSpec>(fileName, ReadSpecDocument,
                                             [this](const DocumentoSpec &doc) {
        GruppoA->setText(QString::number(doc.nA));
        GruppoB->setText(QString::number(doc.nB));
        // Clearing first leaves nothing from the previous document in locked rows; AggiornaGriglie
        // then puts 0 in every open cell, and the loop below overwrites or clears it.
        PulisciGriglia(GridData);
        AggiornaGriglie();

        GridData->setUpdatesEnabled(false);
        for (int row = 1; row <= GridData->MaxRows(); ++row) {
            for (int col = 1; col <= 2; ++col) {
                // Rows beyond a column's size are skipped, so at(row - 1) reads only the first nA
                // entries of colA and the first nB entries of colB.
                if (row > (col == 1 ? doc.nA : doc.nB))
                    continue;
                const std::optional<double> &v = (col == 1 ? doc.colA : doc.colB).at(row - 1);
                // A blank document cell is cleared, which removes the 0 that AggiornaGriglie put
                // there.
                if (v)
                    GridData->setCellValue(col, row, *v);
                else
                    GridData->clearCell(col, row);
            }
        }
        GridData->setUpdatesEnabled(true);
    });
}

EsitoFile Spec::WriSpecToFile(const QString &fileName)
{
    return scriviDallaFinestra(fileName, ScriviDocumentoSpec(documentoSpec(), FormatoNumeri));
}

DocumentoSpec Spec::documentoSpec() const
{
    DocumentoSpec doc = documentoFinestra<DocumentoSpec>();
    doc.nA = valoreCampo(GruppoA->text());
    doc.nB = valoreCampo(GruppoB->text());
    // Every grid row of both columns is stored, locked rows below a group's size included, so colA
    // and colB can be longer than nA and nB.
    for (int row = 1; row <= GridData->MaxRows(); ++row) {
        doc.colA.append(GridData->cellValue(1, row));
        doc.colB.append(GridData->cellValue(2, row));
    }
    return doc;
}

// ---- Printing and activation

ReportDefinition Spec::definizioneReport() const
{
    return CRSpec();
}

// The group sizes, and the verdict of the report's language.
CampiStaging Spec::campiReport(int lingua) const
{
    CampiStaging campi = {{u"NDETA"_s, ValoreConteggio(GruppoA->text())},
                          {u"NDETB"_s, ValoreConteggio(GruppoB->text())}};
    // Any other language gets no GIUDIZIO field at all, while the sizes are always present.
    if (lingua == 0 || lingua == 1)
        campi.append({u"GIUDIZIO"_s, TestoStaging(TestoGiudizio[std::size_t(lingua)])});
    return campi;
}

QList<CampiStaging> Spec::righeReport() const
{
    return RigheDatiSpec(TestiColonnaDati(GridData, 1), TestiColonnaDati(GridData, 2));
}

bool Spec::sogliaReport() const
{
    return SogliaSpec(GruppoA->text(), GruppoB->text());
}

QWidget *Spec::fuocoAllAttivazione() const
{
    return GruppoA;
}
