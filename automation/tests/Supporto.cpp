/*
 * Builds what the library's tests run on: the SQL of a small database, short queries that read it
 * back, a window of controls, and control descriptors. Database hands schema() to its base class
 * when constructed, so the tables and filing 7 exist before the first query. Finestra creates each
 * container before the controls inside it, and a test passes those controls to info() to tie them
 * to a table and column.
 */
#include "automation/tests/Supporto.h"

#include <gtest/gtest.h>

namespace prova {

QString schema() {
    // FIGLIO_PROVA and MODULI_X_PRATICHE have no primary key, so they accept repeated rows. The
    // filing is inserted without IDPostazione and configurazione, which therefore start as null.
    return QStringLiteral(R"(
CREATE TABLE PRATICHE (IDPratica LONG PRIMARY KEY, codiceZelvo TEXT(8), Stato SHORT, IDPostazione TEXT(50),
  configurazione TEXT(255));
CREATE TABLE MODULI_X_PRATICHE (IDModxPratica SHORT, IDPratica LONG, IDModulo LONG, ID_SottoModulo LONG,
  IDPadreModPrat LONG, codiceModulo TEXT(2), ModuloBase BIT, tipoModulo LONG);
CREATE TABLE MODULO_PROVA (IDModulo LONG PRIMARY KEY, Nome TEXT(15), Note TEXT(30), Importo LONG, Quota SHORT,
  DataAtto DATETIME, Attivo BIT, Scelta TEXT(10), Codice TEXT(5), Testo MEMO, Prezzo DOUBLE, Spunta SHORT,
  dataEffettoCessazione DATETIME);
CREATE TABLE FIGLIO_PROVA (IDModulo LONG, Descrizione TEXT(20), Numero LONG, IDFiglio LONG);
CREATE TABLE Ctr_Riquadri (CoordX TEXT(1), CoordY LONG, TipoModulo LONG, control TEXT(64));
CREATE TABLE ctr (modello TEXT(10), tipoAllegato LONG, modelloBase TEXT(10), Tabs MEMO, Controls MEMO);
INSERT INTO PRATICHE (IDPratica, codiceZelvo, Stato) VALUES (7, 'ABCD1234', 30);
)");
}

vb::Variant Database::valore(const QString& tabella, const QString& colonna, const QString& chiave,
                             long valoreChiave) {
    // A placeholder can stand for a value but not for a name, so the table and columns are joined
    // into the SQL text and must be valid identifiers; only the key travels as a parameter.
    auto rs = db().openRecordset(QStringLiteral("SELECT ") + colonna + QStringLiteral(" FROM ") + tabella +
                                     QStringLiteral(" WHERE ") + chiave + QStringLiteral(" = ?"),
                                 dao::Params{vb::Variant(valoreChiave)}, dao::dbOpenSnapshot);
    // No matching row gives an empty Variant. When several rows match, one is read and no ORDER BY
    // settles which.
    return rs->eof() ? vb::Variant() : rs->fields(0).value();
}

long Database::conta(const QString& tabella) {
    auto rs = db().openRecordset(QStringLiteral("SELECT COUNT(*) FROM ") + tabella, dao::dbOpenSnapshot);
    // COUNT(*) without GROUP BY yields one row even for an empty table, so no eof() test is
    // needed.
    return rs->fields(0).value().toLong();
}

int Database::statoPratica(long id) { return valore(QStringLiteral("PRATICHE"), QStringLiteral("Stato"),
                                                     QStringLiteral("IDPratica"), id).toInteger(); }

Finestra::Finestra() : ui::Form(QStringLiteral("frm_Prova")) {
    auto nome = [](ui::Control* c, const char* n) { c->setName(QString::fromLatin1(n)); };
    fraDati = new ui::Frame(body(), QStringLiteral("Dati"));
    nome(fraDati, "fraDati");
    for (int i = 0; i < 4; ++i) txt.add(i, new ui::TextBox(fraDati));
    cmbLibera = new ui::ComboBox(fraDati);
    nome(cmbLibera, "cmbLibera");
    cmbLista = new ui::ComboBox(fraDati, ui::vbComboDropDownList);
    nome(cmbLista, "cmbLista");
    cmbLista->addItem(QStringLiteral("ALFA"));
    cmbLista->addItem(QStringLiteral("BETA"));
    dbc = new ui::DBCombo(fraDati);
    nome(dbc, "dbc");
    // The list shows descrizione while the bound value is codice: Prima stands for A, Seconda for
    // B.
    dbc->setListField(QStringLiteral("descrizione"));
    dbc->setBoundColumn(QStringLiteral("codice"));
    dbc->setRows(ui::DataRows{{QStringLiteral("codice"), QStringLiteral("descrizione")},
                              {{vb::Variant("A"), vb::Variant("Prima")}, {vb::Variant("B"), vb::Variant("Seconda")}}});
    dtp = new ui::DTPicker(fraDati, true);
    nome(dtp, "dtp");
    chk = new ui::CheckBox(fraDati);
    nome(chk, "chk");
    opt = new ui::OptionButton(fraDati);
    nome(opt, "opt");
    lbl = new ui::Label(fraDati, QStringLiteral("Etichetta"));
    nome(lbl, "lbl");
    fraInterno = new ui::Frame(fraDati);
    nome(fraInterno, "fraInterno");
    // The parent is the inner frame, so this picker is reached from fraDati only by going down two
    // levels.
    dtpInterno = new ui::DTPicker(fraInterno, true);
    nome(dtpInterno, "dtpInterno");
    pic = new ui::PictureBox(fraDati);
    nome(pic, "pic");
    txtInPic = new ui::TextBox(pic);
    nome(txtInPic, "txtInPic");
    SSTab1 = new ui::SSTab(body(), 3);
    nome(SSTab1, "SSTab1");
    ImageList1 = new ui::ImageList(this, QStringLiteral("ImageList1"));
    // QPixmap needs a running GUI application, so the window can be built only once that exists.
    // Red is added first, blue second.
    for (Qt::GlobalColor colore : {Qt::red, Qt::blue}) {
        QPixmap p(8, 8);
        p.fill(colore);
        ImageList1->add(ui::Picture(p));
    }
}

newZelvoDll3::clsInfoControlPtr info(ui::Control* c, const QString& tabella, const QString& campo, bool obbligatorio,
                                     bool migliaia, bool imf, int coordY) {
    auto d = std::make_shared<newZelvoDll3::clsInfoControl>();
    d->setControllo(c);
    d->setNomeTabellaRiferimento(tabella);
    d->setNomeCampoRiferimento(campo);
    d->setObbligatorio(obbligatorio);
    d->setFormattazioneMigliaia(migliaia);
    d->setCampoIMF(imf);
    d->setCoordY(coordY);
    return d;
}

}  // namespace prova
