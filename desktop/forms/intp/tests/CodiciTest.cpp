// The code fields of the INT P change window that do more than their
// look-up (the preposto rule) and the registry: a person picked fills panels
// 1 and 2, a person already there is not added twice. The duration's extra
// boxes, the other right and the INPS company code against the declaration,
// which the windows share, are in FinestreTest.cpp.

#include "desktop/forms/intp/frm_13_ModuloIntP_modifica.h"
#include "desktop/forms/intp/tests/BaseIntP.h"

namespace {

using provaintp::BaseIntP;
using provaintp::kCfRossi;

class CodiciIntP : public BaseIntP {
protected:
    frm_13_ModuloIntP_modifica& apri() {
        f = &mostra<frm_13_ModuloIntP_modifica>(2);
        return *f;
    }
    frm_13_ModuloIntP_modifica* f = nullptr;
};

// ---- The preposto ----------------------------------------------------------------------------------

// One collaborator with event I or M may be the preposto, and none under an
// enrolment; a stored one is shown as stored.
TEST_F(CodiciIntP, ASecondPrepostoIsRefused) {
    esegui(QStringLiteral("INSERT INTO G_COLLAB_TITOLARE_SOCIO (IDCollaboratore, IDMODULO_INTP, Cognome, Nome, "
                          "Qualifica_Preposto, Tipo_Evento) VALUES (1, 10, 'NERI', 'LUCA', 'S', 'M')"));
    apri();
    f->SSTab->setTab(9);
    ui::FlexGrid& g = f->Grid(5);
    g.setRow(1);
    g.onSelChange();
    premi(f->cmdDettagli);
    EXPECT_TRUE(f->Opt(35).value()) << "stored as the preposto";
    premi(f->cmd_AC_Annulla);

    premi(f->cmd_AC_Aggiungi);
    digita(f->txt(82), QStringLiteral("GIALLI"));
    digita(f->TxtTipoEvento(1), QStringLiteral("M"));
    boxes->answer(ui::vbOK, QStringLiteral("Valore non ammesso! Esiste già un Preposto."));
    clicca(&f->Opt(35));
    EXPECT_TRUE(f->Opt(36).value());
    EXPECT_EQ(f->txt(74).text().toStdString(), "N");
    premi(f->cmd_AC_Annulla);

    scegli(*f->CmbOperazione, QStringLiteral("ISCRIZIONE"));
    premi(f->cmd_AC_Aggiungi);
    digita(f->txt(82), QStringLiteral("BLU"));
    boxes->answer(ui::vbOK, QStringLiteral("Valore non ammesso! Puoi scegliere solo NO."));
    clicca(&f->Opt(35));
    EXPECT_TRUE(f->Opt(36).value());
}

// ---- Places ---------------------------------------------------------------------------------------

struct LuogoErrato {
    const char* casella;
    const char* messaggio;
    const char* titolo;
};

class LuoghiIntP : public CodiciIntP, public ::testing::WithParamInterface<LuogoErrato> {};

// A one-letter province, or a state no list item shows, is refused on
// leaving under its panel's title.
TEST_P(LuoghiIntP, AWrongPlaceCodeIsRefusedUnderItsPanelsTitle) {
    const LuogoErrato& c = GetParam();
    apri();
    clicca(&f->Opt(0));
    digita(f->txtStato(1), QStringLiteral("I"));
    digita(f->txtStato(2), QStringLiteral("I"));
    ui::TextBox& casella = dynamic_cast<ui::TextBox&>(controllo(QString::fromLatin1(c.casella)));
    boxes->answer(ui::vbOK, QString::fromUtf8(c.messaggio));
    digita(casella, QStringLiteral("R"));
    ASSERT_EQ(boxes->pending(), 0);
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), c.titolo);
    EXPECT_TRUE(casella.text().isEmpty());
}

const LuogoErrato kLuoghiErrati[] = {
    {"txtPrv(0)", "Codice Provincia inserito non Corretto!", "Riq. 1 / DATI ANAGRAFICI"},
    {"txtPrv(1)", "Codice Provincia inserito non Corretto!", "Riq. 2 / INDIRIZZO DELLA SEDE"},
};

INSTANTIATE_TEST_SUITE_P(Caselle, LuoghiIntP, ::testing::ValuesIn(kLuoghiErrati));

// ---- The registry -----------------------------------------------------------------------------------

// A registry person picked fills panel 1 and the domicile, and is stored.
TEST_F(CodiciIntP, APersonPickedFromTheRegistryFillsPanelsOneAndTwo) {
    apri();
    clicca(&f->Opt(0));
    if (f->chkTipoSelezione->value() != ui::vbChecked) clicca(f->chkTipoSelezione);
    ASSERT_TRUE(f->CmbAnagrafica->visible());
    scegli(*f->CmbAnagrafica, QStringLiteral("ROSSI - MARIO"));
    EXPECT_EQ(f->txt(0).text(), kCfRossi);
    EXPECT_EQ(f->txt(2).text().toStdString(), "MARIO");
    EXPECT_EQ(f->Dtp(0).text().toStdString(), "01/01/1980");
    EXPECT_EQ(f->txt(37).text().toStdString(), "ROMA");
    EXPECT_EQ(f->txt(8).text().toStdString(), "VIA CAVOUR");
    EXPECT_EQ(f->txt(60).text().toStdString(), "mario.rossi");
    premi(f->cmd_Salva);
    EXPECT_FALSE(f->datiModificati);
    EXPECT_EQ(testo(QStringLiteral("SELECT codiceFiscale FROM MODULO_INTP")), kCfRossi);
    EXPECT_EQ(testo(QStringLiteral("SELECT via FROM MODULO_INTP")).toStdString(), "VIA CAVOUR");
}

// A registry company picked fills panel 1 and its seat as the domicile.
TEST_F(CodiciIntP, ACompanyPickedFromTheRegistryFillsPanelsOneAndTwo) {
    apri();
    clicca(&f->Opt(1));
    if (f->chkTipoSelezione->value() != ui::vbChecked) clicca(f->chkTipoSelezione);
    ASSERT_TRUE(f->cmbImprese->visible());
    scegli(*f->cmbImprese, QStringLiteral("BIANCHI SPA"));
    EXPECT_EQ(f->txt(46).text(), provaintp::kCfBianchi);
    EXPECT_EQ(f->txt(8).text().toStdString(), "VIA DANTE");
    EXPECT_EQ(f->txt(38).text().toStdString(), "MILANO");
    premi(f->cmd_Salva);
    EXPECT_FALSE(f->datiModificati);
    EXPECT_EQ(testo(QStringLiteral("SELECT codiceFiscaleSocietaRappresentante FROM MODULO_INTP")), provaintp::kCfBianchi);
}

// Typed by hand: a person the registry does not know shows in italics; one
// it knows is not saved into it again.
TEST_F(CodiciIntP, APersonTypedByHandIsMatchedWithTheRegistry) {
    apri();
    clicca(&f->Opt(0));
    if (f->chkTipoSelezione->value() == ui::vbChecked) clicca(f->chkTipoSelezione);
    digita(f->txt(1), QStringLiteral("BRUNI"));
    digita(f->txt(2), QStringLiteral("ELENA"));
    EXPECT_TRUE(f->txt(1).fontItalic());
    digita(f->txt(0), kCfRossi);
    f->txt(1).setText(QString());
    digita(f->txt(1), QStringLiteral("ROSSI"));
    f->txt(2).setText(QString());
    digita(f->txt(2), QStringLiteral("MARIO"));
    EXPECT_FALSE(f->txt(1).fontItalic());
    boxes->answer(ui::vbOK, QStringLiteral("Impossibile Salvare in anagrafica, persona già esistente!"));
    premi(f->CmdaggAnagrafica);
    EXPECT_EQ(conta(QStringLiteral("ANAGRAFICA_PERSONE_FISICHE")), 2);
}

// "Residenza da anagrafica" copies the registry address of the person typed.
TEST_F(CodiciIntP, TheDomicileComesFromTheRegistry) {
    apri();
    clicca(&f->Opt(0));
    if (f->chkTipoSelezione->value() != ui::vbChecked) clicca(f->chkTipoSelezione);
    scegli(*f->CmbAnagrafica, QStringLiteral("VERDI - GIUSEPPE"));
    f->txt(8).setText(QString());
    f->txt(38).setText(QString());
    premi(&f->CmdaggResidenza(1));
    EXPECT_EQ(f->txt(8).text().toStdString(), "VIA DANTE");
    EXPECT_EQ(f->txt(38).text().toStdString(), "MILANO");
    EXPECT_EQ(f->txtPrv(1).text().toStdString(), "MI");
}

}  // namespace
