/*
 * Shows a modal window in which the user chooses the bodies a filing notifies, and writes the
 * choice back to the filing object. The constructor builds the controls with the body boxes
 * disabled; OpenForm then enables and ticks them from the filing's own analysis and waits for the
 * window to close. Confirming builds a new list from the boxes and passes it to the filing,
 * together with the constraint on the operating seat, while cancelling passes nothing. The click
 * handlers rely on the filing stored by OpenForm, which learns the outcome from a shared flag.
 */
#include "desktop/filing/frm_205_EntiSolvenda.h"

#include "core/common/Globali.h"
#include "desktop/framework/ImmaginiSegni.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The order counts twice: it is the order in which the bodies are handed to the filing, and
// casellaDi uses the position to find the check box. A change here needs the same change in that
// method's array.
const char* const kEnti[] = {"ae", "inail", "inps-agr", "inps-art", "inps-com", "inps-dm", "ri"};
// One key serves to look up, add and withdraw the seat constraint, so the three always concern the
// same entry.
const QString kChiaveSede = QStringLiteral("soneqsl");

}  // namespace

frm_205_EntiSolvenda::frm_205_EntiSolvenda() : ui::Form(QStringLiteral("frm_205_EntiSolvenda")) {
    setCaption(QStringLiteral("Comunicazione unica"));
    auto* radice = new QVBoxLayout(body());
    auto nomina = [](ui::Control* c, const char* n) { c->setName(QString::fromLatin1(n)); };
    lblInvioA = new ui::Label(body(), QStringLiteral("Gli enti destinatari della pratica nell'ambito della Comunicazione "
                                                     "Unica ( L. 40/2007) sono:"));
    nomina(lblInvioA, "lblInvioA");
    radice->addWidget(lblInvioA);
    struct Casella {
        // A pointer to the member pointer, so that the loop below can store each new box in its
        // own field of the form.
        ui::CheckBox** c;
        const char* nome;
        const char* testo;
    } caselle[] = {{&chkAE, "chkAE", "Agenzia delle Entrate"},
                   {&chkINPSagricoli, "chkINPSagricoli", "INPS gestione agricoli"},
                   {&chkINPSartigiani, "chkINPSartigiani", "INPS gestione artigiani"},
                   {&chkINPScommercianti, "chkINPScommercianti", "INPS gestione commercianti"},
                   {&chkINPSdipendenti, "chkINPSdipendenti", "INPS gestione imprese con dipendenti"},
                   {&chkINAIL, "chkINAIL", "INAIL"},
                   {&chkRI, "chkRI", "Registro Imprese"}};
    for (const Casella& c : caselle) {
        *c.c = new ui::CheckBox(body(), QString::fromUtf8(c.testo));
        nomina(*c.c, c.nome);
        // A body may be chosen only when the analysis enables it.
        (*c.c)->setEnabled(false);
        radice->addWidget(*c.c);
    }
    auto* sede = new QHBoxLayout;
    chkSedi = new ui::CheckBox(body(), QStringLiteral("La sede operativa coincide con la sede legale dell'impresa "));
    nomina(chkSedi, "chkSedi");
    chkSedi->setFontBold(true);
    // The seat box and its notice image start hidden; OpenForm shows them when the bodies ticked
    // call for the question.
    chkSedi->setVisible(false);
    imgAvviso = new ui::Image(body());
    nomina(imgAvviso, "imgAvviso");
    imgAvviso->setPicture(ImmaginiSegni::immagineScheda(3));
    imgAvviso->setStretch(true);
    imgAvviso->setFixedSize(20, 20);
    imgAvviso->setVisible(false);
    sede->addWidget(chkSedi);
    sede->addWidget(imgAvviso);
    sede->addStretch();
    radice->addLayout(sede);
    auto* pulsanti = new QHBoxLayout;
    OKButton = new ui::CommandButton(body(), QStringLiteral("&OK"));
    nomina(OKButton, "OKButton");
    CancelButton = new ui::CommandButton(body(), QStringLiteral("&Annulla"));
    nomina(CancelButton, "CancelButton");
    // Enter confirms the bodies ticked, Esc leaves them as they were.
    OKButton->setDefault(true);
    CancelButton->setCancel(true);
    pulsanti->addStretch();
    pulsanti->addWidget(OKButton);
    pulsanti->addWidget(CancelButton);
    radice->addLayout(pulsanti);
    OKButton->onClick = [this] { OKButton_Click(); };
    CancelButton->onClick = [this] { CancelButton_Click(); };
    imgAvviso->onClick = [this] { imgAvviso_Click(); };
}

// Finds the box by the code's position in kEnti: "inps-art" is at index 3, and so is
// chkINPSartigiani. An unknown code gives nullptr, which OpenForm has to test for.
ui::CheckBox* frm_205_EntiSolvenda::casellaDi(const QString& ente) const {
    ui::CheckBox* const caselle[] = {chkAE, chkINAIL, chkINPSagricoli, chkINPSartigiani, chkINPScommercianti,
                                     chkINPSdipendenti, chkRI};
    for (int i = 0; i < 7; ++i)
        if (ente == QLatin1String(kEnti[i])) return caselle[i];
    return nullptr;
}

void frm_205_EntiSolvenda::OpenForm(const std::shared_ptr<newZelvoDll3::Pratica>& objPratica, bool& risultato) {
    pratica_ = objPratica;
    // Cleared at each opening, so the answer is true only if OK was pressed this time.
    confermato_ = false;
    enti_ = pratica_->GetEntiDestinatari();
    // Under that application name, or without an analysis, the loop is skipped and the boxes keep
    // the disabled state the constructor gave them.
    if (globali().nomeApplicazione != QLatin1String("Pirel Zodu") && enti_) {
        for (const auto& e : enti_->elementi()) {
            // The "ri" entry is passed over because its box is set further down, whatever the
            // analysis says.
            if (!e || e->ente == QLatin1String("ri")) continue;
            ui::CheckBox* c = casellaDi(e->ente);
            if (!c) continue;
            c->setEnabled(e->abilitato);
            c->setValue(e->selezionato ? ui::vbChecked : ui::vbUnchecked);
        }
    }
    chkRI->setEnabled(false);
    chkRI->setValue(ui::vbChecked);
    // This looks at the ticks just loaded, before the user can change them.
    if (chkINPSdipendenti->value() == ui::vbChecked || chkAE->value() == ui::vbChecked) {
        chkSedi->setVisible(true);
        chkSedi->setValue(ui::vbUnchecked);
        imgAvviso->setVisible(true);
    }
    show(ui::vbModal);
    // show returns only after the window is closed, so by now a button handler has had its chance
    // to set the flag.
    risultato = confermato_;
}

void frm_205_EntiSolvenda::OKButton_Click() {
    auto enti = std::make_shared<newZelvoDll3::EntiDestinatari>();
    // All seven codes go into the list, including bodies that are disabled or not ticked. "ri"
    // therefore enters as not enabled but selected. casellaDi cannot return null here, since each
    // code comes from kEnti itself.
    for (const char* codice : kEnti) {
        auto e = std::make_shared<newZelvoDll3::EnteDestinatario>();
        e->ente = QLatin1String(codice);
        ui::CheckBox* c = casellaDi(e->ente);
        e->abilitato = c->enabled();
        e->selezionato = c->value() == ui::vbChecked;
        enti->Add(e);
    }
    enti_ = enti;
    pratica_->SetSequenzaEnti(enti_);
    auto vincoli = pratica_->Vincoli();
    // A ticked box says the two seats coincide, so the constraint is withdrawn. Otherwise it is
    // added only if the key holds no text yet, and an existing text stays as it is.
    if (chkSedi->value() == ui::vbChecked)
        vincoli->Remove(vb::Variant(kChiaveSede));
    else if (vincoli->Item(vb::Variant(kChiaveSede)).trimmed().isEmpty())
        vincoli->Add(QStringLiteral("sede operativa da indicare in UL allegato"), kChiaveSede);
    // Set before unload, so that it is in place when OpenForm reads it after the window closes.
    confermato_ = true;
    unload();
}

void frm_205_EntiSolvenda::CancelButton_Click() {
    confermato_ = false;
    unload();
}

void frm_205_EntiSolvenda::imgAvviso_Click() {
    ui::msgBox(QStringLiteral("La variazione della sede operativa va sempre dichiarata con apposito modulo UL con codice tipo "
                              "UL= SO; ad inizio attività solo se la sede operativa è diversa dalla sede legale"),
               ui::vbInformation);
}
