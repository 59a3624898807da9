// The pages and grid panels that the SE windows share: panel A, the present
// location, the acts, the rolls and the licences, the notice of start of
// activity and the retail trade.

#include "desktop/forms/se_b_cf/ModuloSE.h"

#include "desktop/framework/GriglieComuni.h"
#include "desktop/framework/Impaginazione.h"

using impaginazione::Allarga;
using impaginazione::Pagina;

namespace {

// The page functions here create controls under fixed or passed-in array indices, and the panel
// functions then look the same indices up to declare a grid's columns, so a page has to be built
// before its panel is declared. The two halves also meet in the members pulsantiAtti, pulsantiAlbi
// and pulsantiLicenze, which the pages fill and the panels read. The three panel functions end in
// aggiungiPannello, which completes the description and appends it to griglie, where the position
// of a panel counts as its number. The captions of the pages draw on one shared counter, nLbl.
const char* const kProvince = "TABELLA_PRV";

}  // namespace

// The title is a full-width row inside the frame, not the frame's own caption. Index 0 is used
// twice without a clash, since txt and cmb are separate arrays.
void FormModuloSE::riquadroIscrizione(QWidget* p, int cornice, const char* testo) {
    auto* f = fra.add(cornice, new ui::Frame(p));
    Pagina(f)
        .intera(titolo(f, testo))
        .etichette(lbl, nLbl)
        .riga(QStringLiteral("Nr. R.E.A. sede secondaria"), {casella(0, f, 110)}, Allarga::nessuno)
        .riga(QStringLiteral("C.C.I.A.A. sede secondaria"), {combo(0, f, {kProvince})}, Allarga::nessuno);
    impaginazione::colonna(p)->addWidget(f);
}

void FormModuloSE::riquadroUbicazione(QWidget* p, int cornice) {
    auto* u = fra.add(cornice, new ui::Frame(p, QStringLiteral("UBICAZIONE SEDE SECONDARIA")));
    // Created before the rows are laid out, because the row "Comune" takes the address of
    // cmd_Cerca(1).
    cmd_Cerca.add(1, new ui::CommandButton(u, QStringLiteral("Ce&rca")));
    // This lays out the controls but does not declare them as an address. Enabling the province by
    // the state, and the search itself, need a call of indirizzo() with these indices: search 1,
    // municipality 16, province 6, state 5.
    Pagina(u)
        .etichette(lbl, nLbl)
        .riga(QStringLiteral("Stato"), {combo(5, u, {"TABELLA_STA"})}, Allarga::nessuno)
        .riga(QStringLiteral("Provincia"), {combo(6, u, {kProvince})}, Allarga::nessuno)
        .riga(QStringLiteral("Comune"), {casella(16, u), &cmd_Cerca(1)})
        .riga(QString::fromUtf8("Frazione o località"), {casella(14, u)})
        .riga(QStringLiteral("Via, Viale, Piazza, ..."), {casella(13, u)})
        .riga(QStringLiteral("Nr. civico"), {casella(12, u, 90)}, Allarga::nessuno)
        .riga(QStringLiteral("Presso o altre indicazioni"), {casella(15, u)});
    impaginazione::colonna(p)->addWidget(u);
}

// The grid and the detail frame have fixed indices (grid 0, frame 1), which pannelloAtti uses
// again, while the fields of the detail take theirs from IndiciAtti. That lets windows number the
// fields differently; the same IndiciAtti must go to both functions.
void FormModuloSE::schedaAtti(int scheda, const char* testo, const char* prefisso, const IndiciAtti& i) {
    QWidget* p = impaginazione::paginaScorrevole(*SSTab1, scheda);
    auto* col = impaginazione::colonna(p);
    col->addWidget(titolo(p, testo));
    grid.add(0, new ui::FlexGrid(p))->setMinimumHeight(140);
    col->addWidget(&grid(0));
    const QString nome = QString::fromLatin1(prefisso);
    // Builds a button whose name is the prefix plus its role: "cmd_B_" and "Salva" give
    // "cmd_B_Salva". The lambda holds nome by reference, so it must not outlive this function.
    auto bottone = [&nome](QWidget* genitore, const char* ruolo, const char* didascalia) {
        return impaginazione::nominato(new ui::CommandButton(genitore, QString::fromUtf8(didascalia)),
                                       nome + QString::fromLatin1(ruolo));
    };
    // A reference to the member, not a copy: the four pointers set through b are the ones
    // pannelloAtti later hands to the grid panel.
    Pulsanti& b = pulsantiAtti;
    b.aggiungi = bottone(p, "Aggiungi", "A&ggiungi");
    b.cancella = bottone(p, "Cancella", "Canc&ella");
    col->addLayout(impaginazione::fila({b.aggiungi, b.cancella}));
    auto* d = fra.add(1, new ui::Frame(p));
    // Must come before the rows below, which read txtFormaAtto, CmbFormaAtto, txtCodAtto and
    // CmbCodAtto; these pointers start as null. The 0 is the acts' position in griglie, so it
    // holds only if pannelloAtti is the first panel declared.
    coppieAtto(d, 0);
    // Both search buttons have to exist before their rows are laid out, as with the location's
    // button.
    cmd_Cerca.add(i.cercaNotaio, new ui::CommandButton(d, QStringLiteral("Ce&rca")));
    cmd_Cerca.add(i.cercaUfficio, new ui::CommandButton(d, QStringLiteral("Ce&rca")));
    b.annulla = bottone(d, "Annulla", "Annulla");
    b.salva = bottone(d, "Salva", "Salva");
    Pagina(d)
        .etichette(lbl, nLbl)
        .riga(QStringLiteral("Forma Atto"), {txtFormaAtto, CmbFormaAtto})
        .riga(QStringLiteral("Codice Atto"), {txtCodAtto, CmbCodAtto})
        .riga(QStringLiteral("Data Atto"), {data(i.dataAtto, d)}, Allarga::nessuno)
        .riga(QStringLiteral("Numero Repertorio"), {casella(i.repertorio, d, 160)}, Allarga::nessuno)
        .riga(QStringLiteral("Notaio Rogante/Autenticante"), {casella(i.notaio, d)})
        .riga(QStringLiteral("Codice Fiscale del Notaio"), {casella(i.codiceFiscale, d, 180)}, Allarga::nessuno)
        .riga(QStringLiteral("Comune sede notarile"), {casella(i.comuneNotaio, d), &cmd_Cerca(i.cercaNotaio)})
        .riga(QStringLiteral("Provincia sede notarile"), {combo(i.provinciaNotaio, d, {kProvince})}, Allarga::nessuno)
        .riga(QStringLiteral("Data Reg. Atto"), {data(i.dataRegistrazione, d)}, Allarga::nessuno)
        .riga(QStringLiteral("Nr. registrazione"), {casella(i.registrazione, d, 160)}, Allarga::nessuno)
        .riga(QStringLiteral("Comune Ufficio Registro"), {casella(i.comuneUfficio, d), &cmd_Cerca(i.cercaUfficio)})
        .riga(QStringLiteral("Provincia Ufficio Registro"), {combo(i.provinciaUfficio, d, {kProvince})},
              Allarga::nessuno)
        .intera(impaginazione::fila({}, {b.annulla, b.salva}));
    col->addWidget(d);
    col->addStretch(1);
}

// Builds what rolls and licences have in common and returns the four buttons. The detail frame
// comes back through cornice without rows: the caller lays out its fields there and places
// "Annulla" and "Ok", which are created here but not yet put in a layout.
FormModuloSE::Pulsanti FormModuloSE::paginaGriglia(int scheda, const char* prefisso, int griglia, int dettaglio,
                                                   int decorrenza, QWidget*& cornice) {
    QWidget* pagina = impaginazione::paginaScorrevole(*SSTab2, scheda);
    auto* c = impaginazione::colonna(pagina);
    // A negative index means no effective date; 0 is a valid index and does create the row.
    if (decorrenza >= 0) {
        auto* riga = new QWidget(pagina);
        Pagina(riga).etichette(lbl, nLbl).riga(QStringLiteral("Data decorrenza"), {data(decorrenza, riga)},
                                                Allarga::nessuno);
        c->addWidget(riga);
    }
    grid.add(griglia, new ui::FlexGrid(pagina))->setMinimumHeight(90);
    c->addWidget(&grid(griglia));
    const QString nome = QString::fromLatin1(prefisso);
    Pulsanti b;
    b.aggiungi = impaginazione::nominato(new ui::CommandButton(pagina, QStringLiteral("A&ggiungi")),
                                         nome + QStringLiteral("Aggiungi"));
    b.cancella = impaginazione::nominato(new ui::CommandButton(pagina, QStringLiteral("Canc&ella")),
                                         nome + QStringLiteral("Cancella"));
    c->addLayout(impaginazione::fila({b.aggiungi, b.cancella}));
    // Assigned before the two buttons below, which take the frame as their parent; whatever the
    // caller had in cornice is overwritten.
    cornice = fra.add(dettaglio, new ui::Frame(pagina));
    b.annulla = impaginazione::nominato(new ui::CommandButton(cornice, QStringLiteral("Annulla")),
                                        nome + QStringLiteral("Annulla"));
    // Caption and name differ: the button reads "Ok" but is named with the suffix "Salva", and it
    // fills the same role as the acts' "Salva".
    b.salva = impaginazione::nominato(new ui::CommandButton(cornice, QStringLiteral("Ok")), nome + QStringLiteral("Salva"));
    c->addWidget(cornice);
    c->addStretch(1);
    return b;
}

void FormModuloSE::paginaAlbi(int scheda, const char* prefisso, int dataAlbo, int decorrenza) {
    QWidget* d = nullptr;
    // The assignment yields the member itself, so b refers to pulsantiAlbi and not to a temporary.
    // The call also sets d, which is null until then and is needed by the layout that follows.
    // Grid 1 and frame 3 are the pair that pannelloAlbi expects.
    const Pulsanti& b = pulsantiAlbi = paginaGriglia(scheda, prefisso, 1, 3, decorrenza, d);
    // The first two combos show the code after the description (the true in their list), the
    // province shows the description alone.
    Pagina(d)
        .etichette(lbl, nLbl)
        .riga(QString::fromUtf8("Ente o Autorità"), {combo(8, d, {"TABELLA_ALB", true})})
        .riga(QStringLiteral("Denominazione albo, ruolo, ecc."), {combo(9, d, {"TABELLA_RAL", true})})
        .riga(QStringLiteral("Data"), {data(dataAlbo, d)}, Allarga::nessuno)
        .riga(QStringLiteral("Numero"), {casella(20, d, 160)}, Allarga::nessuno)
        .riga(QStringLiteral("Provincia"), {combo(10, d, {kProvince})}, Allarga::nessuno)
        .intera(impaginazione::fila({}, {b.annulla, b.salva}));
}

void FormModuloSE::paginaLicenze(int scheda, const char* prefisso, int dataLicenza, int decorrenza) {
    QWidget* d = nullptr;
    // Same pattern as the rolls, with grid 2 and frame 4, the pair pannelloLicenze looks up.
    const Pulsanti& b = pulsantiLicenze = paginaGriglia(scheda, prefisso, 2, 4, decorrenza, d);
    Pagina(d)
        .etichette(lbl, nLbl)
        .riga(QString::fromUtf8("Ente o Autorità"), {combo(11, d, {"TABELLA_LIC", true})})
        .riga(QStringLiteral("Denominazione licenza o autorizzazione"), {combo(12, d, {"TABELLA_LDN", true})})
        .riga(QStringLiteral("Data"), {data(dataLicenza, d)}, Allarga::nessuno)
        .riga(QStringLiteral("Numero"), {casella(21, d, 160)}, Allarga::nessuno)
        .intera(impaginazione::fila({}, {b.annulla, b.salva}));
}

// Frame and field indices are fixed, so a window can hold this pair of boxes once. The fields are
// not part of a grid panel; a window that stores them has to name them in its own binding list.
void FormModuloSE::riquadriTitoli(QWidget* p, const char* denuncia, const char* dettaglio, const char* superficie) {
    auto* col = impaginazione::colonna(p);
    auto* a = fra.add(5, new ui::Frame(p, QString::fromUtf8(denuncia)));
    Pagina(a)
        .etichette(lbl, nLbl)
        .riga(QStringLiteral("In data"), {data(6, a)}, Allarga::nessuno)
        .intera(new ui::Label(a, QString::fromUtf8("è stata presentata denuncia di inizio di attività o comunicazione a")))
        .riga(QString::fromUtf8("(ente o autorità)"), {combo(13, a, {"TABELLA_LIC", true})});
    col->addWidget(a);
    auto* c = fra.add(6, new ui::Frame(p, QString::fromUtf8(dettaglio)));
    // The text superficie is long enough to need a full-width row, so its box txt(22) sits on the
    // next row with an empty caption.
    Pagina(c)
        .etichette(lbl, nLbl)
        .riga(QStringLiteral("Dal"), {data(7, c)}, Allarga::nessuno)
        .intera(new ui::Label(c, QString::fromUtf8(superficie)))
        .riga(QString(), {casella(22, c, 100)}, Allarga::nessuno)
        .riga(QStringLiteral("settore merceologico"), {combo(14, c, {"TABELLA_MER"})});
    // The inner strip above takes the rest of the height.
    col->addWidget(c);
}

// Takes the description by value, fills in the parts that depend on this window and stores a copy
// in griglie. The caller must have finished its own changes to p before the call, since later ones
// would not reach the stored panel.
void FormModuloSE::aggiungiPannello(PannelloGriglia p, int riquadro, int g, int dettaglio, const Pulsanti& b,
                                    ui::TextBox* chiave, bool dueRighe) {
    p.riquadro = riquadro;
    p.griglia = &grid(g);
    p.dettaglio = &fra(dettaglio);
    p.pulsanti = {b.aggiungi, b.cancella, b.salva, b.annulla};
    p.chiavePadre = chiave;
    // The link to the form row becomes an extra, mandatory field at the head of the list: the
    // parent column (IDMODULO_SE for these panels) takes its value from the key box. It reads
    // tabella and campoPadre from p, so these must already be set.
    InfoControl padre;
    padre.controllo = chiave;
    padre.nomeTabellaRiferimento = p.tabella;
    padre.nomeCampoRiferimento = p.campoPadre;
    padre.Obbligatorio = true;
    p.infoControl.insert(p.infoControl.begin(), padre);
    // Runs after the insertion so that the key record gets the panel number too.
    for (InfoControl& r : p.infoControl) r.coordY = riquadro;
    // The size before the append is the index the panel is about to get: with the acts at 0 and
    // the rolls declared next, the rolls note 1 and the licences 2. Noted after the append, it
    // would point one place too far.
    if (dueRighe) dueRighe_.push_back(static_cast<int>(griglie.size()));
    griglie.push_back(p);
}

void FormModuloSE::pannelloAtti(const IndiciAtti& i, ui::TextBox* chiave) {
    auto p = GriglieComuni::grigliaAtti(QStringLiteral("IDMODULO_SE"),
                                        {{"codiceFormaAtto", txtFormaAtto},
                                         {"codiceAtto", txtCodAtto},
                                         {"dataAtto", &dtp(i.dataAtto)},
                                         {"nrRepertorio", &txt(i.repertorio), QStringLiteral("Nr. repertorio")},
                                         {"notaioRoganteAutenticante", &txt(i.notaio)},
                                         {"codiceFiscaleNotaio", &txt(i.codiceFiscale)},
                                         {"sedeNotarileComune", &txt(i.comuneNotaio)},
                                         {"sedeNotarileCodiceProvincia", &cmb(i.provinciaNotaio)},
                                         {"dataRegistrazioneAtto", &dtp(i.dataRegistrazione),
                                          QStringLiteral("Data registrazione")},
                                         {"nrRegistrazione", &txt(i.registrazione)},
                                         {"ufficioRegistroComune", &txt(i.comuneUfficio)},
                                         {"ufficioRegistroCodiceProvincia", &cmb(i.provinciaUfficio)}},
                                        {});
    aggiungiPannello(p, 66, 0, 1, pulsantiAtti, chiave, false);
    // The order here is province, municipality, province, municipality, then tax code, while
    // indirizzo() below takes the municipality before the province. All are plain integers, so a
    // swap would compile. The final 1 is the tab of SSTab1 that holds the acts.
    controlloAtto = {i.provinciaNotaio, i.comuneNotaio, i.provinciaUfficio, i.comuneUfficio, i.codiceFiscale, 1};
    // No state combo is passed, so both places count as addresses in Italy and their provinces do
    // not depend on a state.
    indirizzo(i.cercaNotaio, i.comuneNotaio, i.provinciaNotaio);
    indirizzo(i.cercaUfficio, i.comuneUfficio, i.provinciaUfficio);
}

void FormModuloSE::pannelloAlbi(int riquadro, int dataAlbo, ui::TextBox* chiave) {
    auto p = GriglieComuni::grigliaAlbiRuoli(QStringLiteral("IDMODULO_SE"),
                                             {{"codiceEnte", &cmb(8), QString::fromUtf8("Ente o autorità")},
                                              {"codiceDenominazioneAlbo", &cmb(9), QStringLiteral("Denominazione albo, ruolo")},
                                              {"data", &dtp(dataAlbo), QStringLiteral("Data")},
                                              {"numero", &txt(20), QStringLiteral("Numero")},
                                              {"codiceProvincia", &cmb(10), QStringLiteral("Provincia")}},
                                             {});
    // Replaces the heading of the first column, which the shared description supplies, and has to
    // do so before the panel is copied into griglie.
    p.intestazioni[0] = QStringLiteral("ID Albo ruolo");
    // The final true registers the panel among those limited to two rows; the acts pass false.
    aggiungiPannello(p, riquadro, 1, 3, pulsantiAlbi, chiave, true);
}

void FormModuloSE::pannelloLicenze(int riquadro, int dataLicenza, ui::TextBox* chiave) {
    auto p = GriglieComuni::grigliaLicenze(QStringLiteral("IDMODULO_SE"),
                                           {{"codiceEnte", &cmb(11), QString::fromUtf8("Ente o autorità")},
                                            {"codiceDenominazioneLicenza", &cmb(12), QStringLiteral("Denominazione Licenza")},
                                            {"data", &dtp(dataLicenza), QStringLiteral("Data")},
                                            {"numero", &txt(21), QStringLiteral("Numero")}},
                                           {});
    p.intestazioni[0] = QStringLiteral("ID Licenza");
    // Grid 2, frame 4 and the licences' own buttons must match paginaLicenze; the two-row limit
    // applies here as well.
    aggiungiPannello(p, riquadro, 2, 4, pulsantiLicenze, chiave, true);
}
