#pragma once
// Building the detail pages of the registry windows: named controls placed
// in rows of a grid, a caption on the left of each row.

#include "platform/ui/Ui.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QWidget>

#include <initializer_list>

namespace registro {

// A text box named nome on parent, limited to massimo characters (0: none).
ui::TextBox* nuovaCasella(QWidget* parent, const QString& nome, int massimo, const QString& tooltip = QString());
// A drop-down list named nome.
ui::ComboBox* nuovaLista(QWidget* parent, const QString& nome, const QString& tooltip = QString());

// A page whose rows are a caption and one or more controls side by side.
class Pagina {
public:
    explicit Pagina(QWidget* pagina);
    // A row: the caption (a Label named lbl + nome when nome is given) and
    // the widgets; the first widget stretches when allarga is set.
    ui::Label* riga(const QString& didascalia, std::initializer_list<QWidget*> widget, const QString& nome = QString(),
                    bool allarga = false);
    // Ends the page with a stretch so the rows stay at the top.
    void chiudi();
    QWidget* widget() const { return pagina_; }

private:
    QWidget* pagina_;
    QGridLayout* griglia_;
    int righe_ = 0;
};

}  // namespace registro
