/*
 * Applies the shared input rules of the data windows: reads a box's text, passes it through the
 * common checks and writes the result back, which can raise Change again. The collega functions
 * hang these rules on a box's events; other helpers build layout rows, draw list pictures, look up
 * notes and legal-form rules, and write single table rows. Lookups use the global dbZelvo and give
 * an empty or false result when it is null. The row writers take their database from the caller
 * instead, so they run inside whatever transaction it has open.
 */
#include "desktop/wizards/CampiAutocomposizione.h"

#include "core/common/Globali.h"
#include "core/common/commonControlloInput.h"
#include "desktop/framework/ComportamentiControlli.h"
#include "desktop/framework/NomiFormaGiuridica.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "platform/vb/Errore.h"

#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

namespace CampiAutocomposizione {

void formattaMigliaia(ui::TextBox& t) {
    const QString raggruppato = ComportamentiControlli::raggruppaMigliaia(t.text());
    // The caret is computed from the text read back after the write. Typing 4 after "123" gives
    // "1.234" with the caret at 5; a digit typed in the middle also sends the caret to the end.
    t.setText(raggruppato);
    t.setSelStart(static_cast<int>(t.text().size()));
}

void controllaNumerico(ui::TextBox& t) {
    QString testo = t.text();
    commonControlloInput::ControllaNumerico(testo);
    t.setText(testo);
}

void selezionaDecimali(ui::TextBox& t) {
    t.setSelStart(0);
    // Two characters is the whole box, matching the maximum length rigaImporto gives the decimals.
    t.setSelLength(2);
}

void completaDecimali(ui::TextBox& t) {
    // The numeric check has to come first: text it rejects empties the box, and the completion
    // then turns the empty box into "00". A single digit counts as tenths, so "5" ends as "50" and
    // not "05".
    controllaNumerico(t);
    t.setText(commonControlloInput::CompletaDecimali(t.text()));
}

void normalizza(ui::TextBox& t) {
    QString messaggio;
    // messaggio only receives what the call may report; its content is not shown to the user here.
    t.setText(commonControlloInput::trasformaTesto(t.text(), messaggio, false));
}

bool completaData(ui::TextBox& t) {
    QString testo = t.text();
    t.setText(commonControlloInput::ControllaCaratteriData(testo));
    QString data = t.text().trimmed();
    const QString completa = commonControlloInput::CompletaData(data, false);
    // CompletaData reports failure through its return text, so the word must be tested before the
    // write or "Errore" itself would land in the date box. An empty date is no error and returns
    // true.
    if (completa == QLatin1String("Errore")) {
        ui::msgBox(QStringLiteral("Valore data errato!"), ui::vbOKOnly);
        t.setText(QString());
        return false;
    }
    t.setText(completa);
    return true;
}

ui::Label* linkNote(QWidget* parent) {
    auto* l = new ui::Label(parent, QStringLiteral("Importa Note"));
    // Colours are laid out blue, green, red, as kGiallo = 0x00FFFF for yellow shows, so 0xFF0000
    // is blue here.
    l->setForeColor(0xFF0000);
    l->setToolTipText(QStringLiteral("Click per importare una nota"));
    l->widget()->setCursor(Qt::PointingHandCursor);
    return l;
}

bool importaNota(ui::TextBox& t, const QString& origine) {
    auto& apri = puntiDiIngressoModuli().apriArchivioNote;
    if (!apri) return false;
    // apri hands the choice back through id; starting from 0 makes an archive closed without a
    // choice read as "nothing chosen" in the test below.
    long id = 0;
    apri(id, origine);
    if (id <= 0 || !globali().dbZelvo) return false;
    auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT * FROM ARCHIVIO_NOTE WHERE ID = ?"),
                                               {vb::Variant(id)}, dao::dbOpenSnapshot);
    if (rs->eof()) return false;
    const QString nota = rs->value(QStringLiteral("descrizione")).toText();
    rs->close();
    t.setText(nota);
    return true;
}

QString cellaRegola(int riquadro, int campo, const QString& formaGiuridica, const QString& campoNome,
                    const QString& titolo) {
    // An empty result has several causes: no legal form, no database, an unknown form, no row, or
    // an empty cell. Callers cannot tell them apart and must treat "" as "no rule".
    if (formaGiuridica.trimmed().isEmpty() || !globali().dbZelvo) return QString();
    dao::Database& db = *globali().dbZelvo;
    QString colonna;
    try {
        // A column name cannot be a bound parameter and has to be joined into the SQL, so it is
        // first resolved against the table. The lookup throws for an unknown form, which is turned
        // here into a message and an empty rule.
        colonna = NomiFormaGiuridica::colonna(db, formaGiuridica);
    } catch (const vb::Errore&) {
        ui::msgBox(QStringLiteral("La forma giuridica ") + formaGiuridica +
                       QStringLiteral(" non compare tra le regole delle forme giuridiche: il campo ") + campoNome +
                       QStringLiteral(" resta modificabile."),
                   ui::vbInformation, titolo);
        return QString();
    }
    // riquadro and campo are the Y and Z coordinates: riquadro 3 and campo 7 read the row with
    // Coord_Y = 3 and Coord_Z = 7, in the column of the legal form.
    auto rs = db.openRecordset(QStringLiteral("SELECT ") + colonna +
                                   QStringLiteral(" FROM Ctr_Forma_Giuridica_Registro_Imprese WHERE Coord_X = 'S' AND "
                                                  "Coord_Y = ? AND Coord_Z = ?"),
                               {vb::Variant(riquadro), vb::Variant(campo)}, dao::dbOpenSnapshot);
    const QString valore = rs->eof() ? QString() : rs->fields(0).value().toText();
    rs->close();
    return valore;
}

QString senzaPunti(const QString& testo) {
    QString t = testo;
    // Every point goes, so "1.234.567" becomes "1234567"; a point meant as a decimal sign would be
    // lost too, "12.5" becoming "125".
    t.remove(QLatin1Char('.'));
    return t;
}

void immaginiSoggetti(ui::ImageList& immagini) {
    auto disegna = [](bool impresa, QColor colore = QColor(90, 140, 210)) {
        QPixmap p(16, 16);
        // A new QPixmap has undefined content, so it is cleared before drawing; otherwise the area
        // around the figure could show noise.
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        if (impresa) {
            g.setPen(QColor(60, 60, 60));
            g.setBrush(QColor(150, 150, 170));
            g.drawRect(3, 2, 10, 13);
            g.setBrush(QColor(250, 250, 210));
            for (int y : {4, 8})
                for (int x : {5, 9}) g.drawRect(x, y, 2, 2);
        } else {
            g.setPen(QColor(30, 60, 120));
            g.setBrush(colore);
            g.drawEllipse(5, 1, 6, 6);
            g.drawRoundedRect(2, 8, 12, 7, 3, 3);
        }
        return ui::Picture(p);
    };
    immagini.add(disegna(false), QStringLiteral("fisica"));
    immagini.add(disegna(true), QStringLiteral("giuridica"));
    immagini.add(disegna(false, QColor(70, 120, 200)), QStringLiteral("fisicaM"));
    immagini.add(disegna(false, QColor(210, 110, 150)), QStringLiteral("fisicaF"));
}

void allineaADestra(ui::TextBox& t) {
    // The cast gives null for an editor that is not a QLineEdit, such as a multi-line one, and the
    // call then does nothing.
    if (auto* riga = qobject_cast<QLineEdit*>(t.editor())) riga->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void centra(ui::TextBox& t) {
    if (auto* riga = qobject_cast<QLineEdit*>(t.editor())) riga->setAlignment(Qt::AlignCenter);
}

bool formaConVersato(const QString& codFormaGiur) {
    static const QStringList forme{QStringLiteral("RS"), QStringLiteral("RR"), QStringLiteral("SL"), QStringLiteral("SR"),
                                   QStringLiteral("SU")};
    // The comparison is exact: "rs" or "RS " does not match, so the code must arrive trimmed and
    // in capitals.
    return forme.contains(codFormaGiur);
}

void collegaImporti(std::initializer_list<ui::TextBox*> caselle, const std::function<void()>& cambia,
                    bool primaDelRaggruppamento) {
    for (ui::TextBox* t : caselle) {
        t->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaNumeri(k); };
        ComportamentiControlli::rifiutaCifreOltre(*t);
        // Grouping rewrites the text and so raises a nested Change, which means cambia can run
        // twice for one key and must tolerate it. With primaDelRaggruppamento, typing 4 after
        // "123" calls it first on "1234", then on "1.234". The handler outlives this call, so
        // cambia is captured by value.
        t->onChange = [t, cambia, primaDelRaggruppamento] {
            if (primaDelRaggruppamento && cambia) cambia();
            formattaMigliaia(*t);
            if (!primaDelRaggruppamento && cambia) cambia();
        };
        t->onLostFocus = [t] { controllaNumerico(*t); };
    }
}

void collegaDecimali(std::initializer_list<ui::TextBox*> caselle, const std::function<void()>& cambia) {
    for (ui::TextBox* t : caselle) {
        t->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaCifre(k); };
        t->onChange = cambia;
        t->onGotFocus = [t] { selezionaDecimali(*t); };
        t->onLostFocus = [t] { completaDecimali(*t); };
    }
}

void collegaTesti(std::initializer_list<ui::TextBox*> caselle, const std::function<void()>& cambia) {
    for (ui::TextBox* t : caselle) {
        t->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaCaratteri(k); };
        // Without a cambia the box keeps the Change handler it already had, whereas
        // collegaDecimali assigns its argument regardless.
        if (cambia) t->onChange = cambia;
        t->onLostFocus = [t] { normalizza(*t); };
    }
}

void cercaCodice(ui::TextBox& codice, ui::ComboBox& elenco, const std::function<void(const QString&)>& carica) {
    const QString testo = codice.text();
    if (testo.size() < 2) {
        if (testo.isEmpty()) elenco.setListIndex(-1);
        return;
    }
    carica(testo);
    // carica is expected to select the entry in elenco; an empty list text therefore means "not
    // found". Emptying the box raises Change again, and that second pass takes the empty branch
    // above and clears the choice.
    if (elenco.text().isEmpty()) codice.setText(QString());
}

int rigaNuova(ui::FlexGrid& griglia, int colonnaChiave, int colonnaStato) {
    int riga = griglia.rows();
    // Row 0 is the heading, so two rows mean one data row, which is reused only if both key and
    // state are blank. Otherwise the old row count is the index of the appended row: with 3 rows
    // the new one is row 3 and the grid grows to 4.
    if (riga == 2 && griglia.textMatrix(1, colonnaChiave).isEmpty() && griglia.textMatrix(1, colonnaStato).isEmpty())
        riga = 1;
    else
        griglia.setRows(riga + 1);
    // The cell colour applies to the current cell, so row and column must be set before it. The
    // grid is left positioned on the new row's state cell.
    griglia.setRow(riga);
    griglia.setCol(colonnaStato);
    griglia.setTextMatrix(riga, colonnaStato, QStringLiteral("N"));
    griglia.setCellForeColor(ui::vbRed);
    return riga;
}

void rifiutaCodice(ui::TextBox& codice, const ui::ComboBox& elenco, const QString& messaggio,
                   const QString& titolo) {
    // A shorter code is left alone because cercaCodice does not look it up before the second
    // character.
    if (codice.text().size() < 2 || elenco.listIndex() >= 0) return;
    ui::msgBox(messaggio, ui::vbInformation, titolo);
    codice.setText(QString());
    codice.takeFocus();
}

void rifiutaValuta(ui::TextBox& codice, const ui::ComboBox& elenco, const QString& titolo) {
    const bool scelta = elenco.listIndex() >= 0 && !elenco.text().isEmpty();
    // Returns when text and list agree. Text "EUR" with an entry chosen compares false with true
    // and passes; both empty compares true with false and passes; "EUR" with no entry compares
    // false with false and reaches the message.
    if (codice.text().isEmpty() != scelta) return;
    ui::msgBox(QStringLiteral("Codice Valuta inserito non Corretto!"), ui::vbInformation, titolo);
    codice.setText(QString());
    codice.takeFocus();
}

QString didascaliaNote(int lunghezza) {
    // A lunghezza of 10 gives "Note" and six dots; 4 or less, the default 0 included, gives plain
    // "Note".
    QString testo = QStringLiteral("Note");
    while (testo.size() < lunghezza) testo += QLatin1Char('.');
    return testo;
}

void rigaImporto(QGridLayout& g, QWidget* p, int riga, ui::TextBox*& intero, const char* nomeIntero, int lunghezza,
                 ui::Label*& virgola, const char* nomeVirgola, ui::TextBox*& decimali, const char* nomeDecimali) {
    intero = new ui::TextBox(p);
    intero->setName(QString::fromLatin1(nomeIntero));
    // The limit counts the thousands points as well: "1.234.567" needs 9 characters for its 7
    // digits.
    if (lunghezza > 0) intero->setMaxLength(lunghezza);
    g.addWidget(intero, riga, 1, 1, 2);
    virgola = new ui::Label(p, QStringLiteral(","));
    virgola->setName(QString::fromLatin1(nomeVirgola));
    g.addWidget(virgola, riga, 3);
    decimali = new ui::TextBox(p);
    decimali->setName(QString::fromLatin1(nomeDecimali));
    decimali->setMaxLength(2);
    decimali->setMaximumWidth(ui::pixels(400));
    g.addWidget(decimali, riga, 4);
}

ui::TextBox* notaConLink(QGridLayout& g, QWidget* p, int riga, const char* nome, ui::ControlArray<ui::Label>& lblNote,
                         int indice) {
    auto* box = new ui::TextBox(p, true);
    box->setName(QString::fromLatin1(nome));
    box->setMaximumHeight(ui::pixels(700));
    g.addWidget(box, riga, 1, 1, 4);
    // The link is registered in lblNote under indice and placed in the same step; no click handler
    // is attached here.
    g.addWidget(lblNote.add(indice, linkNote(p)), riga, 5, Qt::AlignTop);
    return box;
}

void inserisciRiga(dao::Database& db, const QString& tabella, const QStringList& colonne,
                   const QList<vb::Variant>& valori) {
    QStringList segnaposto;
    // The placeholders are counted from valori and the names come from colonne, so both lists need
    // the same length and order. Columns A and B with two values give "(A, B) VALUES (?, ?)".
    // Table and column names are joined in as text and must come from the program, not from typed
    // input.
    for (int i = 0; i < valori.size(); ++i) segnaposto << QStringLiteral("?");
    db.execute(QStringLiteral("INSERT INTO ") + tabella + QStringLiteral(" (") + colonne.join(QStringLiteral(", ")) +
                   QStringLiteral(") VALUES (") + segnaposto.join(QStringLiteral(", ")) + QLatin1Char(')'),
               valori, dao::dbFailOnError);
}

void aggiornaRiga(dao::Database& db, const QString& tabella, const QStringList& colonne, QList<vb::Variant> valori,
                  const QString& colonnaChiave, long id) {
    QStringList assegna;
    for (const QString& c : colonne) assegna << c + QStringLiteral(" = ?");
    // The key is bound last because its placeholder follows those of SET: columns A and B give
    // "SET A = ?, B = ? WHERE key = ?" with the values a, b, id. valori is passed by value, so the
    // caller's list does not grow.
    valori.append(vb::Variant(id));
    db.execute(QStringLiteral("UPDATE ") + tabella + QStringLiteral(" SET ") + assegna.join(QStringLiteral(", ")) +
                   QStringLiteral(" WHERE ") + colonnaChiave + QStringLiteral(" = ?"),
               valori, dao::dbFailOnError);
}

void scriviRiga(dao::Database& db, const QString& tabella, const QString& colonnaChiave, long id, bool nuova,
                QStringList colonne, QList<vb::Variant> valori) {
    if (!nuova) {
        aggiornaRiga(db, tabella, colonne, std::move(valori), colonnaChiave, id);
        return;
    }
    // Key name and id both go to the front so that names and values stay paired. colonne must not
    // contain the key already, or the INSERT would name it twice.
    colonne.prepend(colonnaChiave);
    valori.prepend(vb::Variant(id));
    inserisciRiga(db, tabella, colonne, valori);
}

}  // namespace CampiAutocomposizione
