#include "tests/common/TestWindowRegistry.h"

// Each test window adds itself here, once.
void registerTestWindows()
{
}
