// The skeleton's part that connects the behaviours a window declares in its
// tables: text boxes, hidden value boxes, Delete clearing, address blocks and
// the INPS-office rule.

#include "core/common/Globali.h"
#include "core/common/Stringa.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "core/common/commonNormalizzazione.h"
#include "desktop/framework/FormModulo.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/GestoriEventi.h"
#include "platform/vb/Errore.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTimer>

#include <memory>
#include <optional>
#include <utility>

namespace ComportamentiControlli {

QString raggruppaMigliaia(const QString& testo) {
    QString cifre = testo;
    cifre.remove(QLatin1Char('.'));
    if (cifre.isEmpty()) return testo;
    for (QChar c : cifre)
        if (!c.isDigit()) return testo;
    int primo = 0;
    while (primo < cifre.size() - 1 && cifre.at(primo) == QLatin1Char('0')) ++primo;
    cifre = cifre.mid(primo);
    QString out;
    for (int i = 0; i < cifre.size(); ++i) {
        if (i > 0 && (cifre.size() - i) % 3 == 0) out += QLatin1Char('.');
        out += cifre.at(i);
    }
    return out;
}

void filtra(FiltroTasti filtro, int& tasto) {
    using namespace commonControlloInput;
    switch (filtro) {
    case FiltroTasti::nessuno: break;
    case FiltroTasti::caratteri: FiltroPassaCaratteri(tasto); break;
    case FiltroTasti::caratteriRiga: FiltroPassaCaratteriRiga(tasto); break;
    case FiltroTasti::caratteriSenzaSpazi: FiltroPassaCaratteriSenzaSpazi(tasto); break;
    case FiltroTasti::caratteriIMF: FiltroPassaCaratteriIMF(tasto); break;
    case FiltroTasti::caratteriEUID: FiltroPassaCaratteriEUID(tasto); break;
    case FiltroTasti::lettere: FiltroPassaLettere(tasto); break;
    case FiltroTasti::cifre: FiltroPassaCifre(tasto); break;
    case FiltroTasti::numeri: FiltroPassaNumeri(tasto); break;
    case FiltroTasti::data: FiltroPassaData(tasto); break;
    }
}

namespace {

// The colour of a control with no mark: a box or list that takes text shows
// the window background while enabled; everything else the button face.
long coloreSenzaSegno(const ui::Control& c) {
    const bool casella = dynamic_cast<const ui::TextBox*>(&c) || dynamic_cast<const ui::ComboBox*>(&c) ||
                         dynamic_cast<const ui::DBCombo*>(&c);
    return casella && c.enabled() ? ui::vbWindowBackground : ui::vbButtonFace;
}

}  // namespace

void copiaSegni(const ui::Control& origine, const QList<ui::Control*>& destinazioni) {
    const long colore = origine.backColor();
    const bool senzaSegno = colore == ui::vbButtonFace || colore == ui::vbWindowBackground;
    for (ui::Control* c : destinazioni) {
        if (!c) continue;
        c->setBackColor(senzaSegno ? coloreSenzaSegno(*c) : colore);
        c->setToolTipText(senzaSegno ? QString() : origine.toolTipText());
    }
}

void virgolaAiDecimali(ui::TextBox& importo, ui::TextBox& decimali) {
    ui::TextBox* d = &decimali;
    gestori::primaGestore(importo.onKeyPress, [d](int& tasto) {
        if (tasto != ',') return;
        tasto = 0;
        if (d->enabled() && d->visible()) {
            // The decimals typed next replace those the box held.
            funzioniGUI::daiFuoco(*d);
            d->setSelStart(0);
            d->setSelLength(static_cast<int>(d->text().size()));
        } else
            ui::msgBox(QStringLiteral("L'importo non ha decimali."), ui::vbInformation);
    });
}

void rifiutaOltreLunghezza(ui::TextBox& casella) {
    ui::TextBox* t = &casella;
    auto avvisato = std::make_shared<bool>(false);
    gestori::dopoGestore(t->onKeyPress, [t, avvisato](int& tasto) {
        const int massimo = t->maxLength();
        if (tasto < 32 || massimo <= 0 || t->locked()) return;
        if (t->text().length() - t->selLength() < massimo) return;
        tasto = 0;
        if (*avvisato) return;
        *avvisato = true;
        ui::msgBox(QStringLiteral("Il campo accetta al massimo %1 caratteri.").arg(massimo), ui::vbInformation);
        // The other keys of the same paste, handled before this clears, are
        // refused without a further box.
        QTimer::singleShot(0, t, [avvisato] { *avvisato = false; });
    });
}

int cifreAmmesse(int lunghezza) {
    int n = 0;
    while (lunghezza > 0 && (n + 1) + n / 3 <= lunghezza) ++n;
    return n;
}

void rifiutaCifreOltre(ui::TextBox& casella, std::function<int()> limite) {
    struct Stato {
        QString testo;  // the box's text when the keys counted came
        int passate = 0;
        bool avvisato = false;
    };
    const auto cifre = [](const QString& testo) {
        int n = 0;
        for (QChar c : testo) n += c.isDigit() ? 1 : 0;
        return n;
    };
    ui::TextBox* t = &casella;
    auto stato = std::make_shared<Stato>();
    gestori::dopoGestore(t->onKeyPress, [t, stato, cifre, limite](int& tasto) {
        if (tasto < '0' || tasto > '9' || t->locked()) return;
        const int massimo = limite ? limite() : cifreAmmesse(t->maxLength());
        if (massimo <= 0) return;
        // A text changed since: the keys of another paste or typing.
        if (t->text() != stato->testo) *stato = Stato{t->text(), 0, false};
        if (cifre(t->text()) - cifre(t->selText()) + stato->passate < massimo) {
            // The keys of one paste come in one turn of the event loop.
            if (stato->passate++ == 0) QTimer::singleShot(0, t, [stato] { stato->passate = 0; });
            return;
        }
        tasto = 0;
        if (stato->avvisato) return;
        stato->avvisato = true;
        ui::msgBox(QStringLiteral("Il campo accetta al massimo %1 cifre.").arg(massimo), ui::vbInformation);
        QTimer::singleShot(0, t, [stato] { stato->avvisato = false; });
    });
}

}  // namespace ComportamentiControlli

namespace {

bool sceltaAttiva(ui::Control* c) {
    if (auto* o = dynamic_cast<ui::OptionButton*>(c)) return o->value();
    if (auto* k = dynamic_cast<ui::CheckBox*>(c)) return k->value() == ui::vbChecked;
    return false;
}

// A check box stands for its value; one with no value for any value, and
// ticking it writes "X".
bool valoreScelto(const ValoreNascosto::Scelta& s, const QString& testo) {
    if (dynamic_cast<ui::CheckBox*>(s.controllo) && s.valore.isEmpty()) return !testo.isEmpty();
    return testo == s.valore;
}

// Sets the visible controls from the box's text.
void allineaScelte(const ValoreNascosto& v) {
    const QString testo = v.casella->text();
    for (const auto& s : v.scelte)
        if (auto* o = dynamic_cast<ui::OptionButton*>(s.controllo); o && !valoreScelto(s, testo)) o->setValue(false);
    for (const auto& s : v.scelte) {
        if (auto* o = dynamic_cast<ui::OptionButton*>(s.controllo)) {
            if (valoreScelto(s, testo)) o->setValue(true);
        } else if (auto* k = dynamic_cast<ui::CheckBox*>(s.controllo)) {
            k->setValue(valoreScelto(s, testo) ? ui::vbChecked : ui::vbUnchecked);
        }
    }
}

}  // namespace

ComportamentoTesto& FormModulo::comportamento(ui::TextBox* casella, FiltroTasti filtro, PuliziaUscita pulizia,
                                              bool migliaia) {
    ComportamentoTesto c;
    c.casella = casella;
    c.filtro = filtro;
    c.pulizia = pulizia;
    c.migliaia = migliaia;
    comportamentiTesto.push_back(c);
    return comportamentiTesto.back();
}

void FormModulo::comportamenti(ui::ControlArray<ui::TextBox>& array, std::initializer_list<int> indici,
                               FiltroTasti filtro, PuliziaUscita pulizia, bool migliaia) {
    for (int i : indici) comportamento(&array(i), filtro, pulizia, migliaia);
}

void FormModulo::pulisci(const ComportamentoTesto& regola) {
    using namespace commonControlloInput;
    ui::TextBox& t = *regola.casella;
    QString testo = t.text();
    QString messaggio;
    switch (regola.pulizia) {
    case PuliziaUscita::testo: t.setText(trasformaTesto(testo, messaggio, false)); break;
    case PuliziaUscita::testoIMF: t.setText(trasformaTestoIMF(testo, messaggio)); break;
    case PuliziaUscita::testoEUID: t.setText(trasformaTestoEUID(testo, messaggio)); break;
    case PuliziaUscita::numerico: t.setText(ControllaNumerico(testo)); break;
    case PuliziaUscita::decimali: {
        const bool ammessi = regola.importo && !regola.importo->text().isEmpty() &&
                             (!regola.decimaliAmmessi || regola.decimaliAmmessi());
        QString cifre = ControllaNumerico(testo);
        t.setText(ammessi ? CompletaDecimali(cifre) : QString());
        break;
    }
    default: break;
    }
}

void FormModulo::pulisciAlSalvataggio() {
    for (const ComportamentoTesto& c : comportamentiTesto)
        if (c.alSalvataggio && c.casella && !c.casella->text().isEmpty() && c.pulizia != PuliziaUscita::data &&
            c.pulizia != PuliziaUscita::decimali)
            pulisci(c);
}

void FormModulo::collegaComportamenti() {
    using namespace commonControlloInput;
    for (const ComportamentoTesto& ct : comportamentiTesto) {
        ui::TextBox* c = ct.casella;
        if (!c) continue;
        if (ct.filtro != FiltroTasti::nessuno) {
            const FiltroTasti filtro = ct.filtro;
            primaGestore(c->onKeyPress, [filtro](int& tasto) { ComportamentiControlli::filtra(filtro, tasto); });
        }
        if (ct.migliaia) {
            // A regrouped text runs the whole chain again through its own
            // Change: the outer call stops there.
            std::function<void()> resto = c->onChange;
            c->onChange = [c, resto] {
                const QString testo = c->text();
                const QString raggruppato = ComportamentiControlli::raggruppaMigliaia(testo);
                if (raggruppato != testo) {
                    c->setText(raggruppato);
                    c->setSelStart(static_cast<int>(raggruppato.length()));
                    return;
                }
                c->setSelStart(static_cast<int>(testo.length()));
                if (resto) resto();
            };
        }
        if (ct.prossima) {
            // The key that fills the line is marked when it goes down and
            // the focus moves once it is in.
            auto piena = std::make_shared<bool>(false);
            ui::TextBox* prossima = ct.prossima;
            dopoGestore(c->onKeyDown, [c, piena](int&, int) {
                *piena = c->maxLength() > 0 && c->maxLength() == c->text().length() + 1;
            });
            dopoGestore(c->onKeyUp, [piena, prossima](int&, int) {
                if (!*piena) return;
                *piena = false;
                funzioniGUI::daiFuoco(*prossima);
            });
        }
        if (ct.pulizia == PuliziaUscita::nessuna) continue;
        const ComportamentoTesto regola = ct;
        primaGestore(c->onLostFocus, [this, regola] {
            ui::TextBox& t = *regola.casella;
            if (regola.pulizia == PuliziaUscita::data) {
                ControllaData(t, regola.dataNascita);
                return;
            }
            if (!caricamentoInCorso) pulisci(regola);
        });
    }

    // The whole part of an amount takes digits only: a comma typed there
    // goes on to the amount's decimals box.
    for (const ComportamentoTesto& ct : comportamentiTesto)
        if (ct.pulizia == PuliziaUscita::decimali && ct.importo && ct.casella)
            ComportamentiControlli::virgolaAiDecimali(*ct.importo, *ct.casella);

    // A key that no longer fits a bound box is refused with a box; a box
    // whose line runs on into the next is left to do so. A number grouped by
    // thousands, whose column keeps its digits alone, refuses the digits past
    // those.
    QList<ui::TextBox*> limitate, numeri;
    for (const ComportamentoTesto& ct : comportamentiTesto) {
        if (ct.prossima) limitate << ct.casella;
        if (ct.migliaia) numeri << ct.casella;
    }
    const auto rifiuta = [&limitate, &numeri](const ListaInfoControlli& legami) {
        for (const InfoControl& b : legami) {
            auto* t = dynamic_cast<ui::TextBox*>(b.controllo);
            if (!t || limitate.contains(t)) continue;
            limitate << t;
            ComportamentiControlli::rifiutaOltreLunghezza(*t);
            if (b.formattazioneMigliaia || numeri.contains(t)) {
                // The digits its text column keeps, read once the database is there.
                const QString tabella = b.nomeTabellaRiferimento, campo = b.nomeCampoRiferimento;
                auto cifre = std::make_shared<int>(-1);
                ComportamentiControlli::rifiutaCifreOltre(*t, [tabella, campo, cifre] {
                    if (*cifre < 0 && globali().dbZelvo) {
                        *cifre = 0;
                        try {
                            if (dao::TableDefPtr td = globali().dbZelvo->tableDefs()[tabella]) {
                                dao::Field& f = td->fields(campo);
                                if (f.type() == dao::dbText) *cifre = static_cast<int>(f.size());
                            }
                        } catch (const std::exception&) {
                            // No such column: the box keeps its length alone.
                        }
                    }
                    return qMax(0, *cifre);
                });
            }
        }
    };
    rifiuta(infoControl);
    for (const PannelloGriglia& p : griglie) rifiuta(p.infoControl);

    for (const ValoreNascosto& v : valoriNascosti) {
        if (!v.casella) continue;
        const ValoreNascosto valore = v;
        primaGestore(v.casella->onChange, [valore] { allineaScelte(valore); });
        for (const ValoreNascosto::Scelta& s : v.scelte) {
            const ValoreNascosto::Scelta scelta = s;
            if (auto* o = dynamic_cast<ui::OptionButton*>(s.controllo)) {
                primaGestore(o->onClick, [valore, scelta, o] {
                    if (!o->value()) return;
                    // The other choices first: a rule on the box's change may
                    // refuse the value and choose another one.
                    for (const auto& altra : valore.scelte)
                        if (altra.controllo != o)
                            if (auto* a = dynamic_cast<ui::OptionButton*>(altra.controllo)) a->setValue(false);
                    valore.casella->setText(scelta.valore);
                });
            } else if (auto* k = dynamic_cast<ui::CheckBox*>(s.controllo)) {
                primaGestore(k->onClick, [valore, scelta, k] {
                    const QString segnato = scelta.valore.isEmpty() ? QStringLiteral("X") : scelta.valore;
                    valore.casella->setText(k->value() == ui::vbChecked ? segnato : QString());
                });
            }
        }
    }

}

void FormModulo::collegaCancellabili() {
    for (ui::Control* c : cancellabiliConTasto) {
        if (!c) continue;
        const int altro = altroTastoCancella.value(c, 0);
        primaGestore(c->onKeyDown, [this, c, altro](int& tasto, int) {
            if (tasto != ui::vbKeyDelete && (altro == 0 || tasto != altro)) return;
            // Only a key that takes something away marks the window modified.
            bool cambiato = false;
            if (auto* o = dynamic_cast<ui::OptionButton*>(c)) {
                cambiato = o->value();
                o->setValue(false);
                for (const ValoreNascosto& v : valoriNascosti) {
                    bool mia = false, altra = false;
                    for (const auto& s : v.scelte) {
                        if (s.controllo == c) mia = true;
                        else if (sceltaAttiva(s.controllo)) altra = true;
                    }
                    if (mia && !altra && !v.casella->text().isEmpty()) {
                        v.casella->setText(QString());
                        cambiato = true;
                    }
                }
            } else if (auto* k = dynamic_cast<ui::CheckBox*>(c)) {
                cambiato = k->value() != ui::vbUnchecked;
                k->setValue(ui::vbUnchecked);
            } else if (auto* db = dynamic_cast<ui::DBCombo*>(c)) {
                cambiato = !db->boundText().isEmpty();
                db->setBoundText(QString());
            } else if (auto* cb = dynamic_cast<ui::ComboBox*>(c)) {
                cambiato = cb->listIndex() != -1;
                cb->setListIndex(-1);
            }
            if (cambiato && !caricamentoInCorso) ImpostaModificato();
        });
    }
}

bool FormModulo::ControllaData(ui::TextBox& t, bool nascita) {
    QString testo = t.text();
    commonControlloInput::ControllaCaratteriData(testo);
    if (testo.isEmpty()) {
        t.setText(QString());
        return true;
    }
    testo = testo.trimmed();
    const QString completa = commonControlloInput::CompletaData(testo, nascita);
    if (completa == QLatin1String("Errore")) {
        ui::msgBox(QStringLiteral("Valore data errato!"), identita_.iconaDataErrata);
        t.setText(QString());
        funzioniGUI::AbilitaDisabilitaControlloGUI(t, true);
        riportaFuoco(t);
        return false;
    }
    t.setText(completa);
    return true;
}

void FormModulo::CopiaSegni() {
    for (const ValoreNascosto& v : valoriNascosti) {
        if (!v.casella) continue;
        QList<ui::Control*> mostrati = v.segni;
        for (const auto& s : v.scelte) mostrati << s.controllo;
        ComportamentiControlli::copiaSegni(*v.casella, mostrati);
    }
    for (const BloccoIndirizzo& b : indirizzi) {
        if (b.stato && b.comboStato) b.comboStato->setBackColor(b.stato->backColor());
        if (b.provincia && b.comboProvincia) b.comboProvincia->setBackColor(b.provincia->backColor());
    }
}

// ---- Address blocks -------------------------------------------------------------

namespace {

// The longest municipality names of TABELLA_COM (those within a few
// characters of the longest: in a proportional font a shorter name may be
// the wider one), read once per run; none when the table cannot be read.
const QStringList& comuniPiuLunghi() {
    static std::optional<QStringList> nomi;
    if (nomi) return *nomi;
    nomi.emplace();
    try {
        dao::Database& db = *globali().dbZelvo;
        auto rs = db.openRecordset(QStringLiteral("SELECT DESCRIZIONE FROM TABELLA_COM WHERE Len(DESCRIZIONE) >= "
                                                  "(SELECT Max(Len(DESCRIZIONE)) FROM TABELLA_COM) - 4"),
                                   dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext()) *nomi << rs->value(QStringLiteral("DESCRIZIONE")).toText();
        rs->close();
    } catch (const std::exception&) {
        nomi->clear();
    }
    return *nomi;
}

// The width a municipality box needs for the longest name, 0 when unknown.
int larghezzaComune(const ui::TextBox& casella) {
    const QFontMetrics metrica(casella.editor()->font());
    int piuLargo = 0;
    for (const QString& nome : comuniPiuLunghi()) piuLargo = qMax(piuLargo, metrica.horizontalAdvance(nome));
    if (piuLargo == 0) return 0;
    // The editor's frame and its text margins around the name.
    return piuLargo + casella.editor()->sizeHint().width() - metrica.horizontalAdvance(QString(17, QLatin1Char('x'))) + 4;
}

}  // namespace

void FormModulo::aggiungiCampiIndirizzi() {
    for (const BloccoIndirizzo& b : indirizzi) {
        // The municipality box shows the longest name whole.
        if (b.comune) {
            const int larghezza = larghezzaComune(*b.comune);
            if (larghezza > b.comune->minimumWidth()) b.comune->setMinimumWidth(larghezza);
        }
        // The street box shows a street of 30 capitals whole.
        if (b.via) {
            const QFontMetrics metrica(b.via->editor()->font());
            const int larghezza = metrica.horizontalAdvance(QString(30, QLatin1Char('N'))) + b.via->editor()->sizeHint().width() -
                                  metrica.horizontalAdvance(QString(17, QLatin1Char('x'))) + 4;
            if (larghezza > b.via->minimumWidth() && (b.via->maximumWidth() == QWIDGETSIZE_MAX || b.via->maximumWidth() >= larghezza))
                b.via->setMinimumWidth(larghezza);
        }
        if (b.stato && b.comboStato) {
            CampoCodice c;
            c.codice = b.stato;
            c.combo = b.comboStato;
            c.tabella = QStringLiteral("TABELLA_STA");
            c.rigaVuota = false;
            c.quietoDa = 1;
            c.quietoA = 2;
            c.strettoDa = 3;
            c.filtro = commonControlloInput::FiltroPassaLettere;
            c.messaggio = QStringLiteral("Codice Stato inserito non Corretto!");
            c.titolo = b.titoloCodici;
            c.segnalaVuotoScelto = true;
            c.codiceInTesta = QStringLiteral("I");
            campiCodice.push_back(c);
        }
        if (b.provincia && b.comboProvincia) {
            CampoCodice c;
            c.codice = b.provincia;
            c.combo = b.comboProvincia;
            c.tabella = QStringLiteral("TABELLA_PRV");
            c.strettoDa = 2;
            c.filtro = commonControlloInput::FiltroPassaLettere;
            c.messaggio = QStringLiteral("Codice Provincia inserito non Corretto!");
            c.titolo = b.titoloProvincia.isEmpty() ? b.titoloCodici : b.titoloProvincia;
            c.segnalaVuotoScelto = true;
            campiCodice.push_back(c);
        }
    }
}

namespace {

bool bloccoNormalizzabile(const BloccoIndirizzo& b) {
    return b.stato && b.provincia && b.comune && b.frazione && b.via && b.civico && b.cap && b.normalizzazione;
}

// Whether the save's check normalises the block: one of every box, in a
// panel to be filled in (or in none).
template <class Riquadri>
bool normalizzatoAlSalvataggio(const BloccoIndirizzo& b, const Riquadri& riquadri) {
    const int i = b.riquadro > 0 ? GestioneRiquadri::TrovaRiquadro(riquadri, b.riquadro) : -1;
    const bool daCompilare = b.riquadro <= 0 || (i >= 0 && riquadri[static_cast<size_t>(i)].daCompilare);
    return daCompilare && bloccoNormalizzabile(b);
}

// The state and the province: a code box, or a data-bound list.
ui::Control* statoDi(const BloccoIndirizzo& b) {
    return b.stato ? static_cast<ui::Control*>(b.stato) : static_cast<ui::Control*>(b.listaStato);
}
ui::Control* provinciaDi(const BloccoIndirizzo& b) {
    return b.provincia ? static_cast<ui::Control*>(b.provincia) : static_cast<ui::Control*>(b.listaProvincia);
}
QString codiceStato(const BloccoIndirizzo& b) {
    if (b.stato) return b.stato->text();
    return b.listaStato ? b.listaStato->boundText() : QString();
}
// A block with no state is in Italy.
bool italiano(const BloccoIndirizzo& b) { return !statoDi(b) || codiceStato(b) == QLatin1String("I"); }

// A municipality of TABELLA_COM, by its name.
bool comuneItaliano(const QString& nome) {
    auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT CODICE FROM TABELLA_COM WHERE DESCRIZIONE = ?"),
                                               dao::Params{vb::Variant(nome.trimmed())}, dao::dbOpenSnapshot);
    return !rs->eof();
}

void svuotaProvincia(const BloccoIndirizzo& b) {
    if (b.provincia)
        b.provincia->setText(QString());
    else if (b.listaProvincia)
        b.listaProvincia->setBoundText(QString());
}

}  // namespace

bool FormModulo::riquadroDaCompilare(int riquadro) const {
    if (riquadro <= 0) return true;
    const int i = GestioneRiquadri::TrovaRiquadro(riquadriModulo(), riquadro);
    return i < 0 || riquadriModulo()[static_cast<size_t>(i)].daCompilare;
}

void FormModulo::regolaItalia(const BloccoIndirizzo& b) {
    const bool italia = italiano(b);
    const bool provincia = italia && (!b.provinciaConComune || !b.comune || !b.comune->text().trimmed().isEmpty());
    if (b.cerca) funzioniGUI::AbilitaDisabilitaControlloGUI(*b.cerca, italia);
    for (ui::Control* c : {static_cast<ui::Control*>(b.provincia), static_cast<ui::Control*>(b.comboProvincia),
                           static_cast<ui::Control*>(b.listaProvincia)})
        if (c) funzioniGUI::AbilitaDisabilitaControlloGUI(*c, provincia);
    if (b.etichettaProvincia) b.etichettaProvincia->setEnabled(provincia);
    if (italia && b.provinciaColoreStato && b.stato && b.provincia) b.provincia->setBackColor(b.stato->backColor());
    if (globali().normalizzatorePresente && b.normalizza) b.normalizza->setEnabled(italia);
}

void FormModulo::regolaItaliaDettaglio(const PannelloGriglia& p) {
    if (!p.dettaglio) return;
    for (const BloccoIndirizzo& b : indirizzi) {
        const ui::Control* c = statoDi(b) ? statoDi(b) : b.comune;
        if (c && p.dettaglio->isAncestorOf(c->widget()) && riquadroDaCompilare(b.riquadro)) regolaItalia(b);
    }
}

void FormModulo::regolaStatiVuoti() {
    for (const BloccoIndirizzo& b : indirizzi) {
        const ui::Control* stato = statoDi(b);
        if (!stato || !codiceStato(b).isEmpty()) continue;
        bool inDettaglio = false;
        for (const PannelloGriglia& p : griglie)
            if (p.dettaglio && p.dettaglio->isAncestorOf(stato->widget())) inDettaglio = true;
        if (inDettaglio) continue;
        svuotaProvincia(b);
        if (riquadroDaCompilare(b.riquadro)) regolaItalia(b);
    }
}

void FormModulo::RegolaItalia(const ui::TextBox* stato) {
    for (const BloccoIndirizzo& b : indirizzi)
        if (b.stato == stato) regolaItalia(b);
}

bool FormModulo::cercaComune(const BloccoIndirizzo& b) {
    if (!b.comune || !provinciaDi(b)) return false;
    if (statoDi(b) && codiceStato(b).isEmpty() && b.avvisoStatoVuoto) {
        ui::msgBox(QStringLiteral("Occorre compilare prima il campo relativo allo Stato"), ui::vbInformation,
                   QStringLiteral("Attenzione"));
        return false;
    }
    if (!italiano(b)) return false;
    commonCombo::RicercaComune(*b.comune, *provinciaDi(b), b.cap, !b.provincia);
    return true;
}

void FormModulo::collegaIndirizzi() {
    for (const BloccoIndirizzo& blocco : indirizzi) {
        const BloccoIndirizzo b = blocco;
        if (!b.comune) continue;
        auto daNormalizzare = [this, b] {
            if (caricamentoInCorso || !globali().normalizzatorePresente || !b.normalizzazione) return;
            b.normalizzazione->setText(QString());
        };
        for (ui::TextBox* t : {b.provincia, b.comune, b.frazione, b.via, b.civico, b.cap})
            if (t) dopoGestore(t->onChange, daNormalizzare);
        // Also while the window or a row loads: a stored state sets the
        // block as the user's typing would.
        auto statoPrima = std::make_shared<QString>(codiceStato(b));
        auto regolaStato = [this, b, statoPrima] {
            const QString prima = std::exchange(*statoPrima, codiceStato(b));
            if (!italiano(b)) svuotaProvincia(b);
            // Back to Italy from another state: a municipality that is no
            // Italian one (PARIGI) goes, and its postcode with it.
            if (!caricamentoInCorso && italiano(b) && !prima.isEmpty() && prima != QLatin1String("I") &&
                !b.comune->text().trimmed().isEmpty() && !comuneItaliano(b.comune->text())) {
                b.comune->setText(QString());
                if (b.cap) b.cap->setText(QString());
            }
            if (riquadroDaCompilare(b.riquadro)) regolaItalia(b);
            if (!caricamentoInCorso && globali().normalizzatorePresente && b.normalizzazione)
                b.normalizzazione->setText(QString());
        };
        if (b.stato)
            dopoGestore(b.stato->onChange, regolaStato);
        else if (b.listaStato)
            dopoGestore(b.listaStato->onChange, regolaStato);
        if (b.provinciaConComune)
            dopoGestore(b.comune->onChange, [this, b] {
                if (riquadroDaCompilare(b.riquadro)) regolaItalia(b);
            });
        if (b.cerca && provinciaDi(b)) {
            dopoGestore(b.cerca->onClick, [this, b] {
                comando("cmdCerca_Click", [this, b] {
                    if (cercaComune(b)) ImpostaModificato();
                });
            });
        }
        if (provinciaDi(b)) {
            // Leaving the municipality with a name typed (or empty, for a
            // block that searches without one) searches it, unless the user
            // is clicking the block's "Cerca", which searches itself.
            // Passing through the box without changing the name searches
            // nothing, so the postcode the user typed for that place stays.
            auto entrato = std::make_shared<std::optional<QString>>();
            dopoGestore(b.comune->onGotFocus, [b, entrato] { *entrato = b.comune->text(); });
            dopoGestore(b.comune->onLostFocus, [this, b, entrato] {
                const std::optional<QString> prima = std::exchange(*entrato, std::nullopt);
                if (caricamentoInCorso) return;
                if (b.cercaAOgniUscita) {
                    // Every leaving searches.
                } else if (b.comune->text().trimmed().isEmpty()) {
                    if (!b.cercaSenzaNome) return;
                } else if (prima && *prima == b.comune->text()) {
                    return;
                }
                if (b.cerca && activeControl() == b.cerca && QGuiApplication::mouseButtons() != Qt::NoButton) return;
                comando("txtComune_LostFocus", [this, b] { cercaComune(b); });
            });
        }
        if (b.normalizza && bloccoNormalizzabile(b)) {
            dopoGestore(b.normalizza->onClick, [this, b] {
                comando("cmdNormalizza_Click", [b] {
                    commonNormalizzazione::NormalizzaIndirizzoControlli(*b.stato, *b.provincia, *b.comune, *b.frazione,
                                                                        *b.via, *b.civico, *b.cap,
                                                                        *b.normalizzazione, true);
                });
            });
        }
    }
}

// What the checks of a block read of the places (reference tables), to be
// read together in one round trip on a server.
void FormModulo::lettureIndirizzo(const BloccoIndirizzo& b, std::vector<std::pair<QString, dao::Params>>& letture) {
    if (!b.comune || !provinciaDi(b)) return;
    if (normalizzatoAlSalvataggio(b, riquadriModulo()))
        for (auto& l : commonNormalizzazione::LettureNormalizzazioneAuto(*b.stato, *b.provincia, *b.comune, *b.frazione, *b.via,
                                                                         *b.civico, *b.cap, *b.normalizzazione))
            letture.push_back(std::move(l));
    for (auto& l : commonControlloInput::LettureVerificaComune(statoDi(b), *provinciaDi(b), *b.comune)) letture.push_back(std::move(l));
}

void FormModulo::lettureControlloIndirizzi(std::vector<std::pair<QString, dao::Params>>& letture) {
    for (const BloccoIndirizzo& b : indirizzi)
        if (b.controlloAlSalvataggio) lettureIndirizzo(b, letture);
}

bool FormModulo::controllaIndirizzi() {
    // Read once per run; the checks of every block together.
    std::vector<std::pair<QString, dao::Params>> letture;
    lettureControlloIndirizzi(letture);
    if (!letture.empty() && globali().dbZelvo) globali().dbZelvo->readTogether(letture);
    for (const BloccoIndirizzo& b : indirizzi)
        if (b.controlloAlSalvataggio && !controllaIndirizzo(b)) return false;
    return true;
}

bool FormModulo::controllaIndirizzo(const BloccoIndirizzo& b) {
    if (!b.comune || !provinciaDi(b)) return true;
    // Nothing is sent again for what controllaIndirizzi has read already.
    std::vector<std::pair<QString, dao::Params>> letture;
    lettureIndirizzo(b, letture);
    if (!letture.empty() && globali().dbZelvo) globali().dbZelvo->readTogether(letture);
    if (normalizzatoAlSalvataggio(b, riquadriModulo()))
        commonNormalizzazione::NormalizzaIndirizzoControlliAuto(*b.stato, *b.provincia, *b.comune, *b.frazione, *b.via,
                                                                *b.civico, *b.cap, *b.normalizzazione);
    const QString nome = b.schede ? b.schede->tabCaption(b.scheda) : b.titoloComune;
    if (commonControlloInput::VerificaComune(statoDi(b), *provinciaDi(b), *b.comune, nome)) return true;
    // The check has shown its own box; the window's warning only where it has one.
    if (!b.titoloComune.isEmpty())
        funzioniGUI::avvisoControllo(QStringLiteral("Il Comune digitato non corrisponde alla Provincia selezionata!"),
                                     b.titoloComune);
    if (b.schede) funzioniGUI::mostraScheda(*b.schede, b.scheda);
    return false;
}

// ---- INPS office ----------------------------------------------------------------

void FormModulo::applicaRegolaSedeINPS() {
    if (!sedeINPS.casella && !sedeINPS.combo) return;
    const bool pratica = sedeINPS.tabella.compare(QLatin1String("PRATICHE"), Qt::CaseInsensitive) == 0;
    // The table and column are the window's own constants; the key is bound.
    const QString sql = QStringLiteral("SELECT ") + sedeINPS.campo + QStringLiteral(" FROM ") + sedeINPS.tabella +
                        QStringLiteral(" WHERE ") + (pratica ? QStringLiteral("IDPratica") : identita_.campoChiave) +
                        QStringLiteral(" = ?");
    auto rs = globali().dbZelvo->openRecordset(
        sql, dao::Params{vb::Variant(pratica ? globali().idPraticaCorrente : idModulo)}, dao::dbOpenSnapshot);
    const QString camera = rs->eof() ? QString() : Stringa::TrimMaiuscolo(rs->value(sedeINPS.campo));
    abilitaSedeINPS(camera == QLatin1String("RM"));
}

void FormModulo::abilitaSedeINPS(bool roma) {
    for (ui::Control* c : {sedeINPS.casella, sedeINPS.combo})
        if (c) funzioniGUI::AbilitaDisabilitaControlloGUI(*c, roma);
}

void FormModulo::collegaSedeINPS() {
    if (!sedeINPS.casella && !sedeINPS.combo) return;
    ui::TextBox* camera = nullptr;
    for (const InfoControl& b : infoControl)
        if (b.nomeTabellaRiferimento.compare(sedeINPS.tabella, Qt::CaseInsensitive) == 0 &&
            b.nomeCampoRiferimento.compare(sedeINPS.campo, Qt::CaseInsensitive) == 0)
            camera = dynamic_cast<ui::TextBox*>(b.controllo);
    if (!camera) return;
    ui::ComboBox* lista = nullptr;
    for (const CampoCodice& c : campiCodice)
        if (c.codice == camera) lista = c.combo;
    // After the code field's lookup, which the skeleton runs first.
    dopoGestore(camera->onChange, [this, camera, lista] {
        const QString codice = camera->text().trimmed().toUpper();
        const bool intero = lista ? lista->listIndex() != -1 && commonCombo::GetCodiceCombo(*lista) == codice
                                  : codice.length() == 2;
        if (!intero) return;
        const bool roma = codice == QLatin1String("RM");
        if (!roma && !caricamentoInCorso)
            if (auto* t = dynamic_cast<ui::TextBox*>(sedeINPS.casella)) t->setText(QString());
        abilitaSedeINPS(roma);
    });
}
