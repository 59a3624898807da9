#pragma once
// Helpers of the skeleton's own sources (not for windows): chaining a
// reaction before or after the handler a window put on an event, and the
// loading flag held for a scope.

#include <functional>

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

using gestori::CaricamentoModulo;
using gestori::dopoGestore;
using gestori::primaGestore;
