#pragma once

#include <QString>

// Replaces every occurrence of find in text, stores the result in text and returns it.
// Where the replacement itself holds find, the search resumes after the inserted text,
// so the routine always ends. An empty find leaves the text unchanged.
QString SostituisciTesto(QString &text, const QString &find, const QString &replacement);

// The text centred in width characters, the odd blank on the right; longer texts unchanged.
QString CentraStringa(const QString &text, int width);

// The text right-aligned in width characters, filled on the left with fill's first character.
QString RiempiStringa(const QString &text, int width, const QString &fill);

// The parent folder of path, without a trailing "/"; "/" for a folder at the root and an
// empty text when the path names no parent.
QString CartellaPadre(const QString &path);

double MaxD(double a, double b);
double MinD(double a, double b);
qint16 MinI(qint16 a, qint16 b);
