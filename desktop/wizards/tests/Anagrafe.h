#pragma once
// The fixture of the share wizards' tests: the sample filing (legal form SR)
// with an INT S form row 1, and a small registry.
//
// Persons (ANAGRAFICA_PERSONE_FISICHE):
//   1 ROSSI MARIO, M, Italian, residence complete in ROMA, IQResidenza 3, no PEC
//   2 BIANCHI ANNA, F, Italian, residence without postcode, PEC anna@pec.it
//   3 VERDI LUCA, M, Italian, residence without postcode, no PEC
//   4 MULLER HANS, M, German ("D"), no tax code, foreign residence without
//     street number, no PEC
//   5 NERI PAOLO, Italian, no tax code and no birth date
// Companies (ANAGRAFICA_IMPRESE):
//   1 ALFA SRL, seat complete in ROMA, IQSedeLegale 2, CCIAA RM and REA 123456
//   2 a company with neither name nor seat state
//   3 GAMMA DI GAMMA, an individual enterprise
//
// scegli drives the holder dialog as the user does: the subject (a person
// or a company by registry key), the right, the fraction, the two flags and
// the role, then "&Inserisci".

#include "desktop/framework/tests/ModuloDiProva.h"
#include "desktop/wizards/frm_17_InserisciTitolare.h"

#include <QTest>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace provawiz {

struct Scelta {
    bool persona = true;
    long id = 1;
    QString diritto = QStringLiteral("01");
    QString frazione;          // "n/d", only when the fraction is asked
    bool rappresentante = false;
    bool pressoSede = false;
    QString ruolo;             // "DA", "SP", "AV", "SA" when the role list is shown
    QString altro;             // the description of right "99"
};

class Anagrafe : public prova::BaseModulo {
protected:
    void SetUp() override;

    static void clic(ui::CommandButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // The box entered and the text typed key by key into whatever box has
    // the focus as the typing goes on.
    static void digitaTasti(ui::TextBox& t, const QString& testo);
    static void scegli(frm_17_InserisciTitolare& d, const Scelta& s);
    // Queues the holder dialog's next opening, driven by s (or cancelled).
    void titolare(const Scelta& s);
    void titolareAnnullato();
    void titolare(std::function<void(frm_17_InserisciTitolare&)> driver);

    QString testo(const QString& sql) { return valore(sql).toText(); }
    // The first row of sql, its values joined by "|" (Null as empty).
    QString riga(const QString& sql);
};

}  // namespace provawiz
