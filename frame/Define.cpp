/*
 * Holds the single Define, a function-local static created on the first call, and fills its fixed
 * texts and paths. InizializzaCostanti builds the two PDF paths from CartellaProgramma, so a
 * program folder set before the call is kept and used.
 */
#include "frame/Define.h"

#include <QCoreApplication>
#include <QLocale>

using namespace Qt::Literals::StringLiterals;

Define &define()
{
    static Define values;
    return values;
}

QString SeparatoreDecimale()
{
    // Formats 1.5 with one decimal in the system locale and takes the character after the "1":
    // "1.5" gives "." and "1,5" gives ",".
    return QLocale::system().toString(1.5, 'f', 1).mid(1, 1);
}

QChar CarattereDecimale()
{
    const QString &sep = define().SepDecimale;
    // An empty SepDecimale, as before InizializzaCostanti runs, falls back to ".".
    return sep.isEmpty() ? QChar(u'.') : sep.front();
}

void InizializzaCostanti()
{
    Define &d = define();
    d.NomeProgramma = u"Quorin for Windows"_s;
    d.SepDecimale = SeparatoreDecimale();
    d.TitoloMsg = u"Quorin 2006"_s;
    d.DescrGriglia = u"Griglia per l'inserimento dei dati"_s;
    d.DescrRisultati = u"Mostra i risultati dell'elaborazione"_s;
    d.DescrConclusioni = u"Mostra il testo delle conclusioni"_s;
    d.MsgAcrobat = u"Devi avere installato Acrobat Reader per visualizzare questo documento"_s;
    d.AltezzaMaxLogo = 1425;
    d.LarghezzaMaxLogo = 5700;
    // Without an application object the folder stays empty, and the document paths then begin with
    // "/Ich/" and "/Libro/".
    if (d.CartellaProgramma.isEmpty() && QCoreApplication::instance())
        d.CartellaProgramma = QCoreApplication::applicationDirPath();
    d.PathNormativa = d.CartellaProgramma + u"/Ich/Q2.pdf"_s;
    d.PathLibro = d.CartellaProgramma + u"/Libro/k.quendri_metodi_statistici.pdf"_s;
}
