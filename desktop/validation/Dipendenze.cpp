// The dependency conditions of the rule table: groups joined by "|" (one must
// hold), conditions joined by "&" (all must give an acceptable verdict),
// parts joined by "*": kind (O, F, V), form, panel, field and the expected
// value; a condition of fewer than five parts names a panel, which must hold
// data.

#include "desktop/validation/Validazione.h"

#include "core/common/Stringa.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

namespace Validazione {

namespace {

// One condition as read: whether it holds and what it names.
struct CondizioneLetta {
    // Holds the first part of the condition. The callers compare it with O, F and V in capitals,
    // and with anything else their verdict stays true, so the condition cannot fail its group.
    QString tipo;
    bool soddisfatta = false;
    // Handed to the reading call as its out parameter. The value and alternative checks pass it on
    // in dipendenza, while the sub-panel check does not use it.
    QString descrizione;
};

// Tells whether the checked field counts as filled in. The test for "boolFalse" is case-sensitive,
// unlike the comparison in soddisfattaDa.
bool compilatoDip(const QString& v) { return !Stringa::StringaVuota(vb::Variant(v)) && v != QLatin1String("boolFalse"); }

// The expected value of a field condition; the Boolean words only in capitals
// unless ogniMaiuscola.
QString valoreAtteso(const QString& parte, bool ogniMaiuscola) {
    // "True" with ogniMaiuscola false is no Boolean word and comes back as "TRUE", which does not
    // match an actual "boolTrue"; with ogniMaiuscola true it becomes "BOOLTRUE" and matches. The
    // result is in capitals either way, as soddisfattaDa needs.
    const QString confronto = ogniMaiuscola ? parte.toUpper() : parte;
    if (confronto == QLatin1String("TRUE")) return QStringLiteral("BOOLTRUE");
    if (confronto == QLatin1String("FALSE")) return QStringLiteral("BOOLFALSE");
    return parte.toUpper();
}

// Compares in capitals, but raises only attuale, so atteso must arrive in capitals already, as
// valoreAtteso returns it.
bool soddisfattaDa(const QString& atteso, QString attuale) {
    attuale = attuale.toUpper();
    // An empty value takes the name NULL, so an expected "NULL" matches a blank field. With
    // "NOTNULL" expected, "abc" satisfies the condition and "" does not.
    if (attuale.isEmpty()) attuale = QStringLiteral("NULL");
    return atteso == attuale || (atteso == QLatin1String("NOTNULL") && attuale != QLatin1String("NULL"));
}

// A panel condition: met when the panel holds data.
CondizioneLetta condizioneRiquadro(const dao::DatabasePtr& db, const Regola& regola, const QString& testo,
                                   const QStringList& parti, long valoreChiave, bool mostra) {
    CondizioneLetta c;
    c.tipo = parti.value(0);
    // The sense is turned round: RiquadroVuoto answers whether the panel is empty, while the
    // condition holds when it has data.
    c.soddisfatta = !RiquadroVuoto(db, regola.CodiceControllo, testo, valoreChiave, c.descrizione, mostra);
    return c;
}

// A condition of the alternative and sub-panel checks: values read with the
// key received.
CondizioneLetta leggiCondizioneSemplice(const dao::DatabasePtr& db, const Regola& regola, const Condizione& condizione,
                                        const QString& nomeChiave, long valoreChiave, bool ogniMaiuscola, bool mostra) {
    const QString& testo = condizione.testo;
    const QStringList& parti = condizione.parti;
    // This test must come first, because parti.at(4) below needs five parts.
    if (parti.size() < 5) return condizioneRiquadro(db, regola, testo, parti, valoreChiave, mostra);
    CondizioneLetta c;
    c.tipo = parti.at(0);
    const QString atteso = valoreAtteso(parti.at(4), ogniMaiuscola);
    const QString attuale = ValoreCheCreaDipendenza(db, nomeChiave, valoreChiave, parti, c.descrizione, mostra, 0);
    c.soddisfatta = soddisfattaDa(atteso, attuale);
    return c;
}


// One condition of ControlloDipendenzaDaValore: the referenced field is read
// through its own table's key when it lies in the form's row.
CondizioneLetta LeggiDipendenza(const Regola& regola, long chiaveModulo, const Condizione& condizione, long valoreChiave,
                                QString nomeChiave, long numeroRiga, bool mostra) {
    const dao::DatabasePtr& db = contesto().db;
    const QString& testo = condizione.testo;
    const QStringList& parti = condizione.parti;
    if (parti.size() < 5) return condizioneRiquadro(db, regola, testo, parti, valoreChiave, mostra);
    // Tested after the panel branch, so it guards the field reading alone. The error ends in the
    // handler of ControlloDipendenzaDaValore, which answers false.
    if (!db) throw vb::Errore(vb::err::OggettoNonImpostato);
    CondizioneLetta c;
    c.tipo = parti.at(0);
    const QString atteso = valoreAtteso(parti.at(4), false);
    const Regola* riferita = nullptr;
    const long y = numeroParte(parti.at(2)), z = numeroParte(parti.at(3));
    const Regole& insieme = regoleDi(regola.CodiceControllo);
    // Several rules can share the coordinates y and z, so the search resumes after each hit until
    // the form matches too; the first such rule wins. The loop ends when trova returns an index
    // that is not below size().
    for (size_t i = insieme.trova(y, z); i < insieme.size(); i = insieme.trova(y, z, i + 1))
        if (insieme[i].Coord_X.compare(parti.at(1), Qt::CaseInsensitive) == 0) {
            riferita = &insieme[i];
            break;
        }
    // When no rule describes the referenced field, the key name and value received from the caller
    // are used unchanged.
    if (riferita) {
        const QString tabellaForm = tabellaModulo(parti.at(1));
        const QString& tabellaRiferita = riferita->Tabella;
        // The form's key replaces the received one as soon as the rule's own table is the form's
        // table, even if the referenced field lies in that same table. In that case the key name
        // stays as received.
        if (regola.Tabella.compare(tabellaForm, Qt::CaseInsensitive) == 0) valoreChiave = chiaveModulo;
        if (tabellaRiferita.compare(regola.Tabella, Qt::CaseInsensitive) != 0) {
            // Example: the rule is on table B, the form's table is A and the referenced field is
            // in A. The field is then read by A's primary key with chiaveModulo, not with the key
            // of B.
            if (tabellaRiferita.compare(tabellaForm, Qt::CaseInsensitive) == 0) {
                nomeChiave = chiavePrimaria(tabellaRiferita);
                valoreChiave = chiaveModulo;
            } else {
                // The field lies neither in the rule's table nor in the form's. The name becomes
                // the primary key of the rule's table, and the value stays as settled so far,
                // which is chiaveModulo if the rule's table is the form's.
                nomeChiave = chiavePrimaria(regola.Tabella);
            }
        }
    }
    const QString attuale = ValoreCheCreaDipendenza(db, nomeChiave, valoreChiave, parti, c.descrizione, mostra, numeroRiga);
    c.soddisfatta = soddisfattaDa(atteso, attuale);
    return c;
}

}  // namespace

// Checks one field value against the conditions in AzioneC. The result starts false and needs a
// group that holds, so a rule without groups gives false, while a group without conditions would
// hold.
bool ControlloDipendenzaDaValore(const Regola& regola, const QString& valore, const QString& nomeChiave, long valoreChiave,
                                 QString& dipendenza, bool mostraMessaggi, long chiaveModulo, long numeroRiga) {
    try {
        const bool compilato = compilatoDip(valore);
        bool risultato = false;
        for (const QList<Condizione>& gruppo : condizioniDi(regola.AzioneC)) {
            bool tiene = true;
            for (const Condizione& testo : gruppo) {
                // The condition is read even when its group has already failed, and later groups
                // are read after one has held, so messages and descriptions from those readings
                // still occur.
                const CondizioneLetta c =
                    LeggiDipendenza(regola, chiaveModulo, testo, valoreChiave, nomeChiave, numeroRiga, mostraMessaggi);
                bool verdetto = true;
                // O fails when the condition is met and the field is blank, F when the field is
                // filled and the condition is not met, V when both are true. For example, O with a
                // met condition and an empty value gives !true || false, which is false.
                if (c.tipo == QLatin1String("O")) verdetto = !c.soddisfatta || compilato;
                else if (c.tipo == QLatin1String("F")) verdetto = c.soddisfatta || !compilato;
                else if (c.tipo == QLatin1String("V")) verdetto = !c.soddisfatta || !compilato;
                tiene = tiene && verdetto;
                // Keeps the first description found once a group has failed, and never replaces
                // text already there. It can be set although a later group holds, so the return
                // value decides, not this text.
                if (!tiene && dipendenza.isEmpty()) dipendenza = c.descrizione;
            }
            risultato = risultato || tiene;
        }
        return risultato;
    } catch (const std::exception& e) {
        mostraErrore(QStringLiteral("ControlloDipendenzaDaValore"), e, mostraMessaggi);
        return false;
    }
}

// Works like ControlloDipendenzaDaValore, but most verdicts come from counting the filled fields
// of the rule's alternative group through AlternativaCorretta, not from this field alone.
bool ControlloAlternativaDipendenteDaValore(const dao::DatabasePtr& db, const Regola& regola, const QString& valore,
                                            const QString& nomeChiave, long valoreChiave, QString& dipendenza,
                                            bool mostraMessaggi) {
    try {
        const bool compilato = compilatoDip(valore);
        bool risultato = false, trovata = false, primoGruppo = true;
        for (const QList<Condizione>& gruppo : condizioniDi(regola.AzioneC)) {
            bool tiene = true;
            QString ultima;
            for (const Condizione& testo : gruppo) {
                const CondizioneLetta c =
                    leggiCondizioneSemplice(db, regola, testo, nomeChiave, valoreChiave, false, mostraMessaggi);
                // A lambda, so that the group is read only on the branch that needs it; a verdict
                // resting on compilato alone costs no reading.
                auto gruppoDi = [&](const char* lettera) {
                    return AlternativaCorretta(db, regola, nomeChiave, valoreChiave, QString::fromLatin1(lettera),
                                               mostraMessaggi);
                };
                bool verdetto = true;
                // For O, a met condition requires exactly one filled alternative, an unmet one at
                // most one. F and V allow at most one on one side, and on the other require this
                // field to be blank.
                if (c.tipo == QLatin1String("O")) verdetto = c.soddisfatta ? gruppoDi("A") : gruppoDi("AF");
                else if (c.tipo == QLatin1String("F")) verdetto = c.soddisfatta ? gruppoDi("AF") : !compilato;
                else if (c.tipo == QLatin1String("V")) verdetto = c.soddisfatta ? !compilato : gruppoDi("AF");
                tiene = tiene && verdetto;
                // The first met condition over all the groups names the dependency, whatever its
                // verdict.
                if (c.soddisfatta && !trovata) {
                    dipendenza = c.descrizione;
                    trovata = true;
                }
                ultima = c.descrizione;
            }
            // Falls back to the last condition of the first group when none there is met. With a
            // and b unmet in group one the text is b's; if c in group two is met, the test above
            // then replaces it with c's.
            if (primoGruppo && !trovata) dipendenza = ultima;
            primoGruppo = false;
            risultato = risultato || tiene;
        }
        return risultato;
    } catch (const std::exception& e) {
        mostraErrore(QStringLiteral("ControlloAlternativaDipendenteDaValore"), e, mostraMessaggi);
        return false;
    }
}

// Takes its conditions from Descrizione_Sottoriquadro, not AzioneC, and reads the Boolean words in
// any case. The verdict concerns the whole sub-panel that begins at indice.
bool ControlloSottoriquadroDipendenteDaValore(const dao::DatabasePtr& db, const Regole& regole, size_t indice,
                                              const QString& nomeChiave, long valoreChiave, bool mostraMessaggi) {
    try {
        const Regola& regola = regole.at(indice);
        bool risultato = false;
        for (const QList<Condizione>& gruppo : condizioniDi(regola.Descrizione_Sottoriquadro)) {
            bool tiene = true;
            for (const Condizione& testo : gruppo) {
                const CondizioneLetta c =
                    leggiCondizioneSemplice(db, regola, testo, nomeChiave, valoreChiave, true, mostraMessaggi);
                auto compilato = [&] { return SottoriquadroCompilato(db, regole, indice, nomeChiave, valoreChiave, mostraMessaggi); };
                // True when ControlloPerFormaGiuridica returns no action for the rule's
                // coordinates. It decides the cases where an O condition is unmet or a V condition
                // is not met.
                auto senzaAzione = [&] {
                    return ControlloPerFormaGiuridica(regola.Coord_X, regola.Coord_Y, regola.Coord_Z, mostraMessaggi).isEmpty();
                };
                bool verdetto = true;
                // For O a met condition requires data in the sub-panel, for V it forbids it. F
                // reads the sub-panel only when its condition is unmet, because || stops at the
                // first true operand.
                if (c.tipo == QLatin1String("O")) verdetto = c.soddisfatta ? compilato() : senzaAzione();
                else if (c.tipo == QLatin1String("F")) verdetto = c.soddisfatta || !compilato();
                else if (c.tipo == QLatin1String("V")) verdetto = c.soddisfatta ? !compilato() : senzaAzione();
                tiene = tiene && verdetto;
            }
            risultato = risultato || tiene;
        }
        return risultato;
    } catch (const std::exception& e) {
        mostraErrore(QStringLiteral("ControlloSottoriquadroDipendenteDaValore"), e, mostraMessaggi);
        return false;
    }
}

bool SottoriquadroCompilato(const dao::DatabasePtr& db, const Regole& regole, size_t indice, const QString& nomeChiave,
                            long valoreChiave, bool mostraMessaggi) {
    bool trovato = false;
    try {
        if (!db) throw vb::Errore(vb::err::OggettoNonImpostato);
        const QStringList parti = partiDi(regole.at(indice).AzioneC);
        // The last part of AzioneC in the starting rule gives the highest Coord_Z of the
        // sub-panel. Without parts it is 0, so the first rule with a positive Coord_Z ends the
        // scan.
        const long ultimo = static_cast<long>(vb::val(parti.isEmpty() ? QString() : parti.last()));
        // Relies on the rules of the sub-panel following indice in ascending Coord_Z. With ultimo
        // 7 and rows 4, 5, 9, 6 the scan stops at 9 and does not reach 6.
        for (size_t i = indice; i < regole.size(); ++i) {
            const Regola& r = regole[i];
            if (r.Coord_Z > ultimo) break;
            if (r.AzioneControllo.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0) continue;
            QString valore;
            // A rule without a field name, or a table without a row for the key, leaves valore
            // empty and counts as no data, not as an error.
            if (!r.nomeCampoNullo) {
                if (dao::Recordset* rs = primaRigaChiave(r.Tabella, nomeChiave, vb::Variant(valoreChiave)))
                    valore = valoreConvertitoInRiga(*rs, r.NomeCampo);
            }
            // For these two fields "0" counts as blank; in any other field "0" is data.
            if (valore == QLatin1String("0") && (r.NomeCampo.compare(QLatin1String("elettore"), Qt::CaseInsensitive) == 0 ||
                                                 r.NomeCampo.compare(QLatin1String("datiArtigianiElettore"), Qt::CaseInsensitive) == 0))
                valore.clear();
            if (!valore.isEmpty() && valore != QLatin1String("boolFalse")) {
                trovato = true;
                break;
            }
        }
        return trovato;
    } catch (const std::exception& e) {
        mostraErrore(QStringLiteral("SottoriquadroCompilato"), e, mostraMessaggi);
        return trovato;
    }
}

bool AlternativaCorretta(const dao::DatabasePtr& db, const Regola& regola, const QString& nomeChiave, long valoreChiave,
                         const QString& tipo, bool mostraMessaggi) {
    try {
        if (!db) throw vb::Errore(vb::err::OggettoNonImpostato);
        int compilati = 0;
        for (const Regola& m : regoleDi(regola.CodiceControllo)) {
            // The group is made of the rules with the same form, Coord_Y and AzioneAlternativa.
            // Coord_Z is not compared, so the rule itself is counted with its alternatives.
            if (m.Coord_Y != regola.Coord_Y || m.AzioneAlternativa != regola.AzioneAlternativa ||
                m.Coord_X.compare(regola.Coord_X, Qt::CaseInsensitive) != 0)
                continue;
            const QString azione = m.AzioneControllo.toUpper();
            if (azione != QLatin1String("A") && azione != QLatin1String("AF") && azione != QLatin1String("M")) continue;
            dao::Recordset* rs = primaRigaChiave(m.Tabella, nomeChiave, vb::Variant(valoreChiave));
            // A missing row raises 3021 and the handler answers false for any tipo, even "AF",
            // which would accept a count of zero.
            if (!rs) throw vb::Errore(3021);
            if (campoCompilatoInRiga(*rs, m.NomeCampo)) ++compilati;
        }
        // With two fields filled, "A" and "AF" give false and "M" true; with none filled only "AF"
        // gives true. The letters are compared in capitals, so "a" ends in the message below.
        if (tipo == QLatin1String("A")) return compilati == 1;
        if (tipo == QLatin1String("AF")) return compilati < 2;
        if (tipo == QLatin1String("M")) return compilati >= 1;
        if (mostraMessaggi)
            ui::msgBox(QStringLiteral("Errore: il tipo alternativa ") + tipo + QStringLiteral(" non è previsto"),
                       ui::vbCritical, QStringLiteral("AlternativaCorretta"));
        return false;
    } catch (const std::exception& e) {
        mostraErrore(QStringLiteral("AlternativaCorretta"), e, mostraMessaggi);
        return false;
    }
}

}  // namespace Validazione
