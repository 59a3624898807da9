// The completeness checks of a registry subject taken into a form: which
// empty fields each form and panel reports, and the message that lists them.

#include "desktop/framework/funzioniGUIAnagrafiche.h"
#include "desktop/registry/tests/Prova.h"

namespace {

using provaregistro::Registro;

// The expected texts are spelled out in full, so a change of a single space or accent in the
// message fails the cases that expect one.
const QString kChiusura = QStringLiteral(" introdurli prima di proseguire!");
// The name in the heading is not the panel number passed to the check: panel 9 is announced as
// "AA", 31 as "(AC)", and both 1 and 21 as "1-2" when an address field is missing.
QString testata(const char* riquadro) {
    return QStringLiteral("Mancano i seguenti campi Obbligatori nei dati Anagrafici del Riquadro ") + QString::fromLatin1(riquadro) +
           QStringLiteral(": ");
}

// One case: a complete subject, the change that empties some of its fields, the arguments of the
// check and the message expected from it.
struct CasoVerifica {
    // Selects both the table that is filled and the function under test, which have to match
    // because the check reads the fields of the recordset it receives.
    bool impresa;
    // An empty string leaves the subject complete.
    const char* modifica;  // an UPDATE's SET list applied to the complete subject
    long riquadro;
    // Form and panel decide together: an empty street is reported for panel 1 of "1" but not for
    // panel 6 of "R".
    const char* modulo;
    // Asks for the address fields as well; with false, an empty street on panel 1 of "P" raises
    // nothing.
    bool indirizzo;
    // With true the check shows no box, even when surname and name are both empty.
    bool silenzioso;
    QString messaggio;  // "" for none
};

class VerificheAnagrafiche : public Registro, public ::testing::WithParamInterface<CasoVerifica> {};

TEST_P(VerificheAnagrafiche, ReportsTheEmptyFieldsTheFormNeeds) {
    const CasoVerifica& c = GetParam();
    const QString tabella = c.impresa ? QStringLiteral("ANAGRAFICA_IMPRESE") : QStringLiteral("ANAGRAFICA_PERSONE_FISICHE");
    if (c.impresa)
        db().execute(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceStato, codiceFiscale, codiceProvincia, Cap, comune, "
                                    "via, nrCivico) VALUES (1, 'I', '00743110157', 'MI', '20100', 'MILANO', 'VIA DANTE', '1')"));
    else
        db().execute(QStringLiteral(
            "INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, cognome, nome, sesso, dataNascita, CodiceCittadinanza, "
            "codiceFiscale, ComuneNascita, codiceStatoNascita, codiceProvinciaNascita, codiceStatoResidenza, "
            "codiceProvinciaResidenza, capResidenza, comuneResidenza, viaResidenza, nrCivicoResidenza) VALUES (1, 'ROSSI', 'MARIO', "
            "'M', '1980-01-01', 'I', 'RSSMRA80A01H501U', 'ROMA', 'I', 'RM', 'I', 'RM', '00100', 'ROMA', 'VIA APPIA', '1')"));
    // The statement has no WHERE clause, and the SELECT below has none either, so both count on
    // the inserted row being the only one in the table.
    if (*c.modifica) db().execute(QStringLiteral("UPDATE ") + tabella + QStringLiteral(" SET ") + QString::fromLatin1(c.modifica));
    // The answer is queued before the check runs, because the box opens during that call.
    if (!c.messaggio.isEmpty()) boxes->answer(ui::vbOK, c.messaggio);
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM ") + tabella, dao::dbOpenSnapshot);
    if (c.impresa)
        funzioniGUI::VerificaAnagraficaSocieta(*rs, c.riquadro, QString::fromLatin1(c.modulo), c.indirizzo, c.silenzioso);
    else
        funzioniGUI::VerificaAnagraficaPersona(*rs, c.riquadro, QString::fromLatin1(c.modulo), c.indirizzo, c.silenzioso);
    if (!c.messaggio.isEmpty()) {
        // ASSERT rather than EXPECT: it ends the test here when no box was shown, before first()
        // is called on an empty list.
        ASSERT_EQ(boxes->shown().size(), 1);
        EXPECT_EQ(boxes->shown().first().request.prompt, c.messaggio);
        EXPECT_EQ(boxes->shown().first().request.buttons, ui::vbCritical);
    }
}

// Lines of the message are separated by a bare carriage return, without a line feed.
const QString CR = QStringLiteral("\r");

// Each missing field adds its name and ", ", so the list keeps a trailing comma before the closing
// text. Names follow the order of the check, not of the SET list: emptying codiceFiscale and then
// nome gives "Nome, Codice Fiscale, ". An empty string counts as missing, while a NULL surname
// passes. Some headings are followed by a carriage return and others are not, as the STATO and Via
// cases show for the same "1-2", so expected texts cannot be built from one common pattern.
INSTANTIATE_TEST_SUITE_P(
    Casi, VerificheAnagrafiche,
    ::testing::Values(
        CasoVerifica{false, "", 1, "P", true, false, {}},
        CasoVerifica{false, "cognome = ''", 9, "P", false, false, testata("AA") + CR + QStringLiteral("Cognome, ") + CR + kChiusura},
        CasoVerifica{false, "cognome = NULL", 9, "P", false, false, {}},
        CasoVerifica{false, "cognome = '', nome = ''", 9, "P", false, true, {}},
        // A foreign citizen needs no tax code; a person born abroad no birth province.
        CasoVerifica{false, "CodiceCittadinanza = 'D', codiceFiscale = ''", 1, "P", false, false, {}},
        CasoVerifica{false, "codiceStatoNascita = 'D', codiceProvinciaNascita = ''", 1, "1", false, false, {}},
        CasoVerifica{false, "codiceFiscale = '', nome = ''", 1, "1", false, false,
                     testata("1") + QStringLiteral("Nome, Codice Fiscale, ") + CR + kChiusura},
        // Residence: the panels 31 and 33 want the province whatever the state, not the state.
        CasoVerifica{false, "codiceStatoResidenza = '', codiceProvinciaResidenza = ''", 31, "3", true, false,
                     testata("(AC)") + QStringLiteral("Provincia, ") + CR + kChiusura},
        CasoVerifica{false, "codiceStatoResidenza = '', capResidenza = ''", 21, "P", true, false,
                     testata("1-2") + CR + QStringLiteral("STATO, ") + CR + kChiusura},
        CasoVerifica{false, "codiceStatoResidenza = 'D', capResidenza = '', viaResidenza = ''", 1, "1", true, false,
                     testata("1-2") + QStringLiteral("Via, ") + CR + kChiusura},
        CasoVerifica{false, "viaResidenza = ''", 1, "P", false, false, {}},  // without residence
        CasoVerifica{false, "viaResidenza = ''", 6, "R", true, false, {}},   // another form
        CasoVerifica{false, "cognome = ''", 5, "P", false, false, {}},       // another panel
        // Companies: only with the seat, only for INT P panels 1 and 21.
        CasoVerifica{true, "comune = '', nrCivico = ''", 1, "P", true, false,
                     testata("1-2") + CR + QStringLiteral("Comune, N° Civico, ") + CR + kChiusura},
        CasoVerifica{true, "codiceStato = 'D', Cap = '', codiceFiscale = ''", 21, "P", true, false, {}},
        CasoVerifica{true, "comune = ''", 1, "P", false, false, {}}, CasoVerifica{true, "comune = ''", 1, "1", true, false, {}}));

}  // namespace
