/*
 * Gives the filing windows their common services: changing a filing's state, finding forms in the
 * catalogue CODIFICA_MODULO, writing a form's first data row and filling a list of persons. A
 * catalogue lookup yields the names of a form's table and key column, which pass through
 * tabellaVerificata and campoVerificato before they enter a statement. Some functions work on the
 * database they are given, others on the one in globali(), which must then be open.
 */
#include "desktop/filing/ServiziPratica.h"

#include "automation/model/Pratica.h"
#include "automation/services/clsDatabase.h"
#include "core/common/Globali.h"
#include "desktop/filing/PuntiDiIngressoPratica.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"
#include "platform/win/File.h"
#include "platform/win/Sistema.h"

#include <QSet>

namespace ServiziPratica {

namespace {

// Without an open database this raises the Visual Basic error for an object not set, which
// handlers of vb::Errore can report, instead of following a null pointer.
dao::Database& dbServizi() {
    if (!globali().dbZelvo) throw vb::Errore(vb::err::OggettoNonImpostato);
    return *globali().dbZelvo;
}

// Reads the current row only. An empty recordset gives an entry with trovata false and blank
// names, so callers test trovata before they use the names.
VoceCatalogo voceDa(dao::Recordset& rs) {
    VoceCatalogo v;
    if (rs.eof()) return v;
    v.trovata = true;
    v.identificativo = rs.value(QStringLiteral("Identificativo")).toText();
    v.modello = rs.value(QStringLiteral("Modello")).toText();
    v.descrizione = rs.value(QStringLiteral("Descrizione")).toText();
    v.nomeTabella = rs.value(QStringLiteral("NomeTabella")).toText();
    v.nomeCampoChiave = rs.value(QStringLiteral("NomeCampoChiave")).toText();
    v.nomeForm = rs.value(QStringLiteral("nomeForm")).toText();
    return v;
}

}  // namespace

// Works on a Pratica of its own, loaded by its id, not on the one a window holds. The text
// returned is that object's error; an empty one means there is nothing to report.
QString impostaStatoPratica(int stato, long idPratica) {
    Globali& g = globali();
    newZelvoDll3::Pratica pratica;
    pratica.Init(g.dbZelvo, vb::Variant(idPratica));
    pratica.setStato(g.idPostazione, g.fileINI, stato);
    return pratica.errore();
}

// Shows the error and returns nothing, so a caller that must act on a failure uses
// impostaStatoPratica instead.
void aggiornaStatoPratica(int stato, long idPratica) {
    const QString errore = impostaStatoPratica(stato, idPratica);
    if (!errore.isEmpty()) ui::msgBox(errore, ui::vbCritical, QStringLiteral("Aggiornamento stato pratica"));
}

// The name returned is the one in the table's definition, not the argument, and the brackets let
// it hold spaces or reserved words. For example " MODULO_RP " gives [MODULO_RP].
QString tabellaVerificata(dao::Database& db, const QString& tabella) {
    return QLatin1Char('[') + db.tableDefs()[tabella.trimmed()]->name() + QLatin1Char(']');
}

QString campoVerificato(dao::Database& db, const QString& tabella, const QString& campo) {
    return QLatin1Char('[') + db.tableDefs()[tabella.trimmed()]->fields(campo.trimmed()).name() + QLatin1Char(']');
}

// Creates the form's row with nothing but its key; MODULO_RP, in any case of letters, also gets
// IDInterno 1. With dbFailOnError a key that the table refuses as a duplicate raises an error.
void inserisciRigaModulo(long chiave, const QString& tabella, const QString& campoChiave) {
    dao::Database& db = dbServizi();
    const QString t = tabellaVerificata(db, tabella);
    const QString k = campoVerificato(db, tabella, campoChiave);
    if (tabella.trimmed().compare(QLatin1String("MODULO_RP"), Qt::CaseInsensitive) == 0)
        db.execute(QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (") + k + QStringLiteral(", IDInterno) VALUES (?, 1)"),
                   dao::Params{vb::Variant(chiave)}, dao::dbFailOnError);
    else
        db.execute(QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (") + k + QStringLiteral(") VALUES (?)"),
                   dao::Params{vb::Variant(chiave)}, dao::dbFailOnError);
}

// Answers 2 when the signature file is there and 1 when it is not, so the result must not be read
// as true or false. Folder C:\out and code ABC look for C:\out\ABC.sig; a separator already at the
// end is not doubled.
int EsisteFileFirma(const QString& cartella, const QString& codice) {
    QString percorso = cartella;
    if (!percorso.endsWith(QLatin1Char('\\')) && !percorso.endsWith(QLatin1Char('/'))) percorso += QLatin1Char('\\');
    return win::fileExists(percorso + codice + QStringLiteral(".sig")) ? 2 : 1;
}

// Numbers 3, 2 and 1 with the comments "b" give "3.2.1.b"; without comments the text ends in a
// dot.
QString versioneProgramma() {
    const win::ProgramVersion v = win::programVersion();
    return QString::number(v.major) + QLatin1Char('.') + QString::number(v.minor) + QLatin1Char('.') +
           QString::number(v.revision) + QLatin1Char('.') + v.comments;
}

void scriviLogErrori(const QStringList& righe, const QString& nome) {
    if (puntiDiIngressoPratica().scriviLogErrori) puntiDiIngressoPratica().scriviLogErrori(righe, nome);
}

VoceCatalogo catalogoPerModello(dao::Database& db, const QString& modello) {
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM CODIFICA_MODULO WHERE Modello = ?"), dao::Params{modello},
                               dao::dbOpenSnapshot);
    return voceDa(*rs);
}

QString sqlCatalogoPerCodice() { return QStringLiteral("SELECT * FROM CODIFICA_MODULO WHERE Identificativo = ?"); }

VoceCatalogo catalogoPerCodice(dao::Database& db, const QString& codice) {
    auto rs = db.openRecordset(sqlCatalogoPerCodice(), dao::Params{codice}, dao::dbOpenSnapshot);
    return voceDa(*rs);
}

// An empty control code means that the form's panels are not known. The answer is then false at
// every call, but the user is told only once for each combination of filing, code, type and
// parent.
bool regoleModuloPresenti(dao::Recordset& modulo) {
    Globali& g = globali();
    if (!newZelvoDll3::EstraiCodiceControllo(g.dbZelvo, modulo, false).isEmpty()) return true;
    // Lives until the program ends, so reopening the same filing does not bring the notice back.
    static QSet<QString> detti;
    const QString codice = modulo.value(QStringLiteral("CodiceModulo")).toText();
    const QString chiave = modulo.value(QStringLiteral("IDPratica")).toText() + QLatin1Char('/') + codice + QLatin1Char('/') +
                           modulo.value(QStringLiteral("TipoModulo")).toText() + QLatin1Char('/') +
                           modulo.value(QStringLiteral("IDPadreModPrat")).toText();
    if (detti.contains(chiave)) return false;
    // Recorded before the box is shown, so that a call made while the box is open does not open a
    // second one.
    detti.insert(chiave);
    QString nome = modulo.value(QStringLiteral("DescrizioneModulo")).toText();
    // The catalogue's model name is preferred; without a database, an entry or a model name the
    // row's own description is shown.
    if (g.dbZelvo) {
        const VoceCatalogo voce = catalogoPerCodice(*g.dbZelvo, codice);
        if (voce.trovata && !voce.modello.isEmpty()) nome = voce.modello;
    }
    ui::msgBox(QStringLiteral("Il modulo ") + nome +
                   QStringLiteral(" fa parte della pratica, ma questa versione del programma non ne conosce ancora i "
                                  "riquadri: non è possibile compilarlo né controllarlo."),
               ui::vbInformation, ui::appTitle());
    return false;
}

// Fills the two outputs only when it answers true. The signatory must equal the configured name,
// apart from case and outer spaces, and a quality must be configured; the free text goes along
// only when that quality contains "ALTRO", otherwise altro is emptied.
bool qualitaDelSottoscrittoConfigurato(const QString& sottoscritto, QString& qualita, QString& altro) {
    const Globali& g = globali();
    const QString configurato = g.cfgDenominazione.trimmed();
    if (configurato.isEmpty() || g.cfgQualitaDi.trimmed().isEmpty() ||
        sottoscritto.trimmed().compare(configurato, Qt::CaseInsensitive) != 0)
        return false;
    qualita = g.cfgQualitaDi;
    altro = qualita.contains(QLatin1String("ALTRO"), Qt::CaseInsensitive) ? g.cfgQualitaDiAltro : QString();
    return true;
}

// Null, empty and values that cannot be converted all count as false, so callers need no handling
// of their own.
bool vero(const vb::Variant& v) {
    if (v.isNull() || v.isEmpty()) return false;
    try {
        return v.toBool();
    } catch (const vb::Errore&) {
        return false;
    }
}

QString sqlPersone() {
    return QStringLiteral("SELECT cognome, nome, idpersona FROM ANAGRAFICA_PERSONE_FISICHE ORDER BY cognome");
}

// Item 0 is blank and carries the id 0, which stands for no person. An idPersona of 0 or less, or
// one not found, chooses nothing.
void caricaComboPersone(ui::ComboBox& combo, dao::Database& db, long idPersona) {
    combo.clear();
    combo.addItem(QString());
    combo.setItemData(0, 0);
    int daScegliere = -1;
    auto rs = db.openRecordset(sqlPersone(), dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const long id = rs->value(QStringLiteral("idpersona")).toLong();
        combo.addItem(rs->value(QStringLiteral("cognome")).toText() + QLatin1Char(' ') + rs->value(QStringLiteral("nome")).toText());
        // newIndex() is the position the item just added has taken, so the id is attached to the
        // right name without a separate count.
        combo.setItemData(combo.newIndex(), id);
        if (idPersona > 0 && id == idPersona) daScegliere = combo.newIndex();
    }
    if (daScegliere >= 0) combo.setListIndex(daScegliere);
}

}  // namespace ServiziPratica
