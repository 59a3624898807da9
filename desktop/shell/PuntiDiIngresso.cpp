/*
 * Holds the one set of entry points, created empty on first use.
 */
#include "desktop/shell/PuntiDiIngresso.h"

PuntiDiIngresso& puntiDiIngresso() {
    static PuntiDiIngresso p;
    return p;
}
