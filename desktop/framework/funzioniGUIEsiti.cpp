#include "desktop/framework/funzioniGUIEsiti.h"

#include "automation/binding/GUI.h"
#include "automation/binding/SegnaliValidazione.h"
#include "automation/services/clsDatabase.h"
#include "core/common/Globali.h"
#include "core/common/commonFlexGrid.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/Percorsi.h"
#include "platform/xml/Document.h"

#include <optional>

namespace funzioniGUI {

namespace {

constexpr long kGialloEsito = 0x00FFFF;

// The root of the filing's report, or a null node.
struct Rapporto {
    xml::Document documento;
    xml::Node radice;
};

std::optional<Rapporto> leggiRapporto(long idPratica) {
    dao::Database& db = *globali().dbZelvo;
    auto rs = db.openRecordset(QStringLiteral("SELECT codiceZelvo FROM PRATICHE WHERE IDPratica = ?"),
                               dao::Params{vb::Variant(idPratica)}, dao::dbOpenSnapshot);
    const QString codice = rs->eof() ? QString() : rs->value(QStringLiteral("codiceZelvo")).toText();
    const QString cartella = globali().percorsoProgramma;
    const QString percorso = (cartella.isEmpty() ? QString() : cartella + QLatin1Char('\\')) +
                             QStringLiteral("EsitiValidazione\\") + codice + QStringLiteral(".xml");
    Rapporto r;
    if (!r.documento.load(win::resolvePath(percorso))) return std::nullopt;
    r.radice = r.documento.documentElement();
    if (r.radice.isNull()) return std::nullopt;
    return r;
}

QString percorsoModulo(long idModulo) {
    return QStringLiteral("modulo[@id = '") + QString::number(idModulo) + QStringLiteral("']");
}

ui::ImageList* immaginiPrincipale() {
    ui::MdiForm* mdi = ui::mdiForm();
    if (!mdi) return nullptr;
    try {
        return dynamic_cast<ui::ImageList*>(mdi->control(QStringLiteral("ImageList1"), -1));
    } catch (const vb::Errore&) {
        return nullptr;
    }
}

// The index (1 to 9) of the tab's picture in the main window's list, 0 for none.
int indiceImmagine(ui::ImageList& immagini, const ui::Picture& p) {
    if (p.isNull()) return 0;
    for (int i = 1; i <= immagini.count(); ++i)
        if (immagini.picture(vb::Variant(i)) == p) return i;
    return 0;
}

// The control code of the form's module row.
QString codiceControlloModulo(long idPratica, long idModulo, const QString& codiceModulo) {
    dao::Database& db = *globali().dbZelvo;
    auto modulo = db.openRecordset(
        QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE MODULI_X_PRATICHE.IDPratica = ? AND codiceModulo = ? AND "
                       "((IDModulo = ? AND ID_Sottomodulo = 0) OR ID_Sottomodulo = ?)"),
        dao::Params{vb::Variant(idPratica), codiceModulo, vb::Variant(idModulo), vb::Variant(idModulo)},
        dao::dbOpenSnapshot);
    if (modulo->eof()) return QString();
    return newZelvoDll3::EstraiCodiceControllo(globali().dbZelvo, *modulo, false);
}

// The tab controls and tab numbers of one Descrizione_Campo ("SSTab1-2|SSTab2(1)-0").
struct SchedaEsito {
    ui::SSTab* schede = nullptr;
    int scheda = 0;
};

std::vector<SchedaEsito> schedeDi(ui::Form& form, const QString& descrizione) {
    std::vector<SchedaEsito> elenco;
    newZelvoDll3::GUI gui;
    for (const QString& voce : descrizione.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const int trattino = voce.indexOf(QLatin1Char('-'));
        if (trattino < 0) continue;
        ui::SSTab* schede = nullptr;
        try {
            schede = dynamic_cast<ui::SSTab*>(gui.AssegnaControllo(voce.left(trattino).trimmed(), &form));
        } catch (const vb::Errore&) {
            schede = nullptr;  // a tab control the window does not have
        }
        if (!schede) continue;
        elenco.push_back({schede, static_cast<int>(vb::val(voce.mid(trattino + 1)))});
    }
    return elenco;
}

bool schedaVisibile(const SchedaEsito& s) { return s.scheda >= 0 && s.scheda < s.schede->tabs() && s.schede->tabVisible(s.scheda); }

void azzeraSchede(ui::Form& form, ui::ImageList& immagini, const QString& controllo, const QString& codice,
                  const ListaRiquadri& lista) {
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT Descrizione_Campo, Coord_Y FROM Ctr_Detail WHERE CodiceControllo = ? AND Coord_X = ? "
                       "AND Coord_Z = 0"),
        dao::Params{controllo, codice}, dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const QString descrizione = rs->value(QStringLiteral("Descrizione_Campo")).toText();
        if (descrizione.trimmed().isEmpty()) continue;
        if (GestioneRiquadri::TrovaRiquadro(lista, rs->value(QStringLiteral("Coord_Y")).toInteger()) < 0) continue;
        for (const SchedaEsito& s : schedeDi(form, descrizione)) {
            if (s.scheda < 0 || s.scheda >= s.schede->tabs()) continue;
            const int attuale = indiceImmagine(immagini, s.schede->tabPicture(s.scheda));
            const bool obbligatorio = attuale == 2 || attuale == 6 || attuale == 7 || attuale == 8;
            s.schede->setTabPicture(s.scheda, obbligatorio ? immagini.picture(vb::Variant(2)) : ui::Picture());
        }
    }
}

void segnaSchede(ui::Form& form, ui::ImageList& immagini, const QString& controllo, const QString& codice,
                 int riquadro, const QString& valido) {
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT Descrizione_Campo FROM Ctr_Detail WHERE CodiceControllo = ? AND Coord_X = ? AND "
                       "Coord_Y = ? AND Coord_Z = 0"),
        dao::Params{controllo, codice, vb::Variant(riquadro)}, dao::dbOpenSnapshot);
    if (rs->eof()) return;
    for (const SchedaEsito& s : schedeDi(form, rs->value(QStringLiteral("Descrizione_Campo")).toText())) {
        if (!schedaVisibile(s)) continue;
        const int attuale = indiceImmagine(immagini, s.schede->tabPicture(s.scheda));
        const int nuova = immagineEsito(attuale, valido);
        if (nuova == attuale) continue;
        const int ricordata = s.schede->tab();
        s.schede->setTab(s.scheda);
        s.schede->setTabPicture(s.scheda, nuova == 0 ? ui::Picture() : immagini.picture(vb::Variant(nuova)));
        if (ricordata >= 0) s.schede->setTab(ricordata);
    }
}

long coloreValido(ui::Control& c, const QString& tipo) {
    if (tipo == QLatin1String("CHECKBOX") || tipo == QLatin1String("OPTIONBUTTON")) return ui::vbButtonFace;
    return c.enabled() ? ui::vbWindowBackground : ui::vbButtonFace;
}

}  // namespace

int immagineEsito(int attuale, const QString& valido) {
    const int colonna = valido == QLatin1String("1") ? 0 : valido == QLatin1String("2") ? 1 : valido == QLatin1String("0") ? 2 : -1;
    if (colonna < 0) return attuale;
    static const struct {
        int attuale;
        int nuove[3];
    } tabella[] = {
        {2, {6, 8, 7}}, {6, {6, 8, 7}}, {7, {7, 7, 7}}, {8, {8, 8, 7}},
        {0, {4, 9, 5}}, {4, {4, 9, 5}}, {9, {9, 9, 5}}, {5, {5, 5, 5}},
    };
    for (const auto& riga : tabella)
        if (riga.attuale == attuale) return riga.nuove[colonna];
    return attuale;
}

void EvidenziaEsitoValidazione(long idPratica, long idModulo, const QString& codiceModulo, ui::Form& form,
                               const ListaRiquadri& lista) {
    std::optional<Rapporto> r = leggiRapporto(idPratica);
    if (!r) return;
    const xml::Node modulo = r->radice.selectSingleNode(percorsoModulo(idModulo));
    if (modulo.isNull()) return;
    ui::ImageList* immagini = immaginiPrincipale();
    if (!immagini || immagini->count() < 9) return;
    const QString codice = modulo.getAttribute(QStringLiteral("codice"));
    const QString controllo = codiceControlloModulo(idPratica, idModulo, codiceModulo);
    azzeraSchede(form, *immagini, controllo, codice, lista);
    for (const xml::Node& figlio : r->radice.selectNodes(percorsoModulo(idModulo) + QStringLiteral("/*"))) {
        const int y = static_cast<int>(vb::val(figlio.getAttribute(QStringLiteral("y"))));
        const int i = GestioneRiquadri::TrovaRiquadro(lista, y);
        if (i < 0 || !lista[static_cast<size_t>(i)].daCompilare) continue;
        segnaSchede(form, *immagini, controllo, figlio.parentNode().getAttribute(QStringLiteral("codice")), y,
                    figlio.getAttribute(QStringLiteral("valido")));
    }
}

void EvidenziaOccorrenzeErrate(ui::FlexGrid& griglia, long idPratica, long idModulo, int riquadro, bool attiva,
                               int campoZ) {
    if (!attiva) return;
    std::optional<Rapporto> r = leggiRapporto(idPratica);
    if (!r || griglia.rows() < 2) return;
    const int riga = griglia.row();
    griglia.setCol(0);
    bool segnata = false;
    for (int i = 1; i < griglia.rows(); ++i) {
        if (commonFlexGrid::FG_RigaEliminata(griglia, i)) continue;
        QString percorso = percorsoModulo(idModulo) + QStringLiteral("/riquadro[@y = '") + QString::number(riquadro) +
                           QStringLiteral("']/occorrenza[@ordinale = '") + QString::number(i) + QStringLiteral("']");
        if (campoZ != 0) percorso += QStringLiteral("/campo[@z=") + QString::number(campoZ) + QLatin1Char(']');
        const xml::Node nodo = r->radice.selectSingleNode(percorso);
        if (nodo.isNull() || nodo.getAttribute(QStringLiteral("valido")) != QLatin1String("0")) continue;
        griglia.setRow(i);
        griglia.setCellBackColor(kGialloEsito);
        if (griglia.colWidth(0) < 150) griglia.setColWidth(0, 150);
        griglia.setTextMatrix(i, 0, commonFlexGrid::FG_SimboloErrore());
        segnata = true;
    }
    if (riga < griglia.rows()) griglia.setRow(riga);
    griglia.setToolTipText(segnata ? QStringLiteral("Vi sono dati incompleti o incoerenti nelle righe evidenziate in giallo")
                                   : QString());
}

void EvidenziaCampiOccorrenza(ui::FlexGrid& griglia, long idPratica, long idModulo, int riquadro,
                              const ListaInfoControlli& lista) {
    std::optional<Rapporto> r = leggiRapporto(idPratica);
    if (!r) return;
    const QString base = percorsoModulo(idModulo) + QStringLiteral("/riquadro[@y = '") + QString::number(riquadro) +
                         QStringLiteral("']/occorrenza[@ordinale = '") + QString::number(griglia.row()) +
                         QStringLiteral("']/descendant-or-self::campo[@nome = '");
    for (const InfoControl& b : lista) {
        ui::Control* c = b.controllo;
        if (!c) continue;
        const QString campo = vb::lCase(b.nomeCampoRiferimento);
        const xml::Node nodo =
            campo.contains(QLatin1Char('\'')) ? xml::Node() : r->radice.selectSingleNode(base + campo + QStringLiteral("']"));
        if (nodo.isNull()) {
            c->setToolTipText(QString());
            continue;
        }
        const QString tipo = vb::uCase(c->typeName());
        const bool conosciuto = tipo == QLatin1String("COMBOBOX") || tipo == QLatin1String("TEXTBOX") ||
                                tipo == QLatin1String("DBCOMBO") || tipo == QLatin1String("DTPICKER") ||
                                tipo == QLatin1String("CHECKBOX") || tipo == QLatin1String("OPTIONBUTTON");
        if (nodo.getAttribute(QStringLiteral("valido")) != QLatin1String("0")) {
            c->setToolTipText(QString());
            if (!conosciuto) {
                ui::msgBox(QStringLiteral("tipo di controllo non riconosciuto!\r") + tipo, ui::vbCritical);
                continue;
            }
            c->setBackColor(coloreValido(*c, tipo));
            continue;
        }
        const QString codice = nodo.getAttribute(QStringLiteral("errore"));
        c->setToolTipText(QString());
        // The marks of the binding class, without "M": a grid row has no
        // multiple choice of its own.
        const bool segnato = codice != QLatin1String("M") && newZelvoDll3::segnaleEvidenziato(codice);
        c->setBackColor(segnato ? kGialloEsito : ui::vbButtonFace);
        if (!segnato) continue;
        const QString testo = codice == QLatin1String("C") ? nodo.getAttribute(QStringLiteral("dipendenza"))
                              : codice == QLatin1String("P") ? QString()
                                                               : nodo.getAttribute(QStringLiteral("dipendenza"));
        if (const auto suggerimento = newZelvoDll3::suggerimentoSegnale(codice, nodo.text(), testo))
            c->setToolTipText(*suggerimento);
    }
}

void ValidaRiquadroGriglia(long idPratica, long idModulo, const QString& codiceModulo, int riquadro,
                           const ListaRiquadri& lista, ui::Form& form, ui::FlexGrid& griglia,
                           ui::Control* contenitore) {
    QWidget* nascosto = contenitore ? contenitore->widget() : nullptr;
    if (nascosto) nascosto->setVisible(false);
    ListaRiquadri uno(1);
    uno[0].idRiquadro = riquadro;
    uno[0].daCompilare = true;
    if (const auto& valida = puntiDiIngressoModuli().validazioneImmediataModulo)
        valida(globali().dbZelvo, idPratica, idModulo, codiceModulo, lista);
    EvidenziaEsitoValidazione(idPratica, idModulo, codiceModulo, form, uno);
    EvidenziaOccorrenzeErrate(griglia, idPratica, idModulo, riquadro, true, 0);
    if (nascosto) nascosto->setVisible(true);
}

}  // namespace funzioniGUI
