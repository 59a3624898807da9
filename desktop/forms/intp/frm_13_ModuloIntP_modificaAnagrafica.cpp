// The INT P change window and the registry: the pick lists, the look-ups by
// name or key with the occurrence picker, the copies into the panels, the
// match while typing, registry selection or manual entry, the hand-over of a
// typed subject to the registry windows, the domicile from the registry.

#include "core/common/Globali.h"
#include "core/common/commonCombo.h"
#include "core/common/commonContenitori.h"
#include "core/common/commonControlloInput.h"
#include "desktop/forms/intp/frm_13_ModuloIntP_modifica.h"
#include "desktop/framework/ListaRiquadri.h"
#include "desktop/framework/funzioniGUIAnagrafiche.h"
#include "desktop/registry/frm_19_PersoneFisiche.h"
#include "desktop/registry/frm_20_imprese.h"
#include "platform/dao/Dao.h"

namespace {

const char* const kPersona =
    "IDPersona, codiceFiscale, cognome, nome, dataNascita, codiceStatoNascita, codiceCittadinanza, "
    "codiceProvinciaNascita, comuneNascita, sesso";
const char* const kTitoliPersona[] = {"IDPersona", "Codice Fiscale", "Cognome", "Nome", "Data di nascita",
                                      "Stato ", "Cittadinanza", "Provincia", "Comune", "Sesso"};

}  // namespace

// ---- Pick lists -----------------------------------------------------------------

void frm_13_ModuloIntP_modifica::CmbAnagrafica_Click() {
    QString cognome, nome;
    dividiVoce(CmbAnagrafica->text(), cognome, nome);
    txt(2).setText(QString());
    txt(1).setText(cognome);
    funzioniGUI::SvuotaControlliFigliGUI(*this, Fra(4));
    CaricaPersonaDaAnagrafica(21, txt(1).text(), nome, 0);
}

void frm_13_ModuloIntP_modifica::CmbAnagrafica6_Click() {
    if (OptPersona(0).value()) {
        QString cognome, nome;
        dividiVoce(CmbAnagrafica6->text(), cognome, nome);
        txt(20).setText(QString());
        txt(5).setText(cognome);
        CaricaPersonaDaAnagrafica(6, txt(5).text(), nome, 0);
    } else {
        txt(20).setText(QString());
        txt(5).setText(CmbAnagrafica6->text());
        CaricaImpresaDaAnagrafica(6, txt(5).text(), 0);
    }
}

void frm_13_ModuloIntP_modifica::CmbAnagraficaAB_Click() {
    QString cognome, nome;
    dividiVoce(CmbAnagraficaAB->text(), cognome, nome);
    txt(24).setText(QString());
    txt(23).setText(cognome);
    CaricaPersonaDaAnagrafica(29, txt(23).text(), nome, 0);
}

void frm_13_ModuloIntP_modifica::CmbAnagraficaAC_Click() {
    QString cognome, nome;
    dividiVoce(CmbAnagraficaAC->text(), cognome, nome);
    txt(83).setText(QString());
    txt(82).setText(cognome);
    for (int i : {7, 8})
        commonCombo::CaricaComboValoreInTesta(cmbStato(i), QStringLiteral("TABELLA_STA"), QStringLiteral("CODICE"),
                                              QStringLiteral("DESCRIZIONE"), QStringLiteral("I"), QString(), false);
    CaricaPersonaDaAnagrafica(33, txt(82).text(), nome, 0);
}

void frm_13_ModuloIntP_modifica::cmbImprese_Click() {
    txt(4).setText(QString());
    txt(3).setText(cmbImprese->text());
    funzioniGUI::SvuotaControlliFigliGUI(*this, Fra(4));
    CaricaImpresaDaAnagrafica(21, txt(3).text(), 0);
}

// ---- Look-ups and copies ------------------------------------------------------------

void frm_13_ModuloIntP_modifica::CaricaPersonaDaAnagrafica(int riq, const QString& cognome, const QString& nome,
                                                          long idPersona) {
    QStringList t;
    for (const char* c : kTitoliPersona) t << QString::fromUtf8(c);
    dao::RecordsetPtr rs = cercaPersona(QString::fromLatin1(kPersona), t, {0}, cognome, nome, idPersona);
    if (!rs) return;
    const long chiave = rs->value(QStringLiteral("IDPersona")).toLong();
    rs.reset();
    auto p = db().openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE WHERE IdPersona = ?"),
                                dao::Params{vb::Variant(chiave)}, dao::dbOpenSnapshot);
    if (p->eof()) return;
    const bool modifica = modalita == QLatin1String("M");
    const InfoRiquadro* domicilio = riquadro(22);
    const bool conDomicilio = modifica && domicilio && domicilio->daCompilare;
    if (riq == 21 && (!modifica || domicilio))
        funzioniGUI::VerificaAnagraficaPersona(*p, 21, QStringLiteral("P"), conDomicilio, caricamentoInCorso);
    if (riq == 29) funzioniGUI::VerificaAnagraficaPersona(*p, 29, QStringLiteral("P"), false, caricamentoInCorso);
    if (riq == 33)
        funzioniGUI::VerificaAnagraficaPersona(*p, 33, QStringLiteral("P"), TxtTipoEvento(1).text() == QLatin1String("I"),
                                               caricamentoInCorso);
    struct Copia {
        ui::Control* controllo;
        const char* campo;
    };
    auto copia = [&](std::initializer_list<Copia> righe) {
        for (const Copia& c : righe) {
            const QString valore = testo(*p, c.campo);
            if (auto* t = dynamic_cast<ui::TextBox*>(c.controllo))
                t->setText(valore);
            else if (auto* cb = dynamic_cast<ui::ComboBox*>(c.controllo))
                cb->setText(valore);
        }
    };
    switch (riq) {
    case 21:
        txt(0).setText(testo(*p, "codiceFiscale"));
        txt(1).setText(QString());
        txt(2).setText(QString());
        copia({{&txt(1), "cognome"},
               {&txt(2), "Nome"},
               {&txtStato(0), "CodiceCittadinanza"},
               {&cmb1(0), "sesso"},
               {&Dtp(0), "dataNascita"},
               {&txtStato(1), "codiceStatoNascita"},
               {&txtPrv(0), "codiceProvinciaNascita"},
               {&txt(37), "ComuneNascita"}});
        if (conDomicilio)
            copia({{&txtStato(2), "codiceStatoResidenza"},
                   {&txtPrv(1), "codiceProvinciaResidenza"},
                   {&txt(38), "comuneResidenza"},
                   {&txt(6), "capResidenza"},
                   {&txt(7), "frazioneResidenza"},
                   {&txt(8), "viaResidenza"},
                   {&txt(9), "nrCivicoResidenza"},
                   {&txt(41), "IQResidenza"},
                   {&txt(22), "pressoResidenza"},
                   {&txt(60), "nome_email_certificata"},
                   {&txt(61), "dominio_email_certificata"},
                   {&txt(42), "prefissoTelefono"},
                   {&txt(34), "nrTelefono"},
                   {&txt(30), "prefissoTeleFax"},
                   {&txt(27), "nrTelefax"}});
        break;
    case 6:
        txt(20).setText(QString());
        txt(5).setText(QString());
        copia({{&txt(20), "Nome"},
               {&txt(5), "cognome"},
               {&txt(17), "codiceFiscale"},
               {&txtStato(4), "CodiceCittadinanza"},
               {&Dtp(1), "dataNascita"},
               {&cmbSesso(0), "sesso"}});
        break;
    case 29:
        copia({{&txt(25), "codiceFiscale"},
               {&txt(23), "cognome"},
               {&txt(24), "Nome"},
               {&txtStato(6), "CodiceCittadinanza"},
               {&cmb1(1), "sesso"},
               {&Dtp(11), "dataNascita"},
               {&txtStato(5), "codiceStatoNascita"},
               {&txtPrv(3), "codiceProvinciaNascita"},
               {&txt(26), "ComuneNascita"}});
        break;
    case 33:
        copia({{&txt(84), "codiceFiscale"},
               {&txt(82), "cognome"},
               {&txt(83), "Nome"},
               {&txtStato(7), "CodiceCittadinanza"},
               {&cmbSesso(1), "sesso"},
               {&Dtp(36), "dataNascita"},
               {&txtStato(8), "codiceStatoNascita"},
               {&txtPrv(4), "codiceProvinciaNascita"},
               {&txtComune(5), "ComuneNascita"},
               {&txtPrv(5), "codiceProvinciaResidenza"},
               {&txtComune(6), "comuneResidenza"},
               {&txt(77), "capResidenza"},
               {&txt(79), "frazioneResidenza"},
               {&txt(80), "viaResidenza"},
               {&txt(68), "nrCivicoResidenza"},
               {&txt(18), "IQResidenza"}});
        break;
    default:
        break;
    }
}

void frm_13_ModuloIntP_modifica::CaricaImpresaDaAnagrafica(int riq, const QString& denominazione, long idImpresa) {
    auto rs = cercaImpresa(
        QStringLiteral("IDImpresa, Denominazione1, Denominazione2, CodiceFiscale, codiceFormaGiuridica, numeroREA, "
                       "CCIAAdi, dataCostituzione, CodiceStato, codiceProvincia, Comune, Cap, Frazione, Via, nrCivico, "
                       "Presso, prefissoTelefono, nrTelefono, prefissoTelefax, telefax, sito_internet, "
                       "indirizzo_email_nome, indirizzo_email_sito, nome_email_certificata, dominio_email_certificata, "
                       "IQSedeLegale"),
        titoli({"IDImpresa", "Denominazione 1", "Denominazione 2", "Codice Fiscale", "Forma Giuridica", "Num. REA",
                "CCIAA", "Data Costituzione", "Stato Costituzione", "Provincia", "Comune", "Cap", "Frazione", "Via",
                "Nr. Civico", "Presso", "Prefisso Telefono", "Telefono", "Prefisso Telefax", "Telefax",
                "Sito Internet", "Indirizzo Email nome", "indirizzo Email sito", "Nome Email Certificata",
                "Dominio Email Certificata", "IQResidenza"}),
        {0}, denominazione, idImpresa);
    if (!rs) return;
    const InfoRiquadro* sede = riquadro(22);
    const bool conSede = sede && sede->daCompilare;
    if (riq == 21 && sede)
        funzioniGUI::VerificaAnagraficaSocieta(*rs, 21, QStringLiteral("P"), conSede, caricamentoInCorso);
    if (riq == 6) {
        txt(17).setText(testo(*rs, "CodiceFiscale"));
        txt(5).setText(testo(*rs, "Denominazione1"));
        txtStato(4).setText(testo(*rs, "CodiceStato"));
    } else {
        txt(46).setText(testo(*rs, "CodiceFiscale"));
        txt(4).setText(testo(*rs, "Denominazione2"));
        txt(3).setText(testo(*rs, "Denominazione1"));
        txtStato(3).setText(testo(*rs, "CodiceStato"));
        if (modalita == QLatin1String("M") && conSede) {
            const std::pair<ui::TextBox*, const char*> righe[] = {
                {&txtStato(2), "CodiceStato"}, {&txtPrv(1), "codiceProvincia"},
                {&txt(38), "Comune"},          {&txt(6), "Cap"},
                {&txt(7), "Frazione"},         {&txt(8), "Via"},
                {&txt(9), "nrCivico"},         {&txt(22), "Presso"},
                {&txt(60), "nome_email_certificata"}, {&txt(61), "dominio_email_certificata"},
                {&txt(42), "prefissoTelefono"},       {&txt(34), "nrTelefono"},
                {&txt(30), "prefissoTelefax"},        {&txt(27), "telefax"}};
            for (const auto& r : righe) r.first->setText(testo(*rs, r.second));
            txt(41).setText(globali().normalizzatorePresente ? testo(*rs, "IQSedeLegale") : QString());
        }
    }
    // What is shown now comes from the registry.
    anagraficaDaAggiornare = false;
}

// The registry address of the subject of panel 1 into panel 2.
void frm_13_ModuloIntP_modifica::CaricaDomicilioDaAnagrafica(const QString& nome1, const QString& nome2,
                                                            const QString& tipo) {
    const bool persona = tipo == QLatin1String("PF");
    dao::RecordsetPtr rs =
        persona ? cercaPersona(QStringLiteral("IDPersona, codiceFiscale, cognome, nome, dataNascita, codiceStatoNascita, "
                                              "codiceCittadinanza, codiceProvinciaNascita, comuneNascita, sesso, "
                                              "codiceStatoResidenza, codiceProvinciaResidenza, comuneResidenza, "
                                              "capResidenza, frazioneResidenza, viaResidenza, nrCivicoResidenza, "
                                              "pressoResidenza, nome_email_certificata, dominio_email_certificata, "
                                              "PrefissoTelefono, NrTelefono, PrefissoTelefax, NrTelefax, IQResidenza"),
                               titoli({"IDPersona", "Codice Fiscale", "Cognome", "Nome", "Data di nascita", "Stato ",
                                       "Cittadinanza", "Provincia", "Comune", "Sesso", "Stato residenza",
                                       "Provincia Residenza", "Comune residenza", "cap residenza", "frazione residenza",
                                       "via Residenza", "nr.Civico residenza", "presso residenza",
                                       "Nome Email Certificata", "Dominio Email Certificata", "Prefisso Telefono",
                                       "Nr Telefono", "Prefisso Fax", "Nr Fax", "IQResidenza"}),
                               {0, 24}, nome1, nome2, 0)
                : cercaImpresa(QStringLiteral("IdImpresa, CodiceFiscale, Denominazione1, Denominazione2, "
                                              "dataCostituzione, numeroREA, CCIAAdi"),
                               titoli({"IdImpresa", "Codice Fiscale", "Denominazione 1", "Denominazione 2",
                                       "Data costituzione", "Numero REA", "Posizione (sigla pv)"}),
                               {0}, nome1, 0);
    if (!rs) return;
    const long chiave = rs->value(persona ? QStringLiteral("IDPersona") : QStringLiteral("IdImpresa")).toLong();
    rs.reset();
    auto r = persona ? db().openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE WHERE IDPersona = ?"),
                                          dao::Params{vb::Variant(chiave)}, dao::dbOpenSnapshot)
                     : db().openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE IDImpresa = ?"),
                                          dao::Params{vb::Variant(chiave)}, dao::dbOpenSnapshot);
    if (r->eof()) return;
    struct Riga {
        ui::TextBox* casella;
        const char* persona;
        const char* impresa;
    };
    const Riga righe[] = {{&txtStato(2), "codiceStatoResidenza", "codiceStato"},
                          {&txtPrv(1), "codiceProvinciaResidenza", "codiceProvincia"},
                          {&txt(38), "comuneResidenza", "comune"},
                          {&txt(6), "capResidenza", "Cap"},
                          {&txt(7), "frazioneResidenza", "Frazione"},
                          {&txt(8), "viaResidenza", "via"},
                          {&txt(9), "nrCivicoResidenza", "nrCivico"},
                          {&txt(41), "IQResidenza", nullptr},
                          {&txt(22), "pressoResidenza", "presso"},
                          {&txt(60), "nome_email_certificata", "nome_email_certificata"},
                          {&txt(61), "dominio_email_certificata", "dominio_email_certificata"},
                          {&txt(42), "prefissoTelefono", "prefissoTelefono"},
                          {&txt(34), "nrTelefono", "nrTelefono"},
                          {&txt(30), "prefissoTeleFax", "prefissoTeleFax"},
                          {&txt(27), "nrTelefax", "TeleFax"}};
    for (const Riga& riga : righe) {
        if (persona)
            riga.casella->setText(testo(*r, riga.persona));
        else if (riga.impresa)
            riga.casella->setText(testo(*r, riga.impresa));
    }
    // A company's normalisation state is copied (last) only with the library.
    if (!persona) txt(41).setText(globali().normalizzatorePresente ? testo(*r, "IQSedeLegale") : QString());
}

// ---- The match of panel 1 with the registry ------------------------------------------------

// After the row is read: the subject is in the registry under that name.
void frm_13_ModuloIntP_modifica::riconfrontaAnagrafica() { confrontaDopoLettura(txt(1), txt(2), txt(3), txt(4)); }

// ---- Registry selection or manual entry ---------------------------------------------------------

void frm_13_ModuloIntP_modifica::chkTipoSelezione_Click() { cambiaTipoSelezione(*CmdaggAnagrafica, *CmdaggDitta); }

void frm_13_ModuloIntP_modifica::ImpostaTipoCompilazione(bool manuale, bool selezione) {
    auto nome = [selezione](ui::TextBox& t) {
        t.setLocked(selezione);
        t.setBorderStyle(selezione ? 0 : 1);
    };
    auto abilita = [manuale](std::initializer_list<ui::Control*> controlli) {
        for (ui::Control* c : controlli) funzioniGUI::AbilitaDisabilitaControlloGUI(*c, manuale);
    };
    cmbImprese->setVisible(selezione);
    nome(txt(3));
    abilita({&txt(4), &txt(0), &txt(46)});
    CmbAnagrafica->setVisible(selezione);
    nome(txt(1));
    abilita({&txt(2), &cmb1(0), &Dtp(0), &txtStato(0), &cmbStato(0), &txtStato(1), &cmbStato(1), &txtPrv(0),
             &CmbPrv(0), &txt(37)});
    auto italia = [this](ui::TextBox& stato, int prv, ui::CommandButton& cerca) {
        const bool i = stato.text() == QLatin1String("I");
        txtPrv(prv).setEnabled(i);
        CmbPrv(prv).setEnabled(i);
        if (!i) txtPrv(prv).setText(QString());
        if (i) {
            txtPrv(prv).setBackColor(ui::vbWhite);
            CmbPrv(prv).setBackColor(ui::vbWhite);
        }
        cerca.setEnabled(i);
    };
    if (chkTipoSelezione->value() != ui::vbChecked) italia(txtStato(1), 0, cmd_Cerca(1));
    const InfoRiquadro* domicilio = riquadro(22);
    if (domicilio && !domicilio->daCompilare) {
        CmdaggResidenza(1).setVisible(false);
        return;
    }
    abilita({&txtStato(2), &cmbStato(2), &txtPrv(1), &CmbPrv(1)});
    if (chkTipoSelezione->value() != ui::vbChecked) italia(txtStato(2), 1, cmd_Cerca(0));
    abilita({&txt(38), &txt(7), &txt(6), &txt(8), &txt(9), &txt(22), &txt(60), &txt(61), &txt(42), &txt(34), &txt(30),
             &txt(27)});
    CmdaggResidenza(1).setVisible(selezione);
}

// ---- Hand-over to the registry windows -----------------------------------------------------------

void frm_13_ModuloIntP_modifica::CmdaggAnagrafica_Click() {
    long chiave = 0;
    if (chkTipoSelezione->value() == ui::vbChecked) {
        frm_19_PersoneFisiche registro;
        registro.OpenForm(txt(1).text() + QLatin1Char(' ') + txt(2).text(), txt(1).text(), txt(2).text(), chiave, false,
                          true, QString(), false, nullptr, nullptr);
    } else {
        const bool esiste = personaInAnagrafica(txt(1).text(), txt(2).text(), txt(0).text());
        if (esiste) {
            ui::msgBox(QStringLiteral("Impossibile Salvare in anagrafica, persona già esistente!"), ui::vbOKOnly);
            return;
        }
        if (!datiPersona) datiPersona = std::make_unique<newZelvoDll3::clsDatiAnagrafici>();
        newZelvoDll3::clsDatiAnagrafici& d = *datiPersona;
        d.Cittadinanza = txtStato(0).text();
        d.CodFiscal = txt(0).text();
        d.CognomeDenom = txt(1).text();
        d.dataNascita = Dtp(0).text();
        d.Nome = txt(2).text();
        d.sesso = cmb1(0).text();
        d.PRVNascita = txtPrv(0).text();
        d.StatoNascita = txtStato(1).text();
        d.ComuneNascita = txt(37).text();
        d.PRVRes = txtPrv(1).text();
        d.StatoRes = txtStato(2).text();
        d.ComuneRes = txt(38).text();
        d.CAPRes = txt(6).text();
        d.NrCivicoRes = txt(9).text();
        d.ViaRes = txt(8).text();
        d.NomeEmail = txt(60).text();
        d.SitoEmail = txt(61).text();
        d.PRTelefono = txt(42).text();
        d.NTelefono = txt(34).text();
        d.PRTelefax = txt(30).text();
        d.NTelefax = txt(27).text();
        frm_19_PersoneFisiche registro;
        registro.OpenForm(d.CognomeDenom + QLatin1Char(' ') + d.Nome, d.CognomeDenom, d.Nome, chiave, false, true,
                          QString(), true, &d, this);
    }
    if (chiave < 1)
        CaricaComboPersone(*CmbAnagrafica);
    else
        CaricaPersonaDaAnagrafica(21, QString(), QString(), chiave);
}

void frm_13_ModuloIntP_modifica::CmdaggDitta_Click() {
    long chiave = 0;
    if (chkTipoSelezione->value() == ui::vbChecked) {
        frm_20_imprese registro;
        registro.OpenForm(txt(3).text(), chiave, false, true, QString(), QString(), false, nullptr, nullptr);
    } else {
        if (impresaInAnagrafica(txt(3).text(), txt(4).text())) {
            ui::msgBox(QStringLiteral("Impossibile Salvare in anagrafica, persona giuridica già esistente!"), ui::vbOKOnly);
            return;
        }
        if (!datiImpresa) datiImpresa = std::make_unique<newZelvoDll3::clsDatiAnagrafici>();
        newZelvoDll3::clsDatiAnagrafici& d = *datiImpresa;
        d.formaGiuridica = QString();
        d.CodFiscal = txt(46).text();
        d.CognomeDenom = txt(3).text();
        d.Denominazione2 = txt(4).text();
        d.PRVRes = txtPrv(1).text();
        d.StatoRes = txtStato(2).text();
        d.ComuneRes = txt(38).text();
        d.CAPRes = txt(6).text();
        d.NrCivicoRes = txt(9).text();
        d.ViaRes = txt(8).text();
        d.NomeEmail = txt(60).text();
        d.SitoEmail = txt(61).text();
        d.PRTelefono = txt(42).text();
        d.NTelefono = txt(34).text();
        d.PRTelefax = txt(30).text();
        d.NTelefax = txt(27).text();
        frm_20_imprese registro;
        registro.OpenForm(txt(3).text(), chiave, false, true, QString(), QString(), true, &d, this);
    }
    if (chiave > 0) CaricaImpresaDaAnagrafica(21, txt(3).text(), chiave);
}

void frm_13_ModuloIntP_modifica::CmdaggResidenza_Click(int) {
    if (Opt(0).value())
        CaricaDomicilioDaAnagrafica(txt(1).text(), txt(2).text(), QStringLiteral("PF"));
    else
        CaricaDomicilioDaAnagrafica(txt(3).text(), txt(4).text(), QStringLiteral("PG"));
}

// The registry pick of the person of AB (0), AC (1) or the holder of
// section 6 (2, a person or a company).
void frm_13_ModuloIntP_modifica::CmdAnagrafica_Click(int Index) {
    const bool impresa = Index == 2 && !OptPersona(0).value();
    long chiave = 0;
    if (impresa) {
        frm_20_imprese registro;
        registro.OpenForm(txt(5).text(), chiave, false, true, QString(), QString(), false, nullptr, nullptr);
        if (chiave > 0)
            CaricaImpresaDaAnagrafica(6, CmbAnagrafica6->text(), chiave);
        else if (!CmbAnagrafica6->text().isEmpty())
            CaricaListaImprese(*CmbAnagrafica6, 0);
        return;
    }
    ui::TextBox& cognome = Index == 0 ? txt(23) : Index == 1 ? txt(82) : txt(5);
    ui::TextBox& nome = Index == 0 ? txt(24) : Index == 1 ? txt(83) : txt(20);
    ui::ComboBox& lista = Index == 0 ? *CmbAnagraficaAB : Index == 1 ? *CmbAnagraficaAC : *CmbAnagrafica6;
    frm_19_PersoneFisiche registro;
    registro.OpenForm(cognome.text() + QLatin1Char(' ') + nome.text(), cognome.text(), nome.text(), chiave, false, true,
                      QString(), false, nullptr, nullptr);
    if (chiave < 1)
        CaricaComboPersone(lista);
    else
        CaricaPersonaDaAnagrafica(Index == 0 ? 29 : Index == 1 ? 33 : 6, QString(), QString(), chiave);
}
