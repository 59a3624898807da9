#include "core/common/commonControlloInput.h"
#include "core/common/Errori.h"

#include "core/common/Interno.h"
#include "core/common/commonCombo.h"
#include "platform/dao/Dao.h"
#include "platform/ui/DataBound.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TextBox.h"
#include "platform/vb/Funzioni.h"

#include <cmath>
#include <optional>

using commonInterno::CR;

namespace commonControlloInput {

// ---- Key filters -------------------------------------------------------------

namespace {

constexpr int kBackspace = 8;

int maiuscoloTasto(int code) {
    if (code < 0 || code > 255) return code;
    const int upper = commonInterno::codiceAnsi(vb::chr(code).at(0).toUpper());
    return upper < 0 ? code : upper;
}

bool tra(int code, int da, int a) { return code >= da && code <= a; }
bool cifra(int k) { return tra(k, '0', '9'); }
bool lettera(int k) { return tra(k, 'A', 'Z') || tra(k, 'a', 'z'); }
bool caratteriIMF(int k) { return tra(k, 32, 126) && k != '[' && k != '\\' && k != ']' && k != '|'; }

// How the register writes what its character set cannot carry: an accented
// vowel as its plain capital and an apostrophe, the pound and euro signs as
// a letter and a full stop.
struct Convenzione {
    char16_t carattere;
    char lettera;
    char segno;
};
constexpr Convenzione kConvenzioneRegistro[] = {
    {u'À', 'A', '\''}, {u'à', 'A', '\''}, {u'É', 'E', '\''}, {u'é', 'E', '\''}, {u'È', 'E', '\''},
    {u'è', 'E', '\''}, {u'Ì', 'I', '\''}, {u'ì', 'I', '\''}, {u'Ò', 'O', '\''}, {u'ò', 'O', '\''},
    {u'Ù', 'U', '\''}, {u'ù', 'U', '\''}, {u'£', 'L', '.'},  {u'€', 'E', '.'},
};

const Convenzione* convenzione(QChar c) {
    for (const Convenzione& v : kConvenzioneRegistro)
        if (c.unicode() == v.carattere) return &v;
    return nullptr;
}

template <class Ammesso>
void filtra(int& KeyAscii, bool maiuscolo, Ammesso ammesso) {
    if (maiuscolo) KeyAscii = maiuscoloTasto(KeyAscii);
    if (KeyAscii != kBackspace && !ammesso(KeyAscii)) KeyAscii = 0;
}

// The upper-case filters of free text: a character the register writes in
// two goes in as its letter, and the text box types the sign after it.
template <class Ammesso>
void filtraTesto(int& KeyAscii, Ammesso ammesso) {
    if (KeyAscii > 127 && KeyAscii <= 255) {
        if (const Convenzione* v = convenzione(vb::chr(KeyAscii).at(0)); v && ammesso(v->segno)) {
            KeyAscii = v->lettera;
            ui::TextBox::typeAfterKey(KeyAscii, QString(QLatin1Char(v->segno)));
            return;
        }
    }
    filtra(KeyAscii, true, ammesso);
}

}  // namespace

void FiltroPassaCaratteri(int& k) {
    filtraTesto(k, [](int c) { return tra(c, 32, 90) || c == 13 || c == 10; });
}
void FiltroPassaCaratteriRiga(int& k) {
    filtraTesto(k, [](int c) { return tra(c, 32, 90); });
}
void FiltroPassaCaratteriSenzaSpazi(int& k) {
    filtraTesto(k, [](int c) { return tra(c, 33, 90); });
}
void FiltroPassaCaratteriIMF(int& k) { filtra(k, false, caratteriIMF); }
void FiltroPassaCaratteriEUID(int& k) {
    if (k != kBackspace && !caratteriIMF(k)) k = commonCombo::CarattereEUIDAmmesso(k);
}
void FiltroPassaLettere(int& k) { filtra(k, true, lettera); }
void FiltroPassaLettereSpazi(int& k) {
    filtra(k, true, [](int c) { return lettera(c) || c == ' '; });
}
void FiltroPassaAlfanumerici(int& k) {
    filtra(k, true, [](int c) { return lettera(c) || cifra(c); });
}
void FiltroPassaCifre(int& k) { filtra(k, false, cifra); }
void FiltroPassaNumeri(int& k) {
    filtra(k, false, [](int c) { return cifra(c) || c == '.'; });
}
void FiltroPassaData(int& k) {
    filtra(k, false, [](int c) { return cifra(c) || c == '\\' || c == ' ' || c == '-' || c == '/'; });
}

// ---- Text clean-up -----------------------------------------------------------

namespace {

enum class Pulizia { maiuscolo, imf, euid };

const QString& avviso() {
    static const QString testo = QStringLiteral("Il testo importato contiene caratteri non ammissibili.") + CR +
                                 QStringLiteral("Questi sono stati trasformati con il simbolo '?'") + CR +
                                 QStringLiteral("Controllare il testo con attenzione!");
    return testo;
}

// A notice goes into the holder when it holds text, else into a box.
void consegna(QString& messaggio, const QString& testo, int icona, const QString& titolo) {
    if (!messaggio.isEmpty())
        messaggio = testo;
    else
        ui::msgBox(testo, icona, titolo);
}

QString preparaMaiuscolo(const QString& testo, bool togliACapo) {
    QString t = vb::uCase(testo);
    for (const Convenzione& v : kConvenzioneRegistro)
        t.replace(QChar(v.carattere), QString(QLatin1Char(v.lettera)) + QLatin1Char(v.segno));
    if (togliACapo) {
        t.replace(QLatin1Char('\r'), QLatin1Char(' '));
        t.remove(QLatin1Char('\n'));
    }
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    t.replace(QChar(0x2018), QLatin1Char('\''));
    t.replace(QChar(0x2019), QLatin1Char('\''));
    t.replace(QChar(0x201C), QLatin1Char('"'));
    t.replace(QChar(0x201D), QLatin1Char('"'));
    return t;
}

bool ammesso(Pulizia tipo, int code) {
    switch (tipo) {
    case Pulizia::maiuscolo: return code == 13 || code == 10 || tra(code, 32, 90);
    case Pulizia::imf: return caratteriIMF(code);
    case Pulizia::euid: return caratteriIMF(code) || commonCombo::CarattereEUIDAmmesso(code) != 0;
    }
    return false;
}

QString pulisci(const QString& procedura, Pulizia tipo, const QString& testo, QString& messaggio, bool togliACapo) {
    QString risultato;
    try {
        const QString t = vb::trim(testo);
        if (t.isEmpty()) return QString();
        const QString preparato = tipo == Pulizia::maiuscolo ? preparaMaiuscolo(t, togliACapo) : t;
        bool sostituiti = false;
        QString passato;
        passato.reserve(preparato.size());
        for (qsizetype i = 0; i < preparato.size(); ++i) {
            const QChar c = preparato.at(i);
            // A character beyond the 16-bit range is one character the code page cannot hold.
            if (c.isHighSurrogate() && i + 1 < preparato.size() && preparato.at(i + 1).isLowSurrogate()) ++i;
            const int code = c.isSurrogate() ? -1 : commonInterno::codiceAnsi(c);
            if (code >= 0 && ammesso(tipo, code)) {
                passato += tipo == Pulizia::maiuscolo ? c.toUpper() : c;
            } else {
                passato += QLatin1Char('?');
                sostituiti = true;
            }
        }
        risultato = passato;
        if (sostituiti) consegna(messaggio, avviso(), ui::vbExclamation, QStringLiteral("Importazione di testo"));
    } catch (const vb::Errore& e) {
        consegna(messaggio, testoErroreComando(e),
                 ui::vbCritical, procedura);
    }
    return risultato;
}

}  // namespace

QString trasformaTesto(const QString& testo, QString& messaggio, bool togliACapo) {
    return pulisci(QStringLiteral("trasformaTesto"), Pulizia::maiuscolo, testo, messaggio, togliACapo);
}

QString trasformaTestoIMF(const QString& testo, QString& messaggio) {
    return pulisci(QStringLiteral("trasformaTestoIMF"), Pulizia::imf, testo, messaggio, false);
}

QString trasformaTestoEUID(const QString& testo, QString& messaggio) {
    return pulisci(QStringLiteral("trasformaTestoEUID"), Pulizia::euid, testo, messaggio, false);
}

QString RaddoppiaApici(const QString& testo) {
    QString t = testo;
    return t.replace(QLatin1Char('\''), QStringLiteral("''"));
}

QString RaddoppiaVirgolette(const QString& testo) {
    QString t = testo;
    return t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
}

// ---- Dates and numbers ---------------------------------------------------------

namespace {

bool soloCifre(const QString& t) {
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// "DD/MM/YYYY" of an existing calendar date, or "" when the pieces make none.
QString dataValida(const QString& giorno, const QString& mese, const QString& anno) {
    if (!soloCifre(giorno) || !soloCifre(mese) || !soloCifre(anno) || anno.size() != 4) return QString();
    const int a = anno.toInt();
    const QDate d(a, mese.toInt(), giorno.toInt());
    if (a < 100 || !d.isValid()) return QString();
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString cifreIniziali(const QString& t, qsizetype da) {
    qsizetype fine = da;
    while (fine < t.size() && t.at(fine).isDigit() && t.at(fine).unicode() < 128) ++fine;
    return t.mid(da, fine - da);
}

void avvisoAnnoNascita() {
    ui::msgBox(QStringLiteral("L'anno di nascita è superiore all'anno corrente!"), ui::vbExclamation,
               QStringLiteral("Data nascita non corretta"));
}

const QString kErrore = QStringLiteral("Errore");

}  // namespace

QString CompletaData(QString& data, bool dataNascita) {
    try {
        if (vb::trim(data).isEmpty()) return QString();
        const int annoOggi = vb::date().year();
        const QString annoCorrente = QString::number(annoOggi);
        const QString& t = data;

        // The short forms, by length.
        if (t.size() == 4) {
            const QString r = dataValida(t.mid(0, 2), t.mid(2, 2), annoCorrente);
            if (!r.isEmpty()) return data = r;
        } else if (t.size() == 6) {
            const QString r = dataValida(t.mid(0, 2), t.mid(2, 2), QString(dataNascita ? QStringLiteral("19") : QStringLiteral("20")) + t.right(2));
            if (!r.isEmpty()) data = r;  // the free form below reads it back
        } else if (t.size() == 8) {
            QString giorno = t.mid(0, 2), mese = t.mid(2, 2), anno = t.right(4);
            if (dataNascita && !t.contains(QLatin1Char('/'))) {
                if (vb::val(anno) > annoOggi) {
                    avvisoAnnoNascita();
                    return QString();
                }
            } else if (dataNascita) {
                // dd/mm/yy; the slashes then leave the typed text.
                mese = t.mid(3, 2);
                anno = QStringLiteral("19") + t.right(2);
                data.remove(QLatin1Char('/'));
            }
            const QString r = dataValida(giorno, mese, anno);
            if (!r.isEmpty()) return data = r;
        }

        // The free form: digits, one separator, digits, one separator, the year.
        const QString giorno = cifreIniziali(t, 0);
        qsizetype i = giorno.size() + 1;
        const QString mese = cifreIniziali(t, i);
        i += mese.size() + 1;
        const QString testoAnno = i < t.size() ? t.mid(i) : QString();
        QString anno;
        if (!vb::trim(testoAnno).isEmpty()) {
            const double numero = vb::val(testoAnno);
            if (std::fabs(numero) >= 1e9) return kErrore;
            if (dataNascita && numero > annoOggi) {
                avvisoAnnoNascita();
                return QString();
            }
            anno = QString::number(static_cast<long long>(numero));
        }
        if (anno.size() > 4) return kErrore;
        anno = annoCorrente.left(4 - anno.size()) + anno;
        const QString r = dataValida(giorno, mese, anno);
        return r.isEmpty() ? kErrore : r;
    } catch (const vb::Errore&) {
        return kErrore;
    }
}

QString ControllaCaratteriData(QString& testo) {
    for (QChar c : testo) {
        const bool ok = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('\\') ||
                        c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('/') || c == QChar(8);
        if (!ok) {
            ui::msgBox(QStringLiteral("VALORE INSERITO NON E' UNA DATA"), ui::vbExclamation);
            testo.clear();
            break;
        }
    }
    return testo;
}

QString ControllaNumerico(QString& testo) {
    testo.remove(QLatin1Char('.'));
    for (QChar c : testo) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            ui::msgBox(QStringLiteral("VALORE INSERITO NON NUMERICO"), ui::vbExclamation);
            testo.clear();
            break;
        }
    }
    return testo;
}

QString CompletaDecimali(const QString& testo) {
    if (testo.isEmpty()) return QStringLiteral("00");
    if (testo.size() == 1) return testo + QLatin1Char('0');
    return testo;
}

// ---- Municipality and province -------------------------------------------------

namespace {

bool statoItaliano(const ui::Control* stato) {
    if (!stato) return true;
    const QString tipo = stato->typeName().toUpper();
    const QString testo = commonInterno::testoControllo(*stato);
    if (tipo == QLatin1String("DBCOMBO")) return testo == QLatin1String("ITALIA");
    if (tipo == QLatin1String("TEXTBOX")) return testo == QLatin1String("I");
    if (tipo == QLatin1String("COMBOBOX")) {
        if (testo.contains(QLatin1Char('['))) return commonCombo::GetCodiceCombo(*static_cast<const ui::ComboBox*>(stato)) == "I";
        return testo == QLatin1String("ITALIA");
    }
    return true;
}

}  // namespace

namespace {

const QString kComune = QStringLiteral("SELECT * FROM TABELLA_COM WHERE DESCRIZIONE = ?");
const QString kComuneDellaProvincia = QStringLiteral("SELECT * FROM TABELLA_COM WHERE DESCRIZIONE = ? AND CODICEPV = ?");

// The province's value VerificaProvincia compares: none for another kind of control.
std::optional<QString> valoreProvincia(ui::Control& provincia) {
    if (auto* t = dynamic_cast<ui::TextBox*>(&provincia)) return t->text();
    if (auto* d = dynamic_cast<ui::DBCombo*>(&provincia)) return d->boundText();
    return std::nullopt;
}

}  // namespace

std::vector<std::pair<QString, dao::Params>> LettureVerificaComune(ui::Control* stato, ui::Control& provincia, ui::Control& comune) {
    const QString nomeComune = commonInterno::testoControllo(comune);
    if (!statoItaliano(stato) || nomeComune.isEmpty() || commonInterno::testoControllo(provincia).isEmpty()) return {};
    std::vector<std::pair<QString, dao::Params>> letture{{kComune, {nomeComune}}};
    if (const std::optional<QString> valore = valoreProvincia(provincia))
        letture.push_back({kComuneDellaProvincia, {nomeComune, *valore}});
    return letture;
}

bool VerificaComune(ui::Control* stato, ui::Control& provincia, ui::Control& comune, const QString& riquadro) {
    const QString nomeComune = commonInterno::testoControllo(comune);
    if (!statoItaliano(stato) || nomeComune.isEmpty() || commonInterno::testoControllo(provincia).isEmpty())
        return true;
    auto rs = commonInterno::dbZelvo().openRecordset(kComune, {nomeComune}, dao::dbOpenSnapshot);
    if (rs->eof()) {
        const QString testo = riquadro.isEmpty()
                                  ? QStringLiteral("Il comune ") + nomeComune + QStringLiteral(", non è stato identificato")
                                  : QStringLiteral("Il comune ") + nomeComune + QStringLiteral(", inserito nel riquadro ") +
                                        riquadro + QStringLiteral(" non è stato identificato");
        ui::msgBox(testo, ui::vbCritical, QStringLiteral("Verifica comune"));
        return false;
    }
    return VerificaProvincia(provincia, comune, riquadro);
}

bool VerificaProvincia(ui::Control& provincia, ui::Control& comune, const QString& riquadro) {
    const std::optional<QString> valore = valoreProvincia(provincia);
    if (!valore) throw vb::Errore(vb::err::MetodoNonSupportato);
    const QString nomeComune = commonInterno::testoControllo(comune);
    auto rs = commonInterno::dbZelvo().openRecordset(kComuneDellaProvincia, {nomeComune, *valore}, dao::dbOpenSnapshot);
    if (!rs->eof()) return true;
    const QString mostrata = commonInterno::testoControllo(provincia);
    const QString testo = riquadro.isEmpty()
                              ? mostrata + QStringLiteral(" non risulta essere provincia del comune di ") + nomeComune
                              : QStringLiteral("La provincia ") + mostrata + QStringLiteral(" scelta nel riquadro ") +
                                    riquadro + QStringLiteral(" non risulta essere provincia del comune ") + nomeComune;
    ui::msgBox(testo, ui::vbCritical, QStringLiteral("Verifica provincia"));
    return false;
}

// ---- INPS employer number ------------------------------------------------------

bool VerificaMatricolaINPS(const QString& numero) {
    if (numero.size() != 10) return false;
    for (QChar c : numero)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    int primi = 0, secondi = 0;
    for (int coppia = 0; coppia < 4; ++coppia) {
        primi += numero.at(coppia * 2).digitValue();
        secondi += numero.at(coppia * 2 + 1).digitValue();
    }
    return numero.at(8).digitValue() == primi % 10 && numero.at(9).digitValue() == secondi % 10;
}

}  // namespace commonControlloInput
