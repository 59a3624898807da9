/*
 * Holds the run's one table of entry points, built empty.
 */
#include "desktop/filing/PuntiDiIngressoPratica.h"

PuntiDiIngressoPratica& puntiDiIngressoPratica() {
    static PuntiDiIngressoPratica punti;
    return punti;
}
