#include "desktop/forms/rp_xx/frm_61_AggRiepilogo.h"

#include "core/common/Globali.h"
#include "core/common/commonControlloInput.h"
#include "core/data/Transazione.h"
#include "desktop/forms/rp_xx/RiepilogoComune.h"
#include "desktop/framework/Impaginazione.h"
#include "desktop/framework/funzioniGUI.h"
#include "platform/vb/Funzioni.h"


frm_61_AggRiepilogo::frm_61_AggRiepilogo() : ui::Form(QStringLiteral("frm_61_AggRiepilogo")) {
    setCaption(QStringLiteral("(61) Dati aggiuntivi"));
    const auto didascalia = [&](int i, const QString& testo) { return lbl.add(i, new ui::Label(body(), testo)); };
    txt.add(0, new ui::TextBox(body()));
    txt.add(1, new ui::TextBox(body()));
    cmd = new ui::CommandButton(body(), QStringLiteral("&Ok"));
    cmd->setName(QStringLiteral("cmd"));
    impaginazione::Pagina(body())
        .intera(didascalia(1, QStringLiteral("Attenzione hai selezionato un allegato Bilancio (B00) devi  quindi indicare "
                                             "anche :")))
        .riga(didascalia(2, QStringLiteral("Pagina finale per il prospetto contabile (PC) ...................")),
              {&txt(1)})
        .riga(didascalia(0, QStringLiteral("Pagina iniziale per la nota integrativa (NI) ..................")),
              {&txt(0)})
        .riga(nullptr, {cmd}, impaginazione::Allarga::nessuno);
    for (int i : {0, 1}) {
        txt(i).setMaxLength(4);
        txt(i).setMaximumWidth(60);
    }
    // The PC box comes first.
    keepTabOrder(&txt(1), &txt(0));
    keepTabOrder(&txt(0), cmd);

    txt.handle(&ui::TextBox::onKeyPress, [](int, int& k) { commonControlloInput::FiltroPassaCifre(k); });
    cmd->onClick = [this] { Cmd_Click(); };
    onLoad = [this] { Form_Load(); };
}

frm_61_AggRiepilogo::~frm_61_AggRiepilogo() {
    if (loaded()) {
        onQueryUnload = nullptr;
        unload();
    }
}

void frm_61_AggRiepilogo::Form_Load() {
    funzioniGUI::ImpostaCarattereForm(*this, QStringLiteral("Tahoma"));
    funzioniGUI::CentraForm(*this);
}

void frm_61_AggRiepilogo::OpenForm(long id_Riepilogo, long pagIniziale, long pagFinale, long idInternoPC,
                                   long idInternoNI) {
    id_Riepilogo_ = id_Riepilogo;
    pagIniziale_ = pagIniziale;
    pagFinale_ = pagFinale;
    idInternoPC_ = idInternoPC;
    idInternoNI_ = idInternoNI;
    show(ui::vbModal);
}

void frm_61_AggRiepilogo::Cmd_Click() {
    RiepilogoComune::comando("Cmd_Click", [this] {
        auto avviso = [](const QString& testo) { ui::msgBox(testo, ui::vbExclamation); };
        if (vb::trim(txt(1).text()).isEmpty()) return avviso(QStringLiteral("Pagina finale non compilata!"));
        if (vb::trim(txt(0).text()).isEmpty()) return avviso(QStringLiteral("Pagina iniziale non compilata!"));
        // A pasted text that is no whole number is refused, nothing written.
        bool numeroPC = false, numeroNI = false;
        const long finePC = vb::trim(txt(1).text()).toLong(&numeroPC);
        const long inizioNI = vb::trim(txt(0).text()).toLong(&numeroNI);
        if (!numeroPC || !numeroNI) return avviso(QStringLiteral("Le pagine devono essere indicate con un numero intero!"));
        const QString intervallo = QString::number(pagIniziale_) + QStringLiteral(" e ") + QString::number(pagFinale_);
        if (finePC < pagIniziale_ || finePC > pagFinale_)
            return avviso(QStringLiteral("La pagina finale del Prospetto Contabile deve essere compresa tra ") +
                          intervallo);
        if (inizioNI < pagIniziale_ || inizioNI > pagFinale_)
            return avviso(QStringLiteral("La pagina iniziale della Nota Integrativa deve essere compresa tra ") +
                          intervallo);
        if (inizioNI < finePC)
            return avviso(QStringLiteral("La pagina iniziale della Nota Integrativa non può essere inferiore alla "
                                         "pagina finale del Prospetto Contabile"));

        dao::Database& db = *globali().dbZelvo;
        dati::inTransazione(globali().idPraticaCorrente, [&] {
            db.execute(QStringLiteral("UPDATE MODULO_RP SET paginaIniziale = ? WHERE IDMODULO_RP = ? AND IDInterno = ? "
                                      "AND tipoDocumento = 'NI'"),
                       dao::Params{vb::Variant(inizioNI), vb::Variant(id_Riepilogo_), vb::Variant(idInternoNI_)},
                       dao::dbFailOnError);
            db.execute(QStringLiteral("UPDATE MODULO_RP SET paginaFinale = ? WHERE IDMODULO_RP = ? AND IDInterno = ? "
                                      "AND tipoDocumento = 'PC'"),
                       dao::Params{vb::Variant(finePC), vb::Variant(id_Riepilogo_), vb::Variant(idInternoPC_)},
                       dao::dbFailOnError);
        });
        unload();
    });
}
