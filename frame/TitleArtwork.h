#pragma once

#include <QPixmap>

// The main window's 1024 x 768 title picture: the program's name and purpose on a pale
// yellow ground.
QPixmap TitleArtwork();
