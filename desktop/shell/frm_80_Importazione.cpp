#include "desktop/shell/frm_80_Importazione.h"

#include "automation/services/clsCodiceZelvo.h"
#include "core/common/Globali.h"
#include "core/common/commonChiavi.h"
#include "core/common/commonCombo.h"
#include "core/data/RiservaPratica.h"
#include "core/data/Transazione.h"
#include "core/data/commonDB.h"
#include "desktop/filing/PassiNuovaPratica.h"
#include "desktop/framework/MessaggiTrattenuti.h"
#include "desktop/shell/Componenti.h"
#include "desktop/shell/OggettoPratica.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Processi.h"
#include "platform/win/Profili.h"
#include "platform/xml/Document.h"

#include <QFile>
#include <QGridLayout>
#include <QVBoxLayout>

#include <optional>

namespace {

const QString kPraticaImport = QStringLiteral("Ventrapo3.Pratica");
const QString kTitoloImporta = QStringLiteral("Importazione pratica");
const QString kTitoloApri = QStringLiteral("Apertura pratica");

QString schemaPratiche() { return globali().percorsoProgramma + QStringLiteral("\\lib\\u3t.xsd"); }

// The import log's path: beside the file, its name with every "." as "_".
QString percorsoLog(const QString& file) {
    const QString locale = win::resolvePath(file);
    QString nome = win::fileName(locale);
    nome.replace(QLatin1Char('.'), QLatin1Char('_'));
    return win::parentFolderName(locale) + QLatin1Char('/') + nome + QStringLiteral(".log");
}

}  // namespace

frm_80_Importazione::frm_80_Importazione() : ui::Form(QStringLiteral("frm_80_Importazione")) {
    setCaption(kTitoloImporta);
    auto* colonna = new QVBoxLayout(body());

    fraFormaGiuridica = new ui::Frame(body());
    fraFormaGiuridica->setName(QStringLiteral("fraFormaGiuridica"));
    auto* griglia = new QGridLayout(fraFormaGiuridica);
    lblImportazione = new ui::Label(fraFormaGiuridica);
    lblImportazione->setName(QStringLiteral("lblImportazione"));
    lblImportazione->setWordWrap(true);
    lblDenominazioneImpresa = new ui::Label(fraFormaGiuridica);
    lblDenominazioneImpresa->setName(QStringLiteral("lblDenominazioneImpresa"));
    lblFormaGiuridica = new ui::Label(fraFormaGiuridica, QStringLiteral("Forma giuridica:"));
    lblFormaGiuridica->setName(QStringLiteral("lblFormaGiuridica"));
    cmbFormaGiuridica = new ui::ComboBox(fraFormaGiuridica);
    cmbFormaGiuridica->setName(QStringLiteral("cmbFormaGiuridica"));
    TxtFormaGiuridica = new ui::TextBox(fraFormaGiuridica);
    TxtFormaGiuridica->setName(QStringLiteral("TxtFormaGiuridica"));
    chkDittaIndividuale = new ui::CheckBox(fraFormaGiuridica, QStringLiteral("Ditta individuale"));
    chkDittaIndividuale->setName(QStringLiteral("chkDittaIndividuale"));
    griglia->addWidget(lblImportazione, 0, 0, 1, 3);
    griglia->addWidget(lblDenominazioneImpresa, 1, 0, 1, 3);
    griglia->addWidget(lblFormaGiuridica, 2, 0);
    griglia->addWidget(cmbFormaGiuridica, 2, 1);
    griglia->addWidget(TxtFormaGiuridica, 2, 2);
    griglia->addWidget(chkDittaIndividuale, 3, 1);
    colonna->addWidget(fraFormaGiuridica);

    fraSovrascrittura = new ui::Frame(body());
    fraSovrascrittura->setName(QStringLiteral("fraSovrascrittura"));
    auto* sovra = new QVBoxLayout(fraSovrascrittura);
    lblSovrascrittura = new ui::Label(fraSovrascrittura);
    lblSovrascrittura->setName(QStringLiteral("lblSovrascrittura"));
    chkSovrascrittura = new ui::CheckBox(fraSovrascrittura, QStringLiteral("sovrascrivere"));
    chkSovrascrittura->setName(QStringLiteral("chkSovrascrittura"));
    sovra->addWidget(lblSovrascrittura);
    sovra->addWidget(chkSovrascrittura);
    colonna->addWidget(fraSovrascrittura);

    lblAvviso = new ui::Label(body());
    lblAvviso->setName(QStringLiteral("lblAvviso"));
    lblAvviso->setWordWrap(true);
    colonna->addWidget(lblAvviso);
    LabelTolmarUrl = new ui::Label(body());
    LabelTolmarUrl->setName(QStringLiteral("LabelTolmarUrl"));
    LabelTolmarUrl->setToolTip(QStringLiteral("Fai click per aprire sito"));
    LabelTolmarUrl->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    LabelTolmarUrl->setVisible(false);
    colonna->addWidget(LabelTolmarUrl);

    auto* pulsanti = new QHBoxLayout();
    cmdImporta = new ui::CommandButton(body(), QStringLiteral("&Importa"));
    cmdImporta->setName(QStringLiteral("cmdImporta"));
    cmdAnnulla = new ui::CommandButton(body(), QStringLiteral("&Annulla"));
    cmdAnnulla->setName(QStringLiteral("cmdAnnulla"));
    pulsanti->addStretch();
    pulsanti->addWidget(cmdImporta);
    pulsanti->addWidget(cmdAnnulla);
    colonna->addLayout(pulsanti);

    onLoad = [this] {
        const bool apri = modo == QStringLiteral("OPEN");
        setCaption(apri ? kTitoloApri : kTitoloImporta);
        lblImportazione->setCaption(apri ? QStringLiteral("Per aprire questa pratica, è necessario specificare la forma giuridica dell'impresa")
                                         : QStringLiteral("Per importare questa pratica, è necessario specificare la forma giuridica dell'impresa"));
        cmdImporta->setCaption(apri ? QStringLiteral("&Apri") : QStringLiteral("&Importa"));
        commonCombo::CaricaComboFormaGiuridica(*cmbFormaGiuridica, *TxtFormaGiuridica);
        if (!formaGiuridica.isEmpty())
            fraFormaGiuridica->setVisible(false);
        else
            lblDenominazioneImpresa->setCaption(denominazioneImpresa);
        if (!praticaEsistente)
            fraSovrascrittura->setVisible(false);
        else
            lblSovrascrittura->setCaption(QStringLiteral("La pratica ") + codicePratica + QStringLiteral(" è già presente in ") +
                                          globali().nomeApplicazione);
    };
    cmbFormaGiuridica->onClick = [this] { cmbFormaGiuridica_Click(); };
    cmbFormaGiuridica->onGotFocus = [this] { codiceDigitato.clear(); };
    cmbFormaGiuridica->onKeyDown = [this](int& keyCode, int) {
        if (keyCode == 46) cmbFormaGiuridica->setListIndex(-1);  // Delete clears the choice
    };
    cmbFormaGiuridica->onKeyPress = [this](int& keyAscii) {
        if (codiceDigitato.size() >= 2) codiceDigitato.clear();
        codiceDigitato += QChar(keyAscii);
        commonCombo::SelezionaComboPerCodice(*cmbFormaGiuridica, codiceDigitato, 2, 2);
        keyAscii = 0;
    };
    TxtFormaGiuridica->onChange = [this] { TxtFormaGiuridica_Change(); };
    chkDittaIndividuale->onClick = [this] { chkDittaIndividuale_Click(); };
    cmdImporta->onClick = [this] { cmdImporta_Click(); };
    cmdAnnulla->onClick = [this] { unload(); };
    LabelTolmarUrl->onClick = [this] { win::openDocument(LabelTolmarUrl->caption()); };
}

void frm_80_Importazione::OpenForm(const QString& file, const QString& modoApertura) {
    Globali& g = globali();
    fileU3t = file;
    modo = modoApertura;
    // An import that brings no filing leaves the open filing the current one
    // (its workbench goes on working on it).
    struct Ripristino {
        long aperta;
        ~Ripristino() {
            if (globali().idPraticaCorrente < 1) globali().idPraticaCorrente = aperta;
        }
    } ripristino{g.idPraticaCorrente};
    g.idPraticaCorrente = 0;
    com::ObjectPtr anteprima = OggettoPratica::Crea(kPraticaImport);
    anteprima->set(QStringLiteral("Schema"), vb::Variant(schemaPratiche()));
    {
        // The document is let go at once: the import reads the file again,
        // and one tree of it at a time is held.
        const vb::Variant documento = anteprima->call(QStringLiteral("ApriU3T"), {vb::Variant(fileU3t)});
        if (!documento.isObject() || documento.isNothing()) {
            ui::msgBox(QStringLiteral("Il file selezionato non è corretto.\rÈ stato riscontrato il seguente errore:\r") +
                           anteprima->get(QStringLiteral("messaggioErrore")).toText(),
                       ui::vbExclamation, kTitoloImporta);
            return;
        }
    }
    // The file passed the schema: its company and legal form are read here,
    // without a tree.
    std::optional<QString> denominazione;
    formaGiuridica.clear();
    xml::Document().scan(win::resolvePath(fileU3t), 3,
                         xml::Document::ScanElement([&](const QString& percorso, const QString& testo,
                                                        const xml::Document::ScanAttributes& attributi) {
                             if (!denominazione && percorso == QLatin1String("FILEZELVO_U3T/RECORD_CODA/DENOMINAZIONE_IMPRESA"))
                                 denominazione = testo;
                             else if (percorso == QLatin1String("FILEZELVO_U3T/RECORD_DATI"))
                                 for (const auto& [nome, valore] : attributi)
                                     if (nome == QLatin1String("NATGIU")) formaGiuridica = valore;
                         }));
    denominazioneImpresa = denominazione.value_or(QString());
    for (ui::Form* f : ui::forms())
        if (f->name() == QStringLiteral("frm_1_Indice")) {
            f->unload();
            break;
        }
    codicePratica = newZelvoDll3::clsCodiceZelvo().LeggiDaNomeFile(fileU3t);

    auto rs = g.dbZelvo->openRecordset(QStringLiteral("SELECT IDPratica FROM PRATICHE WHERE codiceZelvo = ? AND stato < 70"),
                                       {vb::Variant(codicePratica)}, dao::dbOpenSnapshot);
    praticaEsistente = !rs->eof();
    idPraticaEsistente = praticaEsistente ? rs->value(QStringLiteral("IDPratica")).toLong() : 0;

    if (formaGiuridica.isEmpty() || praticaEsistente) {
        show(ui::vbModal);
    } else {
        aperturaDiretta_ = true;
        load();
        EseguiImportazione();
    }
}

void frm_80_Importazione::LeggiFormaScelta() {
    if (cmbFormaGiuridica->listIndex() >= 0)
        formaGiuridica = commonCombo::GetCodiceCombo(*cmbFormaGiuridica);
    else if (chkDittaIndividuale->value() == ui::vbChecked)
        formaGiuridica = QStringLiteral("DI");
}

void frm_80_Importazione::MostraRifiutoForma() {
    if (modo == QStringLiteral("OPEN"))
        ui::msgBox(QStringLiteral("Non è possibile aprire la pratica se non si definisce la forma giuridica."), ui::vbInformation, kTitoloApri);
    else
        ui::msgBox(QStringLiteral("Non è possibile importare la pratica se non si definisce la forma giuridica."), ui::vbInformation,
                   kTitoloImporta);
}

void frm_80_Importazione::cmdImporta_Click() {
    const QString caption = cmdImporta->caption();
    if (caption == QStringLiteral("&Importa")) {
        if (cmbFormaGiuridica->text().isEmpty() && chkDittaIndividuale->value() != ui::vbChecked && fraFormaGiuridica->visible()) {
            MostraRifiutoForma();
            return;
        }
        LeggiFormaScelta();
        EseguiImportazione();
    } else if (caption == QStringLiteral("&Apri") && modo == QStringLiteral("IMPORT")) {
        unload();
        ApriBanco();
    } else if (caption == QStringLiteral("&Apri")) {
        LeggiFormaScelta();
        if (EseguiImportazione()) {
            unload();
            ApriBanco();
        }
    } else if (caption == QStringLiteral("&Errori")) {
        win::openDocument(fileLog);
    }
}

void frm_80_Importazione::cmbFormaGiuridica_Click() {
    if (formaInSincronia_) return;
    const QString codice = commonCombo::GetCodiceCombo(*cmbFormaGiuridica);
    if (codice.size() <= 2) TxtFormaGiuridica->setText(codice);
}

void frm_80_Importazione::TxtFormaGiuridica_Change() {
    // Looking for the code moves the list's choice, whose click would write
    // the box again: the list follows the box without writing it back.
    if (formaInSincronia_) return;
    formaInSincronia_ = true;
    const QString codice = TxtFormaGiuridica->text();
    bool trovata = false;
    for (int i = 0; i < cmbFormaGiuridica->count() && !trovata; ++i) {
        cmbFormaGiuridica->setListIndex(i);
        trovata = commonCombo::GetCodiceCombo(*cmbFormaGiuridica) == codice;
    }
    if (!trovata) cmbFormaGiuridica->setListIndex(-1);
    formaInSincronia_ = false;
}

void frm_80_Importazione::chkDittaIndividuale_Click() {
    const bool ditta = chkDittaIndividuale->value() == ui::vbChecked;
    if (ditta) cmbFormaGiuridica->setListIndex(-1);
    cmbFormaGiuridica->setEnabled(!ditta);
}

void frm_80_Importazione::ApriBanco() {
    com::ObjectPtr pratica = OggettoPratica::ApriPratica(globali().idPraticaCorrente);
    if (puntiDiIngresso().apriGruppoModelliPratiche) puntiDiIngresso().apriGruppoModelliPratiche(pratica);
}

bool frm_80_Importazione::EseguiImportazione() {
    Globali& g = globali();
    if (formaGiuridica.isEmpty()) {
        MostraRifiutoForma();
        return false;
    }
    bool riuscita = false;
    com::ObjectPtr importazione;
    QString avviso;
    try {
        importazione = OggettoPratica::Crea(kPraticaImport);
        importazione->set(QStringLiteral("Schema"), vb::Variant(schemaPratiche()));
        importazione->set(QStringLiteral("formaGiuridica"), vb::Variant(formaGiuridica == QStringLiteral("DI") ? QString() : formaGiuridica));
        const QString produttore = g.nomeApplicazione == QStringLiteral("Pirel Zodu") ? QStringLiteral("Pirel") : QString();
        {
            // The import's question about a different specification version
            // is asked before the transaction opens.
            com::Args domanda{Componenti::databaseComeArgomento(), vb::Variant(fileU3t), vb::Variant(produttore)};
            importazione->call(QStringLiteral("ChiediVersione"), domanda);
            Componenti::riprendiDatabase(domanda[0]);
        }
        // The filing it replaces goes in the same transaction, silently, and
        // so do the new filing's panel lists: a stop at any moment leaves the
        // old filing or the whole new one. No box while the transaction is
        // open (the notices wait for its end). One open on a workstation
        // stays, and the window says who holds it.
        MessaggiTrattenuti trattenuti;
        dati::Transazione transazione;
        QString rifiuto;
        if (chkSovrascrittura->value() == ui::vbChecked) {
            try {
                dati::riservaPratica(idPraticaEsistente);
            } catch (const dati::PraticaNonRiservata& e) {
                rifiuto = e.description();
            }
        }
        if (!rifiuto.isEmpty()) {
            transazione.annulla();
            avviso = QStringLiteral("La pratica ") + codicePratica + QStringLiteral(" non può essere sostituita: ") + rifiuto;
        } else if (chkSovrascrittura->value() == ui::vbChecked && !commonDB::EliminaPratica(g.dbZelvo, idPraticaEsistente, true)) {
            transazione.annulla();
            avviso = QStringLiteral("La pratica ") + codicePratica + QStringLiteral(" non può essere eliminata.");
        } else {
            if (chkSovrascrittura->value() == ui::vbChecked) commonChiavi::mantieniCodicePratica(*g.dbZelvo, codicePratica);
            ui::setScreenMousePointer(ui::vbHourglass);
            com::Args args{Componenti::databaseComeArgomento(), vb::Variant(g.percorsoProgramma), vb::Variant(fileU3t),
                           vb::Variant(produttore)};
            long nuova = 0;
            try {
                nuova = importazione->call(QStringLiteral("Importa"), args).toLong();
            } catch (...) {
                ui::setScreenMousePointer(ui::vbDefault);
                throw;
            }
            ui::setScreenMousePointer(ui::vbDefault);
            Componenti::riprendiDatabase(args[0]);
            g.idPraticaCorrente = nuova;
            if (nuova < 1) {
                transazione.annulla();
                avviso = importazione->get(QStringLiteral("messaggioErrore")).toText();
            } else {
                OggettoPratica::CompletaImportata(nuova);
                transazione.conferma();
                riuscita = true;
            }
        }
    } catch (...) {
        // Rolled back on the way out; the import ends without a message.
        g.idPraticaCorrente = 0;
        return false;
    }

    if (!riuscita) {
        if (!isVisible()) show(ui::vbModeless);
        lblAvviso->setCaption(avviso);
        const QString base = importazione ? importazione->get(QStringLiteral("ModBase")).toText() : QString();
        if (base == QStringLiteral("T") || base == QStringLiteral("3") || base == QStringLiteral("1")) {
            LabelTolmarUrl->setCaption(IndirizzoTolmar());
            LabelTolmarUrl->setVisible(true);
        }
        cmdImporta->setCaption(QStringLiteral("&Errori"));
        cmdAnnulla->setCaption(QStringLiteral("&Fine"));
    } else {
        if (isVisible()) {
            // What was imported, with the import's warning on a line of its own.
            QString testo = QStringLiteral("Importata la pratica ") + win::fileName(win::resolvePath(fileU3t)) +
                            QStringLiteral(" con identificativo ") + QString::number(g.idPraticaCorrente);
            const QString warning = importazione->get(QStringLiteral("Warning")).toText();
            if (!warning.isEmpty()) testo += QStringLiteral("\r") + warning;
            lblAvviso->setCaption(testo);
            cmdImporta->setCaption(QStringLiteral("&Apri"));
            cmdAnnulla->setCaption(QStringLiteral("&Ok"));
        } else {
            // A file that asked nothing opens its workbench at once.
            unload();
            ApriBanco();
        }
    }

    fileLog = percorsoLog(fileU3t);
    {
        const QString testo = (importazione ? importazione->get(QStringLiteral("Log")).toText() : avviso) + QStringLiteral("\r\n");
        win::writeWholeFile(fileLog, vb::toWindows1252(testo));
    }
    return riuscita;
}

void installaFinestraImportazione() {
    puntiDiIngresso().apriImportazione = [](const QString& file, const QString& modo) {
        // The window lives until the user closes it (a failed import shows it
        // modeless); Qt frees it then.
        auto* finestra = new frm_80_Importazione();
        finestra->setAttribute(Qt::WA_DeleteOnClose);
        finestra->OpenForm(file, modo);
        if (!finestra->loaded() || !finestra->isVisible()) finestra->deleteLater();
    };
}
