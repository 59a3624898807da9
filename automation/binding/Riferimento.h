#pragma once
// RiferimentoOggetto: an object argument of the binding members, as the
// windows hand them over: a window, a control or any other object; nullptr
// stands for Nothing. The members check the kind themselves and show their
// own message for a wrong one.

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

#include <QObject>

#include <cstddef>
#include <type_traits>

namespace newZelvoDll3 {

class RiferimentoOggetto {
public:
    RiferimentoOggetto(std::nullptr_t = nullptr) {}
    template <class T>
    RiferimentoOggetto(T* p) {
        if constexpr (std::is_base_of_v<ui::Control, T>)
            o_ = p ? static_cast<ui::Control*>(p)->object() : nullptr;
        else
            o_ = p;
    }

    QObject* oggetto() const { return o_; }
    // The window, or nullptr when the object is no window.
    ui::Form* form() const { return dynamic_cast<ui::Form*>(o_); }
    // The control, or nullptr when the object is no control.
    ui::Control* controllo() const { return dynamic_cast<ui::Control*>(o_); }

private:
    QObject* o_ = nullptr;
};

}  // namespace newZelvoDll3
