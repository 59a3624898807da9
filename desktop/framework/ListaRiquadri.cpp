/*
 * Builds the panel list of the form window and keeps it current, by weighing the module's stored
 * panel states against the panel rules. CaricaStatiRiquadri leads: it empties the shared list,
 * fills it from the states, stores states for rules that lack one, then has CaricaSchedeRiquadri
 * find the tabs before NascondiSchedeRiquadri hides some. ValutaRegoleRiquadro decides for a
 * single panel and asks the legal-form table when it has a form to ask about. While a
 * DomandeFormaGiuridica collector is active, those questions are noted down instead of asked. The
 * other functions search the list or refresh its data flags.
 */
#include "desktop/framework/ListaRiquadri.h"

#include "automation/binding/GUI.h"
#include "automation/services/clsDatabase.h"
#include "core/common/Globali.h"
#include "core/data/DatiAnagraficiPratica.h"
#include "desktop/framework/NomiFormaGiuridica.h"
#include "desktop/framework/RegoleRiquadri.h"
#include "platform/com/Registro.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <QHash>

// The list is created with one empty record at the first call and lives as long as the program.
// Callers hold references into it, and these stop being valid when the list is resized or emptied.
ListaRiquadri& riquadriModulo() {
    static ListaRiquadri lista(1);
    return lista;
}

namespace GestioneRiquadri {

namespace {

// A closed database becomes the "object not set" error here, so callers can use the reference
// without a test of their own.
dao::Database& dbLista() {
    if (!globali().dbZelvo) throw vb::Errore(vb::err::OggettoNonImpostato);
    return *globali().dbZelvo;
}

// Null and Empty count as False and never reach the conversion.
bool veroLista(const vb::Variant& v) { return !v.isNull() && !v.isEmpty() && v.toBool(); }

// A column name cannot be a parameter, so the one found for the form goes into the text, as does
// valore, which is the literal "V" or "O" in the calls here. The read-ahead and the real query
// share this function so that their texts are identical.
QString sqlPerFormaGiuridica(dao::Database& db, const QString& f, const char* valore) {
    return QStringLiteral("SELECT * FROM Ctr_Forma_Giuridica_Registro_Imprese WHERE Coord_X = ? AND Coord_Y = ? AND Coord_Z = 0 AND ") +
           NomiFormaGiuridica::colonna(db, f) + QStringLiteral(" = '") + QLatin1String(valore) + QLatin1Char('\'');
}

bool rigaPerFormaGiuridica(const QString& m, long n, const QString& f, const char* valore) {
    dao::Database& db = dbLista();
    const QString sql = sqlPerFormaGiuridica(db, f, valore);
    // While questions are being collected, the query is only noted and false is returned. That
    // false is a placeholder and says nothing about the panel.
    if (RegoleRiquadri::DomandeFormaGiuridica* domande = RegoleRiquadri::DomandeFormaGiuridica::attive()) {
        domande->letture.emplace_back(sql, dao::Params{m, vb::Variant(n)});
        return false;
    }
    auto rs = db.openRecordset(sql, dao::Params{m, vb::Variant(n)}, dao::dbOpenSnapshot);
    return !rs->eof();
}

// Whether the panel is forbidden and whether it is mandatory for the legal
// form, the two asked together (on a server, in one round trip).
void vietatoEObbligatorio(const QString& m, long n, const QString& f, EsitoRegole& esito) {
    dao::Database& db = dbLista();
    const dao::Params riquadro{m, vb::Variant(n)};
    // (Being collected, they are asked of nobody.)
    if (!RegoleRiquadri::DomandeFormaGiuridica::attive())
        db.readTogether({{sqlPerFormaGiuridica(db, f, "V"), riquadro}, {sqlPerFormaGiuridica(db, f, "O"), riquadro}});
    // Both flags can come out true. CaricaStatiRiquadri tests vietato first, so such a panel is
    // stored as forbidden.
    esito.vietato = RiquadroVietatoPerFormaGiuridica(m, n, f);
    esito.obbligatorio = RiquadroObbligatorioPerFormaGiuridica(m, n, f);
}

// The panel rules of the outside DIA component, when the filing belongs to it.
bool praticaDIA() {
    const com::ObjectPtr& pratica = globali().praticaCorrente;
    if (!pratica) return false;
    try {
        return veroLista(pratica->get(QStringLiteral("PraticaDIAP")));
    } catch (const vb::Errore& e) {
        // Only the error for a missing member means "not a DIA filing"; every other error goes on
        // to the caller.
        if (e.number() == vb::err::MetodoNonSupportato) return false;  // an object without the member
        throw;
    }
}

// The tab controls of the window named as in one entry of Descrizione_Campo.
struct VoceScheda {
    QString nome;
    int indice = -1;
    int scheda = 0;
};

// Splits an entry into name, control index and tab. "SSTab2(1)-0" gives name "SSTab2", indice 1
// and scheda 0; "SSTab1-2" has no parenthesis, so indice stays -1 and scheda is 2. An entry with
// no dash means tab 0.
VoceScheda leggiVoce(const QString& voce) {
    VoceScheda v;
    const int aperta = voce.indexOf(QLatin1Char('('));
    const int trattino = voce.indexOf(QLatin1Char('-'));
    v.nome = (aperta >= 0 ? voce.left(aperta) : (trattino >= 0 ? voce.left(trattino) : voce)).trimmed();
    if (aperta >= 0) v.indice = static_cast<int>(vb::val(voce.mid(aperta + 1)));
    if (trattino >= 0) v.scheda = static_cast<int>(vb::val(voce.mid(trattino + 1)));
    return v;
}

// Finds the tab control by name, ignoring case. An entry with an index needs the control of that
// very index, while -1 accepts the first control of the name. The result is null when the window
// has no such control.
ui::SSTab* trovaScheda(ui::Form& form, const VoceScheda& v) {
    const QString nome = vb::uCase(v.nome);
    for (ui::Control* c : form.controls()) {
        if (vb::uCase(c->typeName()) != QLatin1String("SSTAB") || vb::uCase(c->name()) != nome) continue;
        if (v.indice >= 0 && c->index() != v.indice) continue;
        return dynamic_cast<ui::SSTab*>(c);
    }
    return nullptr;
}

}  // namespace

bool RiquadroVietatoPerFormaGiuridica(const QString& m, long n, const QString& f) {
    return rigaPerFormaGiuridica(m, n, f, "V");
}

bool RiquadroObbligatorioPerFormaGiuridica(const QString& m, long n, const QString& f) {
    return rigaPerFormaGiuridica(m, n, f, "O");
}

// The return value says whether the panel belongs to the module, and the flags matter only when it
// is true. A pair of module and panel that no branch names belongs to the module with no flag set.
// Every path that returns false leaves the three flags false.
bool ValutaRegoleRiquadro(long n, const QString& m, long t, bool b, const QString& f, const QString& c,
                          EsitoRegole& esito) {
    esito = EsitoRegole();
    if (praticaDIA()) {
        // The component's answer does not depend on the legal-form table, so while questions are
        // collected it is not called and there is nothing to note.
        if (RegoleRiquadri::DomandeFormaGiuridica::attive()) return true;
        com::ObjectPtr regole = com::createObject(QStringLiteral("zelvoDIA.ClsRiquadri"));
        if (!regole) throw vb::Errore(vb::err::ComponenteNonCrea);
        // The last three arguments are outputs that the component overwrites, in the order hidden,
        // mandatory, forbidden. Changing the order would swap the flags read below.
        com::Args args{vb::Variant(m), vb::Variant(n), vb::Variant(false), vb::Variant(false), vb::Variant(false)};
        regole->call(QStringLiteral("RegoleRiquadro"), args);
        esito.nascosto = veroLista(args[2]);
        esito.obbligatorio = veroLista(args[3]);
        esito.vietato = veroLista(args[4]);
        return true;
    }
    // With an empty legal form no branch below queries the table; each use of V, O or
    // vietatoEObbligatorio is guarded by this flag.
    const bool conForma = !f.isEmpty();
    auto V = [&](long x) { return RiquadroVietatoPerFormaGiuridica(m, x, f); };
    auto O = [&](long x) { return RiquadroObbligatorioPerFormaGiuridica(m, x, f); };
    if ((m == QLatin1String("2") || m == QLatin1String("4")) && n == 28) {
        if (conForma) vietatoEObbligatorio(m, 28, f, esito);
    } else if (m == QLatin1String("Q") && n == 65) {
        esito.nascosto = true;
    } else if (m == QLatin1String("B") && n == 3) {
        if (conForma && O(3)) esito.obbligatorio = true;
    } else if (m == QLatin1String("B") && n == 65) {
        esito.nascosto = true;
    } else if (m == QLatin1String("C") && n == 65) {
        esito.nascosto = !b;
    } else if ((m == QLatin1String("C") || m == QLatin1String("R")) && n == 85) {
        esito.nascosto = true;
    } else if (m == QLatin1String("P") && (n == 25 || n == 26 || n == 27 || n == 28 || n == 30 || n == 42)) {
        // The kind alone decides here: kind 1 has these panels, kinds 0 and -1 do not, and no flag
        // is set.
        return t != 0 && t != -1;
    } else if (m == QLatin1String("P") && n == 65) {
        // Outside the base module the panel does not exist at all; inside it, the panel exists but
        // is hidden.
        if (!b) return false;
        esito.nascosto = true;
    } else if (m == QLatin1String("P") && n == 85) {
        esito.nascosto = true;
    } else if (m == QLatin1String("5") && n == 65) {
        esito.vietato = !b;
    } else if (m == QLatin1String("5") && n == 85) {
        esito.nascosto = t == 1;
    } else if (m == QLatin1String("S") && (n == 3 || n == 4)) {
        // For base code "2" the legal form can both forbid and require the panel; for other base
        // codes it can only forbid it.
        if (conForma && c == QLatin1String("2"))
            vietatoEObbligatorio(m, n, f, esito);
        else if (conForma)
            esito.vietato = V(n);
    } else if (m == QLatin1String("S") && n == 6) {
        esito.vietato = c == QLatin1String("B");
    } else if (m == QLatin1String("S") && n == 65) {
        esito.nascosto = true;
    } else if (m == QLatin1String("S") && n == 66) {
        if (c != QLatin1String("2") && conForma) esito.obbligatorio = O(66);
    } else if (m == QLatin1String("S") && n == 86) {
        // Base code "2" forbids the panel whatever the legal form, so the table is not asked.
        if (c == QLatin1String("2")) {
            esito.vietato = true;
        } else if (conForma) {
            vietatoEObbligatorio(m, 86, f, esito);
        }
    } else if (m == QLatin1String("S") && n == 87) {
        return false;
    }
    return true;
}

void CaricaStatiRiquadri(ui::Form& form, long idPratica, long idModulo, const QString& codiceModulo, int tipoModulo,
                         bool sottoModulo) {
    // The list is emptied before anything can fail or return, so a module without a row leaves one
    // empty record and not the panels of the window opened before.
    SvuotaListaRiquadri();
    ListaRiquadri& lista = riquadriModulo();
    dao::Database& db = dbLista();

    dao::RecordsetPtr modulo = RegoleRiquadri::rigaModulo(db, idPratica, idModulo, codiceModulo, sottoModulo);
    if (modulo->eof()) return;
    const bool base = veroLista(modulo->value(QStringLiteral("ModuloBase")));
    const QString codiceRiga = modulo->value(QStringLiteral("CodiceModulo")).toText();
    const long tipoRiga = modulo->value(QStringLiteral("tipoModulo")).isNull()
                              ? 0
                              : modulo->value(QStringLiteral("tipoModulo")).toLong();
    const QString regolamento = newZelvoDll3::EstraiCodiceControllo(globali().dbZelvo, *modulo, true);
    const std::vector<RegoleRiquadri::Regola> regole = RegoleRiquadri::leggiRegole(db, regolamento);

    const std::vector<RegoleRiquadri::Stato> stati = RegoleRiquadri::leggiStati(db, idPratica, idModulo, codiceModulo);
    // The map points into regole, which must stay unchanged while the map is in use. When two
    // rules carry the same panel number the first one wins, as in the search of
    // CaricaSchedeRiquadri.
    QHash<long, const RegoleRiquadri::Regola*> perRiquadro;
    for (const auto& r : regole)
        if (!perRiquadro.contains(r.y)) perRiquadro.insert(r.y, &r);

    int risposta = 0;  // the answer about panels the rules no longer list, asked once
    // j is the next slot to fill and moves on only when a state enters the list. With states 1, 9
    // and 3, and no rule for 9, panel 1 takes slot 0, panel 9 is passed over and panel 3 takes
    // slot 1.
    size_t j = 0;
    for (const RegoleRiquadri::Stato& s : stati) {
        if (lista.size() < j + 1) lista.resize(j + 1);
        if (!perRiquadro.contains(s.idRiquadro)) {
            if (risposta == 0)
                risposta = ui::msgBox(QStringLiteral("Alcuni Riquadri nel modulo non sono più gestiti dalle specifiche! "
                                                     "Desideri correggere il problema?"),
                                      ui::vbYesNo);
            // The one answer holds for every such state of this load. Yes deletes the stored
            // state, No keeps it, and in both cases the panel stays out of the list.
            if (risposta == ui::vbYes)
                RegoleRiquadri::eliminaStato(db, idPratica, idModulo, codiceModulo, s.idRiquadro);
            continue;
        }
        // This reference is good only for the current turn, because the next one may resize the
        // list. The tab slots and data flags keep their defaults here; the tabs are filled in
        // later by CaricaSchedeRiquadri.
        InfoRiquadro& r = lista[j];
        r = InfoRiquadro();
        r.idRiquadro = static_cast<int>(s.idRiquadro);
        r.daCompilare = s.daCompilare;
        r.vietato = s.vietato;
        r.nascosto = s.nascosto;
        funzioniGUI::GestisciRiquadroGUI(form, codiceModulo, r.idRiquadro, tipoModulo,
                                         r.daCompilare ? QStringLiteral("A") : QStringLiteral("D"));
        ++j;
    }
    // A record grown for a row that did not enter the list stays empty
    // (panel 0) when no later row fills it.

    // Panels of the rules without a state get one; they are listed from the
    // next opening. The rules receive the filing's base-module code, as when
    // the states are first built.
    QHash<long, bool> conStato;
    for (const auto& s : RegoleRiquadri::leggiStati(db, idPratica, idModulo, codiceModulo)) conStato.insert(s.idRiquadro, true);
    const QString codiceBase = RegoleRiquadri::codiceModuloBase(db, idPratica);
    QString modello;
    if (vb::uCase(codiceModulo) == QLatin1String("2")) modello = QStringLiteral("S1");
    else if (vb::uCase(codiceModulo) == QLatin1String("4")) modello = QStringLiteral("S2");
    else if (vb::uCase(codiceModulo) == QLatin1String("B")) modello = QStringLiteral("B");
    else if (vb::uCase(codiceModulo) == QLatin1String("S")) modello = QStringLiteral("S");
    for (const RegoleRiquadri::Regola& regola : regole) {
        if (conStato.contains(regola.y)) continue;
        // forma stays empty for a rule whose x is not "S", and the evaluation then skips its
        // legal-form tests.
        QString forma;
        if (regola.x == QLatin1String("S"))
            forma = DatiAnagraficiPratica::LeggiFormaGiuridicaPratica(globali().idPraticaCorrente, modello, false);
        EsitoRegole esito;
        // A panel that does not belong to the module gets no state, so it is evaluated again at
        // the next opening.
        if (!ValutaRegoleRiquadro(regola.y, codiceRiga, tipoRiga, base, forma, codiceBase, esito)) continue;
        RegoleRiquadri::StatoNuovo nuovo;
        nuovo.idPratica = modulo->value(QStringLiteral("IDPratica")).toLong();
        nuovo.idModulo = idModulo;
        nuovo.codiceModulo = codiceRiga;
        nuovo.tipoModulo = tipoRiga;
        nuovo.idRiquadro = regola.y;
        nuovo.orderKey = regola.orderKey;
        nuovo.descrizione = regola.nome;
        nuovo.colonne[QStringLiteral("errato")] = false;
        // The rule's own action gives the starting values, and the outcome flags below may
        // overwrite them. An action "V" with a mandatory outcome ends as to compile, visible, not
        // forbidden and mandatory.
        if (regola.azione == QLatin1String("O")) {
            nuovo.colonne[QStringLiteral("Obbligatorio")] = true;
            nuovo.colonne[QStringLiteral("daCompilare")] = true;
        } else if (regola.azione == QLatin1String("V")) {
            nuovo.colonne[QStringLiteral("Obbligatorio")] = false;
            nuovo.colonne[QStringLiteral("daCompilare")] = false;
            nuovo.colonne[QStringLiteral("nascosto")] = true;
            nuovo.colonne[QStringLiteral("vietato")] = true;
        }
        // The order of the tests is the precedence: forbidden beats hidden, and hidden beats
        // mandatory.
        if (esito.vietato) {
            nuovo.colonne[QStringLiteral("daCompilare")] = false;
            nuovo.colonne[QStringLiteral("nascosto")] = true;
            nuovo.colonne[QStringLiteral("vietato")] = true;
        } else if (esito.nascosto) {
            // A hidden panel still counts as one to compile, which sets it apart from a forbidden
            // one.
            nuovo.colonne[QStringLiteral("daCompilare")] = true;
            nuovo.colonne[QStringLiteral("nascosto")] = true;
            nuovo.colonne[QStringLiteral("vietato")] = false;
        } else if (esito.obbligatorio) {
            nuovo.colonne[QStringLiteral("daCompilare")] = true;
            nuovo.colonne[QStringLiteral("nascosto")] = false;
            nuovo.colonne[QStringLiteral("vietato")] = false;
            nuovo.colonne[QStringLiteral("Obbligatorio")] = true;
        }
        RegoleRiquadri::aggiungiStato(db, nuovo);
    }

    // The states are read again so that the count below includes those just added, although they
    // are not in lista yet.
    const std::vector<RegoleRiquadri::Stato> dopo = RegoleRiquadri::leggiStati(db, idPratica, idModulo, codiceModulo);
    const size_t n = dopo.size();
    // This must come before the hiding, which passes over any record whose tab slots are still
    // empty.
    CaricaSchedeRiquadri(form, idPratica, idModulo, codiceModulo);
    // Tabs are hidden only when some panels, not all, are to compile and
    // not forbidden.
    size_t daCompilare = 0;
    for (const auto& s : dopo)
        if (s.daCompilare && !s.vietato) ++daCompilare;
    // With 10 states, 4 to compile leads to hiding, while 0 or 10 leave every tab as it is.
    if (daCompilare >= 1 && daCompilare < n) NascondiSchedeRiquadri(lista);
}

// Fills the tab slots of the records already in riquadriModulo and adds no record, so the list
// must have been built first.
void CaricaSchedeRiquadri(ui::Form& form, long idPratica, long idModulo, const QString& codiceModulo) {
    dao::Database& db = dbLista();
    dao::RecordsetPtr modulo = RegoleRiquadri::rigaModulo(db, idPratica, idModulo, codiceModulo, false);
    // The last argument selects the sub-module look-up, tried only when the module is not found as
    // a main one.
    if (modulo->eof()) modulo = RegoleRiquadri::rigaModulo(db, idPratica, idModulo, codiceModulo, true);
    if (modulo->eof()) return;
    const bool base = veroLista(modulo->value(QStringLiteral("ModuloBase")));
    const QString codiceRiga = modulo->value(QStringLiteral("CodiceModulo")).toText();
    const long tipoRiga =
        modulo->value(QStringLiteral("tipoModulo")).isNull() ? 0 : modulo->value(QStringLiteral("tipoModulo")).toLong();
    const QString c = base ? codiceRiga : QString();
    const QString regolamento = newZelvoDll3::EstraiCodiceControllo(globali().dbZelvo, *modulo, true);
    const std::vector<RegoleRiquadri::Regola> regole = RegoleRiquadri::leggiRegole(db, regolamento);

    for (InfoRiquadro& r : riquadriModulo()) {
        const RegoleRiquadri::Regola* regola = nullptr;
        for (const auto& x : regole)
            if (x.y == r.idRiquadro) {
                regola = &x;
                break;
            }
        if (!regola) continue;
        EsitoRegole esito;
        // Only the return value is used and the flags are dropped. The empty legal form therefore
        // costs nothing and spares the table queries.
        if (!ValutaRegoleRiquadro(regola->y, codiceRiga, tipoRiga, base, QString(), c, esito)) continue;
        if (regola->schede.trimmed().isEmpty()) continue;
        const QStringList voci = regola->schede.split(QLatin1Char('|'));
        // A record has five slots, so a sixth entry must raise the error before the loop writes
        // past the arrays.
        if (voci.size() > 5) throw vb::Errore(vb::err::IndiceFuoriIntervallo);
        for (int k = 0; k < voci.size(); ++k) {
            const VoceScheda v = leggiVoce(voci[k]);
            // "SSTab1-2|SSTab2(1)-0" puts index -1 and tab 2 in slot 0, index 1 and tab 0 in slot
            // 1, and numeroSchede becomes 2.
            r.indiceScheda[k] = v.indice;
            r.numeroScheda[k] = v.scheda;
            // The slot may hold null when the window lacks the control; it still counts in
            // numeroSchede, so readers must test the pointer.
            r.schede[k] = trovaScheda(form, v);
        }
        r.numeroSchede = static_cast<int>(voci.size());
    }
}

// Works in two passes: the first gathers one entry for each distinct tab from all the panels, the
// second hides the entries left not visible. Hiding during the first pass would be too early,
// since a later panel may need the same tab. If panel 3 is not to compile and panel 4 is, and both
// sit on tab 2, panel 4 keeps it visible.
void NascondiSchedeRiquadri(ListaRiquadri& lista) {
    struct Voce {
        QStringList riquadri;
        bool visibile = false;
        ui::SSTab* schede = nullptr;
        int indice = -1;
        int scheda = 0;
    };
    constexpr int kMassimo = 36;
    std::vector<Voce> voci;
    auto errore = [] { ui::msgBox(QStringLiteral("Errore nei folder da nascondere!"), ui::vbInformation); };
    // The slots are the outer loop, so the outermost tabs of all panels are gathered before any
    // inner ones.
    for (int k = 0; k < 5; ++k) {
        for (const InfoRiquadro& r : lista) {
            if (!r.schede[k] || r.numeroSchede <= k) continue;
            // A panel of another kind of the form may name a tab this
            // window does not have.
            if (r.numeroScheda[k] >= r.schede[k]->tabs()) continue;
            // The trap covers a single panel and slot: a failure shows the message and the
            // gathering goes on with the next panel.
            try {
                Voce* trovata = nullptr;
                for (Voce& v : voci) {
                    if (v.schede->name() != r.schede[k]->name() || v.scheda != r.numeroScheda[k]) continue;
                    // The control index is compared only when the panel's entry gave one; with -1,
                    // name and tab number are enough.
                    if (r.indiceScheda[k] >= 0 && v.indice != r.indiceScheda[k]) continue;
                    trovata = &v;
                    break;
                }
                if (trovata) {
                    trovata->visibile = trovata->visibile || r.daCompilare;
                    trovata->riquadri << QString::number(r.idRiquadro);
                } else {
                    if (static_cast<int>(voci.size()) >= kMassimo) throw vb::Errore(vb::err::IndiceFuoriIntervallo);
                    Voce v;
                    v.schede = r.schede[k];
                    v.scheda = r.numeroScheda[k];
                    v.indice = r.indiceScheda[k];
                    v.riquadri << QString::number(r.idRiquadro);
                    v.visibile = r.daCompilare && !r.vietato && !r.nascosto;
                    voci.push_back(v);
                }
            } catch (const std::exception&) {
                errore();
            }
        }
    }
    for (const Voce& v : voci) {
        if (v.visibile) continue;
        try {
            v.schede->setTabVisible(v.scheda, false);
        } catch (const std::exception&) {
            errore();
        }
    }
}

void SelezionaSchedaRiquadro(ListaRiquadri& lista, int riquadro) {
    if (riquadro <= 0) return;
    try {
        const int i = TrovaRiquadro(lista, riquadro);
        // An unknown panel is raised as an error only to reach the handler below, so the user sees
        // the same message as for a tab that cannot be selected.
        if (i < 0) throw vb::Errore(vb::err::IndiceFuoriIntervallo);
        const InfoRiquadro& r = lista[static_cast<size_t>(i)];
        for (int k = 0; k < r.numeroSchede && k < 5; ++k)
            if (r.schede[k]) r.schede[k]->setTab(r.numeroScheda[k]);
    } catch (const std::exception&) {
        ui::msgBox(QStringLiteral("Errore nel folder da caricare!"), ui::vbInformation);
    }
}

// Panel 0 is found too when the list holds an empty record, so on a cleared list a search for 0
// gives index 0 and not -1.
int TrovaRiquadro(const ListaRiquadri& lista, int riquadro) {
    for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i].idRiquadro == riquadro) return static_cast<int>(i);
    return -1;
}

void SvuotaListaRiquadri() { SvuotaListaRiquadri(riquadriModulo()); }

// One empty record is left on purpose, since a panel list is never empty. References to earlier
// records are no longer valid afterwards.
void SvuotaListaRiquadri(ListaRiquadri& lista) { lista.assign(1, InfoRiquadro()); }

void ControllaRiqInizializ(const ListaInfoControlli& bindings) {
    ListaRiquadri& lista = riquadriModulo();
    // The flags are cleared first because the loop below only ever turns them on. Without the DIA
    // component every panel is cleared; with it, only panels that have a binding are, and the
    // others keep their earlier value.
    if (!globali().componenteDIAPresente) {
        for (InfoRiquadro& r : lista) r.datiCampi = false;
    } else {
        for (const InfoControl& b : bindings) {
            const int i = TrovaRiquadro(lista, b.coordY);
            if (i >= 0) lista[static_cast<size_t>(i)].datiCampi = false;
        }
    }
    size_t j = 0;
    for (size_t k = 0; k < bindings.size(); ++k) {
        const InfoControl& b = bindings[k];
        if (lista.empty()) return;
        // j remembers the record of the previous binding, so a run of bindings on the same panel
        // needs one search only.
        if (b.coordY != lista[j].idRiquadro) {
            const int i = TrovaRiquadro(lista, b.coordY);
            if (i < 0) {
                ui::msgBox(QStringLiteral("La Lista Riquadri contiene degli errori! Riquadro ") +
                               QString::number(b.coordY) + QStringLiteral(" Non trovato! Infoncontrol N° ") +
                               QString::number(k),
                           ui::vbCritical, QStringLiteral("Procedura ControllaRiqInizializ"));
                // The first binding with an unknown panel ends the whole check: the bindings after
                // it are not looked at, and their panels keep the values left by the clearing
                // above.
                return;
            }
            j = static_cast<size_t>(i);
        }
        ui::Control* c = b.controllo;
        if (!c) continue;
        InfoRiquadro& r = lista[j];
        const QString tipo = vb::uCase(c->typeName());
        // The type name picks the class for the cast, and the cast result is used without a null
        // test, so a control's type name must match its class. A control of a type not named here
        // never marks its panel.
        if (tipo == QLatin1String("TEXTBOX")) {
            // What the window put in by itself is not the user's data.
            const QString testo = dynamic_cast<ui::TextBox*>(c)->text();
            // With valoreProprio "Roma", the text "Roma" leaves the flag alone and "Milano" sets
            // it. When valoreProprio is empty, any text sets it.
            if (!testo.isEmpty() && (b.valoreProprio.isEmpty() || testo != b.valoreProprio)) r.datiCampi = true;
        } else if (tipo == QLatin1String("DBCOMBO")) {
            if (!dynamic_cast<ui::DBCombo*>(c)->boundText().isEmpty()) r.datiCampi = true;
        } else if (tipo == QLatin1String("COMBOBOX")) {
            auto* cb = dynamic_cast<ui::ComboBox*>(c);
            // A drop-down list is judged by its selected row, the other combo styles by their
            // text, which may be typed in without selecting a row.
            if (cb->style() == ui::vbComboDropDownList ? cb->listIndex() != -1 : !cb->text().isEmpty())
                r.datiCampi = true;
        } else if (tipo == QLatin1String("DTPICKER")) {
            if (!dynamic_cast<ui::DTPicker*>(c)->value().isNull()) r.datiCampi = true;
        } else if (tipo == QLatin1String("CHECKBOX")) {
            if (dynamic_cast<ui::CheckBox*>(c)->value() != 0) r.datiCampi = true;
        } else if (tipo == QLatin1String("OPTIONBUTTON")) {
            // The earlier value is kept in the expression, so an option button that is off does
            // not erase what another control of the panel has set.
            r.datiCampi = r.datiCampi || dynamic_cast<ui::OptionButton*>(c)->value();
        }
    }
}

void AggiornaDatiGrigliaRiquadro(ui::FlexGrid& griglia, int riquadro, ListaRiquadri& lista) {
    const int i = TrovaRiquadro(lista, riquadro);
    // A panel that is not in the list or not to compile keeps its datiGriglia unchanged.
    if (i < 0 || !lista[static_cast<size_t>(i)].daCompilare) return;
    // The first row is taken as the heading: a grid of 1 row has no data, and one of 2 rows has a
    // single data row.
    lista[static_cast<size_t>(i)].datiGriglia = griglia.rows() >= 2;
}

}  // namespace GestioneRiquadri
