#pragma once

#include <QIcon>
#include <QPixmap>

// The main window's 1024 x 768 title picture: the program's name and purpose on a pale
// yellow ground.
QPixmap TitleArtwork();

// The program's emblem, 64 x 64: the About box's picture and, as an icon, every window's.
QPixmap EmblemaProgramma();
QIcon IconaProgramma();
