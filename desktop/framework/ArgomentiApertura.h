#pragma once
// What a form window that takes data when it opens is given by the code
// that opens it (the workbench through the window factory): the header's
// tax code and company name (S2, I2, the R change window), the filing, the
// INT S row and the filing's base form (INT S), and the panel to show (I2).
// A window that takes none ignores it.

#include <QString>

struct ArgomentiApertura {
    QString codiceFiscale;
    QString denominazione;
    long idPratica = 0;
    long idINTS = 0;
    long idModuloBase = 0;
    QString codiceModuloBase;
    long idRiquadro = 0;
};
