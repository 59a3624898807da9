#pragma once
// RegistroFinestre: the form windows a form family offers to the window
// factory, by the window's catalogue name (CODIFICA_MODULO.nomeForm, or the
// name the factory gives a form with kinds: "Frm_32_ModuloS5_iniz").
//
// Each family folder of desktop/forms defines, in its Finestre<family>.cpp,
//   void registraFinestre_<folder>(RegistroFinestre& r) {
//       r.aggiungi<frm_11_ModuloS1>("frm_11_ModuloS1");
//       r.aggiungi<Frm_32_ModuloS5>("Frm_32_ModuloS5_iniz", 1);   // a window over one form, by kind
//   }
// and the build calls every family's function (desktop/forms/CMakeLists.txt:
// adding a family is adding its folder to that one list).
//
// A window made here is new and not loaded; the factory shows it through
// FormModulo::OpenForm with the opening data, a window that is no form
// window through show().

#include "platform/ui/Form.h"

#include <QMap>
#include <QString>

#include <functional>
#include <memory>

class RegistroFinestre {
public:
    using Crea = std::function<std::unique_ptr<ui::Form>()>;

    void aggiungi(const QString& nome, Crea crea) { finestre_.insert(nome, std::move(crea)); }
    // A window class constructed without arguments.
    template <class F>
    void aggiungi(const QString& nome) {
        aggiungi(nome, [] { return std::unique_ptr<ui::Form>(std::make_unique<F>()); });
    }
    // A window class over one form with kinds, constructed with its kind.
    template <class F>
    void aggiungi(const QString& nome, int tipo) {
        aggiungi(nome, [tipo] { return std::unique_ptr<ui::Form>(std::make_unique<F>(tipo)); });
    }

    // The creation of the window of that name; empty when none is registered.
    Crea trova(const QString& nome) const { return finestre_.value(nome); }
    QList<QString> nomi() const { return finestre_.keys(); }

private:
    QMap<QString, Crea> finestre_;
};
