/*
 * Defines the limits window's print entry point, the one LimiPrint.h declares.
 */
#include "tests/limits/LimiPrint.h"

#include "tests/limits/Limi.h"

void StampaLimi(Limi &)
{
}
