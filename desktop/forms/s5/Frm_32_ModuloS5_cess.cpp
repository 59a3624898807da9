// The S5 cessation window: its three panels, the binding list of the
// MODULO_S5 row, its two code fields and the behaviours of its boxes.

#include "desktop/forms/s5/Frm_32_ModuloS5_cess.h"

#include "core/common/commonControlloInput.h"
#include "desktop/forms/s5/PagineS5.h"
#include "desktop/framework/funzioniGUI.h"

#include <QVBoxLayout>

using impaginazione::Allarga;
using impaginazione::Pagina;
using pagineS5::casellaData;
using pagineS5::pagina;

namespace {

// A free text of several lines with its "Importa Note" link.
ui::TextBox* descrizione(ui::ControlArray<ui::TextBox>& txt, int i, QWidget* genitore) {
    auto* t = txt.add(i, new ui::TextBox(genitore, true));
    t->setMinimumHeight(60);
    t->setMaximumHeight(90);
    return t;
}

}  // namespace

Frm_32_ModuloS5_cess::Frm_32_ModuloS5_cess()
    : FormModulo(QStringLiteral("Frm_32_ModuloS5_cess"), pagineS5::identita(3)) {
    auto* principale = new QVBoxLayout(body());
    SSTab1 = new ui::SSTab(body(), 3);
    SSTab1->setName(QStringLiteral("SSTab1"));
    SSTab1->setTabCaption(0, QStringLiteral("Sez. B - Variazione di attività nella sede (B2)"));
    SSTab1->setTabCaption(1, QStringLiteral("Sez. B - Cancellazione sezione speciale impr. agricolo (C3)"));
    SSTab1->setTabCaption(2, QStringLiteral("Sez. A - Estremi della domanda/denuncia (A)"));
    // Three tabs: the window is as wide as their captions.
    SSTab1->setUsesScrollButtons(false);
    schedePrincipali = SSTab1;
    principale->addWidget(SSTab1, 1);
    principale->addWidget(barraComandi());
    auto* chiave = txt.add(0, new ui::TextBox(body()));
    chiave->setVisible(false);
    auto svuota = [this](int numero, ui::Frame* f, Pagina& r) { pagineS5::svuota(r, pulsanteSvuota(numero, f)); };

    {
        QVBoxLayout* p = pagina(*SSTab1, 0);
        auto* f = Frm.add(6, new ui::Frame(p->parentWidget(), QStringLiteral("B2 / VARIAZIONI DI ATTIVITA' NELLA SEDE")));
        p->addWidget(f);
        chk = new ui::CheckBox(f, QStringLiteral("è cessata tutta l'attività"));
        chk->setName(QStringLiteral("chk"));
        auto* primaria = descrizione(txt, 19, f);
        auto* secondaria = descrizione(txt, 1, f);
        Pagina r(f);
        r.riga(QStringLiteral("Dal"), {Dtp.add(1, casellaData(f)), chk})
            .riga(QStringLiteral("Attività risultante primaria"), {primaria, collegamentoNote(0, f, primaria)}, Allarga::primo)
            .riga(QStringLiteral("Attività risultante secondaria"), {secondaria, collegamentoNote(1, f, secondaria)}, Allarga::primo);
        svuota(9, f, r);
    }
    {
        QVBoxLayout* p = pagina(*SSTab1, 1);
        auto* f = Frm.add(11, new ui::Frame(p->parentWidget(),
                                            QStringLiteral("C3 / CANCELLAZIONE DALLA SEZIONE SPECIALE QUALIFICA "
                                                           "IMPRENDITORI AGRICOLI")));
        p->addWidget(f);
        TxtCessazione = impaginazione::casellaCodice(f, 2, QStringLiteral("TxtCessazione"));
        CmbCessazione = impaginazione::comboCodice(f, QStringLiteral("CmbCessazione"));
        Pagina r = pagineS5::righeCancellazioneAgricola(
            f, Dtp.add(2, casellaData(f)),
            {Opt.add(12, new ui::OptionButton(f, QStringLiteral("Cessazione di ogni attività"))),
             Opt.add(14, new ui::OptionButton(f, QStringLiteral("Cessazione dell'attività"))),
             Opt.add(15, new ui::OptionButton(f, QStringLiteral("Altro motivo")))},
            TxtCessazione, CmbCessazione);
        svuota(32, f, r);
    }
    {
        QVBoxLayout* p = pagina(*SSTab1, 2);
        auto* f = Fra.add(31, new ui::Frame(p->parentWidget(), QStringLiteral("A / ESTREMI DELLA DOMANDA/DENUNCIA")));
        p->addWidget(f);
        TxtSedeINPS = impaginazione::casellaCodice(f, 4, QStringLiteral("TxtSedeINPS"));
        CmbSedeINPS = impaginazione::comboCodice(f, QStringLiteral("CmbSedeINPS"));
        auto* sigla = txt.add(2, new ui::TextBox(f));
        auto* rea = txt.add(3, new ui::TextBox(f));
        sigla->setEnabled(false);
        rea->setEnabled(false);
        Pagina r = pagineS5::righeEstremi(f, sigla, rea, TxtSedeINPS, CmbSedeINPS, txt.add(47, new ui::TextBox(f)));
        svuota(65, f, r);
    }

    // The code fields: the cessation reason, the INPS office (a code shorter
    // than four digits is let through).
    CampoCodice causale;
    causale.codice = TxtCessazione;
    causale.combo = CmbCessazione;
    causale.tabella = QStringLiteral("TABELLA_CRD");
    causale.rigaVuota = false;
    causale.strettoDa = 2;
    causale.filtro = commonControlloInput::FiltroPassaLettere;
    causale.messaggio = QStringLiteral("Codice Cessazione inserito non Corretto!");
    causale.titolo = QStringLiteral("Riq. C3 / CANCELLAZIONE DALLA SEZIONE SPECIALE QUALIFICA IMPRENDITORI AGRICOLI");
    CampoCodice sede;
    sede.codice = TxtSedeINPS;
    sede.combo = CmbSedeINPS;
    sede.tabella = QStringLiteral("TABELLA_CSI");
    sede.strettoDa = 4;
    sede.segnalaCorto = false;
    sede.filtro = commonControlloInput::FiltroPassaNumeri;
    sede.messaggio = QStringLiteral("Codice Sede INPS inserito non Corretto!");
    sede.titolo = QStringLiteral("Riq. A / ESTREMI ISCRIZIONE DELLA DOMANDA");
    // An office chosen in the list marks the window changed, the one shown
    // chosen again too.
    sede.modifica = CampoCodice::Modifica::casellaEScelta;
    campiCodice = {causale, sede};
    sedeINPS = {TxtSedeINPS, CmbSedeINPS, QStringLiteral("MODULO_S5"), QStringLiteral("CCIAAdi")};
    ancore = {{SSTab1, 0, QStringLiteral("#riq-9")}, {SSTab1, 1, QStringLiteral("#riq-32")},
              {SSTab1, 2, QStringLiteral("#riq-65")}};

    comportamento(&txt(2), FiltroTasti::lettere, PuliziaUscita::testo);
    comportamenti(txt, {3, 47}, FiltroTasti::cifre, PuliziaUscita::numerico);
    // The descriptions are cleaned again when the save starts.
    for (int i : {1, 19}) comportamento(&txt(i), FiltroTasti::caratteri, PuliziaUscita::testo).alSalvataggio = true;
    for (int i : Dtp.indices()) comportamento(&Dtp(i), FiltroTasti::data, PuliziaUscita::data);
    cancellabili(Opt);
    txt(47).onValidate = [this](bool& cancel) { txt_Validate(47, cancel); };
}

Frm_32_ModuloS5_cess::~Frm_32_ModuloS5_cess() = default;

// The MODULO_S5 row: every record is written on every save.
void Frm_32_ModuloS5_cess::CostruisciInfoControl() {
    txt(0).setText(QString::number(idModulo));
    infoControl.clear();
    auto lega = [this](ui::Control* c, int riquadro, const char* campo) {
        InfoControl r;
        r.controllo = c;
        r.nomeTabellaRiferimento = QStringLiteral("MODULO_S5");
        r.nomeCampoRiferimento = QString::fromLatin1(campo);
        r.coordY = riquadro;
        r.Obbligatorio = true;
        infoControl.push_back(r);
    };
    lega(&txt(2), 65, "CCIAAdi");
    lega(&txt(3), 65, "numeroREA");
    lega(TxtSedeINPS, 65, "sedeCompetenzaINPS");
    lega(&txt(47), 65, "matricolaINPS");
    lega(&Dtp(1), 9, "dataCessazioneTotale");
    lega(chk, 9, "cessataTuttaAttivita");
    lega(&txt(19), 9, "descrizioneAttivitaRisultante");
    lega(&txt(1), 9, "DescAttRisulSecondaria");
    lega(&Dtp(2), 32, "dataCessazione");
    lega(&Opt(12), 32, "cessazioneOgniAttivita");
    lega(&Opt(14), 32, "cessioneUnaAttivita");
    lega(&Opt(15), 32, "altroMotivo");
    lega(TxtCessazione, 32, "codiceCessazione");
}

// The chamber and REA number are shown, not typed: closed also when the
// panel states opened their panel.
void Frm_32_ModuloS5_cess::DopoCaricamento() {
    for (int i : {2, 3}) funzioniGUI::AbilitaDisabilitaControlloGUI(txt(i), false);
}

void Frm_32_ModuloS5_cess::txt_Validate(int Index, bool& Cancel) {
    if (Index != 47 || caricamentoInCorso) return;
    if (pagineS5::matricolaINPSRifiutata(txt(47))) Cancel = true;
}
