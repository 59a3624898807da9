#pragma once
// DatiDistinta: the cover-sheet data of one filing, one plain record that the
// cover-sheet window fills when it opens, overwrites from its controls on
// every press of Continue, and hands to every step of the output (the checks,
// the summary of documents, the filing data file, the cover text). The
// workbench keeps a record of its own for its previews; the filing export
// fills only the four depositor fields.
//
// Lists keep an empty element 0 and hold their items at 1 to n; counts are
// texts (the digits of the number).

#include <QList>
#include <QString>

struct ModelloAllegato {
    QString numero;       // how many forms of the model
    QString nomeModello;  // CODIFICA_MODULO.Modello
};

struct AttoDistinta {
    QString numero;
    QString codiceAtto;
    QString descrizioneAtto;
};

struct FirmatarioDistinta {
    QString cognome;
    QString nome;
    QString accertamento;
};

struct DatiDistinta {
    QString ragioneSocialeDepositante;
    QString indirizzoDepositante;
    QString altriDatiDepositante;
    QString codicePratica;
    QString protocolloRiferimento;
    QString codiceFiscaleDepositante;
    QString cciaaDestinataria;
    QString descrizioneCCIAADestinataria;
    QString dataPresentazione;
    QString estremiAutorizzazione;
    QString codiceModoBollo;
    QString testoModoBollo;
    QString userID;
    bool firmaDigitale = false;
    QString codiceModuloBase;
    QString sottoscritto;
    QString inQualitaDi;
    QString impresaSoggetto;
    QString partitaIvaCF;
    QString cciaaSede;
    QString nrREASede;
    QString sezioniRichieste;
    QString cciaaUfficio;
    QString nrREAUfficio;
    bool domicilioSpeciale = false;
    QString nrREADistinta;
    QString descrizioneModuloBase;
    QList<QString> riquadri{QString()};
    QList<ModelloAllegato> modelliAllegati{ModelloAllegato()};
    QList<AttoDistinta> atti{AttoDistinta()};
    QList<FirmatarioDistinta> firmatari{FirmatarioDistinta()};
};
