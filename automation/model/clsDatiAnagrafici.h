#pragma once
// clsDatiAnagrafici: the registry data of one person or company, carried
// between the parts of the system. The caller creates it, fills it and reads
// it; every value is stored exactly as given, with one exception: SedeINPS
// keeps an office code only when TABELLA_CSI of the library's shared database
// (globali().dbZelvo, set through the DB property of clsDatabase) holds it,
// and otherwise keeps the code it had. Without a shared database setSedeINPS
// raises 91; a failing query reaches the caller; the value is then unchanged.
// Svuota returns the record to the state of a new one.
//
// DatiAnagraficiPerNome publishes a record by name ("NewZelvoDll3.
// clsDatiAnagrafici"): its 38 properties under their names, and Svuota.

#include "platform/com/Oggetto.h"

#include <QString>

#include <memory>

namespace newZelvoDll3 {

struct clsDatiAnagrafici {
    long IDAnagrafica = 0;
    QString Nome;
    QString CognomeDenom;
    QString Denominazione2;
    QString Denominazione3;
    QString Denominazione4;
    QString REA;
    QString CCIAA;
    QString sesso;
    QString Cittadinanza;
    QString dataNascita;
    QString formaGiuridica;
    QString ComuneNascita;
    QString PRVNascita;
    QString StatoNascita;
    QString FrazioneNascita;
    QString ComuneRes;
    QString FrazioneRes;
    QString PRVRes;
    QString StatoRes;
    QString CAPRes;
    QString ViaRes;
    QString NrCivicoRes;
    QString PressoRes;
    QString NTelefax;
    QString NTelefono;
    QString PRTelefax;
    QString PRTelefono;
    QString SitoEmail;
    QString NomeEmail;
    QString SitoWeb;
    QString ResidenzaDomicilio;
    QString PIVA;
    QString CodFiscal;
    bool NoCF = false;
    bool ImpresaIndividuale = false;
    int IQIndirizzo = 0;

    QString SedeINPS() const { return sedeINPS_; }
    void setSedeINPS(const QString& codice);
    void Svuota();

private:
    QString sedeINPS_;
};

class DatiAnagraficiPerNome : public com::DispatchObject {
public:
    explicit DatiAnagraficiPerNome(std::shared_ptr<clsDatiAnagrafici> dati = std::make_shared<clsDatiAnagrafici>());
    const std::shared_ptr<clsDatiAnagrafici>& dati() const { return dati_; }

private:
    std::shared_ptr<clsDatiAnagrafici> dati_;
};

}  // namespace newZelvoDll3
