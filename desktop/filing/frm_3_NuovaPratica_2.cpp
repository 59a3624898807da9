/*
 * Runs the second step of the wizard, which gathers the heading data of a filing: the company, its
 * legal form, tax code, REA number and chamber, the signatory and his capacity. The constructor
 * builds the controls and then wires their events; Form_Load reads the base form chosen in the
 * first step and fills the lists that depend on it. A company arrives either from the drop-down
 * list or from the registry, and both ways end in mostraImpresa, which writes the boxes. Text
 * boxes carry the values that are checked, and the lists beside or over them copy their choice
 * into them. The flag mostraScelta_ keeps a selection made by the code from being treated as one
 * made by the user.
 */
#include "desktop/filing/frm_3_NuovaPratica_2.h"

#include "core/common/Globali.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "desktop/filing/Anagrafiche.h"
#include "desktop/filing/PassiNuovaPratica.h"
#include "desktop/filing/ServiziPratica.h"
#include "desktop/framework/funzioniGUI.h"
#include "platform/ui/Look.h"
#include "platform/vb/Errore.h"
#include "platform/win/Processi.h"

#include <utility>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QUrl>
#include <QVBoxLayout>

// Both the first filling of the list in Form_Load and the lookup in codiceCambiato use this query,
// so a code typed by hand is sought among the same legal forms that the list offers.
const QString frm_3_NuovaPratica_2::kQueryFormeGiuridiche =
    QStringLiteral("SELECT * FROM TABELLA_FGO UNION SELECT * FROM TABELLA_FGS ORDER BY DESCRIZIONE");

namespace {

// CaricaQualita appends this entry itself, after those read from the tables. It is recognised
// later by its position, indiceAltro, not by its text.
const QString kAltro = QStringLiteral("ALTRO PREVISTO DALLA VIGENTE NORMATIVA");
const QString kDittaIndividuale = QStringLiteral("DITTA INDIVIDUALE");

void nominaPasso2(ui::Control* c, const char* nome) { c->setName(QString::fromLatin1(nome)); }

ui::Label* etichettaPasso2(QWidget* genitore, const char* nome, const char* testo) {
    auto* l = new ui::Label(genitore, QString::fromUtf8(testo));
    nominaPasso2(l, nome);
    return l;
}

dao::Database& dbPasso2() {
    // A missing connection becomes an exception here, so the callers can use the reference without
    // testing it.
    if (!globali().dbZelvo) throw vb::Errore(vb::err::OggettoNonImpostato);
    return *globali().dbZelvo;
}

// The focused control shows an empty value (the code box keeps the focus
// otherwise).
bool fuocoSuValoreVuoto(ui::Form& f) {
    ui::Control* c = f.activeControl();
    // A form without a focused control counts as empty too, which tells codiceLasciato not to pull
    // the focus back.
    return !c || c->defaultValue().toText().isEmpty();
}

}  // namespace

// The controls must exist before collegaEventi attaches handlers to them. Building first also
// means that the initial values, such as the preset signature mode, are set while no handler of
// this form is listening. Database access waits until the form loads.
frm_3_NuovaPratica_2::frm_3_NuovaPratica_2() : ui::Form(QStringLiteral("frm_3_NuovaPratica_2")) {
    costruisci();
    collegaEventi();
    onLoad = [this] { Form_Load(); };
}

frm_3_NuovaPratica_2::~frm_3_NuovaPratica_2() = default;

// The indices of the control arrays are fixed names used all over the class, not a sequence. In
// txt, 0 is the subject's name, 1 the tax code, 34 the REA number, 8 the text shown in place of a
// legal form, 9 the capacity that gets checked, 2 to 6 the reference protocol and 7 the local
// notes. The counter r only gives the grid row, so rows can be moved without touching the indices.
void frm_3_NuovaPratica_2::costruisci() {
    setCaption(QStringLiteral("(3) Nuova pratica"));
    funzioniGUI::aiutoConF1(*this, [this] { return FileHelp(); });
    auto* radice = new QVBoxLayout(body());

    lblAvviso.add(0, new ui::Label(body(),
                                   QStringLiteral("Questa pratica può essere predisposta e inviata alla Camera di Commercio con la "
                                                  "nuova piattaforma web Tolmar, resa disponibile di recente dal sistema "
                                                  "camerale: si invita ad utilizzarla.")));
    lblAvviso(0).setWordWrap(true);
    lblAvviso.add(1, new ui::Label(body(), QStringLiteral("Link di accesso: ") + QUrl(IndirizzoTolmar()).host()));
    lblAvviso(1).setToolTipText(QStringLiteral("Fai click per aprire sito"));
    lblAvviso(1).setForeColor(ui::vbBlue);
    // Both notices start hidden; Form_Load shows them for base form TA alone.
    for (ui::Label* l : lblAvviso.items()) {
        l->setVisible(false);
        radice->addWidget(l);
    }

    fra2 = new ui::Frame(body(), QStringLiteral("Inserire i dati di intestazione dei modelli della pratica"));
    nominaPasso2(fra2, "fra2");
    radice->addWidget(fra2);
    auto* g = new QGridLayout(fra2);
    int r = 0;
    const auto disabilitata = [](ui::Label* l) {
        l->setEnabled(false);
        return l;
    };

    // Subject's name.
    lbl2.add(0, new ui::Label(fra2, QStringLiteral("Denominazione ...........................")));
    disabilitata(&lbl2(0));
    g->addWidget(&lbl2(0), r, 0);
    txt.add(0, new ui::TextBox(fra2));
    txt(0).setMaxLength(65);
    txt(0).setLocked(true);
    cmbImprese = new ui::ComboBox(fra2, ui::vbComboDropDownList);
    nominaPasso2(cmbImprese, "cmbImprese");
    g->addWidget(&txt(0), r, 1, 1, 4);
    // The list takes the same cells as the name box. Form_Load decides which is seen: the list for
    // the ordinary base forms, the box for TA.
    g->addWidget(cmbImprese, r, 1, 1, 4);
    cmdImprese.add(0, new ui::CommandButton(fra2, QStringLiteral("Anagrafica I&mprese")));
    g->addWidget(&cmdImprese(0), r, 5);
    ++r;
    lblElencoImprese = new ui::Label(fra2);
    nominaPasso2(lblElencoImprese, "lblElencoImprese");
    lblElencoImprese->setWordWrap(true);
    lblElencoImprese->setForeColor(0x000080);
    lblElencoImprese->setVisible(false);
    g->addWidget(lblElencoImprese, r, 1, 1, 5);
    ++r;
    for (int i = 0; i < 3; ++i, ++r) {
        denomina.add(i, new ui::TextBox(fra2));
        denomina(i).setLocked(true);
        g->addWidget(&denomina(i), r, 1, 1, 4);
    }

    // Legal form.
    lbl3 = disabilitata(etichettaPasso2(fra2, "lbl3", "Forma giuridica ............................"));
    g->addWidget(lbl3, r, 0);
    txtFormaG = new ui::TextBox(fra2);
    nominaPasso2(txtFormaG, "txtFormaG");
    txtFormaG->setLocked(true);
    txtFormaG->setMaxLength(2);
    CmbFormaG = new ui::ComboBox(fra2, ui::vbComboDropDownList);
    nominaPasso2(CmbFormaG, "CmbFormaG");
    CmbFormaG->setEnabled(false);
    // Lies over the cells of the legal form's code and list. mostraImpresa shows either this box
    // or that pair, according to whether the company has a code.
    txt.add(8, new ui::TextBox(fra2));
    txt(8).setLocked(true);
    txt(8).setVisible(false);
    g->addWidget(txtFormaG, r, 1);
    g->addWidget(CmbFormaG, r, 2, 1, 3);
    g->addWidget(&txt(8), r, 1, 1, 4);
    ++r;

    // Tax code, REA number and chamber.
    lbl4 = disabilitata(etichettaPasso2(fra2, "lbl4", "Codice fiscale ..............................."));
    g->addWidget(lbl4, r, 0);
    txt.add(1, new ui::TextBox(fra2));
    txt(1).setMaxLength(16);
    txt(1).setLocked(true);
    g->addWidget(&txt(1), r, 1, 1, 2);
    ++r;
    lbl.add(125, new ui::Label(fra2, QStringLiteral("Nr. R.E.A. .....................................")));
    disabilitata(&lbl(125));
    g->addWidget(&lbl(125), r, 0);
    txt.add(34, new ui::TextBox(fra2));
    txt(34).setMaxLength(7);
    txt(34).setLocked(true);
    // Over two columns, as the tax code, so that seven digits show whole.
    g->addWidget(&txt(34), r, 1, 1, 2);
    ++r;
    lbl7 = disabilitata(etichettaPasso2(fra2, "lbl7", "Posizione (sigla pv) ......................"));
    g->addWidget(lbl7, r, 0);
    txtCCIAAdi = new ui::TextBox(fra2);
    nominaPasso2(txtCCIAAdi, "txtCCIAAdi");
    txtCCIAAdi->setMaxLength(2);
    txtCCIAAdi->setLocked(true);
    CmbCCIAAdi = new ui::ComboBox(fra2, ui::vbComboDropDownList);
    nominaPasso2(CmbCCIAAdi, "CmbCCIAAdi");
    // Box and list of the chamber start closed to the user, since the code normally comes with the
    // company. OptTA_Click opens them when neither party is registered.
    CmbCCIAAdi->setEnabled(false);
    g->addWidget(txtCCIAAdi, r, 1);
    g->addWidget(CmbCCIAAdi, r, 2, 1, 3);
    ++r;

    // Signatory and capacity.
    lbl5 = etichettaPasso2(fra2, "lbl5", "Il sottoscritto ...............................");
    g->addWidget(lbl5, r, 0);
    CmbAnagrafica = new ui::ComboBox(fra2, ui::vbComboDropDown);
    nominaPasso2(CmbAnagrafica, "CmbAnagrafica");
    g->addWidget(CmbAnagrafica, r, 1, 1, 4);
    Cmd.add(1, new ui::CommandButton(fra2, QStringLiteral("Anagrafica &Persone")));
    g->addWidget(&Cmd(1), r, 5);
    ui::setTabAfterFields({&Cmd(1)});
    ++r;
    lbl6 = etichettaPasso2(fra2, "lbl6", "In qualità di ..................................");
    g->addWidget(lbl6, r, 0);
    cmbqualita = new ui::ComboBox(fra2, ui::vbComboDropDownList);
    nominaPasso2(cmbqualita, "cmbqualita");
    g->addWidget(cmbqualita, r, 1, 1, 4);
    ++r;
    txtQualitaAltro = new ui::TextBox(fra2);
    nominaPasso2(txtQualitaAltro, "txtQualitaAltro");
    txtQualitaAltro->setMaxLength(65);
    txtQualitaAltro->setEnabled(false);
    txtQualitaAltro->setBackColor(ui::vbButtonFace);
    g->addWidget(txtQualitaAltro, r, 1, 1, 4);
    // Never shown and not placed in the grid: it holds the final capacity, whether picked from the
    // list or typed as free text, so that the mandatory check has one place to look.
    txt.add(9, new ui::TextBox(fra2));
    txt(9).setMaxLength(65);
    txt(9).setVisible(false);
    ++r;

    // Reference protocol.
    Label1 = etichettaPasso2(fra2, "Label1", "Num. Protocollo di riferimento");
    Label2 = etichettaPasso2(fra2, "Label2", "(per pratiche di rettifica)");
    auto* protocollo = new QVBoxLayout;
    protocollo->addWidget(Label1);
    protocollo->addWidget(Label2);
    g->addLayout(protocollo, r, 0, 2, 1);
    const char* colonne[] = {"PV", "AA/RI", "ANNO", "NUMERO"};
    for (int i = 0; i < 4; ++i) {
        lbl10.add(i, new ui::Label(fra2, QString::fromLatin1(colonne[i])));
        g->addWidget(&lbl10(i), r, 1 + i);
    }
    ++r;
    auto* pv = new QGridLayout;
    txt.add(2, new ui::TextBox(fra2));
    txt(2).setMaxLength(2);
    cmb.add(2, new ui::DBCombo(fra2, ui::vbComboDropDownList));
    cmb(2).setListField(QStringLiteral("CODICE"));
    cmb(2).setBoundColumn(QStringLiteral("CODICE"));
    // The code box and its list share one cell, and the list's click handler copies the choice
    // into the box. The pair for AA/RI works in the same way.
    pv->addWidget(&txt(2), 0, 0);
    pv->addWidget(&cmb(2), 0, 0);
    g->addLayout(pv, r, 1);
    auto* riaa = new QGridLayout;
    txt.add(3, new ui::TextBox(fra2));
    txt(3).setMaxLength(2);
    Combo2 = new ui::ComboBox(fra2, ui::vbComboDropDownList);
    nominaPasso2(Combo2, "Combo2");
    Combo2->addItem(QStringLiteral("AA"));
    Combo2->addItem(QStringLiteral("RI"));
    riaa->addWidget(&txt(3), 0, 0);
    riaa->addWidget(Combo2, 0, 0);
    g->addLayout(riaa, r, 2);
    txt.add(4, new ui::TextBox(fra2));
    txt(4).setMaxLength(4);
    g->addWidget(&txt(4), r, 3);
    txt.add(5, new ui::TextBox(fra2));
    txt(5).setMaxLength(9);
    g->addWidget(&txt(5), r, 4);
    txt.add(6, new ui::TextBox(fra2));
    txt(6).setMaxLength(3);
    txt(6).setText(QStringLiteral("PRA"));
    g->addWidget(&txt(6), r, 5);
    ++r;

    // Local notes.
    lbl9 = etichettaPasso2(fra2, "lbl9", "Annotazioni (ad uso locale)");
    g->addWidget(lbl9, r, 0);
    txt.add(7, new ui::TextBox(fra2, true));
    txt(7).setMaxLength(100);
    g->addWidget(&txt(7), r, 1, 2, 5);
    r += 2;

    // Signature mode (not shown).
    Frame1 = new ui::Frame(fra2, QStringLiteral("Modalità di presentazione:"));
    nominaPasso2(Frame1, "Frame1");
    auto* firma = new QHBoxLayout(Frame1);
    optSIFirma = new ui::OptionButton(Frame1, QStringLiteral("Con firma digitale"));
    nominaPasso2(optSIFirma, "optSIFirma");
    optNOFirma = new ui::OptionButton(Frame1, QStringLiteral("Senza firma digitale"));
    nominaPasso2(optNOFirma, "optNOFirma");
    firma->addWidget(optSIFirma);
    firma->addWidget(optNOFirma);
    // The frame is hidden, so the user cannot make this choice. Without the preset,
    // ControllaCampiObbligatori would report the mode of presentation as missing with no way to
    // supply it.
    optSIFirma->setValue(true);
    Frame1->setVisible(false);
    g->addWidget(Frame1, r++, 0, 1, 6);

    // The parties of a transfer of a business.
    frTA = new ui::Frame(fra2);
    nominaPasso2(frTA, "frTA");
    auto* ta = new QGridLayout(frTA);
    const char* condizioni[] = {"il cedente è iscritto al R.I.", "solo il cessionario è iscritto", "nessuno è iscritto "};
    const char* istruzioni[] = {"selezionare l'impresa del cedente", "selezionare l'impresa del cessionario",
                                "inserire i dati dell'anagrafica del cedente"};
    for (int i = 0; i < 3; ++i) {
        ta->addWidget(new ui::Label(frTA, QStringLiteral("Se ")), i, 0);
        OptTA.add(i, new ui::OptionButton(frTA, QString::fromUtf8(condizioni[i])));
        ta->addWidget(&OptTA(i), i, 1);
        ta->addWidget(new ui::Label(frTA, QString::fromUtf8(istruzioni[i])), i, 2);
    }
    cmdImprese.add(1, new ui::CommandButton(frTA, QStringLiteral("Anagrafica I&mprese")));
    // Both registry buttons of this frame stay off until OptTA_Click knows which party has to be
    // entered.
    cmdImprese(1).setEnabled(false);
    ta->addWidget(&cmdImprese(1), 0, 3, 2, 1);
    Cmd.add(0, new ui::CommandButton(frTA, QStringLiteral("Anagrafica &Persone")));
    Cmd(0).setEnabled(false);
    ta->addWidget(&Cmd(0), 2, 3);
    frTA->setVisible(false);
    g->addWidget(frTA, r++, 0, 1, 6);

    ChkTANessunIscr = new ui::CheckBox(fra2);
    nominaPasso2(ChkTANessunIscr, "ChkTANessunIscr");
    ChkTANessunIscr->setVisible(false);
    TxtIDImpresa = new ui::TextBox(fra2);
    nominaPasso2(TxtIDImpresa, "TxtIDImpresa");
    TxtIDImpresa->setVisible(false);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    cmd1 = new ui::CommandButton(body(), QStringLiteral("A&nnulla"));
    nominaPasso2(cmd1, "cmd1");
    cmd2 = new ui::CommandButton(body(), QStringLiteral("< &Indietro"));
    nominaPasso2(cmd2, "cmd2");
    cmd3 = new ui::CommandButton(body(), QStringLiteral("&Avanti >"));
    nominaPasso2(cmd3, "cmd3");
    pulsanti->addWidget(cmd1);
    pulsanti->addWidget(cmd2);
    pulsanti->addWidget(cmd3);
    radice->addLayout(pulsanti);
    moveTwips(leftTwips(), topTwips(), 11000, 9000);
}

void frm_3_NuovaPratica_2::collegaEventi() {
    using namespace commonControlloInput;
    cmd1->onClick = [this] { cmd1_Click(); };
    cmd2->onClick = [this] { cmd2_Click(); };
    cmd3->onClick = [this] { cmd3_Click(); };
    cmbImprese->onClick = [this] { cmbImprese_Click(); };
    cmbImprese->onKeyPress = [](int& k) { FiltroPassaCaratteri(k); };
    // Row 0 of the list is blank, so an index below 1 means that no company is selected; the tax
    // code and REA number of an earlier one must not stay behind. This is why a company taken from
    // the registry also has to be selected in the list, which mostraImpresaNellElenco does.
    cmbImprese->onLostFocus = [this] {
        if (cmbImprese->listIndex() < 1) {
            txt(34).setText(QString());
            txt(1).setText(QString());
        }
    };
    cmdImprese.handle(&ui::CommandButton::onClick, [this](int i) { cmdImprese_Click(i); });
    Cmd.handle(&ui::CommandButton::onClick, [this](int i) { Cmd_Click(i); });
    cmbqualita->onClick = [this] { cmbqualita_Click(); };
    // The configuration's signatory, chosen in place of another, signs in the
    // capacity the configuration gives him.
    CmbAnagrafica->onClick = [this] {
        // exchange stores the new name and hands back the previous one in a single step, so the
        // comparison below always sees the name that was there before this click.
        const QString prima = std::exchange(sottoscrittoScelto_, CmbAnagrafica->text());
        QString qualita, altro;
        // Picking the same name again, ignoring case and outer spaces, changes nothing, so a
        // capacity the user has set by hand survives. The configuration is consulted only when the
        // name really differs.
        if (prima.trimmed().compare(sottoscrittoScelto_.trimmed(), Qt::CaseInsensitive) == 0 ||
            !ServiziPratica::qualitaDelSottoscrittoConfigurato(CmbAnagrafica->text(), qualita, altro))
            return;
        commonCombo::SelezionaDescrizioneCombo(*cmbqualita, qualita);
        // The box is enabled only while the "ALTRO" entry is selected, so the free text is written
        // just when the capacity calls for it.
        if (txtQualitaAltro->enabled()) txtQualitaAltro->setText(altro);
    };
    txtQualitaAltro->onChange = [this] { txt(9).setText(txtQualitaAltro->text()); };
    txtQualitaAltro->onKeyPress = [](int& k) { FiltroPassaCaratteri(k); };
    OptTA.handle(&ui::OptionButton::onClick, [this](int i) { OptTA_Click(i); });

    // The text boxes: year and number take digits, the others capitals.
    txt.handle(&ui::TextBox::onKeyPress, [](int i, int& k) {
        if (i == 4 || i == 5)
            FiltroPassaNumeri(k);
        else
            FiltroPassaCaratteri(k);
    });
    // Leaving a box cleans its text once more, because the key filters act on single key presses
    // while text can also be set by other means, such as a choice from a list.
    txt.handle(&ui::TextBox::onLostFocus, [this](int i) {
        QString testo = txt(i).text();
        if (i == 4 || i == 5) {
            txt(i).setText(ControllaNumerico(testo));
        } else {
            QString messaggio;
            txt(i).setText(trasformaTesto(testo, messaggio, false));
        }
    });

    // The code pairs of the chamber and of the legal form.
    txtCCIAAdi->onKeyPress = [](int& k) { FiltroPassaLettere(k); };
    txtFormaG->onKeyPress = [](int& k) { FiltroPassaLettere(k); };
    // The two handlers share the work: codiceCambiato follows each change and looks up complete
    // codes, while codiceLasciato judges what is left when the user moves on.
    txtCCIAAdi->onChange = [this] { codiceCambiato(*txtCCIAAdi, true); };
    txtFormaG->onChange = [this] { codiceCambiato(*txtFormaG, false); };
    txtCCIAAdi->onLostFocus = [this] { codiceLasciato(*txtCCIAAdi, *CmbCCIAAdi, true); };
    txtFormaG->onLostFocus = [this] { codiceLasciato(*txtFormaG, *CmbFormaG, false); };
    CmbCCIAAdi->onClick = [this] {
        // While the list is disabled the code belongs to the company shown, and a selection made
        // by the code in the list is not written back over it.
        if (CmbCCIAAdi->enabled()) txtCCIAAdi->setText(commonCombo::GetCodiceCombo(*CmbCCIAAdi));
    };
    CmbFormaG->onClick = [this] { txtFormaG->setText(commonCombo::GetCodiceCombo(*CmbFormaG)); };

    // The protocol's lists.
    Combo2->onClick = [this] { txt(3).setText(Combo2->text()); };
    Combo2->onKeyDown = [this](int& k, int) {
        if (k == ui::vbKeyDelete || k == ui::vbKeySpace) Combo2->setListIndex(-1);
    };
    cmb.handle(&ui::DBCombo::onClick, [this](int i, int) {
        if (i == 2) txt(2).setText(cmb(2).text());
    });
    cmb.handle(&ui::DBCombo::onKeyDown, [this](int i, int& k, int) {
        if (i == 2 && (k == ui::vbKeyDelete || k == ui::vbKeySpace)) {
            // Both the list and the box are emptied, since the box is what holds the protocol's
            // value.
            cmb(2).setBoundText(QString());
            txt(2).setText(QString());
        }
    });
    lblAvviso.handle(&ui::Label::onClick, [](int i) {
        if (i == 1) win::openDocument(IndirizzoTolmar());
    });
}

// The order matters: the base form's code is read first because the company list and the layout
// depend on it, and the capacities are loaded before the configured one is selected among them.
void frm_3_NuovaPratica_2::Form_Load() {
    Globali& g = globali();
    pratica = std::make_shared<newZelvoDll3::Pratica>();
    // This edition comes here without passing through the first step, so the key has to be set
    // before the query below uses it.
    if (g.nomeApplicazione == QLatin1String("Pirel Zodu")) g.idTipoModuloNuovaPratica = 14;
    {
        auto rs = dbPasso2().openRecordset(QStringLiteral("SELECT * FROM X_TipiModulo WHERE id_modulo = ?"),
                                           dao::Params{vb::Variant::integer(g.idTipoModuloNuovaPratica)},
                                           dao::dbOpenSnapshot);
        // When no row has the key, codiceModuloBase and the plain caption stay as they were, and
        // none of the cases tied to a particular form applies.
        if (!rs->eof()) {
            codiceModuloBase = rs->value(QStringLiteral("sigla")).toText();
            setCaption(QStringLiteral("(3) Nuova pratica") + QStringLiteral(" - Modulo base ") + codiceModuloBase +
                       QStringLiteral(" (") + rs->value(QStringLiteral("nome")).toText() + QStringLiteral(")"));
        }
    }
    const QString codice = codiceModuloBase.toUpper();
    // For this base form the REA number is greyed out, and mostraImpresa in turn empties it after
    // loading a company.
    if (codice == QLatin1String("S1")) {
        lbl7->setEnabled(false);
        lbl(125).setEnabled(false);
        txt(8).setEnabled(false);
        txt(34).setEnabled(false);
    } else if (codice == QLatin1String("TA")) {
        for (ui::Label* l : lblAvviso.items()) l->setVisible(true);
    }

    CaricaImprese(0);
    CaricaSottoscrittori(0);
    CaricaQualita();

    // The lists of provinces and legal forms; a failure leaves them empty.
    try {
        ui::DataRows province;
        province.fields = QStringList{QStringLiteral("CODICE")};
        auto rs = dbPasso2().openRecordset(QStringLiteral("SELECT CODICE FROM TABELLA_PRV ORDER BY DESCRIZIONE"),
                                           dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext()) province.rows << QList<vb::Variant>{rs->value(QStringLiteral("CODICE"))};
        cmb(2).setRows(province);
    } catch (const std::exception&) {
    }
    try {
        commonCombo::CaricaComboLookup(*CmbCCIAAdi, QStringLiteral("TABELLA_PRV"), QStringLiteral("CODICE"),
                                       QStringLiteral("DESCRIZIONE"), txtCCIAAdi->text(), false);
        commonCombo::CaricaCombo(*CmbFormaG, kQueryFormeGiuridiche, QStringLiteral("DESCRIZIONE"),
                                 QStringLiteral("CODICE"), txtFormaG->text(), false);
    } catch (const std::exception&) {
    }
    funzioniGUI::ImpostaCarattereForm(*this, QStringLiteral("Tahoma"));

    // With TA the company comes through the buttons of frTA, so the list and its own button give
    // way to the bare name box. Hiding the list also makes mostraImpresaNellElenco return without
    // doing anything.
    if (codice == QLatin1String("TA")) {
        frTA->setVisible(true);
        cmdImprese(0).setVisible(false);
        cmbImprese->setVisible(false);
        txt(0).setBorderStyle(1);
    } else {
        cmbImprese->setVisible(true);
        txt(0).setBorderStyle(0);
        cmbImprese->raise();
    }

    commonCombo::SelezionaDescrizioneCombo(*cmbqualita, g.cfgQualitaDi);
    // The free text is set after the list entry has been selected, because selecting an ordinary
    // capacity empties this box.
    if (g.cfgQualitaDi.contains(QLatin1String("ALTRO"), Qt::CaseInsensitive))
        txtQualitaAltro->setText(g.cfgQualitaDiAltro);
    CmbAnagrafica->setText(g.cfgDenominazione);
    // Recording the configured name as already chosen means that picking it again from the list is
    // no change and leaves the capacity alone.
    sottoscrittoScelto_ = g.cfgDenominazione;
}

// The base form's code decides first. S5 lists only companies that are not individual firms, I1
// only individual firms, and UL lists them all. A code not named here falls through to the last
// line, where the subject chosen in step 1 decides. The code is compared in capitals, which is why
// the literals are written that way.
QString frm_3_NuovaPratica_2::queryImprese() const {
    const QString codice = codiceModuloBase.toUpper();
    const QString individuali =
        QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE where impresaIndividuale = true ORDER BY denominazione1");
    const QString tutte = QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE ORDER BY denominazione1");
    static const QStringList societa = {QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3"),
                                        QStringLiteral("S5"), QStringLiteral("S6"), QStringLiteral("S"),
                                        QStringLiteral("B")};
    if (societa.contains(codice))
        return QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE where impresaIndividuale = false ORDER BY denominazione1");
    if (codice == QLatin1String("I1") || codice == QLatin1String("I2")) return individuali;
    // Form R selects by legal form instead of the individual-firm flag: only the codes held in
    // TABELLA_FGS qualify.
    if (codice == QLatin1String("R"))
        return QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE where codiceFormaGiuridica in (select CODICE from "
                              "TABELLA_FGS) ORDER BY denominazione1");
    if (codice == QLatin1String("UL") || codice == QLatin1String("INTERCALARE P") || codice == QLatin1String("CF"))
        return tutte;
    return globali().testoImprenditore == QLatin1String("Imprenditore") ? individuali : tutte;
}

// Row 0 is blank and carries id 0, so the rest of the class takes an index below 1 as no company.
// An idImpresa of 0 reloads the list without selecting anything; a positive one is selected if the
// query for this base form returns it.
void frm_3_NuovaPratica_2::CaricaImprese(long idImpresa) {
    cmbImprese->clear();
    cmbImprese->addItem(QString());
    cmbImprese->setItemData(0, 0);
    int daScegliere = -1;
    auto rs = dbPasso2().openRecordset(queryImprese(), dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const long id = rs->value(QStringLiteral("IDImpresa")).toLong();
        cmbImprese->addItem(rs->value(QStringLiteral("Denominazione1")).toText());
        // newIndex is the place of the item just added, which keeps each id tied to its own name.
        cmbImprese->setItemData(cmbImprese->newIndex(), id);
        if (idImpresa > 0 && id == idImpresa) daScegliere = cmbImprese->newIndex();
    }
    // Selection waits until the loop has ended, so a click handler set off by it finds the list
    // complete.
    if (daScegliere >= 0) cmbImprese->setListIndex(daScegliere);
    // Form R lists the subjects of the REA alone: a company is not there.
    if (codiceModuloBase.toUpper() == QLatin1String("R")) {
        QString nota = QStringLiteral("Il modello R elenca solo i soggetti con forma giuridica di impresa individuale, "
                                      "associazione, fondazione, ente o comunione ereditaria: per l'attività di una società "
                                      "scegliere il modello base S5.");
        // Fewer than two entries means that only the blank row is there.
        if (cmbImprese->listCount() < 2)
            nota += QStringLiteral(" Nessun soggetto di questo tipo è in anagrafica: aggiungerlo con \"Anagrafica Imprese\".");
        lblElencoImprese->setCaption(nota);
    }
    lblElencoImprese->setVisible(codiceModuloBase.toUpper() == QLatin1String("R"));
}

void frm_3_NuovaPratica_2::CaricaSottoscrittori(long idPersona) {
    ServiziPratica::caricaComboPersone(*CmbAnagrafica, dbPasso2(), idPersona);
}

// Descriptions are gathered in a local list before any reaches the combo. If TABELLA_FIR fails
// halfway, the rows already read are dropped and the union of three other tables is tried. If that
// fails as well, the user still has the blank row and the "ALTRO" entry.
void frm_3_NuovaPratica_2::CaricaQualita() {
    cmbqualita->clear();
    cmbqualita->addItem(QString());
    QStringList descrizioni;
    try {
        auto rs = dbPasso2().openRecordset(QStringLiteral("SELECT  DESCRIZIONE FROM TABELLA_FIR"), dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext()) descrizioni << rs->value(QStringLiteral("DESCRIZIONE")).toText();
    } catch (const std::exception&) {
        descrizioni.clear();
        try {
            auto rs = dbPasso2().openRecordset(
                QStringLiteral("SELECT  DESCRIZIONE FROM TABELLA_CAT  UNION SELECT DESCRIZIONE FROM TABELLA_CAS UNION  "
                               "SELECT DESCRIZIONE FROM TABELLA_CAM "),
                dao::dbOpenSnapshot);
            for (; !rs->eof(); rs->moveNext()) descrizioni << rs->value(QStringLiteral("DESCRIZIONE")).toText();
        } catch (const std::exception&) {
        }
    }
    for (const QString& d : descrizioni) cmbqualita->addItem(d);
    cmbqualita->addItem(kAltro);
    // Must be taken right after the entry is added; cmbqualita_Click compares the selected index
    // with it.
    indiceAltro = cmbqualita->newIndex();
}

void frm_3_NuovaPratica_2::cmbqualita_Click() {
    if (cmbqualita->listIndex() != indiceAltro) {
        // Emptying the free text comes before txt(9) is written, because that box's onChange
        // copies its content into txt(9). In the opposite order the capacity just chosen would be
        // wiped out.
        txtQualitaAltro->setText(QString());
        txtQualitaAltro->setEnabled(false);
        txtQualitaAltro->setBackColor(ui::vbButtonFace);
        txt(9).setText(cmbqualita->text());
    } else {
        // Starts empty, so the mandatory check reports the capacity until the user types one; each
        // change then arrives through onChange.
        txt(9).setText(QString());
        txtQualitaAltro->setEnabled(true);
        txtQualitaAltro->setBackColor(ui::vbWindowBackground);
    }
}

// Returns false and leaves the boxes as they are when the id is not found. Coming from the list,
// the caller has already emptied them; coming from the registry, they are emptied here, after the
// row is known to exist.
bool frm_3_NuovaPratica_2::mostraImpresa(long idImpresa, bool dallElenco) {
    auto rs = dbPasso2().openRecordset(
        QStringLiteral("SELECT ANAGRAFICA_IMPRESE.*, TABELLA_PRV.CODICE AS codicePRV FROM ANAGRAFICA_IMPRESE "
                       "LEFT JOIN TABELLA_PRV ON ANAGRAFICA_IMPRESE.CCIAAdi = TABELLA_PRV.CODICE "
                       "WHERE ANAGRAFICA_IMPRESE.IDImpresa = ?"),
        dao::Params{vb::Variant(idImpresa)}, dao::dbOpenSnapshot);
    if (rs->eof()) return false;
    if (!dallElenco) {
        for (ui::TextBox* t : {&txt(0), &txt(1), &txt(34), &txt(8), txtCCIAAdi, txtFormaG}) t->setText(QString());
    }
    const QString forma = rs->value(QStringLiteral("codiceFormaGiuridica")).toText();
    // A company without a legal form code is shown as an individual firm: the fixed text replaces
    // the code and its list. Hiding txtFormaG also exempts it from the mandatory check, which
    // counts only a visible box. With a code present the opposite holds, and the text change
    // brings the list into line through codiceCambiato.
    if (!forma.isEmpty()) {
        txtFormaG->setText(forma);
        txtFormaG->setVisible(true);
        CmbFormaG->setVisible(true);
        txt(8).setText(QString());
        txt(8).setVisible(false);
    } else {
        txt(8).setText(kDittaIndividuale);
        txt(8).setVisible(true);
        txtFormaG->setVisible(false);
        CmbFormaG->setVisible(false);
    }
    txt(0).setText(dallElenco ? cmbImprese->text() : rs->value(QStringLiteral("Denominazione1")).toText());
    const QString rea = rs->value(QStringLiteral("numeroREA")).toText();
    // The REA number and the chamber are written only when the company has them; otherwise the
    // boxes keep the empty text set earlier.
    if (!rea.isEmpty()) txt(34).setText(rea);
    // From the list the company's own chamber code is taken (and checked);
    // through the registry only a code that the provinces table holds.
    const QString camera = dallElenco ? rs->value(QStringLiteral("CCIAAdi")).toText()
                                      : rs->value(QStringLiteral("codicePRV")).toText();
    if (!camera.isEmpty()) txtCCIAAdi->setText(camera);
    const QString codice = codiceModuloBase.toUpper();
    // These base forms go without a REA number, so the one just copied is taken out again. This
    // has to follow the assignment above.
    if (codice == QLatin1String("S1") || codice == QLatin1String("I1")) txt(34).setText(QString());
    txt(1).setText(rs->value(QStringLiteral("codiceFiscale")).toText());
    denomina(0).setText(rs->value(QStringLiteral("Denominazione2")).toText());
    denomina(1).setText(rs->value(QStringLiteral("Denominazione3")).toText());
    denomina(2).setText(rs->value(QStringLiteral("Denominazione4")).toText());
    return true;
}

void frm_3_NuovaPratica_2::cmbImprese_Click() {
    // While mostraImpresaNellElenco rebuilds the list, the company's data are already in the
    // boxes. Going on from here would empty them.
    if (mostraScelta_) return;
    const int i = cmbImprese->listIndex();
    idImpresaScelta = i < 0 ? 0 : cmbImprese->itemData(i);
    // The boxes are cleared before the test, so choosing the blank row removes the previous
    // company's data from them.
    for (ui::TextBox* t : {&txt(0), &txt(1), &txt(34), &txt(8), txtCCIAAdi, txtFormaG}) t->setText(QString());
    if (idImpresaScelta < 1) return;
    TxtIDImpresa->setText(QString::number(idImpresaScelta));
    mostraImpresa(idImpresaScelta, true);
}

void frm_3_NuovaPratica_2::CaricaDatiImpresa(long idImpresa) { mostraImpresa(idImpresa, false); }

// The company's data are loaded first, because mostraImpresaNellElenco may need the name in
// txt(0). Closing the registry without a choice, an id of 0 or less, leaves everything as it was.
void frm_3_NuovaPratica_2::cmdImprese_Click(int) {
    const long id = AnagraficheFiling::scegliImpresa(txt(0).text(), codiceModuloBase, false, nullptr, nullptr);
    if (id > 0) {
        CaricaDatiImpresa(id);
        TxtIDImpresa->setText(QString::number(id));
        idImpresaScelta = id;
        mostraImpresaNellElenco(id);
    }
}

void frm_3_NuovaPratica_2::mostraImpresaNellElenco(long idImpresa) {
    // The list lies over the name box: it shows the company chosen through the
    // registry (which may have just been added there), so that it reads the
    // name and leaving it keeps the company's data.
    if (!cmbImprese->visible()) return;
    mostraScelta_ = true;
    try {
        CaricaImprese(idImpresa);
        // The list is filtered by base form, so the company may be absent from it after the
        // reload. With form R, for example, one whose legal form is not in TABELLA_FGS would not
        // be returned. It is then added by hand with its name and id, and selected.
        if (cmbImprese->listIndex() < 1 || cmbImprese->itemData(cmbImprese->listIndex()) != idImpresa) {
            cmbImprese->addItem(txt(0).text());
            cmbImprese->setItemData(cmbImprese->newIndex(), idImpresa);
            cmbImprese->setListIndex(cmbImprese->newIndex());
        }
    } catch (...) {
        // The flag must fall on this path as well: left raised, it would make cmbImprese_Click
        // ignore the user's later choices.
        mostraScelta_ = false;
        throw;
    }
    mostraScelta_ = false;
}

// Used when neither party of the transfer is registered: a person takes the company's place. All
// the company's boxes are emptied first, even if the person is not found, and only the name and
// tax code are filled. Surname and given name are joined by a space into the name box.
void frm_3_NuovaPratica_2::CaricaDatiPersona(long idPersona) {
    for (ui::TextBox* t : {&txt(8), &txt(0), &txt(1), &txt(34), txtCCIAAdi, txtFormaG, &denomina(0), &denomina(1),
                           &denomina(2)})
        t->setText(QString());
    auto rs = dbPasso2().openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE WHERE idPersona = ?"),
                                       dao::Params{vb::Variant(idPersona)}, dao::dbOpenSnapshot);
    if (rs->eof()) return;
    txt(0).setText(rs->value(QStringLiteral("cognome")).toText() + QLatin1Char(' ') +
                   rs->value(QStringLiteral("nome")).toText());
    txt(1).setText(rs->value(QStringLiteral("codiceFiscale")).toText());
}

// Index 1 is the signatory's button, index 0 the one in frTA. The signatory list is reloaded even
// when nobody was picked, with 0 meaning that no one is to be selected; for the transferor, no
// choice means no change.
void frm_3_NuovaPratica_2::Cmd_Click(int Index) {
    if (Index == 1) {
        const long id = AnagraficheFiling::scegliPersona(CmbAnagrafica->text());
        CaricaSottoscrittori(id > 0 ? id : 0);
    } else if (Index == 0) {
        const long id = AnagraficheFiling::scegliPersona(txt(0).text());
        if (id > 0) CaricaDatiPersona(id);
    }
}

// Only index 2, nobody registered, lets the user enter the chamber by hand and opens the persons
// registry. With either of the other two the data come from the companies registry, so the chamber
// closes and the buttons swap.
void frm_3_NuovaPratica_2::OptTA_Click(int Index) {
    const bool nessuno = Index == 2;
    lbl2(0).setCaption(nessuno ? QStringLiteral("Cognome Nome") : QStringLiteral("Denominazione"));
    ChkTANessunIscr->setValue(nessuno ? ui::vbChecked : ui::vbUnchecked);
    lbl7->setEnabled(nessuno);
    txtCCIAAdi->setEnabled(nessuno);
    txtCCIAAdi->setLocked(!nessuno);
    CmbCCIAAdi->setEnabled(nessuno);
    cmdImprese(1).setEnabled(!nessuno);
    Cmd(0).setEnabled(nessuno);
}

// Runs at each change of a code box, typed or set by the program. "M" is still incomplete and
// returns at once; "MI" reloads the list and asks for the matching entry. If none is found the
// index stays below 1 and the box is emptied, which calls this handler again with empty text: it
// then clears the selection and returns, so the recursion ends there.
void frm_3_NuovaPratica_2::codiceCambiato(ui::TextBox& codice, bool camera) {
    const QString testo = codice.text();
    ui::ComboBox& lista = camera ? *CmbCCIAAdi : *CmbFormaG;
    if (testo.size() < 2) {
        if (testo.isEmpty()) lista.setListIndex(-1);
        return;
    }
    if (camera)
        commonCombo::CaricaComboLookup(lista, QStringLiteral("TABELLA_PRV"), QStringLiteral("CODICE"),
                                       QStringLiteral("DESCRIZIONE"), testo, true);
    else
        commonCombo::CaricaCombo(lista, kQueryFormeGiuridiche, QStringLiteral("DESCRIZIONE"), QStringLiteral("CODICE"),
                                 testo, true);
    if (lista.listIndex() < 1) codice.setText(QString());
}

void frm_3_NuovaPratica_2::codiceLasciato(ui::TextBox& codice, ui::ComboBox& lista, bool camera) {
    const QString testo = codice.text();
    const bool scelto = lista.listIndex() >= 1;
    // Three states are refused: a single character, a full code with no entry selected, and a
    // selection without a full code. The last can arise by shortening "MI" to "M", since
    // codiceCambiato leaves the list alone for one character.
    if (testo.size() == 1 || (testo.size() >= 2 && !scelto) || (testo.size() < 2 && scelto)) {
        ui::msgBox(camera ? QStringLiteral("Codice CCIAAdi inserito non Corretto!")
                          : QStringLiteral("Codice Forma Giuridica inserito non Corretto!"),
                   ui::vbInformation, QStringLiteral("Nuova Pratica"));
        codice.setText(QString());
        // The focus returns to the code box only if the control now focused holds some text, and
        // only if the box can take it. A user who has moved on to an empty field is left there.
        if (!fuocoSuValoreVuoto(*this) && codice.visible() && codice.enabled()) codice.takeFocus();
    }
    QString messaggio;
    codice.setText(commonControlloInput::trasformaTesto(codice.text(), messaggio, false));
}

// Gathers the names of all the missing fields before showing one message, so the user need not
// discover them one at a time. The outcome goes back through ok, which is true only when nothing
// was added to the list.
void frm_3_NuovaPratica_2::ControllaCampiObbligatori(const QString& codice, long tipo, bool& ok) {
    QString mancanti;
    auto manca = [&mancanti](const char* campo) { mancanti += QStringLiteral("\r") + QString::fromUtf8(campo); };
    if (codice == QLatin1String("B") || codice == QLatin1String("Intercalare P") || codice == QLatin1String("P")) {
        if (txt(34).text().isEmpty()) manca("N°Rea");
    }
    if (txtCCIAAdi->text().isEmpty()) manca("Posizione (sigla pv)");
    if (txt(0).text().isEmpty()) manca("Denominazione");
    if (txt(1).text().isEmpty()) {
        if (codice == QLatin1String("S1") || (codice == QLatin1String("R") && tipo == 1)) {
            // A company registered without a tax code may start without one.
            auto rs = dbPasso2().openRecordset(QStringLiteral("select * from ANAGRAFICA_IMPRESE where IDImpresa = ?"),
                                               dao::Params{vb::Variant(idImpresaScelta)}, dao::dbOpenSnapshot);
            // The exemption is read from the company's own record: with senzaCodiceFiscale set,
            // the empty tax code is not reported. For other base forms, and for R with a tipo
            // other than 1, an empty code is reported without this lookup.
            if (!rs->eof() && !ServiziPratica::vero(rs->value(QStringLiteral("senzaCodiceFiscale"))))
                manca("Codice fiscale");
        } else {
            manca("Codice fiscale");
        }
    }
    // The legal form is required only where the user can see it and use it. For a firm shown as
    // "DITTA INDIVIDUALE" the box is hidden and the test passes over it.
    if (txtFormaG->text().isEmpty() && txtFormaG->enabled() && txtFormaG->visible()) manca("Forma Giuridica");
    if (CmbAnagrafica->text().isEmpty()) manca("Sottoscritto");
    // Checks the collecting box instead of the list, so choosing "ALTRO" without typing a capacity
    // counts as missing.
    if (txt(9).text().isEmpty()) manca("Qualita di");
    if (!optSIFirma->value() && !optNOFirma->value()) manca("Modalità di presentazione");
    ok = mancanti.isEmpty();
    if (!ok)
        ui::msgBox(QStringLiteral("Mancano i seguenti campi obbligatori:") + QStringLiteral("\r") + mancanti +
                       QStringLiteral("\r\r") +
                       QStringLiteral("Richiama il tasto dell'anagrafica delle imprese e completa i dati mancanti."),
                   ui::vbInformation, ui::appTitle());
}

void frm_3_NuovaPratica_2::cmd1_Click() {
    // Cancelling drops the whole wizard: the key left by step 1 goes back to 0 and this window
    // gives up its share of the filing object.
    globali().idTipoModuloNuovaPratica = 0;
    pratica.reset();
    unload();
}

void frm_3_NuovaPratica_2::cmd2_Click() {
    pratica.reset();
    // This window closes before the first step opens. Step 1 comes back as a new instance, so it
    // starts from its first tab with nothing chosen, and the key of the form picked earlier stays
    // in the globals until another is chosen or the wizard is cancelled.
    unload();
    apriPassoUno(false);
}
