#pragma once
// A subject of the local registry (a natural person of
// ANAGRAFICA_PERSONE_FISICHE or a company of ANAGRAFICA_IMPRESE) read in the
// terms of the holder and party rows that copy it: identity, the domicile
// (a person's residence, a company's legal seat) with its normalisation
// value, and the certified e-mail address (PEC). Null columns read as "".
//
// The domicile rules the wizards and editors share:
// - pecCompleta: both parts of the PEC present;
// - indirizzoCompleto: a state and, for Italy ("I"), province, postcode,
//   municipality, street and street number; for another state municipality,
//   street and street number.

#include "platform/dao/Dao.h"

#include <QString>

struct SoggettoRegistro {
    bool trovato = false;
    bool impresa = false;
    // Identity: surname or name (Denominazione1), first name, tax code, sex,
    // birth date (Null when none), citizenship (a company's seat state).
    QString cognomeDenominazione;
    QString nome;
    QString codiceFiscale;
    QString sesso;
    vb::Variant dataNascita;
    QString cittadinanza;
    // Domicile.
    QString stato, provincia, cap, comune, frazione, via, civico, presso;
    QString pecNome, pecDominio;
    vb::Variant normalizzazione;  // IQResidenza / IQSedeLegale, Null when none
    // Further company data.
    QString denominazione2, partitaIva, cciaa, rea;
    bool impresaIndividuale = false;

    bool pecCompleta() const { return !pecNome.isEmpty() && !pecDominio.isEmpty(); }
    bool indirizzoCompleto() const;
    // "dd/mm/yyyy", "" without a birth date.
    QString dataNascitaTesto() const;

    // The row of the given key; trovato false when there is none.
    static SoggettoRegistro leggi(dao::Database& db, bool impresa, long chiave);
    // The same from a positioned row of either table.
    static SoggettoRegistro daRiga(dao::Recordset& rs, bool impresa);
    // The key of a subject copied from the registry: by its tax code, or,
    // without one, by its name (a person's "surname first-name") among the
    // subjects without a tax code; 0 when none fits.
    static long chiave(dao::Database& db, bool impresa, const QString& codiceFiscale, const QString& nome);
};
