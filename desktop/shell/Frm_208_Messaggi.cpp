/*
 * Reads a message from the database and shows it in a modal window sized to its text. OpenForm
 * fills messaggio_ through LeggiMessaggio before showing the form; Form_Load then works from that
 * copy, and the link's click takes its address from it. ImpaginaAvviso does the sizing and also
 * serves the version notice.
 */
#include "desktop/shell/Frm_208_Messaggi.h"

#include "core/common/Globali.h"
#include "core/common/shellSincrona.h"
#include "platform/dao/Dao.h"
#include "platform/vb/Errore.h"

#include <algorithm>

namespace {

QString testoCampoMessaggio(dao::Recordset& rs, const QString& nome) {
    const vb::Variant v = rs.value(nome);
    return v.isNull() || v.isEmpty() ? QString() : v.toText();
}

constexpr long kMargineTestoAvviso = 240;

}  // namespace

MessaggioMemorizzato LeggiMessaggio(const QString& IDMessaggio) {
    MessaggioMemorizzato m;
    // Without an open main database the caller gets the error for an object not set, rather than
    // an empty message.
    if (!globali().dbZelvo) throw vb::Errore(vb::err::OggettoNonImpostato);
    auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT * FROM MsgErrore WHERE IDMSG = ?"), {vb::Variant(IDMessaggio)},
                                              dao::dbOpenSnapshot);
    // Only the first row is used; with no row the record keeps its empty texts, which Form_Load
    // treats as nothing to show.
    if (!rs->eof()) {
        m.Title = testoCampoMessaggio(*rs, QStringLiteral("Title"));
        m.Corpo = testoCampoMessaggio(*rs, QStringLiteral("Corpo"));
        m.Type = testoCampoMessaggio(*rs, QStringLiteral("Type"));
        m.NomeCollegamento = testoCampoMessaggio(*rs, QStringLiteral("NomeCollegamento"));
        m.IndirizzoHTTP = testoCampoMessaggio(*rs, QStringLiteral("IndirizzoHTTP"));
    }
    rs->close();
    return m;
}

// Works from top to bottom, each control placed from the measured one above it. For a text of 5000
// by 600 twips at 240, 240 the link goes to 240 + 600 + 150 = 990, a button 375 high to 990 + 255
// + 100 = 1345, and the window becomes 5480 by 2220.
void ImpaginaAvviso(ui::Form& finestra, ui::Label& testo, ui::Label& collegamento, ui::CommandButton& pulsante) {
    // The label must take its real size first, as all the figures below derive from it.
    testo.setAutoSize(true);
    testo.adjustSize();
    const long sinistra = testo.leftTwips();
    collegamento.moveTwips(sinistra, testo.topTwips() + testo.heightTwips() + 150, testo.widthTwips(), 255);
    pulsante.moveTwips(pulsante.leftTwips(), collegamento.topTwips() + collegamento.heightTwips() + 100);
    // The larger of the two widths keeps a button of 1215 whole under a very short text: with a
    // margin of 240 the window is at least 1695 wide.
    const long larghezza = std::max(2 * sinistra + testo.widthTwips(), 2 * sinistra + pulsante.widthTwips());
    const long altezza = pulsante.topTwips() + pulsante.heightTwips() + 500;
    finestra.moveTwips(finestra.leftTwips(), finestra.topTwips(), larghezza, altezza);
    // Centring waits for the final width; until here the button has only its height on the page.
    pulsante.moveTwips((larghezza - pulsante.widthTwips()) / 2, pulsante.topTwips());
}

Frm_208_Messaggi::Frm_208_Messaggi() : ui::Form(QStringLiteral("Frm_208_Messaggi")) {
    Label1 = new ui::Label(body());
    Label1->setName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->moveTwips(kMargineTestoAvviso, 240, 7000, 300);
    LabIndUpdate = new ui::Label(body());
    LabIndUpdate->setName(QStringLiteral("LabIndUpdate"));
    LabIndUpdate->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    LabIndUpdate->setCursor(Qt::PointingHandCursor);
    LabIndUpdate->setVisible(false);
    ComOK = new ui::CommandButton(body(), QStringLiteral("Chiudi"));
    ComOK->setName(QStringLiteral("ComOK"));
    ComOK->moveTwips(0, 0, 1215, 375);
    ComOK->onClick = [this] { unload(); };
    LabIndUpdate->onClick = [this] { LabIndUpdate_Click(); };
    onLoad = [this] { Form_Load(); };
}

void Frm_208_Messaggi::OpenForm(const QString& IDMessaggio) {
    // The record must be in place before show, because Form_Load reads it. A database error leaves
    // here with no window opened.
    messaggio_ = LeggiMessaggio(IDMessaggio);
    show(ui::vbModal);
}

void Frm_208_Messaggi::Form_Load() {
    moveTwips(1500, 2000, 8500, 7000);
    setCaption(QStringLiteral("(208) Messaggi ") + globali().nomeApplicazione);
    if (messaggio_.Corpo.isEmpty()) {
        unload();
        return;
    }
    QString corpo = messaggio_.Corpo;
    // Pairs before lone CRs, so that a CR LF gives one line break and not two.
    corpo.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Label1->setCaption(corpo);
    LabIndUpdate->setCaption(messaggio_.NomeCollegamento);
    ImpaginaAvviso(*this, *Label1, *LabIndUpdate, *ComOK);
    // The link takes up its line in the layout even when hidden; it appears only if the message
    // gives it a caption.
    if (!messaggio_.NomeCollegamento.isEmpty()) LabIndUpdate->setVisible(true);
}

void Frm_208_Messaggi::LabIndUpdate_Click() {
    if (!shellSincrona::ApriDocumento(messaggio_.IndirizzoHTTP))
        ui::msgBox(QStringLiteral("Errore durante il tentativo di apertura del Browser predefinito di Windows."), ui::vbCritical,
                   QStringLiteral("Apertura Browser"));
}
