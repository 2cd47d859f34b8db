#pragma once

#include "stats/AvvisoStatistica.h"

// Connects the statistical routines to the program: the table of critical F values of the
// working database (PathDB) and the messages they have for the user.
void InstallaServiziStatistici();

// Shows a message of the statistical routines, modal, through the dialog service.
void MostraAvvisoStatistica(AvvisoStatistica avviso);
