#pragma once
// DatiAnagraficiPratica: the registry data of a subject, copied into a
// registry-data record, and the legal form of a filing. Both read the open
// main database (globali().dbZelvo), write nothing and trap nothing.

#include "platform/dao/Dao.h"

#include <QString>

#include <optional>
#include <utility>

namespace DatiAnagraficiPratica {

// One registry row as the record's properties take it: texts with Null as "",
// the key as a Long, the flags as Booleans (Null as False).
struct RigaAnagrafica {
    bool impresa = false;
    long IDAnagrafica = 0;
    QString CognomeDenom;
    // Companies only.
    QString Denominazione2, Denominazione3, Denominazione4, formaGiuridica, CCIAA, REA;
    bool ImpresaIndividuale = false;
    bool senzaCodiceFiscale = false;
    // Persons only.
    QString Nome, sesso, dataNascita, Cittadinanza, StatoNascita, PRVNascita, ComuneNascita;
    // Both (a company's tax code only when senzaCodiceFiscale is False).
    QString CodFiscal;
    QString StatoRes, PRVRes, ComuneRes, CAPRes, ViaRes, NrCivicoRes;
    QString PRTelefono, NTelefono, PRTelefax, NTelefax, NomeEmail, SitoEmail;
};

// The first registry row that fits: tipo "I" (exactly) a company, by its tax
// code when one is given, else by denominazione1; any other tipo a natural
// person by surname, and by first name and tax code when given. Nothing when
// no row fits.
// Its query and parameters.
std::pair<QString, dao::Params> LetturaRigaAnagrafica(const QString& tipo, const QString& cognomeDenominazione,
                                                     const QString& codiceFiscale, const QString& nome);
std::optional<RigaAnagrafica> LeggiRigaAnagrafica(const QString& tipo, const QString& cognomeDenominazione,
                                                  const QString& codiceFiscale, const QString& nome);

// Fills the registry-data record dati (a clsDatiAnagrafici: its properties are
// read-write members named as below) from the registry row that fits, without
// clearing it first: the properties the row does not give keep their values.
// A company without tax code sets NoCF to True and leaves CodFiscal; with no
// row the record stays as it was.
template <class Dati>
void CaricaDatiAnagraficiDaArchivio(Dati& dati, const QString& tipo, const QString& cognomeDenominazione,
                                    const QString& codiceFiscale, const QString& nome) {
    const std::optional<RigaAnagrafica> r = LeggiRigaAnagrafica(tipo, cognomeDenominazione, codiceFiscale, nome);
    if (!r) return;
    dati.IDAnagrafica = r->IDAnagrafica;
    dati.CognomeDenom = r->CognomeDenom;
    if (r->impresa) {
        dati.Denominazione2 = r->Denominazione2;
        dati.Denominazione3 = r->Denominazione3;
        dati.Denominazione4 = r->Denominazione4;
        dati.formaGiuridica = r->formaGiuridica;
        if (r->senzaCodiceFiscale)
            dati.NoCF = true;
        else
            dati.CodFiscal = r->CodFiscal;
        dati.CCIAA = r->CCIAA;
        dati.REA = r->REA;
        dati.ImpresaIndividuale = r->ImpresaIndividuale;
    } else {
        dati.Nome = r->Nome;
        dati.sesso = r->sesso;
        dati.CodFiscal = r->CodFiscal;
        dati.dataNascita = r->dataNascita;
        dati.Cittadinanza = r->Cittadinanza;
        dati.StatoNascita = r->StatoNascita;
        dati.PRVNascita = r->PRVNascita;
        dati.ComuneNascita = r->ComuneNascita;
    }
    dati.StatoRes = r->StatoRes;
    dati.PRVRes = r->PRVRes;
    dati.ComuneRes = r->ComuneRes;
    dati.CAPRes = r->CAPRes;
    dati.ViaRes = r->ViaRes;
    dati.NrCivicoRes = r->NrCivicoRes;
    dati.PRTelefono = r->PRTelefono;
    dati.NTelefono = r->NTelefono;
    dati.PRTelefax = r->PRTelefax;
    dati.NTelefax = r->NTelefax;
    dati.NomeEmail = r->NomeEmail;
    dati.SitoEmail = r->SitoEmail;
}

// The legal-form code of the filing: PRATICHE.FormaGiuridica; for a base form
// S2 (code "4", which also sets modelloBase to "S2") a legal form filled in
// the S2 row replaces it unless ignoraS2; with modelloBase "B" and no legal
// form of its own, the B row's fills it. A filing without a base-form row, or
// a missing PRATICHE, MODULO_S2 or MODULO_B row raises 3021.
QString LeggiFormaGiuridicaPratica(long idPratica, QString& modelloBase, bool ignoraS2);
// Its first two queries (the filing's id each): the base form's row, the
// filing's legal form.
QString sqlModuloBasePratica();
QString sqlFormaGiuridicaPratica();

}  // namespace DatiAnagraficiPratica
