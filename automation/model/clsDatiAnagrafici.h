#pragma once
// clsDatiAnagrafici: the registry data of one person or company, a plain
// record of read-write values that the caller creates, fills and reads.

#include <QString>

namespace newZelvoDll3 {

struct clsDatiAnagrafici {
    long IDAnagrafica = 0;
    QString CognomeDenom;
    QString Nome;
    QString sesso;
    QString CodFiscal;
    QString dataNascita;
    QString Cittadinanza;
    QString StatoNascita;
    QString PRVNascita;
    QString ComuneNascita;
    QString Denominazione2;
    QString Denominazione3;
    QString Denominazione4;
    QString formaGiuridica;
    QString CCIAA;
    QString REA;
    QString StatoRes;
    QString PRVRes;
    QString ComuneRes;
    QString CAPRes;
    QString ViaRes;
    QString NrCivicoRes;
    QString PRTelefono;
    QString NTelefono;
    QString PRTelefax;
    QString NTelefax;
    QString NomeEmail;
    QString SitoEmail;
    QString ResidenzaDomicilio;
    QString PIVA;
    QString SitoWeb;
    QString FrazioneRes;
    QString PressoRes;
    QString FrazioneNascita;
    QString SedeINPS;
    int IQIndirizzo = 0;
    bool ImpresaIndividuale = false;
    bool NoCF = false;
};

}  // namespace newZelvoDll3
