#pragma once
// DatiDistinta: the cover-sheet data record of one output. The cover-sheet
// window keeps one for the whole run (filled when it opens, overwritten from
// its controls on every press of "C&ontinua"); the workbench keeps its own for
// the previews; the filing XML writer, the summary-of-documents rows and the
// cover-sheet text read it. CaricaDistinta.h fills it from the database and
// the profile.
//
// Its four lists keep an empty element 0 and hold their items at 1..n, so a
// list without items holds element 0 alone; ubound() is n. Counts are text.

#include <QList>
#include <QString>

struct ModelloAllegato {
    QString numero;       // how many forms of that model
    QString nomeModello;  // CODIFICA_MODULO.Modello
};

struct AttoDistinta {
    QString numero;  // how many
    QString codiceAtto;
    QString descrizioneAtto;
};

struct FirmatarioDistinta {
    QString cognome;
    QString nome;
    QString accertamento;
};

// A list of the record: element 0 always there and empty, items at 1..n.
template <class T>
class ElencoDistinta {
public:
    ElencoDistinta() : voci_(1) {}
    // Cuts the list back to its empty element 0.
    void svuota() { voci_ = QList<T>(1); }
    void aggiungi(const T& voce) { voci_.append(voce); }
    // n: the index of the last item (0 for a list without items).
    int ubound() const { return static_cast<int>(voci_.size()) - 1; }
    bool vuoto() const { return ubound() == 0; }
    // Element i of 0..n (0 is the empty element).
    const T& operator[](int i) const { return voci_.at(i); }
    T& operator[](int i) { return voci_[i]; }
    bool operator==(const ElencoDistinta& o) const = default;

private:
    QList<T> voci_;
};

inline bool operator==(const ModelloAllegato& a, const ModelloAllegato& b) {
    return a.numero == b.numero && a.nomeModello == b.nomeModello;
}
inline bool operator==(const AttoDistinta& a, const AttoDistinta& b) {
    return a.numero == b.numero && a.codiceAtto == b.codiceAtto && a.descrizioneAtto == b.descrizioneAtto;
}
inline bool operator==(const FirmatarioDistinta& a, const FirmatarioDistinta& b) {
    return a.cognome == b.cognome && a.nome == b.nome && a.accertamento == b.accertamento;
}

struct DatiDistinta {
    QString ragioneSocialeDepositante;     // the depositor (cfgDenominazione)
    QString indirizzoDepositante;          // address, municipality and province of the depositor
    QString altriDatiDepositante;          // " TEL." and the telephone
    QString codicePratica;                 // PRATICHE.codiceZelvo
    QString protocolloRiferimento;         // the reference protocol (written by the window's save)
    QString codiceFiscaleDepositante;      // cfgCodFiscale
    QString cciaaDestinataria;             // province code of the destination position
    QString descrizioneCCIAADestinataria;  // its name in TABELLA_PRV
    QString dataPresentazione;             // "DD/MM/YYYY"
    QString estremiAutorizzazione;         // authorisation for the virtual stamp duty
    QString codiceModoBollo;               // a TABELLA_BOL code
    QString testoModoBollo;                // the stamp-duty item as its list shows it
    QString userID;                        // cfgUserID
    bool firmaDigitale = false;            // PRATICHE.firmaDigitaleSI
    QString codiceModuloBase;              // the base form's code
    QString sottoscritto;
    QString inQualitaDi;
    QString impresaSoggetto;
    QString partitaIvaCF;
    QString cciaaSede;                     // province of the company's seat
    QString nrREASede;
    QString sezioniRichieste;
    QString cciaaUfficio;                  // province of the office the filing goes to
    QString nrREAUfficio;
    bool domicilioSpeciale = false;
    QString nrREADistinta;                 // the REA number the output uses
    QString descrizioneModuloBase;         // "Modello - descrizione" of the base form
    ElencoDistinta<QString> riquadri;      // descriptions of the filled panels
    ElencoDistinta<ModelloAllegato> modelliAllegati;
    ElencoDistinta<AttoDistinta> atti;
    ElencoDistinta<FirmatarioDistinta> firmatari;
};
