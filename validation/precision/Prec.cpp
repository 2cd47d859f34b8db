/*
 * Builds the repeatability window on top of FinestraTest. It creates one tab with the info fields,
 * the determination count, the data grid, the result labels and the conclusions, and it registers
 * the precision chart. It also implements the hooks the frame calls for a new document, the
 * calculation, file reading and writing, and printing. calcolaRisultati stores its result in
 * m_risultato, and the chart's fill callback reads that field, so the chart always shows the last
 * calculation. A document moves between the window and DocumentoPrec through the nDet text and the
 * grid's single column.
 */
#include "validation/precision/Prec.h"

#include "frame/Define.h"
#include "frame/EditServices.h"
#include "frame/NumberFormat.h"
#include "frame/TestWindowRegistry.h"
#include "frame/WindowUtils.h"
#include "platform/chart/ChartView.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/common/Controlli.h"
#include "validation/common/EtichetteRisultato.h"
#include "validation/common/GrigliaDati.h"
#include "validation/common/ReportRisultati.h"
#include "validation/precision/CRPrec.h"
#include "validation/precision/PrecConclusions.h"
#include "validation/precision/PrecDocument.h"
#include "validation/precision/PrecGrafico.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>


using namespace Qt::Literals::StringLiterals;

ParametriFinestra ParametriPrec()
{
    ParametriFinestra p;
    p.codice = u"PREC"_s;
    // Each menu caption is paired by position with the window code at the same index in
    // finestreMetodi, six of each.
    p.metodi = {u"&Specificità..."_s, u"&Taratura..."_s, u"&Accuratezza..."_s,
                u"&Limite ril. e det...."_s, u"&Riproducibilità..."_s,
                u"Precisione &intermedia..."_s};
    p.finestreMetodi = {u"Spec"_s, u"Tara"_s, u"Accu"_s, u"Limi"_s, u"Ripr"_s, u"Prin"_s};
    p.tastoCancella = QKeySequence(Qt::Key_Delete);
    p.captionFileCancella = u"Canc&ella"_s;
    // Only a double click of the tab strip empties the hover description.
    p.descrizioneSchede = ParametriFinestra::DescrizioneSchede::AlDoppioClic;
    return p;
}

Prec::Prec(QWidget *parent) : FinestraTest(ParametriPrec(), parent)
{
    creaControlli();

    // The load step of the repeatability window.
    nuovoDocumento();
    SSTab1->setCurrentIndex(0);
    azzeraModifiche();
}

void Prec::registra()
{
    TestWindowRegistry::addWithChart<Prec>(u"Prec"_s, DescrizioneGraficoPrec().nome);
}

void Prec::creaControlli()
{
    QWidget *page = aggiungiScheda(u"Info/Dati"_s);
    auto *pageLayout = new QGridLayout(page);
    pageLayout->setContentsMargins(10, 10, 10, 10);
    pageLayout->setHorizontalSpacing(10);
    pageLayout->setVerticalSpacing(8);

    // Info: method, analyte and sample (no unit in this test).
    Frame5 = Riquadro(page, u"Frame5"_s, u"Info"_s);
    LblData = creaCampiInfo(Frame5, DidascalieIntestazione(false));
    pageLayout->addWidget(Frame5, 0, 0, 1, 2);

    // Dimensioni: the number of determinations.
    Frame2 = Riquadro(page, u"Frame2"_s, u"Dimensioni"_s);
    auto *size = new QGridLayout(Frame2);
    Label7 = Etichetta(Frame2, u"Label7"_s, u"N. determinazioni"_s);
    nDet = CasellaDimensione(Frame2, u"nDet"_s);
    Label20 = Etichetta(Frame2, u"Label20"_s, u"(min. 6)"_s);
    size->addWidget(Label7, 0, 0);
    size->addWidget(nDet, 0, 1);
    size->addWidget(Label20, 0, 2);
    size->setColumnStretch(3, 1);
    pageLayout->addWidget(Frame2, 1, 0, 1, 2);

    // The count field is bounded by DocumentoPrec::MinDet and MaxDet, and it is linked to the grid
    // through its row count.
    collegaCampoDimensione({nDet, DocumentoPrec::MinDet, DocumentoPrec::MaxDet, true,
                            [this] { return GridData->MaxRows(); }, false});

    // Risultati: the data grid.
    Frame1 = Riquadro(page, u"Frame1"_s, u"Risultati"_s);
    GridData = CreaGrigliaDati(Frame1);
    collegaGriglia(GridData);
    pageLayout->addWidget(Frame1, 2, 0, 2, 1);

    // Risultato dell'elaborazione: mean to P, then the confidence limits of the mean.
    Frame4 = Riquadro(page, u"Frame4"_s, u"Risultato dell'elaborazione"_s);
    auto *results = new QGridLayout(Frame4);
    const TabellaRisultati &righe = RisultatiPrec();
    // The first six rows fill layout rows 0 to 5, the caption takes row 6, and the three
    // confidence rows start at row 7.
    EtichetteRisultato etichette = CreaRigheRisultato(Frame4, results, righe.mid(0, 6), 0);
    Label12 = Etichetta(Frame4, u"Label12"_s, u"Limiti di confidenza della media"_s);
    results->addWidget(Label12, 6, 0, 1, 2);
    etichette.insert(CreaRigheRisultato(Frame4, results, righe.mid(6), 7));
    results->setColumnStretch(2, 1);
    // The nine label pointers must follow the row order of RighePrec, from Media to IntConf.
    LegaEtichette(etichette, righe, {&Media, &StDev, &CV, &GdL, &T, &P, &InfConf, &SupConf, &IntConf});
    pageLayout->addWidget(Frame4, 2, 1);

    // Conclusioni.
    Frame3 = Riquadro(page, u"Frame3"_s, u"Conclusioni"_s);
    cConcl = CasellaConclusioni(Frame3);
    pageLayout->addWidget(Frame3, 3, 1);

    pageLayout->setColumnStretch(0, 1);
    pageLayout->setColumnStretch(1, 2);
    pageLayout->setRowStretch(3, 1);

    impostaDescrizione(Frame4, define().DescrRisultati);
    impostaDescrizione(Frame3, define().DescrConclusioni);
    impostaDescrizione(cConcl->viewport(), define().DescrConclusioni);
    impostaDescrizione(Frame2, QString());

    // The callback captures this and reads m_risultato when the chart is filled, not when the
    // chart is created.
    VtGrafPrec = m_grafici.aggiungi(DescrizioneGraficoPrec(), [this](ChartView *chart) {
        RiempiGraficoPrec(chart, m_risultato, FormatoNumeri);
    });
}

// ---- The empty document and the grid

void Prec::risultatiVuoti()
{
    // A default result gives the same texts as a new document.
    mostraTesti(RighePrec().testi({}, FormatoNumeri));
}

DocumentoBase Prec::documentoNuovo() const
{
    return DocumentoPrec();
}

void Prec::svuotaGriglie()
{
    // The grid is reset to 6 rows and one column, matching the "(min. 6)" hint. Repainting is
    // turned off while the grid is resized and cleared, and the viewport is repainted once at the
    // end.
    nDet->setText(u"6"_s);
    GridData->setUpdatesEnabled(false);
    GridData->setMaxRows(6);
    GridData->setMaxCols(1);
    PulisciGriglia(GridData);
    GridData->setUpdatesEnabled(true);
    GridData->viewport()->update();
}

void Prec::AggiornaGriglie()
{
    AggiornaColonnaDati(GridData, valoreCampo(nDet->text()));
}

// ---- The calculation

EsitoCalcolo Prec::calcolaRisultati()
{
    // Only the first n grid rows are used in the calculation, with n read from the nDet text.
    const int n = valoreCampo(nDet->text());
    m_risultato = CalcolaPrecisione(ValoriColonnaDati(GridData, n), GridData->decimals());
    switch (m_risultato.stato) {
    case RisultatoPrec::Stato::Calcolato:
        break;
    case RisultatoPrec::Stato::SommaZero:
        // A failed calculation returns before any texts are set, so the window keeps no results
        // from it.
        return EsitoCalcolo::rifiutato(u"I risultati hanno media zero: la precisione non si può "
                                       u"calcolare.\nInserire i risultati e ripetere il calcolo."_s);
    case RisultatoPrec::Stato::CellaVuota:
        // The refused cell is reported as column 1 and the first row without a number.
        return EsitoCalcolo::cellaVuota(u"Il risultato %1"_s.arg(m_risultato.riga), false, 1,
                                        m_risultato.riga);
    }
    EsitoCalcolo esito;
    esito.testi = RighePrec().testi(m_risultato, FormatoNumeri);
    esito.conclusioni = ConclusioniPrec(m_risultato, FormatoNumeri);
    return esito;
}

// ---- The chart

void Prec::finestraAttivata()
{
    AdattaGraficoAlTab(VtGrafPrec, SSTab1, 1);
}

// ---- The document

EsitoFile Prec::ReadPrecFromFile(const QString &fileName)
{
    return leggiNellaFinestra<DocumentoPrec>(fileName, ReadPrecDocument,
                                             [this](const DocumentoPrec &doc) {
        // The count text is set before the column is filled from the document's data.
        nDet->setText(QString::number(doc.nDet));
        RiempiColonnaDati(GridData, doc.dati);
    });
}

EsitoFile Prec::WriPrecToFile(const QString &fileName)
{
    return scriviDallaFinestra(fileName, ScriviDocumentoPrec(documentoPrec(), FormatoNumeri));
}

DocumentoPrec Prec::documentoPrec() const
{
    DocumentoPrec doc = documentoFinestra<DocumentoPrec>();
    doc.nDet = valoreCampo(nDet->text());
    // Unlike the calculation, this takes all of the grid's MaxRows rows, not the nDet count.
    doc.dati = ValoriColonnaDati(GridData, GridData->MaxRows());
    return doc;
}

// ---- Printing

CampiStaging Prec::campiReport(int) const
{
    // NDET comes from the nDet text and is the same in every language, so the language argument is
    // not used.
    return {{u"NDET"_s, ValoreConteggio(nDet->text())}};
}

QList<CampiStaging> Prec::righeReport() const
{
    return RigheColonna(TestiColonnaDati(GridData), u"COLA"_s);
}

bool Prec::sogliaReport() const
{
    // More than 15 determinations turn the threshold section on; for example, "16" turns it on.
    return SogliaPrec(nDet->text());
}

ReportDefinition Prec::definizioneReport() const
{
    return CRPrec();
}
