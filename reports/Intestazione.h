#pragma once

#include <QString>

// The description of a test, as its header fields aInputData(0) to aInputData(3) hold it.
// The unit is empty in the tests that have no unit field.
struct Intestazione {
    QString metodo;     // aInputData(0)
    QString analita;    // aInputData(1)
    QString campione;   // aInputData(2)
    QString unita;      // aInputData(3)
    bool operator==(const Intestazione &) const = default;
};
