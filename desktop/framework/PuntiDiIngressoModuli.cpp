/*
 * Keeps one shared instance, built with empty entry points on first use.
 */
#include "desktop/framework/PuntiDiIngressoModuli.h"

PuntiDiIngressoModuli& puntiDiIngressoModuli() {
    static PuntiDiIngressoModuli punti;
    return punti;
}
