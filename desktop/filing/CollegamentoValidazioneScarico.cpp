#include "desktop/filing/CollegamentoValidazioneScarico.h"

#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/output/frm_8_Distinta.h"

namespace CollegamentoValidazioneScarico {

void installa() {
    // The folder the cover sheet produced becomes the workbench's output
    // folder, which its output state and buttons read next.
    frm_8_Distinta::scriviPercorsoPadre = [](ui::Form& padre, const QString& cartella) {
        if (auto* banco = dynamic_cast<frm_4_GruppoModelliPratiche*>(&padre)) banco->local_pathPratica = cartella;
    };
}

}  // namespace CollegamentoValidazioneScarico
