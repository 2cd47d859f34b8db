/*
 * The window of the detection and quantitation limits test, built on FinestraTest. The nDet box
 * sets how many grid rows hold measurements. The two radio buttons choose which limit fills the
 * single result slot and which conclusion the box shows. calcolaRisultati reads the first nDet
 * cells, runs CalcolaLimiti and stores all four conclusion texts in TestoConclusioniLimiti; the
 * box and the report both read from there. Reading and writing go through DocumentoLimi, and the
 * report overrides supply the fields, rows and threshold.
 */
#include "validation/limits/Limi.h"

#include "frame/Define.h"
#include "frame/EditServices.h"
#include "frame/NumberFormat.h"
#include "frame/TestWindowRegistry.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/limits/CRLimi.h"
#include "validation/common/Controlli.h"
#include "validation/common/EtichetteRisultato.h"
#include "validation/common/GrigliaDati.h"
#include "validation/common/ReportRisultati.h"
#include "validation/limits/LimiCalc.h"
#include "validation/limits/LimiConclusions.h"
#include "validation/limits/LimiDocument.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

ParametriFinestra ParametriLimi()
{
    ParametriFinestra p;
    p.codice = u"LIMI"_s;
    p.metodi = {u"&Specificità..."_s, u"&Taratura..."_s, u"&Ripetibilità..."_s,
                u"&Accuratezza..."_s, u"&Riproducibilità..."_s, u"Precisione &intermedia..."_s};
    p.finestreMetodi = {u"Spec"_s, u"Tara"_s, u"Prec"_s, u"Accu"_s, u"Ripr"_s, u"Prin"_s};
    p.tastoCancella = QKeySequence(Qt::CTRL | Qt::Key_X);
    p.captionFileCancella = u"Canc&ella..."_s;
    p.fileLinea2Visibile = true;
    p.fileLinea3Visibile = false;
    p.conGrafici = false;
    return p;
}

// The controls are created before the new document is loaded, so the widgets it sets already
// exist.
Limi::Limi(QWidget *parent) : FinestraTest(ParametriLimi(), parent)
{
    creaControlli();

    // The load step of the limits window.
    nuovoDocumento();
    SSTab1->setCurrentIndex(0);
    // Clears the modified state after loading, so an untouched new window does not count as
    // changed.
    azzeraModifiche();
}

void Limi::registra()
{
    // Each call of the factory creates a new Limi with no parent.
    TestWindowRegistry::add(u"Limi"_s, [] { return new Limi; });
}

void Limi::creaControlli()
{
    QWidget *page = aggiungiScheda(u"Info/Dati"_s);
    auto *pageLayout = new QGridLayout(page);
    pageLayout->setContentsMargins(10, 10, 10, 10);
    pageLayout->setHorizontalSpacing(10);
    pageLayout->setVerticalSpacing(8);

    // Info: method and analyte in the first row, sample and unit in the second.
    Frame1 = Riquadro(page, u"Frame1"_s, u"Info"_s);
    // The info captions are laid out in 2 rows.
    LabelInfo = creaCampiInfo(Frame1, DidascalieIntestazione(true),
                              2, u"LabelInfo"_s);
    pageLayout->addWidget(Frame1, 0, 0, 1, 2);

    // Dimensioni: the number of measurements and the choice of the limit.
    Frame4 = Riquadro(page, u"Frame4"_s, u"Dimensioni"_s);
    auto *size = new QGridLayout(Frame4);
    Label7 = Etichetta(Frame4, u"Label7"_s,
                       u"N. di misure di una concentrazione (quantità) prossima al limite di "
                       u"rilevabilità e del valore del bianco"_s);
    Label7->setWordWrap(true);
    nDet = CasellaDimensione(Frame4, u"nDet"_s);
    Label20 = Etichetta(Frame4, u"Label20"_s, u"(min. 5)"_s);
    auto *options = new QButtonGroup(this);
    // Button ids 0 (detection) and 1 (quantitation) match the indices of OptionRilDet. The group
    // keeps them exclusive, and each lambda passes its own index to OptionRilDet_Click.
    for (int i = 0; i < 2; ++i) {
        auto *option = new QRadioButton(i == 0 ? u"Limite di rilevazione"_s
                                               : u"Limite di determinazione"_s,
                                        Frame4);
        option->setObjectName(u"OptionRilDet_%1"_s.arg(i));
        options->addButton(option, i);
        OptionRilDet.append(option);
        connect(option, &QRadioButton::clicked, this, [this, i] { OptionRilDet_Click(i); });
        collegaOpzione(option);
    }
    size->addWidget(Label7, 0, 0, 2, 1);
    size->addWidget(nDet, 0, 1);
    size->addWidget(Label20, 0, 2);
    size->addWidget(OptionRilDet.at(0), 0, 3);
    size->addWidget(OptionRilDet.at(1), 1, 3);
    size->setColumnStretch(0, 1);
    size->setColumnMinimumWidth(2, 60);
    pageLayout->addWidget(Frame4, 1, 0, 1, 2);

    // The box is bounded by DocumentoLimi's MinMisure and MaxMisure. The current size it is
    // compared with is the grid's row count.
    CampoDimensione misure;
    misure.campo = nDet;
    misure.minimo = DocumentoLimi::MinMisure;
    misure.massimo = DocumentoLimi::MaxMisure;
    misure.applicaAlCambio = true;
    misure.dimensioneAttuale = [this] { return GridData->MaxRows(); };
    misure.avvisoSonoro = false;
    collegaCampoDimensione(misure);

    // Risultati: the data grid.
    Frame5 = Riquadro(page, u"Frame5"_s, u"Risultati"_s);
    GridData = CreaGrigliaDati(Frame5);
    collegaGriglia(GridData);
    pageLayout->addWidget(Frame5, 2, 0, 2, 1);

    // Risultato dell'elaborazione: the standard deviation and the chosen limit.
    Frame2 = Riquadro(page, u"Frame2"_s, u"Risultato dell'elaborazione"_s);
    auto *results = new QGridLayout(Frame2);
    // The caption labels are found by the object names that RigheLimi gives its rows.
    const EtichetteRisultato etichette = CreaRigheRisultato(Frame2, results, RisultatiLimi());
    LegaEtichette(etichette, RisultatiLimi(), {&StDev, &LimRil, &LimDet});
    Label1 = Frame2->findChild<QLabel *>(u"Label1"_s);
    LabelRil = Frame2->findChild<QLabel *>(u"LabelRil"_s);
    LabelDet = Frame2->findChild<QLabel *>(u"LabelDet"_s);
    // One limit at a time, in the same place: LabelRil names the one shown.
    results->removeWidget(LabelDet);
    results->removeWidget(LimDet);
    results->addWidget(LimDet, 1, 1);
    LabelDet->setVisible(false);
    LimDet->setVisible(false);
    results->setColumnStretch(2, 1);
    pageLayout->addWidget(Frame2, 2, 1);

    // Conclusioni.
    Frame3 = Riquadro(page, u"Frame3"_s, u"Conclusioni"_s);
    cConcl = CasellaConclusioni(Frame3);
    pageLayout->addWidget(Frame3, 3, 1);

    pageLayout->setColumnStretch(0, 1);
    pageLayout->setColumnStretch(1, 2);
    pageLayout->setRowStretch(3, 1);

    impostaDescrizione(Frame2, define().DescrRisultati);
    impostaDescrizione(Frame3, define().DescrConclusioni);
    impostaDescrizione(cConcl->viewport(), define().DescrConclusioni);
    impostaDescrizione(Frame4, QString());
}

DocumentoBase Limi::documentoNuovo() const
{
    return DocumentoLimi();
}

void Limi::svuotaGriglie()
{
    // nDet is set before the grid is sized, because setMaxRows reads its text: here 10 rows in 1
    // column.
    nDet->setText(u"10"_s);
    OptionRilDet.at(0)->setChecked(true);
    // Detection is the default: its value and its conclusion are shown.
    OptionRilDet_Click(0);

    // Repainting is off while the grid is resized and cleared. The viewport is updated once at the
    // end.
    GridData->setUpdatesEnabled(false);
    GridData->setMaxRows(valoreCampo(nDet->text()));
    GridData->setMaxCols(1);
    PulisciGriglia(GridData);
    GridData->setUpdatesEnabled(true);
    GridData->viewport()->update();
}

void Limi::risultatiVuoti()
{
    // A default RisultatoLimi fills the result labels with zeros.
    mostraTesti(RigheLimi().testi({}, FormatoNumeri));
}

void Limi::AggiornaGriglie()
{
    AggiornaColonnaDati(GridData, valoreCampo(nDet->text()));
}

void Limi::OptionRilDet_Click(int index)
{
    // Any index other than 0 or 1 is ignored, which keeps the at() calls below in range.
    if (index != 0 && index != 1)
        return;
    LimRil->setVisible(index == 0);
    LimDet->setVisible(index == 1);
    // LabelRil takes the chosen button's own caption.
    LabelRil->setText(OptionRilDet.at(index)->text());
    mostraConclusione(index);
}

void Limi::mostraConclusione(int index)
{
    // Indices 0 and 1 are the Italian detection and quantitation texts, under the Italian title.
    cConcl->setPlainText(TestoPerCasella(ConclusioneLimiMostrata(TestoConclusioniLimiti.at(index))));
}

// The box shows the conclusion of the chosen limit.
void Limi::mostraConclusioni()
{
    // With neither button checked, as after reading a document with no limit, the quantitation
    // conclusion is shown.
    mostraConclusione(OptionRilDet.at(0)->isChecked() ? 0 : 1);
}

EsitoCalcolo Limi::calcolaRisultati()
{
    // Only the first n grid rows enter the calculation.
    const int n = valoreCampo(nDet->text());
    const RisultatoLimi r = CalcolaLimiti(ValoriColonnaDati(GridData, n));
    // Each failure returns before the texts are replaced, so TestoConclusioniLimiti keeps the
    // previous calculation's texts.
    switch (r.stato) {
    case RisultatoLimi::Stato::Calcolato:
        break;
    case RisultatoLimi::Stato::SommaZero:
        return EsitoCalcolo::rifiutato(u"Le misure hanno media zero: i limiti non si possono "
                                       u"calcolare.\nInserire le misure e ripetere il calcolo."_s);
    case RisultatoLimi::Stato::MisuraMancante:
        // Points at column 1, row r.riga: the first row, counted from 1, that CalcolaLimiti found
        // without a number.
        return EsitoCalcolo::cellaVuota(u"La misura %1"_s.arg(r.riga), true, 1, r.riga);
    case RisultatoLimi::Stato::MisureInsufficienti:
        return EsitoCalcolo::rifiutato(
            u"Per il calcolo servono almeno %1 misure."_s.arg(DocumentoLimi::MinMisure));
    }

    const QString &formato = FormatoNumeri;
    // The trimmed fourth info field replaces #1# in every conclusion.
    TestoConclusioniLimiti = TestiConclusioniLimi(aInputData.at(3)->text().trimmed(), r, formato);
    EsitoCalcolo esito;
    esito.testi = RigheLimi().testi(r, formato);
    return esito;
}

EsitoFile Limi::ReadLimiFromFile(const QString &fileName)
{
    return leggiNellaFinestra<DocumentoLimi>(fileName, ReadLimiDocument,
                                             [this](const DocumentoLimi &doc) {
        // nDet is set before the grid is filled from doc.misure.
        nDet->setText(QString::number(doc.nDet));
        switch (doc.limite) {
        case DocumentoLimi::Limite::Rilevazione:
            OptionRilDet.at(0)->setChecked(true);
            OptionRilDet_Click(0);
            break;
        case DocumentoLimi::Limite::Determinazione:
            OptionRilDet.at(1)->setChecked(true);
            OptionRilDet_Click(1);
            break;
        // An exclusive QButtonGroup will not let its checked button be unchecked. Exclusivity is
        // turned off while both buttons are cleared, then restored.
        case DocumentoLimi::Limite::Nessuno: {
            QButtonGroup *group = OptionRilDet.at(0)->group();
            group->setExclusive(false);
            OptionRilDet.at(0)->setChecked(false);
            OptionRilDet.at(1)->setChecked(false);
            group->setExclusive(true);
            break;
        }
        }

        RiempiColonnaDati(GridData, doc.misure);
    });
}

EsitoFile Limi::WriLimiToFile(const QString &fileName)
{
    return scriviDallaFinestra(fileName, ScriviDocumentoLimi(documentoLimi(), FormatoNumeri));
}

DocumentoLimi Limi::documentoLimi() const
{
    // The shared fields come from the base class, and the limits fields are added on top.
    DocumentoLimi doc = documentoFinestra<DocumentoLimi>();
    doc.nDet = valoreCampo(nDet->text());
    // With neither button checked the document records Determinazione, so a document read with no
    // limit is written back with the quantitation limit.
    doc.limite = OptionRilDet.at(0)->isChecked() ? DocumentoLimi::Limite::Rilevazione
                                                 : DocumentoLimi::Limite::Determinazione;
    // Takes every grid row, counted by MaxRows rather than by the nDet text.
    doc.misure = ValoriColonnaDati(GridData, GridData->MaxRows());
    return doc;
}

// ---- Printing

CampiStaging Limi::campiReport(int) const
{
    return {{u"NDET"_s, ValoreConteggio(nDet->text())}};
}

QList<CampiStaging> Limi::righeReport() const
{
    // One report row per data cell under COLA, with the cell texts as shown.
    return RigheColonna(TestiColonnaDati(GridData), u"COLA"_s);
}

// The report states both limits, in the report's language.
QString Limi::conclusioneReport(int lingua) const
{
    // Both limits' conclusions are included: indices 0 and 1 for Italian, 2 and 3 for English.
    return ConclusioniReportLimi(TestoConclusioniLimiti, lingua);
}

bool Limi::sogliaReport() const
{
    // The threshold is on with more than 12 measurements.
    return SogliaLimi(nDet->text());
}

ReportDefinition Limi::definizioneReport() const
{
    return CRLimi();
}
