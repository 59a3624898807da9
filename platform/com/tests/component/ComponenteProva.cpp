// An outside component for the tests: a shared object with a factory.
#include "platform/com/Oggetto.h"
#include "platform/vb/Errore.h"

namespace {

class Contatore : public com::DispatchObject {
public:
    Contatore() {
        addMethod("Incrementa", [this](com::Args& a) {
            com::checkArgs(a, 1, 1);
            a[0] = a[0].toLong() + 1;  // by reference
            return vb::Variant(++count_);
        });
        addProperty("Conteggio", [this](const com::Args&) { return vb::Variant(count_); });
    }

private:
    int count_ = 0;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) com::Object* zelvoCreateObject(const char* progId) {
    if (QString::fromUtf8(progId).compare("Prova.Contatore", Qt::CaseInsensitive) == 0) return new Contatore;
    return nullptr;
}

extern "C" __attribute__((visibility("default"))) com::Object* creaGuasto(const char*) {
    throw vb::Errore(7);
}
