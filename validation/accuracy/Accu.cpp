/*
 * Builds and drives the accuracy window on top of FinestraTest. The constructor lays out an
 * information tab and a data tab with three level grids, plus boxes for the sizes, the results and
 * the analysis of variance, and a chart filled from m_risultato. Each cell edit recomputes that
 * row's "%" from the weighed and found amounts. The calculation reads only the "%" cells of the
 * first nDet rows and hands them to CalcolaAccuratezza; its state becomes result texts and
 * conclusions, or a refusal that names the cell to mend. Option1 and Option3 switch between the
 * central level alone and all three, and the reader, the writer and the report hooks move the
 * grids and the mode to and from DocumentoAccu.
 */
#include "validation/accuracy/Accu.h"

#include "frame/Define.h"
#include "frame/EditServices.h"
#include "frame/NumberFormat.h"
#include "frame/TestWindowRegistry.h"
#include "platform/chart/ChartView.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/accuracy/AccuConclusions.h"
#include "validation/accuracy/AccuDocument.h"
#include "validation/accuracy/AccuGrafico.h"
#include "validation/accuracy/CRAccu.h"
#include "validation/common/Controlli.h"
#include "validation/common/EtichetteRisultato.h"
#include "validation/common/FoglioVarianza.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

ParametriFinestra ParametriAccu()
{
    ParametriFinestra p;
    p.codice = u"ACCU"_s;
    p.metodi = {u"&Specificità..."_s, u"&Taratura..."_s, u"&Ripetibilità..."_s,
                u"&Limite ril. e det..."_s, u"&Riproducibilità..."_s,
                u"Precisione &intermedia..."_s};
    // Captions and window codes pair by position: "&Taratura..." opens "Tara", and "&Limite ril. e
    // det..." opens "Limi".
    p.finestreMetodi = {u"Spec"_s, u"Tara"_s, u"Prec"_s, u"Limi"_s, u"Ripr"_s, u"Prin"_s};
    p.tastoCancella = QKeySequence(Qt::Key_Delete);
    p.captionFileCancella = u"Canc&ella"_s;
    // Only the level grids set the hover description.
    p.descrizioneSchede = ParametriFinestra::DescrizioneSchede::Nessuna;
    return p;
}

namespace {

// Captions for grid indexes 0, 1 and 2 in that order; ImpostaColonne appends the unit suffix to
// them.
constexpr QStringView TitoliLivelli[3] = {u"Liv. superiore", u"Liv. centrale", u"Liv. inferiore"};

} // namespace

Accu::Accu(QWidget *parent) : FinestraTest(ParametriAccu(), parent)
{
    MnuMetodi->setObjectName(u"Metodi"_s);
    creaSchedaInfo();
    creaSchedaDati();
    // The fill callback reads m_risultato when it runs, not when it is registered, so the curves
    // follow the latest calculation.
    VtGrafAccu = m_grafici.aggiungi(DescrizioneGraficoAccu(), [this](ChartView *chart) {
        RiempiGraficoAccu(chart, m_risultato);
    });

    // The load step of the accuracy window.
    nuovoDocumento();
    // One-level mode is the starting state. setChecked does not emit clicked, so Option1_Click
    // does not run, and the variance box is hidden by hand on the next line.
    Option1->setChecked(true);
    FrameVarianza->setVisible(false);
    // Sizes the grids to nDet, writes 0 into their empty cells, sets the captions and applies the
    // one-level visibility.
    AggiornaGriglie();
    SSTab1->setCurrentIndex(1);
    azzeraModifiche();
}

void Accu::registra()
{
    TestWindowRegistry::addWithChart<Accu>(u"Accu"_s, DescrizioneGraficoAccu().nome);
}

void Accu::creaSchedaInfo()
{
    const SchedaConclusioni scheda = creaSchedaConclusioni(u"Frame2"_s, u"Frame1"_s, true);
    Frame2 = scheda.intestazione;
    Frame1 = scheda.conclusioni;
    LblData = scheda.didascalie;
}

void Accu::creaSchedaDati()
{
    // The three level grids side by side; sizes, results and the analysis of variance below.
    QWidget *page = aggiungiScheda(u"Dati"_s);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);

    auto *griglie = new QHBoxLayout;
    griglie->setSpacing(10);
    for (int L = 0; L < 3; ++L) {
        auto *colonna = new QVBoxLayout;
        LabelData[std::size_t(L)] = Etichetta(page, u"LabelData_%1"_s.arg(L), TitoliLivelli[L].toString());
        QFont bold = LabelData[std::size_t(L)]->font();
        bold.setBold(true);
        LabelData[std::size_t(L)]->setFont(bold);
        auto *grid = new SpreadGrid(page);
        // Each grid gets its own object name from its level index, so the three grids can be told
        // apart by name.
        grid->setObjectName(u"GridData_%1"_s.arg(L));
        grid->setCornerText(u"Dati"_s);
        grid->setDecimalChar(CarattereDecimale());
        grid->setColumnWiseEntry(false);
        collegaGriglia(grid);
        // Both lambdas capture L, so one handler serves all three grids and learns which level
        // fired.
        connect(grid, &SpreadGrid::Change, this,
                [this, L](int col, int row) { GridData_Change(L, col, row); });
        connect(grid, &SpreadGrid::Advance, this,
                [this, L](bool forward) { GridData_Advance(L, forward); });
        GridData[std::size_t(L)] = grid;
        colonna->addWidget(LabelData[std::size_t(L)]);
        colonna->addWidget(grid, 1);
        griglie->addLayout(colonna, 1);
    }
    layout->addLayout(griglie, 1);

    auto *sotto = new QHBoxLayout;
    sotto->setSpacing(10);

    // Dimensioni: the level mode and the determinations per level.
    Frame3 = Riquadro(page, u"Frame3"_s, u"Dimensioni"_s);
    auto *size = new QGridLayout(Frame3);
    Option1 = new QRadioButton(u"1 Livello di concentrazione"_s, Frame3);
    Option1->setObjectName(u"Option1"_s);
    Option3 = new QRadioButton(u"3 Livelli di concentrazione"_s, Frame3);
    Option3->setObjectName(u"Option3"_s);
    auto *modi = new QButtonGroup(this);
    modi->addButton(Option1);
    modi->addButton(Option3);
    connect(Option1, &QRadioButton::clicked, this, &Accu::Option1_Click);
    connect(Option3, &QRadioButton::clicked, this, &Accu::Option3_Click);
    collegaOpzione(Option1);
    collegaOpzione(Option3);
    Label2 = Etichetta(Frame3, u"Label2"_s, u"N. determinazioni"_s);
    nDet = CasellaDimensione(Frame3, u"nDet"_s);
    Label17 = Etichetta(Frame3, u"Label17"_s, u"(min. 3)"_s);
    size->addWidget(Option1, 0, 0, 1, 3);
    size->addWidget(Option3, 1, 0, 1, 3);
    size->addWidget(Label2, 2, 0);
    size->addWidget(nDet, 2, 1);
    size->addWidget(Label17, 2, 2);
    size->setRowStretch(3, 1);
    sotto->addWidget(Frame3);

    CampoDimensione determinazioni;
    determinazioni.campo = nDet;
    determinazioni.minimo = MinDeterminazioni;
    determinazioni.massimo = MaxDeterminazioni;
    determinazioni.applicaAlCambio = true;
    // Only the first grid is asked, because AggiornaGriglie gives all three grids the same row
    // count.
    determinazioni.dimensioneAttuale = [this] { return GridData[0]->MaxRows(); };
    determinazioni.avvisoSonoro = false;
    collegaCampoDimensione(determinazioni);

    // Risultato dell'elaborazione.
    Frame4 = Riquadro(page, u"Frame4"_s, u"Risultato dell'elaborazione"_s);
    auto *risultati = new QGridLayout(Frame4);
    const EtichetteRisultato etichette = CreaRigheRisultato(Frame4, risultati, RisultatiAccu());
    // findChild gives nullptr when no label of that name exists under Frame4, so these names must
    // match the rows that CreaRigheRisultato builds.
    const auto etichetta = [this](const QString &name) { return Frame4->findChild<QLabel *>(name); };
    LabOne = etichetta(u"LabOne"_s);
    LabSup = etichetta(u"LabSup"_s);
    LabCen = etichetta(u"LabCen"_s);
    LabInf = etichetta(u"LabInf"_s);
    LabMed = etichetta(u"LabMed"_s);
    // The value labels go to the members in the order of RisultatiAccu's rows: one level,
    // superior, central, inferior and total mean.
    LegaEtichette(etichette, RisultatiAccu(), {&AccuOne, &AccuSup, &AccuCen, &AccuInf, &AccuMed});
    for (QLabel *valore : etichette)
        valore->setMinimumWidth(160);
    // The stretch goes on the row after the last result, so the rows stay packed at the top of the
    // box.
    risultati->setRowStretch(RisultatiAccu().size(), 1);
    sotto->addWidget(Frame4);

    FrameVarianza = Riquadro(page, u"FrameVarianza"_s, u"ACCURATEZZA: Analisi della varianza"_s);
    auto *anova = new QVBoxLayout(FrameVarianza);
    SprLinearita = new FoglioVarianza(DescrizioneAccu().fogli.at(0), FrameVarianza);
    // As wide as its columns, and no wider.
    SprLinearita->setMaximumWidth(SprLinearita->minimumWidth());
    anova->addWidget(SprLinearita);
    anova->addStretch(1);
    sotto->addWidget(FrameVarianza);
    sotto->addStretch(1);
    Frame3->setMaximumWidth(320);
    Frame4->setMinimumWidth(380);
    layout->addLayout(sotto);

    // Only the level grids describe themselves in the status bar.
}

// ---- Levels, grids and the empty document

void Accu::ImpostaColonne()
{
    // Heading field 3 holds the unit; campoIntestazioneCambiato calls this method when that field
    // changes, so the captions follow it.
    const QString suffisso = SuffissoUnita(aInputData.at(3)->text());
    for (std::size_t L = 0; L < 3; ++L) {
        LabelData[L]->setText(TitoliLivelli[L].toString() + suffisso);
        GridData[L]->setColumnHeader(1, u"Pesati"_s);
        GridData[L]->setColumnHeader(2, u"Trovati"_s);
        GridData[L]->setColumnHeader(3, u"%"_s);
    }
}

void Accu::ImpostaLivelli()
{
    // Three-level mode is taken as "Option1 not checked", so a state with neither button checked
    // shows all three levels.
    const bool tre = !Option1->isChecked();
    for (std::size_t L = 0; L < 3; ++L) {
        // In one-level mode only the central grid and its caption stay visible.
        const bool visibile = tre || L == LivelloCentrale;
        LabelData[L]->setVisible(visibile);
        GridData[L]->setVisible(visibile);
        GridData[L]->viewport()->update();
    }
    LabOne->setVisible(!tre);
    AccuOne->setVisible(!tre);
    for (QLabel *label : {LabSup, AccuSup, LabCen, AccuCen, LabInf, AccuInf})
        label->setVisible(tre);
    // The total mean row needs three-level mode and also RigheAccu's consent for the current
    // result; before any calculation m_risultato is the empty result.
    const bool media = tre && RigheAccu().visibile(AccuMed->objectName(), m_risultato);
    LabMed->setVisible(media);
    AccuMed->setVisible(media);
}

void Accu::Option1_Click()
{
    FrameVarianza->setVisible(false);
    ImpostaLivelli();
}

void Accu::Option3_Click()
{
    FrameVarianza->setVisible(true);
    ImpostaLivelli();
}

void Accu::AggiornaGriglie()
{
    // The same count serves all three grids; valoreCampo turns the nDet text into a number.
    const int n = valoreCampo(nDet->text());
    for (SpreadGrid *grid : GridData) {
        grid->setMaxRows(n);
        grid->setMaxCols(3);
        grid->setDecimalChar(CarattereDecimale());
        // Repaints are held off while the cells are filled, then turned back on after the loop.
        grid->setUpdatesEnabled(false);
        for (int col = 1; col <= 3; ++col) {
            for (int row = 1; row <= n; ++row) {
                // In the first n rows, any cell that does not read as a number in the locale
                // becomes 0, and a cell that does keeps its value. When n goes from 3 to 5, only
                // rows 4 and 5 get zeros.
                if (!NumeroLocale(grid->cellText(col, row)))
                    grid->setCellValue(col, row, 0);
            }
        }
        // The "%" column is locked because GridData_Change fills it; the user types only "Pesati"
        // and "Trovati".
        for (int row = 1; row <= n; ++row)
            grid->setCellLocked(3, row, true);
        grid->setUpdatesEnabled(true);
    }
    ImpostaColonne();
    ImpostaLivelli();
}

void Accu::risultatiVuoti()
{
    // Resets the result to empty and shows that result's texts in the labels.
    m_risultato = {};
    mostraTesti(RigheAccu().testi(m_risultato, FormatoNumeri));
}

DocumentoBase Accu::documentoNuovo() const
{
    return DocumentoAccu();
}

void Accu::svuotaGriglie()
{
    // A new document starts at 3 determinations, the minimum the window allows.
    nDet->setText(u"3"_s);
    ImpostaColonne();
    for (SpreadGrid *grid : GridData)
        PulisciGriglia(grid);
}

void Accu::campoIntestazioneCambiato(int index)
{
    if (index == 3)
        ImpostaColonne();
}

// ---- Grid events

void Accu::GridData_Change(int index, int, int row)
{
    SpreadGrid *grid = GridData[std::size_t(index)];
    // The edited column does not matter, since any edit recomputes the row. For example, Pesati 50
    // and Trovati 49 give 49 / 50 × 100 = 98. A Pesati of 0 or an empty amount clears "%".
    const std::optional<double> pesati = grid->cellValue(1, row);
    const std::optional<double> trovati = grid->cellValue(2, row);
    if (pesati && trovati && *pesati != 0)
        grid->setCellValue(3, row, *trovati / *pesati * 100);
    else
        grid->clearCell(3, row);
}

void Accu::GridData_Advance(int index, bool forward)
{
    SpreadGrid *grid = GridData[std::size_t(index)];
    const int n = grid->MaxRows();
    const int col = grid->ActiveCol();
    const int row = grid->ActiveRow();
    // Here three-level mode is read from Option3, while elsewhere it is read as "Option1 not
    // checked".
    const bool tre = Option3->isChecked();
    if (forward) {
        // Going forward past the last row of "Pesati" moves to the top of "Trovati". Past the last
        // row of "Trovati", in three-level mode, the cursor moves to the next grid, and (index +
        // 1) % 3 takes grid 2 on to grid 0. In one-level mode the cursor stays where it is.
        if (col == 1 && row == n) {
            grid->setActiveCell(2, 1);
        } else if (col == 2 && row == n && tre) {
            SpreadGrid *next = GridData[std::size_t((index + 1) % 3)];
            next->setActiveCell(1, 1);
            portaFuoco(MossaFuoco::Comando, next);
        }
        return;
    }
    // Going back from "Trovati" or "%" lands on the last row of the column to the left. From the
    // top of "Pesati", in three-level mode, it lands on the end of the previous grid's "Trovati",
    // and (index + 2) % 3 takes grid 0 back to grid 2.
    if (col >= 2) {
        grid->setActiveCell(col - 1, n);
    } else if (col == 1 && row == 1 && tre) {
        SpreadGrid *previous = GridData[std::size_t((index + 2) % 3)];
        previous->setActiveCell(2, previous->MaxRows());
        portaFuoco(MossaFuoco::Comando, previous);
    } else {
        // Otherwise the cursor is set again on the same cell, so it stays put.
        grid->setActiveCell(col, row);
    }
}

// ---- The calculation

// A recovery the calculation cannot take names the cell the user must mend: "Pesati" or
// "Trovati" when it is empty, "Pesati" when it is zero, "%" itself when both amounts are there.
EsitoCalcolo Accu::recuperoMancante(int livello, int riga) const
{
    const SpreadGrid *grid = GridData[std::size_t(livello)];
    const QString dove = u"della riga %1 del livello %2"_s.arg(riga).arg(NomiLivelli[livello]);
    // The checks go in order: an empty Pesati, then an empty Trovati, then a Pesati of zero, and
    // last the "%" cell itself.
    const std::optional<double> pesati = grid->cellValue(1, riga);
    if (!pesati)
        return EsitoCalcolo::cellaVuota(u"Il valore \"Pesati\" "_s + dove, false, 1, riga, livello);
    if (!grid->cellValue(2, riga))
        return EsitoCalcolo::cellaVuota(u"Il valore \"Trovati\" "_s + dove, false, 2, riga, livello);
    if (*pesati == 0)
        return EsitoCalcolo::rifiutato(u"Il valore \"Pesati\" %1 è zero: il recupero non si può "
                                       u"calcolare.\nInserire il valore e ripetere il calcolo."_s
                                           .arg(dove),
                                       1, riga, livello);
    return EsitoCalcolo::cellaVuota(u"Il recupero (\"%\") "_s + dove, false, 3, riga, livello);
}

EsitoCalcolo Accu::calcolaRisultati()
{
    AccuDati dati;
    dati.treLivelli = !Option1->isChecked();
    dati.n = valoreCampo(nDet->text());
    // The recoveries as the "%" cells show them.
    for (std::size_t L = 0; L < 3; ++L) {
        for (int row = 1; row <= dati.n; ++row)
            dati.recuperi[L].push_back(NumeroLocale(GridData[L]->cellText(3, row)));
    }
    // The flag is saved before m_risultato is replaced, because the one-level branch below puts it
    // back.
    const bool senzaMedia = m_risultato.senzaMedia;
    m_risultato = CalcolaAccuratezza(dati);
    // A one-level run leaves the rows of the three levels, the total mean's too, as they are.
    if (!m_risultato.treLivelli)
        m_risultato.senzaMedia = senzaMedia;
    // Only Calcolato goes on to build texts and conclusions; each other state returns a refusal or
    // a stop.
    switch (m_risultato.stato) {
    case RisultatoAccu::Stato::Calcolato:
        break;
    case RisultatoAccu::Stato::SommaZero:
        return EsitoCalcolo::rifiutato(
            u"I recuperi del livello %1 hanno media zero: l'accuratezza non si può calcolare.\n"
            u"Inserire i valori \"Pesati\" e \"Trovati\" del livello e ripetere il calcolo."_s
                .arg(NomiLivelli[m_risultato.livello]));
    case RisultatoAccu::Stato::TabellaF:
        // The table's own message has been shown.
        return EsitoCalcolo::fermato();
    case RisultatoAccu::Stato::CellaVuota:
        // The calculation reports the level and row of the first missing recovery, and
        // recuperoMancante works out which cell of that row to name.
        return recuperoMancante(m_risultato.livello, m_risultato.riga);
    }
    EsitoCalcolo esito;
    esito.testi = RigheAccu().testi(m_risultato, FormatoNumeri);
    esito.conclusioni = {ConclusioniAccu(m_risultato, FormatoNumeri, 0),
                         ConclusioniAccu(m_risultato, FormatoNumeri, 1)};
    return esito;
}

// The levels as the option lays them out, the total mean when their means do not differ.
void Accu::risultatiMostrati()
{
    ImpostaLivelli();
}

// ---- The document

EsitoFile Accu::ReadAccuFromFile(const QString &fileName)
{
    return leggiNellaFinestra<DocumentoAccu>(fileName, ReadAccuDocument,
                                             [this](const DocumentoAccu &doc) {
        // nDet is set first, so that AggiornaGriglie below sizes the grids to the document.
        nDet->setText(QString::number(doc.nDet));
        // A modo other than 1 or 3 leaves the option and the variance box as they were after the
        // reset.
        if (doc.modo == 1) {
            Option1->setChecked(true);
            Option1_Click();
        } else if (doc.modo == 3) {
            Option3->setChecked(true);
            Option3_Click();
        }
        // Laid out before the values go in: the layout shows 0 in an empty cell, and the
        // document's empty cells stay empty.
        AggiornaGriglie();
        for (std::size_t L = 0; L < 3; ++L) {
            SpreadGrid *grid = GridData[L];
            grid->setUpdatesEnabled(false);
            grid->setMaxRows(doc.nDet);
            grid->setMaxCols(3);
            for (int row = 1; row <= doc.nDet; ++row) {
                // Rows are indexed row - 1, so each level in the document must hold at least
                // doc.nDet rows.
                const DocumentoAccu::Riga &riga = doc.livelli[L][std::size_t(row - 1)];
                for (int col = 1; col <= 3; ++col) {
                    // An empty value clears the cell, replacing the 0 that AggiornaGriglie wrote
                    // there.
                    if (const std::optional<double> &v = riga[std::size_t(col - 1)])
                        grid->setCellValue(col, row, *v);
                    else
                        grid->clearCell(col, row);
                }
            }
            grid->setUpdatesEnabled(true);
        }
    });
}

EsitoFile Accu::WriAccuToFile(const QString &fileName)
{
    return scriviDallaFinestra(fileName, ScriviDocumentoAccu(documentoAccu()));
}

DocumentoAccu Accu::documentoAccu() const
{
    DocumentoAccu doc = documentoFinestra<DocumentoAccu>();
    doc.nDet = valoreCampo(nDet->text());
    // The mode is written as 1 or 3, the two values the reader acts on.
    doc.modo = Option1->isChecked() ? 1 : 3;
    // All three levels are written in either mode, so the values in hidden grids are saved as
    // well.
    for (std::size_t L = 0; L < 3; ++L) {
        for (int row = 1; row <= doc.nDet; ++row) {
            DocumentoAccu::Riga riga;
            for (int col = 1; col <= 3; ++col)
                riga[std::size_t(col - 1)] = GridData[L]->cellValue(col, row);
            doc.livelli[L].push_back(riga);
        }
    }
    return doc;
}

// ---- Printing

CampiStaging Accu::campiReport(int lingua) const
{
    return CampiReportAccu(nDet->text(), Option1->isChecked(), lingua);
}

QList<CampiStaging> Accu::righeReport() const
{
    std::array<CelleLivello, 3> celle;
    for (std::size_t L = 0; L < 3; ++L) {
        // Here the row count comes from each grid rather than from nDet, and the cells go out as
        // the texts the grids show.
        for (int row = 1; row <= GridData[L]->MaxRows(); ++row)
            celle[L].append({GridData[L]->cellText(1, row), GridData[L]->cellText(2, row),
                             GridData[L]->cellText(3, row)});
    }
    return RigheReportAccu(celle, Option1->isChecked());
}

bool Accu::sogliaReport() const
{
    return SogliaAccu(nDet->text(), Option1->isChecked());
}

ReportDefinition Accu::definizioneReport() const
{
    return DefinizioneAccu(Option1->isChecked(), intestazione().unita, m_risultato);
}
