#include "core/common/commonChiavi.h"

#include "core/common/Interno.h"
#include "platform/ui/MsgBox.h"

namespace commonChiavi {

namespace {

constexpr long kTabellaInesistente = 3078;
constexpr long kCampoInesistente = 3061;

// The names enter the SQL text, so they must be those of the schema.
void controllaNomi(dao::Database& db, const QString& tabella, const QStringList& campi) {
    dao::TableDefPtr def;
    try {
        def = db.tableDefs()[commonInterno::nomeCampo(tabella)];
    } catch (const vb::Errore&) {
        throw vb::Errore(kTabellaInesistente, QStringLiteral("Tabella inesistente: ") + tabella);
    }
    for (const QString& campo : campi)
        if (def->fields().indexOf(commonInterno::nomeCampo(campo)) < 0)
            throw vb::Errore(kCampoInesistente, QStringLiteral("Campo inesistente: ") + campo);
}

}  // namespace

long nuovoIDTabella(dao::Database& MyDb, const QString& nomeTabella, const QString& campoChiave, bool cercaIDSecondario,
                    const QString& nomeCampoIDSecondario, long valoreIDsecondario) {
    using commonInterno::nomeSql;
    try {
        long risultato = 1;
        dao::RecordsetPtr rs;
        if (cercaIDSecondario) {
            controllaNomi(MyDb, nomeTabella, {campoChiave, nomeCampoIDSecondario});
            rs = MyDb.openRecordset(QStringLiteral("SELECT MAX(") + nomeSql(nomeCampoIDSecondario) + QStringLiteral(") FROM ") +
                                        nomeSql(nomeTabella) + QStringLiteral(" WHERE ") + nomeSql(campoChiave) +
                                        QStringLiteral(" = ?"),
                                    {vb::Variant(valoreIDsecondario)}, dao::dbOpenSnapshot);
        } else {
            controllaNomi(MyDb, nomeTabella, {campoChiave});
            rs = MyDb.openRecordset(QStringLiteral("SELECT MAX(") + nomeSql(campoChiave) + QStringLiteral(") FROM ") +
                                        nomeSql(nomeTabella),
                                    dao::dbOpenSnapshot);
        }
        const vb::Variant massimo = rs->fields(0).value();
        if (!massimo.isNull()) risultato = vb::Variant(static_cast<long long>(massimo.toLong()) + 1).toLong();
        rs->close();
        return risultato;
    } catch (const ErroreChiave&) {
        throw;
    } catch (const vb::Errore& e) {
        switch (e.number()) {
        case kTabellaInesistente:
            throw ErroreChiave(-1, QStringLiteral("nomeTabella errato!"));
        case kCampoInesistente:
            throw ErroreChiave(-2, QStringLiteral("nome campoChiave errato!"));
        default:
            throw ErroreChiave(-3, QStringLiteral("Errore num.") + QString::number(e.number()) + commonInterno::CR + e.description());
        }
    }
}

void ErroreChiave::mostra() const { ui::msgBox(description(), ui::vbCritical, QStringLiteral("Function generaIDTabella")); }

long generaIDTabella(dao::Database& MyDb, const QString& nomeTabella, const QString& campoChiave, bool cercaIDSecondario,
                     const QString& nomeCampoIDSecondario, long valoreIDsecondario) {
    try {
        return nuovoIDTabella(MyDb, nomeTabella, campoChiave, cercaIDSecondario, nomeCampoIDSecondario, valoreIDsecondario);
    } catch (const ErroreChiave& e) {
        e.mostra();
        return e.codice;
    }
}

}  // namespace commonChiavi
