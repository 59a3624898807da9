#pragma once
// clsInfoControl: the descriptor of one bound control of a form window, as the
// binding class GUI takes it. A plain record; a new one holds no control,
// empty texts, False and 0.
//
// setControllo accepts only a control of the window layer: any other object
// (a window, nullptr) leaves the property as it was and shows the critical
// box "Parametro val di tipo non corretto [Control]" titled
// "clsInfoControl.controllo". The other setters store the value as given.
// The control is held weakly: once it is destroyed controllo() is nullptr.

#include "platform/ui/Control.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace newZelvoDll3 {

class clsInfoControl {
public:
    ui::Control* controllo() const { return oggetto_ ? controllo_ : nullptr; }
    void setControllo(QObject* val);
    void setControllo(ui::Control* val);
    void setControllo(std::nullptr_t) { setControllo(static_cast<QObject*>(nullptr)); }
    // A widget of the window layer is both a QObject and a Control.
    template <class T>
    void setControllo(T* val) {
        if constexpr (std::is_base_of_v<ui::Control, T>)
            setControllo(static_cast<ui::Control*>(val));
        else
            setControllo(static_cast<QObject*>(val));
    }

    QString nomeControllo() const { return nomeControllo_; }
    void setNomeControllo(const QString& v) { nomeControllo_ = v; }
    bool Obbligatorio() const { return obbligatorio_; }
    void setObbligatorio(bool v) { obbligatorio_ = v; }
    bool campoIMF() const { return campoIMF_; }
    void setCampoIMF(bool v) { campoIMF_ = v; }
    bool formattazioneMigliaia() const { return migliaia_; }
    void setFormattazioneMigliaia(bool v) { migliaia_ = v; }
    QString nomeTabellaRiferimento() const { return tabella_; }
    void setNomeTabellaRiferimento(const QString& v) { tabella_ = v; }
    QString nomeCampoRiferimento() const { return campo_; }
    void setNomeCampoRiferimento(const QString& v) { campo_ = v; }
    int coordY() const { return coordY_; }
    void setCoordY(int v) { coordY_ = v; }
    int maxlenght() const { return maxlenght_; }
    void setMaxlenght(int v) { maxlenght_ = v; }

private:
    ui::Control* controllo_ = nullptr;
    QPointer<QObject> oggetto_;
    QString nomeControllo_;
    bool obbligatorio_ = false;
    bool campoIMF_ = false;
    bool migliaia_ = false;
    QString tabella_;
    QString campo_;
    int coordY_ = 0;
    int maxlenght_ = 0;
};

using clsInfoControlPtr = std::shared_ptr<clsInfoControl>;
// A binding list: the descriptors of a window in the order the window built
// them (an element may be empty, and is then passed over like a descriptor
// without a control).
using ListaInfoControl = std::vector<clsInfoControlPtr>;

}  // namespace newZelvoDll3
