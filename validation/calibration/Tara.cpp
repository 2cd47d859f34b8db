/*
 * The calibration test window. Its grid has one column per concentration level, with the
 * concentration in the column header, and one row per replicate response; two dimension fields set
 * its size. calcolaRisultati reads the grid into TaraDati and runs CalcolaTaratura. Only on
 * success does it keep the data and result in m_dati and m_risultato, which the regression and
 * proportionality charts are drawn from. Documents are read and written in the same row-major
 * value layout that the calculation uses, and printing stages one row per response for the CRTara
 * layout.
 */
#include "validation/calibration/Tara.h"

#include "frame/Define.h"
#include "frame/EditServices.h"
#include "frame/NumberFormat.h"
#include "frame/TestWindowRegistry.h"
#include "frame/WindowUtils.h"
#include "platform/chart/ChartView.h"
#include "platform/dialogs/ModalDialog.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/calibration/CRTara.h"
#include "validation/calibration/TaraConclusions.h"
#include "validation/calibration/TaraDocument.h"
#include "validation/calibration/TaraGrafico.h"
#include "validation/calibration/WConc.h"
#include "validation/common/Controlli.h"
#include "validation/common/EtichetteRisultato.h"
#include "validation/common/FoglioVarianza.h"
#include "validation/common/PanelStatusBar.h"
#include "validation/common/SchedaScorrevole.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

// metodi and finestreMetodi pair up by position, so "&Accuratezza..." opens "Accu"; both lists
// have six entries.
ParametriFinestra ParametriTara()
{
    ParametriFinestra p;
    p.codice = u"TARA"_s;
    p.metodi = {u"&Specificità..."_s, u"&Ripetibilità..."_s, u"&Accuratezza..."_s,
                u"&Limite rip. e det...."_s, u"&Riproducibilità..."_s,
                u"Precisione &intermedia..."_s};
    p.finestreMetodi = {u"Spec"_s, u"Prec"_s, u"Accu"_s, u"Limi"_s, u"Ripr"_s, u"Prin"_s};
    p.tastoCancella = QKeySequence(Qt::CTRL | Qt::Key_X);
    p.captionFileCancella = u"Canc&ella..."_s;
    p.fileLinea2Visibile = false;
    p.fileLinea3Visibile = true;
    p.concentrazioni = ParametriFinestra::Concentrazioni::Presente;
    return p;
}

Tara::Tara(QWidget *parent) : FinestraTest(ParametriTara(), parent)
{
    // The widgets are built first, because nuovoDocumento fills Dimensioni, GridData and the
    // result labels created here.
    creaControlli();

    // The load step of the calibration window.
    nuovoDocumento();
    SSTab1->setCurrentIndex(1);
    azzeraModifiche();
}

void Tara::registra()
{
    // The window is registered under the regression chart's name.
    TestWindowRegistry::addWithChart<Tara>(u"Tara"_s, DescrizioneGraficoRegressione().nome);
}

void Tara::creaControlli()
{
    creaSchedaInfo();
    creaSchedaDati();
    creaGrafici();
}

void Tara::creaSchedaInfo()
{
    const SchedaConclusioni scheda = creaSchedaConclusioni(u"Frame1"_s, u"Frame6"_s, true);
    Frame1 = scheda.intestazione;
    Frame6 = scheda.conclusioni;
    LblData = scheda.didascalie;
}

void Tara::creaSchedaDati()
{
    // Sizes and results on the left; the data grid and the analysis of variance on the right.
    QWidget *page = aggiungiScheda(u"Dati"_s);
    const ColonneDati colonne = CreaColonneDati(page);
    QVBoxLayout *sinistra = colonne.sinistra;
    QVBoxLayout *destra = colonne.destra;

    // Dimensioni: levels, replicates and the total.
    Frame2 = Riquadro(page, u"Frame2"_s, u"Dimensioni"_s);
    auto *size = new QGridLayout(Frame2);
    const QStringList captions = {u"N. gruppi (concentrazioni)"_s, u"N. dati per gruppo (risposte)"_s};
    // Field 0 sets the levels (the grid's columns) and field 1 sets the replicates (the grid's
    // rows).
    for (int i = 0; i < 2; ++i) {
        auto *field = CasellaDimensione(Frame2, u"Dimensioni_%1"_s.arg(i));
        Dimensioni.append(field);
        size->addWidget(Etichetta(Frame2, u"LblDimensioni_%1"_s.arg(i), captions.at(i)), i, 0);
        size->addWidget(field, i, 1);
        size->addWidget(Etichetta(Frame2, u"LblMinimo_%1"_s.arg(i), u"(min. 3)"_s), i, 2);
    }
    // nDatiTot is for display only. AggiornaGriglie and ReadTaraFromFile rewrite it as k * n.
    nDatiTot = new QLineEdit(Frame2);
    nDatiTot->setObjectName(u"nDatiTot"_s);
    nDatiTot->setReadOnly(true);
    nDatiTot->setFocusPolicy(Qt::NoFocus);
    nDatiTot->setFixedWidth(48);
    nDatiTot->setAlignment(Qt::AlignCenter);
    size->addWidget(Etichetta(Frame2, u"LblTotale"_s, u"N. dati totali"_s), 2, 0);
    size->addWidget(nDatiTot, 2, 1);
    size->setColumnStretch(3, 1);
    sinistra->addWidget(Frame2);

    CampoDimensione livelli;
    livelli.campo = Dimensioni.at(0);
    livelli.minimo = MinLivelli;
    livelli.massimo = MaxLivelli;
    livelli.applicaAlCambio = false;
    // dimensioneAttuale reports the grid's present column or row count, not the field's text.
    livelli.dimensioneAttuale = [this] { return GridData->MaxCols(); };
    collegaCampoDimensione(livelli);
    CampoDimensione repliche;
    repliche.campo = Dimensioni.at(1);
    repliche.minimo = MinRepliche;
    repliche.massimo = MaxRepliche;
    repliche.applicaAlCambio = false;
    repliche.dimensioneAttuale = [this] { return GridData->MaxRows(); };
    collegaCampoDimensione(repliche);

    // The concentrations' caption and the data grid.
    auto *dati = new QVBoxLayout;
    FrameConc = Etichetta(page, u"FrameConc"_s, u"Concentrazioni "_s);
    QFont bold = FrameConc->font();
    bold.setBold(true);
    FrameConc->setFont(bold);
    GridData = new SpreadGrid(page);
    GridData->setObjectName(u"GridData"_s);
    GridData->setCornerText(u"Dati"_s);
    GridData->setDecimalChar(CarattereDecimale());
    GridData->setColumnWiseEntry(true);
    GridData->verticalHeader()->setMinimumWidth(GridData->fontMetrics().horizontalAdvance(u"Dati"_s) + 16);
    collegaGriglia(GridData);
    // Double-clicking a data column header (column 1 or later) opens the concentration dialog.
    connect(GridData, &SpreadGrid::columnHeaderDoubleClicked, this, [this](int col) {
        if (col >= 1)
            MostraConcentrazioni();
    });
    dati->addWidget(FrameConc);
    dati->addWidget(GridData, 1);
    destra->addLayout(dati, 1);

    // Risultato dell'elaborazione: the line and its standard deviations.
    Frame4 = Riquadro(page, u"Frame4"_s, u"Risultato dell'elaborazione: RELAZIONE DOSE-RISPOSTA"_s);
    auto *risultati = new QGridLayout(Frame4);
    // The labels of both frames are gathered into one set. Then LegaEtichette binds them, in
    // RigheTara's table order, to the seven members.
    EtichetteRisultato etichette = CreaRigheRisultato(Frame4, risultati, RisultatiRetta(), 0, true);
    risultati->setColumnStretch(0, 1);

    // Proporzionalità: the confidence limits of the intercept.
    Frame3 = Riquadro(page, u"Frame3"_s, u"Proporzionalità"_s);
    auto *prop = new QGridLayout(Frame3);
    etichette.insert(CreaRigheRisultato(Frame3, prop, RisultatiProporzionalita()));
    LegaEtichette(etichette, RigheTara().tabella(),
                  {&Regr, &CoeffA, &CoeffB, &Sa, &Sb, &ConfLim1, &ConfLim2});
    prop->setColumnStretch(2, 1);
    sinistra->addWidget(Frame3);
    sinistra->addWidget(Frame4);
    sinistra->addStretch(1);
    for (QGroupBox *frame : {Frame2, Frame3, Frame4})
        frame->setMaximumWidth(420);

    // LINEARITA': the analysis-of-variance sheet.
    Frame5 = Riquadro(page, u"Frame5"_s, u"LINEARITA': Analisi della varianza"_s);
    auto *anova = new QVBoxLayout(Frame5);
    // The sheet uses the same description as CRTara's variance block, so the screen and the report
    // share rows and captions.
    SprLinearita = new FoglioVarianza(DescrizioneTara().fogli.first(), Frame5);
    SprLinearita->impostaColoriAlterni(true);
    anova->addWidget(SprLinearita);
    destra->addWidget(Frame5);

    impostaDescrizione(Frame2, u"Maschera per inserimento dimensioni griglia concentrazioni"_s);
    impostaDescrizione(Frame3, define().DescrRisultati);
    impostaDescrizione(Frame4, define().DescrRisultati);
    impostaDescrizione(Frame5, define().DescrRisultati);
}

void Tara::creaGrafici()
{
    // The fillers read m_dati and m_risultato, so the charts show the last successful calculation.
    VtGrafRegr = m_grafici.aggiungi(DescrizioneGraficoRegressione(), [this](ChartView *chart) {
        RiempiGraficoRegressione(chart, DatiGraficiTara(m_dati, m_risultato));
    });
    VtGrafProp = m_grafici.aggiungi(DescrizioneGraficoProporzionalita(), [this](ChartView *chart) {
        RiempiGraficoProporzionalita(chart, DatiGraficiTara(m_dati, m_risultato));
    });
    // The two charts side by side, each at least of a chart's smallest size.
    m_schedaGrafici = VtGrafRegr->parentWidget();
    // The minimum width is twice a chart's minimum, because the two charts sit side by side.
    m_schedaGrafici->setMinimumSize(2 * MinimoGrafico.width(), MinimoGrafico.height());
    connect(VtGrafRegr, &ChartView::mousePressed, this, &Tara::VtGrafRegr_MouseDown);
    connect(VtGrafProp, &ChartView::mousePressed, this, &Tara::VtGrafProp_MouseDown);
    // When the chart tab is resized, eventFilter places the charts again.
    m_schedaGrafici->installEventFilter(this);
    collocaGrafici();
}

// ---- The empty document and the grid

// The results of a new document: zero labels and "0" in the sheet's value cells.
void Tara::risultatiVuoti()
{
    mostraTesti(RigheTara().testi({}, FormatoNumeri));
}

// A new document is in micrograms per millilitre.
DocumentoBase Tara::documentoNuovo() const
{
    DocumentoTara nuovo;
    nuovo.intestazione.unita = u"µg/ml"_s;
    return nuovo;
}

void Tara::svuotaGriglie()
{
    // The defaults of 5 levels and 3 replicates are written to the fields and read back. That
    // gives k = 5 and n = 3, with headers 1.000 to 5.000 in the "####0.000" format.
    Dimensioni.at(0)->setText(u"5"_s);
    Dimensioni.at(1)->setText(u"3"_s);

    const int k = valoreCampo(Dimensioni.at(0)->text());
    const int n = valoreCampo(Dimensioni.at(1)->text());
    GridData->setUpdatesEnabled(false);
    GridData->setMaxCols(k);
    GridData->setMaxRows(n);
    nInteri = 7;
    nDecimali = 3;
    for (int j = 1; j <= k; ++j)
        GridData->setColumnHeader(j, FormattaNumero(j, u"####0.000"_s));
    PulisciGriglia(GridData);
    GridData->setUpdatesEnabled(true);
    GridData->viewport()->update();
}

void Tara::AggiornaGriglie()
{
    // k and n come from the fields, not from the grid, so here the grid is resized to follow the
    // fields.
    const int k = valoreCampo(Dimensioni.at(0)->text());
    const int n = valoreCampo(Dimensioni.at(1)->text());
    // For example, 5 levels and 3 replicates show 15.
    nDatiTot->setText(QString::number(k * n));
    GridData->setMaxCols(k);
    GridData->setMaxRows(n);
    GridData->setDecimalChar(CarattereDecimale());
    GridData->setUpdatesEnabled(false);
    // This runs after setMaxCols, so columns added here also get a header.
    FormattaConcentrazioni();
    for (int col = 1; col <= k; ++col) {
        for (int row = 1; row <= n; ++row) {
            // Only cells with no value are set to 0, so values already entered, including 0, stay.
            // Growing from 3 to 4 replicates fills row 4 with zeros.
            if (!GridData->cellValue(col, row))
                GridData->setCellValue(col, row, 0);
        }
    }
    GridData->setUpdatesEnabled(true);
}

void Tara::FormattaConcentrazioni()
{
    // A header that does not read as a number becomes its column number. For example, a blank
    // header in column 4 shows 4 in FormatoNumeri.
    for (int j = 1; j <= GridData->MaxCols(); ++j) {
        const std::optional<double> v = NumeroLocale(GridData->columnHeader(j));
        GridData->setColumnHeader(j, FormattaNumero(v ? *v : double(j), FormatoNumeri));
    }
}

double Tara::concentrazione(int j) const
{
    const std::optional<double> v = NumeroLocale(GridData->columnHeader(j));
    // NaN marks a header that does not read as a number.
    return v ? *v : std::numeric_limits<double>::quiet_NaN();
}

void Tara::impostaConcentrazione(int j, double value)
{
    // A non-finite value, such as the NaN that concentrazione gives for a blank header, gives an
    // empty header again.
    GridData->setColumnHeader(j, std::isfinite(value) ? FormattaNumero(value, FormatoNumeri)
                                                      : QString());
}

TaraDati Tara::LeggiDatiGriglia() const
{
    TaraDati d;
    d.k = GridData->MaxCols();
    d.n = GridData->MaxRows();
    d.decimali = nDecimali;
    d.conc.resize(std::size_t(d.k));
    // Cells are stored row-major by replicate. With k = 5, replicate 2 of level 3 goes to index (2
    // - 1) * 5 + (3 - 1) = 7. Cells without a value stay NaN.
    d.dati.assign(std::size_t(d.k) * std::size_t(d.n), std::numeric_limits<double>::quiet_NaN());
    for (int j = 1; j <= d.k; ++j) {
        d.conc[std::size_t(j - 1)] = concentrazione(j);
        for (int i = 1; i <= d.n; ++i) {
            if (const std::optional<double> v = GridData->cellValue(j, i))
                d.dati[std::size_t(i - 1) * std::size_t(d.k) + std::size_t(j - 1)] = *v;
        }
    }
    return d;
}

// ---- The calculation

EsitoCalcolo Tara::calcolaRisultati()
{
    const TaraDati dati = LeggiDatiGriglia();
    const RisultatoTara r = CalcolaTaratura(dati);
    // Every state other than Calcolato returns before m_dati and m_risultato are changed, so a
    // refused calculation leaves the charts' data as it was.
    switch (r.stato) {
    case RisultatoTara::Stato::Calcolato:
        break;
    case RisultatoTara::Stato::ConcentrazioniMancanti:
        return EsitoCalcolo::rifiutato(u"Mancano alcuni valori di concentrazione.\nImpossibile "
                                       u"calcolare i risultati"_s);
    case RisultatoTara::Stato::RisposteMancanti:
        // The message names the replicate and the level, with that level's header text.
        // livelloMancante and rigaMancante are also passed on as the grid column and row of the
        // empty cell.
        return EsitoCalcolo::cellaVuota(u"La risposta %1 del livello %2 (concentrazione %3)"_s
                                            .arg(r.rigaMancante)
                                            .arg(r.livelloMancante)
                                            .arg(GridData->columnHeader(r.livelloMancante)),
                                        true, r.livelloMancante, r.rigaMancante);
    case RisultatoTara::Stato::TuttiZero:
        return EsitoCalcolo::rifiutato(
            u"Tutti i valori sono pari a zero, impossibile calcolare i risultati."_s);
    case RisultatoTara::Stato::Impossibile:
        return EsitoCalcolo::rifiutato(
            u"Spiacente, ma con questi valori è impossibile calcolare i risultati."_s);
    }
    m_dati = dati;
    m_risultato = r;
    // Header field 3 is the unit, which goes into the conclusions' text.
    const QString unita = aInputData.at(3)->text();
    EsitoCalcolo esito;
    esito.testi = RigheTara().testi(r, FormatoNumeri);
    // Conclusions are built for the languages 0 and 1.
    esito.conclusioni = {ConclusioniTaratura(r, FormatoNumeri, unita, 0),
                         ConclusioniTaratura(r, FormatoNumeri, unita, 1)};
    return esito;
}

// ---- The charts

// New charts are shown in their halves.
void Tara::risultatiMostrati()
{
    m_regrPieno = false;
    m_propPieno = false;
    collocaGrafici();
}

// Each chart in its half of the tab, or the whole tab while it is enlarged.
void Tara::collocaGrafici()
{
    const QRect area = m_schedaGrafici->rect();
    // For example, a tab 800 wide places the regression chart at x 0 to 399 and the
    // proportionality chart at x 400 to 799.
    const int meta = area.width() / 2;
    VtGrafRegr->setGeometry(m_regrPieno ? area : QRect(area.left(), area.top(), meta, area.height()));
    VtGrafProp->setGeometry(m_propPieno ? area
                                        : QRect(area.left() + meta, area.top(), meta, area.height()));
}

void Tara::ingrandisci(ChartView *chart, ChartView *other, bool &flag, Qt::KeyboardModifiers shift)
{
    // Only Ctrl on its own toggles the size. A plain click, or Ctrl with Shift or Alt, does
    // nothing. The mouse button is never checked.
    if ((shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != Qt::ControlModifier)
        return;
    // pieno is chosen by which chart was clicked. The caller passes flag separately for each
    // chart.
    bool &pieno = chart == VtGrafRegr ? m_regrPieno : m_propPieno;
    if (!flag) {
        // Lowering the other chart and raising this one lets the enlarged chart cover the other
        // one.
        other->lower();
        chart->raise();
        pieno = true;
    } else {
        pieno = false;
    }
    collocaGrafici();
    // flag flips after the charts are placed, so the next Ctrl click returns the chart to its
    // half.
    flag = !flag;
}

void Tara::VtGrafRegr_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers shift)
{
    ingrandisci(VtGrafRegr, VtGrafProp, m_regrIngrandito, shift);
}

void Tara::VtGrafProp_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers shift)
{
    ingrandisci(VtGrafProp, VtGrafRegr, m_propIngrandito, shift);
}

bool Tara::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_schedaGrafici && event->type() == QEvent::Resize)
        collocaGrafici();
    // The event always goes on to FinestraTest's filter as well.
    return FinestraTest::eventFilter(watched, event);
}

// ---- Header fields, number format, concentrations

void Tara::campoIntestazioneCambiato(int)
{
    // Header field 3 is the unit, so the caption reads, for example, "Concentrazioni µg/ml".
    FrameConc->setText(u"Concentrazioni "_s + aInputData.at(3)->text().trimmed());
}

void Tara::formatoNumeriCambiato(int interi, int decimali)
{
    nInteri = qint16(interi);
    nDecimali = qint16(decimali);
    // The headers are rewritten at once, so the concentrations follow the new format.
    FormattaConcentrazioni();
}

void Tara::MostraConcentrazioni()
{
    // Nothing opens when the pending edits cannot be applied.
    if (!applicaInSospeso())
        return;
    ModalDialog<WConc> dialog(this, this);
    dialog.exec();
    // Back on the data grid, as the dialog left it.
    portaFuoco(MossaFuoco::Comando, GridData, false);
}

// ---- The document

EsitoFile Tara::ReadTaraFromFile(const QString &fileName)
{
    return leggiNellaFinestra<DocumentoTara>(fileName, ReadTaraDocument,
                                             [this](const DocumentoTara &doc) {
        // The fields, nDatiTot and the grid size are set from the document before its values, so
        // every value has a cell.
        Dimensioni.at(0)->setText(QString::number(doc.k));
        Dimensioni.at(1)->setText(QString::number(doc.n));
        nDatiTot->setText(QString::number(doc.k * doc.n));

        GridData->setUpdatesEnabled(false);
        GridData->setMaxCols(doc.k);
        GridData->setMaxRows(doc.n);
        for (int j = 1; j <= doc.k; ++j)
            impostaConcentrazione(j, doc.conc.at(std::size_t(j - 1)));
        for (int i = 1; i <= doc.n; ++i) {
            // Values are read in the same row-major order that documentoTara writes them.
            for (int j = 1; j <= doc.k; ++j)
                GridData->setCellValue(j, i, doc.dati.at(std::size_t(i - 1) * std::size_t(doc.k) + std::size_t(j - 1)));
        }
        nInteri = qint16(doc.interi);
        nDecimali = qint16(doc.decimali);
        GridData->setUpdatesEnabled(true);
    });
}

EsitoFile Tara::WriTaraToFile(const QString &fileName)
{
    return scriviDallaFinestra(fileName, ScriviDocumentoTara(documentoTara()));
}

DocumentoTara Tara::documentoTara() const
{
    // The header fields come from documentoFinestra; the grid adds the sizes, the concentrations
    // and the values.
    DocumentoTara doc = documentoFinestra<DocumentoTara>();
    doc.k = GridData->MaxCols();
    doc.n = GridData->MaxRows();
    for (int j = 1; j <= doc.k; ++j)
        doc.conc.push_back(concentrazione(j));
    for (int i = 1; i <= doc.n; ++i) {
        for (int j = 1; j <= doc.k; ++j) {
            const std::optional<double> v = GridData->cellValue(j, i);
            // Blank cells become NaN, written replicate by replicate in the same order that
            // LeggiDatiGriglia and ReadTaraFromFile use.
            doc.dati.push_back(v ? *v : std::numeric_limits<double>::quiet_NaN());
        }
    }
    return doc;
}

// ---- Printing

ReportDefinition Tara::definizioneReport() const
{
    return CRTara();
}

// The responses level by level, NDATI restarting at 1 for each level, with the concentration
// of the level and the unit.
QList<CampiStaging> Tara::righeReport() const
{
    QList<CampiStaging> righe;
    const QString unita = TestoUnita(intestazione().unita);
    // With 2 levels and 3 replicates, NDATI runs 1, 2, 3, 1, 2, 3.
    for (int j = 1; j <= GridData->MaxCols(); ++j) {
        // The header is converted once per level, and all the rows of that level share it.
        const QString conc = TestoStaging(ConcentrazioneStaging(GridData->columnHeader(j)));
        for (int i = 1; i <= GridData->MaxRows(); ++i)
            righe.append({{u"NDATI"_s, i},
                          {u"VALORE"_s, TestoStaging(GridData->cellText(j, i))},
                          {u"CONC"_s, conc},
                          {u"UM"_s, unita}});
    }
    return righe;
}
