/*
 * Gives the statistical routines their F-value table, backed by the working database, and a
 * handler that shows each of their warnings as a modal message.
 */
#include "frame/ServiziStatistici.h"

#include "frame/Define.h"
#include "frame/FTableDb.h"
#include "platform/dialogs/Dialogs.h"
#include "stats/TabellaF.h"

#include <QApplication>
#include <QDir>

#include <memory>

using namespace Qt::Literals::StringLiterals;

void InstallaServiziStatistici()
{
    // The path is passed as a function rather than a value, so it is read when the table asks for
    // it.
    setTabellaF(std::make_unique<FTableDb>([] { return define().PathDB; }));
    setGestoreAvvisi(MostraAvvisoStatistica);
}

void MostraAvvisoStatistica(AvvisoStatistica avviso)
{
    switch (avviso) {
    case AvvisoStatistica::TabellaFIlleggibile:
        Dialogs::message(QApplication::activeWindow(), Dialogs::Icon::Critical, define().TitoloMsg,
                         u"Impossibile leggere la tabella dei valori critici di F dal database:\n%1\n\n"
                         "Il calcolo non può essere completato."_s
                             .arg(QDir::toNativeSeparators(define().PathDB)),
                         Dialogs::Buttons::Ok);
        return;
    }
}
