#include "desktop/framework/funzioniGUI.h"

#include "automation/binding/GUI.h"
#include "core/common/Globali.h"
#include "desktop/framework/InterfaceAdapters.h"
#include "desktop/framework/NomiFormaGiuridica.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "platform/ui/Look.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace funzioniGUI {

void AggiungiInfoControllo(ListaInfoControlli& lista, ui::Control* controllo, const QString& tabella, int riquadro,
                           const QString& campo, bool obbligatorio, bool migliaia, int indice, bool imf) {
    if (indice < 0) {
        lista.emplace_back();
        indice = static_cast<int>(lista.size()) - 1;
    } else if (indice >= static_cast<int>(lista.size())) {
        throw vb::Errore(vb::err::IndiceFuoriIntervallo);
    }
    InfoControl& r = lista[static_cast<size_t>(indice)];
    r.controllo = controllo;
    r.nomeTabellaRiferimento = tabella;
    r.nomeCampoRiferimento = campo;
    r.coordY = riquadro;
    r.Obbligatorio = obbligatorio;
    if (migliaia) r.formattazioneMigliaia = true;
    if (imf) r.campoIMF = true;
}

void GestisciRiquadroGUI(ui::Form& form, const QString& codiceModulo, int riquadro, int tipoModulo,
                         const QString& operazione) {
    newZelvoDll3::GUI().GestisciRiquadro(&form, globali().dbZelvo, codiceModulo, riquadro, tipoModulo, operazione);
}

void SvuotaControlliFigliGUI(ui::Form& form, ui::Control& contenitore) {
    newZelvoDll3::GUI().SvuotaControlliFigli(&form, &contenitore);
}

void SvuotaControlloGUI(ui::Form& form, ui::Control& controllo) {
    newZelvoDll3::GUI().SvuotaControllo(&form, &controllo);
}

void AbilitaDisabilitaControlloGUI(ui::Control& controllo, bool abilita) {
    newZelvoDll3::GUI().AbilitaDisabilitaControllo(&controllo, abilita);
}

void EvidenziaCampiObbligatoriGUI(long idPratica, long idModulo, const QString& codiceModulo,
                                  const QString& tipoModulo, ui::Form& form) {
    newZelvoDll3::GUI().EvidenziaCampiObbligatori(idPratica, globali().dbZelvo, idModulo, codiceModulo, tipoModulo,
                                                  &form, ui::mdiForm());
}

void ImpostaMaxLengthGUI(const ListaInfoControlli& lista) {
    newZelvoDll3::ListaInfoControl descrittori;
    InterfaceAdapters::ConvertiInfoControl(lista, descrittori);
    newZelvoDll3::GUI().ImpostaMaxLength(descrittori, globali().dbZelvo);
}

void daiFuoco(ui::Control& c) {
    try {
        c.takeFocus();
    } catch (const vb::Errore&) {
    }
}

void mostraScheda(ui::SSTab& schede, int scheda) {
    try {
        schede.setTab(scheda);
    } catch (const vb::Errore&) {
    }
}

void avvisoControllo(const QString& testo, const QString& titolo) {
    const int puntatore = ui::screenMousePointer();
    ui::setScreenMousePointer(ui::vbDefault);
    ui::msgBox(testo, ui::vbExclamation, titolo);
    ui::setScreenMousePointer(puntatore);
}

void CentraForm(ui::Form& form) {
    if (form.windowStateCode() != ui::vbNormal) return;
    long larghezza = ui::screenWidthTwips();
    long altezza = ui::screenHeightTwips();
    // A window inside the main window is centred in the main window's area,
    // never with its top or left edge out of it.
    QWidget* cornice = form.mdiChild() ? form.parentWidget() : nullptr;
    QWidget* area = cornice ? cornice->parentWidget() : nullptr;
    if (area) {
        larghezza = ui::twips(area->width());
        altezza = ui::twips(area->height()) + 200;
    }
    long alto = static_cast<long>(std::lround(static_cast<double>(altezza - form.heightTwips() - 200))) / 2;
    long sinistra = static_cast<long>(std::lround(static_cast<double>(larghezza - form.widthTwips()))) / 2;
    if (area) {
        alto = std::max(alto, 0L);
        sinistra = std::max(sinistra, 0L);
    }
    form.moveTwips(sinistra, alto);
}

void aiutoConF1(ui::Form& form, std::function<QString()> pagina) {
    form.setKeyPreview(true);
    form.onKeyDown = [pagina = std::move(pagina)](int& tasto, int shift) {
        if (tasto != ui::vbKeyF1 || shift != 0) return;
        tasto = 0;
        if (puntiDiIngressoModuli().mostraAiuto) puntiDiIngressoModuli().mostraAiuto(pagina());
    };
}

void ImpostaCarattereForm(ui::Form& form, const QString& carattere) {
    for (ui::Control* c : form.controls()) {
        const QString tipo = vb::uCase(c->typeName());
        if (tipo == QLatin1String("TEXTBOX") || tipo == QLatin1String("DBCOMBO") || tipo == QLatin1String("COMBOBOX") ||
            tipo == QLatin1String("DTPICKER") || tipo == QLatin1String("LABEL")) {
            c->setFontName(carattere);
        } else if (tipo == QLatin1String("COMMANDBUTTON")) {
            c->setFontName(carattere);
            c->setFontBold(true);
        }
    }
}

bool CercaFormAperto(const QString& nome, long& indice) {
    indice = -1;
    const QList<ui::Form*>& caricate = ui::forms();
    for (int i = 0; i < caricate.size(); ++i)
        if (caricate[i]->name() == nome) indice = i;
    return indice >= 0;
}

ui::Form* ModuloAperto() {
    static const QStringList nomi = {
        QStringLiteral("frm_10_ModuloB"),
        QStringLiteral("frm_11_ModuloS1"),
        QStringLiteral("Frm_12_ModuloS2"),
        QStringLiteral("frm_13_ModuloIntP"),
        QStringLiteral("frm_13_ModuloIntP_modifica"),
        QStringLiteral("frm_13_ModuloIntP_nomina"),
        QStringLiteral("frm_14_ModuloINTS"),
        QStringLiteral("frm_30_ModuloS3"),
        QStringLiteral("frm_31_ModuloS6"),
        QStringLiteral("Frm_32_ModuloS5_cess"),
        QStringLiteral("Frm_32_ModuloS5_iniz"),
        QStringLiteral("Frm_32_ModuloS5_modi"),
        QStringLiteral("frm_33_ModuloUL_Cessazione"),
        QStringLiteral("frm_33_ModuloUL_Iscrizione"),
        QStringLiteral("frm_33_ModuloUL_Modifica"),
        QStringLiteral("Frm_34_ModuloAA"),
        QStringLiteral("Frm_35_ModuloR_CessAtt"),
        QStringLiteral("Frm_35_ModuloR_InizioAtt"),
        QStringLiteral("Frm_35_ModuloR_ModAtt"),
        QStringLiteral("frm_36_ModuloI1"),
        QStringLiteral("frm_37_ModuloI2"),
        QStringLiteral("Frm_38_ModuloTA"),
        QStringLiteral("frm_39_ModuloSE_cancellazione"),
        QStringLiteral("frm_39_ModuloSE_istituzione"),
        QStringLiteral("frm_39_ModuloSE_modifica"),
        QStringLiteral("frm_40_ModuloCF"),
        QStringLiteral("frm_41_ModuloIVA"),
        QStringLiteral("frm_50_ModuloXX"),
        QStringLiteral("frm_60_Riepilogo"),
    };
    for (ui::Form* f : ui::forms())
        if (nomi.contains(f->name(), Qt::CaseInsensitive)) return f;
    return nullptr;
}

bool EsisteModuloAperto() { return ModuloAperto() != nullptr; }

bool CampoVietatoPerFormaGiuridica(const QString& coordX, long coordY, long coordZ, const QString& formaGiuridica) {
    dao::Database& db = *globali().dbZelvo;
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Ctr_Forma_Giuridica_Registro_Imprese WHERE Coord_X = ? AND "
                                              "Coord_Y = ? AND Coord_Z = ? AND ") +
                                   NomiFormaGiuridica::colonna(db, formaGiuridica) + QStringLiteral(" = 'V'"),
                               dao::Params{coordX, vb::Variant(coordY), vb::Variant(coordZ)}, dao::dbOpenSnapshot);
    return !rs->eof();
}

}  // namespace funzioniGUI
