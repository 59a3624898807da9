/*
 * Implements the operations of a plain registry record that need code and wraps the record for
 * access by name. The wrapper registers a getter and a setter for each property, and these work
 * directly on the shared record, so a change made by name is seen by C++ holders of the same
 * pointer and the reverse. Text properties come from a table of member pointers; the others are
 * registered singly because their conversion or assignment differs.
 */
#include "automation/model/clsDatiAnagrafici.h"

#include "automation/Libreria.h"
#include "platform/dao/Dao.h"
#include "platform/vb/Errore.h"

namespace newZelvoDll3 {

void clsDatiAnagrafici::setSedeINPS(const QString& codice) {
    const dao::DatabasePtr db = databaseLibreria();
    if (!db) throw vb::Errore(vb::err::OggettoNonImpostato);
    auto rs = db->openRecordset(QStringLiteral("SELECT CODICE FROM TABELLA_CSI WHERE CODICE = ?"),
                                dao::Params{vb::Variant(codice)}, dao::dbOpenSnapshot);
    // The assignment waits for the query's result: an exception from it leaves sedeINPS_
    // untouched, and an unknown code is dropped without any error to the caller.
    if (!rs->eof()) sedeINPS_ = codice;
    rs->close();
}

// Assigning a fresh record in place keeps the object's address, so the pointer held by the
// property lambdas stays valid. sedeINPS_ is cleared with the rest, without a lookup.
void clsDatiAnagrafici::Svuota() { *this = clsDatiAnagrafici(); }

DatiAnagraficiPerNome::DatiAnagraficiPerNome(std::shared_ptr<clsDatiAnagrafici> dati) : dati_(std::move(dati)) {
    // The parameter has already been moved from, so the pointer is taken from dati_. The lambdas
    // below hold it raw and rely on dati_ to keep the record alive; it must not be null when one
    // of them runs.
    clsDatiAnagrafici* d = dati_.get();
    const struct {
        const char* nome;
        QString clsDatiAnagrafici::*valore;
    } testi[] = {
        {"Nome", &clsDatiAnagrafici::Nome},
        {"CognomeDenom", &clsDatiAnagrafici::CognomeDenom},
        {"Denominazione2", &clsDatiAnagrafici::Denominazione2},
        {"Denominazione3", &clsDatiAnagrafici::Denominazione3},
        {"Denominazione4", &clsDatiAnagrafici::Denominazione4},
        {"REA", &clsDatiAnagrafici::REA},
        {"CCIAA", &clsDatiAnagrafici::CCIAA},
        {"sesso", &clsDatiAnagrafici::sesso},
        {"Cittadinanza", &clsDatiAnagrafici::Cittadinanza},
        {"dataNascita", &clsDatiAnagrafici::dataNascita},
        {"formaGiuridica", &clsDatiAnagrafici::formaGiuridica},
        {"ComuneNascita", &clsDatiAnagrafici::ComuneNascita},
        {"PRVNascita", &clsDatiAnagrafici::PRVNascita},
        {"StatoNascita", &clsDatiAnagrafici::StatoNascita},
        {"FrazioneNascita", &clsDatiAnagrafici::FrazioneNascita},
        {"ComuneRes", &clsDatiAnagrafici::ComuneRes},
        {"FrazioneRes", &clsDatiAnagrafici::FrazioneRes},
        {"PRVRes", &clsDatiAnagrafici::PRVRes},
        {"StatoRes", &clsDatiAnagrafici::StatoRes},
        {"CAPRes", &clsDatiAnagrafici::CAPRes},
        {"ViaRes", &clsDatiAnagrafici::ViaRes},
        {"NrCivicoRes", &clsDatiAnagrafici::NrCivicoRes},
        {"PressoRes", &clsDatiAnagrafici::PressoRes},
        {"NTelefax", &clsDatiAnagrafici::NTelefax},
        {"NTelefono", &clsDatiAnagrafici::NTelefono},
        {"PRTelefax", &clsDatiAnagrafici::PRTelefax},
        {"PRTelefono", &clsDatiAnagrafici::PRTelefono},
        {"SitoEmail", &clsDatiAnagrafici::SitoEmail},
        {"NomeEmail", &clsDatiAnagrafici::NomeEmail},
        {"SitoWeb", &clsDatiAnagrafici::SitoWeb},
        {"ResidenzaDomicilio", &clsDatiAnagrafici::ResidenzaDomicilio},
        {"PIVA", &clsDatiAnagrafici::PIVA},
        {"CodFiscal", &clsDatiAnagrafici::CodFiscal},
    };
    for (const auto& t : testi) {
        // Copied so that the lambdas own the member pointer; testi and t are gone once the
        // constructor ends.
        auto m = t.valore;
        addProperty(
            QString::fromLatin1(t.nome), [d, m](const com::Args&) { return vb::Variant(d->*m); },
            [d, m](const vb::Variant& v, const com::Args&) { d->*m = v.toText(); });
    }
    addProperty(
        QStringLiteral("IDAnagrafica"), [d](const com::Args&) { return vb::Variant(d->IDAnagrafica); },
        [d](const vb::Variant& v, const com::Args&) { d->IDAnagrafica = v.toLong(); });
    addProperty(
        QStringLiteral("NoCF"), [d](const com::Args&) { return vb::Variant(d->NoCF); },
        [d](const vb::Variant& v, const com::Args&) { d->NoCF = v.toBool(); });
    addProperty(
        QStringLiteral("ImpresaIndividuale"), [d](const com::Args&) { return vb::Variant(d->ImpresaIndividuale); },
        [d](const vb::Variant& v, const com::Args&) { d->ImpresaIndividuale = v.toBool(); });
    addProperty(
        QStringLiteral("IQIndirizzo"), [d](const com::Args&) { return vb::Variant::integer(d->IQIndirizzo); },
        [d](const vb::Variant& v, const com::Args&) { d->IQIndirizzo = v.toInteger(); });
    // Unlike the plain fields, writing this property by name runs the lookup of setSedeINPS, so it
    // needs the shared database and can raise its errors.
    addProperty(
        QStringLiteral("SedeINPS"), [d](const com::Args&) { return vb::Variant(d->SedeINPS()); },
        [d](const vb::Variant& v, const com::Args&) { d->setSedeINPS(v.toText()); });
    addMethod(QStringLiteral("Svuota"), [d](com::Args&) {
        d->Svuota();
        return vb::Variant();
    });
}

}  // namespace newZelvoDll3
