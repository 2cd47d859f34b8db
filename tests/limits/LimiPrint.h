#pragma once

class Limi;

// The limits report of "&Stampa..." and of the toolbar key "Print".
void StampaLimi(Limi &window);
