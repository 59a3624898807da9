/*
 * Builds the controls shared by windows on company deeds and holders: code boxes, captioned rows,
 * tree icons, formatted amounts and the deed panel. PannelloAtti creates its controls in the
 * window's own control arrays, at indexes given by its configuration. After construction, griglia,
 * campiCodice and allegato describe those same controls to the code that binds them, so columns,
 * code fields and option buttons all refer to one set of boxes.
 */
#include "desktop/framework/ComponentiSocietari.h"

#include "core/common/Globali.h"
#include "desktop/framework/GriglieComuni.h"
#include "desktop/framework/ImpreseAnagrafica.h"
#include "desktop/framework/TabelleModulo.h"

#include <QGridLayout>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace societari {

namespace {
// Column 0 holds the caption and columns 1 to 4 the controls, so a row has room for four controls
// at most.
constexpr int kColonne = 5;
}

// The label counter is the caller's, held by reference: captions added here advance it, and the
// next labels of the window go on from there. The layout belongs to the widget and outlives this
// helper.
Righe::Righe(QWidget* w, ui::ControlArray<ui::Label>& lbl, int& nLbl) : g_(new QGridLayout(w)), lbl_(lbl), nLbl_(nLbl) {
    g_->setColumnStretch(kColonne - 1, 1);
    g_->setVerticalSpacing(3);
}

// The last control takes the columns left over. With a code box and a combo, the box gets column 1
// and the combo starts at column 2 and spans 5 - 2 = 3. An empty caption leaves column 0 free and
// uses no label number.
Righe& Righe::riga(const QString& didascalia, std::initializer_list<QWidget*> controlli) {
    if (!didascalia.isEmpty()) g_->addWidget(lbl_.add(nLbl_++, new ui::Label(g_->parentWidget(), didascalia)), r_, 0);
    int c = 1;
    for (QWidget* w : controlli) {
        const bool ultimo = w == *(controlli.end() - 1);
        // A button at the end of a row is aligned right, so it keeps its own width and is not
        // stretched over the columns it spans.
        const bool pulsante = ultimo && dynamic_cast<ui::CommandButton*>(w);
        g_->addWidget(w, r_, c, 1, ultimo ? std::max(1, kColonne - c) : 1, pulsante ? Qt::AlignRight : Qt::Alignment());
        ++c;
    }
    ++r_;
    return *this;
}

Righe& Righe::intera(QWidget* w) {
    g_->addWidget(w, r_++, 0, 1, kColonne);
    return *this;
}

// The width grows with the code: 3 characters give 28 + 27 = 55 pixels, 10 give 118. It sets only
// the width, not how much can be typed.
ui::TextBox* casellaCodice(QWidget* genitore, int caratteri, const QString& nome) {
    auto* t = new ui::TextBox(genitore);
    t->setFixedWidth(28 + 9 * caratteri);
    if (!nome.isEmpty()) t->setName(nome);
    return t;
}

ui::ComboBox* comboCodice(QWidget* genitore, const QString& nome) {
    auto* c = new ui::ComboBox(genitore, ui::vbComboDropDownList);
    c->setMinimumWidth(260);
    if (!nome.isEmpty()) c->setName(nome);
    return c;
}

// A real text box that the user does not see, so that a value shown by other controls can still be
// bound to a grid column like any other.
ui::TextBox* nascosta(QWidget* genitore, const QString& nome) {
    auto* t = new ui::TextBox(genitore);
    t->setVisible(false);
    if (!nome.isEmpty()) t->setName(nome);
    return t;
}

void aggiungiCampiCodice(std::vector<CampoCodice>& campi, std::initializer_list<VoceCodice> voci) {
    for (const VoceCodice& v : voci) {
        CampoCodice c = tabelleModulo::campoCodice({v.codice, v.combo, v.tabella, v.rigaVuota, v.quietoDa, v.quietoA,
                                                    v.strettoDa, 0, nullptr, v.messaggio, v.titolo, v.segnalaCorto,
                                                    v.segnalaVuotoScelto, v.griglia});
        // The filter is copied so that the lambda owns its value: the entries of the list are gone
        // when the field later filters a key.
        const FiltroTasti filtro = v.filtro;
        c.filtro = [filtro](int& tasto) { ComportamentiControlli::filtra(filtro, tasto); };
        campi.push_back(c);
    }
}

void CaricaComboImprese(ui::ComboBox& combo, long idImpresa, const QString& denominazione) {
    ImpreseAnagrafica::riempiCombo(combo, QString(), idImpresa, denominazione, false);
}

void caricaImmaginiAlberi(ui::ImageList& lista) {
    struct Immagine {
        const char* chiave;
        QColor colore;
        const char* lettera;
    };
    const Immagine immagini[] = {{"pacchetto", QColor(190, 140, 40), "P"},     {"personafisica", QColor(40, 110, 200), "F"},
                                 {"personafisicaM", QColor(40, 110, 200), "M"}, {"personafisicaF", QColor(200, 70, 140), "F"},
                                 {"personagiuridica", QColor(60, 150, 60), "G"}, {"personagiuridica1", QColor(60, 150, 60), "G"},
                                 {"address", QColor(120, 120, 120), "@"},       {"email", QColor(230, 160, 0), "e"}};
    for (const Immagine& i : immagini) {
        QPixmap quadro(16, 16);
        // A new pixmap has undefined content; without this fill the corners outside the rounded
        // square could show garbage.
        quadro.fill(Qt::transparent);
        QPainter p(&quadro);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(i.colore);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(1, 1, 14, 14, 3, 3);
        p.setPen(Qt::white);
        QFont f = p.font();
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromLatin1(i.lettera));
        // Painting must be finished before the pixmap is handed on, as the painter is still active
        // on it until then.
        p.end();
        lista.add(ui::Picture(quadro), QString::fromLatin1(i.chiave));
    }
}

QString testoCampo(dao::Recordset& rs, const char* campo) {
    return rs.value(QString::fromLatin1(campo)).toText();
}

// The table name goes into the SQL text because a parameter cannot stand for it; only the code is
// bound. mancante is returned when no row has the code, not when the description found is empty.
QString descrizioneCodice(const QString& tabella, const QString& codice, const QString& mancante) {
    auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT DESCRIZIONE FROM ") + tabella +
                                                   QStringLiteral(" WHERE CODICE = ?"),
                                               dao::Params{vb::Variant(codice)}, dao::dbOpenSnapshot);
    return rs->eof() ? mancante : rs->fields(0).value().toText();
}

// The two parts are joined as one number: "12.345" and "5" with two digits give 12345 + 0.5, shown
// as "12.345,50". Decimals are read as digits after the point, so "05" is five hundredths. An
// empty part counts as zero, and so does one that is not a number.
QString importo(const QString& interi, const QString& decimali, int cifre) {
    QString i = interi;
    i.remove(QLatin1Char('.'));
    const double valore = (i.isEmpty() ? 0.0 : i.toDouble()) +
                          (decimali.isEmpty() ? 0.0 : (QStringLiteral("0.") + decimali).toDouble());
    return QLocale(QLocale::Italian).toString(valore, 'f', cifre);
}

// ---- The deed panel ----------------------------------------------------------------

PannelloAtti::PannelloAtti(QWidget* genitore, const Configurazione& c, ui::ControlArray<ui::FlexGrid>& Grid,
                           ui::ControlArray<ui::Frame>& Fra, ui::ControlArray<ui::TextBox>& txt,
                           ui::ControlArray<ui::TextBox>& Dtp, ui::ControlArray<ui::OptionButton>& opzioni,
                           ui::ControlArray<ui::Label>& lbl, int& nLbl)
    : c_(c) {
    contenitore = new QWidget(genitore);
    auto* v = new QVBoxLayout(contenitore);
    v->setContentsMargins(0, 0, 0, 0);
    grid = Grid.add(0, new ui::FlexGrid(contenitore, 2, 10));
    grid->setMinimumHeight(100);
    v->addWidget(grid, 1);
    // The row starts with a stretch and no buttons; those added to it later line up on the right.
    pulsantiRiga = new QHBoxLayout;
    pulsantiRiga->addStretch(1);
    v->addLayout(pulsantiRiga);

    dettaglio = Fra.add(1, new ui::Frame(contenitore));
    txtFormaAtto = casellaCodice(dettaglio, 1, QStringLiteral("txtFormaAtto"));
    CmbFormaAtto = comboCodice(dettaglio, QStringLiteral("CmbFormaAtto"));
    txtCodAtto = casellaCodice(dettaglio, 3, QStringLiteral("txtCodAtto"));
    CmbCodAtto = comboCodice(dettaglio, QStringLiteral("CmbCodAtto"));
    txtCodUffReg = casellaCodice(dettaglio, 3, QStringLiteral("txtCodUffReg"));
    CmbUffReg = comboCodice(dettaglio, QStringLiteral("CmbUffReg"));
    dataAtto = Dtp.add(c.dataAtto, casellaCodice(dettaglio, 10));
    dataRegistrazione = Dtp.add(c.dataRegistrazione, casellaCodice(dettaglio, 10));
    repertorio = txt.add(c.repertorio, new ui::TextBox(dettaglio));
    registrazione = txt.add(c.registrazione, new ui::TextBox(dettaglio));
    // Holds the "S" or "N" that the grid stores, while the user sees the two option buttons;
    // allegato links the two.
    allegatoNascosto = txt.add(c.allegato, nascosta(dettaglio));
    // The pair is wrapped in one widget so that it fills a single cell of the row.
    auto* coppia = new QWidget(dettaglio);
    auto* h = new QHBoxLayout(coppia);
    h->setContentsMargins(0, 0, 0, 0);
    si = opzioni.add(c.si, new ui::OptionButton(coppia, c.siDidascalia));
    no = opzioni.add(c.no, new ui::OptionButton(coppia, QStringLiteral("No")));
    h->addWidget(si);
    h->addWidget(no);
    h->addStretch(1);
    // A date and its number on one line, so that the panel fits a screen 768
    // pixels high.
    auto conNumero = [&](ui::TextBox* data, const QString& didascalia, ui::TextBox* numero) {
        auto* w = new QWidget(dettaglio);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(data);
        l->addSpacing(20);
        l->addWidget(lbl.add(nLbl++, new ui::Label(w, didascalia)));
        l->addWidget(numero, 1);
        return w;
    };
    Righe righe(dettaglio, lbl, nLbl);
    righe.riga(QStringLiteral("Forma Atto"), {txtFormaAtto, CmbFormaAtto})
        .riga(QStringLiteral("Codice Atto"), {txtCodAtto, CmbCodAtto});
    // The arguments are built before riga adds its own caption, so "Numero Repertorio" takes a
    // label number before "Data Atto". Starting from n, the first two captions take n and n + 1,
    // the repertory n + 2 and the date n + 3. Reordering these calls shifts the label indexes.
    righe.riga(QStringLiteral("Data Atto"), {conNumero(dataAtto, QStringLiteral("Numero Repertorio"), repertorio)})
        .riga(QStringLiteral("Codice Ufficio Registrazione"), {txtCodUffReg, CmbUffReg})
        .riga(c.etichettaAllegato, {coppia, allegatoNascosto});
    righe.riga(QStringLiteral("Data Reg. Atto"),
               {conNumero(dataRegistrazione, QStringLiteral("Nr. registrazione"), registrazione)});
    v->addWidget(dettaglio);
}

// The order of d is the order of the grid's columns after the first, and the titles follow it:
// title 0 is the first column's heading, title 1 the first detail's. A title missing from the list
// gives an empty text.
PannelloGriglia PannelloAtti::griglia(const PulsantiGriglia& pulsanti) const {
    using GriglieComuni::Dettaglio;
    const QStringList& t = c_.titoli;
    std::vector<Dettaglio> d = {{"codiceFormaAtto", txtFormaAtto, t.value(1)},
                                {"codiceAtto", txtCodAtto, t.value(2)},
                                {"dataAtto", dataAtto, t.value(3)},
                                {"nrRepertorio", repertorio, t.value(4), true, 15}};
    const Dettaglio ufficio{"codice_ufficio_registrazione", txtCodUffReg,
                            t.value(c_.allegatoPrimaDellUfficio ? 6 : 5)};
    // Office and attachment swap titles 5 and 6 together with their places, so each heading stays
    // over its own data.
    const Dettaglio allegato{"allegato_statuto_patto_integrale", allegatoNascosto,
                             t.value(c_.allegatoPrimaDellUfficio ? 5 : 6)};
    // This flag is tested first and fixes the whole tail: office, registration number,
    // registration date, attachment. The order of office and attachment is a choice only in the
    // other branch, where the date comes before the number.
    if (c_.registrazionePrimaDellAllegato) {
        d.push_back(ufficio);
        d.push_back({"nrRegistrazione", registrazione, t.value(6), true, 15});
        d.push_back({"dataRegistrazioneAtto", dataRegistrazione, t.value(7)});
        d.push_back({"allegato_statuto_patto_integrale", allegatoNascosto, t.value(8)});
    } else {
        if (c_.allegatoPrimaDellUfficio) {
            d.push_back(allegato);
            d.push_back(ufficio);
        } else {
            d.push_back(ufficio);
            d.push_back(allegato);
        }
        d.push_back({"dataRegistrazioneAtto", dataRegistrazione, t.value(7)});
        d.push_back({"nrRegistrazione", registrazione, t.value(8), true, 15});
    }
    PannelloGriglia p = GriglieComuni::grigliaAtti(c_.campoPadre, d, c_.obbligatori);
    // With no titles configured, the heading set by grigliaAtti stays.
    if (!t.isEmpty()) p.intestazioni[0] = t.value(0);
    p.riquadro = 66;
    p.griglia = grid;
    p.dettaglio = dettaglio;
    p.pulsanti = pulsanti;
    return p;
}

void PannelloAtti::campiCodice(std::vector<CampoCodice>& campi, int indiceGriglia) const {
    const QString titolo = QStringLiteral("Estremi dell'atto (B)");
    // For the deed's form, a filter set in the configuration wins; otherwise a list with an empty
    // row accepts characters and one without it only letters.
    aggiungiCampiCodice(
        campi, {{txtCodAtto, CmbCodAtto, "TABELLA_ATT", true, 0, 0, 3, FiltroTasti::caratteri,
                 "Codice Atto inserito non Corretto!", titolo, true, false, indiceGriglia},
                {txtFormaAtto, CmbFormaAtto, "TABELLA_FAT", c_.formaAttoRigaVuota, 0, 0, 1,
                 c_.filtroFormaAtto.value_or(c_.formaAttoRigaVuota ? FiltroTasti::caratteri : FiltroTasti::lettere),
                 c_.messaggioFormaAtto,
                 QStringLiteral("Estremi dell'Atto (B)"), false, false, indiceGriglia},
                {txtCodUffReg, CmbUffReg, "TABELLA_CUR", true, 0, 0, 3, FiltroTasti::caratteri,
                 "Codice Ufficio Registrazione inserito non Corretto!", titolo, true, false, indiceGriglia}});
    // The deed code is the first of the three fields just appended. With 4 fields already there
    // the size is now 7, and 7 - 3 = 4 is its index; adding or reordering entries above means
    // changing this offset.
    if (!c_.queryAtti.isEmpty()) campi[campi.size() - 3].query = c_.queryAtti;
}

// The stored values stay "S" and "N" even where the configuration gives the first button another
// caption.
ValoreNascosto PannelloAtti::allegato() const {
    return {allegatoNascosto, {{si, QStringLiteral("S")}, {no, QStringLiteral("N")}}, {}};
}

}  // namespace societari
