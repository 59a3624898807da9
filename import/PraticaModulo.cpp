// One form of the file: its registration check, its own row, its panels and
// its row in the filing's form tree.

#include "automation/model/Modello.h"
#include "automation/services/clsDatabase.h"
#include "core/common/commonChiavi.h"
#include "import/Interni.h"
#include "import/Pratica.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <algorithm>

namespace Ventrapo3 {

namespace {

// Whether panel 85 of the form holds the field codz: a walk of the form's
// children (a path query per field cost more than the walk of the panel).
bool haCampo85(const xml::Node& modello, const char* codz) {
    static const QString kRiquadro = QStringLiteral("RIQUADRO"), kCampo = QStringLiteral("CODZ_CAMPO"),
                         kCody = QStringLiteral("cody"), kCodz = QStringLiteral("codz");
    const QLatin1String campo(codz);
    for (xml::Node r = modello.firstChild(); !r.isNull(); r = r.nextSibling()) {
        if (r.nodeType() != xml::NODE_ELEMENT || r.nodeName() != kRiquadro || r.getAttribute(kCody) != QLatin1String("85"))
            continue;
        for (xml::Node c = r.firstChild(); !c.isNull(); c = c.nextSibling())
            if (c.nodeType() == xml::NODE_ELEMENT && c.nodeName() == kCampo && c.getAttribute(kCodz) == campo) return true;
    }
    return false;
}

// The kind of declaration by the first field of panel 85 found; 0 when none.
int16_t tipoDaCampi85(const xml::Node& modello, const char* uno, const char* due, const char* tre) {
    if (haCampo85(modello, uno)) return 1;
    if (haCampo85(modello, due)) return 2;
    if (haCampo85(modello, tre)) return 3;
    return 0;
}

// The kind a local or activity form declares in its panel 85, and the form's
// name for the message when it declares none: S5 and R (C, R), UL (5), SE (F).
// False for the other forms.
bool tipoFormaLocale(const xml::Node& modello, const QString& codx, int16_t& tipo, QString& nome) {
    if (codx == QStringLiteral("C") || codx == QStringLiteral("R")) {
        tipo = tipoDaCampi85(modello, "10", "20", "30");
        nome = codx == QStringLiteral("C") ? QStringLiteral("S5") : QStringLiteral("R");
    } else if (codx == QStringLiteral("5")) {
        tipo = tipoDaCampi85(modello, "10", "30", "20");
        nome = QStringLiteral("UL");
    } else if (codx == QStringLiteral("F")) {
        tipo = tipoDaCampi85(modello, "110", "120", "130");
        nome = QStringLiteral("SE");
    } else {
        return false;
    }
    return true;
}

const QString kTipoMancante = QStringLiteral("Non è specificato il 'tipo di denuncia' in un modulo ");

int16_t numeroBreve(const QString& testo) {
    bool ok = false;
    const int n = testo.trimmed().toInt(&ok);
    if (!ok) throw vb::Errore(vb::err::TipoNonCorrispondente);
    if (n < -32768 || n > 32767) throw vb::Errore(vb::err::Overflow);
    return static_cast<int16_t>(n);
}

}  // namespace

bool Pratica::CompilaModulo(long IDPratica, const xml::Node& modello, int posizione, bool vecchioTracciato) {
    const QString codx = modello.getAttribute(QStringLiteral("codx"));
    try {
        if (formaGiuridica_.isEmpty()) {
            const xml::Node dati = xmlPratica_->selectSingleNode(QStringLiteral("FILEZELVO_U3T/RECORD_DATI"));
            if (!dati.isNull() && !dati.attributes().isEmpty()) formaGiuridica_ = dati.attributes().first().text();
        }
        if (codx.isNull()) throw vb::Errore(vb::err::OggettoNonImpostato, QStringLiteral("MODELLO senza codx."));

        if (posizione == 1) {
            xml::Node riquadro65;
            bool marcatoreR = false;
            for (const xml::Node& r : modello.childNodes()) {
                const QString cody = r.getAttribute(QStringLiteral("cody"));
                if (cody == QStringLiteral("65")) {
                    riquadro65 = r;
                    break;
                }
                if (codx == QStringLiteral("R") && cody == QStringLiteral("85") &&
                    !r.selectSingleNode(QStringLiteral("CODZ_CAMPO[@codz = '10']")).isNull())
                    marcatoreR = true;
            }
            QString errore;
            if (!riquadro65.isNull()) {
                const bool camera = !riquadro65.selectSingleNode(QStringLiteral("CODZ_CAMPO[@codz = '30']")).isNull();
                const bool rea = !riquadro65.selectSingleNode(QStringLiteral("CODZ_CAMPO[@codz = '40']")).isNull();
                if (!camera)
                    errore = QStringLiteral(" | Manca la CCIAA nel Riq. (65) A / ESTREMI ISCRIZIONE DELLA DOMANDA");
                else if ((codx == QStringLiteral("B") || codx == QStringLiteral("P")) && !rea)
                    errore = QStringLiteral(" | Manca Num. REA nel Riq. (65) A / ESTREMI ISCRIZIONE DELLA DOMANDA");
            } else if (codx != QStringLiteral("1") && codx != QStringLiteral("2") && !(codx == QStringLiteral("R") && marcatoreR)) {
                errore = QStringLiteral(" | Manca il Riq. (65) A / ESTREMI ISCRIZIONE DELLA DOMANDA");
            }
            if (!errore.isEmpty()) {
                messaggioErrore_ += errore;
                return false;
            }
        }

        QString chiaveModulo;
        const QString tabellaModulo = tabellaModuloNota(codx, chiaveModulo);
        if (tabellaModulo.isEmpty())
            throw vb::Errore(vb::err::ChiamataNonValida, QStringLiteral("Il modulo ") + codx + QStringLiteral(" non è nel catalogo."));
        const long idModulo = commonChiavi::nuovoIDTabella(db(), tabellaModulo, chiaveModulo);
        Insieme insieme;
        ApriRecord(idModulo, codx, tabellaModulo, insieme);

        InfoVietati vietati;
        for (const xml::Node& riquadro : modello.childNodes()) {
            QString numero = riquadro.getAttribute(QStringLiteral("cody"));
            if (numero.isNull()) numero = QString();
            if (vecchioTracciato && (numero == QStringLiteral("4") || numero == QStringLiteral("5"))) numero = QStringLiteral("0");
            if (numero == QStringLiteral("0")) continue;
            if (RiquadroVietato(vietati, modello, posizione, numeroBreve(numero))) {
                voceLog(QStringLiteral("avv:"), QStringLiteral("Il riquadro ") + riquadro.getAttribute(QStringLiteral("cody")) +
                                                    QStringLiteral(" del modulo ") + codx +
                                                    QStringLiteral(" è vietato, quindi non è stato importato."));
                continue;
            }
            if (!CompilaRiquadro(idModulo, codx, riquadro)) {
                SalvaRecordAperti();
                return false;
            }
        }
        if (appuntamentoSenzaTipo(codx, modello, posizione)) {
            // Right under a registration an INT P can only be an appointment,
            // the kind the program writes in its panel 85 itself: a file that
            // declares none gets it, as if it had written field 110.
            xml::Node riquadro = xmlPratica_->createElement(QStringLiteral("RIQUADRO"));
            riquadro.setAttribute(QStringLiteral("cody"), QStringLiteral("85"));
            xml::Node campo = xmlPratica_->createElement(QStringLiteral("CODZ_CAMPO"));
            campo.setAttribute(QStringLiteral("codz"), QStringLiteral("110"));
            campo.appendChild(xmlPratica_->createTextNode(QStringLiteral("X")));
            riquadro.appendChild(campo);
            if (!CompilaRiquadro(idModulo, codx, riquadro)) {
                SalvaRecordAperti();
                return false;
            }
        }
        SalvaRecordAperti();
        CreaModulo(IDPratica, idModulo, modello);
        return true;
    } catch (const std::exception& e) {
        if (collegamentoPerso(e)) throw;
        // A failure here must not pass for a written form: the import is
        // undone, the refusal naming the form (and what it was saving).
        const QString descrizione = QStringLiteral("Modulo ") + codx + QStringLiteral(", ") + descrizioneErrore(e);
        aggiungiErrore(descrizione);
        voceLog(QStringLiteral("err:"),
                QStringLiteral("CompilaModulo(") + QString::number(IDPratica) + QLatin1Char(',') + codx + QLatin1Char(')'),
                descrizione);
        colRecordAperti_.clear();
        return false;
    }
}

bool Pratica::appuntamentoSenzaTipo(const QString& codx, const xml::Node& modello, int posizione) const {
    if (codx != QStringLiteral("P") || posizione <= 1 || tipoDaCampi85(modello, "110", "120", "130") != 0) return false;
    QString padre;
    if (posizione <= static_cast<int>(infoModuli_.size())) {
        padre = infoModuli_[static_cast<size_t>(posizione - 1)].codModPadre;
    } else {
        newZelvoDll3::Modulo modulo;
        modulo.InfoModelloDaXML(modello);
        padre = modulo.CodModPadre();
    }
    return padre == QStringLiteral("1") || padre == QStringLiteral("2");
}

bool Pratica::RiquadroVietato(InfoVietati& info, const xml::Node& modello, int posizione, int16_t numero) {
    try {
        // The form's codes and kind are the same for each of its panels:
        // worked out once, with what each check did for them (a failure, the
        // error for a missing kind) done again for each panel.
        if (!info.pronta) {
            info.pronta = true;
            try {
                // The sequence check worked the form out already.
                InfoModulo m;
                if (posizione >= 1 && posizione <= static_cast<int>(infoModuli_.size())) {
                    m = infoModuli_[static_cast<size_t>(posizione - 1)];
                } else {
                    newZelvoDll3::Modulo modulo;
                    modulo.InfoModelloDaXML(modello);
                    m = InfoModulo{modulo.ModBase(), modulo.CodModello(), modulo.CodModPadre()};
                }
                info.tipo = TipoDenuncia(modello, m.base, info.tipoMancante);
                info.codModello = m.codModello;
                info.codModPadre = m.codModPadre;
                info.chiave = QLatin1Char('\n') + info.codModello + QLatin1Char('\n') + QString::number(info.tipo) +
                              QLatin1Char('\n') + info.codModPadre;
            } catch (const std::exception& e) {
                info.errore = descrizioneErrore(e);
            }
        }
        if (!info.errore.isEmpty()) {
            aggiungiErrore(info.errore);
            voceLog(QStringLiteral("err:"), QStringLiteral("RiquadroVietato(") + QString::number(numero) + QLatin1Char(')'), info.errore);
            return true;
        }
        if (!info.tipoMancante.isEmpty()) aggiungiErrore(info.tipoMancante);
        // The rules do not change while the import runs: the form's panels
        // are read once, each panel answered by its first rule.
        auto noto = vietati_.constFind(info.chiave);
        if (noto == vietati_.constEnd()) {
            auto rs = db().openRecordset(sqlRiquadriVietati(), {vb::Variant(info.codModello), vb::Variant(info.tipo), vb::Variant(info.codModPadre)},
                                         dao::dbOpenSnapshot);
            QSet<long> visti, vietati;
            for (; !rs->eof(); rs->moveNext()) {
                const vb::Variant y = rs->value(QStringLiteral("Coord_Y"));
                if (y.isNull()) continue;
                const long n = y.toLong();
                if (visti.contains(n)) continue;
                visti.insert(n);
                if (testoCampo(*rs, QStringLiteral("AzioneControllo")) == QStringLiteral("V")) vietati.insert(n);
            }
            noto = vietati_.insert(info.chiave, vietati);
        }
        return noto->contains(numero);
    } catch (const std::exception& e) {
        if (collegamentoPerso(e)) throw;
        // No box while the import's transaction is open: the failure is
        // reported and undoes the import.
        const QString descrizione = descrizioneErrore(e);
        aggiungiErrore(descrizione);
        voceLog(QStringLiteral("err:"), QStringLiteral("RiquadroVietato(") + QString::number(numero) + QLatin1Char(')'), descrizione);
        return true;
    }
}

int16_t Pratica::LeggiTipoDenuncia(const xml::Node& modello, bool base) {
    QString mancante;
    const int16_t tipo = TipoDenuncia(modello, base, mancante);
    if (!mancante.isEmpty()) aggiungiErrore(mancante);
    return tipo;
}

int16_t Pratica::TipoDenuncia(const xml::Node& modello, bool base, QString& mancante) const {
    const QString codx = modello.getAttribute(QStringLiteral("codx"));
    if (codx.isNull()) throw vb::Errore(vb::err::OggettoNonImpostato, QStringLiteral("MODELLO senza codx."));
    int16_t tipo = -1;
    QString nome;
    if (!tipoFormaLocale(modello, codx, tipo, nome)) {
        if (codx != QStringLiteral("P")) return -1;
        // An INT P that starts its filing is the single page: kind 0, whatever
        // its panel 85 holds.
        if (base) return 0;
        if (modelloBaseFile_ == QStringLiteral("P")) return -1;
        // An INT P under another base form declares no kind of its own (its
        // form-tree row gets kind 0 without a word): a kind its panel 85 gives
        // is used for the rules, a missing one refuses nothing.
        return tipoDaCampi85(modello, "110", "120", "130");
    }
    if (tipo == 0) mancante = kTipoMancante + nome;
    return tipo;
}

QString Pratica::CercaModuloLocale(long IDPratica) {
    // The rows in the order of IDModxPratica, n counting them from 1: the
    // first local or activity form (F, 5), else the first row.
    std::vector<RigaAlbero> letti;
    if (!alberoInMemoria_) {
        auto rs = db().openRecordset(
            QStringLiteral("SELECT IDModxPratica, CodiceModulo, IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? ORDER BY IDModxPratica DESC"),
            {vb::Variant(static_cast<int32_t>(IDPratica))}, dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext())
            letti.push_back(RigaAlbero{0, testoCampo(*rs, QStringLiteral("CodiceModulo")), testoCampo(*rs, QStringLiteral("IDModulo")),
                                       false, vb::Variant()});
        std::reverse(letti.begin(), letti.end());
    }
    const std::vector<RigaAlbero>& righe = alberoInMemoria_ ? albero_ : letti;
    // The rows kept in memory only grow: those already looked at held no
    // local form, or the first one found is still the first.
    size_t da = 0;
    if (alberoInMemoria_) {
        if (primoLocale_ < albero_.size()) da = primoLocale_;
        else da = alberoVisto_;
        alberoVisto_ = albero_.size();
    }
    for (size_t i = da; i < righe.size(); ++i) {
        const QString& codice = righe[i].codice;
        if (codice == QStringLiteral("F") || codice == QStringLiteral("5")) {
            if (alberoInMemoria_) primoLocale_ = i;
            return codice + QLatin1Char('-') + righe[i].idModulo + QLatin1Char('-') + QString::number(static_cast<long>(i) + 1);
        }
    }
    if (righe.empty()) return QString();
    return righe.front().codice + QLatin1Char('-') + righe.front().idModulo + QStringLiteral("-1");
}

void Pratica::leggiAlbero(long IDPratica, bool nuova) {
    if (alberoPratica_ == IDPratica && !nuova) return;
    alberoPratica_ = IDPratica;
    albero_.clear();
    alberoVisto_ = 0;
    primoLocale_ = SIZE_MAX;
    primaPScritta_ = false;
    if (nuova) {
        alberoInMemoria_ = true;
        return;
    }
    auto rs = db().openRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM MODULI_X_PRATICHE WHERE IDPratica = ?"),
                                 {vb::Variant(static_cast<int32_t>(IDPratica))}, dao::dbOpenSnapshot);
    alberoInMemoria_ = rs->value(QStringLiteral("n")).toLong() == 0;
}

void Pratica::CreaModulo(long IDPratica, long idModulo, const xml::Node& modello) {
    long idModuloInUso = idModulo;
    const QString codx = modello.getAttribute(QStringLiteral("codx"));
    try {
        dao::Database& d = db();
        const vb::Variant chiavePratica(static_cast<int32_t>(IDPratica));
        // The filing's form tree is read from the database at its first form;
        // when it had no rows, the rows are those this import adds, kept here
        // (each query below read nothing else).
        leggiAlbero(IDPratica);
        const bool inMemoria = alberoInMemoria_;
        long posizione = 1;
        if (inMemoria) {
            if (!albero_.empty()) posizione = albero_.back().id + 1;
        } else {
            auto rs = d.openRecordset(QStringLiteral("SELECT MAX(IDModxPratica) AS m FROM MODULI_X_PRATICHE WHERE IDPratica = ?"),
                                      {chiavePratica}, dao::dbOpenSnapshot);
            const vb::Variant m = rs->value(QStringLiteral("m"));
            if (!m.isNull() && !m.isEmpty()) posizione = m.toLong() + 1;
        }
        const bool base = posizione == 1;
        long padre = 0;
        long sottoModulo = 0;
        if (codx == QStringLiteral("P") && posizione > 1) {
            // The row before: codiceModulo, IDModulo, moduloBase.
            std::optional<RigaAlbero> prec;
            if (inMemoria) {
                prec = albero_.back();
            } else {
                auto rs = d.openRecordset(
                    QStringLiteral("SELECT codiceModulo, IDModulo, moduloBase FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND IDModxPratica = ?"),
                    {chiavePratica, vb::Variant(static_cast<int32_t>(posizione - 1))}, dao::dbOpenSnapshot);
                if (!rs->eof())
                    prec = RigaAlbero{posizione - 1, testoCampo(*rs, QStringLiteral("codiceModulo")), QString(),
                                      rs->value(QStringLiteral("moduloBase")).toBool(), rs->value(QStringLiteral("IDModulo"))};
            }
            if (prec && !prec->base) {
                const QString codicePrec = prec->codice;
                if (codicePrec == QStringLiteral("F") || codicePrec == QStringLiteral("5")) {
                    padre = posizione - 1;
                    sottoModulo = idModulo;
                    idModuloInUso = prec->idModuloValore.toLong();
                } else if (codicePrec == QStringLiteral("P")) {
                    const QStringList parti = CercaModuloLocale(IDPratica).split(QLatin1Char('-'));
                    const int16_t moduloLocale = numeroBreve(parti.value(1));
                    const int16_t riga = numeroBreve(parti.value(2));
                    if (riga > 1) {
                        padre = riga;
                        sottoModulo = idModulo;
                        idModuloInUso = moduloLocale;
                    }
                }
            }
        }
        bool primaP = false;
        if (inMemoria) {
            primaP = primaPScritta_;
        } else {
            auto rs = d.openRecordset(
                QStringLiteral("SELECT COUNT(*) AS n FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND moduloBase = True AND codiceModulo = 'P'"),
                {chiavePratica}, dao::dbOpenSnapshot);
            primaP = rs->value(QStringLiteral("n")).toLong() > 0;
        }
        int16_t tipo = -1;
        QString nome;
        if (tipoFormaLocale(modello, codx, tipo, nome)) {
            // the kind and name of a local or activity form
        } else if (codx == QStringLiteral("P") && !base && primaP) {
            tipo = tipoDaCampi85(modello, "110", "120", "130");
            nome = QStringLiteral("Intercalare P");
        } else if (codx == QStringLiteral("P") || codx == QStringLiteral("A")) {
            // An INT P that starts its filing (the single page, which the
            // program makes with no kind) or hangs under another base form.
            tipo = 0;
        }
        if (tipo == 0 && !nome.isEmpty()) aggiungiErrore(kTipoMancante + nome);

        // The catalogue is not written by an import: one read per form code.
        QString descrizione;
        if (const auto nota = descrizioniModuli_.constFind(codx); nota != descrizioniModuli_.constEnd()) {
            descrizione = *nota;
        } else {
            auto rs = d.openRecordset(sqlDescrizioneModulo(), {vb::Variant(codx)}, dao::dbOpenSnapshot);
            if (rs->eof()) throw vb::Errore(3021);
            descrizione = testoCampo(*rs, QStringLiteral("Descrizione"));
            descrizioniModuli_.insert(codx, descrizione);
        }
        // One row set of the tree for the filing's forms, to add rows only
        // (read ahead with the import's other such sets).
        dao::RecordsetPtr& albero = perAggiunta_[QStringLiteral("MODULI_X_PRATICHE")];
        if (!albero) albero = d.openRecordset(sqlPerAggiunta(tabellaNota(QStringLiteral("MODULI_X_PRATICHE"))), dao::dbOpenDynaset);
        albero->addNew();
        albero->setValue(QStringLiteral("IDPratica"), chiavePratica);
        albero->setValue(QStringLiteral("IDModxPratica"), vb::Variant(static_cast<int32_t>(posizione)));
        albero->setValue(QStringLiteral("IDModulo"), vb::Variant(static_cast<int32_t>(idModuloInUso)));
        albero->setValue(QStringLiteral("IDPadreModPrat"), vb::Variant(static_cast<int32_t>(padre)));
        albero->setValue(QStringLiteral("ID_SottoModulo"), vb::Variant(static_cast<int32_t>(sottoModulo)));
        albero->setValue(QStringLiteral("moduloBase"), vb::Variant(base));
        albero->setValue(QStringLiteral("codiceModulo"), vb::Variant(codx));
        albero->setValue(QStringLiteral("tipoModulo"), vb::Variant(tipo));
        albero->setValue(QStringLiteral("ordineModuli"), vb::Variant(static_cast<int32_t>(posizione)));
        albero->setValue(QStringLiteral("annotazioni"), vb::Variant(QString()));
        albero->setValue(QStringLiteral("descrizioneModulo"), vb::Variant(descrizione));
        albero->update();
        if (inMemoria) {
            albero_.push_back(RigaAlbero{posizione, codx, QString::number(static_cast<int32_t>(idModuloInUso)), base,
                                         vb::Variant(static_cast<int32_t>(idModuloInUso))});
            if (base && codx.compare(QLatin1String("P"), Qt::CaseInsensitive) == 0) primaPScritta_ = true;
        }
    } catch (const std::exception& e) {
        if (collegamentoPerso(e)) throw;
        const QString descrizione = descrizioneErrore(e);
        aggiungiErrore(descrizione);
        voceLog(QStringLiteral("err:"),
                QStringLiteral("CreaModulo(") + QString::number(IDPratica) + QLatin1Char(',') + QString::number(idModuloInUso) +
                    QLatin1Char(',') + codx + QLatin1Char(')'),
                descrizione);
    }
}

}  // namespace Ventrapo3
