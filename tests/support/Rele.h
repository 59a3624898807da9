#pragma once
// A TCP relay on the loopback between a workstation and the test server, in
// a thread of its own: what the workstation sends goes to the server and
// back, until the test cuts the link (nothing goes through any more, as on
// a network that loses its packets) or kills it (its connections close, as
// when the relay's process dies). New connections go through, unless the
// test refuses or silences them for a while: the workstation can connect
// again after a link was killed.

#include <QString>

#include <atomic>
#include <thread>

namespace support {

class Rele {
public:
    // Listens on a free port of 127.0.0.1 and relays to porta of 127.0.0.1.
    explicit Rele(int porta);
    ~Rele();
    Rele(const Rele&) = delete;
    Rele& operator=(const Rele&) = delete;

    int porta() const { return mia_; }
    // The links open now carry nothing more, either way.
    void taglia();
    // The links open now are closed (taglia's included).
    void uccidi();
    // While on, a new connection is closed as soon as it comes (the server
    // cannot be reached); off, they go through again.
    void rifiuta(bool on) { rifiuta_ = on; }
    // While on, a new connection is taken and then carries nothing (the
    // server is out of reach on a network that loses its packets: it never
    // answers); off, they go through again.
    void silenzia(bool on) { silenzia_ = on; }
    // Connections relayed so far.
    int collegamenti() const { return collegamenti_; }

private:
    void gira();
    int ascolto_ = -1;
    int mia_ = 0;
    int server_ = 0;
    std::atomic<bool> fine_{false}, taglia_{false}, uccidi_{false}, rifiuta_{false}, silenzia_{false};
    std::atomic<int> collegamenti_{0};
    std::thread filo_;
};

}  // namespace support
