#include "validation/specificity/Spec.h"

#include "frame/Define.h"
#include "frame/EditServices.h"
#include "frame/NumberFormat.h"
#include "platform/chart/ChartView.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "reports/ChartOwners.h"
#include "reports/MyPrintGrafDlg.h"
#include "validation/common/Controlli.h"
#include "validation/common/GraficoMedie.h"
#include "validation/common/TestWindowRegistry.h"
#include "validation/common/ToolbarMenus.h"
#include "validation/specificity/CRSpec.h"
#include "validation/specificity/SpecCalc.h"
#include "validation/specificity/SpecDocument.h"
#include "validation/specificity/SpecGrafico.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

const QColor Rosso(255, 0, 0);
const QColor Verde(0, 128, 0);
const QColor GrigioBloccate(192, 192, 192);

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
    creaControlli();

    // The load step of the specificity window.
    VtGrafSpec->reset();
    NuovoDocumento();
    AggiornaGriglie();
    SSTab1->setCurrentIndex(1);
    IsModify = false;
}

void Spec::registra()
{
    TestWindowRegistry::add(u"Spec"_s, [] { return new Spec; });
    ChartOwners::add(u"VtGrafSpec"_s, [](ChartView *chart, qint16 &nLan) {
        Spec *window = ChartOwners::owner<Spec>(chart);
        if (!window)
            window = qobject_cast<Spec *>(TestWindowRegistry::show(u"Spec"_s));
        if (window)
            window->SetLanGraf(nLan);
    });
}

// ---- The controls

void Spec::creaControlli()
{
    creaSchedaInfo();
    creaSchedaDati();
    QWidget *page = aggiungiScheda(u"Grafico"_s);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    VtGrafSpec = new ChartView(page);
    VtGrafSpec->setObjectName(u"VtGrafSpec"_s);
    layout->addWidget(VtGrafSpec);
}

void Spec::creaSchedaInfo()
{
    QWidget *page = aggiungiScheda(u"Info/Conclusioni"_s);
    const PaginaConclusioni pagina = CreaPaginaConclusioni(page, u"Frame1"_s, u"Frame2"_s,
                                                           [this](QGroupBox *frame) {
        LblData = creaCampiInfo(frame, DidascalieIntestazione(false));
    });
    page->layout()->setSpacing(8);
    Frame1 = pagina.intestazione;
    Frame2 = pagina.conclusioni;
    cConcl = pagina.casella;
}

// A group's frame: its coloured caption, the size field with its minimum and the description
// with the word that tells the groups apart in the group's colour.
QGroupBox *Spec::creaGruppo(const QString &name, const QString &caption, const QColor &colore,
                            const QString &parola, QLineEdit *&campo)
{
    QGroupBox *frame = Riquadro(this, name, caption);
    frame->setStyleSheet(u"QGroupBox#%1::title { color: %2; }"_s.arg(name, colore.name()));
    auto *layout = new QGridLayout(frame);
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
    size.dimensioneAttuale = [this, a] { return a ? m_nA : m_nB; };
    size.valoreRipristino = u"5"_s;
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

    // Right: the results of both groups, the tests and the verdict.
    Frame5 = Riquadro(page, u"Frame5"_s, u"Risultato dell'elaborazione"_s);
    auto *risultati = new QGridLayout(Frame5);
    risultati->setHorizontalSpacing(10);
    risultati->addWidget(etichettaColorata(Frame5, u"LblColA"_s, u"Gruppo A"_s, Rosso), 0, 1,
                         Qt::AlignHCenter);
    risultati->addWidget(etichettaColorata(Frame5, u"LblColB"_s, u"Gruppo B"_s, Verde), 0, 2,
                         Qt::AlignHCenter);
    const auto riga = [&](int row, const QString &nome, const QString &caption, QLabel *&a,
                          QLabel *&b, const QString &nomeA, const QString &nomeB) {
        risultati->addWidget(Etichetta(Frame5, nome, caption), row, 0);
        a = EtichettaRisultato(Frame5, nomeA);
        b = EtichettaRisultato(Frame5, nomeB);
        risultati->addWidget(a, row, 1);
        risultati->addWidget(b, row, 2);
    };
    riga(1, u"LblMedia"_s, u"Media"_s, MediaA, MediaB, u"MediaA"_s, u"MediaB"_s);
    risultati->addWidget(Etichetta(Frame5, u"LblLimiti"_s, u"Limiti di confidenza della media"_s),
                         2, 0, 1, 3);
    riga(3, u"LblInferiore"_s, u"Inferiore"_s, InfConfA, InfConfB, u"InfConfA"_s, u"InfConfB"_s);
    riga(4, u"LblSuperiore"_s, u"Superiore"_s, SupConfA, SupConfB, u"SupConfA"_s, u"SupConfB"_s);
    riga(5, u"LblS2"_s, u"s²"_s, Sa, Sb, u"Sa"_s, u"Sb"_s);
    const auto valore = [&](int row, const QString &caption, QLabel *&label, const QString &nome) {
        risultati->addWidget(Etichetta(Frame5, u"Lbl"_s + nome, caption), row, 4, Qt::AlignRight);
        label = EtichettaRisultato(Frame5, nome);
        risultati->addWidget(label, row, 5);
    };
    valore(1, u"F"_s, F, u"F"_s);
    valore(2, u"GdL"_s, GdL, u"GdL"_s);
    valore(3, u"t"_s, T, u"T"_s);
    valore(4, u"P"_s, P, u"P"_s);
    for (QLabel *l : {MediaA, MediaB, InfConfA, InfConfB, SupConfA, SupConfB, Sa, Sb, F, GdL, T, P}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    Giudizio = Etichetta(Frame5, u"Giudizio"_s, u"Giudizio"_s);
    Giudizio->setAlignment(Qt::AlignCenter);
    Giudizio->setFrameShape(QFrame::Panel);
    Giudizio->setFrameShadow(QFrame::Sunken);
    Giudizio->setMinimumHeight(2 * Giudizio->fontMetrics().lineSpacing() + 8);
    QFont fg = Giudizio->font();
    fg.setBold(true);
    Giudizio->setFont(fg);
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

void Spec::nuovoDocumento()
{
    NuovoDocumento();
    AggiornaGriglie();
    VtGrafSpec->reset();
}

void Spec::NuovoDocumento()
{
    impostaNomeDocumento(QString());
    for (QLineEdit *field : std::as_const(aInputData))
        field->clear();
    GruppoA->setText(u"5"_s);
    GruppoB->setText(u"5"_s);

    GridData->setUpdatesEnabled(false);
    GridData->setMaxRows(5);
    GridData->setMaxCols(2);
    PulisciGriglia(GridData);
    applicaFormatoNumeri(GridData, 6, 3);
    GridData->setUpdatesEnabled(true);

    FormatoNumeri = CreaFormatoNumeri(6, 3);
    mostraRisultati(RisultatiAzzerati(FormatoNumeri));
    Giudizio->setText(u"Giudizio"_s);
    cConcl->clear();
    IsModify = false;
    GridData->viewport()->update();
}

// Rows for the larger group; in each column the cells below its group's size are empty and
// locked (the grid keeps what they held out of sight), every other cell holds a number (0 where
// it held none).
void Spec::AggiornaGriglie()
{
    m_nA = valoreCampo(GruppoA->text());
    m_nB = valoreCampo(GruppoB->text());
    const int rows = std::max(m_nB, m_nA);
    GridData->setMaxRows(rows);
    GridData->setMaxCols(2);
    GridData->setDecimalChar(CarattereDecimale());
    GridData->setColumnHeader(1, u"Gruppo A"_s);
    GridData->setColumnHeader(2, u"Gruppo B"_s);
    GridData->setUpdatesEnabled(false);
    for (int col = 1; col <= 2; ++col) {
        const int n = col == 1 ? m_nA : m_nB;
        GridData->setColumnRows(col, n);
        for (int row = 1; row <= rows; ++row) {
            GridData->setCellLocked(col, row, row > n);
            if (row <= n && !GridData->cellValue(col, row))
                GridData->setCellValue(col, row, 0);
        }
    }
    GridData->setUpdatesEnabled(true);
}

// ---- The calculation

void Spec::mostraRisultati(const TestiRisultatiSpec &testi)
{
    m_risultati = testi;
    MediaA->setText(testi.MediaA);
    InfConfA->setText(testi.InfConfA);
    SupConfA->setText(testi.SupConfA);
    MediaB->setText(testi.MediaB);
    InfConfB->setText(testi.InfConfB);
    SupConfB->setText(testi.SupConfB);
    Sa->setText(testi.Sa);
    Sb->setText(testi.Sb);
    F->setText(testi.F);
    GdL->setText(testi.GdL);
    T->setText(testi.T);
    P->setText(testi.P);
}

void Spec::CalcSpec()
{
    setCursor(Qt::WaitCursor);
    const int nA = valoreCampo(GruppoA->text());
    const int nB = valoreCampo(GruppoB->text());
    const auto gruppo = [this](int col, int n) {
        std::vector<CellaSpec> celle;
        for (int row = 1; row <= n; ++row) {
            CellaSpec c;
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
    const RisultatoSpec r = CalcolaSpecificita(a, b);

    const Define &d = define();
    const auto avviso = [this, &d](const QString &testo) {
        unsetCursor();
        Dialogs::message(this, Dialogs::Icon::Exclamation, d.TitoloMsg, testo);
    };
    switch (r.stato) {
    case RisultatoSpec::Stato::Calcolato:
        break;
    case RisultatoSpec::Stato::CellaVuota:
        avviso(u"Il risultato %1 del gruppo %2 è vuoto o non contiene un numero."_s.arg(r.riga).arg(
            r.gruppo == 0 ? u"A"_s : u"B"_s));
        GridData->setActiveCell(r.gruppo + 1, r.riga);
        return;
    case RisultatoSpec::Stato::TuttiNulli:
    case RisultatoSpec::Stato::TuttiUguali:
        avviso(u"I risultati di un gruppo sono tutti %1. Non è possibile effettuare un' "
               u"elaborazione statistica corretta!"_s
                   .arg(r.stato == RisultatoSpec::Stato::TuttiNulli ? u"nulli" : u"uguali"));
        return;
    case RisultatoSpec::Stato::Interrotto:
        // The F test was reached: its first step has already shown t as 0.
        m_risultati.T = u"0"_s;
        T->setText(m_risultati.T);
        unsetCursor();
        if (r.datiNonValidi) {
            QApplication::beep();
            QApplication::beep();
            Dialogs::message(this, Dialogs::Icon::Critical, u"Errore"_s,
                             u"Dati non validi !\nControllare i dati"_s);
        }
        return;
    case RisultatoSpec::Stato::NonCalcolabile:
        avviso(u"Con questi dati il calcolo non dà un risultato numerico. Controllare i "
               u"risultati dei due gruppi."_s);
        return;
    }

    TestoConclusioni = ConclusioniSpec(r, aInputData.at(0)->text(), aInputData.at(1)->text(), nA, nB);
    cConcl->setPlainText(TestoPerCasella(TestoConclusioni[0]));
    mostraRisultati(RisultatiMostrati(r, FormatoNumeri));
    TestoGiudizio = GiudizioSpec(r);
    Giudizio->setText(TestoPerCasella(TestoGiudizio[0]));
    ImpostaToolTip(this);
    disegnaGrafico();
    risultatiCalcolati();
    unsetCursor();
}

// ---- The chart

// The two confidence intervals with their means, as the labels show them.
void Spec::disegnaGrafico()
{
    const auto numero = [](const QString &testo) { return NumeroLocale(testo).value_or(0); };
    RiempiGraficoMedie(VtGrafSpec,
                       {BarraMedia{u"A"_s, numero(m_risultati.InfConfA), numero(m_risultati.SupConfA),
                                   numero(m_risultati.MediaA)},
                        BarraMedia{u"B"_s, numero(m_risultati.InfConfB), numero(m_risultati.SupConfB),
                                   numero(m_risultati.MediaB)}});
    qint16 italiano = 0;
    SetLanGraf(italiano);
}

void Spec::SetLanGraf(qint16 &nLan)
{
    if (nLan != 0 && nLan != 1)
        return;
    QStringList etichette, campi;
    for (int i = 0; i < 3; ++i) {
        etichette << LblData.at(i)->text();
        campi << aInputData.at(i)->text();
    }
    const TestiGraficoSpec t = TestiGraficoSpecificita(nLan, etichette, campi);
    VtGrafSpec->setTitle(t.titolo, 10);
    VtGrafSpec->setFootnote(t.nota, 7);
    VtGrafSpec->setAxisTitle(Qt::Horizontal, t.asse, 10);
    VtGrafSpec->setLegendVisible(false);
}

// ---- The document

EsitoFile Spec::ReadSpecFromFile(const QString &fileName)
{
    DocumentoSpec doc;
    const auto leggi = [&doc](const QString &name) {
        LetturaSpec lettura = ReadSpecDocument(name);
        doc = std::move(lettura.documento);
        return lettura.esito;
    };
    return leggiNellaFinestra(fileName, leggi, [this, &doc] {
        FormatoNumeri = CreaFormatoNumeri(doc.interi, doc.decimali);
        impostaIntestazione(doc.intestazione);
        GruppoA->setText(QString::number(doc.nA));
        GruppoB->setText(QString::number(doc.nB));
        PulisciGriglia(GridData);
        AggiornaGriglie();

        GridData->setUpdatesEnabled(false);
        for (int row = 1; row <= GridData->MaxRows(); ++row) {
            for (int col = 1; col <= 2; ++col) {
                if (row > (col == 1 ? doc.nA : doc.nB))
                    continue;
                const std::optional<double> &v = (col == 1 ? doc.colA : doc.colB).at(row - 1);
                if (v)
                    GridData->setCellValue(col, row, *v);
                else
                    GridData->clearCell(col, row);
            }
        }
        applicaFormatoNumeri(GridData, doc.interi, doc.decimali);
        GridData->setUpdatesEnabled(true);
    });
}

EsitoFile Spec::WriSpecToFile(const QString &fileName)
{
    DocumentoSpec doc;
    doc.interi = GridData->integerDigits();
    doc.decimali = GridData->decimals();
    doc.intestazione = intestazione();
    doc.nA = valoreCampo(GruppoA->text());
    doc.nB = valoreCampo(GruppoB->text());
    for (int row = 1; row <= GridData->MaxRows(); ++row) {
        doc.colA.append(GridData->cellValue(1, row));
        doc.colB.append(GridData->cellValue(2, row));
    }
    return scriviDallaFinestra(fileName, ScriviDocumentoSpec(doc, FormatoNumeri));
}

// ---- Printing and activation

void Spec::stampaReport()
{
    DatiStampaSpec dati;
    dati.intestazione = intestazione();
    dati.GruppoA = GruppoA->text();
    dati.GruppoB = GruppoB->text();
    dati.risultati = m_risultati;
    dati.TestoGiudizio = TestoGiudizio;
    dati.TestoConclusioni = TestoConclusioni;
    for (int row = 1; row <= GridData->MaxRows(); ++row) {
        dati.ColA.append(GridData->cellText(1, row));
        dati.ColB.append(GridData->cellText(2, row));
    }
    dati.Decimali = GridData->decimals();
    StampaSpec(this, dati);
}

void Spec::stampaGrafico()
{
    MyPrintGrafDlg::StampaGrafico(this, VtGrafSpec);
}

void Spec::finestraAttivata()
{
    GruppoA->setFocus(Qt::OtherFocusReason);
}
