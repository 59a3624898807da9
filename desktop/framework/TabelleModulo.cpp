/*
 * Turns the short arguments and table rows written by the form windows into the InfoControl,
 * CampoCodice and PannelloGriglia records of the form skeleton. The functions only fill and return
 * values; the records keep pointers to the caller's controls, which must outlive them.
 */
#include "desktop/framework/TabelleModulo.h"

#include "core/common/commonControlloInput.h"

namespace tabelleModulo {

InfoControl legame(ui::Control* controllo, const QString& tabella, int riquadro, const QString& campo, bool migliaia,
                   bool imf, int lunghezza) {
    InfoControl r;
    r.controllo = controllo;
    r.nomeTabellaRiferimento = tabella;
    r.coordY = riquadro;
    r.nomeCampoRiferimento = campo;
    // Set for every binding made here, including the key binding that pannello adds.
    r.Obbligatorio = true;
    r.formattazioneMigliaia = migliaia;
    r.campoIMF = imf;
    r.maxlenght = lunghezza;
    return r;
}

CampoCodice campoCodice(const VoceCodice& v) {
    CampoCodice c;
    c.codice = v.codice;
    c.combo = v.combo;
    c.tabella = QString::fromLatin1(v.tabella);
    c.rigaVuota = v.rigaVuota;
    c.quietoDa = v.quietoDa;
    c.quietoA = v.quietoA;
    c.strettoDa = v.strettoDa;
    c.strettoA = v.strettoA;
    // A null filter leaves the one that CampoCodice starts with, instead of overwriting it with
    // null.
    if (v.filtro) c.filtro = v.filtro;
    c.messaggio = QString::fromUtf8(v.messaggio);
    c.titolo = v.titolo;
    c.segnalaCorto = v.segnalaCorto;
    c.segnalaVuotoScelto = v.segnalaVuotoScelto;
    c.griglia = v.griglia;
    c.codiceInTesta = QString::fromLatin1(v.inTesta);
    c.icona = v.icona;
    return c;
}

CampoCodice cittadinanza(ui::TextBox& codice, ui::ComboBox& combo, const QString& titolo, int griglia) {
    CampoCodice c;
    c.codice = &codice;
    c.combo = &combo;
    c.tabella = QStringLiteral("TABELLA_STA");
    c.codiceInTesta = QStringLiteral("I");
    c.quietoDa = 1;
    c.quietoA = 2;
    // The upper strict length is left as CampoCodice initialises it; only the lower one, 3, is
    // set.
    c.strettoDa = 3;
    c.filtro = commonControlloInput::FiltroPassaLettere;
    c.messaggio = QStringLiteral("Codice Stato inserito non Corretto!");
    c.titolo = titolo;
    c.segnalaVuotoScelto = true;
    c.griglia = griglia;
    return c;
}

// p arrives by value, so the caller's declaration is unchanged. Its tabella must already be filled
// in, because the key binding is built from it.
PannelloGriglia pannello(PannelloGriglia p, int riquadro, ui::FlexGrid& griglia, ui::Frame& dettaglio,
                         const PulsantiGriglia& pulsanti, ui::TextBox& chiave, const QString& campoChiave, int limite) {
    p.riquadro = riquadro;
    p.griglia = &griglia;
    p.pulsanti = pulsanti;
    p.dettaglio = &dettaglio;
    p.chiavePadre = &chiave;
    // The key binding goes after those already declared and carries panel 0, not riquadro.
    p.infoControl.push_back(legame(&chiave, p.tabella, 0, campoChiave));
    p.massimoRighe = limite;
    return p;
}

}  // namespace tabelleModulo
