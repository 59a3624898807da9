#pragma once
// MessaggiTrattenuti: while it lives, message boxes are not shown: each is
// answered at once with its default button and kept, so that nothing waits
// for the user while a transaction is open (another workstation would wait on
// the lock). Only notices may be raised under it: a question would get its
// default answer. mostra() shows the kept boxes, in order, through the
// service that was in use before; the end of its life puts that service back
// and shows what is still kept.
//
//   MessaggiTrattenuti trattenuti;
//   dati::inTransazione([&] { ...writes that may raise notices... });
//   trattenuti.mostra();   // or let it go out of scope after the transaction
//
// Declare it before the transaction, so that it ends after it.

#include "platform/ui/MsgBox.h"

#include <memory>

class MessaggiTrattenuti {
public:
    MessaggiTrattenuti();
    ~MessaggiTrattenuti();
    MessaggiTrattenuti(const MessaggiTrattenuti&) = delete;
    MessaggiTrattenuti& operator=(const MessaggiTrattenuti&) = delete;

    void mostra();
    // How many boxes are kept and not shown yet.
    int trattenuti() const;

private:
    class Raccolta;
    std::shared_ptr<ui::MessageBoxService> precedente_;
    std::shared_ptr<Raccolta> raccolta_;
};
