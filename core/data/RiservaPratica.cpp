#include "core/data/RiservaPratica.h"

#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/data/TransazioneInterna.h"
#include "platform/com/Oggetto.h"
#include "platform/com/Registro.h"
#include "platform/ui/MsgBox.h"

namespace dati {

PraticaNonRiservata::PraticaNonRiservata(const QString& testo) : vb::Errore(kNumero, testo, QStringLiteral("Rete")) {}

namespace {

// The network component, told the program folder and the profile (Init); none
// when it is absent or the database is not on a server.
com::ObjectPtr componente() {
    const Globali& g = globali();
    if (!g.dbZelvo || !g.dbZelvo->isOpen() || !g.dbZelvo->onServer()) return nullptr;
    com::ObjectPtr rete = com::createObject(QStringLiteral("Net.clsRete"));
    if (rete) rete->call(QStringLiteral("Init"), {vb::Variant(g.percorsoProgramma), vb::Variant(g.fileINI)});
    return rete;
}

void chiedi(const com::ObjectPtr& rete, long idPratica, bool conLaScrittura) {
    if (!rete || idPratica <= 0) return;
    // With the write: the refusal that its statement raises, numbered as ours.
    const QString rifiuto = conLaScrittura ? rete->call(QStringLiteral("RiservaPerScrittura"),
                                                        {vb::Variant(idPratica), vb::Variant(globali().idPostazione), vb::Variant(),
                                                         vb::Variant(PraticaNonRiservata::kNumero)})
                                                 .toText()
                                           : rete->call(QStringLiteral("RiservaPerScrittura"),
                                                        {vb::Variant(idPratica), vb::Variant(globali().idPostazione)})
                                                 .toText();
    if (!rifiuto.isEmpty()) throw PraticaNonRiservata(rifiuto);
    interno::praticheRiservate().insert(idPratica);
}

}  // namespace

void riservaPratica(long idPratica) {
    if (idPratica <= 0 || interno::praticheRiservate().contains(idPratica)) return;
    chiedi(componente(), idPratica, false);
}

void riservaPraticaConLaScrittura(long idPratica) {
    if (idPratica <= 0 || interno::praticheRiservate().contains(idPratica)) return;
    chiedi(componente(), idPratica, true);
}

void praticaDellaTransazione(long idPratica) {
    if (idPratica > 0 && interno::livelloTransazioni() > 0) interno::praticheRiservate().insert(idPratica);
}

Riserva statoRiserva(long idPratica, QString* testo) {
    const com::ObjectPtr rete = componente();
    if (!rete || idPratica <= 0) return Riserva::scrivibile;
    com::Args a{vb::Variant(idPratica), vb::Variant(globali().idPostazione), vb::Variant(0)};
    const QString rifiuto = rete->call(QStringLiteral("RiservaPerScrittura"), a).toText();
    if (testo) *testo = rifiuto;
    if (rifiuto.isEmpty()) return Riserva::scrivibile;
    // The component's outcomes: 1 held elsewhere, 2 lost to another, 3 no answer.
    return a[2].toLong() == 3 ? Riserva::senzaRisposta : Riserva::altrove;
}

bool erroreDiRete(const vb::Errore& e) {
    switch (e.number()) {
    case PraticaNonRiservata::kNumero:
    case 3218:  // a lock wait that failed
    case 3043:  // the link lost
    case 3035:  // the server's lock table full
    case 3059:  // a wait given up
        return true;
    default:
        return false;
    }
}

void avvisoDiRete(const vb::Errore& e) {
    // The server's and the link's are told as every report tells them.
    if (segnalaAvviso(e)) return;
    ui::msgBox(e.description(), ui::vbExclamation,
               e.number() == PraticaNonRiservata::kNumero ? QStringLiteral("Pratica in rete") : QStringLiteral("Base dati in rete"));
}

namespace interno {

QSet<long>& praticheRiservate() {
    static QSet<long> riservate;
    return riservate;
}

int& livelloTransazioni() {
    static int livello = 0;
    return livello;
}

com::ObjectPtr componenteRete() { return componente(); }
void chiediRiserva(const com::ObjectPtr& rete, long idPratica, bool conLaScrittura) { chiedi(rete, idPratica, conLaScrittura); }

}  // namespace interno

}  // namespace dati
