#include "validation/common/TestWindowRegistry.h"

#include "validation/calibration/Tara.h"
#include "validation/intermediate/Prin.h"
#include "validation/limits/Limi.h"
#include "validation/reproducibility/Ripr.h"

// Each test window adds itself here, once.
void registerTestWindows()
{
    TestWindowRegistry::add(QStringLiteral("Limi"), [] { return new Limi; });
    Tara::registra();
    Prin::registra();
    Ripr::registra();
}
