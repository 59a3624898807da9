// What the three INT P windows share, one table of cases over the change,
// appointment and single-page windows: the save's checks of panel 1 and of
// the declaration's tax code, the registry's persons and companies picked
// or matched while typed, the office's code list and duration, the other
// right, the INPS company code against the declaration, the preposto rule,
// a collaborator stored, a row added and left untyped; the places looked up
// and checked on leaving a municipality and on storing a family member, the
// rows not being edited left to themselves by the save, the share's amounts,
// the collaborator's detail after a load.

#include "desktop/forms/intp/frm_13_ModuloIntP.h"
#include "desktop/forms/intp/frm_13_ModuloIntP_modifica.h"
#include "desktop/forms/intp/frm_13_ModuloIntP_nomina.h"
#include "desktop/forms/intp/tests/PaginaSingola.h"
#include "core/common/commonCombo.h"
#include "desktop/framework/RicercheCodici.h"
#include "desktop/framework/frm_70_SelezionaOccorenza.h"
#include "desktop/registry/frm_19_PersoneFisiche.h"
#include "tests/support/UiTest.h"

#include <QTest>

#include <ostream>
#include <vector>

namespace provafinestre {

using provaintp::kCfBianchi;
using provaintp::kCfRossi;

const char* const kTitoloAC = "Riq. AC / INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO";

enum class Tipo { modifica, nomina, singola };

// One window and the names its controls of each role carry.
struct Finestra {
    Tipo tipo;
    const char* nome;
    const char* schede;  // the tab control
    int schedaAC;
    const char* dettaglioAC;  // the collaborator's detail frame
    const char* grigliaAC;
    // Panel 1's person: tax code, surname, name, birth date, sex, birth
    // state, province and municipality; the company's tax code.
    const char *codiceFiscale, *cognome, *nome1, *nascita, *sesso, *statoNascita, *provinciaNascita, *comuneNascita;
    const char* codiceFiscaleSocieta;
    // Panel 2: state, province, municipality, street.
    const char *statoDomicilio, *provinciaDomicilio, *comuneDomicilio, *via;
    // Panel AC: the declaration's tax code.
    const char* codiceFiscaleAC;
    // The artisan section, its tab, the family member's surname and place of
    // birth (state, province, municipality).
    const char* artigiani;
    int schedaArtigiani;
    const char *cognomeFamiliare, *statoFamiliare, *provinciaFamiliare, *comuneFamiliare;
    // The office's description box; panel 1's person registry button.
    const char* descrizioneCarica;
    const char* pulsantePersona;
};

const Finestra kModifica{Tipo::modifica, "Modifica", "SSTab",  9,        "Fra(9)",  "Grid(5)",  "txt(0)",
                         "txt(1)",       "txt(2)",   "Dtp(0)", "cmb1(0)", "txtStato(1)", "txtPrv(0)", "txt(37)",
                         "txt(46)",      "txtStato(2)", "txtPrv(1)", "txt(38)", "txt(8)", "txt(11)", "AB",
                         7,              "txt(23)",  "txtStato(5)", "txtPrv(3)", "txt(26)", "txt(39)", "CmdaggAnagrafica"};
const Finestra kNomina{Tipo::nomina, "Nomina", "SSTab",  9,        "Fra(2)",  "Grid(6)",  "txt(0)",
                       "txt(1)",     "txt(2)", "Dtp(0)", "cmb1(0)", "txtStato(1)", "txtPrv(0)", "txt(47)",
                       "txt(37)",    "txtStato(2)", "txtPrv(1)", "txt(48)", "txt(8)", "txt(18)", "AA",
                       8,            "txt(23)", "txtStato(5)", "txtPrv(3)", "txt(26)", "txt(40)", "cmdAggPersona"};
const Finestra kSingola{Tipo::singola, "PaginaSingola", "SSTab1", 3,        "Fra(9)",  "Grid(2)",  "txt(7)",
                        "txt(9)",      "txt(8)",        "Dtp(3)", "cmb1(1)", "txtStato(2)", "txtPrv(0)", "txt(20)",
                        "txt(19)",     "txtStato(3)",   "txtPrv(1)", "txt(21)", "txt(1)", "txt(11)", "AB",
                        2,             "txt(18)",       "txtStato(1)", "txtPrv(2)", "txt(15)", "txt(40)", "CmdaggAnagrafica"};

const Finestra* const kFinestre[] = {&kModifica, &kNomina, &kSingola};

class Finestre : public provasingola::PaginaSingola {
protected:
    // The window of the form of its kind, opened as the workbench does.
    FinestraIntP& apri(const Finestra& w) {
        switch (w.tipo) {
        case Tipo::modifica: fi = &mostra<frm_13_ModuloIntP_modifica>(2); break;
        case Tipo::nomina: fi = &mostra<frm_13_ModuloIntP_nomina>(1); break;
        case Tipo::singola: fi = &PaginaSingola::apri(); break;
        }
        return *fi;
    }
    ui::TextBox& casella(const char* nome) { return dynamic_cast<ui::TextBox&>(controllo(QString::fromLatin1(nome))); }
    ui::ComboBox& lista(const char* nome) { return dynamic_cast<ui::ComboBox&>(controllo(QString::fromLatin1(nome))); }
    ui::Frame& cornice(const char* nome) { return dynamic_cast<ui::Frame&>(controllo(QString::fromLatin1(nome))); }
    ui::FlexGrid& griglia(const char* nome) { return dynamic_cast<ui::FlexGrid&>(controllo(QString::fromLatin1(nome))); }
    ui::CommandButton& pulsante(const char* nome) {
        return dynamic_cast<ui::CommandButton&>(controllo(QString::fromLatin1(nome)));
    }
    ui::SSTab& schede(const Finestra& w) { return dynamic_cast<ui::SSTab&>(controllo(QString::fromLatin1(w.schede))); }
    // A section's grid panel by its name ("6", "AC", the artisans').
    PannelloGriglia& sezione(const Finestra& w, const char* nome) {
        const QString s = QString::fromLatin1(nome);
        PannelloGriglia* p = nullptr;
        switch (w.tipo) {
        case Tipo::modifica: p = static_cast<frm_13_ModuloIntP_modifica*>(fi)->pannello(s); break;
        case Tipo::nomina: p = static_cast<frm_13_ModuloIntP_nomina*>(fi)->pannello(s); break;
        case Tipo::singola: p = static_cast<frm_13_ModuloIntP*>(fi)->pannello(s); break;
        }
        if (!p) throw std::runtime_error(std::string("no section ") + nome);
        return *p;
    }
    // Panel 1 holds a person (or a company), typed by hand or picked from
    // the registry.
    // The mode is set by a click, so that the registry buttons' captions
    // follow it (the appointment reads the mode from them).
    void soggetto(bool persona, bool daAnagrafica) {
        clicca(&fi->Opt(persona ? 0 : 1));
        if ((fi->chkTipoSelezione->value() == ui::vbChecked) == daAnagrafica) clicca(fi->chkTipoSelezione);
        clicca(fi->chkTipoSelezione);
        ASSERT_EQ(fi->chkTipoSelezione->value() == ui::vbChecked, daAnagrafica);
    }
    // The AC declaration chosen: "" none, "ISCRIZIONE", "NON ISCRIZIONE",
    // "CANCELLAZIONE" (the appointment shows two options, the others a list).
    void dichiarazione(const Finestra& w, const char* operazione) {
        const QString o = QString::fromLatin1(operazione);
        if (o.isEmpty()) return;
        if (w.tipo == Tipo::nomina)
            clicca(&fi->Opt(o == QLatin1String("ISCRIZIONE") ? 4 : 5));
        else
            scegli(*fi->CmbOperazione, o);
    }
    QString ultimoTitolo() const { return boxes->shown().isEmpty() ? QString() : boxes->shown().last().request.title; }
    // An Italian state, then a wrong province, then a wrong state typed into
    // an address's boxes: the titles of the two messages.
    void titoliDeiCodiciSbagliati(ui::TextBox& stato, ui::TextBox& provincia, const char* titoloProvincia, const char* titoloStato) {
        digita(stato, QStringLiteral("I"));
        ASSERT_TRUE(provincia.enabled());
        boxes->answer(ui::vbOK, QStringLiteral("Codice Provincia inserito non Corretto!"));
        digita(provincia, QStringLiteral("M"));
        EXPECT_EQ(ultimoTitolo().toStdString(), titoloProvincia);
        stato.setText(QString());
        boxes->answer(ui::vbOK, QStringLiteral("Codice Stato inserito non Corretto!"));
        digita(stato, QStringLiteral("XX"));
        EXPECT_EQ(ultimoTitolo().toStdString(), titoloStato);
        EXPECT_EQ(boxes->pending(), 0);
    }
    FinestraIntP* fi = nullptr;
};

std::string nomeFinestra(const Finestra* w) { return w->nome; }

// ---- The save's checks ---------------------------------------------------------------

enum class Prova { personaSenzaNascita, societaErrata, dichiarazioneErrata };

struct Controllo {
    const Finestra* finestra;
    const char* nome;
    Prova prova;
    const char* messaggio;
    const char* titolo;
    bool salvato;  // the form row stored all the same
};

void PrintTo(const Controllo& c, std::ostream* os) { *os << c.finestra->nome << c.nome; }

class ControlliFinestre : public Finestre, public ::testing::WithParamInterface<Controllo> {};

TEST_P(ControlliFinestre, TheSaveChecksPanelOneAndTheDeclaration) {
    const Controllo& c = GetParam();
    const Finestra& w = *c.finestra;
    apri(w);
    switch (c.prova) {
    case Prova::personaSenzaNascita:
        soggetto(true, false);
        digita(casella(w.cognome), QStringLiteral("ROSSI"));
        digita(casella(w.nome1), QStringLiteral("MARIO"));
        scegli(lista(w.sesso), QStringLiteral("M"));
        digita(casella(w.codiceFiscale), kCfRossi);
        break;
    case Prova::societaErrata:
        soggetto(false, false);
        digita(casella(w.codiceFiscaleSocieta), QStringLiteral("11111111116"));
        break;
    case Prova::dichiarazioneErrata:
        soggetto(false, false);
        schede(w).setTab(w.schedaAC);
        dichiarazione(w, "NON ISCRIZIONE");
        digita(casella(w.codiceFiscaleAC), QStringLiteral("11111111116"));
        break;
    }
    casella(w.via).setText(QStringLiteral("VIA NUOVA"));
    boxes->answer(ui::vbOK, QString::fromUtf8(c.messaggio));
    premi(fi->cmd_Salva);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(ultimoTitolo().toStdString(), c.titolo);
    EXPECT_EQ(colonna("via").toStdString(), c.salvato ? "VIA NUOVA" : "");
    EXPECT_EQ(fi->datiModificati, !c.salvato);
    if (c.prova == Prova::dichiarazioneErrata) {
        EXPECT_EQ(casella(w.codiceFiscaleAC).text().toStdString(), "") << "the wrong code is emptied";
        EXPECT_EQ(schede(w).tab(), w.schedaAC);
    }
}

const Controllo kControlli[] = {
    {&kModifica, "PersonWithoutBirthDate", Prova::personaSenzaNascita, "Inserire la data di nascita.",
     "Riq. 1 / DATI ANAGRAFICI", false},
    {&kNomina, "PersonWithoutBirthDate", Prova::personaSenzaNascita,
     "Inserire la data di nascita relativa al codice fiscaleRSSMRA80A01H501U non valida!", "Controllo codice fiscale",
     false},
    {&kSingola, "PersonWithoutBirthDate", Prova::personaSenzaNascita,
     "Inserire la data di nascita relativa al codice fiscaleRSSMRA80A01H501U non valida!", "Controllo codice fiscale",
     false},
    {&kModifica, "CompanyWrong", Prova::societaErrata, "Codice fiscale errato.", "Riq. 1 / DATI ANAGRAFICI", false},
    {&kNomina, "CompanyWrong", Prova::societaErrata, "Codice fiscale errato.", "Riq. 1 / DATI ANAGRAFICI", false},
    {&kSingola, "CompanyWrong", Prova::societaErrata, "Codice fiscale errato.", "Riq. 1 / DATI ANAGRAFICI", false},
    // The change window drops a wrong declaration's tax code and stores the
    // row; the other two stop.
    {&kModifica, "DeclarationTaxCodeWrong", Prova::dichiarazioneErrata, "Codice fiscale errato.", kTitoloAC, true},
    {&kNomina, "DeclarationTaxCodeWrong", Prova::dichiarazioneErrata, "Codice fiscale errato.", kTitoloAC, false},
    {&kSingola, "DeclarationTaxCodeWrong", Prova::dichiarazioneErrata, "Codice fiscale errato.", kTitoloAC, false},
};

INSTANTIATE_TEST_SUITE_P(Controlli, ControlliFinestre, ::testing::ValuesIn(kControlli),
                         [](const ::testing::TestParamInfo<Controllo>& i) {
                             return std::string(i.param.finestra->nome) + i.param.nome;
                         });

// ---- The registry --------------------------------------------------------------------

class AnagraficaFinestre : public Finestre, public ::testing::WithParamInterface<const Finestra*> {};

// The person or company chosen, the mode's caption beside its box says the
// mode the box shows, never the design's "Selezione ...".
TEST_P(AnagraficaFinestre, TheModesCaptionSaysWhatTheBoxShows) {
    const Finestra& w = *GetParam();
    apri(w);
    clicca(&fi->Opt(0));
    ASSERT_TRUE(fi->lblCondizione->isVisibleTo(fi));
    const auto attesa = [this] {
        return fi->chkTipoSelezione->value() == ui::vbChecked ? QStringLiteral("Selezione dall'anagrafica")
                                                               : QStringLiteral("Compilazione Manuale");
    };
    EXPECT_EQ(fi->lblCondizione->caption(), attesa());
    clicca(fi->chkTipoSelezione);
    EXPECT_EQ(fi->lblCondizione->caption(), attesa());
    clicca(&fi->Opt(1));
    EXPECT_EQ(fi->lblCondizione->caption(), attesa());
}

// A registry person picked fills panel 1 and the domicile, and is stored.
TEST_P(AnagraficaFinestre, ARegistryPersonPickedFillsPanelsOneAndTwo) {
    const Finestra& w = *GetParam();
    apri(w);
    soggetto(true, true);
    ASSERT_TRUE(fi->CmbAnagrafica->visible());
    scegli(*fi->CmbAnagrafica, QStringLiteral("ROSSI - MARIO"));
    EXPECT_EQ(casella(w.codiceFiscale).text(), kCfRossi);
    EXPECT_EQ(casella(w.nome1).text().toStdString(), "MARIO");
    EXPECT_EQ(casella(w.nascita).text().toStdString(), "01/01/1980");
    EXPECT_EQ(casella(w.comuneNascita).text().toStdString(), "ROMA");
    EXPECT_EQ(casella(w.via).text().toStdString(), "VIA CAVOUR");
    EXPECT_EQ(fi->txt(60).text().toStdString(), "mario.rossi");
    premi(fi->cmd_Salva);
    EXPECT_FALSE(fi->datiModificati);
    EXPECT_EQ(colonna("codiceFiscale"), kCfRossi);
    EXPECT_EQ(colonna("via").toStdString(), "VIA CAVOUR");
}

// Back to manual entry, the birth place follows its state as the address
// block's rule has it, in every window: abroad the province, its list and
// the search are disabled; in Italy they are enabled in the rule's colours.
TEST_P(AnagraficaFinestre, ManualEntryAppliesTheStateRuleToTheBirthPlace) {
    const Finestra& w = *GetParam();
    apri(w);
    soggetto(true, true);
    QString lista = QString::fromLatin1(w.provinciaNascita);
    lista.replace(QStringLiteral("txtPrv"), QStringLiteral("CmbPrv"));
    ui::TextBox& provincia = casella(w.provinciaNascita);
    ui::ComboBox& elenco = dynamic_cast<ui::ComboBox&>(controllo(lista));
    for (const char* stato : {"F", "I"}) {
        const bool italia = QLatin1String(stato) == QLatin1String("I");
        // The birth state as a registry person brings it.
        fi->caricamentoInCorso = true;
        casella(w.statoNascita).setText(QString::fromLatin1(stato));
        fi->caricamentoInCorso = false;
        clicca(fi->chkTipoSelezione);
        ASSERT_NE(fi->chkTipoSelezione->value(), ui::vbChecked);
        EXPECT_EQ(provincia.enabled(), italia) << stato;
        EXPECT_EQ(elenco.enabled(), italia) << "the list follows the state too, " << stato;
        EXPECT_EQ(fi->cmd_Cerca(1).enabled(), italia) << stato;
        EXPECT_EQ(provincia.backColor(), italia ? ui::vbWindowBackground : ui::vbButtonFace) << stato;
        clicca(fi->chkTipoSelezione);
    }
}

// A registry company picked fills panel 1 and its seat as the domicile.
TEST_P(AnagraficaFinestre, ARegistryCompanyPickedFillsPanelsOneAndTwo) {
    const Finestra& w = *GetParam();
    apri(w);
    soggetto(false, true);
    ASSERT_TRUE(fi->cmbImprese->visible());
    scegli(*fi->cmbImprese, QStringLiteral("BIANCHI SPA"));
    EXPECT_EQ(casella(w.codiceFiscaleSocieta).text(), kCfBianchi);
    EXPECT_EQ(casella(w.via).text().toStdString(), "VIA DANTE");
    EXPECT_EQ(casella(w.comuneDomicilio).text().toStdString(), "MILANO");
    premi(fi->cmd_Salva);
    EXPECT_FALSE(fi->datiModificati);
    EXPECT_EQ(colonna("codiceFiscaleSocietaRappresentante"), kCfBianchi);
}

QStringList elenco(std::initializer_list<const char*> voci) {
    QStringList out;
    for (const char* v : voci) out << QString::fromUtf8(v);
    return out;
}

// Two registry companies of one name: the picker shows the window's own
// titles, each over its column, the residence-or-domicile column empty and
// the hidden columns out of sight; the one chosen, not the first, is copied.
TEST_P(AnagraficaFinestre, TwoCompaniesOfOneNameOpenThePickerWithTheWindowsColumns) {
    const Finestra& w = *GetParam();
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, codiceStato, "
                          "codiceProvincia, comune, cap, via, nrCivico, nome_email_certificata, senzaCodiceFiscale) "
                          "VALUES (5, '22222222226', 'BIANCHI SPA', 'I', 'TO', 'TORINO', '10121', 'VIA PO', '9', "
                          "'bianchi', False)"));
    apri(w);
    soggetto(false, true);
    QStringList titoli, nascoste;
    QString cf, pec, residenza = QStringLiteral("?");
    dialogs->driveModal(QStringLiteral("frm_70_SelezionaOccorenza"), [&](ui::Form& finestra) {
        auto& p = static_cast<frm_70_SelezionaOccorenza&>(finestra);
        ui::FlexGrid& g = *p.Grid1;
        for (int c = 1; c < g.cols(); ++c) {
            titoli << g.textMatrix(0, c);
            if (g.colWidth(c) == 0) nascoste << g.textMatrix(0, c);
        }
        for (int r = 1; r < g.rows(); ++r) {
            if (g.textMatrix(r, 1) != QLatin1String("5")) continue;
            cf = g.textMatrix(r, 1 + static_cast<int>(titoli.indexOf(QStringLiteral("Codice Fiscale"))));
            pec = g.textMatrix(r, 1 + static_cast<int>(titoli.indexOf(QStringLiteral("Nome Email Certificata"))));
            residenza = g.textMatrix(r, 1 + static_cast<int>(titoli.indexOf(QStringLiteral("Residenza Domicilio"))));
            g.setRow(r);
            g.onClick();
        }
        p.CmdConferma->click();
    });
    scegli(*fi->cmbImprese, QStringLiteral("BIANCHI SPA"));
    QStringList attesi;
    QStringList attesiNascosti{QStringLiteral("IDImpresa")};
    switch (w.tipo) {
    case Tipo::modifica:
        attesi = elenco(
            {"IDImpresa", "Denominazione 1", "Denominazione 2", "Codice Fiscale", "Forma Giuridica", "Num. REA", "CCIAA",
             "Data Costituzione", "Stato Costituzione", "Provincia", "Comune", "Cap", "Frazione", "Via", "Nr. Civico",
             "Presso", "Prefisso Telefono", "Telefono", "Prefisso Telefax", "Telefax", "Sito Internet",
             "Indirizzo Email nome", "indirizzo Email sito", "Nome Email Certificata", "Dominio Email Certificata",
             "Residenza Domicilio", "IQResidenza"});
        break;
    case Tipo::nomina:
        attesi = elenco(
            {"IDImpresa", "Denominazione 1", "Denominazione 2", "Codice Fiscale", "Forma Giuridica", "Stato",
             "Provincia", "Comune", "Cap", "Frazione", "Via", "Nr. Civico", "Presso", "Prefisso Telefono", "Telefono",
             "Prefisso Telefax", "Telefax", "Sito Internet", "Indirizzo Email nome", "indirizzo Email sito",
             "oggetto sociale", "uffici_direttivi", "codice Fiscale", "Nome Email Certificata",
             "Dominio Email Certificata", "Residenza Domicilio", "IQResidenza"});
        attesiNascosti << QStringLiteral("IQResidenza");
        break;
    case Tipo::singola:
        attesi = elenco(
            {"IDImpresa", "Denominazione 1", "Denominazione 2", "Codice Fiscale", "Forma Giuridica", "Num. REA", "CCIAA",
             "Data Costituzione", "Stato Costituzione", "Provincia", "Comune", "Cap", "Frazione", "Via", "Nr. Civico",
             "Presso", "Prefisso Telefono", "Telefono", "Prefisso Telefax", "Telefax", "Sito Internet",
             "Indirizzo Email nome", "indirizzo Email sito", "", "", "", "Nome Email Certificata",
             "Dominio Email Certificata", "Residenza Domicilio", "IQ Residenza"});
        attesiNascosti << QStringLiteral("IQ Residenza");
        break;
    }
    EXPECT_EQ(titoli.join(QLatin1Char('|')).toStdString(), attesi.join(QLatin1Char('|')).toStdString());
    EXPECT_EQ(nascoste.join(QLatin1Char('|')).toStdString(), attesiNascosti.join(QLatin1Char('|')).toStdString());
    EXPECT_EQ(cf.toStdString(), "22222222226");
    EXPECT_EQ(pec.toStdString(), "bianchi");
    EXPECT_EQ(residenza.toStdString(), "");
    EXPECT_EQ(casella(w.codiceFiscaleSocieta).text().toStdString(), "22222222226");
    EXPECT_EQ(casella(w.comuneDomicilio).text().toStdString(), "TORINO");
}

// Typed by hand: a person the registry lacks shows in italics, one it has
// upright and is not saved into it again (with the appointment, whose mode
// is read from the button's caption).
TEST_P(AnagraficaFinestre, APersonTypedByHandIsMatchedWithTheRegistry) {
    const Finestra& w = *GetParam();
    apri(w);
    soggetto(true, false);
    // The two save buttons of manual mode tell their registries apart.
    EXPECT_EQ(pulsante(w.pulsantePersona).caption().toStdString(), "Salva Anagrafica");
    EXPECT_EQ(pulsante("CmdaggDitta").caption().toStdString(), "Salva Anagrafica");
    ui::TextBox& cognome = casella(w.cognome);
    ui::TextBox& nome = casella(w.nome1);
    digita(cognome, QStringLiteral("BRUNI"));
    digita(nome, QStringLiteral("ELENA"));
    EXPECT_TRUE(cognome.fontItalic());
    EXPECT_TRUE(nome.fontItalic());
    digita(casella(w.codiceFiscale), kCfRossi);
    cognome.setText(QString());
    digita(cognome, QStringLiteral("ROSSI"));
    nome.setText(QString());
    digita(nome, QStringLiteral("MARIO"));
    EXPECT_FALSE(cognome.fontItalic());
    // Saving him into the registry is refused: he is there.
    boxes->answer(ui::vbOK, QStringLiteral("Impossibile Salvare in anagrafica, persona già esistente!"));
    premi(&pulsante(w.pulsantePersona));
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(conta(QStringLiteral("ANAGRAFICA_PERSONE_FISICHE")), 2);
}

// Picked from the registry, the domicile's state "I" leaves its province,
// the province's list and "Cerca" disabled, as the entry mode set them.
TEST_P(AnagraficaFinestre, APersonPickedFromTheRegistryLeavesTheDomicilesProvinceDisabled) {
    const Finestra& w = *GetParam();
    apri(w);
    soggetto(true, true);
    scegli(*fi->CmbAnagrafica, QStringLiteral("ROSSI - MARIO"));
    ASSERT_EQ(casella(w.statoDomicilio).text().toStdString(), "I");
    ui::TextBox& provincia = casella(w.provinciaDomicilio);
    EXPECT_EQ(provincia.text().toStdString(), "RM");
    EXPECT_FALSE(provincia.enabled());
    EXPECT_FALSE(fi->cmd_Cerca(0).enabled());
}

// Two registry persons of one name: the appointment's picker shows the
// registry's residence too, the other windows the personal data alone; the
// one chosen is copied.
TEST_P(AnagraficaFinestre, TwoPersonsOfOneNameOpenThePickerWithTheWindowsColumns) {
    const Finestra& w = *GetParam();
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, sesso, cognome, nome, "
                          "codiceStatoResidenza, codiceProvinciaResidenza, CAPResidenza, comuneResidenza, viaResidenza, "
                          "nrCivicoResidenza) VALUES (3, 'RSSMRA81A01F205X', 'M', 'ROSSI', 'MARIO', 'I', 'MI', '20121', "
                          "'MILANO', 'VIA BRERA', '7')"));
    apri(w);
    soggetto(true, true);
    QStringList titoli, nascoste;
    dialogs->driveModal(QStringLiteral("frm_70_SelezionaOccorenza"), [&](ui::Form& finestra) {
        auto& p = static_cast<frm_70_SelezionaOccorenza&>(finestra);
        ui::FlexGrid& g = *p.Grid1;
        for (int c = 1; c < g.cols(); ++c) {
            titoli << g.textMatrix(0, c);
            if (g.colWidth(c) == 0) nascoste << g.textMatrix(0, c);
        }
        for (int r = 1; r < g.rows(); ++r) {
            if (g.textMatrix(r, 1) != QLatin1String("3")) continue;
            g.setRow(r);
            g.onClick();
        }
        p.CmdConferma->click();
    });
    scegli(*fi->CmbAnagrafica, QStringLiteral("ROSSI - MARIO"));
    QStringList attesi = elenco({"IDPersona", "Codice Fiscale", "Cognome", "Nome", "Data di nascita", "Stato ",
                                 "Cittadinanza", "Provincia", "Comune", "Sesso"});
    QStringList attesiNascosti{QStringLiteral("IDPersona")};
    if (w.tipo == Tipo::nomina) {
        attesi << elenco({"Stato residenza", "Provincia Residenza", "Comune residenza", "cap residenza",
                          "frazione residenza", "via Residenza", "nr.Civico residenza", "presso residenza",
                          "Nome Email Certificata", "Dominio Email Certificata", "Residenza Domicilio",
                          "Prefisso Telefono", "Nr Telefono", "Prefisso Fax", "Nr. Fax", "IQResidenza"});
        attesiNascosti << QStringLiteral("IQResidenza");
    }
    EXPECT_EQ(titoli.join(QLatin1Char('|')).toStdString(), attesi.join(QLatin1Char('|')).toStdString());
    EXPECT_EQ(nascoste.join(QLatin1Char('|')).toStdString(), attesiNascosti.join(QLatin1Char('|')).toStdString());
    EXPECT_EQ(casella(w.codiceFiscale).text().toStdString(), "RSSMRA81A01F205X");
}

// A company typed by hand that the registry lacks: its first name line
// turns italic with the hint, the second too in the appointment only; found
// again, the first is upright.
TEST_P(AnagraficaFinestre, ACompanyTypedByHandIsMatchedWithTheRegistry) {
    const Finestra& w = *GetParam();
    apri(w);
    soggetto(false, false);
    const bool singola = w.tipo == Tipo::singola;
    ui::TextBox& prima = casella(singola ? "txt(5)" : "txt(3)");
    ui::TextBox& seconda = casella(singola ? "txt(6)" : "txt(4)");
    digita(prima, QStringLiteral("NERI SRL"));
    EXPECT_TRUE(prima.fontItalic());
    EXPECT_EQ(prima.toolTipText().toStdString(),
              "Soggetto non trovato nell'anagrafica. Per inserirlo fare click su Salva in Anagrafica.");
    EXPECT_EQ(seconda.fontItalic(), w.tipo == Tipo::nomina);
    prima.setText(QString());
    digita(prima, QStringLiteral("BIANCHI SPA"));
    EXPECT_FALSE(prima.fontItalic());
    EXPECT_FALSE(seconda.fontItalic());
    EXPECT_TRUE(prima.toolTipText().isEmpty());
}

// The companies' list of panel 1: the single page offers companies only,
// the other two every registry company.
TEST_P(AnagraficaFinestre, TheCompaniesListOfPanelOne) {
    const Finestra& w = *GetParam();
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, "
                          "ImpresaIndividuale, senzaCodiceFiscale) VALUES (3, 'VRDGPP75C15H501P', 'VERDI GIUSEPPE', "
                          "True, False)"));
    apri(w);
    soggetto(false, true);
    QStringList voci;
    for (int i = 0; i < fi->cmbImprese->listCount(); ++i) voci << fi->cmbImprese->list(i);
    EXPECT_EQ(voci.join(QLatin1Char('|')).toStdString(),
              w.tipo == Tipo::singola ? "BIANCHI SPA" : "BIANCHI SPA|VERDI GIUSEPPE");
}

// The company registry closed without a pick or a save: the change window
// keeps the company chosen in panel 1, the other two reload their list.
TEST_P(AnagraficaFinestre, ACompanyRegistryClosedWithoutAPickLeavesTheChangeWindowsChoice) {
    const Finestra& w = *GetParam();
    apri(w);
    soggetto(false, true);
    scegli(*fi->cmbImprese, QStringLiteral("BIANCHI SPA"));
    ASSERT_EQ(fi->cmbImprese->text().toStdString(), "BIANCHI SPA");
    dialogs->driveModal(QStringLiteral("frm_20_imprese"), [](ui::Form& d) { d.unload(); });
    premi(&pulsante("CmdaggDitta"));
    EXPECT_EQ(dialogs->pending(), 0);
    EXPECT_EQ(fi->cmbImprese->text().toStdString(), w.tipo == Tipo::modifica ? "BIANCHI SPA" : "");
    EXPECT_EQ(casella(w.codiceFiscaleSocieta).text(), kCfBianchi) << "panel 1 keeps the company";
}

// The office's list writes its code and the office's description.
TEST_P(AnagraficaFinestre, TheOfficesListWritesItsCode) {
    const Finestra& w = *GetParam();
    apri(w);
    schede(w).setTab(1);
    premi(&pulsante("cmd_3_Aggiungi"));
    int voce = -1;
    for (int i = 0; i < fi->CmbCarica->listCount(); ++i)
        if (fi->CmbCarica->list(i).endsWith(QStringLiteral("[AMU]"))) voce = i;
    ASSERT_GE(voce, 0);
    fi->CmbCarica->setListIndex(voce);
    EXPECT_EQ(fi->TxtCarica->text().toStdString(), "AMU");
    EXPECT_EQ(casella(w.descrizioneCarica).text().toStdString(), "AMMINISTRATORE UNICO");
    EXPECT_TRUE(pulsante("cmd_3_Salva").enabled()) << "the row is being edited";
}

INSTANTIATE_TEST_SUITE_P(Finestre, AnagraficaFinestre, ::testing::ValuesIn(kFinestre),
                         [](const ::testing::TestParamInfo<const Finestra*>& i) { return nomeFinestra(i.param); });

// ---- The offices' duration and the other right ----------------------------------------

// The office's duration: years or financial years ask for their number, a
// balance-sheet approval for its date; another code empties the box it no
// longer asks for.
struct Durata {
    const Finestra* finestra;
    const char *codice, *anni, *data, *descrizione;
};

void PrintTo(const Durata& c, std::ostream* os) { *os << c.finestra->nome; }

class DurateFinestre : public Finestre, public ::testing::WithParamInterface<Durata> {};

TEST_P(DurateFinestre, TheDurationShowsTheBoxItsCodeAsksFor) {
    const Durata& c = GetParam();
    const Finestra& w = *c.finestra;
    apri(w);
    schede(w).setTab(1);
    premi(&pulsante("cmd_3_Aggiungi"));
    ui::TextBox& anni = casella(c.anni);
    ui::TextBox& data = casella(c.data);
    EXPECT_FALSE(anni.isVisible());
    EXPECT_FALSE(data.isVisible());
    digita(casella(c.codice), QStringLiteral("NA"));
    EXPECT_TRUE(anni.isVisible());
    EXPECT_FALSE(data.isVisible());
    EXPECT_FALSE(casella(c.descrizione).text().isEmpty()) << "the duration's description";
    digita(anni, QStringLiteral("3"));
    casella(c.codice).setText(QString());
    digita(casella(c.codice), QStringLiteral("AB"));
    EXPECT_FALSE(anni.isVisible());
    EXPECT_EQ(anni.text().toStdString(), "") << "a box the code does not ask for is emptied";
    EXPECT_TRUE(data.isVisible());
    digita(data, QStringLiteral("30/04/2027"));
    premi(&pulsante("cmd_3_Salva"));
    EXPECT_EQ(testo(QStringLiteral("SELECT codiceDurata FROM MODULO_INTP_3_7_CARICHE")).toStdString(), "AB");
    EXPECT_TRUE(valore(QStringLiteral("SELECT durataAnniEsercizi FROM MODULO_INTP_3_7_CARICHE")).isNull());
    EXPECT_FALSE(valore(QStringLiteral("SELECT durataDataBilancio FROM MODULO_INTP_3_7_CARICHE")).isNull());
}

const Durata kDurate[] = {
    {&kModifica, "TxtDurata(0)", "txt(10)", "Dtp(13)", "txt(40)"},
    {&kNomina, "TxtDurata(0)", "txt(11)", "Dtp(13)", "txt(10)"},
    {&kSingola, "TxtDurata", "txt(13)", "Dtp(12)", "txt(38)"},
};

INSTANTIATE_TEST_SUITE_P(Finestre, DurateFinestre, ::testing::ValuesIn(kDurate),
                         [](const ::testing::TestParamInfo<Durata>& i) { return nomeFinestra(i.param.finestra); });

// "99", another right of panel 6, asks for its description; another code
// drops it (the change and appointment windows).
class DirittiFinestre : public Finestre, public ::testing::WithParamInterface<const Finestra*> {};

TEST_P(DirittiFinestre, AnotherRightAsksForItsDescription) {
    const Finestra& w = *GetParam();
    apri(w);
    schede(w).setTab(3);
    premi(sezione(w, "6").pulsanti.Aggiungi);
    ui::TextBox& altro = fi->txt(19);
    EXPECT_FALSE(altro.isVisible());
    digita(*fi->TxtTipoDir, QStringLiteral("99"));
    EXPECT_TRUE(altro.isVisible());
    digita(altro, QStringLiteral("DIRITTO DI OPZIONE"));
    fi->TxtTipoDir->setText(QString());
    digita(*fi->TxtTipoDir, QStringLiteral("01"));
    EXPECT_FALSE(altro.isVisible());
    EXPECT_EQ(altro.text().toStdString(), "");
}

const Finestra* const kConDiritti[] = {&kModifica, &kNomina};

INSTANTIATE_TEST_SUITE_P(Finestre, DirittiFinestre, ::testing::ValuesIn(kConDiritti),
                         [](const ::testing::TestParamInfo<const Finestra*>& i) { return nomeFinestra(i.param); });

// ---- The INPS company code against the declaration ------------------------------------

struct CodiceINPS {
    const Finestra* finestra;
    const char* nome;
    const char* operazione;  // "" none
    const char* motivo;      // declaration code, "" none
    const char* digitato;
    const char* messaggio;  // nullptr: none
    const char* titolo;     // nullptr: the program's own
    const char* resta;      // the box afterwards
};

void PrintTo(const CodiceINPS& c, std::ostream* os) { *os << c.finestra->nome << c.nome; }

class CodiciINPS : public Finestre, public ::testing::WithParamInterface<CodiceINPS> {};

TEST_P(CodiciINPS, TheCompanyCodeFollowsTheDeclaration) {
    const CodiceINPS& c = GetParam();
    const Finestra& w = *c.finestra;
    apri(w);
    schede(w).setTab(w.schedaAC);
    dichiarazione(w, c.operazione);
    if (*c.motivo) digita(*fi->txtCodSelezionato, QString::fromLatin1(c.motivo));
    if (c.messaggio) boxes->answer(ui::vbOK, QString::fromUtf8(c.messaggio));
    digita(*fi->txtCodINPS, QString::fromLatin1(c.digitato));
    EXPECT_EQ(boxes->pending(), 0);
    if (c.messaggio) {
        ASSERT_FALSE(boxes->shown().isEmpty());
        EXPECT_EQ(ultimoTitolo().toStdString(), c.titolo ? c.titolo : globali().nomeApplicazione.toStdString());
    }
    EXPECT_EQ(fi->txtCodINPS->text().toStdString(), c.resta);
    EXPECT_TRUE(fi->datiModificati);
}

const char* const kPrimaUnoODue = "Il Codice Azienda INPS deve avere come primo numero 1 o 2!";
const char* const kOttoCaratteri = "Il Codice Azienda Inps che stai inserendo deve essere di 8 caratteri!";
const char* const kAlMassimoOtto = "Il campo accetta al massimo 8 caratteri.";

const CodiceINPS kCodiciINPS[] = {
    {&kModifica, "NoOperationFirstDigitThree", "", "", "3", kPrimaUnoODue, kTitoloAC, ""},
    {&kModifica, "NoOperationEightDigits", "", "", "12345678", nullptr, nullptr, "12345678"},
    {&kModifica, "DeregistrationNeedsTwo", "CANCELLAZIONE", "", "1",
     "Il Codice Azienda INPS deve avere come primo numero il 2!", kTitoloAC, ""},
    {&kModifica, "NonEnrolmentWithCodeFourTakesAnyDigit", "NON ISCRIZIONE", "4", "91234567", nullptr, nullptr,
     "91234567"},
    {&kModifica, "SevenDigitsWithCodeTwoAreQuiet", "NON ISCRIZIONE", "2", "1234567", nullptr, nullptr, "1234567"},
    {&kModifica, "SevenDigitsWithCodeOneAreReported", "NON ISCRIZIONE", "1", "1234567", kOttoCaratteri, kTitoloAC,
     "1234567"},
    {&kNomina, "NonEnrolmentCodeOneWantsOneOrTwo", "NON ISCRIZIONE", "1", "9", kPrimaUnoODue, nullptr, ""},
    {&kNomina, "NonEnrolmentWithCodeFourTakesAnyDigit", "NON ISCRIZIONE", "4", "91234567", nullptr, nullptr,
     "91234567"},
    {&kNomina, "SevenDigitsWithCodeOneAreReported", "NON ISCRIZIONE", "1", "1234567", kOttoCaratteri, kTitoloAC,
     "1234567"},
    {&kSingola, "NoOperationWantsOneOrTwo", "", "", "3", kPrimaUnoODue, kTitoloAC, ""},
    {&kSingola, "NonEnrolmentCodeTwoWantsTwo", "NON ISCRIZIONE", "2", "1",
     "Il Codice Azienda INPS deve avere come primo numero 2!", nullptr, ""},
    {&kSingola, "NonEnrolmentCodeTwoTakesTwo", "NON ISCRIZIONE", "2", "21234567", nullptr, nullptr, "21234567"},
    {&kSingola, "NonEnrolmentCodeFourWantsOneOrTwo", "NON ISCRIZIONE", "4", "9", kPrimaUnoODue, nullptr, ""},
    {&kSingola, "CancellationWantsTwo", "CANCELLAZIONE", "", "1",
     "Il Codice Azienda INPS deve avere come primo numero il 2!", kTitoloAC, ""},
    {&kSingola, "SevenDigitsWithCodeOneAreReported", "NON ISCRIZIONE", "1", "1234567", kOttoCaratteri, kTitoloAC,
     "1234567"},
    // The box takes 8 characters, whatever its column holds: the digits
    // typed beyond them are refused with a box.
    {&kModifica, "TenDigitsKeepEight", "", "", "1234567890", kAlMassimoOtto, nullptr, "12345678"},
    {&kNomina, "TenDigitsKeepEight", "NON ISCRIZIONE", "4", "9123456789", kAlMassimoOtto, nullptr, "91234567"},
    {&kSingola, "TenDigitsKeepEight", "NON ISCRIZIONE", "2", "2123456789", kAlMassimoOtto, nullptr, "21234567"},
};

INSTANTIATE_TEST_SUITE_P(INPS, CodiciINPS, ::testing::ValuesIn(kCodiciINPS),
                         [](const ::testing::TestParamInfo<CodiceINPS>& i) {
                             return std::string(i.param.finestra->nome) + i.param.nome;
                         });

// ---- Panel AC's collaborators ------------------------------------------------------------

// The preposto: one among the collaborators the window counts, none under
// an enrolment; a collaborator the window does not count is accepted. The
// appointment's collaborators have no event ("").
struct Preposto {
    const Finestra* finestra;
    const char* nome;
    const char* operazione;
    const char* evento;     // "" none typed
    const char* messaggio;  // nullptr: "Sì" taken
};

void PrintTo(const Preposto& c, std::ostream* os) { *os << c.finestra->nome << c.nome; }

class PrepostiFinestre : public Finestre, public ::testing::WithParamInterface<Preposto> {};

TEST_P(PrepostiFinestre, TheSecondPrepostoOrOneUnderAnEnrolmentIsRefused) {
    const Preposto& c = GetParam();
    const Finestra& w = *c.finestra;
    esegui(QStringLiteral("INSERT INTO G_COLLAB_TITOLARE_SOCIO (IDCollaboratore, IDMODULO_INTP, Cognome, Nome, "
                          "Qualifica_Preposto, Tipo_Evento) VALUES (1, 10, 'NERI', 'LUCA', 'S', 'I')"));
    apri(w);
    schede(w).setTab(w.schedaAC);
    dichiarazione(w, c.operazione);
    premi(&pulsante("cmd_AC_Aggiungi"));
    digita(fi->txt(82), QStringLiteral("GIALLI"));
    if (*c.evento) digita(fi->TxtTipoEvento(1), QString::fromLatin1(c.evento));
    if (c.messaggio) boxes->answer(ui::vbOK, QString::fromUtf8(c.messaggio));
    clicca(&fi->Opt(35));
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(fi->txt(74).text().toStdString(), c.messaggio ? "N" : "S");
    EXPECT_EQ(fi->Opt(36).value(), c.messaggio != nullptr);
}

const char* const kEsisteGia = "Valore non ammesso! Esiste già un Preposto.";
const char* const kSoloNo = "Valore non ammesso! Puoi scegliere solo NO.";

const Preposto kPreposti[] = {
    {&kModifica, "UnderEnrolment", "ISCRIZIONE", "M", kSoloNo},
    {&kNomina, "SecondUnderNonEnrolment", "NON ISCRIZIONE", "", kEsisteGia},
    {&kNomina, "UnderEnrolment", "ISCRIZIONE", "", kSoloNo},
    {&kNomina, "NotCountedWithoutDeclaration", "", "", nullptr},
    {&kSingola, "SecondWithEventI", "", "I", kEsisteGia},
    {&kSingola, "UnderEnrolment", "ISCRIZIONE", "M", kSoloNo},
    {&kSingola, "OtherEventNotCounted", "", "C", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Preposti, PrepostiFinestre, ::testing::ValuesIn(kPreposti),
                         [](const ::testing::TestParamInfo<Preposto>& i) {
                             return std::string(i.param.finestra->nome) + i.param.nome;
                         });

class CollaboratoriFinestre : public Finestre, public ::testing::WithParamInterface<const Finestra*> {};

// With nothing else changed, "Salva Dettaglio" stores the collaborator and
// saves the form without a question; the detail closes emptied.
TEST_P(CollaboratoriFinestre, AStoredCollaboratorSavesTheForm) {
    const Finestra& w = *GetParam();
    apri(w);
    schede(w).setTab(w.schedaAC);
    premi(&pulsante("cmd_AC_Aggiungi"));
    EXPECT_TRUE(cornice(w.dettaglioAC).visible());
    digita(fi->txt(82), QStringLiteral("NERI"));
    digita(fi->txt(83), QStringLiteral("LUCA"));
    premi(&pulsante("cmd_AC_Salva"));
    EXPECT_EQ(righe(QStringLiteral("G_COLLAB_TITOLARE_SOCIO"), QStringLiteral("Cognome = 'NERI'")), 1);
    EXPECT_FALSE(fi->datiModificati);
    EXPECT_FALSE(cornice(w.dettaglioAC).visible());
    EXPECT_EQ(griglia(w.grigliaAC).rows(), 2);
    EXPECT_EQ(fi->txt(82).text().toStdString(), "");
}

// The collaborator's detail is a frame laid over the tab: hidden while
// closed, its controls stay enabled after the grid is loaded.
TEST_P(CollaboratoriFinestre, TheClosedDetailStaysEnabledAfterALoad) {
    const Finestra& w = *GetParam();
    esegui(QStringLiteral("INSERT INTO G_COLLAB_TITOLARE_SOCIO (IDCollaboratore, IDMODULO_INTP, Cognome, Nome) VALUES "
                          "(1, 10, 'NERI', 'LUCA')"));
    apri(w);
    ui::Frame& dettaglio = cornice(w.dettaglioAC);
    EXPECT_FALSE(dettaglio.visible());
    EXPECT_TRUE(dettaglio.enabled());
    EXPECT_TRUE(fi->txt(82).enabled());
}

INSTANTIATE_TEST_SUITE_P(Finestre, CollaboratoriFinestre, ::testing::ValuesIn(kFinestre),
                         [](const ::testing::TestParamInfo<const Finestra*>& i) { return nomeFinestra(i.param); });

// A row opened by "Aggiungi" and left as it opened (the family member with
// his preset countries, the collaborator's detail) is not stored by the save
// of the form, which goes on; the collaborator's detail closes.
struct RigaAggiunta {
    const Finestra* finestra;
    bool collaboratore;  // else the family member
};

void PrintTo(const RigaAggiunta& c, std::ostream* os) {
    *os << c.finestra->nome << (c.collaboratore ? "Collaborator" : "FamilyMember");
}

class RigheAggiunte : public Finestre, public ::testing::WithParamInterface<RigaAggiunta> {};

TEST_P(RigheAggiunte, ARowAddedAndLeftUntypedIsNotStored) {
    const RigaAggiunta& c = GetParam();
    const Finestra& w = *c.finestra;
    apri(w);
    if (c.collaboratore) {
        schede(w).setTab(w.schedaAC);
        premi(&pulsante("cmd_AC_Aggiungi"));
        ASSERT_TRUE(cornice(w.dettaglioAC).visible());
    } else {
        schede(w).setTab(w.schedaArtigiani);
        premi(sezione(w, w.artigiani).pulsanti.Aggiungi);
        ASSERT_EQ(casella(w.statoFamiliare).text().toStdString(), "I");
    }
    casella(w.via).setText(QStringLiteral("VIA NUOVA"));
    premi(fi->cmd_Salva);
    EXPECT_TRUE(boxes->shown().isEmpty());
    EXPECT_FALSE(fi->datiModificati);
    EXPECT_EQ(colonna("via").toStdString(), "VIA NUOVA");
    EXPECT_EQ(righe(QStringLiteral("G_COLLAB_TITOLARE_SOCIO")), 0);
    EXPECT_EQ(righe(QStringLiteral("MODULO_INTP_DATI_ARTIGIANI")), 0);
    EXPECT_FALSE(cornice(w.dettaglioAC).visible());
}

// A row given a datum of its own is stored, with the presets.
TEST_P(RigheAggiunte, ARowGivenADatumIsStored) {
    const RigaAggiunta& c = GetParam();
    const Finestra& w = *c.finestra;
    apri(w);
    if (c.collaboratore) {
        schede(w).setTab(w.schedaAC);
        premi(&pulsante("cmd_AC_Aggiungi"));
        digita(fi->txt(82), QStringLiteral("NERI"));
    } else {
        schede(w).setTab(w.schedaArtigiani);
        premi(sezione(w, w.artigiani).pulsanti.Aggiungi);
        digita(casella(w.cognomeFamiliare), QStringLiteral("VERDI"));
    }
    premi(fi->cmd_Salva);
    EXPECT_FALSE(fi->datiModificati);
    EXPECT_EQ(righe(QStringLiteral("G_COLLAB_TITOLARE_SOCIO")), c.collaboratore ? 1 : 0);
    EXPECT_EQ(righe(QStringLiteral("MODULO_INTP_DATI_ARTIGIANI")), c.collaboratore ? 0 : 1);
    if (!c.collaboratore) {
        EXPECT_EQ(testo(QStringLiteral("SELECT codiceCittadinanza FROM MODULO_INTP_DATI_ARTIGIANI")).toStdString(), "I");
    }
}

std::vector<RigaAggiunta> righeAggiunte() {
    std::vector<RigaAggiunta> r;
    for (const Finestra* w : kFinestre)
        for (bool collaboratore : {false, true}) r.push_back({w, collaboratore});
    return r;
}

INSTANTIATE_TEST_SUITE_P(Righe, RigheAggiunte, ::testing::ValuesIn(righeAggiunte()),
                         [](const ::testing::TestParamInfo<RigaAggiunta>& i) {
                             return std::string(i.param.finestra->nome) +
                                    (i.param.collaboratore ? "Collaborator" : "FamilyMember");
                         });

// ---- Places ------------------------------------------------------------------------------

// The family member's place of birth is checked when his row is stored; the
// stored rows the user is not editing are not checked again by the save.
class LuoghiFinestre : public Finestre, public ::testing::WithParamInterface<const Finestra*> {};

// Panel 2's wrong codes left in their boxes: the state's message is titled
// with the seat "LEGALE", the province's without.
TEST_P(LuoghiFinestre, PanelTwosWrongCodesAreTitledAsTheirBoxes) {
    const Finestra& w = *GetParam();
    apri(w);
    soggetto(true, false);
    titoliDeiCodiciSbagliati(casella(w.statoDomicilio), casella(w.provinciaDomicilio), "Riq. 2 / INDIRIZZO DELLA SEDE",
                             "Riq. 2 / INDIRIZZO DELLA SEDE LEGALE");
}

// The family member's wrong codes: in the appointment his state is titled
// under "AB" and his province under "AA", in the other windows both "AB".
TEST_P(LuoghiFinestre, TheFamilyMembersWrongCodesAreTitledAsTheirBoxes) {
    const Finestra& w = *GetParam();
    apri(w);
    PannelloGriglia& familiari = sezione(w, w.artigiani);
    schede(w).setTab(w.schedaArtigiani);
    premi(familiari.pulsanti.Aggiungi);
    titoliDeiCodiciSbagliati(casella(w.statoFamiliare), casella(w.provinciaFamiliare),
                             w.tipo == Tipo::nomina ? "Riq. AA / DATI ARTIGIANI" : "Riq. AB / DATI ARTIGIANI",
                             "Riq. AB / DATI ARTIGIANI");
}

TEST_P(LuoghiFinestre, AFamilyMemberBornInAnotherProvinceIsRefusedByHisRow) {
    const Finestra& w = *GetParam();
    apri(w);
    PannelloGriglia& familiari = sezione(w, w.artigiani);
    schede(w).setTab(w.schedaArtigiani);
    premi(familiari.pulsanti.Aggiungi);
    digita(casella(w.cognomeFamiliare), QStringLiteral("VERDI"));
    imposta(casella(w.statoFamiliare), QStringLiteral("I"));
    imposta(casella(w.provinciaFamiliare), QStringLiteral("RM"));
    imposta(casella(w.comuneFamiliare), QStringLiteral("MILANO"));
    boxes->answer(ui::vbOK, QStringLiteral("non risulta essere provincia del comune MILANO"));
    premi(familiari.pulsanti.Salva);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(ultimoTitolo().toStdString(), "Verifica provincia");
    EXPECT_EQ(righe(QStringLiteral("MODULO_INTP_DATI_ARTIGIANI")), 0);
    EXPECT_TRUE(familiari.pulsanti.Salva->enabled()) << "the row stays open";
    imposta(casella(w.provinciaFamiliare), QStringLiteral("MI"));
    premi(familiari.pulsanti.Salva);
    EXPECT_EQ(righe(QStringLiteral("MODULO_INTP_DATI_ARTIGIANI")), 1);
}

TEST_P(LuoghiFinestre, StoredRowsNotBeingEditedDoNotStopTheSave) {
    const Finestra& w = *GetParam();
    esegui(QStringLiteral("INSERT INTO MODULO_INTP_DATI_ARTIGIANI (IDArtigiano, IDMODULO_INTP, cognome, "
                          "codiceStatoNascita, codiceProvinciaNascita, comuneNascita) VALUES (1, 10, 'VERDI', 'I', "
                          "'RM', 'MILANO')"));
    esegui(QStringLiteral("INSERT INTO G_COLLAB_TITOLARE_SOCIO (IDCollaboratore, IDMODULO_INTP, Cognome, Nome, "
                          "codiceStatoNascita, codiceProvinciaNascita, comune_nascita) VALUES (1, 10, 'NERI', 'LUCA', "
                          "'I', 'RM', 'MILANO')"));
    apri(w);
    // Both rows shown in their details, neither edited.
    for (PannelloGriglia* p : {&sezione(w, w.artigiani), &sezione(w, "AC")}) {
        p->griglia->setRow(1);
        p->griglia->onSelChange();
    }
    ASSERT_EQ(casella(w.comuneFamiliare).text().toStdString(), "MILANO");
    fi->txt(58).setText(QStringLiteral("ALTRE NOTIZIE"));
    premi(fi->cmd_Salva);
    EXPECT_TRUE(boxes->shown().isEmpty());
    EXPECT_FALSE(fi->datiModificati);
    EXPECT_EQ(colonna("ac_informazioni_supplementari").toStdString(), "ALTRE NOTIZIE");
}

INSTANTIATE_TEST_SUITE_P(Finestre, LuoghiFinestre, ::testing::ValuesIn(kFinestre),
                         [](const ::testing::TestParamInfo<const Finestra*>& i) { return nomeFinestra(i.param); });

// Leaving panel 1's birth municipality or the domicile's checks it against
// its province (the change and appointment windows); a refused one is
// emptied, a right one stays.
struct Uscita {
    const Finestra* finestra;
    bool domicilio;
};

void PrintTo(const Uscita& c, std::ostream* os) { *os << c.finestra->nome << (c.domicilio ? "Domicile" : "Birth"); }

class UscitaComuni : public Finestre, public ::testing::WithParamInterface<Uscita> {};

TEST_P(UscitaComuni, AMunicipalityLeftIsCheckedAgainstItsProvince) {
    const Uscita& c = GetParam();
    const Finestra& w = *c.finestra;
    apri(w);
    soggetto(true, false);
    ui::TextBox& stato = casella(c.domicilio ? w.statoDomicilio : w.statoNascita);
    ui::TextBox& provincia = casella(c.domicilio ? w.provinciaDomicilio : w.provinciaNascita);
    ui::TextBox& comune = casella(c.domicilio ? w.comuneDomicilio : w.comuneNascita);
    imposta(stato, QStringLiteral("I"));
    imposta(provincia, QStringLiteral("RM"));
    boxes->answer(ui::vbOK, QStringLiteral("non risulta essere provincia del comune MILANO"));
    digita(comune, QStringLiteral("MILANO"));
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(ultimoTitolo().toStdString(), "Verifica provincia");
    EXPECT_EQ(comune.text().toStdString(), "");
    digita(comune, QStringLiteral("ROMA"));
    EXPECT_EQ(comune.text().toStdString(), "ROMA");
    EXPECT_EQ(boxes->shown().size(), 1);
}

const Uscita kUscite[] = {{&kModifica, false}, {&kModifica, true}, {&kNomina, false}, {&kNomina, true}};

INSTANTIATE_TEST_SUITE_P(Comuni, UscitaComuni, ::testing::ValuesIn(kUscite),
                         [](const ::testing::TestParamInfo<Uscita>& i) {
                             return std::string(i.param.finestra->nome) + (i.param.domicilio ? "Domicile" : "Birth");
                         });

// Leaving a municipality with a name typed, in Italy, looks it up: a unique
// name is completed and gives its province. Panel 1's birth place, the
// domicile and the family member's birth place, in the three windows.
enum class Luogo { nascita, domicilio, familiare };

struct Ricerca {
    const Finestra* finestra;
    Luogo luogo;
};

const char* nomeLuogo(Luogo l) {
    return l == Luogo::nascita ? "Birth" : l == Luogo::domicilio ? "Domicile" : "FamilyMember";
}

void PrintTo(const Ricerca& c, std::ostream* os) { *os << c.finestra->nome << nomeLuogo(c.luogo); }

class RicercheComuni : public Finestre, public ::testing::WithParamInterface<Ricerca> {};

TEST_P(RicercheComuni, LeavingAMunicipalityWithANameTypedLooksItUp) {
    const Ricerca& c = GetParam();
    const Finestra& w = *c.finestra;
    apri(w);
    const char *stato = w.statoNascita, *provincia = w.provinciaNascita, *comune = w.comuneNascita;
    if (c.luogo == Luogo::familiare) {
        schede(w).setTab(w.schedaArtigiani);
        premi(sezione(w, w.artigiani).pulsanti.Aggiungi);
        stato = w.statoFamiliare;
        provincia = w.provinciaFamiliare;
        comune = w.comuneFamiliare;
    } else {
        soggetto(true, false);
        if (c.luogo == Luogo::domicilio) {
            stato = w.statoDomicilio;
            provincia = w.provinciaDomicilio;
            comune = w.comuneDomicilio;
        }
    }
    imposta(casella(stato), QStringLiteral("I"));
    ASSERT_EQ(casella(provincia).text().toStdString(), "");
    digita(casella(comune), QStringLiteral("FIUMICIN"));
    EXPECT_EQ(casella(comune).text().toStdString(), "FIUMICINO") << "a unique name is completed";
    EXPECT_EQ(casella(provincia).text().toStdString(), "RM") << "with its province";
    EXPECT_TRUE(boxes->shown().isEmpty());
}

std::vector<Ricerca> ricerche() {
    std::vector<Ricerca> r;
    for (const Finestra* w : kFinestre)
        for (Luogo l : {Luogo::nascita, Luogo::domicilio, Luogo::familiare}) r.push_back({w, l});
    return r;
}

INSTANTIATE_TEST_SUITE_P(Comuni, RicercheComuni, ::testing::ValuesIn(ricerche()),
                         [](const ::testing::TestParamInfo<Ricerca>& i) {
                             return std::string(i.param.finestra->nome) + nomeLuogo(i.param.luogo);
                         });

// ---- The share of panel 6 (change and appointment) ---------------------------------------

class QuoteFinestre : public Finestre, public ::testing::WithParamInterface<const Finestra*> {};

// The amounts show their thousands while typed; the decimals take two
// digits while the whole part holds a value, and stay as typed without it.
TEST_P(QuoteFinestre, TheShareShowsItsThousandsAndCompletesItsDecimals) {
    const Finestra& w = *GetParam();
    apri(w);
    schede(w).setTab(3);
    premi(sezione(w, "6").pulsanti.Aggiungi);
    for (int i : {13, 15, 16}) {
        uitest::focus(fi->txt(i).editor());
        uitest::type(fi->txt(i).editor(), QStringLiteral("1234567"));
        EXPECT_EQ(fi->txt(i).text().toStdString(), "1.234.567") << i;
    }
    fi->txt(13).setText(QString());
    digita(fi->txt(14), QStringLiteral("5"));
    EXPECT_EQ(fi->txt(14).text().toStdString(), "5") << "no whole part: kept";
    digita(fi->txt(13), QStringLiteral("10"));
    fi->txt(14).setText(QString());
    digita(fi->txt(14), QStringLiteral("5"));
    EXPECT_EQ(fi->txt(14).text().toStdString(), "50");
}

// The share and the terms of its ratio take the form's lengths, not their
// columns' with room for the separators.
TEST_P(QuoteFinestre, TheShareAndItsRatioTakeTheFormsLengths) {
    apri(*GetParam());
    EXPECT_EQ(fi->txt(13).maxLength(), 17);
    EXPECT_EQ(fi->txt(15).maxLength(), 19);
    EXPECT_EQ(fi->txt(16).maxLength(), 19);
}

// The AC collaborator's state of residence opens with an empty item, Italy
// after it; the states of birth and citizenship keep theirs as they are.
TEST_P(QuoteFinestre, TheCollaboratorsStateOfResidenceCanBeLeftBlank) {
    apri(*GetParam());
    ASSERT_GT(fi->cmbStato(9).listCount(), 2);
    EXPECT_EQ(fi->cmbStato(9).list(0).toStdString(), "");
    EXPECT_EQ(fi->cmbStato(9).list(1).toStdString(), "ITALIA [I]");
}

const Finestra* const kConQuote[] = {&kModifica, &kNomina};

// A stored contribution selected in its grid shows its holder whole: the
// kind's layout does not empty the name, tax code and citizenship just read.
TEST_P(QuoteFinestre, AStoredContributionShowsItsHolder) {
    esegui(QStringLiteral("INSERT INTO MODULO_INTP_CONFERIMENTI (IDConferimento, IDModulo_INTP, PersonaFisica, "
                          "PersonaGiuridica, CognomeDenominazione, Nome, CodiceFiscale, Cittadinanza) VALUES "
                          "(1, 10, TRUE, FALSE, 'ROSSI', 'MARIO', 'RSSMRA80A01H501U', 'I'), "
                          "(2, 10, FALSE, TRUE, 'BIANCHI SPA', NULL, '11111111115', 'I')"));
    apri(*GetParam());
    schede(*GetParam()).setTab(3);
    ui::FlexGrid& g = *sezione(*GetParam(), "6").griglia;
    ASSERT_EQ(g.rows(), 3);
    const char* const attesi[][3] = {{"ROSSI", "RSSMRA80A01H501U", "I"}, {"BIANCHI SPA", "11111111115", "I"}};
    for (int r : {1, 2}) {
        g.setRow(r);
        g.onSelChange();
        EXPECT_EQ(fi->txt(5).text().toStdString(), attesi[r - 1][0]) << r;
        EXPECT_EQ(fi->txt(17).text().toStdString(), attesi[r - 1][1]) << r;
        EXPECT_EQ(fi->txtStato(GetParam() == &kNomina ? 3 : 4).text().toStdString(), attesi[r - 1][2]) << r;
        EXPECT_TRUE(fi->txt(5).enabled()) << r;
    }
    EXPECT_EQ(fi->txt(20).text().toStdString(), "");
    EXPECT_FALSE(fi->datiModificati);
}

INSTANTIATE_TEST_SUITE_P(Finestre, QuoteFinestre, ::testing::ValuesIn(kConQuote),
                         [](const ::testing::TestParamInfo<const Finestra*>& i) { return nomeFinestra(i.param); });

// The person registry opened from the appointment to save the person typed
// in: a birth place left for a list, whose pop-up opens and closes, opens
// the municipality search from the focus change; the search, the registry
// and the form window then close with nothing of theirs deleted under the
// code still using it.
TEST_F(Finestre, TheRegistrysTownSearchOpenedByAFocusChangeClosesCleanly) {
    ricerche::installaRicercheCodici();
    apri(kNomina);
    soggetto(true, false);
    digita(casella(kNomina.cognome), QStringLiteral("BRUNI"));
    digita(casella(kNomina.nome1), QStringLiteral("ELENA"));
    bool cercato = false;
    QPointer<ui::Form> registro;
    dialogs->driveModal(QStringLiteral("frm_19_PersoneFisiche"), [&](ui::Form& d) {
        auto& p = static_cast<frm_19_PersoneFisiche&>(d);
        registro = &p;
        uitest::showActive(&p);
        p.txtStato(1).setText(QStringLiteral("I"));
        uitest::focus(p.txtComuneNascita->editor());
        p.txtComuneNascita->setText(QStringLiteral("ROMA"));
        QTest::mouseClick(p.cboSesso, Qt::LeftButton);
        EXPECT_TRUE(cercato) << "the search opened from the focus change";
        p.cboSesso->hidePopup();
        QCoreApplication::processEvents();
        boxes->answer(ui::vbNo);  // "... non è ancora stato salvato. Vuoi salvare ?"
        if (registro && registro->loaded()) registro->unload();
    });
    dialogs->driveModal(QStringLiteral("frm_100_Ricerca"), [&](ui::Form& r) {
        cercato = true;
        // Its loop runs while it waits for the choice.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        static_cast<frm_100_Ricerca&>(r).cmdAnnulla->click();
    });
    premi(&pulsante(kNomina.pulsantePersona));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(registro);
    EXPECT_EQ(dialogs->pending(), 0);
    EXPECT_TRUE(fi->loaded());
    chiudi();
    commonCombo::impostaFinestraRicerca(nullptr);
}

}  // namespace provafinestre

