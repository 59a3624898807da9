/*
 * Builds form types, their panels and the forms of a filing, either from database rows or from
 * MODELLO elements of the filing XML, and registers their members for by-name access. Modulo::Ctor
 * reads the form's row, has a new Modello load its catalogue entry, and for a form that is not the
 * base one looks up the parent row. InfoModelloDaXML draws the parent from the order of sibling
 * elements instead. The panel collection and a Modulo's form type are created on first use, so the
 * accessors never hand out null.
 */
#include "automation/model/Modello.h"

#include "automation/model/MessaggiLibreria.h"
#include "automation/model/OggettiVariant.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"

namespace newZelvoDll3 {

namespace {

// Gives by-name callers Nothing for a null pointer, as when ItemRiquadro finds no panel.
vb::Variant oggettoModello(const std::shared_ptr<vb::Object>& o) {
    return o ? vb::Variant(o) : vb::Variant::nothing();
}

// The form code of a MODELLO element; an element without one raises 91, as
// reading a missing attribute node does.
QString codxDi(const xml::Node& modello) {
    const QString c = modello.getAttribute(QStringLiteral("codx"));
    // The test is for a null text, not an empty one: an attribute that is present but empty passes
    // and gives an empty code.
    if (c.isNull()) throw vb::Errore(vb::err::OggettoNonImpostato, QString(), QStringLiteral("codx"));
    return c;
}

// The MODELLO element a by-name call passes; Nothing raises 91, as using it
// would.
xml::Node elementoDa(const vb::Variant& v) {
    const xml::Node n = nodoDa(v);
    if (n.isNull()) throw vb::Errore(vb::err::OggettoNonImpostato);
    return n;
}

// A vb::Errore shows its own description; other exceptions show what(), read as UTF-8.
void mostraErroreModello(const std::exception& e, const QString& titolo, int icona) {
    const auto* v = dynamic_cast<const vb::Errore*>(&e);
    msgBoxLibreria(v ? v->description() : QString::fromUtf8(e.what()), ui::vbOKOnly | icona, titolo);
}

}  // namespace

ClsRiquadro::ClsRiquadro() {
    testo(QStringLiteral("descrizione"), descrizione);
    booleano(QStringLiteral("Errato"), Errato);
    booleano(QStringLiteral("Nascosto"), Nascosto);
    booleano(QStringLiteral("Esaminato"), Esaminato);
    booleano(QStringLiteral("Vietato"), Vietato);
    booleano(QStringLiteral("Obbligatorio"), Obbligatorio);
    booleano(QStringLiteral("DaCompilare"), DaCompilare);
    booleano(QStringLiteral("Inizializzato"), Inizializzato);
    intero(QStringLiteral("indice"), indice);
    intero(QStringLiteral("codRiquadro"), codRiquadro);
}

Modello::Modello() {
    intero(QStringLiteral("Tipo"), Tipo);
    testo(QStringLiteral("Id"), Id);
    addProperty(QStringLiteral("descrizione"), [this](const com::Args&) { return vb::Variant(descrizione_); });
    addProperty(QStringLiteral("Nome"), [this](const com::Args&) { return vb::Variant(nome_); });
    addMethod(QStringLiteral("Ctor"), [this](com::Args& a) {
        com::checkArgs(a, 2, 2);
        Ctor(a[0].as<dao::Database>(), a[1].toText());
        return vb::Variant();
    });
    addProperty(QStringLiteral("Riquadri"), [this](const com::Args&) {
        // Called for its side effect: it creates the collection, so that riquadri_ is not null
        // when it is handed out below.
        Riquadri();
        return vb::Variant(std::static_pointer_cast<vb::Object>(riquadri_));
    });
    booleano(QStringLiteral("Base"), Base);
    intero(QStringLiteral("indice"), indice);
    addMethod(QStringLiteral("AggiungiRiquadro"), [this](com::Args& a) {
        com::checkArgs(a, 1, 1);
        return vb::Variant(AggiungiRiquadro(a[0].as<ClsRiquadro>()));
    });
    addMethod(QStringLiteral("ItemRiquadro"), [this](com::Args& a) {
        com::checkArgs(a, 1, 1);
        return oggettoModello(ItemRiquadro(a[0]));
    });
    addProperty(QStringLiteral("CountRiquadri"), [this](const com::Args&) { return vb::Variant(CountRiquadri()); });
    addMethod(QStringLiteral("RemoveRiquadro"), [this](com::Args& a) {
        com::checkArgs(a, 1, 1);
        RemoveRiquadro(a[0]);
        return vb::Variant();
    });
    addProperty(QStringLiteral("NewEnumRiq"), [this](const com::Args&) {
        Riquadri();
        return vb::Variant(std::static_pointer_cast<vb::Object>(riquadri_));
    });
}

void Modello::Ctor(const dao::DatabasePtr& dbSource, const QString& varId) {
    // Raised outside the try block, so a missing database reaches the caller as error 91 instead
    // of being shown in a box.
    if (!dbSource) throw vb::Errore(vb::err::OggettoNonImpostato);
    auto rs = dbSource->openRecordset(QStringLiteral("SELECT * FROM CODIFICA_MODULO WHERE Identificativo = ?"),
                                      dao::Params{vb::Variant(varId)}, dao::dbOpenSnapshot);
    try {
        // Id is set before the row is read, so after a reported failure it already holds the
        // requested code, while the name and description not yet read keep their former values.
        Id = varId;
        nome_ = rs->value(QStringLiteral("Modello")).toText();
        descrizione_ = rs->value(QStringLiteral("Descrizione")).toText();
        rs->close();
    } catch (const std::exception& e) {
        mostraErroreModello(e, QStringLiteral("Modello.Ctor"), ui::vbCritical);
    }
}

Collezione<ClsRiquadro>& Modello::Riquadri() {
    if (!riquadri_) riquadri_ = std::make_shared<Collezione<ClsRiquadro>>();
    return *riquadri_;
}

bool Modello::AggiungiRiquadro(const std::shared_ptr<ClsRiquadro>& RiquadroNew) {
    try {
        if (!RiquadroNew) throw vb::Errore(vb::err::OggettoNonImpostato);
        // A panel without a positive number is turned away silently, with no box, unlike a null or
        // duplicate one.
        if (RiquadroNew->codRiquadro <= 0) return false;
        // The key is the indice at this moment. A new panel has indice 0, so two panels added
        // without setting it both ask for key "0": the second raises 457, which is shown in the
        // box, and false is returned.
        Riquadri().Add(RiquadroNew, QString::number(RiquadroNew->indice));
        return true;
    } catch (const std::exception& e) {
        mostraErroreModello(e, QString(), ui::vbInformation);
        return false;
    }
}

std::shared_ptr<ClsRiquadro> Modello::ItemRiquadro(const vb::Variant& vntIndexKey) {
    // The Variant's type decides the lookup: the number 2 means the second panel, the text "2" the
    // panel added under that key. One that is not there gives null, not an error.
    return Riquadri().trova(vntIndexKey);
}

long Modello::CountRiquadri() { return Riquadri().Count(); }

void Modello::RemoveRiquadro(const vb::Variant& vntIndexKey) {
    Riquadri().Remove(vntIndexKey);
    int16_t n = 0;
    // Positions and keys can part here. With panels added as 1, 2, 3, removing the first leaves
    // indice 1 and 2 under the keys "2" and "3"; the text "2" then finds the panel whose indice is
    // 1, and adding a panel with indice 3 is refused as a duplicate.
    for (const auto& r : Riquadri().elementi()) r->indice = ++n;
}

QList<std::shared_ptr<ClsRiquadro>> Modello::NewEnumRiq() { return Riquadri().elementi(); }

Modulo::Modulo() {
    addProperty(
        QStringLiteral("Modello"), [this](const com::Args&) { return vb::Variant(std::static_pointer_cast<vb::Object>(modello())); },
        [this](const vb::Variant& v, const com::Args&) {
            // The type is checked before the assignment, so a wrong object leaves the present form
            // type in place. Nothing is accepted and clears it; the next call of modello() then
            // makes an empty one.
            if (!v.isNothing() && !v.as<Modello>()) throw vb::Errore(vb::err::TipoNonCorrispondente);
            modello_ = v.as<Modello>();
        });
    addProperty(QStringLiteral("ModBase"), [this](const com::Args&) { return vb::Variant(modBase_); });
    addProperty(QStringLiteral("CodModPadre"), [this](const com::Args&) { return vb::Variant(codModPadre_); });
    addProperty(QStringLiteral("IdModPadre"), [this](const com::Args&) { return vb::Variant(IdModPadre()); });
    addProperty(QStringLiteral("IDPratica"), [this](const com::Args&) { return vb::Variant(IDPratica()); });
    addProperty(QStringLiteral("IDModello"), [this](const com::Args&) { return vb::Variant(IDModello()); });
    addProperty(QStringLiteral("CodModello"), [this](const com::Args&) { return vb::Variant(CodModello()); });
    addMethod(QStringLiteral("Ctor"), [this](com::Args& a) {
        com::checkArgs(a, 5, 5);
        Ctor(a[0].as<dao::Database>(), a[1].toText(), a[2].toLong(), a[3].toLong(), a[4].toBool());
        return vb::Variant();
    });
    addMethod(QStringLiteral("InfoModelloDaXML"), [this](com::Args& a) {
        com::checkArgs(a, 1, 1);
        InfoModelloDaXML(elementoDa(a[0]));
        return vb::Variant();
    });
    addMethod(QStringLiteral("CercaNodoModuloPadre"), [this](com::Args& a) {
        com::checkArgs(a, 1, 1);
        return variantNodo(CercaNodoModuloPadre(elementoDa(a[0])));
    });
}

std::shared_ptr<Modello> Modulo::modello() {
    // Reading has an effect: even CodModello on a new Modulo creates and keeps a form type, whose
    // Id is empty.
    if (!modello_) modello_ = std::make_shared<Modello>();
    return modello_;
}

QString Modulo::sqlCtor(bool figlioMod) {
    // The flag chooses between two fixed column names; the values themselves are passed as
    // parameters, in the order of the question marks.
    return QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = ? AND ") +
           (figlioMod ? QStringLiteral("ID_SottoModulo") : QStringLiteral("IDModulo")) + QStringLiteral(" = ?");
}

void Modulo::Ctor(const dao::DatabasePtr& dbSource, const QString& varId, long varIDPratica, long varIDModello,
                  bool figlioMod) {
    if (!dbSource) throw vb::Errore(vb::err::OggettoNonImpostato);
    auto rs = dbSource->openRecordset(sqlCtor(figlioMod),
                                      dao::Params{vb::Variant(varIDPratica), vb::Variant(varId), vb::Variant(varIDModello)},
                                      dao::dbOpenSnapshot);
    try {
        idPratica_ = varIDPratica;
        idModello_ = varIDModello;
        modBase_ = rs->value(QStringLiteral("ModuloBase")).toBool();
        auto m = std::make_shared<Modello>();
        // The form type is replaced before it is filled, so a later failure leaves the new, partly
        // filled one in place and not the former one.
        modello_ = m;
        // If the catalogue row cannot be read, Modello::Ctor shows its own box and returns, and
        // the steps below still run. An error of its query is not trapped there and ends in the
        // catch of this method.
        m->Ctor(dbSource, rs->value(QStringLiteral("codiceModulo")).toText());
        m->Tipo = rs->value(QStringLiteral("TipoModulo")).toInteger();
        if (!modBase_) {
            const vb::Variant idModulo = rs->value(QStringLiteral("IDModulo"));
            // The parent is the row of the same filing with the same IDModulo and ID_SottoModulo
            // 0: a form stored as IDModulo 7, ID_SottoModulo 2 belongs to the row 7, 0. For a base
            // form this is skipped and the parent fields keep their values.
            auto padre = dbSource->openRecordset(
                QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND IDModulo = ? AND ID_SottoModulo = 0"),
                dao::Params{vb::Variant(varIDPratica), idModulo}, dao::dbOpenSnapshot);
            codModPadre_ = padre->value(QStringLiteral("CodiceModulo")).toText();
            idModPadre_ = idModulo.toLong();
            padre->close();
        }
        rs->close();
    } catch (const std::exception& e) {
        mostraErroreModello(e, QStringLiteral("Modulo.Ctor"), ui::vbCritical);
    }
}

xml::Node Modulo::CercaNodoModuloPadre(const xml::Node& modulo) {
    xml::Node s = modulo.previousSibling();
    // The first element returns before its codx is read, so it needs no code here.
    if (s.isNull()) return {};
    const bool intp = codxDi(modulo) == QLatin1String("P");
    for (;;) {
        // Walks back one sibling at a time. For codes A, F, 5, X, P, starting from P, X is passed
        // over and 5 is returned, being nearer than F; starting from X the codes are not compared
        // and the walk ends at A. On the walk from a P form, a sibling without codx raises 91.
        if (intp) {
            const QString c = codxDi(s);
            if (c == QLatin1String("F") || c == QLatin1String("5")) return s;
        }
        const xml::Node prima = s.previousSibling();
        if (prima.isNull()) return s;
        s = prima;
    }
}

void Modulo::InfoModelloDaXML(const xml::Node& modulo) {
    modBase_ = modulo.previousSibling().isNull();
    if (modBase_) {
        // A base form is recorded as its own parent, and its form type is left untouched.
        codModPadre_ = codxDi(modulo);
    } else {
        modello()->Id = codxDi(modulo);
        // A preceding sibling exists in this branch, so the search cannot return a null node. The
        // result for a first-level search is the base form's code.
        codModPadre_ = codxDi(CercaNodoModuloPadre(modulo));
    }
}

}  // namespace newZelvoDll3
