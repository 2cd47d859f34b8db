#pragma once

#include "validation/intermediate/FinestraSerie.h"

// The frame parameters of the intermediate precision window: code, methods menu, commands.
ParametriSerie ParametriPrin();

// The intermediate precision test window: series of analysts, or other series, within one
// laboratory.
class Prin : public FinestraSerie
{
    Q_OBJECT
public:
    explicit Prin(QWidget *parent = nullptr);

    // The contract of the document commands.
    EsitoFile leggiDocumento(const QString &fileName) override { return ReadPrinFromFile(fileName); }
    EsitoFile scriviDocumento(const QString &fileName) override { return WriPrinToFile(fileName); }

    void CalcPrin() { calcola(); }
    EsitoFile ReadPrinFromFile(const QString &fileName) { return leggiSerie(fileName); }
    EsitoFile WriPrinToFile(const QString &fileName) { return scriviSerie(fileName); }

    // Registers the window and its chart's owner.
    static void registra();
};
