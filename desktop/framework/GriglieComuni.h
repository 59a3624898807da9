#pragma once
// The child tables that several forms show as grid panels, each declared
// once: its name, its key, the link columns of the forms that own its rows,
// and its data columns with the title their grid column usually carries.
//
//   G_ATTI                          deeds                (S1 S2 S3 S6 I2 INT S SE TA UL)
//   G_ALBI_RUOLI                    rolls and registers  (S5 I1 I2 INT P SE UL)
//   G_LICENZE_AUTORIZZAZIONI        licences             (S5 I1 I2 SE UL)
//   G_FAMILIARI_PARTECIPI_ATTIVITA  family members taking part (S5 I1 I2)
//   G_OPERE                         categories of works  (S5 I2)
//   G_COLLAB_TITOLARE_SOCIO         collaborators of the holder or partner, the
//                                   preposto among them  (INT P I1 I2)
//   G_FAMILIARI_COLLABORATORI       family collaborators of an artisan holder (I1 I2)
//
// A form declares its grid panel with the table's function (grigliaAtti, ...)
// given its link column, its detail controls in the order of its grid's
// columns, and the columns it saves even while their control is hidden or
// disabled; the function fills the table, link and key columns, the columns
// and titles of the grid (key first, hidden), the detail's binding list and
// the detail controls of the grid's columns. The form then sets what is its
// own (panel, grid, buttons, detail frame, row limit, field of the marks):
//
//   PannelloGriglia p = GriglieComuni::grigliaAtti(QStringLiteral("IDMODULO_S3"),
//       {{"codiceFormaAtto", txtFormaAtto}, {"codiceAtto", txtCodAtto}, {"dataAtto", &Dtp(9)},
//        {"nrRepertorio", &txt(76)}, {"codice_ufficio_registrazione", txtCodUffReg},
//        {"allegato_statuto_patto_integrale", &txt(4)}, {"dataRegistrazioneAtto", &Dtp(10)},
//        {"nrRegistrazione", &txt(77)}},
//       {QStringLiteral("codice_ufficio_registrazione"), QStringLiteral("allegato_statuto_patto_integrale")});
//   p.riquadro = 66; p.griglia = &Grid(0); p.dettaglio = &Fra(1); p.pulsanti = {...};
//   griglie.push_back(p);
//
// Column names compare without regard to case; the declaration keeps the
// table's own spelling. A link column the table does not have, a column it
// does not have, a column given twice, or a mandatory column that is not in
// the detail raise error 5 with the table and the name, at once (when the
// window builds its tables), so that a misspelt name never reaches a query.
// The link column is always saved (the skeleton binds it); naming it among
// the mandatory columns is allowed and changes nothing. "*" among the
// mandatory columns marks every detail column mandatory.

#include "desktop/framework/FormModulo.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace GriglieComuni {

// A data column of a shared table and the title its grid column usually has.
struct ColonnaComune {
    const char* nome;
    const char* titolo;
};

struct TabellaComune {
    const char* nome;
    const char* chiave;
    const char* titoloChiave;
    std::vector<const char*> collegamenti;  // the link columns, one per form that owns rows
    std::vector<ColonnaComune> colonne;     // the data columns, in their usual grid order
};

const TabellaComune& atti();
const TabellaComune& albiRuoli();
const TabellaComune& licenze();
const TabellaComune& familiariPartecipi();
const TabellaComune& opere();
const TabellaComune& collaboratori();
const TabellaComune& familiariCollaboratori();
// The seven, in the order above.
std::vector<const TabellaComune*> tabelle();

// One detail control of the panel.
struct Dettaglio {
    const char* colonna;
    ui::Control* controllo;
    // The title of its grid column; empty: the table's usual title.
    QString titolo = QString();
    // False: bound to the row but shown in no grid column (a normalisation
    // mark saved with the row), so the grid never fills it.
    bool inGriglia = true;
    // A fixed maximum length in place of the column's size (0: the size).
    int lunghezza = 0;
};

// The grid panel of table t for the form whose rows link through campoPadre.
PannelloGriglia dichiara(const TabellaComune& t, const QString& campoPadre, const std::vector<Dettaglio>& dettaglio,
                         const QStringList& obbligatori);

PannelloGriglia grigliaAtti(const QString& campoPadre, const std::vector<Dettaglio>& dettaglio,
                            const QStringList& obbligatori);
PannelloGriglia grigliaAlbiRuoli(const QString& campoPadre, const std::vector<Dettaglio>& dettaglio,
                                 const QStringList& obbligatori);
PannelloGriglia grigliaLicenze(const QString& campoPadre, const std::vector<Dettaglio>& dettaglio,
                               const QStringList& obbligatori);
PannelloGriglia grigliaFamiliariPartecipi(const QString& campoPadre, const std::vector<Dettaglio>& dettaglio,
                                          const QStringList& obbligatori);
PannelloGriglia grigliaOpere(const QString& campoPadre, const std::vector<Dettaglio>& dettaglio,
                             const QStringList& obbligatori);
PannelloGriglia grigliaCollaboratori(const QString& campoPadre, const std::vector<Dettaglio>& dettaglio,
                                     const QStringList& obbligatori);

}  // namespace GriglieComuni
