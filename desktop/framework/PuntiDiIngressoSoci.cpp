/*
 * Keeps one shared instance, built with empty entry points on first use.
 */
#include "desktop/framework/PuntiDiIngressoSoci.h"

PuntiDiIngressoSoci& puntiDiIngressoSoci() {
    static PuntiDiIngressoSoci punti;
    return punti;
}
