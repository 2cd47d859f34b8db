/*
 * Configures the reproducibility window on the shared series window. ParametriRipr fills the frame
 * and series parameters, the constructor passes them to FinestraSerie, and registra records the
 * window under its chart's name.
 */
#include "validation/reproducibility/Ripr.h"

#include "frame/TestWindowRegistry.h"
#include "validation/intermediate/SerieGrafico.h"

using namespace Qt::Literals::StringLiterals;

ParametriSerie ParametriRipr()
{
    ParametriSerie p;
    ParametriFinestra &f = p.finestra;
    f.codice = u"RIPR"_s;
    f.metodi = {u"&Specificità..."_s, u"&Taratura..."_s, u"&Ripetibilità..."_s,
                u"&Accuratezza..."_s, u"&Limite rip. e det...."_s, u"Precisione &intermedia..."_s};
    // Pairs by position with metodi: the third entry, Ripetibilità, opens Prec.
    f.finestreMetodi = {u"Spec"_s, u"Tara"_s, u"Prec"_s, u"Accu"_s, u"Limi"_s, u"Prin"_s};
    f.tastoCancella = QKeySequence(Qt::Key_Delete);
    f.fileLinea2Visibile = true;
    f.fileLinea3Visibile = false;
    f.concentrazioni = ParametriFinestra::Concentrazioni::Nascosta;
    p.tipo = TipoSerie::Ripr;
    p.titoloVarianza = u"RIPRODUCIBILITA': Analisi della varianza"_s;
    p.opzioniVisibili = {1};
    p.opzioneIniziale = 1;
    p.riproducibilita = true;
    p.grafico = DescrizioneGraficoRipr();
    return p;
}

Ripr::Ripr(QWidget *parent) : FinestraSerie(ParametriRipr(), parent) {}

void Ripr::registra()
{
    TestWindowRegistry::addWithChart<Ripr>(u"Ripr"_s, DescrizioneGraficoRipr().nome);
}
