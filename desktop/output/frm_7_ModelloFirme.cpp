#include "desktop/output/frm_7_ModelloFirme.h"

#include "core/common/Globali.h"
#include "core/common/commonControlloInput.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>
#include <QVBoxLayout>

long sceltaModelloFirme = 0;

frm_7_ModelloFirme::frm_7_ModelloFirme() : ui::Form(QStringLiteral("frm_7_ModelloFirme")) {
    setCaption(QStringLiteral("(7) Stampa modello firme in bianco"));
    auto* esterno = new QVBoxLayout(body());
    Frame1 = new ui::Frame(body());
    Frame1->setName(QStringLiteral("Frame1"));
    auto* riga = new QHBoxLayout(Frame1);
    Label1 = new ui::Label(Frame1, QStringLiteral("Numero dei firmatari"));
    Label1->setName(QStringLiteral("Label1"));
    txtNumFirmatari = new ui::TextBox(Frame1);
    txtNumFirmatari->setName(QStringLiteral("txtNumFirmatari"));
    txtNumFirmatari->setMaxLength(2);
    UpDown = new QWidget(Frame1);
    UpDown->setObjectName(QStringLiteral("UpDown"));
    auto* frecce = new QVBoxLayout(UpDown);
    frecce->setContentsMargins(0, 0, 0, 0);
    frecce->setSpacing(0);
    UpDownSu = new QToolButton(UpDown);
    UpDownSu->setArrowType(Qt::UpArrow);
    UpDownGiu = new QToolButton(UpDown);
    UpDownGiu->setArrowType(Qt::DownArrow);
    frecce->addWidget(UpDownSu);
    frecce->addWidget(UpDownGiu);
    riga->addWidget(Label1);
    riga->addWidget(txtNumFirmatari);
    riga->addWidget(UpDown);
    esterno->addWidget(Frame1);
    Cmd = new ui::CommandButton(body(), QStringLiteral("&Stampa"));
    Cmd->setName(QStringLiteral("Cmd"));
    Cmd->setDefault(true);
    esterno->addWidget(Cmd, 0, Qt::AlignRight);

    txtNumFirmatari->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaCifre(k); };
    txtNumFirmatari->onChange = [this] { txtNumFirmatari_Change(); };
    QObject::connect(UpDownSu, &QToolButton::clicked, this, [this] { impostaUpDown(valore_ + 1); });
    QObject::connect(UpDownGiu, &QToolButton::clicked, this, [this] { impostaUpDown(valore_ - 1); });
    Cmd->onClick = [this] { Cmd_Click(); };
    onUnload = [this](bool& cancel) { Form_Unload(cancel); };
    onLoad = [this] {
        confermato_ = false;
        if (globali().nomeApplicazione == QLatin1String("Pirel Zodu")) {
            const QString icona = win::resolvePath(QStringLiteral("lib\\images\\PirelZodu.ico"));
            if (win::fileExists(icona)) setWindowIcon(QIcon(icona));
        }
    };
    moveTwips(leftTwips(), topTwips(), 4200, 1800);
}

void frm_7_ModelloFirme::impostaUpDown(int valore) {
    valore = std::clamp(valore, kMinimo, kMassimo);
    if (valore == valore_ && txtNumFirmatari->text() == QString::number(valore)) return;
    valore_ = valore;
    UpDown_Change();
}

void frm_7_ModelloFirme::UpDown_Change() { txtNumFirmatari->setText(QString::number(valore_)); }

void frm_7_ModelloFirme::txtNumFirmatari_Change() {
    const QString testo = txtNumFirmatari->text();
    bool ok = false;
    const int n = testo.toInt(&ok);
    if (testo.isEmpty() || !ok || n == 0) return;
    // A number outside the up-down control's range leaves the control where it is.
    if (n >= kMinimo && n <= kMassimo) valore_ = n;
    sceltaModelloFirme = n;
}

void frm_7_ModelloFirme::Cmd_Click() {
    bool ok = false;
    const int n = txtNumFirmatari->text().toInt(&ok);
    if (ok && n > 0) {
        // Only an accepted number counts as the choice.
        confermato_ = true;
        sceltaModelloFirme = n;
        unload();
        return;
    }
    ui::msgBox(QStringLiteral("Attenzione non hai inserito il numero di firme"), ui::vbCritical, QStringLiteral("Errore"));
    txtNumFirmatari->takeFocus();
}

void frm_7_ModelloFirme::Form_Unload(bool&) {
    if (!confermato_) sceltaModelloFirme = 0;
    confermato_ = false;
}
