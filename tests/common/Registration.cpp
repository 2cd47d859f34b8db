#include "tests/common/TestWindowRegistry.h"

#include "tests/calibration/Tara.h"
#include "tests/limits/Limi.h"

// Each test window adds itself here, once.
void registerTestWindows()
{
    TestWindowRegistry::add(QStringLiteral("Limi"), [] { return new Limi; });
    Tara::registra();
}
