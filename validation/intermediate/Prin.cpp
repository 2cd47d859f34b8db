/*
 * Builds the parameters that turn the shared series window into the intermediate precision window,
 * and registers that window. ParametriPrin fills the frame part and the series part. The frame
 * part is the code, the method menu with its window codes, the delete key, the file lines and the
 * hidden concentrations. The series part is the type, the variance title, the options and the
 * chart. The constructor hands these parameters to FinestraSerie.
 */
#include "validation/intermediate/Prin.h"

#include "frame/TestWindowRegistry.h"
#include "validation/intermediate/SerieGrafico.h"

using namespace Qt::Literals::StringLiterals;

ParametriSerie ParametriPrin()
{
    ParametriSerie p;
    ParametriFinestra &f = p.finestra;
    f.codice = u"PRIN"_s;
    f.metodi = {u"&Specificità..."_s, u"&Taratura..."_s, u"&Ripetibilità..."_s,
                u"&Accuratezza..."_s, u"&Limite rip. e det...."_s, u"&Riproducibilità..."_s};
    // Listed in the same order as the captions of metodi above.
    f.finestreMetodi = {u"Spec"_s, u"Tara"_s, u"Prec"_s, u"Accu"_s, u"Limi"_s, u"Ripr"_s};
    f.tastoCancella = QKeySequence(Qt::Key_Delete);
    f.fileLinea2Visibile = true;
    f.fileLinea3Visibile = false;
    f.concentrazioni = ParametriFinestra::Concentrazioni::Nascosta;
    p.tipo = TipoSerie::Prin;
    p.titoloVarianza = u"PRECISIONE INTERMEDIA: Analisi della varianza"_s;
    // Only options 0 and 2 are shown, Analisti and Altro in the order of OpzioneSerie; 0 is
    // selected at start.
    p.opzioniVisibili = {0, 2};
    p.opzioneIniziale = 0;
    p.riproducibilita = false;
    p.grafico = DescrizioneGraficoPrin();
    return p;
}

Prin::Prin(QWidget *parent) : FinestraSerie(ParametriPrin(), parent) {}

void Prin::registra()
{
    // The chart's name comes from the same description the parameters use.
    TestWindowRegistry::addWithChart<Prin>(u"Prin"_s, DescrizioneGraficoPrin().nome);
}
