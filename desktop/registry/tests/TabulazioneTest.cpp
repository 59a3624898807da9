// The Tab key walks the detail of the registry windows in the order of their
// layout: row by row, and within a row from left to right, past the list of
// each code box.

#include "desktop/registry/frm_19_PersoneFisiche.h"
#include "desktop/registry/frm_20_imprese.h"
#include "desktop/registry/tests/Prova.h"

#include <QApplication>
#include <QTest>

#include <vector>

namespace {

using provaregistro::Registro;

// The controls that the focus reaches, one per Tab press from the first of
// percorso, as their positions in percorso (-1 for a control outside it).
std::vector<int> percorsoTab(const std::vector<QWidget*>& percorso) {
    // The walk starts from the first listed control, recorded before any Tab press, so a correct
    // order yields 0 as its first entry.
    uitest::focus(percorso.front());
    std::vector<int> visti;
    for (size_t i = 0; i < percorso.size(); ++i) {
        // Focus may sit on an inner child, such as the editor inside a combo box, so a listed
        // control also counts when it is an ancestor of the focused widget.
        QWidget* f = QApplication::focusWidget();
        int n = -1;
        // With no focus widget the loop body never runs and the entry stays -1.
        for (size_t j = 0; j < percorso.size() && f; ++j)
            if (percorso[j] == f || percorso[j]->isAncestorOf(f)) n = int(j);
        visti.push_back(n);
        // The press goes to whichever widget holds the focus now, so one wrong step carries into
        // the later entries. The press after the last entry is not recorded.
        if (f) QTest::keyClick(f, Qt::Key_Tab);
    }
    return visti;
}

// The expected walk: for n = 3 it is 0, 1, 2, so a mismatch shows the position where the order
// departs.
std::vector<int> inOrdine(size_t n) {
    std::vector<int> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = int(i);
    return v;
}

class Tabulazione : public Registro {};

TEST_F(Tabulazione, ThePersonalDataOfAPersonFollowTheirRows) {
    frm_19_PersoneFisiche w;
    w.load();
    uitest::showActive(&w);
    w.tool(QStringLiteral("cmdNuovo")).click();
    // Twelve controls, so the walk must give 0 to 11. An unlisted control that takes the focus
    // between two of them appears as -1 and shifts the rest.
    const std::vector<QWidget*> generali{w.txtCognome,          w.txtNome,          w.txtCodiceFiscale, w.cboSesso,
                                         w.dtpDataNascita,      &w.txtStato(1),     w.txtProvinciaNascita,
                                         w.txtComuneNascita,    &w.cmdCerca(0),     &w.txtStato(2),
                                         w.TxtEmailCertN,       w.TxtEmailCertD};
    EXPECT_EQ(percorsoTab(generali), inOrdine(generali.size()));

    // Qt gives no focus to a control on a hidden page, so the page is switched before its walk
    // begins.
    w.sstElemento->setTab(1);
    // Indexes of control arrays do not follow the layout: txtStato(0) is here, while 1 and 2
    // belong to the previous page.
    const std::vector<QWidget*> residenza{&w.txtStato(0),        w.txtPrv,
                                          w.txtComuneResidenza,  &w.cmdCerca(1),   w.txtFrazioneResidenza,
                                          w.txtIndirizzo,        w.txtCivico,      w.txtCAPResidenza, w.txtPressoResidenza,
                                          w.txtPrefissoTelefono, w.txtTelefono,    w.txtPrefissoFax, w.txtFax};
    EXPECT_EQ(percorsoTab(residenza), inOrdine(residenza.size()));
}

TEST_F(Tabulazione, TheDataOfACompanyFollowTheirRows) {
    frm_20_imprese w;
    w.load();
    uitest::showActive(&w);
    w.tool(QStringLiteral("cmdNuovo")).click();
    const std::vector<QWidget*> generali{w.chkNoCF,          w.txtCodiceFiscale,  &w.txtDenominazione(1),       &w.txtDenominazione(2),
                                         &w.txtDenominazione(3), &w.txtDenominazione(4), w.TxtSigla, w.chkDI,
                                         w.txtCodiceFormaGiuridica, w.txtNumeroREA, w.txtCCIAA};
    EXPECT_EQ(percorsoTab(generali), inOrdine(generali.size()));

    w.sstElemento->setTab(1);
    // The postal code follows the search button here, whereas the person's residence reaches it
    // only after the street number.
    const std::vector<QWidget*> sede{w.txtStato,         w.txtPrv,
                                     w.txtComuneResidenza, &w.cmdCerca(0),    w.txtCAPResidenza, w.txtFrazioneResidenza,
                                     w.txtIndirizzo,     w.txtCivico,         w.txtPressoResidenza, w.txtPrefissoTelefono,
                                     w.txtTelefono,      w.txtPrefissoFax,    w.txtFax,          w.txtSitoInternet,
                                     w.txtEMailNome,     w.txtEMailSito,      w.TxtEmailNomeCert, w.TxtEmailSitoCert,
                                     w.chkUfficiDirettiviAQuestoIndirizzo};
    EXPECT_EQ(percorsoTab(sede), inOrdine(sede.size()));
}

}  // namespace
