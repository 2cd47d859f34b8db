/*
 * Builds the spreadsheet grid defaults from the program's number formatting, decimal character and
 * message title, and installs them in one call.
 */
#include "frame/ServiziGriglia.h"

#include "frame/Define.h"
#include "frame/NumberFormat.h"
#include "platform/grid/SpreadGrid.h"

void InstallaServiziGriglia()
{
    SpreadGrid::Defaults d;
    d.formatter = [](double value, int interi, int decimali, QChar separatore) {
        return FormattaNumero(value, ModelloNumero(interi, decimali), separatore);
    };
    d.decimalChar = [] { return CarattereDecimale(); };
    d.messageTitle = define().TitoloMsg;
    SpreadGrid::setDefaults(d);
}
