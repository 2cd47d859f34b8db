#pragma once

#include <QList>

class QTableWidget;

// Of several grids side by side only the one with the keyboard focus shows its current cell
// and selection; the others keep them, unseen, until they get the focus back. A menu or
// another window taking the focus for a while changes nothing.
void CellaCorrenteSoloConFuoco(const QList<QTableWidget *> &grids);
