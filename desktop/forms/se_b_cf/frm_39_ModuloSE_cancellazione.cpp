// The SE closing window: its tabs, the binding list of the MODULO_SE row, the
// acts grid with its tab locks, and the check of the successor's tax code.

#include "desktop/forms/se_b_cf/frm_39_ModuloSE_cancellazione.h"

#include "core/common/commonCodiceFiscale.h"
#include "desktop/framework/GestoriEventi.h"
#include "desktop/framework/Impaginazione.h"
#include "desktop/framework/funzioniGUI.h"


using impaginazione::Allarga;
using impaginazione::Pagina;

namespace {

// The acts detail: dtp(2), txt(6), txt(5), txt(8), txt(9) with cmd_Cerca(0),
// cmb(8), dtp(1), txt(7), txt(10) with cmd_Cerca(2), cmb(9).
const FormModuloSE::IndiciAtti kAttiChiusura{2, 6, 5, 8, 9, 8, 0, 1, 7, 10, 9, 2};

}  // namespace

frm_39_ModuloSE_cancellazione::frm_39_ModuloSE_cancellazione()
    : FormModuloSE(QStringLiteral("frm_39_ModuloSE_cancellazione"), QStringLiteral("(39 C) Modulo SE - Cancellazione"),
                   3, QStringLiteral("Grid")) {
    costruisciSchede();
    costruisciPannelli();
}

frm_39_ModuloSE_cancellazione::~frm_39_ModuloSE_cancellazione() = default;

void frm_39_ModuloSE_cancellazione::costruisciSchede() {
    resize(900, 640);
    // txt(4) holds the form row's key, which the act rows carry.
    strisciaSchede("SSTab", {"Estremi Iscrizione (A)", "Estremi dell'atto (B)", "Cancellazione (C1-C2)"}, 4);
    const Elenco province{"TABELLA_PRV"};

    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 0);
        riquadroIscrizione(p, 4, "A/ ESTREMI D'ISCRIZIONE");
        riquadroUbicazione(p, 3);
        impaginazione::colonna(p)->addStretch(1);
    }
    schedaAtti(1, "A/ ESTREMI DELL'ATTO", "cmd_4_", kAttiChiusura);

    // ---- C1-C2: the closing and the successor ---------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 2);
        auto* col = impaginazione::colonna(p);
        auto* c1 = fra.add(0, new ui::Frame(p, QStringLiteral("(C1) ISTANZA DI CANCELLAZIONE")));
        Pagina(c1)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Data Atto"), {data(0, c1)}, Allarga::nessuno)
            .riga(QStringLiteral("Motivo cessazione"), {combo(1, c1, {"TABELLA_CRD", true})});
        col->addWidget(c1);
        auto* c2 = fra.add(2, new ui::Frame(p, QStringLiteral("(C2) IMPRESA SUBENTRANTE")));
        Pagina(c2)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Denominazione del soggetto subentrante"), {casella(1, c2)})
            .riga(QString(), {casella(11, c2)})
            .riga(QStringLiteral("Codice fiscale"), {casella(2, c2, 180)}, Allarga::nessuno)
            .riga(QStringLiteral("Nr. R.E.A."), {casella(3, c2, 110)}, Allarga::nessuno)
            .riga(QStringLiteral("C.C.I.A.A. di"), {combo(2, c2, province)}, Allarga::nessuno)
            .riga(QStringLiteral("Titolo del subentro"), {combo(3, c2, {"TABELLA_SUB", true})});
        col->addWidget(c2);
        col->addStretch(1);
    }

    ancore = {{SSTab1, 0, QStringLiteral("#EstremiIscrizione")},
              {SSTab1, 1, QStringLiteral("#EstremiAtto")},
              {SSTab1, 2, QStringLiteral("#RiquadroCancellazioneSedeSecondaria")}};
}

void frm_39_ModuloSE_cancellazione::costruisciPannelli() {
    pannelloAtti(kAttiChiusura, &txt(4));
    blocchi.selezione = {0};
    blocchi.aggiungi = {0};

    // Every data combo takes a typed code of two characters.
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) codiceDigitabile(i, 2);
    indirizzo(1, 16, 6, nullptr, 5);
    comportamenti(txt, {0, 3}, FiltroTasti::cifre);
    comportamenti(txt, {1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, FiltroTasti::caratteri);
    // The first line of the successor's name, nearly full, hands on to the second.
    dopoGestore(txt(1).onKeyPress, [this](int&) {
        if (txt(1).maxLength() > 0 && txt(1).text().length() == txt(1).maxLength() - 1) funzioniGUI::daiFuoco(txt(11));
    });

    luoghi = {{5, 6, 16, 0}};
}

void frm_39_ModuloSE_cancellazione::CostruisciInfoControl() {
    // The state before the province: reading the state empties the province.
    legaModulo(txt(4), {{&txt(0), "numeroREA_SE", 65},
                        {&cmb(0), "CCIAAdiSE", 65},
                        {&dtp(0), "dataCancellazioneSedeSecondaria", 30},
                        {&cmb(1), "codiceMotivoCancellazione", 30},
                        {&txt(1), "denominazioneSubentrante1", 31},
                        {&txt(11), "denominazioneSubentrante2", 31},
                        {&txt(2), "codiceFiscaleSubentrante", 31},
                        {&txt(3), "numeroREASubentrante", 31},
                        {&cmb(2), "CCIAAdiSubentrante", 31},
                        {&cmb(3), "titoloSubentro", 31},
                        {&cmb(5), "codiceStatoSE_daModificare", 20},
                        {&cmb(6), "codiceProvinciaSE_daModificare", 20},
                        {&txt(16), "comuneSE_daModificare", 20},
                        {&txt(14), "frazioneSE_daModificare", 20},
                        {&txt(13), "viaSE_daModificare", 20},
                        {&txt(12), "nrCivicoSE_daModificare", 20},
                        {&txt(15), "pressoSE_daModificare", 20}});
    // The location's province is written also while a state abroad disables it.
    infoControl[11].Obbligatorio = true;
}

void frm_39_ModuloSE_cancellazione::DopoLettura() {
    if (cmb(5).boundText().isEmpty() && cmb(6).boundText().isEmpty()) cmb(5).setBoundText(QStringLiteral("I"));
}

bool frm_39_ModuloSE_cancellazione::ControlliPropri() {
    if (commonCodiceFiscale::verificaCodiceFiscale(txt(2).text())) return true;
    ui::msgBox(QStringLiteral("Codice fiscale errato"), ui::vbExclamation, QStringLiteral("Controllo codice fiscale"));
    SSTab1->setTab(2);
    return false;
}
