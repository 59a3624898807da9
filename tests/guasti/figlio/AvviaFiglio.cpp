// The program, started in this process on a copy of its folder, takes the
// kit's sample from the silent import to "&Avvia" as a user does, and is
// killed at the write of the output numbered by GUASTI_MORTE (counted from
// the press; unset or -1: never), or finds the disk full at the write
// numbered by GUASTI_PIENO; then it writes the boxes the user read
// ("box <text>") and whether the write failed ("guastata 1"). Before the press it writes
// "cartella <program folder>|<drive C>" and copies its database to
// db/prima.mdb; when the output is over it writes "finito <writes>" and ends
// without removing its folders: the test that started it reads them, and
// removes them.

#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/framework/FormModulo.h"
#include "desktop/registry/frm_19_PersoneFisiche.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/frm_1_Indice.h"
#include "platform/dao/tests/DiscoDiProva.h"
#include "tests/strada/Banco.h"
#include "tests/strada/ProvaProgramma.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

using strada::digita;
using strada::premi;
using strada::scegli;

class Avvia : public strada::ProvaProgramma {
protected:
    void primaDellAvvio() override {
        QByteArray richiesta = strada::leggiFile(programma->percorso(QStringLiteral("sdk/richiesta-esempio.xml")));
        ASSERT_FALSE(richiesta.isEmpty());
        const QString esportazione = programma->discoC() + QStringLiteral("/esportate");
        ASSERT_TRUE(QDir().mkpath(esportazione));
        richiesta.replace("/opt/newZelvo", programma->cartella().toLocal8Bit());
        richiesta.replace("/tmp/esportate", esportazione.toLocal8Bit());
        const QString file = programma->percorso(QStringLiteral("richiesta.xml"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(richiesta);
        f.close();
        ASSERT_EQ(programma->esegui({QStringLiteral("/s"), file, programma->percorso(QStringLiteral("risposta.xml"))}), 0);
        disco.emplace();  // under the files the program opens from its start
    }
    std::optional<discoprova::Disco> disco;
};

TEST_F(Avvia, FinoAllaPraticaProdotta) {
    const QString codice = QStringLiteral("C15A1200");
    dialogs->driveModal(QStringLiteral("frm_19_PersoneFisiche"), [](ui::Form& w) {
        auto& p = static_cast<frm_19_PersoneFisiche&>(w);
        p.tool(QStringLiteral("cmdNuovo")).click();
        digita(*p.txtCognome, QStringLiteral("ROSSI"));
        digita(*p.txtNome, QStringLiteral("MARIO"));
        digita(*p.txtCodiceFiscale, QStringLiteral("RSSMRA80A01H501U"));
        scegli(*p.cboSesso, QStringLiteral("M"));
        digita(*p.dtpDataNascita, QStringLiteral("01/01/1980"));
        digita(p.txtStato(2), QStringLiteral("I"));
        p.sstElemento->setTab(1);
        digita(*p.txtPrv, QStringLiteral("RM"));
        digita(*p.txtComuneResidenza, QStringLiteral("ROMA"));
        digita(*p.txtCAPResidenza, QStringLiteral("00184"));
        digita(*p.txtIndirizzo, QStringLiteral("VIA ROMA 1"));
        p.tool(QStringLiteral("cmdSalva")).click();
        p.unload();
    });
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuAnagrafichePersone")).click());
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuIndice")).click());
    frm_1_Indice* indice = mdiFrm().indiceAperto();
    ASSERT_NE(indice, nullptr);
    int riga = -1;
    for (int r = 1; r < indice->Grid->rows(); ++r)
        for (int c = 0; c < indice->Grid->cols(); ++c)
            if (indice->Grid->textMatrix(r, c) == codice) riga = r;
    ASSERT_GT(riga, 0);
    indice->Salta_a_Riga(riga);
    boxes->answer(ui::vbOK, QStringLiteral("Mancano i seguenti campi obbligatori:"));
    indice->ApriPratica();
    frm_4_GruppoModelliPratiche* b = bancoDiLavoroAperto();
    ASSERT_NE(b, nullptr);
    for (const auto& [modello, finestra] : {std::pair{"S1", "frm_11_ModuloS1"}, std::pair{"INTERCALARE P", "frm_13_ModuloIntP"},
                                            std::pair{"RP", "frm_60_Riepilogo"}}) {
        ui::Node* n = strada::nodo(*b, QString::fromLatin1(modello));
        ASSERT_NE(n, nullptr);
        strada::seleziona(*b, n->key());
        auto* f = strada::apriModulo<FormModulo>(*b, QString::fromLatin1(modello), QString::fromLatin1(finestra));
        ASSERT_NE(f, nullptr);
        premi(*f->cmd_Chiudi);
    }
    scegli(*b->CmbAnagrafica, QStringLiteral("ROSSI MARIO"));
    scegli(*b->cmbqualita, QStringLiteral("LEGALE RAPPRESENTANTE"));
    premi(b->Cmd(9));
    strada::seleziona(*b, QStringLiteral("B"));
    ASSERT_FALSE(HasFailure());

    const QString archivio = programma->percorso(QStringLiteral("db/zelvo.mdb"));
    ASSERT_TRUE(QFile::copy(archivio, programma->percorso(QStringLiteral("db/prima.mdb"))));
    std::printf("cartella %s|%s\n", qPrintable(programma->cartella()), qPrintable(programma->discoC()));
    std::fflush(stdout);
    const char* morte = std::getenv("GUASTI_MORTE");
    const char* pieno = std::getenv("GUASTI_PIENO");
    if (pieno) disco->guastaLaScrittura(std::atoi(pieno), discoprova::Guasto::Pieno);
    else disco->guastaLaScrittura(morte ? std::atoi(morte) : -1, discoprova::Guasto::Morte);
    const qsizetype mostrati = boxes->shown().size();
    strada::Scarico prodotta;
    strada::avvia(*b, *boxes, *dialogs, prodotta);
    // On a full disk the road is not the one scripted: what the user read.
    for (qsizetype i = mostrati; i < boxes->shown().size(); ++i)
        std::printf("box %s\n", qPrintable(boxes->shown().at(i).request.prompt.simplified()));
    std::printf("guastata %d\nfinito %d\n", disco->guastata() ? 1 : 0, disco->scritture());
    std::fflush(stdout);
    std::_Exit(0);
}

}  // namespace
