// Whether a filing may be imported: the parents of its forms, their order in
// the form catalogue, the other platform's filings, a secondary-office base,
// and the base forms this edition no longer admits.

#include "automation/model/Modello.h"
#include "import/Interni.h"
#include "import/Pratica.h"
#include "platform/vb/Errore.h"

#include <vector>

namespace Ventrapo3 {

namespace {

const QString kSequenzaNonValida = QStringLiteral("La sequenza dei moduli non rispetta le specifiche del formato u3t");

struct RigaCatalogoImport {
    QString identificativo;
    bool moduloBase = false;
};

}  // namespace

bool Pratica::ControllaSequenzaModuli(const xml::Document& documento) {
    bool risultato = true;
    dao::Database& d = db();
    const xml::Node dichiarata = documento.selectSingleNode(QStringLiteral("FILEZELVO_U3T/RECORD_CODA/SEQUENZA_MODELLI"));
    if (dichiarata.isNull())
        throw vb::Errore(vb::err::OggettoNonImpostato, QStringLiteral("Elemento RECORD_CODA/SEQUENZA_MODELLI mancante."));
    const QString sequenzaDichiarata = dichiarata.text();

    QString sequenzaEffettiva;
    std::unique_ptr<newZelvoDll3::Modulo> modulo;
    for (const xml::Node& modello : documento.selectNodes(QStringLiteral("FILEZELVO_U3T/RECORD_DATI/MODELLO"))) {
        const xml::NodeList attributi = modello.attributes();
        if (attributi.isEmpty()) throw vb::Errore(vb::err::OggettoNonImpostato, QStringLiteral("MODELLO senza codx."));
        sequenzaEffettiva += attributi.first().text().toUpper();
        if (!modulo) modulo = std::make_unique<newZelvoDll3::Modulo>();
        modulo->InfoModelloDaXML(modello);
        const QString padre = modulo->CodModPadre();
        const QString figlio = modulo->ModBase() ? QStringLiteral("0") : modulo->CodModello();
        auto righe = d.openRecordset(
            QStringLiteral("SELECT CodiceModulo FROM Ctr_Master WHERE CodiceModuloPadre = ? AND CodiceModulo = ?"),
            {vb::Variant(padre), vb::Variant(figlio)}, dao::dbOpenSnapshot);
        if (righe->eof()) {
            voceLog(QStringLiteral("avv:"), QStringLiteral("Il Modello ( ") + modulo->CodModello() +
                                                QStringLiteral(" ) non può essere allegato a un Modello ( ") + padre +
                                                QStringLiteral(" )."));
            aggiungiErrore(kSequenzaNonValida);
            return false;
        }
        if (padre == QStringLiteral("T") || padre == QStringLiteral("3") || padre == QStringLiteral("1")) {
            ModBase_ = padre;
            const QString testo = QStringLiteral("Puoi importare pratiche con modello TA utilizzando la piattaforma Tolmar");
            voceLog(QStringLiteral("avv:"), testo);
            aggiungiErrore(testo);
            return false;
        }
    }

    if (sequenzaEffettiva != sequenzaDichiarata)
        voceLog(QStringLiteral("avv:"),
                QStringLiteral("La sequenza dei moduli dichiarata nel file u3t è diversa da quella effettiva. Il problema "
                               "potrebbe essere dovuto all'esportazione di una pratica con moduli non compilati."));

    // Catalogue order: one cursor walks the catalogue while the forms are read.
    std::vector<RigaCatalogoImport> catalogo;
    {
        auto rs = d.openRecordset(QStringLiteral("SELECT Identificativo, ModuloBase FROM CODIFICA_MODULO ORDER BY ordinamento"),
                                  dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const vb::Variant base = rs->value(QStringLiteral("ModuloBase"));
            catalogo.push_back({testoCampo(*rs, QStringLiteral("Identificativo")), !base.isNull() && base.toBool()});
        }
    }
    const int righe = static_cast<int>(catalogo.size());
    int cursore = 0;
    int piuLontana = 0;  // the furthest row the cursor has reached
    for (const QChar c : sequenzaEffettiva) {
        bool trovato = false;
        for (;;) {
            if (cursore >= righe) {
                if (!trovato) {
                    aggiungiErrore(kSequenzaNonValida);
                    risultato = false;
                }
                break;
            }
            if (trovato) break;
            const QString& codice = catalogo[static_cast<size_t>(cursore)].identificativo;
            if (codice == QString(c)) {
                trovato = true;
                if (codice == QStringLiteral("P")) {
                    // After an INT P the walk returns to the local-unit row, so
                    // that a further UL, SE or INT P may follow. The catalogue
                    // marks that row as a base row; a catalogue that holds one
                    // row per code has the plain UL row for it.
                    int ritorno = -1;
                    for (int k = 0; k <= piuLontana && k < righe; ++k)
                        if (catalogo[static_cast<size_t>(k)].identificativo == QStringLiteral("5") &&
                            catalogo[static_cast<size_t>(k)].moduloBase) {
                            ritorno = k;
                            break;
                        }
                    if (ritorno < 0)
                        for (int k = 0; k <= piuLontana && k < righe; ++k)
                            if (catalogo[static_cast<size_t>(k)].identificativo == QStringLiteral("5")) {
                                ritorno = k;
                                break;
                            }
                    cursore = ritorno >= 0 ? ritorno : piuLontana + 1;
                } else if (codice != QStringLiteral("5") && codice != QStringLiteral("F")) {
                    ++cursore;
                }
            } else {
                ++cursore;
            }
            piuLontana = std::max(piuLontana, std::min(cursore, righe - 1));
        }
        if (!risultato) break;
    }

    if (sequenzaEffettiva.startsWith(QLatin1Char('F'))) {
        voceLog(QStringLiteral("err:"), QStringLiteral("Questa versione di ") + SoftwareImp_ +
                                            QStringLiteral(" Zodu non può gestire pratiche con modulo base SE."));
        aggiungiErrore(QStringLiteral("Questa versione di ") + SoftwareImp_ +
                       QStringLiteral(" Zodu non può gestire pratiche con modulo base SE"));
        risultato = false;
    }
    return risultato;
}

bool Pratica::RegoleModelloBase() {
    const bool pirel = SoftwareImp_ == QStringLiteral("Pirel");
    if ((modelloBaseFile_ == QStringLiteral("E")) != pirel) {
        messaggioErrore_ += QStringLiteral("\rPratica non importabile perché non compatibile a ") + SoftwareImp_ +
                            QStringLiteral(" Zodu!");
        return false;
    }
    if (modelloBaseFile_ == QStringLiteral("Q") || modelloBaseFile_ == QStringLiteral("F")) {
        auto rs = db().openRecordset(QStringLiteral("SELECT Modello FROM CODIFICA_MODULO WHERE Identificativo = ?"),
                                     {vb::Variant(modelloBaseFile_)}, dao::dbOpenSnapshot);
        const QString nome = testoCampo(*rs, QStringLiteral("Modello")).toUpper();
        messaggioErrore_ += QStringLiteral("\rPratica non importabile perché contiene il modello '") + nome +
                            QStringLiteral("' Non più ammesso \rdalle nuove specifiche ministeriali.");
        return false;
    }
    return true;
}

}  // namespace Ventrapo3
