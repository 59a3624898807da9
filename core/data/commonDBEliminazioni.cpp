// commonDB: deletion of filings and forms with every row that hangs under them.

#include "core/data/commonDB.h"

#include "core/common/Globali.h"
#include "core/data/Interni.h"
#include "core/data/RiservaPratica.h"
#include "core/data/Transazione.h"

#include "platform/ui/MsgBox.h"

#include <QHash>

#include <vector>

namespace commonDB {

namespace {

// One deletion among a form's child rows: the rows of tabella whose link
// column equals the form row's key, or, with a parent, the second-level rows
// of tabella whose colonnaFiglio points at a row of padre (key chiavePadre)
// that belongs to the form.
struct Passo {
    const char* tabella;
    const char* padre = nullptr;
    const char* chiavePadre = nullptr;
    const char* colonnaFiglio = nullptr;
};

struct Dettagli {
    const char* colonna;  // the link column of the form's child tables
    std::vector<Passo> passi;
};

const Passo kPersoneTrasferimento{"G_PERSONExTRASFERIMENTO", "G_TRASFERIMENTI", "IDTrasferimento", "IDTrasferimento"};

// The child rows of each form code, in the order they are deleted.
const QHash<QString, Dettagli>& dettagliPerCodice() {
    static const QHash<QString, Dettagli> d = {
        {QStringLiteral("2"),
         {"IDMODULO_S1",
          {{"MODULO_S1_16_IMPRESE_CUI_SUCCEDE"},
           {"G_ATTI"},
           {"G_CAUSE_RECESSO"},
           {"G_ORGANI_SOCIALI"},
           {"G_PATRIMONIO"},
           {"G_PATTI_PARASOCIALI"},
           {"G_STRUMENTI_FINANZIARI"},
           {"G_ORGANI_POTERI"},
           {"G_STARTUP"},
           {"G_ALTRI_ATTI_FATTI"}}}},
        {QStringLiteral("4"),
         {"IDMODULO_S2",
          {{"MODULO_S2_11_FUSIONE_IMPRESE"},
           {"MODULO_S2_12_SCISSIONE_IMPRESE"},
           {"G_ATTI"},
           {"G_CAUSE_RECESSO"},
           {"G_ORGANI_SOCIALI"},
           {"G_PATRIMONIO"},
           {"G_PATTI_PARASOCIALI"},
           {"G_STRUMENTI_FINANZIARI"},
           {"G_ORGANI_POTERI"},
           {"G_ALTRI_ATTI_FATTI"},
           {"G_STARTUP"}}}},
        {QStringLiteral("6"), {"IDMODULO_S3", {{"MODULO_S3_IMPRESE_SUBENTRANTI"}, {"G_ATTI"}}}},
        {QStringLiteral("C"),
         {"IDMODULO_S5",
          {{"G_ALBI_RUOLI"},
           {"G_DENUNCIA_INIZIO_ATTIVITA"},
           {"G_FAMILIARI_PARTECIPI_ATTIVITA"},
           {"G_LICENZE_AUTORIZZAZIONI"},
           {"G_BENI_SERVIZI"},
           {"G_ATTIVITA_ICNPO"},
           {"G_OPERE"}}}},
        {QStringLiteral("Q"), {"IDMODULO_S6", {{"G_ATTI"}, kPersoneTrasferimento, {"G_TRASFERIMENTI"}}}},
        {QStringLiteral("1"),
         {"IDMODULO_I1",
          {{"G_ALBI_RUOLI"},
           {"G_DENUNCIA_INIZIO_ATTIVITA"},
           {"G_FAMILIARI_COLLABORATORI"},
           {"G_FAMILIARI_PARTECIPI_ATTIVITA"},
           {"G_LICENZE_AUTORIZZAZIONI"},
           {"G_COLLAB_TITOLARE_SOCIO"}}}},
        {QStringLiteral("3"),
         {"IDMODULO_I2",
          {{"G_ALBI_RUOLI"},
           {"G_DENUNCIA_INIZIO_ATTIVITA"},
           {"G_FAMILIARI_COLLABORATORI"},
           {"G_FAMILIARI_PARTECIPI_ATTIVITA"},
           {"G_LICENZE_AUTORIZZAZIONI"},
           {"G_COLLAB_TITOLARE_SOCIO"},
           {"G_ALTRI_ATTI_FATTI"},
           {"G_IMPRESE_RETE"},
           {"G_OPERE"},
           {"G_OPERE_LAVPUBBL"},
           {"G_ATTI"}}}},
        {QStringLiteral("P"),
         {"IDMODULO_INTP",
          {{"MODULO_INTP_DATI_ARTIGIANI"},
           {"MODULO_INTP_3_7_CARICHE"},
           {"MODULO_INTP_4_QUALIFICHE"},
           {"MODULO_INTP_5_POTERI"},
           {"MODULO_INTP_CONFERIMENTI"},
           {"MODULO_INTP_INFO_PERSONA"},
           {"G_ALBI_RUOLI"},
           {"G_COLLAB_TITOLARE_SOCIO"}}}},
        {QStringLiteral("S"),
         {"IDMODULO_INTS",
          {{"MODULO_INTS_SOCI", "MODULO_INTS_AZIONIQUOTE", "idPacchetto", "Idpacchetto"},
           {"MODULO_INTS_AZIONIQUOTE"},
           kPersoneTrasferimento,
           {"G_TRASFERIMENTI"},
           {"MODULO_INTS_SOCIENTRATIUSCITI"},
           {"MODULO_INTS_PERSONExGRUPPO_SOCIETARIO", "MODULO_INTS_GRUPPI_SOCIETARI", "IDGruppoSocietario",
            "IDGruppoSocietario"},
           {"MODULO_INTS_GRUPPI_SOCIETARI"},
           {"G_ATTI"}}}},
        {QStringLiteral("F"), {"IDMODULO_SE", {{"G_ALBI_RUOLI"}, {"G_ATTI"}, {"G_LICENZE_AUTORIZZAZIONI"}}}},
        {QStringLiteral("5"), {"IDMODULO_UL", {{"G_ALBI_RUOLI"}, {"G_LICENZE_AUTORIZZAZIONI"}, {"G_ATTI"}}}},
        {QStringLiteral("T"), {"IDMODULO_TA", {{"MODULO_TA_CEDENTI_CESSIONARI"}, {"G_ATTI"}}}},
        {QStringLiteral("7"), {"ID_MODULO_AA", {{"MODULO_AA_MAESTRANZE"}, {"MODULO_AA_DATI_INTEGRATIVI"}}}},
        {QStringLiteral("A"),
         {"IDMODULO_AE", {{"MODULO_AE_EE"}, {"MODULO_AE_ES"}, {"MODULO_AE_EH"}, {"MODULO_AE_EF"}, {"MODULO_AE_EG"}}}},
        {QStringLiteral("D0"),
         {"IDDIA_Modello_A", {{"DIA_TipoAttivita"}, {"DIA_AttivitaXImpresa"}, {"DIA_EstremiAutorizzativi"}}}},
        {QStringLiteral("D1"), {"IDDIA_Scheda1", {{"DIA_AttivitaXImpresa"}}}},
        {QStringLiteral("D4"), {"IDDIA_Scheda4", {{"DIA_AttivitaXImpresa"}, {"DIA_VociInail"}}}},
        {QStringLiteral("D6"), {"IDDIA_Modello_B", {{"DIA_TipoAttivita"}, {"DIA_ModificaTitolari"}}}},
    };
    return d;
}

QString latin(const char* s) { return QString::fromLatin1(s); }

QString testoBox(const char* procedura, const char* separatore, const vb::Errore& e) {
    return latin(procedura) + QStringLiteral(": ") + QString::number(e.number()) + latin(separatore) + e.description();
}

void eliminaDettagli(dao::Database& db, const QString& codiceModulo, long idModulo) {
    auto it = dettagliPerCodice().constFind(codiceModulo.toUpper());
    if (it == dettagliPerCodice().constEnd()) return;
    const QString colonna = dati::nome(latin(it->colonna));
    for (const Passo& p : it->passi) {
        QString sql = QStringLiteral("DELETE * FROM ") + dati::nome(latin(p.tabella)) + QStringLiteral(" WHERE ");
        if (p.padre)
            sql += dati::nome(latin(p.colonnaFiglio)) + QStringLiteral(" IN (SELECT ") +
                   dati::nome(latin(p.chiavePadre)) + QStringLiteral(" FROM ") + dati::nome(latin(p.padre)) +
                   QStringLiteral(" WHERE ") + colonna + QStringLiteral(" = ?)");
        else
            sql += colonna + QStringLiteral(" = ?");
        db.execute(sql, {vb::Variant(idModulo)}, dao::dbFailOnError);
    }
}

void eliminaRecTab(dao::Database& db, long valore, const QString& tabella, const QString& campoChiave) {
    db.execute(QStringLiteral("DELETE * FROM ") + dati::tabella(db, tabella) + QStringLiteral(" WHERE ") +
                   dati::campo(db, tabella, campoChiave) + QStringLiteral(" = ?"),
               {vb::Variant(valore)}, dao::dbFailOnError);
}

// The table of a form whose code the catalogue lacks: the table whose
// primary key is the link column by which the code's child rows point at it
// ("" when the code has no child list or no table is keyed so).
QString tabellaSenzaCatalogo(dao::Database& db, const QString& codiceModulo, QString& chiave) {
    auto it = dettagliPerCodice().constFind(codiceModulo.toUpper());
    if (it == dettagliPerCodice().constEnd()) return QString();
    const QString colonna = latin(it->colonna);
    const dao::DatabasePtr handle = db.shared_from_this();
    dao::TableDefs& tabelle = db.tableDefs();
    for (int i = 0; i < tabelle.count(); ++i) {
        auto td = tabelle[i];
        if (td->attributes() & (dao::dbSystemObject | dao::dbHiddenObject)) continue;
        const QString primaria = LeggiChiavePrimaria(handle, td->name());
        if (primaria.compare(colonna, Qt::CaseInsensitive) == 0) {
            chiave = primaria;
            return td->name();
        }
    }
    return QString();
}

// A form code's row of the catalogue, as read: whether there is one, its
// table and key.
struct Catalogo {
    bool trovato = false;
    vb::Variant tabella, campo;
};

// perPratica: the deletion of a whole filing, which goes on where the
// catalogue does not know the code (or names no table): the child rows go by
// the code's list and the form's own row wherever the schema keys it; a form
// row without a key has nothing of its own to delete.
// noto: the code's catalogue row, already read.
void eliminaModulo(dao::Database& db, long IDModulo, long ID_SottoModulo, const QString& codiceModulo,
                   bool perPratica = false, const Catalogo* noto = nullptr) {
    Catalogo catalogo;
    dao::RecordsetPtr rs;
    if (noto) {
        catalogo = *noto;
    } else {
        rs = db.openRecordset(QStringLiteral("SELECT NomeTabella, NomeCampoChiave FROM CODIFICA_MODULO WHERE Identificativo = ?"),
                              {vb::Variant(codiceModulo)}, dao::dbOpenSnapshot);
        catalogo.trovato = !rs->eof();
        if (catalogo.trovato) {
            catalogo.tabella = rs->value(QStringLiteral("NomeTabella"));
            catalogo.campo = rs->value(QStringLiteral("NomeCampoChiave"));
        }
    }
    const long chiave = ID_SottoModulo != 0 ? ID_SottoModulo : IDModulo;
    if (perPratica && chiave == 0) return;
    eliminaDettagli(db, codiceModulo, chiave);
    if (perPratica && (!catalogo.trovato || catalogo.tabella.isNull() || catalogo.campo.isNull())) {
        QString campo;
        const QString tabella = tabellaSenzaCatalogo(db, codiceModulo, campo);
        if (!tabella.isEmpty()) eliminaRecTab(db, chiave, tabella, campo);
        return;
    }
    // A code missing from the catalogue fails here (no current row), a Null
    // name raises 94.
    if (rs && !catalogo.trovato) (void)rs->value(QStringLiteral("NomeTabella"));
    const QString tabella = catalogo.tabella.toString();
    const QString campo = catalogo.campo.toString();
    eliminaRecTab(db, chiave, tabella, campo);
}

// A key of MODULI_X_PRATICHE: Null reads as 0 (no row).
long chiaveModulo(const vb::Variant& v) { return v.isNull() ? 0 : v.toLong(); }

// The forms of a filing with their catalogue rows (the catalogue is keyed by
// the code): EliminaPratica's read.
std::pair<QString, dao::Params> letturaModuli(long IDPratica) {
    return {QStringLiteral("SELECT m.IDModulo, m.ID_SottoModulo, m.codiceModulo, c.Identificativo, c.NomeTabella, c.NomeCampoChiave "
                           "FROM MODULI_X_PRATICHE AS m LEFT JOIN CODIFICA_MODULO AS c ON c.Identificativo = m.codiceModulo "
                           "WHERE m.IDPratica = ?"),
            dao::Params{vb::Variant(IDPratica)}};
}

}  // namespace

long RiservaPraticaDaSostituire(const QString& codice, long letta, const std::function<bool(long)>& sostituibile) {
    // A few looks: each one more follows a replacement committed meanwhile.
    constexpr int kLetture = 5;
    dao::Database& d = dati::dbZelvo();
    long pratica = letta;
    for (int i = 0; i < kLetture && pratica > 0; ++i) {
        if (sostituibile && !sostituibile(pratica)) return 0;
        dati::riservaPratica(pratica);
        // Read again under its lock, where a replacement committed before
        // it was taken is seen: whether it still has the code, else what
        // stands under the code. With the deletion's first read, in one
        // round trip on a server.
        const std::pair<QString, dao::Params> ancora{
            QStringLiteral("SELECT IDPratica FROM PRATICHE WHERE IDPratica = ? AND codiceZelvo = ?"),
            dao::Params{vb::Variant(pratica), vb::Variant(codice.toUpper())}};
        d.readTogether({ancora, letturaPraticaDaCodice(codice), letturaModuli(pratica)});
        if (!d.openRecordset(ancora.first, ancora.second, dao::dbOpenSnapshot)->eof()) return pratica;
        QString modello;
        pratica = LeggiPraticaDaCodice(codice, modello);
    }
    if (pratica <= 0) return 0;
    throw dati::PraticaNonRiservata(QStringLiteral("La pratica ") + codice +
                                    QStringLiteral(" è stata sostituita più volte nel frattempo da altre importazioni: "
                                                   "riprovare più tardi."));
}

bool EliminaPratica(const dao::DatabasePtr& db, long IDPratica, bool silenzioso, QString* motivo) {
    try {
        dao::Database& d = dati::aperto(db);
        // Under the filing's lock: one open on another workstation stays.
        // Its question goes with the first statement (every error is read below).
        dati::Transazione transazione(IDPratica, dati::conLaPrimaScrittura);
        // On a server the deletions travel with the next statement that is
        // read (the forms, their catalogue rows, the commit), not one round
        // trip each; the first refused stops the deletion all the same.
        dao::HeldInserts insieme(d);
        const dao::Params pratica{vb::Variant(IDPratica)};
        d.execute(QStringLiteral("DELETE * FROM RIQUADRI_X_MODULO WHERE IDPratica = ?"), pratica, dao::dbFailOnError);
        const auto [sqlModuli, perModuli] = letturaModuli(IDPratica);
        auto moduli = d.openRecordset(sqlModuli, perModuli, dao::dbOpenSnapshot);
        for (; !moduli->eof(); moduli->moveNext()) {
            const Catalogo catalogo{!moduli->value(QStringLiteral("Identificativo")).isNull(), moduli->value(QStringLiteral("NomeTabella")),
                                    moduli->value(QStringLiteral("NomeCampoChiave"))};
            eliminaModulo(d, chiaveModulo(moduli->value(QStringLiteral("IDModulo"))),
                          chiaveModulo(moduli->value(QStringLiteral("ID_SottoModulo"))),
                          moduli->value(QStringLiteral("codiceModulo")).toText(), true, &catalogo);
        }
        d.execute(QStringLiteral("DELETE * FROM MODULI_X_PRATICHE WHERE IDPratica = ?"), pratica, dao::dbFailOnError);
        d.execute(QStringLiteral("DELETE * FROM PRATICHE WHERE IDPratica = ?"), pratica, dao::dbFailOnError);
        if (globali().componenteDIAPresente)
            d.execute(QStringLiteral("DELETE * FROM DIA_Pratiche WHERE IDPratica = ?"), pratica, dao::dbFailOnError);
        transazione.conferma();
        return true;
    } catch (const vb::Errore& e) {
        if (motivo) *motivo = e.description();
        if (!silenzioso) {
            if (dati::erroreDiRete(e)) dati::avvisoDiRete(e);
            else ui::msgBox(testoBox("EliminaPratica", " - ", e));
        }
        return false;
    }
}

void EliminaModulo(const dao::DatabasePtr& db, long IDModulo, long ID_SottoModulo, const QString& codiceModulo,
                   bool silenzioso) {
    try {
        dao::Database& d = dati::aperto(db);
        dati::Transazione transazione;
        eliminaModulo(d, IDModulo, ID_SottoModulo, codiceModulo);
        transazione.conferma();
    } catch (const vb::Errore& e) {
        if (!silenzioso) ui::msgBox(testoBox("EliminaModulo", " - ", e));
    }
}

void EliminaDettagliModulo(const dao::DatabasePtr& db, const QString& codiceModulo, long idModulo) {
    dao::Database& d = dati::aperto(db);
    dati::Transazione transazione;
    eliminaDettagli(d, codiceModulo, idModulo);
    transazione.conferma();
}

void EliminaRecTab(const dao::DatabasePtr& db, long valore, const QString& tabella, const QString& campoChiave,
                   bool silenzioso) {
    try {
        eliminaRecTab(dati::aperto(db), valore, tabella, campoChiave);
    } catch (const vb::Errore& e) {
        if (!silenzioso) ui::msgBox(testoBox("EliminaRecTab", "-", e));
    }
}

}  // namespace commonDB
