#pragma once
// The tool bar of the archive windows: bands of named tools shown as Qt tool
// bars across the top of the window, in the order they were added.
//
// - A tool is a button, a check button, a text box, a label or a separator;
//   each is found by name within its band (without regard to case; a missing
//   name raises 35601) or by its place in the band (from 0).
// - enabled, checked and visible are the tool's own states. A check button
//   does not toggle by itself: the click is reported with the tool as it was,
//   and the handler sets checked.
// - onToolClick(tool) follows the user's click on an enabled, visible button
//   or check button (and click() from code); onTextChange(tool) follows every
//   change of a text tool's text, typed or set by code.

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLineEdit;
class QMainWindow;
class QToolBar;

namespace registro {

class BarraStrumenti;

class Strumento {
public:
    enum Tipo { Pulsante, Interruttore, CasellaTesto, Etichetta, Separatore };

    const QString& name() const { return nome_; }
    Tipo tipo() const { return tipo_; }
    QString caption() const { return caption_; }
    QString toolTipText() const;

    bool enabled() const { return abilitato_; }
    void setEnabled(bool on);
    bool checked() const { return premuto_; }
    void setChecked(bool on);
    bool visible() const { return visibile_; }
    void setVisible(bool on);
    // The text of a text tool ("" for the other kinds).
    QString text() const;
    void setText(const QString& testo);

    // The user's click: reported only for an enabled, visible button.
    void click();

    // The Qt parts, for tests and layout: the tool's action, and the line
    // edit of a text tool (nullptr for the other kinds).
    QAction* action() const { return azione_; }
    QLineEdit* lineEdit() const { return casella_; }

private:
    friend class BarraStrumenti;
    Strumento(BarraStrumenti* barra, const QString& nome, const QString& caption, const QString& tooltip, Tipo tipo);
    void aggiorna();

    BarraStrumenti* barra_;
    QString nome_;
    QString caption_;
    Tipo tipo_;
    QAction* azione_ = nullptr;
    QLineEdit* casella_ = nullptr;
    bool abilitato_ = true;
    bool premuto_ = false;
    bool visibile_ = true;
};

class Banda {
public:
    const QString& name() const { return nome_; }
    QToolBar* barra() const { return barra_; }
    // 35601 for a name the band lacks, 35600 for a place outside it.
    Strumento& tools(const QString& nome) const;
    Strumento& tools(int posizione) const;
    int count() const { return static_cast<int>(strumenti_.size()); }

private:
    friend class BarraStrumenti;
    QString nome_;
    QToolBar* barra_ = nullptr;
    std::vector<std::unique_ptr<Strumento>> strumenti_;
};

class BarraStrumenti {
public:
    // The bands go on the window's top tool-bar area.
    BarraStrumenti(QMainWindow* finestra, const QString& nome);
    ~BarraStrumenti();
    BarraStrumenti(const BarraStrumenti&) = delete;
    BarraStrumenti& operator=(const BarraStrumenti&) = delete;

    const QString& name() const { return nome_; }
    Banda& aggiungiBanda(const QString& nome);
    // A new tool at the end of the band; a text tool shows its caption as
    // the box's placeholder.
    Strumento& aggiungi(Banda& banda, const QString& nome, const QString& caption, const QString& tooltip,
                        Strumento::Tipo tipo);
    // 35601 for a name the bar lacks.
    Banda& bands(const QString& nome) const;

    std::function<void(Strumento&)> onToolClick;
    std::function<void(Strumento&)> onTextChange;

private:
    friend class Strumento;
    QMainWindow* finestra_;
    QString nome_;
    std::vector<std::unique_ptr<Banda>> bande_;
};

}  // namespace registro
