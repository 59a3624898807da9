#include "desktop/shell/scambio/frm_401_ImportAnagrafiche.h"

#include "core/common/Globali.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const char* const kEtichetteImprese[] = {"Codice fiscale",
                                         "Partita IVA",
                                         "Numero REA",
                                         "Posizione (sigla pv)",
                                         "denominazione 1",
                                         "denominazione 2",
                                         "denominazione 3",
                                         "denominazione 4",
                                         "Impresa individuale",
                                         "Codice forma giuridica",
                                         "Data costituzione",
                                         "Codice stato",
                                         "Codice provincia",
                                         "CAP",
                                         "Comune",
                                         "Frazione",
                                         "Indirizzo",
                                         "Numero civico",
                                         "Presso",
                                         "Prefisso telefono",
                                         "Numero telefono",
                                         "Prefisso telefax",
                                         "Numero telefax",
                                         "Sito internet",
                                         "Indirizzo e-mail nome",
                                         "Indirizzo e-mail dominio",
                                         "Uffici direttivi",
                                         "Oggetto sociale"};

const char* const kEtichettePersone[] = {"Codice fiscale",
                                         "Sesso",
                                         "Cognome",
                                         "Nome",
                                         "Data nascita",
                                         "Codice cittadinanza",
                                         "Codice stato nascita",
                                         "Codice provincia nascita",
                                         "Comune nascita",
                                         "Codice stato residenza",
                                         "Codice provincia residenza",
                                         "CAP residenza",
                                         "Comune residenza",
                                         "Frazione residenza",
                                         "Indirizzo residenza",
                                         "Numero civico residenza",
                                         "Presso"};

constexpr long kLarghezzaEtichette = 2000;

QString valoreDellaLista(const QStringList& lista, int i) { return i < lista.size() ? lista.at(i) : QString(); }

}  // namespace

frm_401_ImportAnagrafiche::frm_401_ImportAnagrafiche() : ui::Form(QStringLiteral("frm_401_ImportAnagrafiche")) {
    setCaption(QStringLiteral("Importazione anagrafiche"));
    auto* esterno = new QVBoxLayout(body());
    lblAnnuncio = new ui::Label(body());
    lblAnnuncio->setName(QStringLiteral("lblAnnuncio"));
    lblAnnuncio->setWordWrap(true);
    gridScelta = new ui::FlexGrid(body(), 2, 3);
    gridScelta->setName(QStringLiteral("gridScelta"));
    cmdOK = new ui::CommandButton(body(), QStringLiteral("&Ok"));
    cmdOK->setName(QStringLiteral("cmdOK"));
    cmdOK->setToolTipText(QStringLiteral("Conferma la selezione e prosegue l'importazione"));
    cmdNessuno = new ui::CommandButton(body(), QStringLiteral("&Conserva tutti"));
    cmdNessuno->setName(QStringLiteral("cmdNessuno"));
    cmdNessuno->setToolTipText(QStringLiteral("Conserva l'anagrafica visualizzata e tutte le successive"));
    cmdTutti = new ui::CommandButton(body(), QStringLiteral("&Sovrascrivi Tutti"));
    cmdTutti->setName(QStringLiteral("cmdTutti"));
    cmdTutti->setToolTipText(QStringLiteral("Sovrascrive l'anagrafica visualizzata e tutte le successive"));
    esterno->addWidget(lblAnnuncio);
    esterno->addWidget(gridScelta, 1);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cmdOK);
    pulsanti->addWidget(cmdNessuno);
    pulsanti->addWidget(cmdTutti);
    esterno->addLayout(pulsanti);
    cmdOK->onClick = [this] { cmdOK_Click(); };
    cmdNessuno->onClick = [this] { cmdNessuno_Click(); };
    cmdTutti->onClick = [this] { cmdTutti_Click(); };
    moveTwips(leftTwips(), topTwips(), 9000, 7500);
}

void frm_401_ImportAnagrafiche::prepara(int tipo, const QStringList& vecchio, const QStringList& nuovo) {
    const bool imprese = tipo == 1;
    const QString nome = globali().nomeApplicazione;
    lblAnnuncio->setCaption(
        imprese ? nome + QStringLiteral(" contiene già un'impresa con codice fiscale e denominazione uguali a quella che si vuole importare. "
                                        "Selezionare quella desiderata.")
                : nome + QStringLiteral(" contiene già una persona con codice fiscale e cognome uguali a quella che si vuole importare. "
                                        "Selezionare quella desiderata."));
    const int righe = imprese ? 29 : 18;
    gridScelta->setRows(righe);
    gridScelta->setCols(3);
    gridScelta->setFixedRows(1);
    gridScelta->setFixedCols(1);
    gridScelta->setSelectionMode(ui::flexSelectionFree);
    gridScelta->setColWidth(0, kLarghezzaEtichette);
    const long valore = std::max<long>((widthTwips() - kLarghezzaEtichette - 342) / 2, 0);
    gridScelta->setColWidth(1, valore);
    gridScelta->setColWidth(2, valore);
    gridScelta->setTextMatrix(0, 1, QStringLiteral("Dati già presenti"));
    gridScelta->setTextMatrix(0, 2, QStringLiteral("Dati da importare"));
    for (int i = 1; i < righe; ++i) {
        gridScelta->setTextMatrix(i, 0, QString::fromUtf8(imprese ? kEtichetteImprese[i - 1] : kEtichettePersone[i - 1]));
        gridScelta->setTextMatrix(i, 1, valoreDellaLista(vecchio, i));
        gridScelta->setTextMatrix(i, 2, valoreDellaLista(nuovo, i));
    }
    // No value column chosen yet: the labels column is current.
    gridScelta->setRow(1);
    gridScelta->setCol(0);
}

int frm_401_ImportAnagrafiche::OpenForm(int tipo, const QStringList& vecchio, const QStringList& nuovo) {
    frm_401_ImportAnagrafiche finestra;
    finestra.prepara(tipo, vecchio, nuovo);
    finestra.risultato = 0;
    finestra.show(ui::vbModal);
    return finestra.risultato;
}

void frm_401_ImportAnagrafiche::chiudiCon(int valore) {
    risultato = valore;
    unload();
}

void frm_401_ImportAnagrafiche::cmdNessuno_Click() { chiudiCon(0); }
void frm_401_ImportAnagrafiche::cmdTutti_Click() { chiudiCon(3); }

void frm_401_ImportAnagrafiche::cmdOK_Click() {
    if (gridScelta->colSel() != gridScelta->col()) {
        ui::msgBox(QStringLiteral("Selezionare solo una colonna"), ui::vbExclamation, QStringLiteral("Importazione anagrafica"));
        return;
    }
    switch (gridScelta->col()) {
    case 1:
        chiudiCon(1);
        break;
    case 2:
        chiudiCon(2);
        break;
    default:
        ui::msgBox(QStringLiteral("Selezionare la colonna coi dati desiderati"), ui::vbExclamation, QStringLiteral("Importazione anagrafica"));
    }
}
