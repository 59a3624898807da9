// The module state of the validation, the run's context and the helpers the
// engine's modules share.

#include "desktop/validation/Validazione.h"

#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "platform/ui/Bars.h"
#include "platform/ui/Containers.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace Validazione {

namespace {

Contesto* contestoAttuale = nullptr;

// The context outside any run: the program's database and current filing,
// silent; rebuilt when either changes.
std::unique_ptr<Contesto>& contestoDiRiserva() {
    static std::unique_ptr<Contesto> riserva;
    return riserva;
}

QString testoColonna(dao::Recordset& rs, int indice) {
    return indice < 0 ? QString() : rs.fields(indice).value().toText();
}
long numeroColonna(dao::Recordset& rs, int indice) {
    if (indice < 0) return 0;
    const vb::Variant v = rs.fields(indice).value();
    return v.isNull() || v.isEmpty() ? 0 : v.toLong();
}

}  // namespace

StatoValidazione& stato() {
    static StatoValidazione s;
    return s;
}

Contesto::Contesto(dao::DatabasePtr db_, long id, bool completa, bool mostra)
    : db(std::move(db_)), idPratica(id), mostraMessaggi(mostra) {
    stato().validazioneCompleta = completa;
    leggiFormaGiuridica();
    precedente_ = contestoAttuale;
    contestoAttuale = this;
    registrato_ = true;
}

Contesto::Contesto(Riserva, dao::DatabasePtr db_, long id) : db(std::move(db_)), idPratica(id) {
    leggiFormaGiuridica();
}

void Contesto::leggiFormaGiuridica() {
    if (!db || idPratica <= 0) return;
    formaGiuridica = newZelvoDll3::Pratica::FormaGiuridicaImpresa(*db, idPratica);
}

Contesto::~Contesto() {
    if (registrato_) contestoAttuale = precedente_;
}

Contesto& contesto() {
    if (contestoAttuale) return *contestoAttuale;
    auto& riserva = contestoDiRiserva();
    const Globali& g = globali();
    if (!riserva || riserva->db != g.dbZelvo || riserva->idPratica != g.idPraticaCorrente) {
        riserva.reset();
        riserva.reset(new Contesto(Contesto::Riserva{}, g.dbZelvo, g.idPraticaCorrente));
    }
    return *riserva;
}

void AvanzaProgresso(BarraProgresso* barra) {
    if (!barra || !barra->progressBar) return;
    ui::ProgressBar& b = *barra->progressBar;
    // The weight is an estimate of the steps: the bar stays full past it.
    b.setValue(std::min(b.value() + 1, b.max()));
    if (barra->lblProgresso) {
        const double quota = b.max() > 0 ? b.value() / b.max() * 100.0 : 100.0;
        barra->lblProgresso->setCaption(QString::number(std::lround(vb::round(quota))) + QLatin1Char('%'));
    }
    if (QWidget* finestra = b.window()) finestra->repaint();
}

namespace {

// The positions of the rule table's columns in a recordset (-1: absent).
struct ColonneRegola {
    int codice, x, y, z, ordine, nome, tabella, azione, alternativa, azioneC, controllo, descrizione, sottoriquadro;
    explicit ColonneRegola(dao::Recordset& rs) {
        dao::Fields& f = rs.fields();
        codice = f.indexOf(QStringLiteral("CodiceControllo"));
        x = f.indexOf(QStringLiteral("Coord_X"));
        y = f.indexOf(QStringLiteral("Coord_Y"));
        z = f.indexOf(QStringLiteral("Coord_Z"));
        ordine = f.indexOf(QStringLiteral("Orderkey"));
        nome = f.indexOf(QStringLiteral("NomeCampo"));
        tabella = f.indexOf(QStringLiteral("Tabella"));
        azione = f.indexOf(QStringLiteral("AzioneControllo"));
        alternativa = f.indexOf(QStringLiteral("AzioneAlternativa"));
        azioneC = f.indexOf(QStringLiteral("AzioneC"));
        controllo = f.indexOf(QStringLiteral("controlloValore"));
        descrizione = f.indexOf(QStringLiteral("Descrizione_Campo"));
        sottoriquadro = f.indexOf(QStringLiteral("Descrizione_Sottoriquadro"));
    }
    Regola leggi(dao::Recordset& rs) const {
        Regola r;
        r.CodiceControllo = testoColonna(rs, codice);
        r.Coord_X = testoColonna(rs, x);
        r.Coord_Y = numeroColonna(rs, y);
        r.Coord_Z = numeroColonna(rs, z);
        r.Orderkey = numeroColonna(rs, ordine);
        r.nomeCampoNullo = nome < 0 || rs.fields(nome).value().isNull();
        r.NomeCampo = testoColonna(rs, nome);
        r.Tabella = testoColonna(rs, tabella);
        r.AzioneControllo = testoColonna(rs, azione);
        r.AzioneAlternativa = numeroColonna(rs, alternativa);
        r.AzioneC = testoColonna(rs, azioneC);
        r.controlloValore = testoColonna(rs, controllo);
        r.Descrizione_Campo = testoColonna(rs, descrizione);
        r.Descrizione_Sottoriquadro = testoColonna(rs, sottoriquadro);
        return r;
    }
};

}  // namespace

Regola regolaDa(dao::Recordset& rs) { return ColonneRegola(rs).leggi(rs); }

// The row's id, the first column of a rule query.
static qint64 idRiga(dao::Recordset& rs) { return static_cast<qint64>(rs.fields(0).value().toDouble()); }

Regole leggiRegole(dao::Recordset& rs, std::vector<qint64>* chiavi) {
    const ColonneRegola colonne(rs);
    Regole regole;
    for (; !rs.eof(); rs.moveNext()) {
        regole.push_back(colonne.leggi(rs));
        if (chiavi) chiavi->push_back(idRiga(rs));
    }
    return regole;
}

Regole leggiRegoleNuove(dao::Recordset& rs, std::vector<qint64>& tutte, std::vector<qint64>& nuove,
                        const QHash<qint64, const Regola*>& lette) {
    const ColonneRegola colonne(rs);
    Regole regole;
    for (; !rs.eof(); rs.moveNext()) {
        const qint64 id = idRiga(rs);
        tutte.push_back(id);
        if (lette.contains(id)) continue;
        regole.push_back(colonne.leggi(rs));
        nuove.push_back(id);
    }
    return regole;
}

Regole leggiRegole(dao::Database& db, const QString& sql, const dao::Params& parametri) {
    auto rs = db.openRecordset(sql, parametri, dao::dbOpenSnapshot);
    Regole regole = leggiRegole(*rs);
    rs->close();
    return regole;
}

QString numeroCondiviso(long n) {
    constexpr long kCondivisi = 1024;
    static const std::vector<QString> condivisi = [] {
        std::vector<QString> t;
        t.reserve(kCondivisi);
        for (long i = 0; i < kCondivisi; ++i) t.push_back(QString::number(i));
        return t;
    }();
    return n >= 0 && n < kCondivisi ? condivisi[static_cast<size_t>(n)] : QString::number(n);
}

void mostraErrore(const QString& procedura, const std::exception& e, bool mostra) {
    if (mostra) segnalaErroreComando(procedura, e, ui::vbCritical);
}

void ScriviLogErrori(const QString& voce) {
    // Each entry is added to the log, so that a run's earlier entries stay.
    const QString percorso = win::resolvePath(
        (globali().percorsoProgramma.isEmpty() ? QString() : globali().percorsoProgramma + QLatin1Char('\\')) +
        QStringLiteral("EsitiValidazione\\Errori.log"));
    if (!win::folderExists(QFileInfo(percorso).absolutePath())) return;
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    f.write(vb::toWindows1252(voce) + "\r\n");
}

QString EstraiNomeFile(const QString& percorso) {
    const int barra = percorso.lastIndexOf(QLatin1Char('\\'));
    return barra < 0 ? percorso : percorso.mid(barra + 1);
}

QString percorsoRapportoDi(const QString& codiceZelvo) {
    const QString cartella = globali().percorsoProgramma;
    return (cartella.isEmpty() ? QString() : cartella + QLatin1Char('\\')) + QStringLiteral("EsitiValidazione\\") +
           codiceZelvo + QStringLiteral(".xml");
}

}  // namespace Validazione
