#pragma once

#include "validation/intermediate/FinestraSerie.h"

// The frame parameters of the reproducibility window: code, methods menu, commands.
ParametriSerie ParametriRipr();

// The reproducibility test window: series of laboratories.
class Ripr : public FinestraSerie
{
    Q_OBJECT
public:
    explicit Ripr(QWidget *parent = nullptr);

    // The contract of the document commands.
    EsitoFile leggiDocumento(const QString &fileName) override { return ReadRiprFromFile(fileName); }
    EsitoFile scriviDocumento(const QString &fileName) override { return WriRiprToFile(fileName); }

    void CalcRipr() { calcola(); }
    EsitoFile ReadRiprFromFile(const QString &fileName) { return leggiSerie(fileName); }
    EsitoFile WriRiprToFile(const QString &fileName) { return scriviSerie(fileName); }

    // Registers the window and its chart's owner.
    static void registra();
};
