// The module state of the validation, the run's context and the helpers the
// engine's modules share.

#include "desktop/validation/Validazione.h"

#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "platform/dao/Dao.h"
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

// Innermost open context, not owned. Contexts chain through precedente_, so they must end in the
// reverse order of their opening.
Contesto* contestoAttuale = nullptr;

// The context outside any run: the program's database and current filing,
// silent; rebuilt when either changes.
std::unique_ptr<Contesto>& contestoDiRiserva() {
    static std::unique_ptr<Contesto> riserva;
    return riserva;
}

}  // namespace

StatoValidazione& stato() {
    static StatoValidazione s;
    return s;
}

// The legal form is read before the context registers: if that read throws, no destructor runs,
// and contestoAttuale must still point to the outer context.
Contesto::Contesto(dao::DatabasePtr db_, long id, bool completa, bool mostra)
    : db(std::move(db_)), idPratica(id), mostraMessaggi(mostra) {
    stato().validazioneCompleta = completa;
    leggiFormaGiuridica();
    precedente_ = contestoAttuale;
    contestoAttuale = this;
    registrato_ = true;
}

// Never registers, so registrato_ stays false and its destructor leaves the chain of runs alone.
Contesto::Contesto(Riserva, dao::DatabasePtr db_, long id) : db(std::move(db_)), idPratica(id) {
    leggiFormaGiuridica();
}

void Contesto::leggiFormaGiuridica() {
    // Without a database or a positive id the legal form stays empty.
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
        // The old context, with its hold on the database, is let go before the new one reads; if
        // that read throws, the next call tries again.
        riserva.reset();
        riserva.reset(new Contesto(Contesto::Riserva{}, g.dbZelvo, g.idPraticaCorrente));
    }
    return *riserva;
}

QString formaGiuridicaDi(const dao::Database& db, long idPratica) {
    // Outside a run the filing may change between calls: it is read each time.
    const Contesto* c = contestoAttuale;
    // The database is compared by address: the same filing on another connection is read anew.
    if (c && c->db.get() == &db && c->idPratica == idPratica && idPratica > 0) return c->formaGiuridica;
    return newZelvoDll3::Pratica::FormaGiuridicaImpresa(const_cast<dao::Database&>(db), idPratica);
}

void AvanzaProgresso(BarraProgresso* barra) {
    if (!barra || !barra->progressBar) return;
    ui::ProgressBar& b = *barra->progressBar;
    // The weight is an estimate of the steps: the bar stays full past it.
    b.setValue(std::min(b.value() + 1, b.max()));
    if (barra->lblProgresso) {
        // A maximum of 0 counts as finished, which also avoids dividing by it.
        const double quota = b.max() > 0 ? b.value() / b.max() * 100.0 : 100.0;
        barra->lblProgresso->setCaption(QString::number(std::lround(vb::round(quota))) + QLatin1Char('%'));
    }
    // repaint() draws at once, while an update() would wait for the event loop, which a running
    // validation may not reach.
    if (QWidget* finestra = b.window()) finestra->repaint();
}

QString numeroCondiviso(long n) {
    constexpr long kCondivisi = 1024;
    // Built at the first call; later calls return implicitly shared copies. 1023 comes from the
    // table, while 1024 and -1 are converted anew.
    static const std::vector<QString> condivisi = [] {
        std::vector<QString> t;
        t.reserve(kCondivisi);
        for (long i = 0; i < kCondivisi; ++i) t.push_back(QString::number(i));
        return t;
    }();
    return n >= 0 && n < kCondivisi ? condivisi[static_cast<size_t>(n)] : QString::number(n);
}

long numeroParte(const QString& parte) {
    // Nine digits give at most 999999999, which fits a 32-bit long. "12" goes 1, then 1 * 10 + 2 =
    // 12; "12a", an empty text or a longer one goes to vb::val.
    if (!parte.isEmpty() && parte.size() <= 9) {
        long n = 0;
        for (QChar c : parte) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return static_cast<long>(vb::val(parte));
            n = n * 10 + (c.unicode() - u'0');
        }
        return n;
    }
    return static_cast<long>(vb::val(parte));
}

bool collegamentoPerso(const std::exception& e) {
    const auto* v = dynamic_cast<const vb::Errore*>(&e);
    // Number 3059 counts only when its source is "dao"; an exception that is not a vb::Errore
    // never counts.
    return v && (dao::linkLost(*v) || (v->number() == 3059 && v->source() == QLatin1String("dao")));
}

void mostraErrore(const QString& procedura, const std::exception& e, bool mostra) {
    // Comes before the test of mostra, so a silent run ends too. The cast cannot give null here,
    // since collegamentoPerso accepts vb::Errore alone.
    if (collegamentoPerso(e)) throw *dynamic_cast<const vb::Errore*>(&e);
    if (mostra) segnalaErroreComando(procedura, e, ui::vbCritical);
}

void ScriviLogErrori(const QString& voce) {
    // Each entry is added to the log, so that a run's earlier entries stay.
    const QString percorso = win::resolvePath(
        (globali().percorsoProgramma.isEmpty() ? QString() : globali().percorsoProgramma + QLatin1Char('\\')) +
        QStringLiteral("EsitiValidazione\\Errori.log"));
    // The folder is not created: where it is missing, the entry is dropped without an error.
    if (!win::folderExists(QFileInfo(percorso).absolutePath())) return;
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    // The file is not opened in text mode, so the line end is written out in full.
    f.write(vb::toWindows1252(voce) + "\r\n");
}

QString EstraiNomeFile(const QString& percorso) {
    const int barra = percorso.lastIndexOf(QLatin1Char('\\'));
    // "C:\a\b.pdf" has its last backslash at 4 and gives "b.pdf"; a path that ends in a backslash
    // gives an empty name. Forward slashes do not separate.
    return barra < 0 ? percorso : percorso.mid(barra + 1);
}

QString percorsoRapportoDi(const QString& codiceZelvo) {
    const QString cartella = globali().percorsoProgramma;
    // With no program folder set, the path is relative and starts at EsitiValidazione.
    return (cartella.isEmpty() ? QString() : cartella + QLatin1Char('\\')) + QStringLiteral("EsitiValidazione\\") +
           codiceZelvo + QStringLiteral(".xml");
}

}  // namespace Validazione
