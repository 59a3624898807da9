// The I1 window and the registry: a typed entrepreneur or enterprise that
// the registry lacks, the registry lists of the entrepreneur, of the
// enterprise and of the grid details, and the entrepreneur completed from
// the enterprise's tax code.

#include "desktop/forms/i1/tests/BaseI1.h"

namespace {

using provai1::clic;

const QString kNonTrovato =
    QStringLiteral("Soggetto non trovato nell'anagrafica. Per inserirlo fare click su Salva in Anagrafica.");

// Every test starts from the rows BaseI1 seeds: persons ROSSI MARIO and BIANCHI LUCA, and the
// single enterprise ROSSI MARIO. A name or tax code outside these counts as missing unless the
// test inserts it first.
class AnagraficaI1 : public provai1::BaseI1 {
protected:
    // Picks the entry of a registry list by its text, as a click on it does.
    static void scegli(ui::ComboBox& lista, const QString& voce) {
        // Compares the whole text and stops at the first match, so of two equal entries the upper
        // one is chosen.
        for (int i = 0; i < lista.listCount(); ++i)
            if (lista.list(i) == voce) {
                lista.setListIndex(i);
                return;
            }
        // ADD_FAILURE records the failure without leaving the test, so the expectations after the
        // call still run, with nothing chosen.
        ADD_FAILURE() << "no entry " << voce.toStdString();
    }
    // A registry enterprise of one person, with its seat.
    void impresa(long id, const char* nome, const char* codiceFiscale, const char* comune, const char* via) {
        // A null via is stored as SQL NULL, not as an empty string; the test of the missing street
        // relies on it. The tests pass id 2 because the seeded enterprise has id 1.
        esegui(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, "
                              "ImpresaIndividuale, codiceStato, codiceProvincia, comune, cap, via, nrCivico) "
                              "VALUES (?, ?, ?, True, 'I', 'MI', ?, '20121', ?, '7')"),
               {vb::Variant(id), QString::fromLatin1(codiceFiscale), QString::fromLatin1(nome),
                QString::fromLatin1(comune), via ? vb::Variant(QString::fromLatin1(via)) : vb::Variant()});
    }
};

TEST_F(AnagraficaI1, AnEntrepreneurMissingFromTheRegistryIsShownInItalicsAndOffered) {
    frm_36_ModuloI1& f = apri();
    const QString didascalia = f.cmdAggPersona->caption();
    // The form opens on ROSSI MARIO. The name is emptied first so that BIANCHI is never paired
    // with MARIO, a person the registry lacks: such a miss would turn the look-up off before LUCA
    // is typed.
    f.txt(2).setText(QString());
    f.txt(1).setText(QStringLiteral("BIANCHI"));
    f.txt(2).setText(QStringLiteral("LUCA"));
    EXPECT_FALSE(f.txt(1).fontItalic()) << "BIANCHI LUCA is in the registry";
    EXPECT_EQ(f.cmdAggPersona->caption(), didascalia);
    f.txt(2).setText(QStringLiteral("LUCIO"));
    EXPECT_TRUE(f.txt(1).fontItalic());
    EXPECT_TRUE(f.txt(2).fontItalic());
    EXPECT_EQ(f.txt(1).toolTipText(), kNonTrovato);
    EXPECT_EQ(f.cmdAggPersona->caption().toStdString(), "Salva in anagrafica");
    // After a miss the look-up stays off.
    f.txt(2).setText(QStringLiteral("LUCA"));
    EXPECT_TRUE(f.txt(1).fontItalic());
}

TEST_F(AnagraficaI1, AnEnterpriseMissingFromTheRegistryIsShownInItalicsAndOffered) {
    frm_36_ModuloI1& f = apri();
    f.txt(9).setText(QStringLiteral("ROSSI MARIO"));
    EXPECT_FALSE(f.txt(9).fontItalic());
    // The longer name matches no enterprise row, although it begins with one that exists.
    f.txt(9).setText(QStringLiteral("ROSSI MARIO E FIGLI"));
    EXPECT_TRUE(f.txt(9).fontItalic());
    EXPECT_EQ(f.txt(9).toolTipText(), kNonTrovato);
    EXPECT_EQ(f.CmdaggDitta->caption().toStdString(), "Salva in anagrafica");
}

TEST_F(AnagraficaI1, AnEnterpriseChosenCopiesItsSeatAndItsOwnerFromTheRegistry) {
    // The tax code is that of the seeded person BIANCHI LUCA, which is what links the enterprise
    // to its owner. The seat is in VIA TORINO and the owner lives in VIA DANTE, so the checks can
    // tell the two addresses apart.
    impresa(2, "BIANCHI LUCA", "BNCLCU80A01F205T", "MILANO", "VIA TORINO");
    frm_36_ModuloI1& f = apri();
    scegli(*f.CmbImprese, QStringLiteral("BIANCHI LUCA"));
    EXPECT_EQ(f.txt(9).text().toStdString(), "BIANCHI LUCA");
    EXPECT_EQ(f.txt(46).text().toStdString(), "MILANO");
    EXPECT_EQ(f.txt(17).text().toStdString(), "VIA TORINO");
    // The owner is the registry person of the enterprise's tax code, and the form is saved.
    EXPECT_EQ(f.txt(6).text().toStdString(), "BNCLCU80A01F205T");
    EXPECT_EQ(f.CmbCognome->text().toStdString(), "BIANCHI - LUCA");
    EXPECT_EQ(f.txt(1).text().toStdString(), "BIANCHI");
    EXPECT_EQ(f.txt(2).text().toStdString(), "LUCA");
    EXPECT_EQ(f.txt(50).text().toStdString(), "MILANO");
    EXPECT_EQ(f.TxtPrv(1).text().toStdString(), "MI");
    EXPECT_EQ(f.txt(5).text().toStdString(), "VIA DANTE");
    // i1 reads the stored row, not the window, so these three checks show that the choice alone
    // has saved, with no click on a save button.
    EXPECT_EQ(i1("denominazione1").toStdString(), "BIANCHI LUCA");
    EXPECT_EQ(i1("cognome").toStdString(), "BIANCHI");
    EXPECT_EQ(i1("viaSede").toStdString(), "VIA TORINO");
}

TEST_F(AnagraficaI1, AnEnterpriseWhoseOwnerIsNotInTheRegistryEmptiesTheEntrepreneur) {
    impresa(2, "VERDI GIUSEPPE", "VRDGPP85M10H501S", "MILANO", "VIA TORINO");
    frm_36_ModuloI1& f = apri();
    // The answer is queued before the choice because the box opens while scegli is still running.
    boxes->answer(ui::vbOK, QStringLiteral("Completare correttamente le informazioni anagrafiche dell'imprenditore!"));
    scegli(*f.CmbImprese, QStringLiteral("VERDI GIUSEPPE"));
    EXPECT_EQ(ultimoTitolo().toStdString(), "Autocompilazione dati");
    // The tax code comes from the enterprise row, so it is filled in even though no person carries
    // it; the surname, date and street of the previous entrepreneur are cleared.
    EXPECT_EQ(f.txt(6).text().toStdString(), "VRDGPP85M10H501S");
    EXPECT_EQ(f.txt(1).text(), QString());
    EXPECT_EQ(f.dtp(10).text(), QString());
    EXPECT_EQ(f.txt(5).text(), QString());
    EXPECT_EQ(i1("denominazione1").toStdString(), "ROSSI MARIO") << "nothing saved";
}

// A filing whose enterprise has another tax code than the stored
// entrepreneur: the opening fills him in, and the window opens changed.
struct Autocompilazione {
    const char* nome;
    // Written to the filing before the window opens, and expected in the window afterwards.
    const char* codiceFiscale;
    const char* cognome;  // the surname shown
    const char* avviso;   // the box the opening shows (nullptr: none)
    bool salva;           // Yes to the closing question, which saves
};

class AutocompilazioneI1 : public AnagraficaI1, public ::testing::WithParamInterface<Autocompilazione> {};

TEST_P(AutocompilazioneI1, WhatTheOpeningFillsInIsOfferedForSaving) {
    const Autocompilazione& c = GetParam();
    // The seeded filing and the stored form share one tax code. Changing only the filing makes
    // them differ, and it has to happen before apri, since the opening does the filling in.
    esegui(QStringLiteral("UPDATE PRATICHE SET PartitaIVA_CF = ? WHERE IDPratica = 1"),
           {QString::fromLatin1(c.codiceFiscale)});
    // Queued only when a box is due: an answer nobody uses would stay pending and fail the count
    // after the closing.
    if (c.avviso) boxes->answer(ui::vbOK, QString::fromUtf8(c.avviso));
    frm_36_ModuloI1& f = apri();
    EXPECT_EQ(f.txt(6).text().toStdString(), c.codiceFiscale);
    EXPECT_EQ(f.txt(1).text().toStdString(), c.cognome);
    EXPECT_TRUE(f.cmd_Salva->enabled()) << "the filled-in data are a change";
    EXPECT_TRUE(f.cmd_Annulla->enabled());
    // Queued after the opening, so that it meets the closing question and not the box of the
    // opening.
    boxes->answer(c.salva ? ui::vbYes : ui::vbNo, QStringLiteral("Vuoi salvare i dati modificati?"));
    f.unload();
    EXPECT_EQ(boxes->pending(), 0) << "closing asks";
    EXPECT_FALSE(f.isVisible());
    // With Yes the stored row takes the new data, here BNCLCU80A01F205T and BIANCHI. With No it
    // keeps RSSMRA80A01H501U and ROSSI, although the window showed VRDGPP85M10H501S and an empty
    // surname.
    EXPECT_EQ(i1("codiceFiscale").toStdString(), (c.salva ? c.codiceFiscale : provai1::kCodiceFiscale.toStdString()));
    EXPECT_EQ(i1("cognome").toStdString(), c.salva ? c.cognome : "ROSSI");
}

// The first code belongs to a seeded person, so the surname is found and no box appears. The
// second belongs to nobody, so the surname stays empty and the box asks for the data.
const Autocompilazione kAutocompilazioni[] = {
    {"PersonInTheRegistry", "BNCLCU80A01F205T", "BIANCHI", nullptr, true},
    {"PersonNotInTheRegistry", "VRDGPP85M10H501S", "",
     "Completare correttamente le informazioni anagrafiche dell'imprenditore!", false},
};

INSTANTIATE_TEST_SUITE_P(Aperture, AutocompilazioneI1, ::testing::ValuesIn(kAutocompilazioni),
                         testsupport::nomeCaso<Autocompilazione>);

TEST_F(AnagraficaI1, AnEnterpriseWithoutItsStreetIsToldButStillCopied) {
    impresa(2, "VERDI GIUSEPPE", "VRDGPP85M10H501S", "MILANO", nullptr);
    frm_36_ModuloI1& f = apri();
    // Two boxes are expected, in this order: the missing street of the seat first, then the owner
    // who is not in the registry.
    boxes->answer(ui::vbOK, QStringLiteral("nei dati Anagrafici del Riquadro 5: Via, "));
    boxes->answer(ui::vbOK, QStringLiteral("Completare correttamente"));
    scegli(*f.CmbImprese, QStringLiteral("VERDI GIUSEPPE"));
    // The mask drops the low four bits, which hold the button set, and keeps the icon: vbCritical
    // is 16, so 16 + 1 (OK and Cancel) would still give 16.
    EXPECT_EQ(boxes->shown().first().request.buttons & 0xF0, ui::vbCritical);
    EXPECT_EQ(f.txt(46).text().toStdString(), "MILANO");
}

// The person pickers of the grid details fill the row being edited.
TEST_F(AnagraficaI1, APersonChosenInAGridDetailFillsItsRow) {
    frm_36_ModuloI1& f = apri();
    f.SSTab1->setTab(8);
    // The click comes before the choice because the list fills the row being edited; the second
    // grid below follows the same order.
    clic(f.cmd(6));
    scegli(*f.CmbAnagrafica20, QStringLiteral("BIANCHI - LUCA"));
    EXPECT_EQ(f.txt(39).text().toStdString(), "BIANCHI");
    EXPECT_EQ(f.txt(40).text().toStdString(), "LUCA");
    EXPECT_EQ(f.txt(41).text().toStdString(), "BNCLCU80A01F205T");
    f.SSTab1->setTab(9);
    clic(f.cmd(14));
    scegli(*f.CmbAnagraficaAB, QStringLiteral("BIANCHI - LUCA"));
    EXPECT_EQ(f.txt(45).text().toStdString(), "BNCLCU80A01F205T");
    // The registry stores 1980-01-01; the date box shows it with the day first.
    EXPECT_EQ(f.dtp(6).text().toStdString(), "01/01/1980");
    EXPECT_EQ(f.txt(49).text().toStdString(), "MILANO");
}

}  // namespace
