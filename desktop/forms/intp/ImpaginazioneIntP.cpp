/*
 * Builds small layout pieces and supplies the fixed wording for the form's pages. The two widget
 * builders return objects owned by the parent passed in, so callers place them in a layout and
 * never delete them. The text functions keep no state and build the same string on each call.
 */
#include "desktop/forms/intp/ImpaginazioneIntP.h"

#include <QHBoxLayout>

namespace intp {

QWidget* insieme(QWidget* genitore, std::initializer_list<QWidget*> controlli) {
    auto* w = new QWidget(genitore);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    // The pointers are used unchecked, so none may be null. Each control moves from its old parent
    // to the new cell, which then owns it.
    for (QWidget* c : controlli) {
        c->setParent(w);
        h->addWidget(c);
    }
    // The stretch takes the surplus width; without it the controls would spread over the whole
    // cell.
    h->addStretch(1);
    return w;
}

ui::Label* testoFisso(QWidget* genitore, const QString& testo) {
    auto* l = new ui::Label(genitore, testo);
    l->setWordWrap(true);
    return l;
}

QString integrazioneAC() {
    return QStringLiteral("Integrazione della domanda di iscrizione, variazione, cancellazione nel registro delle "
                          "imprese da parte degli imprenditori individuali, dei soci di società di persone e di "
                          "S.r.l. operanti nei settori del commercio, terziario e turismo, ai sensi dell'art.44 "
                          "c8, D.L. 30/09/2003 n.269");
}

QString daCompilareAC() {
    return QStringLiteral("Da compilare solo se la persona partecipa al lavoro dell'impresa nei settori del "
                          "commercio, terziario e turismo.");
}

// Only 1, 2 and 3 are matched; 4 and any other number, 0 or 7 for example, give the fourth reason.
QString motivoNonIscrizione(int numero) {
    switch (numero) {
    case 1:
        return QStringLiteral("1. Svolge attività lavorativa dipendente a tempo pieno presso ( fornire il codice fiscale "
                              "valorizzando l'apposito campo, ed almeno la denominazione  nel campo \"Altre "
                              "Informazioni\" ):");
    case 2:
        return QStringLiteral("2. Partecipa alla realizzazione dello scopo sociale esclusivamente tramite conferimento "
                              "di capitale.");
    case 3:
        return QStringLiteral("3. Per l'attività prevalentemente svolta è iscritto ai fini pensionistici all'Ente/Cassa "
                              "di ( fornire il codice fiscale valorizzando l'apposito campo, ed almeno la denominazione  "
                              "nel campo \"Altre Informazioni\" ):");
    default:
        return QStringLiteral("4. E' iscritto alla Gestione speciale INPS artigiani/commercianti in qualità di titolare "
                              "o coadiutore con cod.az. INPS");
    }
}

}  // namespace intp
