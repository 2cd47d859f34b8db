#pragma once

#include <QString>

// The seven document types of the test windows, by their code ("LIMI", "TARA", ...).
namespace TipiDocumento {

struct TipoDocumento {
    QString codice;      // CodiceMetodo: "LIMI"
    QString finestra;    // window name: "Limi"
    QString estensione;  // default extension, without the dot: "LIM"
    QString titolo;      // "Limiti": the filter's name and the method description's title
    QString prefisso;    // caption prefix: "Limiti - "

    // The file filter in the design's form: "Limiti (*.LIM)|*.LIM".
    QString filtro() const;
    // The window caption: the prefix and the document's file name, or "no file".
    QString caption(const QString &fileName) const;
};

// The type of the code (compared exactly), or nullptr for any other code.
const TipoDocumento *tipo(const QString &codice);

} // namespace TipiDocumento
