// The IVA window: its eight pages, the binding list of the MODULO_AE row, its
// five grid panels, the code fields and check boxes, the lists narrowed by
// the filing's base form and the checks of its tax codes.

#include "desktop/forms/iva/frm_41_ModuloIVA.h"

#include "automation/model/Pratica.h"
#include "core/common/Globali.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "desktop/framework/ImmaginiSegni.h"
#include "desktop/framework/Impaginazione.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/framework/RicercheCodici.h"
#include "desktop/framework/funzioniGUI.h"

#include <QApplication>
#include <QVBoxLayout>

using impaginazione::Allarga;
using impaginazione::Pagina;

namespace {

const QString kTabella = QStringLiteral("MODULO_AE");
// Serves twice: as the key of the MODULO_AE row in identitaIVA, and as the parent column by which
// the rows of the five grid tables refer to it.
const QString kPadre = QStringLiteral("IDMODULO_AE");

// Panel titles, also the titles of the panels' messages.
const char* const kTitoloEB = "EB / DOMICILIO FISCALE - ATTIVITA' PREVALENTE";
const char* const kTitoloEI = "EI / RICHIESTA ATTRIBUZIONE PIVA /CF";
const char* const kTitoloEE = "EE / RAPPORTI CON ALTRI SOGGETTI OPERAZIONI STRAORDINARIE";
const char* const kTitoloEF = "EF / LUOGHI CONSERVAZIONE DELLE FATTURE ALL'ESTERO";
const char* const kTitoloEG = "EG / ALTRE ATTIVITA' ESERCITATE";
const char* const kTitoloET = "ET / IMPEGNO ALLA PRESENTAZIONE TELEMATICA";
const char* const kTitoloES = "ES / EVENTUALI ALTRI RAPPRESENTANTI O SOCI";
const char* const kTitoloEH = "EH / PRESUNZIONE DI CESSIONE -RAPPORTO DI RAPPRESENTANZA";

// The literals are UTF-8; this conversion keeps accented letters such as those of "Attività"
// intact.
QString t(const char* s) { return QString::fromUtf8(s); }

FormModulo::Identita identitaIVA() {
    FormModulo::Identita i;
    i.didascalia = QStringLiteral("(41) Modulo IVA");
    i.codiceModulo = QStringLiteral("A");
    // The table and key named here must be the ones CostruisciInfoControl binds its fields to,
    // hence the shared constants.
    i.tabella = kTabella;
    i.campoChiave = kPadre;
    i.paginaAiuto = QStringLiteral("MODULO-IVA.htm");
    i.origineNote = QStringLiteral("IVA");
    i.domandaChiusura = QStringLiteral("Modifiche in corso!\rSalvarle?");
    // The rows still open in the grids are stored before the municipalities
    // are checked: a refused municipality leaves them stored.
    i.righePrimaDeiControlli = true;
    return i;
}

// A list of fixed codes as the query of a code field: the codes and their
// descriptions in the order given.
QString listaFissa(std::initializer_list<std::pair<const char*, const char*>> voci) {
    // For {"A", "AGEVOLATO"} and {"R", "REVOCATO"} the result is SELECT 'A' AS CODICE, 'AGEVOLATO'
    // AS DESCRIZIONE UNION ALL SELECT 'R' AS CODICE, 'REVOCATO' AS DESCRIZIONE. Apostrophes are
    // doubled in the descriptions, so "NUOVA ATTIVITA'" stays a valid literal; the codes are
    // inserted as they are and must not contain one.
    QStringList parti;
    for (const auto& v : voci)
        parti << QStringLiteral("SELECT '%1' AS CODICE, '%2' AS DESCRIZIONE")
                     .arg(QString::fromUtf8(v.first), QString::fromUtf8(v.second).replace(QLatin1Char('\''), QStringLiteral("''")));
    // UNION ALL joins the rows without looking for duplicates, which a plain UNION would remove.
    return parti.join(QStringLiteral(" UNION ALL "));
}

// The rows of a code table whose codes are listed (none: no row).
QString righeAmmesse(const char* tabella, const QStringList& codici) {
    // The codes "1" and "2" on TABELLA_AE1 give WHERE CODICE IN ('1','2'). An empty list becomes
    // WHERE 1 = 0, because an empty IN () is not valid SQL; the query then still runs and returns
    // nothing. The codes are not escaped, so they must be free of apostrophes.
    QStringList elenco;
    for (const QString& c : codici) elenco << QLatin1Char('\'') + c + QLatin1Char('\'');
    return QStringLiteral("SELECT CODICE, DESCRIZIONE FROM %1 WHERE %2 ORDER BY DESCRIZIONE")
        .arg(QString::fromLatin1(tabella),
             elenco.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("CODICE IN (") + elenco.join(QLatin1Char(',')) + QLatin1Char(')'));
}

// The column name needs its brackets for the blank and the apostrophe in it. The text also works
// as a mark: costruisciComportamenti recognises the activity fields by comparing their query with
// this constant.
const QString kAttivita = QStringLiteral("SELECT [CODICE ATTIVITA'] AS CODICE, DESCRIZIONE FROM TABELLA_AE2 ORDER BY DESCRIZIONE");

}  // namespace

// ---- Rules by base form --------------------------------------------------------

QStringList frm_41_ModuloIVA::tipiDichiarazioneAmmessi(const QString& modBase, const QString& tipo) {
    // The type is read as a number after trimming: " 1 " counts as 1, while an empty or
    // non-numeric text counts as 0 and so falls in the branches for "not 1".
    bool numero = false;
    const int k = tipo.trimmed().toInt(&numero);
    const int kind = numero ? k : 0;
    // True when the base form is one of the codes listed; the comparison is exact, case included.
    auto base = [&modBase](std::initializer_list<const char*> codici) {
        for (const char* c : codici)
            if (modBase == QLatin1String(c)) return true;
        return false;
    };
    const bool r = modBase == QLatin1String("R"), s5 = modBase == QLatin1String("C");
    // The codes allowed by base form: "1" gives 1 and 2; "2" gives A; "3" gives 2 and 3; "4" gives
    // B, C and D; "5" gives 2 and C; "6" gives C and D. "C" gives B and C with type 1, otherwise C
    // and D. "R" gives A with type 1, B, C and D with type 2, otherwise D alone.
    QStringList ammessi;
    if (base({"1"})) ammessi << QStringLiteral("1");
    if (base({"1", "3", "5"})) ammessi << QStringLiteral("2");
    if (base({"3"})) ammessi << QStringLiteral("3");
    if (base({"2"}) || (r && kind == 1)) ammessi << QStringLiteral("A");
    if (base({"4"}) || (r && kind == 2) || (s5 && kind == 1)) ammessi << QStringLiteral("B");
    if (base({"C", "5", "6", "4"}) || (r && kind == 2)) ammessi << QStringLiteral("C");
    if (base({"4", "6"}) || ((r || s5) && kind != 1)) ammessi << QStringLiteral("D");
    // An unknown base form leaves the list empty, which righeAmmesse turns into a query without
    // rows.
    return ammessi;
}

bool frm_41_ModuloIVA::tipoRapportoAmmesso(const QString& modBase, const QString& codice) {
    // The codes reserved to persons; those of the next list are reserved to companies. A code in
    // neither list is allowed with whatever base form.
    static const QStringList persone = {QStringLiteral("9A"), QStringLiteral("9B"), QStringLiteral("9C"),
                                        QStringLiteral("95"), QStringLiteral("96")};
    static const QStringList societa = {QStringLiteral("7A"), QStringLiteral("7B"), QStringLiteral("7C"),
                                        QStringLiteral("7D"), QStringLiteral("7E"), QStringLiteral("7F")};
    // Base forms "1" and "3" take the persons' codes and refuse the companies'. Base form "5"
    // takes both groups, the others only the companies': "9A" is refused with "2", "7A" with "1",
    // and neither with "5".
    const bool individuale = modBase == QLatin1String("1") || modBase == QLatin1String("3");
    if (persone.contains(codice)) return individuale || modBase == QLatin1String("5");
    if (societa.contains(codice)) return !individuale;
    return true;
}

QString frm_41_ModuloIVA::FileIstruzioni(const QString& modBase, const QString& formaGiuridica) {
    const QString aa7 = QStringLiteral("AA7_istruzioni.pdf"), aa9 = QStringLiteral("AA9_istruzioni.pdf");
    if (modBase == QLatin1String("2") || modBase == QLatin1String("4") || modBase == QLatin1String("C") ||
        modBase == QLatin1String("R"))
        return aa7;
    if (modBase == QLatin1String("1") || modBase == QLatin1String("3")) return aa9;
    // Base form "5" is the only one for which the legal form decides: without one the AA9 guide is
    // given, with one the AA7.
    if (modBase == QLatin1String("5")) return formaGiuridica.isEmpty() ? aa9 : aa7;
    // Other base forms, "6" among them, have no guide here, and the caller gets an empty name.
    return QString();
}

// Uses the base form and legal form that RiempiCombo reads from the filing, so it answers for the
// filing only once that step has run.
QString frm_41_ModuloIVA::FileIstruzioni() const { return FileIstruzioni(modBase_, formaGiuridica_); }

// ---- Window ----------------------------------------------------------------------

frm_41_ModuloIVA::frm_41_ModuloIVA() : FormModulo(QStringLiteral("frm_41_ModuloIVA"), identitaIVA()) {
    // The order matters: the first step creates the controls and the other two take their
    // addresses. The grids come before the behaviours, whose code fields refer to a grid by its
    // position in griglie.
    costruisciSchede();
    costruisciGriglie();
    costruisciComportamenti();
    // The search is held in a function object so that it can be replaced, for instance to answer
    // without opening the search window. It gets the text typed so far and returns the chosen
    // code; an empty answer changes nothing.
    ricercaAttivita = [](const QString& testo) {
        frm_410_Ricerca r;
        r.Ricerca(testo);
        return r.CodAttivita;
    };
}

frm_41_ModuloIVA::~frm_41_ModuloIVA() = default;

// Builds the eight pages. The controls go into arrays under fixed numbers, and those numbers are
// what the bindings, the key filters, the checks and the address blocks use to find them:
// renumbering one here means changing it there too.
void frm_41_ModuloIVA::costruisciSchede() {
    resize(1180, 720);
    auto* principale = new QVBoxLayout(body());
    SSTab1 = new ui::SSTab(body(), 8);
    SSTab1->setName(QStringLiteral("SSTab1"));
    const char* const schede[] = {"Tipo Dichiarazione - Domicilio Fisc. - Attività Prevalente (EB)",
                                  "Richiesta attribuzione P.IVA / CF (EI)",
                                  "Rapporti con altri sogg. Operazioni Straordinarie (EE)",
                                  "Luoghi Conserv.Fatture all'Estero (EF)",
                                  "Altre attività (EG)",
                                  "Impegno present. Telematica (ET)",
                                  "Altri Rappresentanti o Soci (ES)",
                                  "Presunzione di cessione - Rapp. di Rappresentanza (EH)"};
    for (int i = 0; i < 8; ++i) SSTab1->setTabCaption(i, t(schede[i]));
    // Gives the base class the tabs it has to work on.
    schedePrincipali = SSTab1;
    principale->addWidget(SSTab1, 1);
    principale->addWidget(barraComandi());

    int nLbl = 0;
    // Adds a text box to txt under the number i; a width of 0 leaves the size to the layout.
    auto casella = [this](int i, QWidget* g, int larghezza = 0) {
        auto* c = txt.add(i, impaginazione::nuovaCasella(g, QString(), 0));
        if (larghezza > 0) c->setFixedWidth(larghezza);
        return c;
    };
    auto data = [this](int i, QWidget* g) {
        auto* c = Dtp.add(i, impaginazione::nuovaCasella(g, QString(), 10));
        c->setFixedWidth(100);
        return c;
    };
    auto codice = [](QWidget* g, const char* nome, int caratteri) {
        return impaginazione::casellaCodice(g, caratteri, QString::fromLatin1(nome));
    };
    auto lista = [](QWidget* g, const char* nome) { return impaginazione::comboCodice(g, QString::fromLatin1(nome)); };
    auto nascosta = [](QWidget* g, const char* nome) { return impaginazione::casellaNascosta(g, QString::fromLatin1(nome)); };
    auto spunta = [](QWidget* g, const char* nome, const char* didascalia) {
        return impaginazione::nominato(new ui::CheckBox(g, t(didascalia)), QString::fromLatin1(nome));
    };
    auto pulsante = [](QWidget* g, const QString& nome, const char* didascalia) {
        return impaginazione::nominato(new ui::CommandButton(g, t(didascalia)), nome);
    };
    // The icons start hidden and are shown by aggiornaAvvisi. Their number also becomes part of
    // the guide's key, "AE-0" or "AE-1".
    auto avviso = [this](int i, QWidget* g) {
        auto* a = imgAvviso.add(i, new ui::Image(g));
        a->setFixedSize(20, 20);
        a->setStretch(true);
        // A link to the guide, not a warning.
        a->setPicture(ImmaginiSegni::immagineGuida());
        a->setCursor(Qt::PointingHandCursor);
        a->setToolTipText(QStringLiteral("Guida alla compilazione"));
        a->setVisible(false);
        return a;
    };
    // For the panels built through this helper, the index in Frame is the panel's number, the same
    // one used in the field bindings and for pulsanteSvuota.
    auto riquadro = [this](int i, QWidget* p, const char* titolo) {
        return Frame.add(i, new ui::Frame(p, QStringLiteral("         ") + t(titolo)));
    };
    auto titolo = [](QWidget* g, const char* testo) {
        auto* l = new ui::Label(g, t(testo));
        l->setFontBold(true);
        return l;
    };

    // ---- Tab 0: declaration type (85) and EB (32) ----------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 0);
        auto* col = impaginazione::colonna(p);
        auto* f = riquadro(85, p, "TIPO DICHIARAZIONE ");
        TxtTipoDichiarazione = codice(f, "TxtTipoDichiarazione", 2);
        CmbTipoDichiarazione = lista(f, "CmbTipoDichiarazione");
        const char* caselle[] = {"L liquidazione ordinaria", "art. 5 cessazione attività", "P cessaz. soli fini IVA",
                                 "C inizio att con attrib. PIVA"};
        // The hidden box and the check box share the index i. The order of the captions must
        // follow the columns bound later, casella_L, casella_art5, casella_P and casella_C, or a
        // tick would be stored in another column.
        for (int i = 0; i < 4; ++i) {
            TxtCasella.add(i, impaginazione::casellaNascosta(f));
            ChkCasella.add(i, new ui::CheckBox(f, t(caselle[i])));
        }
        Pagina(f)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Tipo dichiarazione"), {TxtTipoDichiarazione, CmbTipoDichiarazione, avviso(0, f)})
            .riga(QStringLiteral("Data dichiarazione"), {data(15, f)}, Allarga::nessuno)
            .riga(QStringLiteral("P.IVA"), {casella(3, f, 130)}, Allarga::nessuno)
            .intera(impaginazione::fila({&ChkCasella(0), &ChkCasella(1), &ChkCasella(2), &ChkCasella(3)},
                                        {pulsanteSvuota(85, f)}));
        col->addWidget(f);

        auto* e = riquadro(32, p, "EB / DOMICILIO FISCALE - ATTIVITA' PREVALENTE ");
        TxtTipoDomicilio = codice(e, "TxtTipoDomicilio", 2);
        CmbTipoDomicilio = lista(e, "CmbTipoDomicilio");
        // In this panel index 0 is the fiscal domicile and index 1 the place of business; the
        // address blocks and SalvaPerChiusura rely on the same order.
        for (int i = 0; i < 2; ++i) {
            auto* s = txtStato.add(i, impaginazione::casellaNascosta(e));
            // The country of both addresses is fixed: its box is hidden and has no binding to the
            // table, but the municipality check and the address block still need a value to read.
            s->setText(QStringLiteral("I"));
            TxtPrv.add(i, impaginazione::casellaCodice(e, 3));
            CmbPrv.add(i, impaginazione::comboCodice(e));
            cmdCerca.add(i, new ui::CommandButton(e, QStringLiteral("Ce&rca")));
            cmdNormalizza.add(i, new ui::CommandButton(e, QStringLiteral("&Normalizza")));
            TxtScrContabili.add(i, impaginazione::casellaNascosta(e));
            ChkScrContabili.add(i, new ui::CheckBox(e, QStringLiteral("Scritture contabili")));
        }
        // The activity of this panel has index 1; index 0 belongs to the one in the EG detail,
        // created later.
        TxtAttivitaAE.add(1, impaginazione::casellaCodice(e, 9));
        // Unlike the lists made by comboCodice here, this one is created as an editable drop-down;
        // the handler on its text is set in costruisciComportamenti.
        CmbAttivitaAE.add(1, new ui::ComboBox(e, ui::vbComboDropDown));
        CmbAttivitaAE(1).setMinimumWidth(260);
        cmdCercaAtt.add(1, new ui::CommandButton(e, QStringLiteral("Ce&rca")));
        // Hidden boxes 35 and 36 hold the normalisation result of the first and second address,
        // stored in IQRiqEB1 and IQRiqEB2.
        txt.add(35, impaginazione::casellaNascosta(e));
        txt.add(36, impaginazione::casellaNascosta(e));
        // The numbers of the boxes do not follow the rows: the municipality is 5 and the postal
        // code 4 in the first address, 11 and 7 in the second. The address blocks repeat these
        // pairs.
        Pagina(e)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Tipo domicilio"), {TxtTipoDomicilio, CmbTipoDomicilio})
            .intera(titolo(e, "Domicilio fiscale"))
            .riga(QStringLiteral("Provincia"), {&TxtPrv(0), &CmbPrv(0)})
            .riga(QStringLiteral("Comune"), {casella(5, e), &cmdCerca(0)})
            .riga(QStringLiteral("CAP"), {casella(4, e, 70)}, Allarga::nessuno)
            .riga(QStringLiteral("Frazione o località"), {casella(6, e)})
            .riga(QStringLiteral("Via, Viale o P.zza"), {casella(8, e)})
            .riga(QStringLiteral("Nr. civico"), {casella(9, e, 90), &ChkScrContabili(0), &cmdNormalizza(0)})
            .riga(QStringLiteral("Cod. Attività IVA"), {&TxtAttivitaAE(1), &CmbAttivitaAE(1), &cmdCercaAtt(1)})
            .intera(titolo(e, "Luogo di esercizio"))
            .riga(QStringLiteral("Provincia"), {&TxtPrv(1), &CmbPrv(1)})
            .riga(QStringLiteral("Comune"), {casella(11, e), &cmdCerca(1)})
            .riga(QStringLiteral("CAP"), {casella(7, e, 70)}, Allarga::nessuno)
            .riga(QStringLiteral("Frazione o località"), {casella(14, e)})
            .riga(QStringLiteral("Via, Viale o P.zza"), {casella(13, e)})
            .riga(QStringLiteral("Nr. civico"), {casella(12, e, 90), &ChkScrContabili(1), &cmdNormalizza(1)})
            .intera(impaginazione::fila({}, {pulsanteSvuota(32, e)}));
        col->addWidget(e);
        col->addStretch(1);
    }

    // ---- Tab 1: EI (33) --------------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 1);
        auto* col = impaginazione::colonna(p);
        auto* f = riquadro(33, p, kTitoloEI);
        TxtAcquistiIntra = nascosta(f, "TxtAcquistiIntra");
        ChkAcquistiIntra = spunta(f, "ChkAcquistiIntra", "Acquisti Intracomunitari");
        TxtRegContrMin = nascosta(f, "TxtRegContrMin");
        // No caption, because the label of the row already names the box.
        ChkRegContrMin = spunta(f, "ChkRegContrMin", "");
        TxtCessCommElettr = nascosta(f, "TxtCessCommElettr");
        ChkCessCommElettr = spunta(f, "ChkCessCommElettr", "Cessazione commercio elettronico");
        TxtLuogoEsercizio = nascosta(f, "TxtLuogoEsercizio");
        ChkLuogoEsercizio = spunta(f, "ChkLuogoEsercizio", "Luogo esercizio apero al pubblico");
        TxtRegFiscAgevolato = codice(f, "TxtRegFiscAgevolato", 2);
        CmbRegFiscAgevolato = lista(f, "CmbRegFiscAgevolato");
        txtTipoSito = codice(f, "txtTipoSito", 2);
        CmbTipoSito = lista(f, "CmbTipoSito");
        txtTitolImmob = codice(f, "txtTitolImmob", 2);
        CmbTitolImmob = lista(f, "CmbTitolImmob");
        txtTipoCatasto = codice(f, "txtTipoCatasto", 2);
        CmbTipoCatasto = lista(f, "CmbTipoCatasto");
        txtUfficio = codice(f, "txtUfficio", 4);
        CmbUfficio = lista(f, "CmbUfficio");
        TxtTipoClientela = codice(f, "TxtTipoClientela", 2);
        CmbTipoClientela = lista(f, "CmbTipoClientela");
        TxtInvestimentiIniz = codice(f, "TxtInvestimentiIniz", 2);
        CmbInvestimentiIniz = lista(f, "CmbInvestimentiIniz");
        // The hidden value boxes of the check boxes are not placed in a row: they only carry the
        // value between the tick and the table.
        Pagina(f)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("N° IVA Stato estero"), {casella(15, f, 200), avviso(1, f)}, Allarga::nessuno)
            .riga(QStringLiteral("Vol. d'affari presunto"), {casella(17, f, 160), ChkAcquistiIntra}, Allarga::nessuno)
            .riga(QStringLiteral("Regime contribuenti minimi"), {ChkRegContrMin}, Allarga::nessuno)
            .riga(QStringLiteral("Regime fiscale agevolato"), {TxtRegFiscAgevolato, CmbRegFiscAgevolato})
            .riga(QStringLiteral("Indirizzo sito web"), {casella(18, f)})
            .riga(QStringLiteral("Sito proprio o ospitante"), {txtTipoSito, CmbTipoSito})
            .riga(QStringLiteral("Internet service provider"), {casella(19, f)})
            .riga(QString(), {ChkCessCommElettr}, Allarga::nessuno)
            .riga(QStringLiteral("Titolarità immobile"), {txtTitolImmob, CmbTitolImmob})
            .riga(QStringLiteral("Tipo catasto"), {txtTipoCatasto, CmbTipoCatasto})
            .riga(QStringLiteral("Sezione"), {casella(16, f, 60), new ui::Label(f, QStringLiteral("Foglio")), casella(20, f, 80),
                                               new ui::Label(f, QStringLiteral("Particella")), casella(21, f, 80),
                                               new ui::Label(f, QStringLiteral("Subalterno")), casella(22, f, 70)},
                  Allarga::nessuno)
            .riga(QStringLiteral("Data di registrazione"), {data(0, f)}, Allarga::nessuno)
            .riga(QStringLiteral("Ufficio"), {txtUfficio, CmbUfficio})
            .riga(QStringLiteral("Numero"), {casella(23, f, 90), new ui::Label(f, QStringLiteral("Sottonumero")), casella(24, f, 60),
                                              new ui::Label(f, QStringLiteral("Serie")), casella(25, f, 50)},
                  Allarga::nessuno)
            .riga(QStringLiteral("Volume acquisti presunto"), {casella(26, f, 160)}, Allarga::nessuno)
            .riga(QStringLiteral("Volume cessioni presunto"), {casella(27, f, 160)}, Allarga::nessuno)
            .riga(QStringLiteral("Tipologia clientela"), {TxtTipoClientela, CmbTipoClientela})
            .riga(QString(), {ChkLuogoEsercizio}, Allarga::nessuno)
            .riga(QStringLiteral("Investimenti iniziali"), {TxtInvestimentiIniz, CmbInvestimentiIniz})
            .riga(QStringLiteral("Investim. iniziali dei costruttori"), {casella(28, f, 160)}, Allarga::nessuno)
            .intera(impaginazione::fila({}, {pulsanteSvuota(33, f)}));
        col->addWidget(f);
        col->addStretch(1);
    }

    // ---- The grid pages (34, 35, 36, 38, 39) and ET (37) ------------------------------
    // A grid page: its title, what comes before the grid, the grid with
    // Aggiungi and Cancella, the detail frame with Ok and Annulla.
    struct Dettaglio {
        // What paginaGriglia hands to its caller: the detail frame, on which the fields are
        // created, and the layout still open, to which their rows are added. The layout lives on
        // the heap until chiudi deletes it.
        ui::Frame* fra;
        Pagina* righe;
    };
    // Builds a page from top to bottom and stops before the detail rows, which differ from grid to
    // grid. The caller adds them and must then call chiudi, once, to finish the frame. It fills
    // the button set b passed by reference, which costruisciGriglie reads later.
    auto paginaGriglia = [&](int scheda, const char* testo, int griglia, int fra, const QString& sigla, Pulsanti& b,
                             const std::function<void(QWidget*, QVBoxLayout*)>& prima) {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, scheda);
        auto* col = impaginazione::colonna(p);
        col->addWidget(titolo(p, testo));
        // The optional step puts controls between the title and the grid. Only the EE page passes
        // one; the others pass an empty function.
        if (prima) prima(p, col);
        auto* g = Grid.add(griglia, new ui::FlexGrid(p, 2, 3));
        g->setMinimumHeight(140);
        g->resize(900, 160);
        col->addWidget(g, 1);
        // The names are made from the page's code, for example Cmd_EE_Aggiungi.
        b.aggiungi = pulsante(p, QStringLiteral("Cmd_%1_Aggiungi").arg(sigla), "A&ggiungi");
        b.cancella = pulsante(p, QStringLiteral("Cmd_%1_Cancella").arg(sigla), "Canc&ella");
        col->addLayout(impaginazione::fila({b.aggiungi, b.cancella}));
        auto* d = Fra.add(fra, new ui::Frame(p));
        col->addWidget(d);
        col->addStretch(1);
        b.salva = pulsante(d, QStringLiteral("Cmd_%1_Salva").arg(sigla), sigla == QLatin1String("EF") ? "OK" : "Ok");
        b.annulla = pulsante(d, QStringLiteral("Cmd_%1_Annulla").arg(sigla), "Annulla");
        auto* r = new Pagina(d);
        r->etichette(lbl, nLbl);
        return Dettaglio{d, r};
    };
    // Adds Ok and Annulla as the last row and frees the layout; d.righe must not be used after
    // this.
    auto chiudi = [](Dettaglio& d, Pulsanti& b) {
        d.righe->intera(impaginazione::fila({}, {b.salva, b.annulla}));
        delete d.righe;
    };
    // The index follows the pages: 0 for EF, 1 for EG, 2 for ES. The lists and titles in
    // costruisciComportamenti are in the same order.
    auto comunicazione = [this](int i, QWidget* g) {
        TxtTipoComunicazione.add(i, impaginazione::casellaCodice(g, 2));
        CmbTipoComunicazione.add(i, impaginazione::comboCodice(g));
    };

    {
        // The relation code and the PL box stand above the grid because they belong to the
        // MODULO_AE row, one value for the filing, while the grid holds the tax codes, one row
        // each.
        Dettaglio d = paginaGriglia(2, kTitoloEE, 7, 0, QStringLiteral("EE"), Cmd_EE, [&](QWidget* p, QVBoxLayout* col) {
            auto* box = new QWidget(p);
            TxtTipoRapporto = codice(box, "TxtTipoRapporto", 3);
            CmbTipoRapporto = lista(box, "CmbTipoRapporto");
            TxtPL = nascosta(box, "TxtPL");
            chkPL = spunta(box, "chkPL", "PL");
            Pagina(box)
                .etichette(lbl, nLbl)
                .riga(QStringLiteral("Codice tipo rapporto"), {TxtTipoRapporto, CmbTipoRapporto})
                .riga(QString(), {chkPL}, Allarga::nessuno)
                .intera(impaginazione::fila({}, {pulsanteSvuota(34, box)}));
            col->addWidget(box);
        });
        TxtCodFiscEE = impaginazione::nuovaCasella(d.fra, QStringLiteral("TxtCodFiscEE"), 0);
        TxtCodFiscEE->setFixedWidth(160);
        d.righe->riga(QStringLiteral("Codice Fiscale o P. IVA "), {TxtCodFiscEE}, Allarga::nessuno);
        chiudi(d, Cmd_EE);
    }
    {
        Dettaglio d = paginaGriglia(3, kTitoloEF, 5, 4, QStringLiteral("EF"), Cmd_EF, {});
        comunicazione(0, d.fra);
        TxtCitta = impaginazione::nuovaCasella(d.fra, QStringLiteral("TxtCitta"), 0);
        // Index 2, as 0 and 1 are the fixed countries of the two addresses.
        txtStato.add(2, impaginazione::casellaCodice(d.fra, 4));
        CmbStato.add(2, impaginazione::comboCodice(d.fra));
        // The description cannot be typed: it follows the code through statoCambiato. It is
        // nonetheless the box bound to the grid's column, so the row stores the description and
        // not the code.
        auto* descrizione = txtStatoDesc.add(2, new ui::TextBox(d.fra));
        descrizione->setLocked(true);
        d.righe->riga(QStringLiteral("Tipo comunicazione"), {&TxtTipoComunicazione(0), &CmbTipoComunicazione(0)})
            .riga(QStringLiteral("Via, Viale o P.zza"), {casella(0, d.fra)})
            .riga(QStringLiteral("Nr. civico"), {casella(1, d.fra, 90)}, Allarga::nessuno)
            .riga(t("Città"), {TxtCitta})
            .riga(QStringLiteral("Stato estero"), {&txtStato(2), &CmbStato(2), descrizione});
        chiudi(d, Cmd_EF);
    }
    {
        Dettaglio d = paginaGriglia(4, kTitoloEG, 0, 1, QStringLiteral("EG"), Cmd_EG, {});
        comunicazione(1, d.fra);
        // Index 0 of the activity boxes, lists and search buttons, which the EB panel left free.
        TxtAttivitaAE.add(0, impaginazione::casellaCodice(d.fra, 9));
        CmbAttivitaAE.add(0, new ui::ComboBox(d.fra, ui::vbComboDropDown));
        CmbAttivitaAE(0).setMinimumWidth(260);
        cmdCercaAtt.add(0, new ui::CommandButton(d.fra, QStringLiteral("Ce&rca")));
        TxtContabSeparata = nascosta(d.fra, "TxtContabSeparata");
        ChkContabSeparata = spunta(d.fra, "ChkContabSeparata", "Contabilità separata");
        d.righe->riga(QStringLiteral("Tipo comunicazione"), {&TxtTipoComunicazione(1), &CmbTipoComunicazione(1)})
            .riga(t("Cod. Attività IVA"), {&TxtAttivitaAE(0), &CmbAttivitaAE(0), &cmdCercaAtt(0)})
            .riga(QStringLiteral("Volume d'affari presunto"), {casella(2, d.fra, 160), ChkContabSeparata}, Allarga::nessuno);
        chiudi(d, Cmd_EG);
    }
    {
        // This page has a single frame and no grid, so it is built directly and its fields are
        // bound to the MODULO_AE row.
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 5);
        auto* col = impaginazione::colonna(p);
        auto* f = riquadro(37, p, kTitoloET);
        TxtImpegno = codice(f, "TxtImpegno", 2);
        CmbImpegno = lista(f, "CmbImpegno");
        Pagina(f)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Cod. Fiscale Intermediario"), {casella(30, f, 180)}, Allarga::nessuno)
            .riga(QStringLiteral("nr. Iscrizione albo CAF"), {casella(31, f, 90)}, Allarga::nessuno)
            .riga(QStringLiteral("Impegno"), {TxtImpegno, CmbImpegno})
            .riga(QStringLiteral("Data impegno"), {data(1, f)}, Allarga::nessuno)
            .intera(impaginazione::fila({}, {pulsanteSvuota(37, f)}));
        col->addWidget(f);
        col->addStretch(1);
    }
    {
        Dettaglio d = paginaGriglia(6, kTitoloES, 1, 2, QStringLiteral("ES"), Cmd_ES, {});
        comunicazione(2, d.fra);
        TxtCasellaR = nascosta(d.fra, "TxtCasellaR");
        ChkCasellaR = spunta(d.fra, "ChkCasellaR", "Rappresentante");
        d.righe->riga(QStringLiteral("Tipo comunicazione"), {&TxtTipoComunicazione(2), &CmbTipoComunicazione(2)})
            .riga(QStringLiteral("Codice fiscale"), {casella(33, d.fra, 180)}, Allarga::nessuno)
            .riga(QStringLiteral("quota percentuale di partecipaz."), {casella(32, d.fra, 60), ChkCasellaR}, Allarga::nessuno);
        chiudi(d, Cmd_ES);
    }
    {
        Dettaglio d = paginaGriglia(7, kTitoloEH, 2, 3, QStringLiteral("EH"), Cmd_EH, {});
        d.righe->riga(QStringLiteral("P.IVA o C.F. rappresentante"), {casella(34, d.fra, 180)}, Allarga::nessuno);
        chiudi(d, Cmd_EH);
    }
}

// ---- Tables ----------------------------------------------------------------------

void frm_41_ModuloIVA::costruisciGriglie() {
    // One visible column of a grid: its name in the table, its heading and the detail control that
    // edits it.
    struct Colonna {
        const char* nome;
        const char* titolo;
        ui::Control* controllo;
    };
    // Fills in a panel's description from its numbers: the panel, the grid in Grid, the detail
    // frame in Fra, the buttons, the table with its key, and the row limit. The columns given must
    // exist as controls already.
    auto griglia = [this](int riquadro, int g, int fra, const Pulsanti& b, const char* tabella, const char* chiave,
                          const char* titoloChiave, int limite, std::initializer_list<Colonna> colonne) {
        PannelloGriglia p;
        p.riquadro = riquadro;
        p.griglia = &Grid(g);
        p.dettaglio = &Fra(fra);
        p.pulsanti = {b.aggiungi, b.cancella, b.salva, b.annulla};
        p.tabella = QString::fromLatin1(tabella);
        p.campoPadre = kPadre;
        p.campoChiave = QString::fromLatin1(chiave);
        p.intestazioni << t(titoloChiave);
        // Column 0 holds the row's key and is hidden, but it still needs the first heading; the
        // headings and the data columns would otherwise be out of step by one.
        p.colonneNascoste = {0};
        QStringList nomi;
        int n = 0;
        for (const Colonna& c : colonne) {
            nomi << QString::fromLatin1(c.nome);
            p.intestazioni << t(c.titolo);
            // The volume of business is the one column treated with thousands separators,
            // recognised by its name.
            const bool migliaia = qstrcmp(c.nome, "volume_affari") == 0;
            funzioniGUI::AggiungiInfoControllo(p.infoControl, c.controllo, p.tabella, riquadro, QString::fromLatin1(c.nome),
                                               true, migliaia, -1, false);
            // The counter is raised before use, so the columns start at 1, after the key. For EG:
            // 1 tipo_comunicazione, 2 cod_attivita_AE, 3 volume_affari, 4 contabilita_separata.
            p.colonneDettaglio.push_back({++n, c.controllo});
        }
        // The key is not in this list; it is given apart in campoChiave.
        p.colonne = nomi.join(QStringLiteral(", "));
        p.massimoRighe = limite;
        // With "Validazione Immediata" ticked a row's Ok validates the form
        // and marks the panel and its rows.
        p.validaDopoOkSeImmediata = true;
        griglie.push_back(p);
    };
    // The order of these calls fixes the positions in griglie: 0 EE, 1 EF, 2 EG, 3 ES, 4 EH. The
    // code fields name their grid by that position, so a panel inserted in between would shift
    // them.
    griglia(34, 7, 0, Cmd_EE, "MODULO_AE_EE", "IDSoggetto", "ID Soggetto", 7,
            {{"CodFiscale", "Codice Fiscale", TxtCodFiscEE}});
    // The state column is tied to the description box. When a stored row is shown,
    // descrizioneStatoCambiata works back from that text to the code.
    griglia(35, 5, 4, Cmd_EF, "MODULO_AE_EF", "IDLuogo", "ID Luogo", 6,
            {{"tipo_comunicazione", "Tipo Comunicazione", &TxtTipoComunicazione(0)},
             {"via", "Via", &txt(0)},
             {"civico", "Civico", &txt(1)},
             {"citta", "Città", TxtCitta},
             {"stato_estero", "Stato Estero", &txtStatoDesc(2)}});
    griglia(36, 0, 1, Cmd_EG, "MODULO_AE_EG", "IDAttivita", "ID Attività", 20,
            {{"tipo_comunicazione", "Tipo Comunicazione", &TxtTipoComunicazione(1)},
             {"cod_attivita_AE", "Cod. attività IVA", &TxtAttivitaAE(0)},
             {"volume_affari", "Volume affari", &txt(2)},
             {"contabilita_separata", "Contab. Separata", TxtContabSeparata}});
    griglia(38, 1, 2, Cmd_ES, "MODULO_AE_ES", "IDSoggetto", "ID Soggetto", 30,
            {{"tipo_comunicazione", "Tipo Comunicazione", &TxtTipoComunicazione(2)},
             {"codFiscale", "Cod. Fiscale", &txt(33)},
             {"perc_partecipazione", "Perc. Partecipazione", &txt(32)},
             {"casella_R", "Rappresentante", TxtCasellaR}});
    griglia(39, 2, 3, Cmd_EH, "MODULO_AE_EH", "IDSoggetto", "ID Soggetto", 20,
            {{"CodFiscale", "Codice Fiscale", &txt(34)}});
    // EH's "Annulla" stays enabled for the row chosen.
    griglie.back().annullaAllaScelta = true;
}

// Binds the controls outside the grids to the columns of the MODULO_AE row, each with its panel's
// number. The grids have their own lists, filled in costruisciGriglie.
void frm_41_ModuloIVA::CostruisciInfoControl() {
    // Emptied first, so that a second call does not bind the fields twice.
    infoControl.clear();
    // The two optional flags are for amounts with thousands separators and for the fields with the
    // wider character set, the web address and the service provider.
    auto lega = [this](ui::Control* c, int riquadro, const char* campo, bool migliaia = false, bool imf = false) {
        funzioniGUI::AggiungiInfoControllo(infoControl, c, kTabella, riquadro, QString::fromLatin1(campo), true, migliaia,
                                           -1, imf);
    };
    lega(TxtTipoDichiarazione, 85, "tipo_dichiarazione");
    lega(&Dtp(15), 85, "data_dichiarazione");
    lega(&txt(3), 85, "piva_dichiarazione");
    // The check boxes are bound through their hidden text boxes, which hold "X" or nothing.
    lega(&TxtCasella(0), 85, "casella_L");
    lega(&TxtCasella(1), 85, "casella_art5");
    lega(&TxtCasella(2), 85, "casella_P");
    lega(&TxtCasella(3), 85, "casella_C");
    lega(TxtTipoDomicilio, 32, "EB_tipo_domicilio");
    lega(&TxtPrv(0), 32, "EB_Prv_DomFiscale");
    lega(&txt(4), 32, "EB_Cap_DomFiscale");
    lega(&txt(5), 32, "EB_comune_DomFiscale");
    lega(&txt(6), 32, "EB_frazione_DomFiscale");
    lega(&txt(8), 32, "EB_via_DomFiscale");
    lega(&txt(9), 32, "EB_civico_DomFiscale");
    lega(&TxtScrContabili(0), 32, "EB_scrContabili_DomFiscale");
    lega(&TxtAttivitaAE(1), 32, "EB_codAttivita_AE");
    lega(&TxtPrv(1), 32, "EB_Prv_LuogoEsercizio");
    lega(&txt(7), 32, "EB_Cap_LuogoEsercizio");
    lega(&txt(11), 32, "EB_comune_LuogoEsercizio");
    lega(&txt(14), 32, "EB_frazione_LuogoEsercizio");
    lega(&txt(13), 32, "EB_via_LuogoEsercizio");
    lega(&txt(12), 32, "EB_civico_LuogoEsercizio");
    lega(&TxtScrContabili(1), 32, "EB_scrContabili_LuogoEsercizio");
    // The normalisation results are stored with the addresses, though the boxes are hidden.
    lega(&txt(35), 32, "IQRiqEB1");
    lega(&txt(36), 32, "IQRiqEB2");
    lega(&txt(15), 33, "EI_IVA_StatoEstero");
    // The fields marked for thousands here, 17, 26, 27 and 28, must be the same that
    // costruisciComportamenti formats with thousands; box 2 has the same treatment through its
    // grid.
    lega(&txt(17), 33, "EI_volume_affari", true);
    lega(TxtAcquistiIntra, 33, "EI_acquisti_intracomunitari");
    lega(TxtRegContrMin, 33, "EI_regime_contribuenti_min");
    lega(TxtRegFiscAgevolato, 33, "EI_regime_fiscale_agevolato");
    lega(&txt(18), 33, "EI_indirizzo_sito_web", false, true);
    lega(txtTipoSito, 33, "EI_sito_proprio_osp");
    lega(&txt(19), 33, "EI_internet_service_prov", false, true);
    lega(TxtCessCommElettr, 33, "EI_cess_commercio_elettronico");
    lega(txtTitolImmob, 33, "EI_titolarita");
    lega(txtTipoCatasto, 33, "EI_tipo_catasto");
    lega(&txt(16), 33, "EI_sezione");
    lega(&txt(20), 33, "EI_foglio");
    lega(&txt(21), 33, "EI_particella");
    lega(&txt(22), 33, "EI_subalterno");
    lega(&Dtp(0), 33, "EI_data_registrazione");
    lega(txtUfficio, 33, "EI_ufficio");
    lega(&txt(23), 33, "EI_numero");
    lega(&txt(24), 33, "EI_sottonumero");
    lega(&txt(25), 33, "EI_serie");
    lega(&txt(26), 33, "EI_volume_acquisti", true);
    lega(&txt(27), 33, "EI_volume_cessioni", true);
    lega(TxtTipoClientela, 33, "EI_tipologia_clientela");
    lega(TxtLuogoEsercizio, 33, "EI_luogoEs_aperto");
    lega(TxtInvestimentiIniz, 33, "EI_investimenti_iniz");
    lega(&txt(28), 33, "EI_invIniziali_costruttori", true);
    // The two fields above the EE grid, stored with the filing's row and not with the tax codes.
    lega(TxtTipoRapporto, 34, "EE_CodTipo_rapporto");
    lega(TxtPL, 34, "EE_casella_PL");
    lega(&txt(30), 37, "ET_codFiscale_intermediario");
    lega(&txt(31), 37, "ET_iscrizione_CAF");
    lega(TxtImpegno, 37, "ET_impegno_presentazione");
    lega(&Dtp(1), 37, "ET_data_impegno");
}

// Describes how the controls behave, mostly by filling lists that the base class works from: code
// fields, addresses and hidden values. The event handlers particular to this window are set
// directly.
void frm_41_ModuloIVA::costruisciComportamenti() {
    using F = FiltroTasti;
    // Wraps a key filter in a function that receives the key by reference and can change it.
    auto filtro = [](F f) { return [f](int& tasto) { ComportamentiControlli::filtra(f, tasto); }; };
    // Describes a code box with its list. The rows come from a table or from a query, and the one
    // not used is left empty. The length is the number of characters from which a code is checked
    // strictly; g is the position in griglie for a field of a grid's detail, -1 for a field of the
    // main row.
    auto codice = [&](ui::TextBox* box, ui::ComboBox* combo, const QString& tabella, const QString& query, bool vuota,
                      int lunghezza, F f, const char* messaggio, const char* titoloMsg, int g = -1) {
        CampoCodice c;
        c.codice = box;
        c.combo = combo;
        c.tabella = tabella;
        c.query = query;
        c.rigaVuota = vuota;
        c.strettoDa = lunghezza;
        c.filtro = filtro(f);
        c.messaggio = t(messaggio);
        c.titolo = t(titoloMsg);
        c.griglia = g;
        campiCodice.push_back(c);
    };
    const QString nessuna;
    // The two lists the base form narrows get their query in RiempiCombo.
    codice(TxtTipoDichiarazione, CmbTipoDichiarazione, QStringLiteral("TABELLA_AE1"), nessuna, false, 1, F::caratteri,
           "Codice Tipo dichiarazione inserito non Corretto!", "Tipo Dichiarazione");
    codice(TxtTipoDomicilio, CmbTipoDomicilio, nessuna,
           listaFissa({{"2", "DOMICILIO FISC."}, {"3", "RESIDENZA/SEDE E DOMICILIO FISC."}}), true, 1, F::numeri,
           "Codice Tipo domicilio inserito non Corretto!", kTitoloEB);
    codice(&TxtAttivitaAE(1), &CmbAttivitaAE(1), nessuna, kAttivita, false, 8, F::caratteri,
           "Codice Attività AE inserito non Corretto!", "EB / DOMICILIO FISCALE - ATTIVITA' PREVALENTE ");
    codice(txtUfficio, CmbUfficio, QStringLiteral("TABELLA_CUR"), nessuna, true, 3, F::caratteri,
           "Codice Ufficio inserito non Corretto!", kTitoloEI);
    codice(TxtRegFiscAgevolato, CmbRegFiscAgevolato, nessuna, listaFissa({{"A", "AGEVOLATO"}, {"R", "REVOCATO"}}), true, 1,
           F::lettere, "Codice Regime fiscale inserito non Corretto!", kTitoloEI);
    codice(txtTipoSito, CmbTipoSito, nessuna, listaFissa({{"1", "PROPRIO"}, {"2", "OSPITANTE"}}), true, 1, F::cifre,
           "Codice Tipo Sito inserito non Corretto!", kTitoloEI);
    codice(txtTitolImmob, CmbTitolImmob, nessuna, listaFissa({{"P", "POSSESSO"}, {"D", "DETENZIONE"}}), true, 1, F::lettere,
           "Codice Titolarità immobile inserito non Corretto!", kTitoloEI);
    codice(txtTipoCatasto, CmbTipoCatasto, nessuna, listaFissa({{"F", "FABBRICATO"}, {"T", "TERRENO"}}), true, 1,
           F::lettere, "Codice Tipo catasto inserito non Corretto!", kTitoloEI);
    codice(TxtTipoClientela, CmbTipoClientela, QStringLiteral("TABELLA_AE3"), nessuna, true, 1, F::caratteri,
           "Codice Tipo clientela inserito non Corretto!", kTitoloEI);
    codice(TxtInvestimentiIniz, CmbInvestimentiIniz, QStringLiteral("TABELLA_AE4"), nessuna, true, 1, F::caratteri,
           "Codice Investimento Iniziale inserito non Corretto!", kTitoloEI);
    // This is the second list narrowed by the base form: its table is given here, its query later.
    codice(TxtTipoRapporto, CmbTipoRapporto, QStringLiteral("TABELLA_AE5"), nessuna, true, 2, F::caratteri,
           "Codice Tipo Rapporto inserito non Corretto!", kTitoloEE);
    codice(TxtImpegno, CmbImpegno, QStringLiteral("TABELLA_AE6"), nessuna, false, 1, F::caratteri,
           "Codice Impegno inserito non Corretto!", kTitoloET);
    // The three lists use the same codes, A and C, with descriptions that suit the panel; their
    // order matches the indices given by comunicazione.
    const QString comunicazioni[] = {listaFissa({{"A", "ACQUISIZIONE"}, {"C", "CHIUSURA"}}),
                                     listaFissa({{"A", "NUOVA ATTIVITA'"}, {"C", "CESSAZIONE DI ATTIVITA'"}}),
                                     listaFissa({{"A", "ACQUISIZIONE"}, {"C", "CESSAZIONE SOCIO/RAPPR.ANTE"}})};
    const char* const titoliComunicazione[] = {kTitoloEF, kTitoloEG, kTitoloES};
    // Positions in griglie, not panel numbers: 1 is EF, 2 is EG, 3 is ES.
    const int grigliaComunicazione[] = {1, 2, 3};
    for (int i = 0; i < 3; ++i)
        codice(&TxtTipoComunicazione(i), &CmbTipoComunicazione(i), nessuna, comunicazioni[i], false, 1, F::lettere,
               "Codice Tipo comunicazione inserito non Corretto!", titoliComunicazione[i], grigliaComunicazione[i]);
    codice(&TxtAttivitaAE(0), &CmbAttivitaAE(0), nessuna, kAttivita, false, 8, F::caratteri,
           "Codice Attività AE inserito non Corretto!", kTitoloEG, 2);
    // The activity codes are written with their points ("01.11.10"): looked
    // up quietly from six characters, checked at eight.
    for (CampoCodice& c : campiCodice)
        if (c.query == kAttivita) {
            // With six or seven characters, such as "01.11.1", the code may still be incomplete
            // and is looked up without a message; at eight, "01.11.10", the strict check set above
            // applies.
            c.quietoDa = 6;
            c.quietoA = 7;
            // Pairs each activity field with the search button of its own index.
            for (int i : TxtAttivitaAE.indices())
                if (c.codice == &TxtAttivitaAE(i)) c.cerca = &cmdCercaAtt(i);
        }
    // The foreign state of an EF row: looked up quietly while short, no
    // check on leaving; its description is what the row stores.
    {
        // Filled by hand because the helper above has no place for the quiet range. With one or
        // two characters the lookup is silent and from three it is strict; no message or title is
        // set.
        CampoCodice s;
        s.codice = &txtStato(2);
        s.combo = &CmbStato(2);
        s.tabella = QStringLiteral("TABELLA_STA");
        s.rigaVuota = false;
        s.quietoDa = 1;
        s.quietoA = 2;
        s.strettoDa = 3;
        s.filtro = filtro(F::caratteri);
        s.griglia = 1;
        campiCodice.push_back(s);
    }

    // The two EB addresses. A municipality the save refuses is told by the
    // check's own box alone (no warning of the window's after it), and the
    // place of business waits until the fiscal domicile has passed. Closing
    // with Yes checks both first (SalvaPerChiusura).
    for (int i = 0; i < 2; ++i) {
        // One block for each address, naming the boxes that belong together, so that both
        // addresses share the same search, normalisation and check. The numbers are those given to
        // the boxes on the page.
        BloccoIndirizzo b;
        b.riquadro = 32;
        b.titoloCodici = QStringLiteral("Riq. ") + t(kTitoloEB);
        b.schede = SSTab1;
        b.scheda = 0;
        b.stato = &txtStato(i);
        b.provincia = &TxtPrv(i);
        b.comboProvincia = &CmbPrv(i);
        b.comune = &txt(i == 0 ? 5 : 11);
        b.frazione = &txt(i == 0 ? 6 : 14);
        b.via = &txt(i == 0 ? 8 : 13);
        b.civico = &txt(i == 0 ? 9 : 12);
        b.cap = &txt(i == 0 ? 4 : 7);
        // Box 35 or 36, where this address's normalisation result is kept.
        b.normalizzazione = &txt(i == 0 ? 35 : 36);
        b.cerca = &cmdCerca(i);
        b.normalizza = &cmdNormalizza(i);
        indirizzi.push_back(b);
    }

    // The check boxes and their hidden value boxes ("X" or empty).
    auto spunta = [this](ui::TextBox* box, ui::CheckBox* chk) {
        valoriNascosti.push_back({box, {{chk, QStringLiteral("X")}}, {}});
    };
    for (int i = 0; i < 4; ++i) spunta(&TxtCasella(i), &ChkCasella(i));
    for (int i = 0; i < 2; ++i) spunta(&TxtScrContabili(i), &ChkScrContabili(i));
    spunta(TxtAcquistiIntra, ChkAcquistiIntra);
    spunta(TxtRegContrMin, ChkRegContrMin);
    spunta(TxtCessCommElettr, ChkCessCommElettr);
    spunta(TxtLuogoEsercizio, ChkLuogoEsercizio);
    spunta(TxtPL, chkPL);
    spunta(TxtContabSeparata, ChkContabSeparata);
    spunta(TxtCasellaR, ChkCasellaR);
    // Beside the declaration-type boxes (exactly "X"), any stored text ticks
    // its box; the tick then writes "X".
    const std::pair<ui::TextBox*, ui::CheckBox*> qualsiasi[] = {
        {&TxtScrContabili(0), &ChkScrContabili(0)}, {&TxtScrContabili(1), &ChkScrContabili(1)},
        {TxtAcquistiIntra, ChkAcquistiIntra},       {TxtRegContrMin, ChkRegContrMin},
        {TxtCessCommElettr, ChkCessCommElettr},     {TxtLuogoEsercizio, ChkLuogoEsercizio},
        {TxtPL, chkPL},                             {TxtContabSeparata, ChkContabSeparata},
        {TxtCasellaR, ChkCasellaR}};
    for (const auto& m : qualsiasi) {
        // The pointers are copied into the handler, which outlives the loop and its variables.
        ui::TextBox* box = m.first;
        ui::CheckBox* chk = m.second;
        // A stored "S", for example, ticks the box; the tick writes "X", which brings the handler
        // back here, where the box is found ticked already and the chain ends. An empty text
        // leaves the tick alone.
        box->onChange = [box, chk] {
            if (!box->text().isEmpty() && chk->value() != ui::vbChecked) chk->setValue(ui::vbChecked);
        };
    }

    // The text boxes: key filter, clean-up on leaving, thousands.
    comportamenti(txt, {0, 1, 5, 6, 8, 9, 11, 12, 13, 14, 15, 16, 20, 21, 22, 25, 30, 33, 34, 35, 36}, F::caratteri,
                  PuliziaUscita::testo);
    // The VAT number takes the numeric filter but is cleaned as text, being a code and not a
    // quantity.
    comportamenti(txt, {3}, F::numeri, PuliziaUscita::testo);
    // The amounts: the last argument asks for thousands separators.
    comportamenti(txt, {2, 17, 26, 27, 28}, F::numeri, PuliziaUscita::numerico, true);
    // Figures without thousands separators, such as the postal codes, the document number and the
    // percentage.
    comportamenti(txt, {4, 7, 23, 24, 31, 32}, F::cifre, PuliziaUscita::numerico);
    comportamenti(txt, {18, 19}, F::caratteriIMF, PuliziaUscita::testoIMF);
    comportamento(TxtCitta, F::lettere, PuliziaUscita::testo);
    // No clean-up is given for this box: its own check on leaving is set further down.
    comportamento(TxtCodFiscEE, F::numeri);
    for (int i : Dtp.indices()) comportamento(&Dtp(i), F::data, PuliziaUscita::data);
    // Links each tab to its section of the help page, in the order of the tabs.
    ancore = {{SSTab1, 0, QStringLiteral("#TipoDichiarazione")}, {SSTab1, 1, QStringLiteral("#EI")},
              {SSTab1, 2, QStringLiteral("#EE")},                {SSTab1, 3, QStringLiteral("#EF")},
              {SSTab1, 4, QStringLiteral("#EG")},                {SSTab1, 5, QStringLiteral("#ET")},
              {SSTab1, 6, QStringLiteral("#ES")},                {SSTab1, 7, QStringLiteral("#EH")}};

    // The checks of the tax codes on leaving, also while loading.
    txt(3).onLostFocus = [this] {
        // An empty box passes, so the user can leave it without filling it in.
        const QString v = txt(3).text();
        if (!v.isEmpty() && !commonCodiceFiscale::verificaPartitaIva(v))
            rifiuta(txt(3), QStringLiteral("Partita IVA errata."), QStringLiteral("Riq. TIPO DICHIARAZIONE"), 0);
    };
    txt(30).onLostFocus = [this] {
        // The length is tested first, so an 11-digit code gets the message about a natural person,
        // and the check of the code itself runs only on 16 characters.
        const QString v = txt(30).text();
        if (v.isEmpty()) return;
        if (v.length() != 16)
            rifiuta(txt(30), QStringLiteral("Il codice fiscale dev'essere quello di una persona fisica."),
                    QStringLiteral("Riq. ") + t(kTitoloET), 5);
        else if (!commonCodiceFiscale::verificaCodiceFiscale(v))
            rifiuta(txt(30), QStringLiteral("Codice fiscale errato."), QStringLiteral("Riq. ") + t(kTitoloET), 5);
    };
    // The ES and EH details share one check that differs in the box, the title and the tab to
    // show.
    const std::pair<int, const char*> codiciFiscali[] = {{33, kTitoloES}, {34, kTitoloEH}};
    for (const auto& cf : codiciFiscali) {
        const int i = cf.first;
        const QString titoloCf = QStringLiteral("Riq. ") + t(cf.second);
        const int scheda = i == 33 ? 6 : 7;
        // The values are captured by copy, since the loop's variables are gone when the box loses
        // the focus.
        txt(i).onLostFocus = [this, i, titoloCf, scheda] {
            const QString v = txt(i).text();
            if (!v.isEmpty() && !commonCodiceFiscale::verificaCodiceFiscale(v))
                rifiuta(txt(i), QStringLiteral("Codice fiscale errato."), titoloCf, scheda);
        };
    }
    TxtCodFiscEE->onLostFocus = [this] {
        // Here the check is that of a VAT number. On refusal the focus is also brought back to the
        // box; rifiuta has emptied it by then, so leaving it again raises no second message.
        const QString v = TxtCodFiscEE->text();
        if (v.isEmpty() || commonCodiceFiscale::verificaPartitaIva(v)) return;
        rifiuta(*TxtCodFiscEE, QStringLiteral("Codice fiscale errato."), QStringLiteral("Riq. ") + t(kTitoloEE), 2);
        riportaFuoco(*TxtCodFiscEE);
    };

    // The warning icons follow the declaration type and the foreign VAT number.
    TxtTipoDichiarazione->onChange = [this] { aggiornaAvvisi(); };
    txt(15).onChange = [this] {
        // Skipped while loading, because the type and the number may not both be in place yet;
        // DopoCaricamento sets the icons when they are.
        if (caricamentoInCorso) return;
        if (txt(15).text().isEmpty()) {
            imgAvviso(1).setVisible(false);
        } else {
            const QString tipo = TxtTipoDichiarazione->text();
            // With another type the icon keeps its state, which aggiornaAvvisi has already set
            // when the type was written.
            if (tipo == QLatin1String("1") || tipo == QLatin1String("2")) imgAvviso(1).setVisible(true);
        }
    };
    // Two icons and two search buttons happen to share the indices 0 and 1; they have nothing else
    // in common.
    for (int i = 0; i < 2; ++i) {
        imgAvviso(i).onClick = [this, i] { imgAvviso_Click(i); };
        cmdCercaAtt(i).onClick = [this, i] { comando("cmdCercaAtt_Click", [this, i] { cmdCercaAtt_Click(i); }); };
    }
    // The activity lists can be typed into: their text gives the code.
    for (int i = 0; i < 2; ++i)
        CmbAttivitaAE(i).onChange = [this, i] {
            // Text that gives no code yet is ignored, so a half-typed description does not clear
            // the box. The comparison with the present code stops the box and the list from
            // writing to each other without end.
            const QString c = commonCombo::GetCodiceCombo(CmbAttivitaAE(i));
            if (!c.isEmpty() && c != TxtAttivitaAE(i).text()) TxtAttivitaAE(i).setText(c);
        };

    // The foreign state: its code, its list and its description in step.
    txtStato(2).onChange = [this] { statoCambiato(); };
    txtStatoDesc(2).onChange = [this] { descrizioneStatoCambiata(); };
}

// ---- Steps of the skeleton ----------------------------------------------------------

void frm_41_ModuloIVA::RiempiCombo() {
    Globali& g = globali();
    auto pratica = std::make_shared<newZelvoDll3::Pratica>();
    // Reads the open filing and keeps the three values on which the lists and the guide's file
    // name depend.
    pratica->Init(g.dbZelvo, vb::Variant(g.idPraticaCorrente));
    modBase_ = pratica->ModBase();
    modBaseTipo_ = pratica->ModBaseTipo();
    formaGiuridica_ = pratica->FormaGiuridicaImpresa();
    QStringList rapporti;
    // The rule on relation codes is in tipoRapportoAmmesso and not in SQL, so the codes are read
    // one by one, filtered here and passed on as a list.
    auto rs = g.dbZelvo->openRecordset(QStringLiteral("SELECT CODICE FROM TABELLA_AE5"), dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const QString c = rs->value(QStringLiteral("CODICE")).toText();
        if (tipoRapportoAmmesso(modBase_, c)) rapporti << c;
    }
    rs->close();
    for (CampoCodice& c : campiCodice) {
        // The two fields are recognised by the address of their code box. Their queries were left
        // empty in costruisciComportamenti because the base form was not known then.
        if (c.codice == TxtTipoDichiarazione)
            c.query = righeAmmesse("TABELLA_AE1", tipiDichiarazioneAmmessi(modBase_, modBaseTipo_));
        else if (c.codice == TxtTipoRapporto)
            c.query = righeAmmesse("TABELLA_AE5", rapporti);
    }
}

void frm_41_ModuloIVA::DopoCaricamento() {
    // Makes up for the changes ignored during loading: now that both the type and the foreign VAT
    // number are in their boxes, the icons can be decided.
    aggiornaAvvisi();
    // For type "2" the title of the EB panel is coloured, but only if the panel is open for
    // typing.
    if (TxtTipoDichiarazione->text() == QLatin1String("2") && Frame(32).enabled()) Frame(32).setForeColor(255);
}

// Closing with Yes: the municipality of the place of business, then that of
// the fiscal domicile, each check telling its own failure; the save runs only
// when both have passed (and then finds nothing more to tell about them).
bool frm_41_ModuloIVA::SalvaPerChiusura() {
    const QString pannello = SSTab1->tabCaption(0);
    // The result is gathered in a flag and the loop does not stop at the first failure, so two
    // wrong municipalities are both told in one attempt to close.
    bool validi = true;
    for (int i : {1, 0})
        if (!commonControlloInput::VerificaComune(&txtStato(i), TxtPrv(i), txt(i == 0 ? 5 : 11), pannello)) validi = false;
    if (!validi) {
        // Both addresses are on the first tab, which is brought forward so that the refused box is
        // in sight. Nothing is saved in this case.
        funzioniGUI::mostraScheda(*SSTab1, 0);
        return false;
    }
    return SalvaModulo();
}

void frm_41_ModuloIVA::CopiaSegni() {
    // The base class copies the marks first; the lines below add the pairs particular to this
    // window.
    FormModulo::CopiaSegni();
    // Each activity list takes the marks of the code box with the same index.
    for (int i : TxtAttivitaAE.indices()) ComportamentiControlli::copiaSegni(TxtAttivitaAE(i), {&CmbAttivitaAE(i)});
    ComportamentiControlli::copiaSegni(*TxtTipoDomicilio, {CmbTipoDomicilio});
    ComportamentiControlli::copiaSegni(*TxtRegFiscAgevolato, {CmbRegFiscAgevolato});
    // The direction is reversed here: the description is the bound field, so its marks are passed
    // to the code box, where the user types.
    ComportamentiControlli::copiaSegni(txtStatoDesc(2), {&txtStato(2)});
}

// ---- Handlers ----------------------------------------------------------------------

void frm_41_ModuloIVA::aggiornaAvvisi() {
    const QString tipo = TxtTipoDichiarazione->text();
    // Starting from hidden icons clears what an earlier type had shown. The two conditions below
    // exclude each other by type, so at most one icon ends up visible.
    for (ui::Image* a : imgAvviso.items()) a->setVisible(false);
    if (tipo == QLatin1String("A") || tipo == QLatin1String("B")) imgAvviso(0).setVisible(true);
    // The second icon needs both the type and a foreign VAT number; this is why the two boxes each
    // have a handler that sets it.
    if ((tipo == QLatin1String("1") || tipo == QLatin1String("2")) && !txt(15).text().isEmpty())
        imgAvviso(1).setVisible(true);
}

// Tells the refusal, empties the box and returns to its tab, in case the user has moved to another
// one. Once empty, the box passes its own check, so the message does not repeat at the next
// leaving.
void frm_41_ModuloIVA::rifiuta(ui::TextBox& casella, const QString& messaggio, const QString& titolo, int scheda) {
    ui::msgBox(messaggio, ui::vbExclamation, titolo);
    casella.setText(QString());
    SSTab1->setTab(scheda);
}

void frm_41_ModuloIVA::imgAvviso_Click(int Index) {
    // If no guide has been joined to this entry point, the function is empty and the click does
    // nothing. Icon 1 asks for the key "AE-1".
    if (auto& guida = puntiDiIngressoModuli().mostraGuidaCompilazione) guida(QStringLiteral("AE-") + QString::number(Index));
}

void frm_41_ModuloIVA::cmdCercaAtt_Click(int Index) {
    // The present text is passed as the starting point of the search. An empty answer, or a search
    // function not set, leaves the code as it was.
    const QString codice = ricercaAttivita ? ricercaAttivita(TxtAttivitaAE(Index).text()) : QString();
    if (!codice.isEmpty()) TxtAttivitaAE(Index).setText(codice);
}

void frm_41_ModuloIVA::statoCambiato() {
    // Set while the description handler is writing the code: the description is then already right
    // and must not be written again.
    if (allineaStato_) return;
    allineaStato_ = true;
    // The description is taken from the list's current row. An empty code gives an empty
    // description, or else the row last selected would still be shown.
    const QString d = txtStato(2).text().isEmpty() ? QString() : commonCombo::GetTestoCombo(CmbStato(2), QStringLiteral("D"));
    // Written only when different, so that an unchanged description raises no change of the row.
    if (txtStatoDesc(2).text() != d) txtStatoDesc(2).setText(d);
    allineaStato_ = false;
}

void frm_41_ModuloIVA::descrizioneStatoCambiata() {
    // Returns at once when the change comes from statoCambiato, that is from the user choosing a
    // code.
    if (allineaStato_) return;
    const QString d = txtStatoDesc(2).text();
    // An empty description gives nothing to look for; the code box and the list are left as they
    // are.
    if (d.isEmpty()) return;
    allineaStato_ = true;
    // A stored row has the description but no code, so the list is positioned by its text and the
    // code is then read from the row found.
    commonCombo::SelezionaDescrizioneCombo(CmbStato(2), d);
    const QString c = commonCombo::GetCodiceCombo(CmbStato(2));
    if (txtStato(2).text() != c) {
        // The earlier value is kept and put back, not simply set to false: this handler may run in
        // the middle of a load, which must still count as in progress afterwards.
        const bool prima = caricamentoInCorso;
        caricamentoInCorso = true;  // showing a stored row opens no edit
        txtStato(2).setText(c);
        caricamentoInCorso = prima;
    }
    // Cleared last, after the code has been written, because that write triggers statoCambiato.
    allineaStato_ = false;
}
