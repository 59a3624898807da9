#pragma once
// Fixture of the INT P single page's tests: the window of the form's kind 0
// opened as the workbench opens it, its sections, the rows it stores.

#include "desktop/forms/intp/frm_13_ModuloIntP.h"
#include "desktop/forms/intp/tests/BaseIntP.h"
#include "desktop/framework/GestioneRiquadri.h"

namespace provasingola {

using provaintp::kCfBianchi;
using provaintp::kCfRossi;

class PaginaSingola : public provaintp::BaseIntP {
protected:
    // The single page of a change filing, whose base form is an S2 (its own
    // panels 21, 22, 23, 29, 33), or, with sottoIscrizione, under the registration of the fixture's
    // filing (the appointment's panel numbers).
    frm_13_ModuloIntP& apri(bool sottoIscrizione = false) {
        preparaPratica(sottoIscrizione);
        f = &riapri<frm_13_ModuloIntP>();
        return *f;
    }
    // The filing's rows of apri, without the window.
    void preparaPratica(bool sottoIscrizione) {
        prepara(0);
        if (!sottoIscrizione) {
            // The base form becomes an S2: the change rule set.
            esegui(QStringLiteral("UPDATE MODULI_X_PRATICHE SET codiceModulo = '4' WHERE IDPratica = 1 AND IDModxPratica = 1"));
            esegui(QStringLiteral("DELETE FROM RIQUADRI_X_MODULO WHERE IDModulo = ?"), {vb::Variant(provaintp::kIdIntP)});
            GestioneRiquadri::CreaListaRiquadri(1, provaintp::kIdIntP, QStringLiteral("P"), QStringLiteral("N"), false,
                                                QStringLiteral("4"), QStringLiteral("SR"));
            esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = True WHERE IDModulo = ? AND "
                                  "(Vietato = False OR Vietato IS NULL)"),
                   {vb::Variant(provaintp::kIdIntP)});
        }
    }
    PannelloGriglia& p(const char* sezione) { return *f->pannello(QString::fromLatin1(sezione)); }
    // Panels 1 and 2 typed by hand (the window opens on registry selection).
    void manuale() {
        if (f->chkTipoSelezione->value() == ui::vbChecked) clicca(f->chkTipoSelezione);
    }
    QString colonna(const char* nome) {
        return testo(QStringLiteral("SELECT ") + QString::fromLatin1(nome) +
                     QStringLiteral(" FROM MODULO_INTP WHERE IDMODULO_INTP = 10"));
    }
    frm_13_ModuloIntP* f = nullptr;
};

}  // namespace provasingola
