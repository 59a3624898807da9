#pragma once
// The frame of the archive windows (persons, companies, notes): on top the
// tool bar actbAnagrafica with the record tools, the view tools, the search
// box and the filter toggle; on the left the list lsvElementi inside
// picContainer; on the right the detail of one element under the banner
// imgBanner; between them the splitter fraExtend that the user drags.
//
// The frame owns the list and its views, the column sort, the splitter, the
// tool clicks and the search box, the delete command and the close with its
// save prompt. What an element is belongs to each window: it supplies the
// list filler, the detail's load and clear, the new, save and close
// commands, the save prompt and the list click, and overrides the points
// where it departs from the frame (the tool states, the delete texts).
//
// State shared with the windows: idCorrente (the element shown: -1 none or
// new, above 0 a stored row, 0 the placeholder or a selection closed without
// a choice), modificato, caricamentoInCorso (set while the window fills its
// controls: their change events then do not mark the element modified), the
// opening modes and selezioneConfermata.

#include "desktop/registry/BarraStrumenti.h"
#include "platform/dao/Dao.h"
#include "platform/ui/Ui.h"

#include <QGridLayout>
#include <QTimer>
#include <QStringList>

#include <functional>

namespace registro {

// List views of lsvElementi.
constexpr int lvwIcon = 0;
constexpr int lvwSmallIcon = 1;
constexpr int lvwList = 2;
constexpr int lvwReport = 3;

class FinestraArchivio : public ui::Form {
public:
    ~FinestraArchivio() override;

    // The tool of the band bndToolbar by name.
    Strumento& tool(const QString& nome) const;
    // The list's view (lvwIcon ... lvwReport).
    int vista() const { return vista_; }

    BarraStrumenti* actbAnagrafica;
    ui::PictureBox* picContainer;
    ui::ListView* lsvElementi;
    ui::Frame* fraExtend;
    ui::Image* imgBanner;
    ui::ImageList* ILBig;
    ui::ImageList* ILSmall;

    long idCorrente = -1;
    bool modificato = false;
    bool caricamentoInCorso = false;
    bool soloElementoSelezionato = false;
    bool permettiSelezione = false;
    bool selezioneConfermata = false;

    // The frame's operations, run by its events; each window gives the bodies.
    virtual void ImpostaModificato(bool flag);
    virtual void ChiudiElemento() = 0;
    virtual void NuovoElemento() = 0;
    virtual void SalvaElemento() = 0;
    virtual void CaricaLista() = 0;
    // 6 yes, 7 no, 2 cancel, 0 nothing asked (or an error).
    virtual int RichiestaSalvataggio() = 0;
    // Deletes the selected element after the question.
    void Elimina();

    // Events of the frame (public so that tests can raise them as the user
    // does): a tool clicked, a list row clicked, a header clicked, the
    // splitter pressed, dragged (x: the pointer within the splitter, twips)
    // and released.
    virtual void actbAnagrafica_ToolClick(Strumento& strumento);
    virtual void lsvElementi_Click() = 0;
    void lsvElementi_ColumnClick(int colonna);
    void fraExtend_MouseDown();
    void fraExtend_MouseMove(int pulsante, double x);
    void fraExtend_MouseUp();

protected:
    // nome: the window's name; didascalia: its caption.
    FinestraArchivio(const QString& nome, const QString& didascalia);

    struct DescrizioneStrumento {
        const char* nome;
        const char* caption;
        const char* tooltip;
        Strumento::Tipo tipo;
    };
    // Adds a band with its tools, in order.
    Banda& aggiungiBanda(const QString& nome, std::initializer_list<DescrizioneStrumento> strumenti);

    // The detail side: imgBanner on top, the window's content below.
    QWidget* latoDettaglio() const { return dettaglio_; }
    // Sets the content of the detail side (once, while building the window).
    void impostaDettaglio(QWidget* contenuto);

    // The list: its view, a new row with the current view's icon (posizione
    // -1: at the end), the number after the first character of a row's key.
    void impostaVista(int vista);
    ui::ListItem* aggiungiVoce(int posizione, const QString& chiave, const QString& testo, const QString& icona);
    // The row that stands for an empty list: its text spans every column.
    ui::ListItem* aggiungiSegnaposto(const QString& chiave, const QString& testo, const QString& icona);
    // Once the columns are set: the list side grows to its columns' total and
    // the window to the list and the detail's whole contents, as far as the
    // screen's free area allows (the detail is served first).
    void adattaAlContenuto();
    // A tax-code box wide enough for a sixteen-character code of wide letters.
    static void larghezzaCodiceFiscale(ui::TextBox& casella);
    // Tab walks the rows of a page's grid from top to bottom and each row's
    // controls from left to right, whatever order they were made in.
    static void tabulazioneSecondoRighe(QGridLayout& griglia);
    static long idDaChiave(const QString& chiave);

    // The view tools this window answers, in band order of the check group,
    // and whether the record tools enable (close, save) or disable (new) the
    // search tools after their command.
    QStringList strumentiVista;
    bool comandiRegolanoRicerca = true;
    // The splitter's left, in twips.
    long sinistraSeparatore = 5220;

    // The delete command's particulars: the question for the row, the table
    // and key column of the window's elements, what follows the deletion.
    virtual QString domandaEliminazione(const ui::ListItem& voce) const = 0;
    virtual QString tabellaElementi() const = 0;
    virtual QString chiaveElementi() const = 0;
    virtual void dopoEliminazione() = 0;

    // The window is re-laid out: list, splitter and detail side. The list
    // takes the given height in twips (-1: the whole height of the window).
    void disponi();
    void impostaAltezzaLista(long twips);
    // The close of the window: by default the save prompt, whose Cancel
    // keeps the window open.
    virtual void Form_QueryUnload(bool& cancel, int modo);
    virtual void Form_Unload() {}
    // Brings the splitter to the front.
    void separatoreInPrimoPiano();
    // Loads the sibling edition's icon when the program runs as that edition.
    void iconaEdizione();

    void resizeEvent(QResizeEvent* e) override;

    // ---- What the person and company windows share ------------------------------------
    // The detail: the tabs sstElemento with the captions schede and, below
    // them on the right, the bold hidden button cmdSeleziona (seleziona).
    ui::SSTab* dettaglioASchede(const QStringList& schede, const QString& seleziona, ui::CommandButton*& cmdSeleziona);
    // At load: the edition's icon, "Nuovo" enabled, "Elimina", "Salva" and
    // "Chiudi" disabled.
    void strumentiIniziali();
    // A subject handed over by a form, its fields filled: the detail on its
    // first tab, "Chiudi" and "Salva" enabled, "Nuovo" and "Elimina"
    // disabled, the subject marked modified.
    void mostraNuovoSoggetto(ui::SSTab& schede);
    // The detail closed, its fields emptied: nothing modified, "Chiudi"
    // disabled, the tabs out of sight.
    void dettaglioChiuso(ui::SSTab& schede);
    // After a deletion, the list filled again and the fields emptied: the
    // detail closed, "Elimina" disabled and "Nuovo" enabled.
    void dopoEliminazioneComune(ui::SSTab& schede);
    // The window shown modal; then the caller's key: with selection the
    // element chosen (a key above 0) and otherwise the caller's key as it
    // was, without selection the element shown.
    void attendiScelta(long& scelto);
    // "Nessuna <cosa> selezionata!\rSe è stata inserita una nuova <cosa>
    // occorre prima salvarla." while no stored element is shown (false).
    bool elementoScelto(const QString& cosa);
    // "ATTENZIONE" with riga1 and riga2 and "CONTINUARE CON LA SELEZIONE?"
    // (Yes and No): false on No.
    static bool codiceDiversoAccettato(const QString& riga1, const QString& riga2);
    // The save prompt of a modified element: "<nome> non è ancora stato
    // salvato. Vuoi salvare ?" (Yes, No, Cancel). Yes: salva, then nothing
    // modified and the list filled again (6); a refused save gives Cancel (2)
    // with the edits kept. No: the edits dropped (7). Cancel: the edits kept
    // marked (2). Nothing modified: 0, as after an error, which is shown.
    int chiediSalvataggio(const QString& nome, const std::function<bool()>& salva);
    // An Italian address's post code has five digits: a shorter one shows
    // "La lunghezza del cap non è corretta, inserisci il cap corretto" (false).
    static bool capAccettato(const QString& stato, const QString& cap);
    // The list's load failed (e, told by the caller): with the link to the
    // server lost, the server is asked every three seconds without waiting
    // (the program tells the user when it answers again), and its first
    // answer loads the list, when it is still empty (CaricaLista); a search
    // meanwhile loads it too.
    void listaNonCaricata(const vb::Errore& e);

private:
    void actbAnagrafica_TextChange(Strumento& strumento);

    QWidget* dettaglio_;
    QWidget* contenuto_ = nullptr;
    int vista_ = lvwReport;
    bool trascinamento_ = false;
    long altezzaLista_ = -1;
    QTimer* ritornoCollegamento_ = nullptr;  // listaNonCaricata's questions
    bool attesaRisposta_ = false;
};

// The clean-up of a box left: its text through trasformaTesto (or
// trasformaTestoIMF for a certified e-mail), or ControllaNumerico, each with
// its own notice when needed.
void pulisciTesto(ui::TextBox& t);
void pulisciTestoIMF(ui::TextBox& t);
void soloNumeri(ui::TextBox& t);
// A list with an entry chosen (its text not empty).
bool haScelta(const ui::ComboBox& c);
// A province code typed beside its list: empty, nothing chosen; two
// letters, the province looked up, and a code the list does not hold emptied.
void cercaProvincia(ui::TextBox& codice, ui::ComboBox& lista);
// "Trovate <n> <cosa>\rControllare e selezionare quella corretta.", titled
// "Denominazioni multiple".
void avvisaOmonimi(int trovate, const QString& cosa);

// The program's open main database; error 91 when there is none.
dao::Database& baseDati();

// The pictures of the archive lists ("imgUomo", "imgDonna", "image",
// "hammer", "factory", "clip", "zero_elements"), drawn at the given size.
void riempiImmagini(ui::ImageList& immagini, int lato);

}  // namespace registro
