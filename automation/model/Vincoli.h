#pragma once
// The user's choices about a filing that the rule functions test:
// - EnteDestinatario: one body the filing may notify ("ae", "inail",
//   "inps-agr", "inps-art", "inps-com", "inps-dm", "ri"), whether it is chosen
//   (selezionato) and whether the user may change that (abilitato).
// - Vincoli: the filing's constraints, texts under keys compared without
//   regard to case ("soneqsl": the operating seat is to be given in an
//   attached local-unit form). Add raises 457 for a key already present; Item
//   and Remove take a 1-based position or a key and, for one that is not
//   there, give "" and do nothing, without an error.
//
// By name: selezionato, abilitato, ente; NewEnum (the texts as an array),
// Count, Add(vincolo, key), Remove(indice), Item(indice).

#include "automation/model/OggettoPerNome.h"
#include "platform/vb/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace newZelvoDll3 {

class EnteDestinatario : public OggettoPerNome {
public:
    EnteDestinatario();
    EnteDestinatario(const EnteDestinatario&) = delete;
    EnteDestinatario& operator=(const EnteDestinatario&) = delete;

    QString ente;
    bool abilitato = false;
    bool selezionato = false;
};

class Vincoli : public OggettoPerNome {
public:
    Vincoli();
    Vincoli(const Vincoli&) = delete;
    Vincoli& operator=(const Vincoli&) = delete;

    QStringList NewEnum() const;
    long Count() const { return static_cast<long>(voci_.size()); }
    void Add(const QString& vincolo, const QString& key);
    void Remove(const vb::Variant& indice);
    QString Item(const vb::Variant& indice) const;

private:
    int posizione(const vb::Variant& indice) const;
    struct Voce {
        QString testo;
        QString chiave;
    };
    QList<Voce> voci_;
};

}  // namespace newZelvoDll3
