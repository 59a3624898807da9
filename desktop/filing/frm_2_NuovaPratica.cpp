/*
 * Runs the first step of the new-filing wizard: it builds three tabs, turns the choices on the
 * first two into a query, and lists the matching base forms on the third. Everything passes
 * through sceltaGruppo, whose 1-based result is compared with the database keys, and through
 * idModuli, which pairs the places of opt3 with the keys of the forms they show. SSTab1_Click
 * loads that list when the third tab is entered, and cmd3_Click reads it to leave the chosen key
 * in the globals before the second step opens. The free functions at the end create the wizard's
 * windows and decide which step comes first.
 */
#include "desktop/filing/frm_2_NuovaPratica.h"

#include "core/common/Globali.h"
#include "core/data/RiservaPratica.h"
#include "core/data/Tesko.h"
#include "desktop/filing/BancoDiLavoro.h"
#include "desktop/filing/PassiNuovaPratica.h"
#include "desktop/filing/frm_3_NuovaPratica_2.h"
#include "desktop/framework/funzioniGUI.h"
#include "platform/vb/Errore.h"
#include "platform/win/Processi.h"
#include "platform/win/Profili.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

// Reads the INI file at each call and falls back to the address given here when the entry is
// absent. The label of the third tab keeps the text read when the window was built, while a click
// on it reads the setting again.
QString IndirizzoTolmar() {
    return win::getPrivateProfileString(QStringLiteral("Importazione"), QStringLiteral("IndirizzoTolmar"),
                                        QStringLiteral("https://www.tolmar.it"), globali().fileINI);
}

namespace {

// Serves twice on the third tab, as a line of the notice and as the caption of the disabled option
// that CaricaModelliBase puts after the base forms.
const QString kVoceTA = QStringLiteral("TA - Atto di trasferimento proprietà o godimento di azienda");
const QString kAvvisoI1I2 =
    QStringLiteral("A partire dalla presente release, non sarà più possibile compilare i modelli I1 ed I2. "
                   "Utilizzare Solvenda o Pluvexa.");

void nomina(ui::Control* c, const char* nome) { c->setName(QString::fromLatin1(nome)); }

}  // namespace

QStringList frm_2_NuovaPratica::righeModelliChiusi() {
    return {QStringLiteral("- L'ex modello SE è stato sostituito dal modello UL."),
            QStringLiteral("- Il modello S6 non è più ammesso dalle nuove specifiche ministeriali."),
            QStringLiteral("- Il modello CF (procedure concorsuali) non si compila con questa edizione del programma.")};
}

frm_2_NuovaPratica::frm_2_NuovaPratica() : ui::Form(QStringLiteral("frm_2_NuovaPratica")) {
    setCaption(QStringLiteral("(2) Nuova Pratica"));
    funzioniGUI::aiutoConF1(*this, [this] { return FileHelp(); });
    auto* radice = new QVBoxLayout(body());

    SSTab1 = new ui::SSTab(body(), 3);
    nomina(SSTab1, "SSTab1");
    SSTab1->setTabCaption(0, QStringLiteral("Tipologia soggetto"));
    SSTab1->setTabCaption(1, QStringLiteral("Adempimenti"));
    SSTab1->setTabCaption(2, QStringLiteral("Modello Base"));
    radice->addWidget(SSTab1);

    // Each group of options in a frame of its own, so that the three groups
    // stay apart. Subject type, with the kinds of subject the first option covers.
    auto gruppo = [this](int scheda) {
        auto* cornice = new ui::Frame(SSTab1->page(scheda));
        cornice->setFlat(true);
        cornice->setStyleSheet(QStringLiteral("QGroupBox { border: none; }"));
        auto* l = new QVBoxLayout(SSTab1->page(scheda));
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(cornice);
        return cornice;
    };
    ui::Frame* f0 = gruppo(0);
    ui::Frame* f1 = gruppo(1);
    ui::Frame* f2 = gruppo(2);
    auto* p0 = new QVBoxLayout(f0);
    const char* soggetti[] = {
        "Società, Cooperative, Consorzi, G.E.I.E., Enti pubblici economici",
        "Imprenditori individuali (art. 2195 c.c., art. 2083 c.c., art. 2135 c.c.)",
        "denuncia al R.E.A. di associazioni, ente, unità locale di impresa estera in Italia, ecc.",
    };
    const char* righeSocieta[] = {
        "- Società di capitale (S.p.A., S.R.L., S.A.P.A.)",
        "- Società di persone (S.N.C. e S.A.S.)",
        "- Società semplici (art. 2251 c.c.)",
        "- Società estere con sede secondaria o oggetto principale d'impresa in Italia (artt. 2505-2506 c.c.)",
        "- Enti pubblici economici (art. 2201 c.c.)",
        "- G.E.I.E. (D.L. 240/91)",
        "- Consorzi e società consortili (artt. 2612 e 2615 ter c.c.)",
        "- Cooperative (artt. 2200 c.c.)",
    };
    // The order of these texts is part of the data contract: option i stands for id_soggetto i + 1
    // in the query. Choosing the third one, index 2, asks for id_soggetto = 3, so moving or
    // inserting an entry would select the forms of another subject.
    for (int i = 0; i < 3; ++i) {
        p0->addWidget(opt1.add(i, new ui::OptionButton(f0, QString::fromUtf8(soggetti[i]))));
        if (i == 0)
            for (const char* riga : righeSocieta) {
                auto* l = new ui::Label(f0, QString::fromUtf8(riga));
                l->setContentsMargins(24, 0, 0, 0);
                p0->addWidget(l);
            }
    }
    p0->addStretch();

    auto* p1 = new QVBoxLayout(f1);
    const char* adempimenti[] = {"Iscrizione nuovo soggetto", "Variazione", "Altri adempimenti"};
    // The same rule holds here: index 1, "Variazione", becomes id_adempimento = 2.
    for (int i = 0; i < 3; ++i)
        p1->addWidget(opt2.add(i, new ui::OptionButton(f1, QString::fromUtf8(adempimenti[i]))));
    p1->addStretch();

    auto* p2 = new QVBoxLayout(f2);
    // All the places are created once, hidden and without a caption. CaricaModelliBase later fills
    // and shows as many as it needs, so no option is created or destroyed while the window is
    // open.
    for (int i = 0; i < kPostiModelli; ++i) {
        p2->addWidget(opt3.add(i, new ui::OptionButton(f2)));
        opt3(i).setVisible(false);
    }
    lblNessunModello = new ui::Label(f2);
    nomina(lblNessunModello, "lblNessunModello");
    lblNessunModello->setWordWrap(true);
    lblNessunModello->setForeColor(0x000080);
    lblNessunModello->setVisible(false);
    p2->addWidget(lblNessunModello);
    auto* attenzione = new ui::Label(f2, QStringLiteral("ATTENZIONE!"));
    attenzione->setFontBold(true);
    p2->addWidget(attenzione);
    p2->addWidget(new ui::Label(f2, QStringLiteral("- ") + kAvvisoI1I2));
    // What the platforms named above are for, and why TA cannot be chosen.
    auto rientrata = [f2](const QString& testo) {
        auto* l = new ui::Label(f2, testo);
        l->setWordWrap(true);
        l->setContentsMargins(12, 0, 0, 0);
        return l;
    };
    p2->addWidget(rientrata(QStringLiteral("Solvenda e Pluvexa sono piattaforme web con cui si compilano e si inviano "
                                           "le pratiche delle imprese individuali.")));
    p2->addWidget(new ui::Label(f2, QStringLiteral("- ") + kVoceTA));
    p2->addWidget(rientrata(QStringLiteral("Il modello TA non si compila con questa edizione del programma: si presenta "
                                           "con la piattaforma web Tolmar.")));
    auto* tolmar = new ui::Label(
        f2,
        QStringLiteral("Con la piattaforma web Tolmar si presentano i depositi dei bilanci, i trasferimenti d'azienda e "
                       "altre pratiche."));
    tolmar->setWordWrap(true);
    p2->addWidget(tolmar);
    p2->addWidget(new ui::Label(f2, QStringLiteral("Consulta in Tolmar la lista delle pratiche disponibili.")));
    // The base forms this edition no longer starts, as the import and
    // "Aggiungi modulo" word them.
    for (const QString& riga : righeModelliChiusi()) p2->addWidget(new ui::Label(f2, riga));
    Label5 = new ui::Label(f2, QStringLiteral("Accedi a Tolmar (") + IndirizzoTolmar() + QLatin1Char(')'));
    nomina(Label5, "Label5");
    Label5->setForeColor(ui::vbBlue);
    Label5->setCursor(Qt::PointingHandCursor);
    p2->addWidget(Label5);
    p2->addStretch();

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    cmd1 = new ui::CommandButton(body(), QStringLiteral("A&nnulla"));
    nomina(cmd1, "cmd1");
    cmd2 = new ui::CommandButton(body(), QStringLiteral("< &Indietro"));
    nomina(cmd2, "cmd2");
    cmd3 = new ui::CommandButton(body(), QStringLiteral("&Avanti >"));
    nomina(cmd3, "cmd3");
    // Enter goes on to the next step, Esc cancels the wizard.
    cmd3->setDefault(true);
    cmd1->setCancel(true);
    pulsanti->addWidget(cmd1);
    pulsanti->addWidget(cmd2);
    pulsanti->addWidget(cmd3);
    radice->addLayout(pulsanti);

    cmd1->onClick = [this] { cmd1_Click(); };
    cmd2->onClick = [this] { cmd2_Click(); };
    cmd3->onClick = [this] { cmd3_Click(); };
    SSTab1->onClick = [this](int precedente) { SSTab1_Click(precedente); };
    // Delete or Backspace clears the option's choice.
    auto svuota = [](ui::OptionButton& o, int& tasto) {
        if (tasto == ui::vbKeyDelete || tasto == ui::vbKeyBack) o.setValue(false);
    };
    opt1.handle(&ui::OptionButton::onKeyDown, [this, svuota](int i, int& tasto, int) { svuota(opt1(i), tasto); });
    opt2.handle(&ui::OptionButton::onKeyDown, [this, svuota](int i, int& tasto, int) { svuota(opt2(i), tasto); });
    opt3.handle(&ui::OptionButton::onKeyDown, [this, svuota](int i, int& tasto, int) { svuota(opt3(i), tasto); });
    Label5->onClick = [] { win::openDocument(IndirizzoTolmar()); };
    onLoad = [this] { Form_Load(); };
    moveTwips(leftTwips(), topTwips(), 9600, 7200);
}

// Choices are cleared before the tab is set. Moving to tab 0 loads nothing, because SSTab1_Click
// acts on tab 2 alone.
void frm_2_NuovaPratica::Form_Load() {
    // A new showing starts from the first tab with nothing chosen.
    for (auto* gruppo : {&opt1, &opt2, &opt3})
        for (ui::OptionButton* o : gruppo->items()) o->setValue(false);
    idModuli.clear();
    SSTab1->setTab(0);
}

// With subject 1 and fulfilment 2 the condition reads id_soggetto = 1 AND id_adempimento = 2 AND
// sigla<>'CF'. The case with neither chosen has a branch of its own because the closing part
// starts with AND and needs a condition before it. DISTINCT matters when only one of the two is
// given: a form linked to that subject through several fulfilments would otherwise come back once
// for each.
QString frm_2_NuovaPratica::QueryModelliBase(int s, int f) {
    if (s == 0 && f == 0)
        return QStringLiteral("SELECT * FROM X_TipiModulo") +
               QStringLiteral(" WHERE X_TipiModulo.sigla<>'CF' ORDER BY X_TipiModulo.sigla;");
    QString sql = QStringLiteral(
        "SELECT DISTINCT X_TipiModulo.* FROM X_TipiModulo INNER JOIN X_ModuliXSoggettiXAdempimenti ON "
        "X_TipiModulo.id_modulo = X_ModuliXSoggettiXAdempimenti.id_modulo WHERE ");
    if (s != 0) sql += QStringLiteral("X_ModuliXSoggettiXAdempimenti.id_soggetto = ") + QString::number(s);
    if (s != 0 && f != 0) sql += QStringLiteral(" AND ");
    if (f != 0) sql += QStringLiteral("X_ModuliXSoggettiXAdempimenti.id_adempimento = ") + QString::number(f);
    return sql + QStringLiteral(" AND X_TipiModulo.sigla<>'CF' ORDER BY X_TipiModulo.sigla;");
}

// Gives the index of the first option switched on plus one, so that 0 is left free to mean that
// nothing is chosen, as QueryModelliBase expects.
int frm_2_NuovaPratica::sceltaGruppo(const ui::ControlArray<ui::OptionButton>& gruppo) const {
    for (int i : gruppo.indices())
        if (gruppo(i).value()) return i + 1;
    return 0;
}

// Places and idModuli are emptied before the query runs. If opening the recordset throws, the tab
// is left with no option showing and no key behind one, rather than with the forms of an earlier
// choice.
void frm_2_NuovaPratica::CaricaModelliBase() {
    for (int i = 0; i < kPostiModelli; ++i) {
        opt3(i).setVisible(false);
        opt3(i).setCaption(QString());
        opt3(i).setValue(false);
        opt3(i).setEnabled(true);
    }
    idModuli.clear();
    const QString sql = QueryModelliBase(sceltaGruppo(opt1), sceltaGruppo(opt2));
    auto rs = globali().dbZelvo->openRecordset(sql, dao::dbOpenSnapshot);
    // The last place is kept for the transfer of a business.
    int posto = 0;
    // Stops at ten rows so that an eleventh place remains. With three forms found they take places
    // 0 to 2 and the transfer goes to place 3; with ten or more, the transfer lands on place 10
    // and the further rows are not listed.
    for (; !rs->eof() && posto < kPostiModelli - 1; rs->moveNext(), ++posto) {
        opt3(posto).setVisible(true);
        opt3(posto).setCaption(rs->value(QStringLiteral("sigla")).toText() + QStringLiteral(" - ") +
                               rs->value(QStringLiteral("nome")).toText());
        // One key is appended for each place filled, in the same order, so idModuli[i] belongs to
        // opt3(i). cmd3_Click depends on this match.
        idModuli << rs->value(QStringLiteral("id_modulo")).toInteger();
    }
    rs->close();
    // The transfer's place gets no entry in idModuli, so the loop in cmd3_Click stops short of it.
    opt3(posto).setVisible(true);
    opt3(posto).setCaption(kVoceTA);
    opt3(posto).setEnabled(false);
    // The explanation runs queries of its own, so it is asked for only when no form was found.
    lblNessunModello->setCaption(posto == 0 ? motivoNessunModello() : QString());
    lblNessunModello->setVisible(posto == 0);
}

// Keeps one choice fixed and tries the alternatives to the other. With subject 1 and fulfilment 3
// it skips index 2, queries the pairs (1, 1) and (1, 2), and names the captions of those that
// return a row, joined by "oppure". With no subject chosen it goes through the subjects instead,
// keeping the fulfilment, which may be 0. If no alternative has forms, only the first sentence is
// returned.
QString frm_2_NuovaPratica::motivoNessunModello() const {
    const int s = sceltaGruppo(opt1), f = sceltaGruppo(opt2);
    // The other choices of the tab that has one, which do offer base forms.
    const bool perSoggetto = s != 0;
    const ui::ControlArray<ui::OptionButton>& altre = perSoggetto ? opt2 : opt1;
    QStringList offerte;
    for (int i : altre.indices()) {
        if (i + 1 == (perSoggetto ? f : s)) continue;
        auto rs = globali().dbZelvo->openRecordset(
            QueryModelliBase(perSoggetto ? s : i + 1, perSoggetto ? i + 1 : f), dao::dbOpenSnapshot);
        if (!rs->eof()) offerte << QLatin1Char('"') + altre(i).caption() + QLatin1Char('"');
    }
    QString testo = QStringLiteral("Nessun modello base è previsto per la tipologia di soggetto e l'adempimento scelti.");
    if (!offerte.isEmpty())
        testo += QStringLiteral(" Scegliere nella scheda \"") + SSTab1->tabCaption(perSoggetto ? 1 : 0) +
                 QStringLiteral("\": ") + offerte.join(QStringLiteral(" oppure ")) + QLatin1Char('.');
    return testo;
}

void frm_2_NuovaPratica::SSTab1_Click(int tabPrecedente) {
    // The list is rebuilt at each entry into the third tab, so it follows changes made on the
    // first two.
    if (SSTab1->tab() != 2) return;
    try {
        CaricaModelliBase();
    } catch (const vb::Errore& e) {
        // The link with the server down, or the wait given up: no fault. The
        // choices made stay, and "Avanti >" goes on once the link is back.
        if (dati::erroreDiRete(e)) {
            // Going back to the tab the user came from makes the next "Avanti >" enter the third
            // tab again and so repeat the load. If the previous tab was itself the third, the
            // second is used instead, since staying there would give no new entry.
            SSTab1->setTab(tabPrecedente == 2 ? 1 : tabPrecedente);
            ui::msgBox(e.description() + QStringLiteral("\rLe scelte fatte sono rimaste: «Avanti >» mostrerà i modelli base appena "
                                                        "il collegamento sarà tornato."),
                       ui::vbExclamation, QStringLiteral("Base dati in rete"));
            return;
        }
        QString titolo = QStringLiteral("SSTab1_Click");
        Tesko::MostraErroreFatale(e, titolo);
    }
}

// On the first two tabs it only moves forward; on the third it records the choice and closes. The
// base forms are not loaded here but by SSTab1_Click on arrival.
void frm_2_NuovaPratica::cmd3_Click() {
    Globali& g = globali();
    const int scheda = SSTab1->tab();
    if (scheda == 0 && sceltaGruppo(opt1) == 2) {
        ui::msgBox(kAvvisoI1I2, ui::vbInformation, QStringLiteral("ATTENZIONE! VARIAZIONE MODELLI"));
        return;
    }
    if (scheda < 2) {
        SSTab1->setTab(scheda + 1);
        return;
    }
    bool scelto = false;
    for (int i = 0; i < idModuli.size(); ++i)
        if (opt3(i).value()) {
            // The key is stored in 16 bits, so the id_modulo values must not exceed 32767.
            g.idTipoModuloNuovaPratica = static_cast<int16_t>(idModuli[i]);
            scelto = true;
        }
    // Step 2 reads this text in queryImprese, where it limits the list to individual firms for the
    // base forms that have no rule of their own. It is emptied for the other subjects so that an
    // earlier filing's value does not linger.
    g.testoImprenditore = sceltaGruppo(opt1) == 2 ? QStringLiteral("Imprenditore") : QString();
    if (!scelto) {
        // With no base form to choose, the box says what to choose instead.
        ui::msgBox(QStringLiteral("Seleziona un modulo base!") +
                       (idModuli.isEmpty() ? QStringLiteral("\r") + motivoNessunModello() : QString()),
                   ui::vbExclamation, QStringLiteral("Nuova pratica"));
        return;
    }
    // Closing comes first so that the two steps are not on screen together. The window deletes
    // itself once closed, so no member may be used after this call; apriPassoDue is a free
    // function and needs none.
    unload();
    apriPassoDue();
}

void frm_2_NuovaPratica::cmd2_Click() {
    const int scheda = SSTab1->tab();
    // On the first tab there is nowhere to go back to, and the button does nothing.
    if (scheda > 0) SSTab1->setTab(scheda - 1);
}

void frm_2_NuovaPratica::cmd1_Click() {
    globali().idTipoModuloNuovaPratica = 0;
    unload();
}

namespace {

// The main window's flows open new instances; each goes when it has closed.
template <class F>
F* nuovaFinestra() {
    // The pointer is not kept by the callers below: the window owns itself, and the attribute
    // frees it on closing.
    auto* f = new F;
    f->setAttribute(Qt::WA_DeleteOnClose);
    return f;
}

}  // namespace

// The menu asks for a modal window, while the "Indietro" button of step 2 asks for a modeless one.
void apriPassoUno(bool modale) { nuovaFinestra<frm_2_NuovaPratica>()->show(modale ? ui::vbModal : ui::vbModeless); }

void apriPassoDue() { nuovaFinestra<frm_3_NuovaPratica_2>()->show(ui::vbModal); }

void mnuNuovaPratica_Click() {
    Globali& g = globali();
    if (BancoDiLavoro* banco = bancoAperto()) {
        ui::msgBox(QStringLiteral("La pratica ") + QString::number(g.idPraticaCorrente) + QStringLiteral(" è aperta.") +
                       QStringLiteral("\r") + QStringLiteral("Chiuderla per crearne una nuova."),
                   ui::vbExclamation);
        funzioniGUI::CentraForm(banco->finestra());
        banco->finestra().raise();
        ui::activate(&banco->finestra());
        return;
    }
    // Under this edition the first step can be skipped because Form_Load of step 2 sets the base
    // form's key itself.
    if (g.nomeApplicazione == QLatin1String("Pirel Zodu"))
        apriPassoDue();
    else
        apriPassoUno(true);
}
