#pragma once
// frmConfigurazioneRete, "Configurazione Rete": where this workstation's main
// database is and what the workstation is called.
//
// The server's settings (address, port, database, schema, user), how it is
// trusted (TLS, with the server's certificate checked against an authority
// and its name against the address: the only choice; a folder of the
// computer is no address, a schema name is at most 63 bytes)
// and how the workstation signs in (a client certificate, or a password that
// goes to the desktop's keyring or stays in memory for the run, never to a
// file). The schema proposed is the role's name, followed as the role is
// typed until the schema is typed otherwise; one where an archive may not be
// ("public", ...) is refused before anything is tried. The settings are kept
// in a descriptor file of the program folder's db folder, named after the
// server, database, schema and user, which PATH_DB_ZELVO of the active
// profile then names ("db/...", read with either separator); ID_POSTAZIONE is
// the workstation's name. Nothing else is written to the profile, and no
// message names the temporary file a check signs in through.
//
// Buttons:
// - "Verifica collegamento": signs in with the settings shown and says whether
//   the server holds an archive there, and how many filings (and first, when
//   roles other than the office's may connect there, a warning);
// - "Usa la base dati del server": a workstation joins an archive that is on
//   the server already;
// - "Sposta la base dati sul server": the local database in use is copied to
//   the server (checked table by table; the local file stays as it was) and the
//   workstation works there;
// - "Crea una copia locale...": the server's database copied to a new local
//   file (a backup, or the database to go back to);
// - "Torna al lavoro locale...": the workstation works on a local database
//   again (the last copy made, or one chosen);
// - "Salva": the workstation's name.
// A move closes the window; the program then reconnects to the database that
// PATH_DB_ZELVO names.

#include "platform/dao/Dao.h"
#include "platform/ui/Ui.h"

#include <optional>

namespace rete {

class Sessione;

class frmConfigurazioneRete : public ui::Form {
public:
    explicit frmConfigurazioneRete(Sessione& sessione);

    // Shows the window modally.
    static void apri(Sessione& sessione);

    // The descriptor of the settings shown, or a message for the first one missing.
    std::optional<dao::ServerDescriptor> descrittore(QString* manca) const;
    // Where those settings are kept (the db folder of the program folder).
    QString percorsoDescrittore(const dao::ServerDescriptor& d) const;

    void cmdVerifica_Click();
    void cmdCollega_Click();
    void cmdSposta_Click();
    void cmdCopia_Click();
    void cmdLocale_Click();
    void cmdSalva_Click();
    void optAccesso_Click();

    ui::TextBox* txtServer;
    ui::TextBox* txtPorta;
    ui::TextBox* txtBaseDati;
    ui::TextBox* txtSchema;
    ui::TextBox* txtUtente;
    ui::ComboBox* cmbVerificaServer;
    ui::TextBox* txtAutorita;
    ui::CommandButton* cmdAutorita;
    ui::OptionButton* optCertificato;
    ui::OptionButton* optPassword;
    ui::TextBox* txtCertificato;
    ui::CommandButton* cmdCertificato;
    ui::TextBox* txtChiave;
    ui::CommandButton* cmdChiave;
    ui::TextBox* txtPassword;
    ui::CheckBox* chkPortachiavi;
    ui::TextBox* txtPostazione;
    ui::Label* lblInUso;
    ui::Label* lblEsito;
    ui::CommandButton* cmdVerifica;
    ui::CommandButton* cmdCollega;
    ui::CommandButton* cmdSposta;
    ui::CommandButton* cmdCopia;
    ui::CommandButton* cmdLocale;
    ui::CommandButton* cmdSalva;
    ui::CommandButton* cmdChiudi;

private:
    void Form_Load();
    void mostraInUso();
    // The settings checked; a box for what is missing.
    std::optional<dao::ServerDescriptor> descrittoreControllato();
    // Signs in with d; the number of filings of the archive there, -1 when the
    // schema holds none, nullopt (after a box) when signing in failed.
    std::optional<long> provaCollegamento(const dao::ServerDescriptor& d);
    // Writes the descriptor, PATH_DB_ZELVO and ID_POSTAZIONE, the password to
    // the keyring when asked; false (after a box) when a file cannot be written.
    bool passaAlServer(const dao::ServerDescriptor& d);
    bool scriviPostazione();
    bool scriviPercorso(const QString& percorso);
    void progresso(const QString& testo);
    QString scegliFile(const QString& titolo, const QString& filtro, ui::TextBox& casella);

    Sessione& sessione_;
    QString ultimaCopia_;
    // The schema the window proposed (the role's name), while it is shown.
    QString schemaProposto_;
};

}  // namespace rete
