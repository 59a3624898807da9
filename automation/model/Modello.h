#pragma once
// The forms of a filing as the object model describes them:
// - ClsRiquadro: a panel of a form type (its number, its place in the list and
//   the panel-state flags); every value is stored as given.
// - Modello: a form type, one entry of the catalogue CODIFICA_MODULO, with its
//   kind, its place in the filing, the base-form flag and its panels.
// - Modulo: one form of one filing (a MODULI_X_PRATICHE row), with its form
//   type, the base-form flag and the form it belongs to.
//
// Modello's panels are keyed by the decimal text of each panel's indice when
// added (not renumbered by RemoveRiquadro, which renumbers indice only).
// AggiungiRiquadro and the Ctor members report their own failures in a box
// (Modello.Ctor and Modulo.Ctor titled, critical; a duplicate panel with an
// information icon) and return normally; the first query of a Ctor, and the
// members that read the filing XML, let errors reach the caller.
//
// By name: every property and method listed here, with the same names.

#include "automation/model/Collezione.h"
#include "automation/model/OggettoPerNome.h"
#include "platform/dao/Dao.h"
#include "platform/xml/Document.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

namespace newZelvoDll3 {

class ClsRiquadro : public OggettoPerNome {
public:
    ClsRiquadro();
    ClsRiquadro(const ClsRiquadro&) = delete;
    ClsRiquadro& operator=(const ClsRiquadro&) = delete;

    int16_t codRiquadro = 0;
    int16_t indice = 0;
    bool Inizializzato = false;
    bool DaCompilare = false;
    bool Obbligatorio = false;
    bool Vietato = false;
    bool Esaminato = false;
    QString descrizione;
    bool Nascosto = false;
    bool Errato = false;
};

class Modello : public OggettoPerNome {
public:
    Modello();
    Modello(const Modello&) = delete;
    Modello& operator=(const Modello&) = delete;

    bool Base = false;
    int16_t indice = 0;
    int16_t Tipo = 0;
    QString Id;
    QString Nome() const { return nome_; }
    QString descrizione() const { return descrizione_; }

    // Reads the catalogue row of the form code varId: Id, Nome, descrizione.
    void Ctor(const dao::DatabasePtr& dbSource, const QString& varId);

    // The panel collection itself (created empty on first use).
    Collezione<ClsRiquadro>& Riquadri();
    bool AggiungiRiquadro(const std::shared_ptr<ClsRiquadro>& RiquadroNew);
    std::shared_ptr<ClsRiquadro> ItemRiquadro(const vb::Variant& vntIndexKey);
    long CountRiquadri();
    void RemoveRiquadro(const vb::Variant& vntIndexKey);
    QList<std::shared_ptr<ClsRiquadro>> NewEnumRiq();

private:
    QString nome_;
    QString descrizione_;
    std::shared_ptr<Collezione<ClsRiquadro>> riquadri_;
};

class Modulo : public OggettoPerNome {
public:
    Modulo();
    Modulo(const Modulo&) = delete;
    Modulo& operator=(const Modulo&) = delete;

    // The form type; a new empty one is made on first access when none is set.
    std::shared_ptr<Modello> modello();
    void setModello(std::shared_ptr<Modello> m) { modello_ = std::move(m); }
    bool ModBase() const { return modBase_; }
    QString CodModPadre() const { return codModPadre_; }
    // The three keys as decimal texts.
    QString IdModPadre() const { return QString::number(idModPadre_); }
    QString IDPratica() const { return QString::number(idPratica_); }
    QString IDModello() const { return QString::number(idModello_); }
    // The Id of its form type.
    QString CodModello() { return modello()->Id; }

    // Builds the form from its MODULI_X_PRATICHE row: the row of filing
    // varIDPratica and code varId whose ID_SottoModulo (figlioMod) or IDModulo
    // equals varIDModello.
    void Ctor(const dao::DatabasePtr& dbSource, const QString& varId, long varIDPratica, long varIDModello,
              bool figlioMod);
    // The query of that row, with (varIDPratica, varId, varIDModello) as its
    // parameters (for those that read it ahead).
    static QString sqlCtor(bool figlioMod);
    // From a MODELLO element of the filing XML: the base-form flag and the parent's code.
    void InfoModelloDaXML(const xml::Node& modulo);
    // The MODELLO element this one belongs to: for INT P the nearest preceding
    // SE or UL form, else the first (base) form; null for the first element.
    xml::Node CercaNodoModuloPadre(const xml::Node& modulo);

private:
    QString codModPadre_;
    long idModPadre_ = 0;
    long idPratica_ = 0;
    long idModello_ = 0;
    bool modBase_ = false;
    std::shared_ptr<Modello> modello_;
};

}  // namespace newZelvoDll3
