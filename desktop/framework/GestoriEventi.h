#pragma once
// Helpers of the skeleton's own sources (not for windows): chaining a
// reaction before or after the handler a window put on an event, after the
// change of a control's value, and the loading flag held for a scope.

#include <functional>

namespace ui {
class Control;
}

namespace gestori {

// Adds f after the handler already in slot.
template <class... A, class F>
void dopoGestore(std::function<void(A...)>& slot, F f) {
    std::function<void(A...)> prima = slot;
    slot = [prima, f](A... args) {
        if (prima) prima(args...);
        f(args...);
    };
}

// Adds f before the handler already in slot.
template <class... A, class F>
void primaGestore(std::function<void(A...)>& slot, F f) {
    std::function<void(A...)> dopo = slot;
    slot = [dopo, f](A... args) {
        f(args...);
        if (dopo) dopo(args...);
    };
}

// Calls f after the handlers of a change of the control's value (by the
// user or by code): the Change of a text box, date picker or data-bound
// list, the Change and Click of a combo, the Click of a check box or option
// button. Nothing for a null control.
void aCambio(ui::Control* c, const std::function<void()>& f);

// Sets the loading flag for its lifetime and gives back its previous value.
class CaricamentoModulo {
public:
    explicit CaricamentoModulo(bool& flag) : flag_(flag), prima_(flag) { flag_ = true; }
    ~CaricamentoModulo() { flag_ = prima_; }
    CaricamentoModulo(const CaricamentoModulo&) = delete;
    CaricamentoModulo& operator=(const CaricamentoModulo&) = delete;

private:
    bool& flag_;
    bool prima_;
};

}  // namespace gestori

using gestori::aCambio;
using gestori::CaricamentoModulo;
using gestori::dopoGestore;
using gestori::primaGestore;
