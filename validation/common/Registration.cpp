#include "validation/common/TestWindowRegistry.h"

#include "validation/accuracy/Accu.h"
#include "validation/calibration/Tara.h"
#include "validation/limits/Limi.h"

// Each test window adds itself here, once.
void registerTestWindows()
{
    TestWindowRegistry::add(QStringLiteral("Limi"), [] { return new Limi; });
    Tara::registra();
    Accu::registra();
}
