// One field rule against its data row: the control action decides whether the
// value is in order, the character and length checks of the technical
// specifications follow, and the finding becomes a campo element.

#include "desktop/validation/Validazione.h"

#include "core/common/commonCombo.h"
#include "core/data/commonDB.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <algorithm>

namespace Validazione {

namespace {

const QString kBoolTrue = QStringLiteral("boolTrue");
const QString kBoolFalse = QStringLiteral("boolFalse");

// Blank: nothing but spaces (what Trim leaves empty), told without a copy.
bool campoVuoto(const QString& v) {
    return std::all_of(v.cbegin(), v.cend(), [](QChar c) { return c == QLatin1Char(' '); });
}
// Filled: not blank and not an unticked box.
bool campoCompilato(const QString& v) { return !campoVuoto(v) && v != kBoolFalse; }

// Whether v contains parola (ASCII, in small letters) without regard to case,
// as QString::contains with Qt::CaseInsensitive tells; ASCII text is told
// here, any other by Qt.
bool contieneSenzaMaiuscole(const QString& v, QLatin1StringView parola) {
    const bool ascii = std::all_of(v.cbegin(), v.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii) return v.contains(parola, Qt::CaseInsensitive);
    const qsizetype n = parola.size();
    for (qsizetype i = 0; i + n <= v.size(); ++i) {
        qsizetype k = 0;
        while (k < n) {
            char16_t c = v.at(i + k).unicode();
            if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
            if (c != static_cast<unsigned char>(parola.at(k).toLatin1())) break;
            ++k;
        }
        if (k == n) return true;
    }
    return false;
}

// The action in capitals; one of ASCII capitals already (most) is shared, not copied.
QString maiuscolo(const QString& azione) {
    const bool maiuscolo = std::all_of(azione.cbegin(), azione.cend(), [](QChar c) {
        return c.unicode() < 0x80 && !(c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    });
    return maiuscolo ? azione : azione.toUpper();
}

// The name in small letters; a name without capitals (most) is shared, not copied.
QString minuscolo(const QString& nome) {
    const bool minuscolo = std::all_of(nome.cbegin(), nome.cend(), [](QChar c) {
        return c.unicode() < 0x80 && !(c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    });
    return minuscolo ? nome : nome.toLower();
}

QString coordinateTesto(const Regola& r) {
    return r.Coord_X + QLatin1Char(',') + QString::number(r.Coord_Y) + QLatin1Char(',') + QString::number(r.Coord_Z);
}

bool carattereAmmesso(int codice, bool imf, bool euid) {
    const bool stampabile = codice >= 32 && codice <= 126 && codice != 91 && codice != 92 && codice != 93 && codice != 124;
    if (imf) return stampabile;
    if (euid) return stampabile || commonCombo::CarattereEUIDAmmesso(codice) != 0;
    return (codice >= 32 && codice <= 90) || codice == 10 || codice == 13 || commonCombo::CarattereEUIDAmmesso(codice) != 0;
}

// carattereAmmesso for each of the 256 codes, by the kind of field (plain,
// imf, euid), worked out once.
struct Ammessi {
    bool codice[3][256];
    Ammessi() {
        for (int k = 0; k < 3; ++k)
            for (int c = 0; c < 256; ++c) codice[k][c] = carattereAmmesso(c, k == 1, k == 2);
    }
};

// Whether every character is admitted, each by its Windows-1252 code ("?" for
// one it cannot hold). ASCII text has its own codes: it needs no conversion.
bool caratteriAmmessi(const QString& valore, bool imf, bool euid) {
    static const Ammessi ammessi;
    const bool* ammesso = ammessi.codice[imf ? 1 : euid ? 2 : 0];
    const bool ascii = std::all_of(valore.cbegin(), valore.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) return std::all_of(valore.cbegin(), valore.cend(), [&](QChar c) { return ammesso[c.unicode()]; });
    const QByteArray codici = vb::toWindows1252(valore);
    return std::all_of(codici.cbegin(), codici.cend(), [&](char c) { return ammesso[static_cast<unsigned char>(c)]; });
}

}  // namespace

xml::Node CreaElementoCampo(const Regola& regola) {
    xml::Node e = stato().xmlValidazione.createElement(QStringLiteral("campo"));
    e.setAttribute(QStringLiteral("z"), numeroCondiviso(regola.Coord_Z));
    e.setAttribute(QStringLiteral("nome"), minuscolo(regola.NomeCampo));
    e.setAttribute(QStringLiteral("titolo"), regola.Descrizione_Campo);
    if (!campoVuoto(regola.controlloValore)) e.setAttribute(QStringLiteral("controllo"), regola.controlloValore);
    return e;
}

bool ControlloCaratteri(const QString& valore, xml::Node& elemento, bool imf, bool euid) {
    if (!caratteriAmmessi(valore, imf, euid)) {
        elemento.setAttribute(QStringLiteral("valido"), QStringLiteral("0"));
        elemento.setAttribute(QStringLiteral("errore"), QStringLiteral("P5"));
        elemento.setAttribute(QStringLiteral("dipendenza"),
                              QStringLiteral("Ci sono dei caratteri non ammissibili da specifiche tecniche"));
        return false;
    }
    elemento.setAttribute(QStringLiteral("valido"), QStringLiteral("1"));
    return true;
}

bool ControlloLunghezza(const QString& valore, xml::Node& elemento) {
    if (!campoVuoto(valore) && valore.size() > 24000) {
        elemento.setAttribute(QStringLiteral("valido"), QStringLiteral("0"));
        elemento.setAttribute(QStringLiteral("errore"), QStringLiteral("P10"));
        elemento.setAttribute(QStringLiteral("dipendenza"),
                              QStringLiteral("Numero caratteri superiore a quelli ammissibili da specifiche tecniche"));
        return false;
    }
    return true;
}

QString FormattaValore(const QString& valore) {
    if (valore == kBoolTrue) return QStringLiteral("SI");
    if (valore == kBoolFalse) return QStringLiteral("NO");
    return valore;
}

bool ValidazioneCampo(const dao::DatabasePtr& db, const Regola& regola, dao::Recordset& riga, xml::Node& padre,
                      bool mostraMessaggi, long chiaveModulo) {
    bool esito = false;
    // With messages an error is shown and the next step runs with what could
    // be read; in a silent run the first error ends the field as failed.
    auto passo = [&](auto&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            if (!mostraMessaggi) throw;
            mostraErrore(QStringLiteral("ValidazioneCampo"), e, true);
        }
    };
    try {
        QString azione, valore;
        int tipo = 0;
        bool imf = false, euid = false;
        passo([&] { azione = LeggiAzioneControllo(regola, riga, mostraMessaggi); });
        passo([&] { valore = LeggiValoreCampo(regola, riga, mostraMessaggi, tipo); });
        if (!regola.controlloValore.isEmpty()) {
            imf = contieneSenzaMaiuscole(regola.controlloValore, QLatin1StringView("campoimf"));
            euid = contieneSenzaMaiuscole(regola.controlloValore, QLatin1StringView("campoeuid"));
        }
        // The element is made when the field is written or marked: a field
        // left out of the report (a blank optional one, most of them) makes none.
        xml::Node elemento;
        auto campo = [&]() -> xml::Node& {
            if (elemento.isNull()) {
                elemento = CreaElementoCampo(regola);
                elemento.setAttribute(QStringLiteral("tipocampo"), numeroCondiviso(tipo));
            }
            return elemento;
        };

        auto controlloContenuto = [&]() -> bool {
            if (stato().validazioneCompleta && valore != kBoolTrue && valore != kBoolFalse) {
                bool r = ControlloCaratteri(valore, campo(), imf, euid);
                if (tipo == dao::dbMemo && r) r = ControlloLunghezza(valore, campo());
                return r;
            }
            campo().setAttribute(QStringLiteral("valido"), QStringLiteral("1"));
            return true;
        };
        auto scrivi = [&](bool conTesto) {
            if (conTesto) campo().setText(FormattaValore(valore));
            padre.appendChild(campo());
        };
        auto segna = [&](const QString& errore) {
            campo().setAttribute(QStringLiteral("valido"), QStringLiteral("0"));
            campo().setAttribute(QStringLiteral("errore"), errore);
        };
        QString nomeChiave;
        long valoreChiave = 0;
        auto chiave = [&] {
            nomeChiave = chiavePrimaria(regola.Tabella);
            valoreChiave = riga.value(nomeChiave).toLong();
        };

        const QString lettera = maiuscolo(azione);
        // The action told by its letters, without a comparison of texts each.
        const auto eAzione = [&](char a, char b = 0) {
            return lettera.size() == (b ? 2 : 1) && lettera.at(0) == QLatin1Char(a) && (!b || lettera.at(1) == QLatin1Char(b));
        };
        if (eAzione('O')) {
            if (!campoCompilato(valore)) {
                segna(QStringLiteral("O"));
                scrivi(false);
                return false;
            }
            esito = controlloContenuto();
            scrivi(true);
            return esito;
        }
        if (eAzione('F')) {
            if (campoVuoto(valore)) return true;
            esito = controlloContenuto();
            scrivi(true);
            return esito;
        }
        if (eAzione('V')) {
            if (!campoCompilato(valore)) return true;
            segna(QStringLiteral("V"));
            scrivi(true);
            return false;
        }
        if (eAzione('D')) {
            esito = controlloContenuto();
            scrivi(true);
            return esito;
        }
        if (eAzione('C')) {
            passo(chiave);
            QString dipendenza;
            const long numeroRiga = regola.Coord_X == QLatin1String("O") ? riga.value(QStringLiteral("IDInterno")).toLong() : 0;
            const bool consentito = ControlloDipendenzaDaValore(regola, valore, nomeChiave, valoreChiave, dipendenza,
                                                                mostraMessaggi, chiaveModulo, numeroRiga);
            const bool compilato = campoCompilato(valore);
            if (consentito) {
                if (!compilato) return true;
                esito = controlloContenuto();
                scrivi(true);
                return esito;
            }
            segna(QStringLiteral("C"));
            campo().setAttribute(QStringLiteral("dipendenza"), dipendenza);
            scrivi(compilato);
            return false;
        }
        if (eAzione('R')) {
            passo(chiave);
            QString titolo;
            const bool vuoto = RiquadroVuoto(db, regola.CodiceControllo, regola.AzioneC, valoreChiave, titolo, mostraMessaggi);
            // Here an unticked box is not blank.
            const bool bianco = campoVuoto(valore);
            if (bianco == vuoto) {
                if (bianco) return true;
                esito = controlloContenuto();
                scrivi(true);
                return esito;
            }
            segna(QStringLiteral("R"));
            campo().setAttribute(QStringLiteral("dipendenza"), titolo);
            scrivi(!bianco);
            return false;
        }
        if (eAzione('A') || eAzione('A', 'F') || eAzione('M')) {
            passo(chiave);
            bool corretta = false;
            QString segnale, dipendenza;
            if (campoVuoto(regola.AzioneC)) {
                corretta = AlternativaCorretta(db, regola, nomeChiave, valoreChiave, azione, mostraMessaggi);
                segnale = azione;
            } else {
                corretta = ControlloAlternativaDipendenteDaValore(db, regola, valore, nomeChiave, valoreChiave, dipendenza,
                                                                  mostraMessaggi);
                segnale = QStringLiteral("C");
            }
            const bool compilato = campoCompilato(valore);
            if (corretta) {
                if (!compilato) return true;
                campo().setAttribute(QStringLiteral("valido"), QStringLiteral("1"));
                campo().setAttribute(QStringLiteral("scelta"), QStringLiteral("1"));
                scrivi(true);
                return true;
            }
            segna(segnale);
            if (segnale == QLatin1String("C")) campo().setAttribute(QStringLiteral("dipendenza"), dipendenza);
            campo().setAttribute(QStringLiteral("scelta"), valore == kBoolTrue ? QStringLiteral("1") : QStringLiteral("0"));
            scrivi(compilato);
            return false;
        }
        if (mostraMessaggi) {
            const QString testo =
                azione.isEmpty()
                    ? QStringLiteral("Errore: l'azione di controllo non è specificata per le coordinate (") +
                          coordinateTesto(regola) + QLatin1Char(')')
                    : QStringLiteral("Errore: l'azione di controllo '") + azione +
                          QStringLiteral("' prevista per le coordinate (") + coordinateTesto(regola) +
                          QStringLiteral(") non è gestita");
            ui::msgBox(testo, ui::vbCritical, QStringLiteral("ValidazioneCampo"));
        }
        return false;
    } catch (const std::exception& e) {
        // Only a silent run gets here: the field is failed, an element not yet
        // appended is dropped.
        mostraErrore(QStringLiteral("ValidazioneCampo"), e, mostraMessaggi);
        return false;
    }
}

}  // namespace Validazione
