/*
 * Prepares one scratch folder per process with the address database, its settings and the picture,
 * and points the library at it while a case runs. The constructor copies the files, then opens the
 * copy through apri to add two municipalities; apri takes the password from the copied settings,
 * so the copying must come first. ConIndirizzario switches the library's folder in SetUp and
 * switches it back in TearDown.
 */
#include "address/tests/IndirizzarioDiProva.h"

#include "address/Libreria.h"
#include "platform/win/Profili.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace prova {

namespace {

// QFile::copy does not create folders and does not overwrite, so the target's folder is made first
// and an existing target ends in the exception.
void copia(const QString& da, const QString& a) {
    QDir().mkpath(QFileInfo(a).absolutePath());
    if (!QFile::copy(da, a)) throw std::runtime_error("cannot copy " + da.toStdString());
}

QString connessioneDiProva(const QString& cartella) {
    return QStringLiteral(";pwd=") + win::getPrivateProfileString(QStringLiteral("Base dati"), QStringLiteral("Password"), QString(),
                                                                   cartella + QStringLiteral("/LIB/installazione.ini"));
}

}  // namespace

IndirizzarioDiProva& IndirizzarioDiProva::condiviso() {
    // Created at the first call and never deleted, so the reference stays valid for all cases.
    static IndirizzarioDiProva* i = new IndirizzarioDiProva;
    return *i;
}

IndirizzarioDiProva::IndirizzarioDiProva() {
    // Static, so the folder outlives the constructor and is removed when the process ends
    // normally.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/zelvo-indirizzi-XXXXXX"));
    if (!dir.isValid()) throw std::runtime_error("cannot create the address folder");
    cartella_ = dir.path();
    copia(QStringLiteral(ZELVO_DIST_DIR "/Vavavuzidadevev.ced"), cartella_ + QStringLiteral("/Vavavuzidadevev.ced"));
    copia(QStringLiteral(ZELVO_DIST_DIR "/info_large.gif"), cartella_ + QStringLiteral("/info_large.gif"));
    copia(QStringLiteral(ZELVO_SOURCE_DIR "/install/LIB/installazione.ini"), cartella_ + QStringLiteral("/LIB/installazione.ini"));
    dao::DatabasePtr db = apri();
    // The Null postcode marks a municipality with several postcodes; the second row has 00001 and
    // so counts as having a single one.
    db->execute(QStringLiteral("INSERT INTO Comuni (comCodice, prvSigla, comDenomStd, comDenomAbbrevStd, comDenomApiciStd, comCAP) "
                               "VALUES ('Z999', 'XX', 'COMUNE SENZA STRADE', 'COMUNE SENZA STRADE', 'COMUNE SENZA STRADE', Null)"),
                dao::dbFailOnError);
    db->execute(QStringLiteral("INSERT INTO Comuni (comCodice, prvSigla, comDenomStd, comDenomAbbrevStd, comDenomApiciStd, comCAP) "
                               "VALUES ('Z998', 'XX', 'COMUNE SENZA FRAZIONI', 'COMUNE SENZA FRAZIONI', 'COMUNE SENZA FRAZIONI', '00001')"),
                dao::dbFailOnError);
    db->close();
}

QString IndirizzarioDiProva::cartella() const { return cartella_; }

dao::DatabasePtr IndirizzarioDiProva::apri() const {
    return dao::openDatabase(cartella_ + QStringLiteral("/Vavavuzidadevev.ced"), false, false, connessioneDiProva(cartella_));
}

// Opens and closes the database on each call, so no connection stays open between cases.
QString IndirizzarioDiProva::valore(const QString& sql, const dao::Params& valori) const {
    dao::DatabasePtr db = apri();
    dao::RecordsetPtr rs = db->openRecordset(sql, valori, dao::dbOpenSnapshot);
    const QString v = rs->eof() ? QString() : rs->fields()[0].value().toText();
    rs->close();
    db->close();
    return v;
}

void ConIndirizzario::SetUp() {
    // The base class is set up first and torn down last, so the folder changes while its services
    // are in place.
    UiTest::SetUp();
    Vavavuzidadevev::impostaCartellaLibreria(indirizzario.cartella());
}

void ConIndirizzario::TearDown() {
    Vavavuzidadevev::impostaCartellaLibreria(QString());
    UiTest::TearDown();
}

}  // namespace prova
