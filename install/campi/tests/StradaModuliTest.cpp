// Every form of the catalogue, of each of its kinds, on the road of its data
// file. The filing is made as the new-filing wizard and "Aggiungi modulo"
// make it (the form under its own base, or under the S1 or S2 the rule table
// admits it to; a form that may also start a filing, once more as its base
// form), every panel of the form ticked to compile, the address library
// beside the program as a user has it. Through the form's window a user gives
// a value to every control the form's field table binds: the tab clicked, the
// box entered and typed key by key, the date typed into its date box, the list
// opened and its entry chosen with the keys, the option taken with the space
// bar and the box ticked with a click, the registry's entry or the code chosen
// where the window takes the value from there, one row in each grid; a hidden
// or disabled control is never set (a hidden box holds what the options and
// boxes that show it put there). The window is saved. Where the window offers a
// choice (the options of one frame, an alternative group of fields, a list),
// each member is taken on a road of its own. Every field with a control must
// be bound by the window and typed and kept on some road, unless its table
// says why not (fuori=), and the reason holds. On each road the filing is
// validated, its data file written, converted and checked; the window keeps
// what it showed, and the file holds at each coordinate what the window showed
// once typed (a repeated panel: the row the road added, with its own values).
// The file imported into a second database puts every value
// back in its column, the window opened on the imported filing shows it, and
// that filing's data file is the same file (a filing of I1, I2 or TA is the
// other platform's, and one that starts with an SE is refused: the import
// says so). The columns a form keeps to itself are the field table's "locale"
// lines, with their reasons: only they may come back otherwise, and a table
// kept whole is one no window of the form fills.
//
// The two databases, the program folder and the main window serve every
// case; each case makes a filing of its own in the first database.

#include "BaseCampi.h"
#include "FinestreDiProva.h"

#include "automation/binding/GUI.h"
#include "automation/model/Pratica.h"
#include "checker/KZ.h"
#include "converters/tests/SupportoTest.h"
#include "core/common/Globali.h"
#include "core/common/INPSDM.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonNormalizzazione.h"
#include "core/data/commonDB.h"
#include "desktop/filing/FabbricaFinestre.h"
#include "desktop/filing/ServiziPratica.h"
#include "desktop/filing/frm_3_NuovaPratica_2.h"
#include "desktop/forms/rp_xx/frm_60_Riepilogo.h"
#include "desktop/forms/se_b_cf/frm_40_ModuloCF.h"
#include "desktop/framework/FormModulo.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/RegoleRiquadri.h"
#include "desktop/output/DatiDistinta.h"
#include "desktop/output/XmlPratica.h"
#include "desktop/validation/PuntiDiIngressoValidazione.h"
#include "desktop/validation/Validazione.h"
#include "import/Pratica.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataBound.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/Percorsi.h"
#include "platform/xml/Document.h"
#include "tests/support/AccordoCampi.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/PostazioneDiProva.h"
#include "tests/support/ScratchProgramFolder.h"
#include "tests/support/UiTest.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QMultiMap>
#include <QPointer>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace {

using namespace provacampi;

// ---- the cases --------------------------------------------------------------

struct Caso {
    std::string guida;  // the field table
    int tipo = 0;       // the form's kind (MODULI_X_PRATICHE.tipoModulo)
    int finestra = 0;   // the window kind of the table's controls
    bool base = false;  // the filing's base form (else attached to one)
};

// The forms, with their kinds, that a filing may start with and that may
// also stand under another form, from the shipped rule rows
// ("INSERT INTO Ctr_Master VALUES ('X', kind, 'parent', ...": X "0" admits
// the parent as a base form).
std::set<std::pair<std::string, int>> basiEAllegati() {
    std::set<std::pair<std::string, int>> basi, allegati, out;
    static const QRegularExpression riga(QStringLiteral("INSERT INTO Ctr_Master VALUES \\('(\\w+)', (-?\\d+), '(\\w+)'"));
    const QDir cartella(QStringLiteral(ZELVO_SOURCE_DIR "/install/db"));
    for (const QString& nome : cartella.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
        QFile f(cartella.filePath(nome));
        if (!f.open(QIODevice::ReadOnly)) continue;
        for (auto m = riga.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();) {
            const auto r = m.next();
            const int tipo = r.captured(2).toInt();
            if (r.captured(1) == QLatin1String("0")) basi.emplace(r.captured(3).toStdString(), tipo);
            else allegati.emplace(r.captured(1).toStdString(), tipo);
        }
    }
    std::set_intersection(basi.begin(), basi.end(), allegati.begin(), allegati.end(), std::inserter(out, out.end()));
    return out;
}

// Every form of the field tables, once per kind: the kinds of its rule sets,
// or of its windows. A form that a filing may also start with (its panel A,
// the chamber and REA number, is the base form's) stands once more as a base
// form of its own.
std::vector<Caso> casi() {
    std::vector<Caso> v;
    const std::set<std::pair<std::string, int>> basi = basiEAllegati();
    for (const campi::Modulo& m : tabelle()) {
        const bool tipiPropri = m.regole.size() > 1 || m.regole.front().tipo > 0;
        std::vector<int> tipi;
        if (tipiPropri) {
            for (const campi::Regole& r : m.regole) tipi.push_back(r.tipo);
            std::sort(tipi.begin(), tipi.end());
        } else {
            tipi = campi::tipiModulo(m);
        }
        for (int t : tipi) {
            // The forms without kinds are -1 in the form tree, INT S and IVA 0.
            int tipo = t;
            if (!tipiPropri && tipi.size() == 1) tipo = (m.codice == "S" || m.codice == "A") ? 0 : -1;
            v.push_back(Caso{m.guida, tipo, t});
            // (An INT P starts a filing only as the single page, kind 0, which
            // its own case is already: the new-filing wizard asks it no kind.)
            if (basi.count({m.codice, std::max(tipo, 0)}) && m.codice != "P") v.push_back(Caso{m.guida, tipo, t, true});
        }
    }
    return v;
}

void PrintTo(const Caso& c, std::ostream* os) { *os << c.guida << " kind " << c.tipo << (c.base ? " as base form" : ""); }

std::string nomeCaso(const ::testing::TestParamInfo<Caso>& i) {
    return i.param.guida + (i.param.finestra > 0 || i.param.guida == "P" ? "_" + std::to_string(i.param.finestra) : "") +
           (i.param.base ? "_base" : "");
}

// ---- what a user of a form does otherwise ------------------------------------

// A value a user gives a control of a form's window where the value made for
// its column would not do (the window wants it otherwise).
struct Ritocco {
    const char* guida;
    const char* controllo;
    const char* valore;   // values separated by "|": one on each road in turn
    const char* se = "";  // only with this option taken
};
const Ritocco kRitocchi[] = {
    // A document the user attaches (the data file and the cover sheet are the program's).
    {"RP", "txtCodDocumento", "A01"},
    // The duration of an office by years and by the approval of the
    // accounts, each on a road of its own (each code shows its box).
    {"P", "TxtDurata", "NA|AB"},
    {"P", "TxtDurata(0)", "NA|AB"},
    {"P", "TxtDurata(1)", "NA"},
    // Another object of the deed, described in its box.
    {"TA", "TxtTipoOg", "99"},
    // Another way of acquiring the requirements, described in its box.
    {"AA", "TxtCodReqArtig", "99"},
    // The company moves abroad: the new address abroad is asked for.
    {"S3", "TxtCausaleCess", "TE"},
    // The holder's new tax code, which matches the holder's data.
    {"I2", "txt(7)", "RSSMRA80A01H501U", "Opt(4)"},
};

// A control the window of a form hides from the filing's company (an
// S.R.L., with quotas) whatever the user does: not offered.
struct NascostoAllaForma {
    const char* guida;
    const char* controllo;
};
const NascostoAllaForma kNascostiAllaForma[] = {
    // The number of shares: a company with quotas has none.
    {"S", "txt(2)"},
};

// A box the window shows a user on the way, and the user's answer.
struct Avviso {
    const char* guida;
    const char* testo;  // a part of its text
    int risposta;
};
const Avviso kAvvisi[] = {
    // Choosing the XBRL form of the accounts.
    {"B", "verificare la validita' del file XBRL", ui::vbOK},
    // The company's registry keeps what it has ("" : every form).
    {"", "riflettere la modifica nell'anagrafica", ui::vbNo},
    // A collaborator's row confirmed while other panels are changed: they are saved first.
    {"", "Ci sono altri Riquadri modificati. Desideri salvarli?", ui::vbYes},
    // The window of S6 shows what the partners' wizard wrote, read-only.
    {"S6", "La pratica non è modificabile", ui::vbOK},
    // A collaborator who may not be the preposto (the holder declares the
    // enrolment, or another collaborator is): the window keeps NO.
    {"", "Puoi scegliere solo NO", ui::vbOK},
    // Contributions that do not add up to the whole, closed all the same.
    {"P", "La quadratura del Riq 6 non è corretta", ui::vbYes},
    // One transferor and no transferee: the squaring's notice at the closing.
    {"TA", "Non è stato inserito alcun cessionario", ui::vbOK},
};

// What the case is doing, for the message of an unexpected box.
QString passo;

// The boxes of a case: those of its form answered as a user answers them,
// any other one a failure.
class Avvisi : public ui::MessageBoxService {
public:
    explicit Avvisi(std::string guida) : guida_(std::move(guida)) {}
    int show(const ui::MessageBoxRequest& r) override {
        for (const Avviso& a : kAvvisi)
            if ((!*a.guida || guida_ == a.guida) && r.prompt.contains(QString::fromUtf8(a.testo))) return a.risposta;
        ADD_FAILURE() << "unexpected message box (" << passo.toStdString() << ") [" << r.title.toStdString() << "] "
                      << QString(r.prompt).replace(QLatin1Char('\r'), QStringLiteral(" | ")).toStdString();
        return ui::defaultAnswer(r.buttons);
    }

private:
    std::string guida_;
};

// ---- the ground shared by the cases ----------------------------------------

struct Terreno {
    std::unique_ptr<testsupport::ScratchProgramFolder> programma;
    std::unique_ptr<support::FreshDatabase> origine;
    std::unique_ptr<support::FreshDatabase> destinazione;
    QTemporaryDir discoC;
    QString discoCPrima;
    long ultimaPratica = 0;
    std::set<QString> codici;
};
Terreno* terreno = nullptr;

// A filing code of the program's own form, not used yet in either database:
// the code of a moment a second after the last one's (the code counts
// seconds, so the clock itself would have to be waited for).
QString nuovoCodice() {
    static QDateTime momento = QDateTime::currentDateTime();
    for (;;) {
        momento = momento.addSecs(1);
        const QString c = commonCodiceFiscale::CreaCodice(momento);
        if (terreno->codici.insert(c).second) return c;
    }
}

QString testoDi(const vb::Variant& v) {
    if (v.isNull() || v.isEmpty()) return QString();
    if (v.varType() == vb::VarType::Date) return v.toQDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.varType() == vb::VarType::Boolean) return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return v.toText();
}

QString primo(dao::Database& db, const QString& sql, const dao::Params& p = {}) {
    auto rs = db.openRecordset(sql, p, dao::dbOpenSnapshot);
    return rs->eof() ? QString() : testoDi(rs->fields(0).value());
}

// The DAO type and size of a column of db (0 when it is missing).
struct InfoColonna {
    int tipo = 0;
    long dimensione = 0;
};
InfoColonna infoColonna(dao::Database& db, const QString& tabella, const QString& nome) {
    static std::map<QString, InfoColonna> memo;
    const QString chiave = tabella.toUpper() + QLatin1Char('.') + nome.toUpper();
    if (auto it = memo.find(chiave); it != memo.end()) return it->second;
    InfoColonna c;
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE 1 = 0"), dao::dbOpenSnapshot);
    for (int i = 0; i < rs->fields().count(); ++i)
        if (rs->fields(i).name().compare(nome, Qt::CaseInsensitive) == 0) {
            c.tipo = rs->fields(i).type();
            c.dimensione = rs->fields(i).size();
        }
    memo[chiave] = c;
    return c;
}

bool numerico(int tipo) {
    return tipo == dao::dbByte || tipo == dao::dbInteger || tipo == dao::dbLong || tipo == dao::dbSingle ||
           tipo == dao::dbDouble || tipo == dao::dbCurrency;
}

// A value as it travels: a document's file comes back as the file the import
// archived, under its name.
QString confrontabile(const QString& tabella, const QString& colonna, const QString& valore) {
    if (tabella.compare(QLatin1String("MODULO_RP"), Qt::CaseInsensitive) == 0 &&
        colonna.compare(QLatin1String("nomeFile"), Qt::CaseInsensitive) == 0)
        return win::fileName(valore).toUpper();
    return valore;
}

// What a window shows of a field whose panel is none of its own (the kind
// the import gives an INT P under a registration is the single page's).
const QString kNonMostrato = QStringLiteral("(panel not on this window)");

// ---- the data file ------------------------------------------------------------

// A row of a panel in a data file: field number -> its pieces in order.
using RigaNelFile = std::map<int, QStringList>;

// The rows of each panel of a data file, "X|Y" -> rows in order: a panel's
// fields come row by row, each row's in ascending order, the pieces of one
// value (a memo's lines, a long line cut) under the same number one after
// the other; a number below the one before starts the next row.
std::map<QString, std::vector<RigaNelFile>> righeNelFile(const QString& file) {
    std::map<QString, std::vector<RigaNelFile>> out;
    xml::Document d;
    if (!d.load(file)) return out;
    for (const xml::Node& m : d.documentElement().selectNodes(QStringLiteral("RECORD_DATI/MODELLO")))
        for (const xml::Node& r : m.selectNodes(QStringLiteral("RIQUADRO"))) {
            std::vector<RigaNelFile>& righe =
                out[m.getAttribute(QStringLiteral("codx")) + QLatin1Char('|') + r.getAttribute(QStringLiteral("cody"))];
            int prima = 0;
            for (const xml::Node& c : r.selectNodes(QStringLiteral("CODZ_CAMPO"))) {
                const int z = c.getAttribute(QStringLiteral("codz")).toInt();
                if (righe.empty() || z < prima) righe.emplace_back();
                righe.back()[z] << c.text();
                prima = z;
            }
        }
    return out;
}

QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ---- the fixture ------------------------------------------------------------

// A field of the table as the window of the case binds it.
struct Voce {
    const campi::Riquadro* riquadro = nullptr;
    const campi::Campo* campo = nullptr;
    int griglia = -1;       // index of the window's grid panel whose detail holds it, -1 for the form row
    QString impostato;      // what was set
    QString mostrato;       // what the control showed once everything was set
    QString salvato;        // the column's value once saved ("" for none)
    QString daSalvare;      // what the control showed, as its column holds it
    QString condizione;     // the grid's condition on the rows of a table two grids share
    bool escluso = false;   // another member of its choice was taken
    bool scelto = false;    // the member of its choice taken
    bool nascosto = false;  // a hidden box, shown by the options or boxes that fill it
    bool chiuso = false;    // its control was disabled or locked when its turn came
};

// A field of a form by its coordinate.
using Coordinata = std::pair<int, int>;

class StradaModuli : public uitest::UiTest, public ::testing::WithParamInterface<Caso> {
public:
    static void SetUpTestSuite() {
        terreno = new Terreno;
        terreno->programma = std::make_unique<testsupport::ScratchProgramFolder>();
        terreno->programma->copyFromInstall(QStringLiteral("LIB/dateFuture.ini"));
        terreno->programma->copyFromInstall(QStringLiteral("LIB/u3t.xsd"));
        // The address library beside the program, as a user's program folder
        // has it (its database keyed with the installation's password): the
        // address blocks bind their normalisation state, and saving
        // normalises the address.
        terreno->programma->copyFromInstall(QStringLiteral("LIB/components"));
        terreno->programma->copyFromInstall(QStringLiteral("LIB/installazione.ini"));
        for (const char* f : {"libVavavuzidadevev.so", "Vavavuzidadevev.ced", "info_large.gif"}) {
            QFile::remove(terreno->programma->path(QLatin1String(f)));
            EXPECT_TRUE(QFile::copy(QStringLiteral(ZELVO_DIST_DIR "/") + QLatin1String(f), terreno->programma->path(QLatin1String(f)))) << f;
        }
        terreno->origine = std::make_unique<support::FreshDatabase>(support::FreshDatabase::installedSchema());
        terreno->destinazione = std::make_unique<support::FreshDatabase>(support::FreshDatabase::installedSchema());
        // The company and the person the filings are made for, in the
        // registry as the new-filing wizard leaves them.
        for (support::FreshDatabase* b : {terreno->origine.get(), terreno->destinazione.get()}) {
            b->db().execute(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, Denominazione2, "
                                           "codiceFormaGiuridica, CCIAAdi, numeroREA, codiceStato, codiceProvincia, comune, cap, "
                                           "Frazione, via, nrCivico, presso, prefissoTelefono, nrTelefono, prefissoTeleFax, TeleFax) "
                                           "VALUES (1, ?, 'ROSSI SRL', 'DI MARIO ROSSI', 'SR', 'RM', 123456, 'I', 'RM', 'ROMA', "
                                           "'00185', 'CENTRO', 'VIA ROMA', '1', 'STUDIO BIANCHI', '06', '1234567', '06', '7654321')"),
                            {codiceNumerico(QStringLiteral("0123456789"))}, dao::dbFailOnError);
            // A company the REA does not know yet.
            b->db().execute(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, "
                                           "codiceFormaGiuridica, CCIAAdi, codiceStato, codiceProvincia, comune, cap, via, nrCivico) "
                                           "VALUES (2, ?, 'BIANCHI SRL', 'SR', 'RM', 'I', 'RM', 'ROMA', '00185', 'VIA ROMA', '2')"),
                            {codiceNumerico(QStringLiteral("9876543210"))}, dao::dbFailOnError);
            b->db().execute(QStringLiteral("INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, sesso, cognome, "
                                           "nome, dataNascita, codiceCittadinanza, codiceStatoNascita, codiceProvinciaNascita, "
                                           "comuneNascita, codiceStatoResidenza, codiceProvinciaResidenza, CAPResidenza, "
                                           "comuneResidenza, frazioneResidenza, viaResidenza, nrCivicoResidenza, pressoResidenza, "
                                           "prefissoTelefono, nrTelefono, prefissoTeleFax, nrTelefax, nome_email_certificata, "
                                           "dominio_email_certificata) VALUES (1, 'RSSMRA80A01H501U', 'M', 'ROSSI', 'MARIO', "
                                           "'1980-01-01', 'I', 'I', 'RM', 'ROMA', 'I', 'RM', '00185', 'ROMA', 'CENTRO', 'VIA ROMA', "
                                           "'1', 'STUDIO BIANCHI', '06', '1234567', '06', '7654321', 'MARIO.ROSSI', 'PEC.IT')"),
                            dao::dbFailOnError);
        }
        // The program's entry points into the validation (an import's panel
        // states ask it which panels hold data).
        Validazione::installaPuntiDiIngresso();
        terreno->discoCPrima = testsupport::montaDiscoC(terreno->discoC);
    }
    static void TearDownTestSuite() {
        if (!terreno->discoCPrima.isNull()) win::setDrive(QLatin1Char('C'), terreno->discoCPrima);
        delete terreno;
        terreno = nullptr;
    }

protected:
    void SetUp() override {
        UiTest::SetUp();
        g = std::make_unique<GlobaliDiProva>();
        testsupport::postazioneDiRoma(terreno->origine->handle(), *terreno->programma);
        Globali& v = globali();
        v.percorsoProgramma = terreno->programma->path();
        v.idPostazione = QStringLiteral("PROVA");
        v.cfgValidazioneImmediata = QStringLiteral("N");
        // As the program's start finds it.
        v.normalizzatorePresente = commonNormalizzazione::CreaNormalizzatore() != nullptr;
        ASSERT_TRUE(v.normalizzatorePresente) << "the address library did not load";
        principale = finestraPrincipale();
        ui::setMessageBoxService(std::make_shared<Avvisi>(GetParam().guida));
        tabella_ = &tabella(GetParam().guida);
        vista_ = campi::vistaTipo(*tabella_, GetParam().finestra);
        const bool tipiPropri = tabella_->regole.size() > 1 || tabella_->regole.front().tipo > 0;
        riquadri_ = tipiPropri ? &campi::riquadriDelTipo(*tabella_, GetParam().tipo) : &vista_.riquadri;
    }
    void TearDown() override {
        chiudiFinestre(principale.get());
        principale.reset();
        Validazione::stato() = Validazione::StatoValidazione();
        globali().praticaCorrente.reset();
        globali().dbZelvo.reset();
        g.reset();
        UiTest::TearDown();
    }

    dao::Database& db() { return *globali().dbZelvo; }
    void esegui(const QString& sql, const dao::Params& p = {}) { db().execute(sql, p, dao::dbFailOnError); }
    QString valore(const QString& sql, const dao::Params& p = {}) { return primo(db(), sql, p); }

    // The host of the form: itself when the rule table admits it as a base
    // form and neither an S1 nor an S2 admits it, else that S1 or S2 (an S2
    // first for a change or a closing), else the first form that admits it;
    // an INT P of the single page is a base INT P.
    QString ospite() {
        const QString x = QString::fromStdString(tabella_->codice);
        // The single page of INT P is the one of an INT P of its own.
        if ((x == QLatin1String("P") && GetParam().tipo == 0) || GetParam().base) return x;
        const dao::Params k{x, vb::Variant(static_cast<long>(std::max(GetParam().tipo, 0)))};
        // A change or a closing goes with a change of the company (S2), an
        // opening with either (a registration first).
        const std::vector<const char*> preferiti =
            GetParam().tipo >= 2 ? std::vector<const char*>{"4", "2"} : std::vector<const char*>{"2", "4"};
        for (const char* p : preferiti)
            if (!valore(QStringLiteral("SELECT CodiceModuloPadre FROM Ctr_Master WHERE CodiceModulo = ? AND TipoModulo = ? "
                                       "AND CodiceModuloPadre = ?"),
                        {x, k[1], QString::fromLatin1(p)})
                     .isEmpty())
                return QString::fromLatin1(p);
        if (!valore(QStringLiteral("SELECT CodiceModulo FROM Ctr_Master WHERE CodiceModulo = '0' AND TipoModulo = ? AND "
                                   "CodiceModuloPadre = ?"),
                    {k[1], x})
                 .isEmpty())
            return x;
        return valore(QStringLiteral("SELECT CodiceModuloPadre FROM Ctr_Master WHERE CodiceModulo = ? AND TipoModulo = ?"), k);
    }

    // An individual enterprise (I1, I2) is its holder, with the holder's tax
    // code; any other filing is a company's.
    bool individuale() const { return ospite_ == QLatin1String("1") || ospite_ == QLatin1String("3"); }
    QString impresa() const { return individuale() ? QStringLiteral("ROSSI MARIO") : QStringLiteral("ROSSI SRL"); }
    QString codiceImpresa() const {
        return individuale() ? QStringLiteral("RSSMRA80A01H501U") : codiceNumerico(QStringLiteral("0123456789"));
    }

    struct Catalogo {
        QString tabella, chiave, modello, descrizione, nomeForm;
    };
    Catalogo catalogo(const QString& codice) {
        auto rs = db().openRecordset(QStringLiteral("SELECT NomeTabella, NomeCampoChiave, Modello, Descrizione, nomeForm FROM "
                                                    "CODIFICA_MODULO WHERE Identificativo = ?"),
                                     {codice}, dao::dbOpenSnapshot);
        if (rs->eof()) return {};
        return {rs->fields(0).value().toText(), rs->fields(1).value().toText(), rs->fields(2).value().toText(),
                rs->fields(3).value().toText(), rs->fields(4).value().toText()};
    }

    // A form entry of the filing with its row, its kind flag and its panel
    // states, as the wizard (the base form) and "Aggiungi modulo" (the others)
    // write them: the key of its row.
    long aggiungiModulo(const QString& codice, int tipo, bool base, const QString& codiceBase) {
        const Catalogo c = catalogo(codice);
        const long chiave = valore(QStringLiteral("SELECT MAX(") + c.chiave + QStringLiteral(") FROM ") + c.tabella).toLong() + 1;
        const long numero = valore(QStringLiteral("SELECT MAX(IDModxPratica) FROM MODULI_X_PRATICHE WHERE IDPratica = ?"),
                                   {vb::Variant(idPratica_)})
                                .toLong() +
                            1;
        esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                              "IDPadreModPrat, codiceModulo, moduloBase, tipoModulo, OrdineModuli, DescrizioneModulo, "
                              "Annotazioni) VALUES (?, ?, ?, 0, 0, ?, ?, ?, ?, ?, '')"),
               {vb::Variant(idPratica_), vb::Variant::integer(numero), vb::Variant(chiave), codice, vb::Variant(base),
                vb::Variant::integer(tipo), vb::Variant(numero), c.descrizione});
        if (codice == QLatin1String("O")) {
            for (const auto& [interno, tipoDoc, estensione, descrizione, fine] :
                 {std::tuple{1, "U3T", ".U3T", "FILE DATI ZELVO", 1}, std::tuple{2, "DIS", ".PDF", "DISTINTA ZELVO", 3}})
                esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, nomeFile, "
                                      "descrizioneDocumento, paginaIniziale, paginaFinale, dataDocumento, modoBollo) VALUES "
                                      "(?, ?, ?, ?, ?, 1, ?, ?, '')"),
                       {vb::Variant(chiave), vb::Variant(static_cast<long>(interno)), QString::fromLatin1(tipoDoc),
                        codice_ + QLatin1String(estensione), QString::fromLatin1(descrizione),
                        vb::Variant(static_cast<long>(fine)), vb::Variant(QDate(2024, 3, 21))});
        } else {
            ServiziPratica::inserisciRigaModulo(chiave, c.tabella, c.chiave);
            frm_3_NuovaPratica_2::insDatiIniz(QString::number(chiave), c.tabella, c.chiave, tipo);
        }
        if (base) {
            EXPECT_EQ(commonDB::AggiornaCCIAAeREAModuloBase(idPratica_, QStringLiteral("RM"),
                                                            codice == QLatin1String("T") ? QString() : QStringLiteral("123456"),
                                                            individuale() ? QString() : QStringLiteral("SR")),
                      QString());
        }
        RegoleRiquadri::creaListaRiquadri(idPratica_, chiave, codice, QStringLiteral("N"), false,
                                          codice == QLatin1String("O") ? QString() : codiceBase, QString(), false);
        return chiave;
    }

    // The filing of the case, as a user has it before opening the form's
    // window; the user has ticked every panel of the form to compile.
    void creaPratica() {
        idPratica_ = ++terreno->ultimaPratica;
        codice_ = nuovoCodice();
        globali().idPraticaCorrente = idPratica_;
        globali().codicePraticaCorrente = codice_;
        const QString x = QString::fromStdString(tabella_->codice);
        ospite_ = ospite();
        ASSERT_FALSE(ospite_.isEmpty()) << "the rule table admits the form nowhere";
        // A transfer of quotas may be between parties that the register does
        // not know: its filing has no REA number, so that every choice of its
        // panel A agrees with it.
        const vb::Variant rea = ospite_ == QLatin1String("T") ? vb::Variant::null() : vb::Variant(123456L);
        esegui(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, "
                              "PartitaIVA_CF, CCIAA, nrREA, VersioneSpecifica, firmaDigitaleSI, firmaDigitaleNO, Riferimento_Par, "
                              "DataCreazione) VALUES (?, ?, 20, ?, ?, ?, 'RM', ?, 1, True, False, 'PRA', ?)"),
               {vb::Variant(idPratica_), codice_, impresa(), individuale() ? QString() : QStringLiteral("SR"), codiceImpresa(), rea,
                vb::Variant(vb::date())});
        const bool base = ospite_ == x;
        const int tipoOspite = base ? GetParam().tipo : -1;
        const long chiaveOspite = aggiungiModulo(ospite_, tipoOspite, true, ospite_);
        idModulo_ = base ? chiaveOspite : 0;
        if (x != QLatin1String("O")) {
            const long rp = aggiungiModulo(QStringLiteral("O"), 0, false, ospite_);
            (void)rp;
            if (!base) idModulo_ = aggiungiModulo(x, GetParam().tipo, false, ospite_);
        } else {
            idModulo_ = aggiungiModulo(x, 0, false, ospite_);
        }
        esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = True WHERE IDPratica = ? AND CodiceModulo = ? AND "
                              "IDModulo = ? AND Vietato = False"),
               {vb::Variant(idPratica_), x, vb::Variant(idModulo_)});
        // What the user has filled in the base form before this one: the
        // capital of the company an INT S divides.
        if (x == QLatin1String("S") && ospite_ == QLatin1String("2"))
            esegui(QStringLiteral("UPDATE MODULO_S1 SET capitaleSottoscritto = '10000', capitaleSottoscritto_decimali = '00' "
                                  "WHERE IDMODULO_S1 = ?"),
                   {vb::Variant(chiaveOspite)});
    }

    // What the user does on the window before typing: a document of the
    // summary starts with "A&ggiungi" and the file chosen with "S&foglia"
    // (from the folder the data file goes to, where an export puts the
    // attachments).
    void primaDiScrivere(FormModulo& f, int variante) {
        if (auto* rp = dynamic_cast<frm_60_Riepilogo*>(&f)) {
            const QString cartella = win::resolvePath(cartellaDati());
            QDir().mkpath(cartella);
            QFile allegato(cartella + QStringLiteral("/atto costitutivo.pdf"));
            allegato.open(QIODevice::WriteOnly);
            allegato.write("%PDF-1.4\n");
            allegato.close();
            rp->Cmd(2).setValue(true);
            dialogs->answerFile(allegato.fileName());
            rp->Cmd(0).setValue(true);
        }
        // The company of a notice of insolvency is taken from the registry
        // ("Anagrafica Impresa": the filing's company; on every other road the
        // user then takes instead one the REA does not know, which ticks
        // "Non Iscritto al REA").
        if (auto* cf = dynamic_cast<frm_40_ModuloCF*>(&f)) {
            for (long scelta = 1; scelta <= 1 + variante % 2; ++scelta) {
                cf->sceltaImpresa = [scelta] { return scelta; };
                cf->CmdaggDitta(0).click();
            }
        }
    }
    // A field whose control the window or a wizard fills (the field table
    // says why, fuori=finestra or fuori=procedura): not typed.
    static bool riempitoDallaFinestra(const campi::Campo& c) { return c.fuori == "finestra" || c.fuori == "procedura"; }
    // A field forbidden to the legal form of the filing's company (SR; a
    // sole trader has none) by its fg= sets, or that the window hides from it.
    bool vietatoAllaForma(const campi::Campo& c) const {
        if (!individuale())
            for (const NascostoAllaForma& n : kNascostiAllaForma)
                if (GetParam().guida == n.guida && c.ctl == n.controllo) return true;
        const auto v = c.formeGiuridiche.find("V");
        if (v == c.formeGiuridiche.end() || individuale()) return false;
        for (const std::string& insieme : v->second)
            if (const auto i = tabella_->insiemi.find(insieme); i != tabella_->insiemi.end())
                if (std::find(i->second.begin(), i->second.end(), "SR") != i->second.end()) return true;
        return false;
    }
    QString cartellaDati() const { return QStringLiteral("C:\\A%1\\").arg(idPratica_); }

    // The kind of the form row in the filing (the import decides it anew).
    int tipoDelModulo(long idPratica, long idModulo) {
        return valore(QStringLiteral("SELECT tipoModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND IDModulo = ? AND "
                                     "codiceModulo = ?"),
                      {vb::Variant(idPratica), vb::Variant(idModulo), QString::fromStdString(tabella_->codice)})
            .toInt();
    }
    // The window kind of a form row's kind: the kind itself where the form's
    // windows differ by kind, else the table's one window (a form without
    // kinds is -1 in the tree, its controls are those of window 0).
    int finestraDelTipo(int tipo) const {
        const std::vector<int> finestre = campi::tipiModulo(*tabella_);
        if (std::find(finestre.begin(), finestre.end(), tipo) != finestre.end()) return tipo;
        return finestre.size() == 1 ? finestre.front() : tipo;
    }
    // The controls that may show a field on the window of a form row's kind,
    // best first: the one of its panel and field, then those that window
    // binds to its column (the single page of INT P numbers its panels
    // otherwise; "altro" marks them). None when that window does not show
    // the column.
    struct Candidato {
        std::string ctl;
        bool altro = false;
    };
    std::vector<Candidato> controlliPerTipo(const Voce& v, int tipo) const {
        std::vector<Candidato> out;
        const bool tipiPropri = tabella_->regole.size() > 1 || tabella_->regole.front().tipo > 0;
        const campi::Modulo vista = campi::vistaTipo(*tabella_, finestraDelTipo(tipo));
        const std::vector<campi::Riquadro>& riquadri = tipiPropri ? campi::riquadriDelTipo(*tabella_, tipo) : vista.riquadri;
        for (const campi::Riquadro& r : riquadri)
            if (r.y == v.riquadro->y)
                for (const campi::Campo& c : r.campi)
                    if (c.z == v.campo->z && !c.ctl.empty()) out.push_back({c.ctl, false});
        const auto uguali = [](const std::string& a, const std::string& b) {
            return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
        };
        for (const campi::Riquadro& r : riquadri)
            for (const campi::Campo& c : r.campi)
                if (!c.ctl.empty() && r.y != v.riquadro->y && uguali(c.tabella, v.campo->tabella) &&
                    uguali(c.colonna, v.campo->colonna))
                    out.push_back({c.ctl, true});
        return out;
    }

    // The form's window, opened on the form entry of the filing as the
    // workbench opens it.
    FormModulo* apri(long idPratica, long idModulo) {
        const QString x = QString::fromStdString(tabella_->codice);
        const Catalogo c = catalogo(x);
        const int tipo = tipoDelModulo(idPratica, idModulo);
        const FabbricaFinestre::Finestra f = FabbricaFinestre::CreaFinestraModulo(c.nomeForm, tipo, c.modello);
        if (!f.apri) {
            ADD_FAILURE() << "no window for " << c.nomeForm.toStdString() << " of kind " << tipo;
            return nullptr;
        }
        Globali& v = globali();
        auto pratica = std::make_shared<newZelvoDll3::Pratica>();
        pratica->Init(v.dbZelvo, vb::Variant(idPratica));
        v.praticaCorrente = pratica;
        v.idPraticaCorrente = idPratica;
        v.codicePraticaCorrente = codice_;
        v.idModuloCorrente = idModulo;
        const bool base = valore(QStringLiteral("SELECT moduloBase FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND IDModulo = ? "
                                                "AND codiceModulo = ?"),
                                 {vb::Variant(idPratica), vb::Variant(idModulo), x}) == QLatin1String("True");
        v.codiceModuloCorrente = base ? QStringLiteral("B") : QStringLiteral("M");
        FabbricaFinestre::ArgomentiApertura a;
        a.idPratica = idPratica;
        a.idINTS = idModulo;
        a.codiceFiscale = codiceImpresa();
        a.denominazione = impresa();
        auto basi = db().openRecordset(QStringLiteral("SELECT IDModulo, codiceModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? "
                                                      "AND moduloBase = True"),
                                       {vb::Variant(idPratica)}, dao::dbOpenSnapshot);
        if (!basi->eof()) {
            a.idModuloBase = basi->fields(0).value().toLong();
            a.codiceModuloBase = basi->fields(1).value().toText();
        }
        // The workbench keeps the base form of the filing it shows.
        v.modBasePratica = a.codiceModuloBase;
        f.apri(a);
        for (ui::Form* w : ui::forms())
            if (w->name() == f.nome && w->isVisible())
                if (auto* m = dynamic_cast<FormModulo*>(w)) return m;
        ADD_FAILURE() << "the window " << f.nome.toStdString() << " did not open";
        return nullptr;
    }

    // A window's controls keep their names while it is open: each name is
    // looked up once per window (a control array's element loaded later is
    // found when first asked for).
    ui::Control* controllo(FormModulo& f, const std::string& nome) {
        if (finestraTrovati_ != &f) {
            trovati_.clear();
            finestraTrovati_ = &f;
        }
        if (auto it = trovati_.find(nome); it != trovati_.end() && it->second.second) return it->second.first;
        ui::Control* c = testsupport::controlloDellaFinestra(f, QString::fromStdString(nome));
        if (c) trovati_[nome] = {c, QPointer<QObject>(c->object())};
        return c;
    }
    QPointer<ui::Form> finestraTrovati_;
    std::map<std::string, std::pair<ui::Control*, QPointer<QObject>>> trovati_;

    // The grid panel of the window whose detail binds the field's table.
    int grigliaDi(const FormModulo& f, const campi::Riquadro& r, const campi::Campo& c) {
        const std::deque<PannelloGriglia>& g = f.pannelliGriglia();
        for (size_t i = 0; i < g.size(); ++i)
            if (g[i].riquadro == r.y && g[i].tabella.compare(QString::fromStdString(c.tabella), Qt::CaseInsensitive) == 0 &&
                (c.tabella != tabella_->tabella || r.tipo == 'T'))
                return static_cast<int>(i);
        return -1;
    }

    // The value a user gives the field: a person's or a place's datum as a
    // user types it (one person, born in Rome, living there), a code of its
    // code table, a date, a number, a text of its own; for a choice, the
    // choice.
    QString valorePer(const campi::Riquadro& r, const campi::Campo& c, ui::Control& ctl, int n) {
        for (const Ritocco& k : kRitocchi) {
            if (GetParam().guida != k.guida || c.ctl != k.controllo) continue;
            auto* se = *k.se ? dynamic_cast<ui::OptionButton*>(controllo(*const_cast<FormModulo*>(finestra_), k.se)) : nullptr;
            if (*k.se && !(se && se->value())) continue;
            const QStringList valori = QString::fromUtf8(k.valore).split(QLatin1Char('|'));
            if (variante_ == 0) giriBase_ = std::max(giriBase_, static_cast<int>(valori.size()));
            return valori.at(variante_ % valori.size());
        }
        if (dynamic_cast<ui::CheckBox*>(&ctl) || dynamic_cast<ui::OptionButton*>(&ctl)) return QStringLiteral("1");
        const InfoColonna col = infoColonna(db(), QString::fromStdString(c.tabella), QString::fromStdString(c.colonna));
        long larghezza = c.larghezza > 0 ? c.larghezza : 60;
        if (col.dimensione > 0 && (col.tipo == dao::dbText || col.tipo == dao::dbChar))
            larghezza = std::min(larghezza, col.dimensione);
        if (!c.testo.empty()) return QString::fromStdString(c.testo.substr(0, c.testo.find('=')));
        const QString nome = QString::fromStdString(c.colonna).toLower();
        const bool data = col.tipo == dao::dbDate || c.formato == "D" || dynamic_cast<ui::DTPicker*>(&ctl);
        static const QRegularExpression tabellaCodici(QStringLiteral("EsistenzaInTabella\\((\\w+),(\\w+)\\)"));
        const auto t = tabellaCodici.match(QString::fromStdString(c.controllo));
        const QString codici = t.hasMatch() ? t.captured(1).toUpper() : QString();
        const auto ha = [&nome](const char* parte) { return nome.contains(QLatin1String(parte)); };
        const bool persona = !ha("societa") && !ha("impresa") && !ha("ditta") && !ha("azienda") && !ha("rete") && !ha("piva") &&
                             !ha("partitaiva");
        if (data) {
            if (ha("nascita")) return QStringLiteral("01/01/1980");
            return QDate(2020, 1, 1).addDays(n).toString(QStringLiteral("dd/MM/yyyy"));
        }
        if (codici == QLatin1String("TABELLA_STA") || codici == QLatin1String("TABELLA_CIT")) return QStringLiteral("I");
        // The INPS office that serves the postcode of Rome the addresses take.
        if (codici == QLatin1String("TABELLA_CSI") || ha("sedecompetenzainps")) {
            INPSDM::SediINPS sedi;
            INPSDM::CaricaSediINPS(sedi, db());
            for (size_t i = 1; i < sedi.size(); ++i)
                if (INPSDM::SedeINPSAmmessa(sedi, sedi[i][1], QStringLiteral("00185"))) return sedi[i][1];
        }
        // A register of the state the EUID names (the state box comes first;
        // the box looks a code up when it reaches seven characters, so a
        // longer one cannot be typed).
        if (codici == QLatin1String("TABELLA_TEC")) return statoEUID_;
        if (codici == QLatin1String("TABELLA_TER")) {
            auto rs = db().openRecordset(QStringLiteral("SELECT CODICE FROM TABELLA_TER WHERE STATO = ? ORDER BY CODICE"), {statoEUID_},
                                         dao::dbOpenSnapshot);
            for (; !rs->eof(); rs->moveNext()) {
                const QString codice = testoDi(rs->fields(0).value()).trimmed();
                if (codice.size() == 7 && codice.size() <= larghezza) return codice;
            }
        }
        if (codici == QLatin1String("TABELLA_PRV")) return QStringLiteral("RM");
        if (ha("cognome")) return QStringLiteral("ROSSI");
        if ((nome == QLatin1String("nome") || nome.endsWith(QLatin1String("_nome")) || nome.startsWith(QLatin1String("nome_"))) &&
            !ha("mail") && !ha("file"))
            return QStringLiteral("MARIO");
        if (nome == QLatin1String("sesso")) return QStringLiteral("M");
        if (ha("formagiuridica") || ha("forma_giuridica")) return QStringLiteral("SR");
        // The tax code of the form's own row is its company's, but for the
        // forms of a person (I1, I2, INT P).
        const bool formaPersona = tabella_->codice == "1" || tabella_->codice == "3" || tabella_->codice == "P";
        const bool impresaDelModulo = c.tabella == tabella_->tabella && !formaPersona && nome == QLatin1String("codicefiscale");
        if (ha("codicefiscale") || ha("codice_fiscale") || ha("cod_fiscale") || ha("codfisc") || nome == QLatin1String("cf") ||
            nome.startsWith(QLatin1String("cf_")) ||
            nome.endsWith(QLatin1String("_cf")) || ha("partitaiva") || ha("piva"))
            return larghezza >= 16 && persona && !impresaDelModulo ? QStringLiteral("RSSMRA80A01H501U")
                                                                    : codiceNumerico(QStringLiteral("0123456789"));
        // A code box of the window: a code of its list.
        if (const QString codice = codiceDellElenco(ctl, larghezza); !codice.isEmpty()) return codice;
        if (!codici.isEmpty()) {
            auto rs = db().openRecordset(QStringLiteral("SELECT ") + t.captured(2) + QStringLiteral(" FROM ") + t.captured(1) +
                                             QStringLiteral(" ORDER BY rowid"),
                                         dao::dbOpenSnapshot);
            for (; !rs->eof(); rs->moveNext()) {
                const QString codice = testoDi(rs->fields(0).value()).trimmed();
                if (!codice.isEmpty() && codice.size() <= larghezza) return codice;
            }
        }
        if (auto* l = dynamic_cast<ui::ComboBox*>(&ctl); l && !dynamic_cast<ui::DBCombo*>(&ctl))
            return l->listCount() > 1 ? l->list(1) : l->list(0);
        if (ha("comune") || ha("localita")) return QStringLiteral("ROMA");
        if (nome == QLatin1String("cap") || nome.startsWith(QLatin1String("cap_")) || nome.startsWith(QLatin1String("capsede")) ||
            nome.startsWith(QLatin1String("capresidenza")) || nome.endsWith(QLatin1String("_cap")))
            return QStringLiteral("00185");
        // An INPS employer number with its check digits; an INPS company code
        // has eight digits and starts with 2 (1 or 2 for a sole trader).
        if (ha("matricola") && larghezza >= 10) {
            QString cifre = QString::number(10000000 + r.y * 1000 + c.z + n).right(8);
            int primi = 0, secondi = 0;
            for (int k = 0; k < 4; ++k) {
                primi += cifre.at(k * 2).digitValue();
                secondi += cifre.at(k * 2 + 1).digitValue();
            }
            return cifre + QString::number(primi % 10) + QString::number(secondi % 10);
        }
        if (ha("aziendainps") || c.ctl == "txtCodINPS")
            return (QStringLiteral("2") + QString::number(1000000 + r.y * 1000 + c.z + n).right(7)).left(std::max<long>(1, larghezza));
        if (numerico(col.tipo) || c.controllo.find("CampoNumerico") != std::string::npos) {
            // A narrow number is a day, a month, a count of days: small.
            if (larghezza <= 3) return QString::number(1 + n % 12);
            QString cifre = QString::number(100 + r.y * 1000 + c.z + n);
            return cifre.right(std::min<long>(larghezza, cifre.size()));
        }
        if (larghezza <= 1) return QStringLiteral("X");
        // A text as long as the column takes and the box lets a user type
        // (a memo: two lines, the first longer than a piece of the file).
        QString testo = QStringLiteral("V%1C%2").arg(r.y).arg(c.z);
        if (testo.size() > larghezza) testo = QStringLiteral("V") + QString::number(c.z);
        long lunghezza = col.tipo == dao::dbMemo ? 135 : col.dimensione;
        if (auto* t = dynamic_cast<ui::TextBox*>(&ctl); t && t->maxLength() > 0) lunghezza = std::min<long>(lunghezza, t->maxLength());
        const QString seconda = QStringLiteral("\r\nSECONDA RIGA");
        if (c.memo && lunghezza >= testo.size() + seconda.size() + 20) lunghezza -= seconda.size();
        else if (c.memo) return testo.left(lunghezza);
        while (testo.size() + 7 <= lunghezza) testo += QStringLiteral(" PAROLA");
        return c.memo ? testo + seconda : testo.left(lunghezza);
    }

    // The first code of a code box's list that fits its width ("" when the
    // control is no code box of the window).
    QString codiceDellElenco(const ui::Control& ctl, long larghezza) {
        QString elenco;
        const ui::ComboBox* combo = nullptr;
        for (const CampoCodice& k : finestra_->campiCodiceModulo())
            if (k.codice == &ctl) {
                elenco = !k.query.isEmpty() ? k.query : QStringLiteral("SELECT CODICE FROM ") + k.tabella + QStringLiteral(" ORDER BY rowid");
                combo = k.combo;
            }
        if (elenco.isEmpty()) return QString();
        // The codes its list offers now ("DESCRIPTION [CODE]"), which may
        // follow another box (the registers of a state).
        for (int i = 0; combo && i < combo->listCount(); ++i) {
            const QString voce = combo->list(i);
            const qsizetype a = voce.lastIndexOf(QLatin1Char('['));
            const QString codice = a < 0 ? QString() : voce.mid(a + 1).chopped(voce.endsWith(QLatin1Char(']')) ? 1 : 0).trimmed();
            if (!codice.isEmpty() && codice.size() <= larghezza) return codice;
        }
        auto rs = db().openRecordset(elenco, dao::dbOpenSnapshot);
        const int i = std::max(0, rs->fields().indexOf(QStringLiteral("CODICE")));
        for (; !rs->eof(); rs->moveNext()) {
            const QString codice = testoDi(rs->fields(i).value()).trimmed();
            if (!codice.isEmpty() && codice.size() <= larghezza) return codice;
        }
        return QString();
    }

    // An option or a check box.
    static bool interruttore(const ui::Control* c) {
        return dynamic_cast<const ui::CheckBox*>(c) || dynamic_cast<const ui::OptionButton*>(c);
    }

    // The tabs that hold a control brought forward, outermost first, as a
    // user clicks them.
    static bool mostraSchede(QWidget* w) {
        std::vector<std::pair<QTabWidget*, QWidget*>> schede;
        for (QWidget* p = w; p && p->parentWidget(); p = p->parentWidget())
            if (auto* pila = qobject_cast<QStackedWidget*>(p->parentWidget()))
                if (auto* t = qobject_cast<QTabWidget*>(pila->parentWidget())) schede.emplace_back(t, p);
        for (auto it = schede.rbegin(); it != schede.rend(); ++it) {
            const int i = it->first->indexOf(it->second);
            if (i < 0) continue;
            // A tab hidden or disabled is not for the user to click (nor to
            // read, when it is the current one).
            if (!it->first->isTabVisible(i)) return false;
            if (it->first->currentIndex() == i) continue;
            if (!it->first->isTabEnabled(i) || !it->first->isEnabled()) return false;
            if (auto* s = dynamic_cast<ui::SSTab*>(it->first)) s->setTab(i);
            else it->first->setCurrentIndex(i);
        }
        return true;
    }

    // The value given as a user gives it: the control entered (the one left
    // before checks what it got), a text typed key by key over what the box
    // held (a memo's lines each ended by Return), a date typed into the date
    // box (its check box ticked first), a list opened and its entry chosen
    // with the keys (a data-bound list stepped through with the arrows to
    // the entry of that code), a box ticked with a click, an option taken
    // with the space bar. A control the user does not see is not set (a
    // hidden box is filled by the options or boxes that show it): false.
    static bool imposta(ui::Control& c, const QString& valore) {
        QWidget* faccia = c.widget();
        if (auto* t = dynamic_cast<ui::TextBox*>(&c)) faccia = t->editor();
        // (The date box of a picker with a check box opens when it is ticked.)
        if (auto* p = dynamic_cast<ui::DTPicker*>(&c); p && !p->checkBox()) faccia = p->editor();
        if (!faccia || !faccia->isVisible() || !faccia->isEnabled()) return false;
        if (!dynamic_cast<ui::DTPicker*>(&c)) uitest::focus(faccia);
        if (auto* t = dynamic_cast<ui::TextBox*>(&c)) {
            t->setSelStart(0);
            t->setSelLength(static_cast<int>(t->text().size()));
            const QStringList righe = QString(valore).remove(QLatin1Char('\n')).split(QLatin1Char('\r'));
            for (qsizetype i = 0; i < righe.size(); ++i) {
                if (i > 0) QTest::keyClick(t->editor(), Qt::Key_Return);
                uitest::type(t->editor(), righe[i]);
            }
        } else if (auto* k = dynamic_cast<ui::CheckBox*>(&c)) {
            if ((k->value() != 0) != (valore.toInt() != 0)) uitest::clickBox(k);
        } else if (auto* o = dynamic_cast<ui::OptionButton*>(&c)) {
            if (o->value() != (valore == QLatin1String("1"))) uitest::pressSpace(o);
        } else if (auto* d = dynamic_cast<ui::DBCombo*>(&c)) {
            // (A list without that code: its first entry.)
            if (d->boundText() != valore && !uitest::stepThroughList(d, [d, &valore] { return d->boundText() == valore; }) &&
                !uitest::stepThroughList(d, [d] { return !d->boundText().isEmpty(); }))
                ADD_FAILURE() << d->displayName().toStdString() << " offers no entry";
        } else if (auto* p = dynamic_cast<ui::DTPicker*>(&c)) {
            if (p->checkBox() && p->value().isNull())
                for (QObject* o : p->children())
                    if (auto* spunta = qobject_cast<QCheckBox*>(o)) uitest::clickBox(spunta);
            uitest::typeDate(p->editor(), QDate::fromString(valore, QStringLiteral("dd/MM/yyyy")));
        } else if (auto* l = dynamic_cast<ui::ComboBox*>(&c)) {
            int i = 0;
            while (i < l->listCount() && l->list(i) != valore) ++i;
            if (i < l->listCount() && l->listIndex() != i && !uitest::chooseByKeys(l, i))
                ADD_FAILURE() << "could not choose \"" << valore.toStdString() << "\" in " << l->displayName().toStdString();
        } else {
            ADD_FAILURE() << "no way to set " << c.displayName().toStdString();
        }
        return true;
    }
    static QString mostrato(ui::Control& c) {
        if (auto* t = dynamic_cast<ui::TextBox*>(&c)) return t->text();
        if (auto* k = dynamic_cast<ui::CheckBox*>(&c)) return QString::number(k->value());
        if (auto* o = dynamic_cast<ui::OptionButton*>(&c)) return o->value() ? QStringLiteral("1") : QStringLiteral("0");
        if (auto* d = dynamic_cast<ui::DBCombo*>(&c)) return d->boundText();
        if (auto* p = dynamic_cast<ui::DTPicker*>(&c)) return testoDi(p->value());
        if (auto* l = dynamic_cast<ui::ComboBox*>(&c)) return l->text();
        return QString();
    }

    // What a control shows, as its column holds it: a box ticked or an
    // option taken True of a Boolean column, a data-bound list its code, a
    // date and a text as shown.
    // (A number shown with its thousands grouped is the number.)
    QString comeDato(ui::Control& c, const campi::Campo& campo, const QString& mostrato, const QString& impostato) {
        const InfoColonna col = infoColonna(db(), QString::fromStdString(campo.tabella), QString::fromStdString(campo.colonna));
        if (interruttore(&c) && col.tipo == dao::dbBoolean)
            return mostrato == QLatin1String("1") ? QStringLiteral("True") : QStringLiteral("False");
        static const QRegularExpression migliaia(QStringLiteral("^\\d{1,3}(\\.\\d{3})+$"));
        if (dynamic_cast<ui::TextBox*>(&c) && !impostato.contains(QLatin1Char('.')) && migliaia.match(mostrato).hasMatch())
            return QString(mostrato).remove(QLatin1Char('.'));
        return mostrato;
    }

    // Every control of the form's panels the window binds, set; each grid
    // given one row (its Ok); the window saved and closed. The fields, with
    // what they showed and what was saved.
    // The choices of the window among its fields: the option buttons of one
    // frame, and the fields of one alternative group of a panel (a date or
    // one of two options), exclude one another. Each, its members' indices
    // into voci in the form's order.
    std::vector<std::vector<size_t>> scelte(FormModulo& f, const std::vector<Voce>& voci) {
        std::vector<size_t> capo(voci.size());
        for (size_t i = 0; i < capo.size(); ++i) capo[i] = i;
        const auto radice = [&capo](size_t i) {
            while (capo[i] != i) i = capo[i] = capo[capo[i]];
            return i;
        };
        const auto cornice = [&](const Voce& v) -> const QWidget* {
            auto* o = dynamic_cast<ui::OptionButton*>(controllo(f, v.campo->ctl));
            return o ? o->parentWidget() : nullptr;
        };
        for (size_t i = 0; i < voci.size(); ++i)
            for (size_t j = i + 1; j < voci.size(); ++j) {
                const Voce &a = voci[i], &b = voci[j];
                const QWidget* ca = cornice(a);
                const bool opzioni = ca && ca == cornice(b);
                const bool alternative = a.riquadro == b.riquadro && a.griglia == b.griglia && a.campo->alternativa != 0 &&
                                         a.campo->alternativa == b.campo->alternativa;
                if (opzioni || alternative) capo[radice(j)] = radice(i);
            }
        std::map<size_t, std::vector<size_t>> gruppi;
        for (size_t i = 0; i < voci.size(); ++i) gruppi[radice(i)].push_back(i);
        std::vector<std::vector<size_t>> out;
        for (auto& [r, membri] : gruppi)
            if (membri.size() > 1) out.push_back(membri);
        return out;
    }

    // A user types into a control that is enabled and not locked.
    static bool scrivibile(ui::Control& c) {
        if (c.widget() && !mostraSchede(c.widget())) return false;
        if (c.widget() && !c.widget()->isEnabled()) return false;
        // An option or a box the window hides is not offered.
        if (interruttore(&c) && !c.widget()->isVisible()) return false;
        if (auto* t = dynamic_cast<ui::TextBox*>(&c); t && t->locked()) return false;
        if (auto* l = dynamic_cast<ui::ComboBox*>(&c); l && l->locked()) return false;
        return true;
    }

    std::vector<Voce> compila(FormModulo& f, int variante) {
        finestra_ = &f;
        variante_ = variante;
        std::vector<Voce> voci;
        int n = 0;
        // The form row's fields, then each grid's row in its turn.
        std::map<int, std::vector<size_t>> perGriglia;
        // The controls the window binds now (an address block's normalisation
        // state is bound only with the address library).
        std::set<const ui::Control*> legati;
        for (const InfoControl& i : f.legamiModulo()) legati.insert(i.controllo);
        for (const PannelloGriglia& p : f.pannelliGriglia())
            for (const InfoControl& i : p.infoControl) legati.insert(i.controllo);
        // The summary of documents keeps its documents' bindings itself.
        if (auto* rp = dynamic_cast<frm_60_Riepilogo*>(&f))
            for (const InfoControl& i : rp->controlliRP) legati.insert(i.controllo);
        // Only the panels of the form's list (a window of several uses binds
        // the panels of its rule set), and not those the rules forbid to the
        // form here (their controls stay disabled): no user types there.
        std::set<int> aperti;
        auto stati = db().openRecordset(QStringLiteral("SELECT IDRiquadro FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND "
                                                       "IDModulo = ? AND CodiceModulo = ? AND Vietato = False"),
                                        {vb::Variant(idPratica_), vb::Variant(idModulo_), QString::fromStdString(tabella_->codice)},
                                        dao::dbOpenSnapshot);
        for (; !stati->eof(); stati->moveNext()) aperti.insert(stati->fields(0).value().toLong());
        for (const campi::Riquadro& r : *riquadri_)
            for (const campi::Campo& c : r.campi) {
                if (c.ctl.empty() || !aperti.count(r.y)) continue;
                // A control the window does not bind: the table says why, or
                // the window lost the binding (reported with the case).
                const bool legato = legati.count(controllo(f, c.ctl)) > 0;
                if (legato == (c.fuori == "assente")) (legato ? assentiLegati_ : nonLegati_).insert({r.y, c.z});
                if (!legato) continue;
                Voce v;
                v.riquadro = &r;
                v.campo = &c;
                v.griglia = grigliaDi(f, r, c);
                perGriglia[v.griglia].push_back(voci.size());
                voci.push_back(v);
            }
        // A read-only window (S6 shows what a wizard wrote) takes nothing.
        if (!f.cmd_Salva->isVisible()) {
            f.cmd_Chiudi->click();
            return {};
        }
        // Of each choice the member of this road; the case has as many roads
        // as its largest choice has members.
        std::set<size_t> inScelta;
        const auto coordinataDi = [&voci](size_t i) { return Coordinata{voci[i].riquadro->y, voci[i].campo->z}; };
        for (const std::vector<size_t>& membri : scelte(f, voci)) {
            inScelta.insert(membri.begin(), membri.end());
            if (variante == 0) giriBase_ = std::max(giriBase_, static_cast<int>(membri.size()));
            const size_t preso = membroDelGiro(variante, membri.size(), [&](size_t k) { return coordinataDi(membri[k]); });
            for (size_t k = 0; k < membri.size(); ++k) {
                voci[membri[k]].escluso = k != preso;
                voci[membri[k]].scelto = k == preso;
            }
        }
        primaDiScrivere(f, variante);
        std::set<Coordinata> lasciare;
        const auto coordinata = [](const Voce& v) { return Coordinata{v.riquadro->y, v.campo->z}; };
        // A user takes the options and ticks the boxes of a panel before
        // filling what they open.
        for (auto& [griglia, indici] : perGriglia)
            std::stable_sort(indici.begin(), indici.end(), [&](size_t a, size_t b) {
                const bool ta = interruttore(controllo(f, voci[a].campo->ctl)), tb = interruttore(controllo(f, voci[b].campo->ctl));
                return voci[a].riquadro == voci[b].riquadro && ta && !tb;
            });
        for (auto& perRiga : perGriglia) {
            const int griglia = perRiga.first;
            auto& indici = perRiga.second;
            if (griglia >= 0) f.AggiungiRiga(griglia);
            // A description the window takes from a code: the code typed in
            // the code box that binds no field, one of the panel's controls or
            // of the grid's row.
            std::set<const campi::Riquadro*> riquadri;
            for (size_t i : indici) riquadri.insert(voci[i].riquadro);
            std::vector<std::pair<std::string, ui::TextBox*>> caselle;
            for (const campi::Riquadro* r : riquadri)
                for (const std::string& nome : r->controlli)
                    if (auto* t = dynamic_cast<ui::TextBox*>(controllo(f, nome))) caselle.emplace_back(nome, t);
            for (const CampoCodice& k : f.campiCodiceModulo())
                if (griglia >= 0 && k.griglia == griglia && k.codice) caselle.emplace_back(k.codice->displayName().toStdString(), k.codice);
            // The options of a panel that bind no field but show a part of
            // it: one of each frame taken, in turn on the roads; its check
            // boxes that bind no field.
            // (Of a grid's row, those of its detail.)
            std::vector<ui::Control*> interruttori;
            for (const campi::Riquadro* r : riquadri)
                for (const std::string& nome : r->controlli)
                    if (ui::Control* c = controllo(f, nome); interruttore(c)) interruttori.push_back(c);
            if (griglia >= 0)
                if (QWidget* dettaglio = f.pannelliGriglia().at(static_cast<size_t>(griglia)).dettaglio)
                    for (QAbstractButton* b : dettaglio->findChildren<QAbstractButton*>())
                        if (auto* c = dynamic_cast<ui::Control*>(b); interruttore(c)) interruttori.push_back(c);
            std::map<const QWidget*, std::vector<ui::OptionButton*>> cornici;
            std::vector<ui::CheckBox*> caselleDiSpunta;
            for (ui::Control* c : interruttori) {
                if (legati.count(c)) continue;
                if (auto* o = dynamic_cast<ui::OptionButton*>(c)) {
                    auto& membri = cornici[o->parentWidget()];
                    if (std::find(membri.begin(), membri.end(), o) == membri.end()) membri.push_back(o);
                } else if (auto* k = dynamic_cast<ui::CheckBox*>(c);
                           k && std::find(caselleDiSpunta.begin(), caselleDiSpunta.end(), k) == caselleDiSpunta.end()) {
                    caselleDiSpunta.push_back(k);
                }
            }
            // (Once more after the boxes of the panel's fields are ticked:
            // an option they open.)
            std::set<const QWidget*> cornicePresa;
            const auto prendiOpzioni = [&](bool spunte) {
                for (auto& [cornice, membri] : cornici) {
                    if (variante == 0) giriBase_ = std::max(giriBase_, static_cast<int>(membri.size()));
                    altreScelte_ = std::max(altreScelte_, static_cast<int>(membri.size()));
                    ui::OptionButton* o = membri[membroDelGiro(variante, membri.size(), {})];
                    if (cornicePresa.count(cornice) || !scrivibile(*o)) continue;
                    cornicePresa.insert(cornice);
                    passo = QStringLiteral("taking the option %1").arg(o->displayName());
                    imposta(*o, QStringLiteral("1"));
                }
                // The check boxes that bind no field but fill one: ticked
                // once the fields are typed, which may open them (not the one
                // that switches the panel between the registry's people and
                // companies).
                for (ui::CheckBox* k : caselleDiSpunta)
                    if (spunte && !k->value() && scrivibile(*k) && k->displayName() != QLatin1String("chkTipoSelezione")) {
                        passo = QStringLiteral("ticking %1").arg(k->displayName());
                        imposta(*k, QStringLiteral("1"));
                    }
            };
            prendiOpzioni(false);
            const auto scriviVoce = [&](size_t i) {
                Voce& v = voci[i];
                ui::Control* c = controllo(f, v.campo->ctl);
                if (!c) {
                    ADD_FAILURE() << "no control " << v.campo->ctl;
                    return;
                }
                if (riempitoDallaFinestra(*v.campo)) {
                    if (scrivibile(*c)) aperti_.insert(coordinata(v));
                    return;
                }
                if (v.escluso || lasciati_.count(coordinata(v))) return;
                if (c->widget() && !mostraSchede(c->widget())) nascostiDallaScheda_.insert(coordinata(v));
                else if (interruttore(c) && c->widget()) (c->widget()->isVisible() ? opzioniMostrate_ : opzioniNascoste_).insert(coordinata(v));
                if (!scrivibile(*c)) {
                    // Closed by a box ticked or an option taken before it in
                    // its panel: the next road leaves them.
                    v.chiuso = true;
                    chiusi_.insert(coordinata(v));
                    for (size_t j : indici) {
                        if (j == i) break;
                        if (voci[j].riquadro == v.riquadro && !voci[j].impostato.isEmpty() && !inScelta.count(j) &&
                            interruttore(controllo(f, voci[j].campo->ctl)))
                            lasciare.insert(coordinata(voci[j]));
                    }
                    return;
                }
                aperti_.insert(coordinata(v));
                // The user leaves the box before (a code typed there may show this one).
                if (c->widget() && !c->widget()->isVisible() && f.cmd_Salva->isVisible()) uitest::focus(f.cmd_Salva);
                v.nascosto = c->widget() && !c->widget()->isVisible();
                // (A hidden box holds what the options that show it put there.)
                if (v.nascosto) return;
                v.impostato = valorePer(*v.riquadro, *v.campo, *c, ++n);
                passo = QStringLiteral("setting %1 to \"%2\"").arg(QString::fromStdString(v.campo->ctl), v.impostato);
                if (!imposta(*c, v.impostato)) v.impostato.clear();
            };
            // The options and boxes first, then the lists and code boxes of
            // the panel that they show, then the rest.
            for (size_t i : indici)
                if (interruttore(controllo(f, voci[i].campo->ctl))) scriviVoce(i);
            prendiOpzioni(false);
            {
                // A list of the panel that binds no field and picks no code (the
                // registry's people and companies, an operation): one of its
                // first three entries, in turn on the roads.
                // (A grid's row: those beside its fields.)
                std::vector<std::pair<std::string, ui::ComboBox*>> liste;
                for (const campi::Riquadro* r : riquadri)
                    for (const std::string& nome : r->controlli)
                        if (auto* l = dynamic_cast<ui::ComboBox*>(controllo(f, nome))) liste.emplace_back(nome, l);
                std::set<QWidget*> cornici;
                for (size_t i : indici)
                    if (ui::Control* c = controllo(f, voci[i].campo->ctl); griglia >= 0 && c && c->widget())
                        cornici.insert(c->widget()->parentWidget());
                for (QWidget* cornice : cornici)
                    for (QObject* o : cornice->children())
                        if (auto* l = dynamic_cast<ui::ComboBox*>(o)) liste.emplace_back(l->displayName().toStdString(), l);
                std::set<ui::ComboBox*> viste;
                for (auto& [nome, l] : liste) {
                        if (!viste.insert(l).second || dynamic_cast<ui::DBCombo*>(l) || legati.count(l) || !scrivibile(*l) || !l->isVisible())
                            continue;
                        bool diCodice = false;
                        for (const CampoCodice& k : f.campiCodiceModulo()) diCodice = diCodice || k.combo == l;
                        if (diCodice) continue;
                        std::vector<int> voci;
                        for (int i = 0; i < l->listCount() && voci.size() < 3; ++i)
                            if (!l->list(i).trimmed().isEmpty()) voci.push_back(i);
                        if (voci.empty()) continue;
                        if (variante == 0) giriBase_ = std::max(giriBase_, static_cast<int>(voci.size()));
                        altreScelte_ = std::max(altreScelte_, static_cast<int>(voci.size()));
                        const int i = voci[membroDelGiro(variante, voci.size(), {})];
                        passo = QStringLiteral("choosing \"%1\" in %2").arg(l->list(i), QString::fromStdString(nome));
                        if (l->listIndex() != i && !uitest::chooseByKeys(l, i))
                            ADD_FAILURE() << "could not choose \"" << l->list(i).toStdString() << "\" in " << nome;
                    }
                std::set<ui::TextBox*> scritte;
                for (auto& [nome, t] : caselle) {
                    if (legati.count(t) || !scritte.insert(t).second || !scrivibile(*t)) continue;
                    bool codiceDiGriglia = false, codice = false;
                    for (const CampoCodice& k : f.campiCodiceModulo())
                        if (k.codice == t) {
                            codice = true;
                            codiceDiGriglia = k.griglia >= 0;
                        }
                    if (!codice || codiceDiGriglia != (griglia >= 0)) continue;
                    const QString valore = codiceDellElenco(*t, t->maxLength() > 0 ? t->maxLength() : 60);
                    if (valore.isEmpty()) continue;
                    passo = QStringLiteral("setting the code box %1 to \"%2\"").arg(QString::fromStdString(nome), valore);
                    imposta(*t, valore);
                }
            }
            prendiOpzioni(false);
            for (size_t i : indici)
                if (!interruttore(controllo(f, voci[i].campo->ctl))) scriviVoce(i);
            prendiOpzioni(true);
            // A field a later one of its group opened (a code that asks for
            // more): typed now.
            for (size_t i : indici) {
                Voce& v = voci[i];
                ui::Control* c = controllo(f, v.campo->ctl);
                const bool mostrata = c && c->widget() && c->widget()->isVisible();
                if ((!v.chiuso && !(v.nascosto && v.impostato.isEmpty() && mostrata)) || !c || !scrivibile(*c)) continue;
                v.chiuso = false;
                v.nascosto = false;
                aperti_.insert(coordinata(v));
                v.impostato = valorePer(*v.riquadro, *v.campo, *c, ++n);
                passo = QStringLiteral("setting %1 to \"%2\"").arg(QString::fromStdString(v.campo->ctl), v.impostato);
                if (!imposta(*c, v.impostato)) v.impostato.clear();
            }
            // The last box left.
            if (f.cmd_Salva->isVisible()) uitest::focus(f.cmd_Salva);
            for (size_t i : indici)
                if (ui::Control* c = controllo(f, voci[i].campo->ctl)) {
                    voci[i].mostrato = mostrato(*c);
                    voci[i].daSalvare = comeDato(*c, *voci[i].campo, voci[i].mostrato, voci[i].impostato);
                }
            // A value the window emptied when a box was ticked or an option
            // taken after it: the next road leaves them.
            for (size_t i : indici) {
                const Voce& v = voci[i];
                if (v.impostato.isEmpty() || (!v.mostrato.isEmpty() && v.mostrato != QLatin1String("0"))) continue;
                bool dopo = false;
                for (size_t j : indici) {
                    if (j == i) dopo = true;
                    else if (dopo && voci[j].riquadro == v.riquadro && !voci[j].impostato.isEmpty() && !inScelta.count(j) &&
                             interruttore(controllo(f, voci[j].campo->ctl)))
                        lasciare.insert(coordinata(voci[j]));
                }
            }
            if (griglia >= 0) {
                const QString condizione = f.pannelliGriglia().at(static_cast<size_t>(griglia)).condizione;
                for (size_t i : indici) voci[i].condizione = condizione;
            }
            passo = QStringLiteral("confirming the row of grid %1").arg(griglia);
            if (griglia >= 0) f.SalvaRiga(griglia);
        }
        // One more road while there are boxes and options to leave.
        const size_t prima = lasciati_.size();
        lasciati_.insert(lasciare.begin(), lasciare.end());
        if (lasciati_.size() > prima && variante + 1 >= varianti()) giriExtra_.push_back({});
        passo = QStringLiteral("saving");
        // "&Applica" (a grid's question may have saved the window already).
        if (f.cmd_Salva->enabled()) f.cmd_Salva->click();
        EXPECT_FALSE(f.datiModificati) << "saved";
        passo = QStringLiteral("closing");
        f.cmd_Chiudi->click();
        passo.clear();
        for (Voce& v : voci) v.salvato = salvato(db(), *v.campo, idModulo_, v.condizione);
        return voci;
    }

    // The column that links a table's rows to the form's row: the form's
    // key in its own table, the program's link column in a child table.
    QString legameDi(const QString& tabella) {
        const Catalogo c = catalogo(QString::fromStdString(tabella_->codice));
        if (tabella.compare(c.tabella, Qt::CaseInsensitive) == 0) return c.chiave;
        return commonDB::LeggiNomeID(globali().dbZelvo, tabella, QString::fromStdString(tabella_->codice), false);
    }

    // The column of the field in its row of the form (the first row of a
    // child table).
    QString salvato(dao::Database& d, const campi::Campo& c, long idModulo, const QString& condizione) {
        const QString tabella = QString::fromStdString(c.tabella);
        const QString colonna = QString::fromStdString(c.colonna);
        const QString legame = legameDi(tabella);
        // The row the user added: the last of the form's rows (the summary's
        // documents follow the data file and the cover sheet).
        const bool interno = infoColonna(d, tabella, QStringLiteral("IDInterno")).tipo != 0;
        const QString sql = QStringLiteral("SELECT [") + colonna + QStringLiteral("] FROM ") + tabella + QStringLiteral(" WHERE ") +
                            legame + QStringLiteral(" = ?") + (condizione.isEmpty() ? QString() : QStringLiteral(" AND (") + condizione + QLatin1Char(')')) +
                            (interno ? QStringLiteral(" ORDER BY IDInterno DESC") : QString());
        try {
            return primo(d, sql, {vb::Variant(idModulo)});
        } catch (const std::exception& e) {
            ADD_FAILURE() << sql.toStdString() << ": " << e.what();
            return QString();
        }
    }

    // What the window opened on a form row shows in each field's control
    // (a grid's detail showing its first row).
    std::vector<QString> mostra(long idPratica, long idModulo, const std::vector<Voce>& voci) {
        std::vector<QString> out;
        const int tipo = tipoDelModulo(idPratica, idModulo);
        FormModulo* w = apri(idPratica, idModulo);
        if (!w) return out;
        int aperta = -1;
        for (const Voce& v : voci) {
            // The control that shows the field, and the grid whose detail
            // binds it: a control of another panel only with the grid of the
            // same rows.
            ui::Control* c = nullptr;
            int griglia = -1;
            QString mancante;
            for (const Candidato& k : controlliPerTipo(v, tipo)) {
                ui::Control* ctl = controllo(*w, k.ctl);
                if (!ctl && !k.altro) mancante = QStringLiteral("(no control %1)").arg(QString::fromStdString(k.ctl));
                if (!ctl) continue;
                int g = -1;
                for (size_t i = 0; v.griglia >= 0 && i < w->pannelliGriglia().size(); ++i)
                    for (const InfoControl& info : w->pannelliGriglia()[i].infoControl)
                        if (info.controllo == ctl) g = static_cast<int>(i);
                if (k.altro && v.griglia >= 0 && (g < 0 || w->pannelliGriglia()[static_cast<size_t>(g)].condizione != v.condizione))
                    continue;
                c = ctl;
                griglia = g;
                break;
            }
            if (!c) {
                out.push_back(mancante.isEmpty() ? kNonMostrato : mancante);
                continue;
            }
            if (griglia >= 0 && griglia != aperta) {
                const PannelloGriglia& p = w->pannelliGriglia().at(static_cast<size_t>(griglia));
                if (p.griglia->rows() > 1 && p.griglia->row() != 1) p.griglia->setRow(1);
                w->SelezionaRiga(griglia);
                aperta = griglia;
            }
            out.push_back(mostrato(*c));
        }
        w->cmd_Chiudi->click();
        return out;
    }

    // Validates the filing and writes its data file in export form into the
    // folder (a path on drive C ending in "\"): the file's path on disk.
    QString scrivi(long id, const QString& cartella) {
        auto pratica = std::make_shared<newZelvoDll3::Pratica>();
        pratica->Init(globali().dbZelvo, vb::Variant(static_cast<int32_t>(id)));
        pratica->setSequenzaEnti(QStringLiteral("R"));
        globali().idPraticaCorrente = id;
        esito_ = Validazione::ValidazionePratica(globali().dbZelvo, pratica,
                                                 terreno->programma->path(QStringLiteral("EsitiValidazione")), false, nullptr);
        // What the run found wrong: each leaf of the report marked invalid,
        // by its form.
        errori_.clear();
        if (!esito_ || (esito_->Esito() != newZelvoDll3::OK && esito_->Esito() != newZelvoDll3::AVVISI)) {
            xml::Document rapporto;
            EXPECT_TRUE(rapporto.load(terreno->programma->path(QStringLiteral("EsitiValidazione/")) + pratica->CodiceZelvo() +
                                      QStringLiteral(".xml")));
            for (const xml::Node& n : rapporto.documentElement().selectNodes(QStringLiteral("//*[@valido='0']"))) {
                if (!n.selectSingleNode(QStringLiteral(".//*[@valido='0']")).isNull()) continue;
                const xml::Node modulo = n.selectSingleNode(QStringLiteral("ancestor-or-self::modulo"));
                errori_.insert(modulo.isNull() ? QString() : modulo.getAttribute(QStringLiteral("codice")), n.xml());
            }
        }
        Validazione::stato() = Validazione::StatoValidazione();
        QDir().mkpath(win::resolvePath(cartella));
        QString rea;
        EXPECT_TRUE(XmlPratica::CreaXml(pratica, cartella, QStringLiteral("RM"), rea, DatiDistinta(), false, false, false, false));
        return win::resolvePath(cartella + pratica->CodiceZelvo() + QStringLiteral(".U3T.XML"));
    }

    // The text the data file holds for a saved value.
    QString codificato(const campi::Campo& c, const QString& salvato) {
        if (salvato.isEmpty()) return QString();
        const InfoColonna col = infoColonna(db(), QString::fromStdString(c.tabella), QString::fromStdString(c.colonna));
        if (c.scelta) return salvato == QLatin1String("True") ? QStringLiteral("X") : QString();
        if (col.tipo == dao::dbBoolean) return salvato == QLatin1String("True") ? QStringLiteral("S") : QStringLiteral("N");
        if (col.tipo == dao::dbDate) return QDate::fromString(salvato, QStringLiteral("dd/MM/yyyy")).toString(QStringLiteral("ddMMyyyy"));
        // The pieces of the file joined by a blank (a line longer than a
        // piece is cut at a blank, each line of a memo is a piece of its own).
        QString t = salvato;
        t.replace(QLatin1Char('\r'), QLatin1Char(' ')).remove(QLatin1Char('\n'));
        // A document's file, by its name, which the summary keeps in capitals.
        if (tabella_->codice == "O" && c.z == 10) t = win::fileName(t).toUpper();
        const bool maiuscole = c.controllo.find("ampoIMF") == std::string::npos && c.controllo.find("ampoEUID") == std::string::npos;
        return maiuscole ? t.toUpper() : t;
    }

    // The key columns of a table (its primary key and its links to the form).
    static bool chiaveOLegame(const QString& colonna) {
        return colonna.startsWith(QStringLiteral("ID"), Qt::CaseInsensitive) &&
               (colonna.contains(QStringLiteral("MODULO"), Qt::CaseInsensitive) || colonna.size() <= 12);
    }

    // The tables that hold the rows of a form of the case: its own table and
    // every table linked to its row by the key column the writer selects by.
    struct Legame {
        QString tabella, colonna, chiave;
    };
    std::vector<Legame> tabelleDelModulo() {
        std::vector<Legame> out;
        const Catalogo c = catalogo(QString::fromStdString(tabella_->codice));
        dao::TableDefs& defs = db().tableDefs();
        for (int i = 0; i < defs.count(); ++i) {
            dao::TableDefPtr t = defs[i];
            if (t->attributes() & dao::dbSystemObject) continue;
            const QString nome = t->name();
            const QString legame = legameDi(nome);
            if (t->fields().indexOf(legame) < 0) continue;
            const QString chiave = commonDB::LeggiChiavePrimaria(globali().dbZelvo, nome);
            // Only the tables linked to this form's key (the map names a
            // fixed link for the tables of other forms, and for a table of
            // its own form its own key).
            const auto piega = [](QString n) { return n.remove(QLatin1Char('_')).toUpper(); };
            const bool delModulo = piega(legame) == piega(c.chiave) ||
                                   (c.chiave == QLatin1String("idINTS") && legame == QLatin1String("IDMODULO_INTS"));
            if (!delModulo || (legame != c.chiave && chiave.compare(legame, Qt::CaseInsensitive) == 0)) continue;
            out.push_back({nome, legame, chiave});
        }
        return out;
    }

    // The rows of a table for the form row k of db, each column by name, in
    // the order of their key.
    using Riga = std::vector<std::pair<QString, vb::Variant>>;
    static std::vector<Riga> righeDi(dao::Database& d, const Legame& l, long k) {
        std::vector<Riga> out;
        auto rs = d.openRecordset(QStringLiteral("SELECT * FROM ") + l.tabella + QStringLiteral(" WHERE ") + l.colonna +
                                      QStringLiteral(" = ?") + (l.chiave.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + l.chiave),
                                  {vb::Variant(k)}, dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext()) {
            Riga r;
            for (int i = 0; i < rs->fields().count(); ++i) r.emplace_back(rs->fields(i).name(), rs->fields(i).value());
            out.push_back(r);
        }
        return out;
    }

    // A column that holds a key: the rows' own, their link to the form, or a
    // link to another row, which the import numbers anew.
    static bool colonnaChiave(const QString& nome, const vb::Variant& v, const Legame& l) {
        if (nome.compare(l.colonna, Qt::CaseInsensitive) == 0 || nome.compare(l.chiave, Qt::CaseInsensitive) == 0) return true;
        const bool intero = v.varType() == vb::VarType::Long || v.varType() == vb::VarType::Integer;
        return nome.startsWith(QStringLiteral("ID"), Qt::CaseInsensitive) && (intero || v.isNull());
    }

public:
    void strada(int variante);

protected:
    std::unique_ptr<GlobaliDiProva> g;
    std::unique_ptr<ui::MdiForm> principale;
    // The roads of the case (one per member of the largest choice), the
    // fields the window binds and those typed and kept on one of them.
    // The roads of the case: one for each member of its largest choice
    // (the k-th member of every choice on the k-th road), then one for each
    // member taken that did not hold (an option a choice of another frame
    // closed: taken again with the first member of every other choice), and
    // one more while there are boxes to leave.
    struct GiroExtra {
        std::optional<Coordinata> forzato;  // the member taken again
        int altre = 0;                      // the entry taken of the lists and frames that bind no field
    };
    int giriBase_ = 1;
    int altreScelte_ = 1;  // the members of the largest list or frame that binds no field
    std::vector<GiroExtra> giriExtra_;
    std::set<std::pair<Coordinata, int>> ritentati_;
    int varianti() const { return giriBase_ + static_cast<int>(giriExtra_.size()); }
    // The member a choice takes on a road: given its members' coordinates, a
    // choice among fields; without, a list or frame that binds no field.
    size_t membroDelGiro(int variante, size_t quanti, const std::function<Coordinata(size_t)>& coordinata) const {
        if (variante < giriBase_) return static_cast<size_t>(variante) % quanti;
        const GiroExtra& g = giriExtra_.at(static_cast<size_t>(variante - giriBase_));
        if (!coordinata) return static_cast<size_t>(g.altre) % quanti;
        for (size_t k = 0; g.forzato && k < quanti; ++k)
            if (coordinata(k) == *g.forzato) return k;
        return 0;
    }
    // The road a member taken that did not hold gets next: with the next
    // entry of the lists and frames.
    void ritenta(const Coordinata& k, int variante) {
        int altre = 0;
        if (variante >= giriBase_) {
            const GiroExtra& g = giriExtra_.at(static_cast<size_t>(variante - giriBase_));
            if (g.forzato == k) altre = g.altre + 1;
        }
        if (altre < altreScelte_ && ritentati_.insert({k, altre}).second) giriExtra_.push_back({k, altre});
    }
    std::set<Coordinata> legati_, battuti_;
    // The fields whose tab the window does not show; the options and boxes
    // it hides, and those it shows, on some road.
    std::set<Coordinata> nascostiDallaScheda_, chiusi_, opzioniNascoste_, opzioniMostrate_;
    std::set<Coordinata> riempiti_;  // the fields the window fills itself
    // The fields with a control that the window does not bind, and those the
    // table says it does not bind that it binds.
    std::set<Coordinata> nonLegati_, assentiLegati_;
    // The fields a user could type on some road.
    std::set<Coordinata> aperti_;
    const QString statoEUID_ = QStringLiteral("CY");  // the state of the EUIDs typed
    // The boxes and options a road leaves unticked: ticked on an earlier
    // road, they closed or emptied fields of their panel.
    std::set<Coordinata> lasciati_;
    const campi::Modulo* tabella_ = nullptr;
    campi::Modulo vista_;
    const std::vector<campi::Riquadro>* riquadri_ = nullptr;
    const FormModulo* finestra_ = nullptr;  // the window being filled
    int variante_ = 0;                      // the road it is filled on
    long idPratica_ = 0;
    long idModulo_ = 0;
    QString codice_;
    QString ospite_;
    newZelvoDll3::EsitoPtr esito_;
    // The invalid leaves of the last validation's report, by form code.
    QMultiMap<QString, QString> errori_;
};

void StradaModuli::strada(int variante) {
    const QString x = QString::fromStdString(tabella_->codice);
    // Each road starts from the first database.
    globali().dbZelvo = terreno->origine->handle();
    creaPratica();
    if (HasFatalFailure()) return;
    FormModulo* f = apri(idPratica_, idModulo_);
    ASSERT_NE(f, nullptr);
    const std::vector<Voce> voci = compila(*f, variante);
    // The values typed that are on the window and in their columns once saved.
    for (const Voce& v : voci) {
        const Coordinata k{v.riquadro->y, v.campo->z};
        legati_.insert(k);
        // (A hidden box shows nothing of its own.)
        const bool mostrato = v.nascosto || (!v.mostrato.isEmpty() && v.mostrato != QLatin1String("0"));
        const bool salvato = !v.salvato.isEmpty() && v.salvato != QLatin1String("False") && v.salvato != QLatin1String("0");
        // What the window fills itself (a count, a total, a path) travels as
        // what is typed does.
        if ((riempitoDallaFinestra(*v.campo) || v.chiuso || v.nascosto) && salvato) battuti_.insert(k);
        if (riempitoDallaFinestra(*v.campo) && salvato) riempiti_.insert(k);
        // (A value the window leaves out where it does not apply, or empties
        // when a later choice closes it, another road keeps.)
        if (!v.impostato.isEmpty() && mostrato && salvato) battuti_.insert(k);
        // A member of a choice taken that did not hold: once more on a road
        // of its own.
        else if (v.scelto && !battuti_.count(k)) ritenta(k, variante);
    }
    const std::vector<QString> mostratiPrima = mostra(idPratica_, idModulo_, voci);
    // What the window fills itself (on saving, from another action of the
    // user) is what it shows once opened again; so is a hidden box, which
    // the user sees through the options and boxes that fill it. (Opened
    // again, a grid shows its first row: a row's are those shown once typed.)
    std::vector<Voce> vociFinali = voci;
    for (size_t i = 0; i < vociFinali.size() && i < mostratiPrima.size(); ++i)
        if ((vociFinali[i].campo->fuori == "finestra" || vociFinali[i].nascosto) && mostratiPrima[i] != kNonMostrato &&
            vociFinali[i].griglia < 0 && vociFinali[i].riquadro->tipo != 'T')
            vociFinali[i].daSalvare = mostratiPrima[i];

    // Validated, written, converted and checked.
    const QString cartella = cartellaDati();
    const QString andata = scrivi(idPratica_, cartella);
    // What the checks find wrong (values made up to fit their columns, not
    // the register's rules; the host form as the wizard left it).
    const QMultiMap<QString, QString> erroriPrima = errori_;
    const QByteArray primoFile = leggi(andata);
    ASSERT_FALSE(primoFile.isEmpty()) << "no data file";
    const std::string dati = win::resolvePath(cartella.chopped(1)).toStdString();
    const std::string lib = cartellaProgramma().toStdString() + "/LIB";
    const std::string nome = codice_.toStdString();
    ASSERT_EQ(supporto::esegui(lib + "/tagflat", {andata.toStdString(), dati + "/" + nome + ".txt"}, dati).stato, 0);
    ASSERT_EQ(supporto::esegui(lib + "/recmaker", {dati + "/" + nome + ".txt", dati + "/" + nome + ".U3T"}, dati).stato, 0);
    char messaggio[256] = {};
    const int verifica = DoCheckU3TFile((dati + "/" + nome + ".U3T").c_str(), messaggio, 255);
    EXPECT_TRUE(verifica == 0 || verifica == -7) << verifica << " " << messaggio;

    // Every value at its coordinate: what the window showed once typed, as
    // the data file encodes it; of a repeated panel, the row the road added,
    // with its own values.
    const std::map<QString, std::vector<RigaNelFile>> nelFile = righeNelFile(andata);
    std::map<std::pair<int, int>, std::vector<const Voce*>> righeAggiunte;
    for (const Voce& v : vociFinali) {
        if (!v.campo->esportato) continue;
        const QString atteso = codificato(*v.campo, v.daSalvare);
        const QString dove = x + QLatin1Char('|') + QString::number(v.riquadro->y) + QLatin1Char('|') + QString::number(v.campo->z) +
                             QStringLiteral(" (") + QString::fromStdString(v.campo->tabella) + QLatin1Char('.') +
                             QString::fromStdString(v.campo->colonna) + QStringLiteral(", ") + QString::fromStdString(v.campo->ctl) +
                             QStringLiteral("): typed \"") + v.impostato + QStringLiteral("\", shown \"") + v.mostrato +
                             QStringLiteral("\"");
        if (v.griglia >= 0 || v.riquadro->tipo == 'T') {
            righeAggiunte[{v.riquadro->y, v.griglia}].push_back(&v);
            continue;
        }
        // The window keeps what it showed.
        const QString tenuto = codificato(*v.campo, v.salvato);
        EXPECT_EQ(tenuto.toStdString(), atteso.toStdString()) << dove.toStdString() << ", saved \"" << v.salvato.toStdString() << "\"";
        QString scritto;
        if (const auto r = nelFile.find(x + QLatin1Char('|') + QString::number(v.riquadro->y)); r != nelFile.end())
            for (const RigaNelFile& riga : r->second)
                if (const auto c = riga.find(v.campo->z); c != riga.end()) scritto = c->second.join(QLatin1Char(' '));
        EXPECT_EQ(scritto.toStdString(), atteso.toStdString()) << dove.toStdString() << ", written \"" << scritto.toStdString() << "\"";
    }
    for (auto& aggiunta : righeAggiunte) {
        const auto& gruppo = aggiunta.first;
        auto& campi = aggiunta.second;
        const auto r = nelFile.find(x + QLatin1Char('|') + QString::number(gruppo.first));
        const std::vector<RigaNelFile> righe = r == nelFile.end() ? std::vector<RigaNelFile>() : r->second;
        // (What the window fills in a row itself is compared once imported.)
        std::erase_if(campi, [](const Voce* v) { return riempitoDallaFinestra(*v->campo); });
        const auto uguale = [&](const RigaNelFile& riga) {
            for (const Voce* v : campi) {
                const auto c = riga.find(v->campo->z);
                if ((c == riga.end() ? QString() : c->second.join(QLatin1Char(' '))) != codificato(*v->campo, v->daSalvare)) return false;
            }
            return true;
        };
        // (A grid the road gave no value adds no row.)
        if (std::all_of(campi.begin(), campi.end(), [&](const Voce* v) { return codificato(*v->campo, v->daSalvare).isEmpty(); }))
            continue;
        if (std::any_of(righe.begin(), righe.end(), uguale)) continue;
        QString attesa, scritte;
        for (const Voce* v : campi)
            attesa += QStringLiteral(" %1=\"%2\"").arg(v->campo->z).arg(codificato(*v->campo, v->daSalvare));
        for (const RigaNelFile& riga : righe) {
            scritte += QStringLiteral("\n   ");
            for (const auto& [z, testi] : riga) scritte += QStringLiteral(" %1=\"%2\"").arg(z).arg(testi.join(QLatin1Char(' ')));
        }
        ADD_FAILURE() << "panel " << x.toStdString() << "|" << gruppo.first << ", the row added to grid " << gruppo.second
                      << ": typed" << attesa.toStdString() << "; rows written:" << scritte.toStdString();
    }

    // Imported into the second database, as the import window imports it (the
    // legal form the file gives).
    xml::Document d;
    ASSERT_TRUE(d.load(andata));
    QString forma = d.documentElement().selectSingleNode(QStringLiteral("RECORD_DATI")).getAttribute(QStringLiteral("NATGIU"));
    if (forma == QLatin1String("DI")) forma.clear();
    const std::vector<Legame> tabelle = tabelleDelModulo();
    globali().dbZelvo = terreno->destinazione->handle();
    Ventrapo3::Pratica importazione;
    importazione.setSchema(terreno->programma->path(QStringLiteral("LIB/u3t.xsd")));
    importazione.setFormaGiuridica(forma);
    // A filing whose base form is CF is the sibling edition's to import.
    const long id = importazione.Importa(globali().dbZelvo, terreno->programma->path(), andata,
                                         ospite_ == QLatin1String("E") ? QStringLiteral("Pirel") : QString());
    if (ospite_ == QLatin1String("1") || ospite_ == QLatin1String("3") || ospite_ == QLatin1String("T")) {
        // A filing of I1, I2 or TA is the other platform's.
        EXPECT_LT(id, 1);
        EXPECT_TRUE(importazione.messaggioErrore().contains(QStringLiteral("piattaforma Tolmar")))
            << importazione.messaggioErrore().toStdString();
        return;
    }
    if (ospite_ == QLatin1String("F")) {
        // A filing that starts with a secondary office is refused.
        EXPECT_LT(id, 1);
        EXPECT_TRUE(importazione.messaggioErrore().contains(QStringLiteral("non può gestire pratiche con modulo base SE")))
            << importazione.messaggioErrore().toStdString();
        return;
    }
    ASSERT_GE(id, 1) << importazione.messaggioErrore().toStdString() << "\n" << importazione.Log().toStdString();
    EXPECT_EQ(importazione.codiceZelvo(), codice_);
    GestioneRiquadri::CreaListaRiquadriPratica(id, QStringLiteral("I"));
    const long idImportato = valore(QStringLiteral("SELECT IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = ?"),
                                    {vb::Variant(id), x})
                                 .toLong();
    ASSERT_GT(idImportato, 0);
    // The kind travels too: it decides the window and the panels the form
    // has. An INT S (0 from the wizard) has no kind the import knows: -1; an
    // INT P whose filing does not start with an INT P comes in as the single
    // page, kind 0, whatever kind its panel 85 declares, as does one that
    // starts its filing.
    int tipoAtteso = GetParam().tipo;
    if (GetParam().guida == "S") tipoAtteso = -1;
    else if (GetParam().guida == "P") tipoAtteso = 0;
    EXPECT_EQ(tipoDelModulo(id, idImportato), tipoAtteso);

    // Every value back in its column: the rows of the form and of its child
    // tables the same but for their keys and the columns the form keeps to
    // itself.
    for (const Legame& l : tabelle) {
        std::vector<Riga> prima = righeDi(*terreno->origine->handle(), l, idModulo_);
        std::vector<Riga> dopo = righeDi(db(), l, idImportato);
        // A table the form keeps to itself whole: no window of the form fills it.
        if (const campi::Locale* tutta = campi::locale(*tabella_, l.tabella.toStdString(), "*")) {
            EXPECT_TRUE(prima.empty()) << l.tabella.toStdString() << " is kept in the program (\"" << tutta->motivo
                                       << "\"), but the window wrote " << prima.size() << " rows there, which the data file does not carry";
            continue;
        }
        // The rows in the order of what they hold (the file gives a table's
        // rows panel by panel, the windows in the order they were added).
        const auto chiaveRiga = [&](const Riga& r) {
            QString t;
            for (const auto& [nome, v] : r)
                if (!colonnaChiave(nome, v, l) && !campi::locale(*tabella_, l.tabella.toStdString(), nome.toStdString()))
                    t += confrontabile(l.tabella, nome, testoDi(v)) + QLatin1Char('\x1f');
            return t;
        };
        const auto ordina = [&](std::vector<Riga>& righe) {
            std::stable_sort(righe.begin(), righe.end(), [&](const Riga& a, const Riga& b) { return chiaveRiga(a) < chiaveRiga(b); });
        };
        ordina(prima);
        ordina(dopo);
        EXPECT_EQ(dopo.size(), prima.size()) << "rows of " << l.tabella.toStdString();
        for (size_t i = 0; i < std::min(prima.size(), dopo.size()); ++i)
            for (size_t k = 0; k < prima[i].size(); ++k) {
                const auto& [nome, v] = prima[i][k];
                if (colonnaChiave(nome, v, l)) continue;
                const QString a = confrontabile(l.tabella, nome, testoDi(v)),
                              b = confrontabile(l.tabella, nome, testoDi(dopo[i][k].second));
                const bool locale = campi::locale(*tabella_, l.tabella.toStdString(), nome.toStdString()) != nullptr;
                if (locale) {
                    EXPECT_FALSE(a == b && !a.isEmpty() && a != QLatin1String("False") && a != QLatin1String("0"))
                        << l.tabella.toStdString() << "." << nome.toStdString() << " is kept local but came back";
                    continue;
                }
                EXPECT_EQ(b.toStdString(), a.toStdString()) << l.tabella.toStdString() << "." << nome.toStdString();
            }
    }

    // The window opened on the imported filing shows what it shows on the
    // filing that was typed. (The single page an INT P under another form
    // comes back as shows the columns it has in common with the window it was
    // typed in by its own choices: there, what it shows is compared.)
    const std::vector<QString> dopo = mostra(id, idImportato, voci);
    ASSERT_EQ(dopo.size(), mostratiPrima.size());
    const bool altraFinestra = finestraDelTipo(tipoDelModulo(id, idImportato)) != finestraDelTipo(GetParam().tipo);
    for (size_t i = 0; i < voci.size(); ++i) {
        const Voce& v = voci[i];
        if (campi::locale(*tabella_, v.campo->tabella, v.campo->colonna) || dopo[i] == kNonMostrato) continue;
        if (altraFinestra && (dopo[i].isEmpty() || dopo[i] == QLatin1String("0"))) continue;
        const QString t = QString::fromStdString(v.campo->tabella), k = QString::fromStdString(v.campo->colonna);
        EXPECT_EQ(confrontabile(t, k, dopo[i]).toStdString(), confrontabile(t, k, mostratiPrima[i]).toStdString())
            << v.campo->ctl << " on the imported filing";
    }

    // Its data file is the same file.
    const QByteArray ritorno = leggi(scrivi(id, QStringLiteral("C:\\R%1\\").arg(idPratica_)));
    // The imported filing is valid where the typed one was, with no panel
    // unticked: no error it did not have.
    for (auto e = errori_.cbegin(); e != errori_.cend(); ++e)
        EXPECT_TRUE(erroriPrima.contains(e.key(), e.value()))
            << "form " << e.key().toStdString() << " once imported: " << e.value().toStdString();
    EXPECT_EQ(QString::fromLatin1(ritorno).toStdString(), QString::fromLatin1(primoFile).toStdString());
}

TEST_P(StradaModuli, WhatIsTypedReachesTheDataFileAndComesBack) {
    // One road for each choice of the form's windows: the first member of
    // every choice, then the second, ... until each member was taken once.
    for (int variante = 0; variante < varianti(); ++variante) {
        SCOPED_TRACE("choice " + std::to_string(variante));
        strada(variante);
        if (HasFatalFailure()) return;
    }
    // Every field the window binds was typed, kept and carried on some road.
    // (Panel A of a form under another is the base form's: its window does
    // not show that tab, and the form's road as a base form types it.)
    // An option or box the window of this kind never shows is not offered
    // there.
    // What the window fills itself (the counts of the INT S trees, which
    // its partners' wizards fill) is compared with the rows, not typed.
    const auto campoDi = [this](const Coordinata& k) -> const campi::Campo* {
        for (const campi::Riquadro& r : *riquadri_)
            for (const campi::Campo& c : r.campi)
                if (r.y == k.first && c.z == k.second) return &c;
        return nullptr;
    };
    const auto nome = [&](const Coordinata& k) {
        const campi::Campo* c = campoDi(k);
        return std::to_string(k.first) + "-" + std::to_string(k.second) + " (" + (c ? c->tabella + "." + c->colonna + ", " + c->ctl : "") + ")";
    };
    for (const Coordinata& k : nonLegati_)
        ADD_FAILURE() << nome(k) << ": the window does not bind its control (the field table's fuori= says why, when it may not)";
    for (const Coordinata& k : assentiLegati_)
        ADD_FAILURE() << nome(k) << ": the field table says the window does not bind its control (fuori=assente), but it does";
    for (const Coordinata& k : legati_) {
        const campi::Campo* c = campoDi(k);
        // A control said closed, or filled by a wizard, is never open to the user.
        if (c && (c->fuori == "chiuso" || c->fuori == "procedura")) {
            EXPECT_FALSE(aperti_.count(k)) << nome(k) << " is said not to be typed (fuori=" << c->fuori << ": " << c->fuoriMotivo
                                           << "), but a user can type it";
            continue;
        }
        // (A field the filing's legal form forbids is not offered.)
        if (c && vietatoAllaForma(*c)) continue;
        // (Panel A of a form under another is the base form's: its tab is
        // hidden, or shown with the panel closed when every panel of the form
        // is to compile.)
        EXPECT_TRUE(battuti_.count(k) ||
                    (!GetParam().base && k.first == 65 && (nascostiDallaScheda_.count(k) || chiusi_.count(k))) ||
                    (opzioniNascoste_.count(k) && !opzioniMostrate_.count(k)) || riempiti_.count(k))
            << nome(k) << " was never typed through the window";
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogo, StradaModuli, ::testing::ValuesIn(casi()), nomeCaso);

// The sample filing the kit ships, imported as the import window imports it
// and validated as it comes: a valid filing, no panel to untick.
class CampioneDelKit : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        programma_.copyFromInstall(QStringLiteral("LIB/u3t.xsd"));
        programma_.copyFromInstall(QStringLiteral("sdk/esempio-S1.U3T.XML"));
        g_ = std::make_unique<GlobaliDiProva>();
        Globali& v = globali();
        v.percorsoProgramma = programma_.path();
        v.idPostazione = QStringLiteral("PROVA");
        v.versioneU3T = QStringLiteral("650");
        v.cfgProvincia = QStringLiteral("RM");
        v.cfgValidazioneImmediata = QStringLiteral("N");
        v.dbZelvo = base_.handle();
        Validazione::installaPuntiDiIngresso();
    }
    void TearDown() override {
        Validazione::stato() = Validazione::StatoValidazione();
        globali().dbZelvo.reset();
        g_.reset();
        UiTest::TearDown();
    }
    testsupport::ScratchProgramFolder programma_;
    support::FreshDatabase base_{support::FreshDatabase::installedSchema()};
    std::unique_ptr<GlobaliDiProva> g_;
};

TEST_F(CampioneDelKit, ImportatoEValidoCosiComE) {
    Ventrapo3::Pratica importazione;
    importazione.setSchema(programma_.path(QStringLiteral("LIB/u3t.xsd")));
    const long id = importazione.Importa(globali().dbZelvo, programma_.path(), programma_.path(QStringLiteral("sdk/esempio-S1.U3T.XML")));
    ASSERT_GE(id, 1) << importazione.messaggioErrore().toStdString();
    GestioneRiquadri::CreaListaRiquadriPratica(id, QStringLiteral("I"));
    auto pratica = std::make_shared<newZelvoDll3::Pratica>();
    pratica->Init(globali().dbZelvo, vb::Variant(static_cast<int32_t>(id)));
    globali().idPraticaCorrente = id;
    const newZelvoDll3::EsitoPtr esito =
        Validazione::ValidazionePratica(globali().dbZelvo, pratica, programma_.path(QStringLiteral("EsitiValidazione")), false, nullptr);
    QString errori;
    xml::Document rapporto;
    if (rapporto.load(programma_.path(QStringLiteral("EsitiValidazione/")) + pratica->CodiceZelvo() + QStringLiteral(".xml")))
        for (const xml::Node& n : rapporto.documentElement().selectNodes(QStringLiteral("//*[@valido='0']")))
            if (n.selectSingleNode(QStringLiteral(".//*[@valido='0']")).isNull()) errori += n.xml() + QLatin1Char('\n');
    ASSERT_NE(esito, nullptr);
    EXPECT_TRUE(esito->Esito() == newZelvoDll3::OK || esito->Esito() == newZelvoDll3::AVVISI) << errori.toStdString();
    // The panels the sample fills are the filing's, to be looked at; the
    // others are not to compile, and the user may tick them at once.
    EXPECT_EQ(primo(globali().dbZelvo.operator*(), QStringLiteral("SELECT COUNT(*) FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND CodiceModulo = '2' AND "
                                    "daCompilare = True AND IDRiquadro IN (1, 3, 4, 5, 8, 10, 66)"), {vb::Variant(id)}), QStringLiteral("7"));
    EXPECT_EQ(primo(globali().dbZelvo.operator*(), QStringLiteral("SELECT COUNT(*) FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND CodiceModulo = '2' AND "
                                    "daCompilare = True AND IDRiquadro IN (2, 6, 7, 9)"), {vb::Variant(id)}), QStringLiteral("0"));
    EXPECT_EQ(primo(globali().dbZelvo.operator*(), QStringLiteral("SELECT COUNT(*) FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND Esaminato = daCompilare"), {vb::Variant(id)}),
              QStringLiteral("0"));
}

}  // namespace
