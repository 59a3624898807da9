// Saving a window's bound controls into their rows.
//
// The save is one transaction of the default workspace. Nothing waits for the
// user while it is open: the messages met on the way, and the emptying of a
// control whose date was refused (its Change handler may open a box), are
// kept and carried out after the commit or the rollback.

#include "automation/binding/Adattatori.h"
#include "automation/binding/GUI.h"
#include "automation/binding/NomiSql.h"
#include "automation/model/Pratica.h"
#include "core/common/commonChiavi.h"
#include "core/data/Transazione.h"
#include "platform/ui/MsgBox.h"
#include "core/data/RiservaPratica.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

#include <optional>

namespace newZelvoDll3 {

namespace {

// The engine's errors of the database's disk and folder: full, read-only,
// gone.
bool erroreDelDisco(const vb::Errore& e) { return e.number() == 3026 || e.number() == 3027 || e.number() == 3044; }

bool valoreVuotoSalva(const vb::Variant& v) {
    return v.isNull() || v.isEmpty() || (v.isString() && v.toString().isEmpty());
}

// What the save shows and does once its transaction is closed, in order.
class DopoSalva {
public:
    void avviso(const QString& testo, const QString& titolo = QString()) {
        azioni_.push_back([testo, titolo] { ui::msgBox(testo, ui::vbCritical, titolo); });
    }
    void svuota(ui::Control& c, const AdattatoreControllo& a) {
        QPointer<QObject> vivo(c.object());
        ui::Control* p = &c;
        const AdattatoreControllo* ad = &a;
        azioni_.push_back([vivo, p, ad] {
            if (vivo) ad->svuota(*p);
        });
    }
    void esegui() {
        std::vector<std::function<void()>> azioni;
        azioni.swap(azioni_);
        for (auto& f : azioni) f();
    }

private:
    std::vector<std::function<void()>> azioni_;
};

// Writes one control's value into its column; false when the value makes the
// save report failure (a non-numeric text for a number column).
bool scriviCampo(dao::Field& f, const vb::Variant& valore, const clsInfoControl& info, ui::Control& c,
                 const AdattatoreControllo& a, DopoSalva& dopo) {
    switch (f.type()) {
    case dao::dbInteger:
    case dao::dbLong:
        if (vb::isNumeric(valore)) {
            f = valore.isString() ? vb::Variant(valore.toDouble()) : valore;
            return true;
        }
        f = vb::Variant::null();
        return valoreVuotoSalva(valore);
    case dao::dbText: {
        const QString testo = valore.toText();
        if (testo.isEmpty())
            f = vb::Variant::null();
        else
            f = info.campoIMF() ? testo : vb::uCase(testo);
        return true;
    }
    case dao::dbBoolean:
    case dao::dbMemo:
        f = valore;
        return true;
    case dao::dbDate: {
        if (valoreVuotoSalva(valore)) {
            f = vb::Variant::null();
            return true;
        }
        const vb::Variant data = valore.isString() ? vb::Variant(valore.toString().trimmed()) : valore;
        if (!vb::isDate(data)) {
            dopo.avviso(QStringLiteral("Valore data errato!"));
            f = vb::Variant::null();
            dopo.svuota(c, a);
            return true;
        }
        f = vb::Variant(data.toQDate());
        return true;
    }
    default:
        dopo.avviso(QStringLiteral("tipo di field non riconosciuto!\r") + QString::number(f.type()));
        return true;
    }
}

}  // namespace

bool GUI::Salva(const ListaInfoControl& myInfoCTR, const dao::DatabasePtr& dbZelvo, const QString& IDPostazione,
                const QString& iniFile, long IDPratica, const QString& nomeID, long valoreID,
                const QString& condizione) {
    bool risultato = true;
    const clsInfoControl* inMano = nullptr;  // the descriptor named by a failure report
    dao::RecordsetPtr riga;
    QString tabella;
    std::optional<dati::Transazione> transazione;
    DopoSalva dopo;

    auto segnala = [&](const QString& descrizione) {
        QString testo = descrizione;
        if (inMano)
            testo += QLatin1Char('\r') + inMano->nomeTabellaRiferimento() + QLatin1Char('.') +
                     inMano->nomeCampoRiferimento();
        if (riga) {
            try {
                riga->close();
            } catch (const std::exception&) {
            }
        }
        if (transazione) transazione->annulla();
        dopo.esegui();
        ui::errorBox(testo, ui::vbOKOnly, QString());
        return false;
    };

    try {
        if (!dbZelvo) throw vb::Errore(vb::err::OggettoNonImpostato);
        dao::Database& db = *dbZelvo;
        // The filing's row is read before the transaction: the rows written
        // below do not change it, and a read that goes first may be answered
        // from what the session keeps (network mode).
        Pratica pratica;
        pratica.Init(dbZelvo, vb::Variant(IDPratica));
        // Under the filing's lock (network mode).
        transazione.emplace(IDPratica);
        for (const auto& info : myInfoCTR) {
            if (!info) continue;
            ui::Control* c = info->controllo();
            if (!c) continue;
            if (!info->Obbligatorio() && !(c->visible() && c->enabled())) continue;
            inMano = info.get();

            // A descriptor whose table matches the one in hand (also an empty
            // name at the start) still needs its row open.
            if (!riga || info->nomeTabellaRiferimento() != tabella) {
                if (riga) {
                    riga->update();
                    riga->close();
                    riga.reset();
                }
                tabella = info->nomeTabellaRiferimento();
                riga = sql::righeChiave(db, tabella, nomeID, valoreID, condizione, dao::dbOpenDynaset);
                if (!riga->eof()) {
                    riga->moveLast();
                    if (riga->recordCount() > 1) {
                        dopo.avviso(QStringLiteral("Trovato più di un record nella tabella ") + tabella +
                                        QLatin1Char('!'),
                                    QStringLiteral("function salva"));
                        risultato = false;
                    }
                    riga->moveFirst();
                }
                if (valoreID != 0) {
                    riga->edit();
                } else {
                    // A failure is reported once the transaction is rolled back.
                    valoreID = commonChiavi::nuovoIDTabella(db, tabella, nomeID);
                    riga->addNew();
                    riga->setValue(nomeID, vb::Variant(valoreID));
                }
            }

            const AdattatoreControllo* a = adattatore(*c);
            if (!a) {
                dopo.avviso(QStringLiteral("tipo di controllo non riconosciuto!\r") + tipoControllo(*c));
                continue;
            }
            const vb::Variant valore = a->valore(*c, info->formattazioneMigliaia());
            if (!scriviCampo(riga->fields(info->nomeCampoRiferimento()), valore, *info, *c, *a, dopo))
                risultato = false;
        }
        if (riga) {
            riga->update();
            riga->close();
            riga.reset();
        }

        // The filing's state goes with the rows, in the same transaction.
        inMano = nullptr;
        pratica.setStato(IDPostazione, iniFile, 20);
        const QString erroreStato = pratica.errore();

        transazione->conferma();
        dopo.esegui();
        if (!erroreStato.isEmpty())
            ui::msgBox(erroreStato, ui::vbCritical, QStringLiteral("Aggiornamento stato pratica"));
    } catch (const vb::Errore& e) {
        // Another workstation, the network, or the database's disk full or
        // its folder read-only or gone: rolled back, and the caller tells the
        // user why, once (no box here naming a column).
        if (dati::erroreDiRete(e) || erroreDelDisco(e)) {
            if (riga) {
                try {
                    riga->close();
                } catch (const std::exception&) {
                }
            }
            transazione.reset();
            dopo.esegui();
            throw;
        }
        return segnala(e.description());
    } catch (const std::exception& e) {
        return segnala(QString::fromLocal8Bit(e.what()));
    }
    return risultato;
}

}  // namespace newZelvoDll3
