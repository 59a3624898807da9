// The creation of a filing by the new-filing wizard and the pre-fill of its
// base form from the registry.

#include "automation/model/Modello.h"
#include "automation/services/clsDatabase.h"
#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/commonChiavi.h"
#include "core/data/Transazione.h"
#include "core/common/commonControlloInput.h"
#include "core/data/commonDB.h"
#include "desktop/filing/BancoDiLavoro.h"
#include "desktop/filing/PuntiDiIngressoPratica.h"
#include "desktop/filing/ServiziPratica.h"
#include "desktop/filing/frm_3_NuovaPratica_2.h"
#include "desktop/framework/RegoleRiquadri.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

namespace {

const QString kTabelleConAzione[] = {QStringLiteral("MODULO_R"), QStringLiteral("MODULO_INTP"),
                                     QStringLiteral("MODULO_S5"), QStringLiteral("MODULO_SE"),
                                     QStringLiteral("MODULO_UL")};

dao::Database& dbCreazione() {
    if (!globali().dbZelvo) throw vb::Errore(vb::err::OggettoNonImpostato);
    return *globali().dbZelvo;
}

// The kinds a start, change or cessation base form is asked for.
QList<QPair<QString, QString>> opzioniTipo(const QString& codice) {
    auto righe = [](const char* a, const char* b, const char* c) {
        return QList<QPair<QString, QString>>{{QString::fromUtf8(a), QStringLiteral("1")},
                                              {QString::fromUtf8(b), QStringLiteral("2")},
                                              {QString::fromUtf8(c), QStringLiteral("3")}};
    };
    if (codice == QLatin1String("S5") || codice == QLatin1String("R"))
        return righe("Inizio Attività", "Modifica Attività", "Cessazione Attività");
    if (codice == QLatin1String("UL")) return righe("Apertura", "Modifica", "Cessazione");
    if (codice == QLatin1String("SE")) return righe("Istituzione Sede Secondaria", "Modifica", "Cancellazione");
    return {};
}

// ---- the pre-fill ----------------------------------------------------------

// Registry column, then the column written in MODULO_S1, MODULO_I1,
// MODULO_R and MODULO_CF (nullptr: not copied).
struct CopiaImpresa {
    const char* anagrafica;
    const char* s1;
    const char* i1;
    const char* r;
    const char* cf;
};
const CopiaImpresa kCopiaImpresa[] = {
    {"codiceFiscale", "codiceFiscale", nullptr, "codiceFiscale", "codiceFiscale"},
    {"partitaIVA", "partitaIVA", nullptr, "partitaIVA", nullptr},
    {"denominazione1", "denominazione1", "denominazione1", "denominazione1", "denominazione"},
    {"denominazione2", "denominazione2", "denominazione2", "denominazione2", nullptr},
    {"denominazione3", "denominazione3", "denominazione3", "denominazione3", nullptr},
    {"denominazione4", "denominazione4", "denominazione4", "denominazione4", nullptr},
    {"sigla_denominazione", "sigla_denominazione", "sigla_denominazione", "sigladenominazione", nullptr},
    {"codiceFormaGiuridica", "codiceFormaGiuridica", nullptr, "codiceFormaGiuridica", nullptr},
    {"codiceStato", "codiceStato", "codiceStatoSede", "codiceStato", "codiceStato"},
    {"codiceProvincia", "codiceProvincia", "codiceProvinciaSede", "codiceProvincia", "codiceProvincia"},
    {"cap", "cap", "capSede", "cap", "cap"},
    {"comune", "comune", "comuneSede", "comune", "comune"},
    {"frazione", "frazione", "frazioneSede", "frazione", "frazione"},
    {"via", "via", "viaSede", "via", "via"},
    {"nrCivico", "nrCivico", "nrCivicoSede", "nrCivico", "nrCivico"},
    {"presso", "presso", "pressoSede", "presso", "presso"},
    {"prefissoTelefono", "prefissoTelefono", "prefissoTelefono", "prefissoTelefono", "prefissoTelefono"},
    {"nrTelefono", "nrTelefono", "nrTelefono", "nrTelefono", "numeroTelefono"},
    {"prefissoTelefax", "prefissoTelefax", "prefissoTelefax", "prefissoTelefax", "prefissoTelefax"},
    {"telefax", "telefax", "telefax", "telefax", "numerotelefax"},
    {"sito_internet", "sito_internet", "sito_internet", nullptr, nullptr},
    {"indirizzo_email_nome", "indirizzo_email_nome", "indirizzo_email_nome", nullptr, nullptr},
    {"indirizzo_email_sito", "indirizzo_email_sito", "indirizzo_email_sito", nullptr, nullptr},
    {"nome_email_certificata", "nome_email_certificata", "nome_email_certificata", "NomeE_MailCertificata", nullptr},
    {"dominio_email_certificata", "dominio_email_certificata", "dominio_email_certificata",
     "DominioE_MailCertificata", nullptr},
};

// The holder of an individual enterprise: registry column, MODULO_I1 column.
const std::pair<const char*, const char*> kCopiaTitolare[] = {
    {"codiceFiscale", "codiceFiscale"},
    {"sesso", "sesso"},
    {"cognome", "cognome"},
    {"nome", "nome"},
    {"dataNascita", "dataNascita"},
    {"codiceCittadinanza", "codiceCittadinanza"},
    {"codiceStatoNascita", "codiceStatoNascita"},
    {"codiceProvinciaNascita", "codiceProvinciaNascita"},
    {"comuneNascita", "comuneNascita"},
    {"codiceStatoResidenza", "codiceStatoResidenza"},
    {"codiceProvinciaResidenza", "codiceProvinciaResidenza"},
    {"capResidenza", "cap"},
    {"comuneResidenza", "comuneResidenza"},
    {"frazioneResidenza", "frazione"},
    {"viaResidenza", "via"},
    {"nrCivicoResidenza", "nrCivico"},
    {"pressoResidenza", "pressoResidenza"},
};

// Writes a value in its text form: Null as "" into a text column; a column
// of another type takes the value itself, and Null when it has none (an
// empty text would not convert).
void scriviTesto(dao::Recordset& riga, const QString& colonna, const vb::Variant& valore) {
    dao::Field& campo = riga.fields(colonna);
    const int tipo = campo.type();
    if (tipo == dao::dbText || tipo == dao::dbMemo || tipo == dao::dbChar) {
        campo = vb::Variant(valore.toText());
        return;
    }
    if (valore.isNull() || valore.isEmpty() || valore.toText().isEmpty())
        campo = vb::Variant::null();
    else
        campo = valore;
}

// The normalisation state: copied when its text is not empty, 0 otherwise.
void scriviStatoNormalizzazione(dao::Recordset& riga, const QString& colonna, const vb::Variant& valore) {
    riga.fields(colonna) = valore.toText().isEmpty() ? vb::Variant(0) : valore;
}

}  // namespace

void frm_3_NuovaPratica_2::insDatiIniz(const QString& idModulo, const QString& nomeTab, const QString& nomeChiave,
                                       long scelta) {
    static const char* const flag[5][3] = {
        {"INIZIOATTIVITA", "MODIFICA", "CESSAZIONEATTIVITA"},
        {"NUOVAPERSONA", "MODIFICAPERSONA", "CESSAZIONEPERSONA"},
        {"INIZIO", "MODIFICA", "CESSAZIONE"},
        {"ISTITUZIONESE", "MODIFICAZIONESE", "CANCELLAZIONESE"},
        {"APERTURA_UL", "MODIFICA_UL", "CESSAZIONE_UL"},
    };
    if (scelta < 1 || scelta > 3) return;
    for (int t = 0; t < 5; ++t) {
        if (nomeTab != kTabelleConAzione[t]) continue;
        dao::Database& db = dbCreazione();
        db.execute(QStringLiteral("Update ") + ServiziPratica::tabellaVerificata(db, nomeTab) + QStringLiteral(" set ") +
                       QLatin1String(flag[t][scelta - 1]) + QStringLiteral(" = TRUE WHERE ") +
                       ServiziPratica::campoVerificato(db, nomeTab, nomeChiave) + QStringLiteral(" = ?"),
                   dao::Params{vb::Variant(vb::Variant(idModulo).toLong())}, dao::dbFailOnError);
        return;
    }
}

void frm_3_NuovaPratica_2::PrecompilazioneModulo(const QString& nomeTabella, const QString& campoChiave, long chiave) {
    const QString tabella = nomeTabella.toUpper();
    if (tabella == QLatin1String("MODULO_TA")) return;
    dao::Database& db = dbCreazione();
    QString sql = QStringLiteral("SELECT * FROM ") + ServiziPratica::tabellaVerificata(db, nomeTabella) +
                  QStringLiteral(" WHERE ") + ServiziPratica::campoVerificato(db, nomeTabella, campoChiave) +
                  QStringLiteral(" = ?");
    // Only an R form that starts an activity is pre-filled.
    if (tabella == QLatin1String("MODULO_R")) sql += QStringLiteral(" AND inizioAttivita <> 0");
    auto riga = db.openRecordset(sql, dao::Params{vb::Variant(chiave)}, dao::dbOpenDynaset);
    if (riga->eof()) return;
    riga->edit();
    try {
        // A key that is no number finds no company.
        const QString testoChiave = TxtIDImpresa->text().trimmed();
        long idImpresa = 0;
        bool numero = false;
        const long letta = testoChiave.toLong(&numero);
        if (numero) idImpresa = letta;
        auto impresa = db.openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE idImpresa = ?"),
                                        dao::Params{vb::Variant(idImpresa)}, dao::dbOpenSnapshot);
        const bool trovata = !impresa->eof();

        int colonnaForma = -1;
        if (tabella == QLatin1String("MODULO_S1")) colonnaForma = 0;
        else if (tabella == QLatin1String("MODULO_I1")) colonnaForma = 1;
        else if (tabella == QLatin1String("MODULO_R")) colonnaForma = 2;
        else if (tabella == QLatin1String("MODULO_CF")) colonnaForma = 3;

        if (colonnaForma >= 0 && trovata) {
            for (const CopiaImpresa& c : kCopiaImpresa) {
                const char* destinazioni[] = {c.s1, c.i1, c.r, c.cf};
                const char* destinazione = destinazioni[colonnaForma];
                if (destinazione)
                    scriviTesto(*riga, QLatin1String(destinazione), impresa->value(QLatin1String(c.anagrafica)));
            }
            if (colonnaForma != 3)
                scriviStatoNormalizzazione(*riga, QStringLiteral("IQRiq5"), impresa->value(QStringLiteral("IQSedeLegale")));
            if (colonnaForma == 0) {
                if (ServiziPratica::vero(impresa->value(QStringLiteral("uffici_direttivi"))))
                    riga->setValue(QStringLiteral("uffici_direttivi_a_questo_indirizzo_si"), true);
                else
                    riga->setValue(QStringLiteral("uffici_direttivi_a_questo_indirizzo_no"), true);
            }
        } else if (colonnaForma >= 0 && colonnaForma != 3) {
            // No registry row: the identity given in the window.
            auto testo = [](const ui::TextBox& t) { return vb::Variant(t.text().trimmed()); };
            if (colonnaForma != 1) scriviTesto(*riga, QStringLiteral("codiceFiscale"), testo(txt(1)));
            scriviTesto(*riga, QStringLiteral("denominazione1"), testo(txt(0)));
            scriviTesto(*riga, QStringLiteral("denominazione2"), testo(denomina(0)));
            scriviTesto(*riga, QStringLiteral("denominazione3"), testo(denomina(1)));
            scriviTesto(*riga, QStringLiteral("denominazione4"), testo(denomina(2)));
            if (colonnaForma != 1)
                scriviTesto(*riga, QStringLiteral("codiceFormaGiuridica"), vb::Variant(txtFormaG->text()));
        }
        impresa->close();

        if (colonnaForma == 1) {
            // The holder, by the tax code as typed.
            auto persone = db.openRecordset(
                QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE WHERE codiceFiscale = ?"),
                dao::Params{vb::Variant(txt(1).text())}, dao::dbOpenSnapshot);
            long quante = 0;
            if (!persone->eof()) {
                persone->moveLast();
                quante = persone->recordCount();
                persone->moveFirst();
            }
            if (quante == 1) {
                for (const auto& [anagrafica, modulo] : kCopiaTitolare)
                    scriviTesto(*riga, QLatin1String(modulo), persone->value(QLatin1String(anagrafica)));
                scriviStatoNormalizzazione(*riga, QStringLiteral("IQRiq2"), persone->value(QStringLiteral("IQResidenza")));
            } else if (quante > 1) {
                avvisi << QStringLiteral("frm_3_NuovaPratica_2, PrecompilazioneModulo: L'Anagrafica persone fisiche ha "
                                         "restituito N.: ") +
                              QString::number(quante) + QStringLiteral(" Persone con il codice fiscale: ") + txt(1).text();
                ServiziPratica::scriviLogErrori(avvisi);
            }
            persone->close();
        }
        riga->update();
    } catch (...) {
        riga->cancelUpdate();
        riga->close();
        throw;
    }
    riga->close();
}

void frm_3_NuovaPratica_2::cmd3_Click() {
    // A second click while a creation runs (a box of it open) does nothing.
    if (inCreazione_) return;
    inCreazione_ = true;
    try {
        creaPratica();
    } catch (const vb::Errore& e) {
        segnalaErrore(QStringLiteral("cmd3_Click"), e);
    } catch (const std::exception& e) {
        segnalaErrore(QStringLiteral("cmd3_Click"), e);
    }
    inCreazione_ = false;
}

void frm_3_NuovaPratica_2::creaPratica() {
    Globali& g = globali();
    dao::Database& db = dbCreazione();

    // 1. The notes, normalised.
    if (!txt(7).text().isEmpty()) {
        QString messaggio;
        txt(7).setText(commonControlloInput::trasformaTesto(txt(7).text(), messaggio, false));
    }
    // 2. The key and the filing object.
    const long id = commonChiavi::generaIDTabella(db, QStringLiteral("PRATICHE"), QStringLiteral("IDPratica"));
    if (id < 1) return;
    g.idPraticaCorrente = id;
    pratica->Init(g.dbZelvo, vb::Variant(id));

    // 3. The kind of a start, change or cessation form.
    long tipo = 0;
    const QList<QPair<QString, QString>> opzioni = opzioniTipo(codiceModuloBase);
    if (!opzioni.isEmpty()) {
        if (puntiDiIngressoPratica().richiesta) {
            tipo = puntiDiIngressoPratica().richiesta(opzioni);
        } else {
            ui::msgBox(QStringLiteral("La scelta del tipo di modulo non è disponibile in questa versione."),
                       ui::vbInformation, QStringLiteral("Nuova pratica"));
            tipo = 5;
        }
        // A cancelled choice creates nothing.
        if (tipo < 1 || tipo > 3) return;
        if (codiceModuloBase == QLatin1String("R") && tipo == 1) txt(34).setText(QString());
    }

    // 4. The mandatory fields.
    bool ok = false;
    ControllaCampiObbligatori(codiceModuloBase, tipo, ok);
    if (!ok) return;

    // The base form's catalogue row and its table, checked before anything is written.
    const ServiziPratica::VoceCatalogo catalogo = ServiziPratica::catalogoPerModello(db, codiceModuloBase);
    if (!catalogo.trovata) {
        ui::msgBox(QStringLiteral("Il modulo base ") + codiceModuloBase +
                       QStringLiteral(" non è presente nella codifica dei moduli: la pratica non può essere creata."),
                   ui::vbExclamation, QStringLiteral("Nuova pratica"));
        return;
    }
    ServiziPratica::campoVerificato(db, catalogo.nomeTabella, catalogo.nomeCampoChiave);

    const QString oggi = vb::date().toString(QStringLiteral("dd/MM/yyyy"));
    QString codice;
    QString messaggioBase;
    QString erroreStato;
    long chiaveModulo = 0;
    long chiaveRiepilogo = 0;

    // 5 to 19: every row of the new filing in one transaction.
    try {
        dati::Transazione transazione;
        codice = commonChiavi::nuovoCodicePratica(db);

        // 6. The filing row.
        auto rs = db.openRecordset(QStringLiteral("SELECT * FROM PRATICHE WHERE IDPratica = ?"),
                                   dao::Params{vb::Variant(id)}, dao::dbOpenDynaset);
        rs->addNew();
        rs->setValue(QStringLiteral("log"), ServiziPratica::versioneProgramma());
        rs->setValue(QStringLiteral("CodiceZelvo"), codice);
        rs->setValue(QStringLiteral("IDPratica"), vb::Variant(id));
        rs->setValue(QStringLiteral("VersioneSpecifica"), vb::Variant(g.idVersioneSpecifiche));
        rs->setValue(QStringLiteral("ImpresaSoggetto"), txt(0).text());
        rs->setValue(QStringLiteral("TACedenteNonIscr"), vb::Variant::integer(ChkTANessunIscr->value()));
        rs->setValue(QStringLiteral("FormaGiuridica"), QString());
        if (!txtFormaG->text().isEmpty()) rs->setValue(QStringLiteral("FormaGiuridica"), txtFormaG->text());
        rs->setValue(QStringLiteral("ImpresaSoggetto1"), denomina(0).text());
        rs->setValue(QStringLiteral("ImpresaSoggetto2"), denomina(1).text());
        rs->setValue(QStringLiteral("ImpresaSoggetto3"), denomina(2).text());
        rs->setValue(QStringLiteral("PartitaIVA_CF"), txt(1).text());
        rs->setValue(QStringLiteral("CCIAA"), txtCCIAAdi->text());
        if (!txt(34).text().isEmpty()) rs->setValue(QStringLiteral("nrREA"), vb::Variant(vb::Variant(txt(34).text()).toLong()));
        rs->setValue(QStringLiteral("sottoscritto"), CmbAnagrafica->text());
        rs->setValue(QStringLiteral("InQualitaDi"), vb::trim(vb::left(txt(9).text(), 60)));
        rs->setValue(QStringLiteral("Riferimento_PV"), txt(2).text());
        rs->setValue(QStringLiteral("riferimento_AA"), txt(3).text());
        rs->setValue(QStringLiteral("Riferimento_anno"), txt(4).text());
        rs->setValue(QStringLiteral("Riferimento_num"), txt(5).text());
        rs->setValue(QStringLiteral("Riferimento_Par"), txt(6).text());
        rs->setValue(QStringLiteral("Annotazioni"), txt(7).text());
        rs->setValue(QStringLiteral("firmaDigitaleSI"), optSIFirma->value());
        rs->setValue(QStringLiteral("firmaDigitaleNO"), optNOFirma->value());
        rs->setValue(QStringLiteral("DataCreazione"), oggi);
        rs->update();
        rs->close();

        // 7. The code on the filing object.
        pratica->setCodiceZelvo(codice);

        // 9. The base entry, kept pending until the form row is ready.
        auto base = db.openRecordset(QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE IDPratica = ?"),
                                     dao::Params{vb::Variant(id)}, dao::dbOpenDynaset);
        base->addNew();
        base->setValue(QStringLiteral("IDPratica"), vb::Variant(id));
        base->setValue(QStringLiteral("IDModxPratica"), vb::Variant::integer(1));
        chiaveModulo = commonChiavi::nuovoIDTabella(db, catalogo.nomeTabella, catalogo.nomeCampoChiave);
        if (chiaveModulo < 1) throw vb::Errore(vb::err::ChiamataNonValida);
        base->setValue(QStringLiteral("IDModulo"), vb::Variant(chiaveModulo));

        // 10 to 13. The form row, its action flag, for CF its chamber and REA, its pre-fill.
        ServiziPratica::inserisciRigaModulo(chiaveModulo, catalogo.nomeTabella, catalogo.nomeCampoChiave);
        for (const QString& t : kTabelleConAzione)
            if (catalogo.nomeTabella == t)
                insDatiIniz(QString::number(chiaveModulo), catalogo.nomeTabella, catalogo.nomeCampoChiave, tipo);
        if (catalogo.nomeTabella == QLatin1String("MODULO_CF")) {
            const QString t = ServiziPratica::tabellaVerificata(db, catalogo.nomeTabella);
            const QString k = ServiziPratica::campoVerificato(db, catalogo.nomeTabella, catalogo.nomeCampoChiave);
            if (!txt(34).text().isEmpty())
                db.execute(QStringLiteral("Update ") + t + QStringLiteral(" set nrREA = ?, CCIAAdi = ? where ") + k +
                               QStringLiteral(" = ?"),
                           dao::Params{vb::Variant(txt(34).text()), vb::Variant(txtCCIAAdi->text()),
                                       vb::Variant(chiaveModulo)},
                           dao::dbFailOnError);
            else
                db.execute(QStringLiteral("Update ") + t + QStringLiteral(" set CCIAAdi = ? where ") + k +
                               QStringLiteral(" = ?"),
                           dao::Params{vb::Variant(txtCCIAAdi->text()), vb::Variant(chiaveModulo)}, dao::dbFailOnError);
        }
        PrecompilazioneModulo(catalogo.nomeTabella, catalogo.nomeCampoChiave, chiaveModulo);

        // 14. The base entry is stored.
        base->setValue(QStringLiteral("ID_SottoModulo"), vb::Variant(0));
        base->setValue(QStringLiteral("moduloBase"), true);
        base->setValue(QStringLiteral("tipoModulo"), vb::Variant::integer(tipo));
        base->setValue(QStringLiteral("codiceModulo"), catalogo.identificativo);
        base->setValue(QStringLiteral("DescrizioneModulo"), catalogo.descrizione);
        base->setValue(QStringLiteral("Annotazioni"), QString());
        base->update();
        base->close();

        // 15 to 17. The base form on the filing object; chamber, REA and legal form into its row.
        pratica->DatiModBase();
        QString forma = txtFormaG->text();
        if (catalogo.nomeTabella == QLatin1String("MODULO_B") && txt(8).text() == QLatin1String("DITTA INDIVIDUALE") &&
            forma.isEmpty())
            forma = QStringLiteral("DI");
        messaggioBase = commonDB::AggiornaCCIAAeREAModuloBase(id, txtCCIAAdi->text(), txt(34).text(), forma);
        if (!messaggioBase.isEmpty()) {
            transazione.annulla();
        } else {
            // 19. The panel list of the base form, the summary of documents
            // with its two document rows and its panel list, state 20.
            RegoleRiquadri::creaListaRiquadri(id, chiaveModulo, catalogo.identificativo, QStringLiteral("N"), false,
                                              catalogo.identificativo, QString(), false);
            auto riepilogo = db.openRecordset(QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE IDPratica = ?"),
                                              dao::Params{vb::Variant(id)}, dao::dbOpenDynaset);
            riepilogo->addNew();
            riepilogo->setValue(QStringLiteral("IDPratica"), vb::Variant(id));
            riepilogo->setValue(QStringLiteral("IDModxPratica"), vb::Variant::integer(2));
            chiaveRiepilogo = commonChiavi::nuovoIDTabella(db, QStringLiteral("MODULO_RP"), QStringLiteral("IDMODULO_RP"));
            if (chiaveRiepilogo < 1) throw vb::Errore(vb::err::ChiamataNonValida);
            riepilogo->setValue(QStringLiteral("IDModulo"), vb::Variant(chiaveRiepilogo));

            auto rp = db.openRecordset(QStringLiteral("SELECT * FROM MODULO_RP WHERE IDMODULO_RP = ?"),
                                       dao::Params{vb::Variant(chiaveRiepilogo)}, dao::dbOpenDynaset);
            struct Documento {
                long interno;
                const char* tipo;
                const char* estensione;
                const char* descrizione;
                long paginaFinale;
                QString bollo;
            } documenti[] = {{1, "U3T", ".U3T", "FILE DATI ZELVO", 1, QString()},
                             {2, "DIS", ".PDF", "DISTINTA ZELVO", 3, g.cfgModoBollo}};
            for (const Documento& d : documenti) {
                rp->addNew();
                rp->setValue(QStringLiteral("IDMODULO_RP"), vb::Variant(chiaveRiepilogo));
                rp->setValue(QStringLiteral("IDInterno"), vb::Variant(d.interno));
                rp->setValue(QStringLiteral("tipoDocumento"), QString::fromLatin1(d.tipo));
                rp->setValue(QStringLiteral("nomeFile"), codice + QLatin1String(d.estensione));
                rp->setValue(QStringLiteral("descrizioneDocumento"), QString::fromLatin1(d.descrizione));
                rp->setValue(QStringLiteral("paginaIniziale"), vb::Variant(1));
                rp->setValue(QStringLiteral("paginaFinale"), vb::Variant(d.paginaFinale));
                rp->setValue(QStringLiteral("dataDocumento"), oggi);
                rp->setValue(QStringLiteral("modoBollo"), d.bollo);
                rp->update();
            }
            rp->close();

            riepilogo->setValue(QStringLiteral("ID_SottoModulo"), vb::Variant(0));
            riepilogo->setValue(QStringLiteral("moduloBase"), false);
            riepilogo->setValue(QStringLiteral("tipoModulo"), vb::Variant::integer(0));
            riepilogo->setValue(QStringLiteral("codiceModulo"), QStringLiteral("O"));
            riepilogo->setValue(QStringLiteral("DescrizioneModulo"), QStringLiteral("Riepilogo"));
            riepilogo->setValue(QStringLiteral("Annotazioni"), QString());
            riepilogo->update();
            riepilogo->close();

            RegoleRiquadri::creaListaRiquadri(id, chiaveRiepilogo, QStringLiteral("O"), QStringLiteral("N"), false,
                                              QString(), QString(), false);
            erroreStato = ServiziPratica::impostaStatoPratica(20, id);
            transazione.conferma();
        }
    } catch (const commonChiavi::ErroreChiave& e) {
        // Shown once the transaction is rolled back.
        e.mostra();
        throw vb::Errore(vb::err::ChiamataNonValida);
    }

    // 18. A base row that refuses the chamber: nothing of the filing was kept.
    if (!messaggioBase.isEmpty()) {
        ui::msgBox(messaggioBase, ui::vbExclamation, QStringLiteral("Preparazione modulo base"));
        return;
    }

    // The panel lists were built without boxes; a form without its rule set
    // is reported now.
    {
        auto moduli = db.openRecordset(QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE IDPratica = ? ORDER BY IDModxPratica"),
                                       dao::Params{vb::Variant(id)}, dao::dbOpenSnapshot);
        for (; !moduli->eof(); moduli->moveNext()) ServiziPratica::regoleModuloPresenti(*moduli);
    }
    auto modulo = std::make_shared<newZelvoDll3::Modulo>();
    modulo->Ctor(g.dbZelvo, catalogo.identificativo, pratica->Id(), chiaveModulo, false);
    g.moduloCorrente = modulo;
    g.codicePraticaCorrente = codice;
    if (!erroreStato.isEmpty()) ui::msgBox(erroreStato, ui::vbCritical, QStringLiteral("Aggiornamento stato pratica"));

    PraticaPtr creata = pratica;
    unload();
    apriBancoDiLavoro(creata);
}
