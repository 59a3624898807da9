/*
 * Writes one complete filing as a fixed sequence of INSERT statements, each passed to the caller's
 * function. What varies from test to test is bound to ? marks, and the rest is literal SQL. The
 * rows hang together through numbers written into the text: filing 1, form row 1, and 901 onwards
 * for the S1's child rows. Parents go in before their children. Nothing is read back or cleared
 * first, so the tables should not yet hold rows with these numbers.
 */
#include "tests/support/PraticaS1Completa.h"

namespace support {

// The last five parameters are all strings, so the compiler does not notice two of them swapped.
// No transaction is opened here: if eseguiParametri throws, the remaining statements are not run,
// and undoing the earlier ones is up to the caller.
void scriviPraticaS1Completa(const std::function<void(const QString&, const dao::Params&)>& eseguiParametri,
                             const QString& codice, const QString& forma, const QString& nome, const QString& cf,
                             const QString& cfPredecessore) {
    // Lets the statements without ? marks leave out the values, since a std::function cannot carry
    // a default argument.
    auto esegui = [&](const QString& sql, const dao::Params& valori = {}) { eseguiParametri(sql, valori); };
    // The values follow the column list, not the parameter list: nome goes to ImpresaSoggetto
    // before forma goes to FormaGiuridica. IDPratica 1 is what the rows of MODULI_X_PRATICHE refer
    // to.
    esegui(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, "
                          "PartitaIVA_CF, CCIAA) VALUES (1, ?, 20, ?, ?, ?, 'RM')"),
           {codice, nome, forma, cf});
    // The second number identifies the row and the last is its place in the filing, and the two
    // differ: row 3 has place 2 and row 2 has place 3. IDModulo is 1 in each, matching the number
    // 1 given below to the S1, RP and INTP rows. Only the first row is the base form.
    const char* const moduli[] = {
        "(1, 1, 1, 0, 0, '2', True, 0, 1)", "(1, 2, 1, 0, 0, 'O', False, 0, 3)", "(1, 3, 1, 0, 0, 'P', False, 1, 2)"};
    for (const char* m : moduli)
        esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                              "IDPadreModPrat, codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES ") +
               QString::fromLatin1(m));
    // Values match columns by position, so a column added to the list needs its value at the same
    // place. cf is bound twice, as tax code and as VAT number. The options are chosen to agree: an
    // end date with unlimited duration off, tacit renewal on with 5 years, one administration
    // system on and the other two off. Amounts are split in two texts, so 10000.00 is '10000' and
    // '00'. The company's object holds a line break, made with char(13) and char(10), and a
    // doubled apostrophe that is stored as one.
    esegui(QStringLiteral(
               "INSERT INTO MODULO_S1 (IDMODULO_S1, codiceFiscale, partitaIVA, denominazione1, denominazione2, "
               "sigla_denominazione, codiceFormaGiuridica, data_termine, durata_illimitata, proroga_tacita, "
               "indeterminata_art_2273, ogni_numero_anni, scadenza_primo_esercizio, numero_giorni_proroga, codiceStato, "
               "codiceProvincia, cap, comune, via, nrCivico, presso, prefissoTelefono, nrTelefono, prefissoTelefax, "
               "telefax, sito_internet, indirizzo_email_nome, indirizzo_email_sito, nome_email_certificata, "
               "dominio_email_certificata, sedeCompetenzaINPS, IQRiq5, ScrittureContabili, StatoEUID, CodRegistroEUID, "
               "NRegistrazioneEUID, uffici_direttivi_a_questo_indirizzo_si, uffici_direttivi_a_questo_indirizzo_no, "
               "capitaleValuta_euro, capitaleAltra_valuta, capitaleDeliberato, capitaleDeliberato_decimali, "
               "capitaleSottoscritto, capitaleSottoscritto_decimali, capitaleVersato, capitaleVersato_decimali, "
               "conferimenti_in_denaro, conferimenti_in_natura, conferimenti_in_altra_forma, conferimenti_in_statuto, "
               "oggetto_sociale, sistemaAmministrazioneTradizionale, sistemaAmministrazioneMonistico, "
               "sistemaAmministrazioneDualistico, sistemaAmministrazioneAmmUnico, "
               "sistemaAmministrazionePluripersonaleCollegiale, sistemaAmministrazionePluripersIndividualeDisgiuntiva, "
               "sistemaAmministrazionePluripersIndividualeCongiuntiva, SindaciNrEffettivi, SindaciNrSupplenti, "
               "SindaciNrInCarica, codice_controllo_contabile, limitazioni_in_statuto, "
               "descrizioneLimitazioniResponsabilita, descrizioneRipartizioneUtili, ripartiz_non_proporzion_su_atto) "
               "VALUES (1, ?, ?, ?, 'E ASSOCIATI', 'ROSSI', ?, '2050-12-31', False, True, False, '5', '2025-12-31', '60', "
               "'I', 'RM', '00184', 'ROMA', 'VIA NAZIONALE', '10', 'STUDIO BIANCHI', '06', '1234567', '06', '7654321', "
               "'www.Rossi-Srl.it', 'info', 'rossi.it', 'rossi.srl', 'pec.it', '7001', 3, 'X', 'IT', 'ITRM', "
               "'RM-1234567', True, False, True, False, '10000', '00', '10000', '00', '10000', '00', True, False, False, "
               "'S', 'COMMERCIO AL DETTAGLIO DI ARTICOLI SPORTIVI' || char(13) || char(10) || 'E ATTIVITA'' CONNESSE', "
               "True, False, False, False, True, False, False, '3', '2', '3', 'C', 'S', 'NESSUNA OLTRE A QUELLE DI LEGGE', "
               "'IN PROPORZIONE ALLE QUOTE', 'N')"),
           {cf, cf, nome, forma});
    // Adjacent literals join into one statement and the comma ends it; a lost comma would merge
    // two statements into one. Each row points to S1 number 1, and a second row in the same table
    // takes 902.
    const char* const figli[] = {
        "INSERT INTO G_ATTI (IDAtto, IDMODULO_S1, codiceFormaAtto, codiceAtto, dataAtto, nrRepertorio, "
        "codice_ufficio_registrazione, allegato_statuto_patto_integrale, dataRegistrazioneAtto, nrRegistrazione) VALUES "
        "(901, 1, 'A', 'A01', '2024-03-15', '12345', 'RM1', 'S', '2024-03-20', '6789')",
        "INSERT INTO G_ORGANI_SOCIALI (IDOrgano, IDMODULO_S1, codiceOrgano, componentiNrInCarica) VALUES (901, 1, 'CA', '3')",
        "INSERT INTO G_ORGANI_SOCIALI (IDOrgano, IDMODULO_S1, codiceOrgano, componentiNrInCarica) VALUES (902, 1, 'CS', '3')",
        "INSERT INTO G_ORGANI_POTERI (IDOrgano_Poteri, IDMODULO_S1, codiceOrgano, descrizionePoteri) VALUES (901, 1, 'CDA', "
        "'TUTTI I POTERI DI ORDINARIA E STRAORDINARIA AMMINISTRAZIONE')",
        "INSERT INTO G_ORGANI_POTERI (IDOrgano_Poteri, IDMODULO_S1, codiceOrgano, descrizionePoteri) VALUES (902, 1, 'PCA', "
        "'RAPPRESENTANZA LEGALE DELLA SOCIETA''')",
        "INSERT INTO G_ALTRI_ATTI_FATTI (IDAtto, IDMODULO_S1, codiceAtto, descrizioneAtto) VALUES (901, 1, '002', "
        "'PROCURA SPECIALE AL DIRETTORE COMMERCIALE')",
        "INSERT INTO G_STRUMENTI_FINANZIARI (IDStrumento, IDMODULO_S1, codiceStrumento, descrizione) VALUES (901, 1, '01', "
        "'PRESTITO OBBLIGAZIONARIO')",
        "INSERT INTO G_PATRIMONIO (IDPatrimonio, IDMODULO_S1, codicePatrimonio, data_costit_modif_chiusura, descrizione) "
        "VALUES (901, 1, '001', '2024-01-10', 'PATRIMONIO DESTINATO AL PROGETTO')",
        "INSERT INTO G_PATTI_PARASOCIALI (IDPatto, IDMODULO_S1, codicePatto, descrizione) VALUES (901, 1, '001', "
        "'SINDACATO DI VOTO TRA I SOCI FONDATORI')",
        "INSERT INTO G_CAUSE_RECESSO (IDCausa, IDMODULO_S1, codiceCausa, clausola_in_statuto) VALUES (901, 1, '001', 'S')",
        "INSERT INTO G_CAUSE_RECESSO (IDCausa, IDMODULO_S1, codiceCausa, clausola_in_statuto) VALUES (902, 1, '003', 'S')",
        "INSERT INTO G_STARTUP (IDStartup, IDMODULO_S1, codiceStartup, descrInfo) VALUES (901, 1, '001', "
        "'IMPRESA INNOVATIVA NEL SETTORE DEL SOFTWARE')",
    };
    for (const char* f : figli) esegui(QString::fromLatin1(f));
    // Kept out of the list above because its tax code is bound, not literal.
    esegui(QStringLiteral("INSERT INTO MODULO_S1_16_IMPRESE_CUI_SUCCEDE (IDImpresa, IDMODULO_S1, codiceFiscale, "
                          "denominazione, titoloSubentro) VALUES (901, 1, ?, 'BIANCHI SNC', 'CA')"),
           {cfPredecessore});
    // The summary of documents as a new filing has it.
    esegui(QStringLiteral(
        "INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, paginaIniziale, "
        "paginaFinale, dataDocumento, modoBollo, firmaDigitale) VALUES (1, 1, 'U3T', 'FILE DATI ZELVO', ?, 1, "
        "1, '2024-03-21', '', False)"),
           {codice + QStringLiteral(".U3T")});
    // Both summary rows belong to RP number 1 and are told apart by IDInterno. Their file names
    // come from the filing's code: "X1" gives X1.U3T and X1.PDF.
    esegui(QStringLiteral(
        "INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, paginaIniziale, "
        "paginaFinale, dataDocumento, modoBollo, firmaDigitale) VALUES (1, 2, 'DIS', 'DISTINTA ZELVO', ?, 1, "
        "3, '2024-03-21', 'O', False)"),
           {codice + QStringLiteral(".PDF")});
    // The person's tax code is built from the other columns: 80A01 stands for a man born on 1
    // January 1980 and H501 for Rome. Change the name, sex, date or place of birth and the code,
    // with its final check letter, must change too.
    esegui(QStringLiteral(
        "INSERT INTO MODULO_INTP (IDMODULO_INTP, NUOVAPERSONA, personaFisica, societa, codiceFiscale, cognome, Nome, sesso, "
        "dataNascita, codiceCittadinanza, codiceStatoNascita, codiceProvinciaNascita, comuneNascita, "
        "rappresentanteDiSocieta, codiceStato, codiceProvincia, cap, comune, via, nrCivico, nome_email_certificata, "
        "dominio_email_certificata) VALUES (1, True, True, False, 'RSSMRA80A01H501U', 'ROSSI', 'MARIO', 'M', "
        "'1980-01-01', 'I', 'I', 'RM', 'ROMA', 'S', 'I', 'RM', '00185', 'ROMA', 'VIA CAVOUR', '5', 'mario.rossi', 'pec.it')"));
}

}  // namespace support
