/*
 * Runs the window of a series test, where each grid column is one series and each row one repeat.
 * The constructor builds the info and data tabs, registers the chart and starts a new document.
 * The overrides then reset the grids, lay them out to the size fields, and calculate. The
 * calculation reads the grid into SerieDati and runs CalcolaSerie, keeping the result, the series
 * means and the estimate flag that the chart, the means grid and the report read. Documents are
 * read and written through DocumentoSerie, with the chosen option stored by its caption.
 */
#include "validation/intermediate/FinestraSerie.h"

#include "frame/Define.h"
#include "frame/EditServices.h"
#include "frame/NumberFormat.h"
#include "platform/chart/ChartView.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/common/Controlli.h"
#include "validation/common/EtichetteRisultato.h"
#include "validation/common/FoglioVarianza.h"
#include "validation/intermediate/CRPrin.h"
#include "validation/intermediate/SerieDocument.h"
#include "validation/intermediate/SerieGrafico.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// The cell is created on first use: right-aligned, enabled, but neither editable nor selectable.
// Later calls only replace its text.
void impostaCellaMedie(QTableWidget *grid, int row, int col, const QString &text)
{
    auto *item = grid->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        item->setFlags(Qt::ItemIsEnabled);
        grid->setItem(row, col, item);
    }
    item->setText(text);
}

} // namespace

FinestraSerie::FinestraSerie(const ParametriSerie &parametri, QWidget *parent)
    : FinestraTest(parametri.finestra, parent), m_parametri(parametri)
{
    creaSchedaInfo();
    creaSchedaDati();
    // The chart draws from m_risultato, so it shows the last calculation, not the grid's current
    // values.
    VtGraf = m_grafici.aggiungi(m_parametri.grafico, [this](ChartView *chart) {
        RiempiGraficoSerie(chart, m_risultato);
    });

    // The load step.
    OptionTrat.at(m_parametri.opzioneIniziale)->setChecked(true);
    // Only the initial option's caption is shown, as a click on it would do. opzioneIniziale must
    // therefore be 0 to 2.
    for (int i = 0; i < 3; ++i)
        LabelTrat.at(i)->setVisible(i == m_parametri.opzioneIniziale);
    nuovoDocumento();
    SSTab1->setCurrentIndex(1);
    // Cleared last, because checking the initial option fires the toggled handler that sets
    // IsModify. A freshly opened window would otherwise count as changed.
    azzeraModifiche();
}

void FinestraSerie::creaSchedaInfo()
{
    const SchedaConclusioni scheda = creaSchedaConclusioni(u"Frame6"_s, u"Frame5"_s, true);
    Frame6 = scheda.intestazione;
    Frame5 = scheda.conclusioni;
    LblData = scheda.didascalie;
}

void FinestraSerie::creaSchedaDati()
{
    // Sizes, results and means on the left; the data grid and the analysis of variance on the right.
    QWidget *page = aggiungiScheda(u"Dati"_s);
    const ColonneDati colonne = CreaColonneDati(page);
    QVBoxLayout *sinistra = colonne.sinistra;
    QVBoxLayout *destra = colonne.destra;

    // The sizes, the total and where the results come from.
    Frame4 = Riquadro(page, u"Frame4"_s, QString());
    // Row i holds the caption, the size field and the minimum note: row 0 for the series, row 1
    // for the results per series.
    auto *size = new QGridLayout(Frame4);
    const QStringList captions = {u"N. serie"_s, u"N. dati per serie"_s};
    const QStringList minimi = {u"(min. 3)"_s, u"(min. 2)"_s};
    for (int i = 0; i < 2; ++i) {
        auto *field = CasellaDimensione(Frame4, u"Dimensioni_%1"_s.arg(i));
        Dimensioni.append(field);
        size->addWidget(Etichetta(Frame4, u"LblDimensioni_%1"_s.arg(i), captions.at(i)), i, 0);
        size->addWidget(field, i, 1);
        size->addWidget(Etichetta(Frame4, u"LblMinimo_%1"_s.arg(i), minimi.at(i)), i, 2);
    }
    // The total is only shown: it is read-only and disabled, and AggiornaGriglie keeps it at
    // series × results.
    nDatiTot = new QLineEdit(Frame4);
    nDatiTot->setObjectName(u"nDatiTot"_s);
    nDatiTot->setReadOnly(true);
    nDatiTot->setEnabled(false);
    nDatiTot->setFixedWidth(48);
    nDatiTot->setAlignment(Qt::AlignCenter);
    size->addWidget(Etichetta(Frame4, u"LblTotale"_s, u"N. dati totali"_s), 2, 0);
    size->addWidget(nDatiTot, 2, 1);
    size->addWidget(Etichetta(Frame4, u"LblOrigine"_s, u"Risultati ottenuti da:"_s), 3, 0, 1, 3);
    m_opzioni = new QButtonGroup(this);
    // The button ids 0 to 2 follow this order, the same index that OptionTrat and LabelTrat use.
    const OpzioneSerie opzioni[3] = {OpzioneSerie::Analisti, OpzioneSerie::Laboratori,
                                     OpzioneSerie::Altro};
    for (int i = 0; i < 3; ++i) {
        auto *option = new QRadioButton(CaptionOpzione(opzioni[i]), Frame4);
        option->setObjectName(u"OptionTrat_%1"_s.arg(i));
        const bool visibile = m_parametri.opzioniVisibili.contains(i);
        option->setVisible(visibile);
        // A hidden option is also disabled, so it can take neither focus nor a click.
        option->setEnabled(visibile);
        m_opzioni->addButton(option, i);
        OptionTrat.append(option);
        // clicked comes only from the user, so the caption switches on a real click. The
        // setChecked calls elsewhere reach only the toggled handler below.
        connect(option, &QRadioButton::clicked, this, [this, i] { OptionTrat_Click(i); });
        collegaOpzione(option);
        // The option is part of the document: choosing another one is a change.
        connect(option, &QRadioButton::toggled, this, [this](bool scelta) {
            if (scelta)
                IsModify = true;
        });
        size->addWidget(option, 4 + i, 0, 1, 4);
    }
    size->setColumnStretch(3, 1);
    sinistra->addWidget(Frame4);

    for (int i = 0; i < 2; ++i) {
        CampoDimensione campo;
        campo.campo = Dimensioni.at(i);
        campo.minimo = i == 0 ? SerieDati::MinSerie : SerieDati::MinDati;
        campo.massimo = i == 0 ? SerieDati::MaxSerie : SerieDati::MaxDati;
        // The size fields are not applied while being typed. Each is bound to its SerieDati limits
        // and to the grid's current column or row count.
        campo.applicaAlCambio = false;
        campo.dimensioneAttuale = i == 0 ? std::function<int()>([this] { return GridData->MaxCols(); })
                                         : std::function<int()>([this] { return GridData->MaxRows(); });
        collegaCampoDimensione(campo);
    }

    // Risultato dell'elaborazione: one row a result, its caption, symbol and value; the
    // between-series caption is the one of the option selected.
    Frame1 = Riquadro(page, u"Frame1"_s, u"Risultato dell'elaborazione"_s);
    auto *risultati = new QGridLayout(Frame1);
    const QStringList captionTrat = {u"Deviazione std. tra analisti"_s,
                                     u"Deviazione std. tra laboratori"_s,
                                     u"Deviazione std. tra serie"_s};
    for (int i = 0; i < 3; ++i) {
        LabelTrat.append(Etichetta(Frame1, u"LabelTrat_%1"_s.arg(i), captionTrat.at(i)));
        LabelTrat.at(i)->setWordWrap(true);
    }
    LabelStima = Etichetta(Frame1, u"LabelStima"_s, u"(stima sulle medie)"_s);
    // Result rows are held by pointer. A name in ordine that the description lacks would give
    // nullptr here, so every name listed must be a row of it.
    QHash<QString, const RigaRisultato *> righe;
    EtichetteRisultato etichette;
    for (const RigaRisultato &r : descrizioneRisultati().righe) {
        righe.insert(r.nome, &r);
        etichette.insert(r.nome, EtichettaRisultato(Frame1, r.nome));
    }
    LegaEtichette(etichette, RisultatiSerie(), {&STrat, &SErr, &SRipr, &PrecRipr});
    // Reproducibility shows four results, with SRipr placed before SErr. Intermediate precision
    // shows only the between-series and between-analysis ones.
    const QStringList ordine = m_parametri.riproducibilita
                                   ? QStringList{u"STrat"_s, u"SRipr"_s, u"SErr"_s, u"PrecRipr"_s}
                                   : QStringList{u"STrat"_s, u"SErr"_s};
    int riga = 0;
    for (const QString &nome : ordine) {
        const RigaRisultato &r = *righe.value(nome);
        if (nome == u"STrat") {
            // The three between-series captions share one cell; which one is visible is set by
            // OptionTrat_Click and the constructor.
            for (QLabel *caption : std::as_const(LabelTrat))
                risultati->addWidget(caption, riga, 0);
        } else {
            QLabel *caption = Etichetta(Frame1, r.nomeDidascalia, r.didascalia);
            caption->setWordWrap(true);
            risultati->addWidget(caption, riga, 0);
        }
        QLabel *simbolo = Etichetta(Frame1, u"Simbolo"_s + r.nome, r.simbolo);
        simbolo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        risultati->addWidget(simbolo, riga, 1);
        risultati->addWidget(etichette.value(nome), riga, 2);
        ++riga;
        if (nome == u"STrat")
            risultati->addWidget(LabelStima, riga++, 2);
    }
    risultati->setColumnStretch(0, 1);
    // The reproducibility labels exist in both windows: the intermediate-precision one fills
    // them without showing them.
    if (!m_parametri.riproducibilita) {
        for (QLabel *label : {SRipr, PrecRipr})
            label->setVisible(false);
    }
    sinistra->addWidget(Frame1);

    // Medie serie.
    Frame3 = Riquadro(page, u"Frame3"_s, u"Medie serie"_s);
    auto *medie = new QVBoxLayout(Frame3);
    GridMedieSerie = new QTableWidget(Frame3);
    GridMedieSerie->setObjectName(u"GridMedieSerie"_s);
    // Column 0 holds the series number and column 1 its mean. The grid cannot be edited, selected
    // or focused; only the code writes it.
    GridMedieSerie->setColumnCount(2);
    GridMedieSerie->horizontalHeader()->hide();
    GridMedieSerie->verticalHeader()->hide();
    GridMedieSerie->setColumnWidth(0, 30);
    GridMedieSerie->setColumnWidth(1, 100);
    GridMedieSerie->setSelectionMode(QAbstractItemView::NoSelection);
    GridMedieSerie->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridMedieSerie->setFocusPolicy(Qt::NoFocus);
    GridMedieSerie->setMaximumWidth(160);
    medie->addWidget(GridMedieSerie);
    sinistra->addWidget(Frame3, 1);
    for (QGroupBox *frame : {Frame1, Frame4})
        frame->setMaximumWidth(400);

    // The data grid under its caption.
    LabelConc = Etichetta(page, u"LabelConc"_s, u"Serie"_s);
    LabelConc->setAlignment(Qt::AlignCenter);
    GridData = new SpreadGrid(page);
    GridData->setObjectName(u"GridData"_s);
    GridData->setCornerText(u"Rep."_s);
    GridData->setDecimalChar(CarattereDecimale());
    // Entry runs down each column, one series at a time. The row header is kept wide enough for
    // the "Rep." corner text plus a margin.
    GridData->setColumnWiseEntry(true);
    GridData->verticalHeader()->setMinimumWidth(GridData->fontMetrics().horizontalAdvance(u"Rep."_s) + 16);
    collegaGriglia(GridData);
    destra->addWidget(LabelConc);
    destra->addWidget(GridData, 1);

    // The analysis of variance.
    Frame2 = Riquadro(page, u"Frame2"_s, m_parametri.titoloVarianza);
    auto *anova = new QVBoxLayout(Frame2);
    SprLinearita = new FoglioVarianza(descrizioneRisultati().fogli.first(), Frame2);
    anova->addWidget(SprLinearita);
    destra->addWidget(Frame2);

    impostaDescrizione(Frame1, define().DescrRisultati);
    impostaDescrizione(Frame2, define().DescrRisultati);
}

// ---- The empty document and the grids

// The results of a new document for the series the grid has.
void FinestraSerie::risultatiVuoti()
{
    // The means grid takes one row per series in the size field. The means and the estimate note
    // are reset as for a document with no result.
    const int k = valoreCampo(Dimensioni.at(0)->text());
    GridMedieSerie->setRowCount(k);
    mostraTesti(RigheSerie().testi({}, FormatoNumeri));
    m_medie = MedieSerie({}, k);
    m_stima = false;
    mostraMedie();
}

// A new document starts at 7 integer digits and 3 decimals; an older document without a number
// format is read with 3 and 3 (DocumentoSerie).
DocumentoBase FinestraSerie::documentoNuovo() const
{
    return DocumentoBase(7, 3);
}

void FinestraSerie::svuotaGriglie()
{
    // A new document starts with 3 series of 3 results, so the total is 9.
    Dimensioni.at(0)->setText(u"3"_s);
    Dimensioni.at(1)->setText(u"3"_s);
    nDatiTot->setText(u"9"_s);

    const int k = valoreCampo(Dimensioni.at(0)->text());
    const int n = valoreCampo(Dimensioni.at(1)->text());
    // Painting is held off while the grid is resized and cleared, then the viewport repaints once.
    GridData->setUpdatesEnabled(false);
    GridData->setMaxRows(n);
    GridData->setMaxCols(k);
    for (int c = 1; c <= k; ++c)
        GridData->setColumnHeader(c, QString::number(c));
    PulisciGriglia(GridData);
    GridData->setUpdatesEnabled(true);
    GridData->viewport()->update();
}

void FinestraSerie::AggiornaGriglie()
{
    const int k = valoreCampo(Dimensioni.at(0)->text());
    const int n = valoreCampo(Dimensioni.at(1)->text());
    // For example, 4 series of 5 results give a total of 20.
    nDatiTot->setText(QString::number(k * n));
    GridData->setMaxRows(n);
    GridData->setMaxCols(k);
    GridData->setDecimalChar(CarattereDecimale());
    GridData->setUpdatesEnabled(false);
    // Inside the new size, every cell without a value is set to 0. A cell already holding a
    // number, 0 included, keeps it.
    for (int row = 1; row <= n; ++row) {
        for (int col = 1; col <= k; ++col) {
            if (!GridData->cellValue(col, row))
                GridData->setCellValue(col, row, 0);
        }
    }
    GridData->setUpdatesEnabled(true);

    // The series means the grid shows, which the report stages: a series added since the last
    // calculation has none yet, shown as 0 in the reproducibility window and empty otherwise.
    const int medieMostrate = std::min(GridMedieSerie->rowCount(), int(m_medie.size()));
    GridMedieSerie->setRowCount(k);
    m_medie = m_medie.mid(0, std::min(medieMostrate, k));
    while (m_medie.size() < k)
        m_medie << (m_parametri.tipo == TipoSerie::Ripr ? u"0"_s : QString());
    for (int i = 1; i <= k; ++i) {
        impostaCellaMedie(GridMedieSerie, i - 1, 0, QString::number(i));
        impostaCellaMedie(GridMedieSerie, i - 1, 1, m_medie.at(i - 1));
    }
}

void FinestraSerie::OptionTrat_Click(int index)
{
    // The reproducibility window has a single option and keeps its caption fixed.
    if (m_parametri.tipo == TipoSerie::Ripr)
        return;
    for (int i = 0; i < 3; ++i)
        LabelTrat.at(i)->setVisible(i == index);
}

OpzioneSerie FinestraSerie::opzione() const
{
    // Ripr always reports laboratories. Prin checks its two visible options in turn and returns
    // Nessuna when neither is checked.
    if (m_parametri.tipo == TipoSerie::Ripr)
        return OpzioneSerie::Laboratori;
    if (OptionTrat.at(0)->isChecked())
        return OpzioneSerie::Analisti;
    if (OptionTrat.at(2)->isChecked())
        return OpzioneSerie::Altro;
    return OpzioneSerie::Nessuna;
}

const DescrizioneRisultati &FinestraSerie::descrizioneRisultati() const
{
    return DescrizioneSerie(m_parametri.tipo);
}

// The means grid and the note on the estimate from the last calculation.
void FinestraSerie::mostraMedie()
{
    LabelStima->setVisible(m_stima);
    // Only rows present both in m_medie and in the grid are written; any other grid row keeps its
    // text.
    for (int i = 0; i < m_medie.size() && i < GridMedieSerie->rowCount(); ++i)
        impostaCellaMedie(GridMedieSerie, i, 1, m_medie.at(i));
}

// ---- The calculation

SerieDati FinestraSerie::LeggiDatiGriglia() const
{
    SerieDati d;
    d.k = GridData->MaxCols();
    d.n = GridData->MaxRows();
    d.formato = FormatoNumeri;
    d.decimali = GridData->decimals();
    // Values are stored row-major, k per row, with NaN marking each cell without a number. For
    // example, with k = 3 the cell at row 2, column 1 goes to index (2−1)×3+0 = 3.
    d.valori.assign(std::size_t(d.k) * std::size_t(d.n), std::numeric_limits<double>::quiet_NaN());
    for (int i = 1; i <= d.n; ++i) {
        for (int j = 1; j <= d.k; ++j) {
            if (const std::optional<double> v = GridData->cellValue(j, i))
                d.valori[std::size_t(i - 1) * std::size_t(d.k) + std::size_t(j - 1)] = *v;
        }
    }
    return d;
}

EsitoCalcolo FinestraSerie::calcolaRisultati()
{
    // The result is stored before its state is checked, so even a failed calculation replaces what
    // the chart draws.
    m_risultato = CalcolaSerie(LeggiDatiGriglia());
    switch (m_risultato.stato) {
    case RisultatoSerie::Stato::Calcolato:
        break;
    case RisultatoSerie::Stato::CellaVuota:
        // The message names the empty cell by its position within the series and by the series
        // number.
        return EsitoCalcolo::cellaVuota(
            u"Il valore %1 della serie %2"_s.arg(m_risultato.riga).arg(m_risultato.serie), false,
            m_risultato.serie, m_risultato.riga);
    case RisultatoSerie::Stato::SommaZero:
        return EsitoCalcolo::rifiutato(u"I valori delle serie hanno media zero: i risultati non si "
                                       u"possono calcolare.\nInserire i valori e ripetere il "
                                       u"calcolo."_s);
    case RisultatoSerie::Stato::Impossibile:
        // Nothing to calculate (the critical F's message, if any, has been shown).
        return EsitoCalcolo::fermato();
    }
    // The means and the estimate flag change only after a successful calculation. Every early
    // return above leaves their earlier values in place.
    m_medie = MedieSerie(m_risultato, m_risultato.k);
    m_stima = m_risultato.stima;
    EsitoCalcolo esito;
    esito.testi = RigheSerie().testi(m_risultato, FormatoNumeri);
    esito.conclusioni = ConclusioniSerie(m_parametri.tipo, opzione(), m_risultato, FormatoNumeri);
    return esito;
}

// ---- The means

void FinestraSerie::risultatiMostrati()
{
    // Once the results are shown, the means grid and the estimate note are refreshed from the last
    // calculation.
    mostraMedie();
}

// ---- The document

void FinestraSerie::selezionaOpzioni(const QString &caption)
{
    // Ripr's single laboratory option is checked whatever caption the document holds.
    if (m_parametri.tipo == TipoSerie::Ripr) {
        OptionTrat.at(1)->setChecked(true);
        return;
    }
    // Each option selected exactly when the document names it; none may be.
    m_opzioni->setExclusive(false);
    for (int i : {0, 2}) {
        const bool scelta = caption == OptionTrat.at(i)->text();
        OptionTrat.at(i)->setChecked(scelta);
        if (scelta)
            OptionTrat_Click(i);
    }
    m_opzioni->setExclusive(true);
}

EsitoFile FinestraSerie::leggiSerie(const QString &fileName)
{
    return leggiNellaFinestra<DocumentoSerie>(fileName, ReadSerieDocument,
                                              [this](const DocumentoSerie &doc) {
        selezionaOpzioni(doc.opzione);
        Dimensioni.at(0)->setText(QString::number(doc.k));
        Dimensioni.at(1)->setText(QString::number(doc.n));
        nDatiTot->setText(doc.totale);
        // Laid out before the values go in: the layout shows 0 in an empty cell, and the
        // document's empty cells stay empty.
        AggiornaGriglie();

        GridData->setUpdatesEnabled(false);
        // The grid is sized again to the document's k and n. Any index past the stored values
        // yields no value, so that cell is cleared.
        GridData->setMaxRows(doc.n);
        GridData->setMaxCols(doc.k);
        for (int i = 1; i <= doc.n; ++i) {
            for (int j = 1; j <= doc.k; ++j) {
                // Values are read in the same row-major order that documentoSerie writes: index
                // (i−1)×k+(j−1).
                const std::optional<double> v = doc.valori.value(qsizetype(i - 1) * doc.k + (j - 1));
                if (v)
                    GridData->setCellValue(j, i, *v);
                else
                    GridData->clearCell(j, i);
            }
        }
        GridData->setUpdatesEnabled(true);
    });
}

EsitoFile FinestraSerie::scriviSerie(const QString &fileName)
{
    return scriviDallaFinestra(fileName, ScriviDocumentoSerie(documentoSerie(), FormatoNumeri));
}

DocumentoSerie FinestraSerie::documentoSerie() const
{
    DocumentoSerie doc = documentoFinestra<DocumentoSerie>();
    doc.k = GridData->MaxCols();
    doc.n = GridData->MaxRows();
    doc.totale = nDatiTot->text();
    // The option is saved by its caption: always the single option for Ripr; for Prin the checked
    // one, or nothing when neither is checked.
    if (m_parametri.tipo == TipoSerie::Ripr)
        doc.opzione = OptionTrat.at(1)->text();
    else if (OptionTrat.at(2)->isChecked())
        doc.opzione = OptionTrat.at(2)->text();
    else if (OptionTrat.at(0)->isChecked())
        doc.opzione = OptionTrat.at(0)->text();
    // Values go out row by row, with an empty cell stored as no value, in the order leggiSerie
    // reads them back.
    for (int i = 1; i <= doc.n; ++i) {
        for (int j = 1; j <= doc.k; ++j)
            doc.valori.append(GridData->cellValue(j, i));
    }
    return doc;
}

// ---- Printing

ReportDefinition FinestraSerie::definizioneReport() const
{
    // The report's estimate note follows the last successful calculation, not the grid's current
    // contents.
    return DefinizioneReportSerie(m_parametri.tipo, m_stima);
}

CampiStaging FinestraSerie::campiReport(int lingua) const
{
    // The sizes come from the grid, and the origin text depends on the option and the language.
    return CampiReportSerie(GridData->MaxCols(), GridData->MaxRows(),
                            OrigineSerie(m_parametri.tipo, opzione(), lingua));
}

// Each result with its series and the series' mean, series by series.
QList<CampiStaging> FinestraSerie::righeReport() const
{
    QList<QStringList> valori;
    // Cell texts are gathered as displayed, one list per column, that is per series. They are
    // passed with m_medie so each series is paired with its mean.
    for (int j = 1; j <= GridData->MaxCols(); ++j) {
        QStringList serie;
        for (int i = 1; i <= GridData->MaxRows(); ++i)
            serie << GridData->cellText(j, i);
        valori << serie;
    }
    return RigheReportSerie(valori, m_medie);
}
