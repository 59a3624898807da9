/*
 * Relays TCP connections between a loopback port of its own and a given server port, so that a
 * test can disturb them. One thread runs gira, which owns the sockets of the links; the other
 * methods only raise flags that it reads on each turn. Cutting leaves a link's sockets open but
 * carries nothing more, while killing closes them.
 */
#include "tests/support/Rele.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <vector>

namespace support {

namespace {

sockaddr_in indirizzo(int porta) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(porta));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// A descriptor of -1 marks a closed link, to be removed at the end of the turn.
struct Coppia {
    int cliente = -1, server = -1;
    bool tagliata = false;
};

}  // namespace

Rele::Rele(int porta) : server_(porta) {
    ascolto_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose a free one, which getsockname then reads back.
    sockaddr_in a = indirizzo(0);
    ::bind(ascolto_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(ascolto_, 16);
    socklen_t n = sizeof a;
    ::getsockname(ascolto_, reinterpret_cast<sockaddr*>(&a), &n);
    mia_ = ntohs(a.sin_port);
    filo_ = std::thread([this] { gira(); });
}

// Both return once the relay's thread has done it.
void Rele::taglia() {
    taglia_ = true;
    while (taglia_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void Rele::uccidi() {
    uccidi_ = true;
    while (uccidi_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

Rele::~Rele() {
    // The thread must have ended before the listener it polls is closed.
    fine_ = true;
    filo_.join();
    ::close(ascolto_);
}

void Rele::gira() {
    std::vector<Coppia> coppie;
    auto chiudi = [](Coppia& c) {
        ::close(c.cliente);
        ::close(c.server);
        c.cliente = c.server = -1;
    };
    char buffer[65536];
    while (!fine_) {
        if (taglia_) {
            for (Coppia& c : coppie) c.tagliata = true;
            taglia_ = false;
        }
        if (uccidi_) {
            for (Coppia& c : coppie) chiudi(c);
            coppie.clear();
            uccidi_ = false;
        }
        // What is watched now: the listener, then both ends of each link
        // that still carries data (chi: which link each pair of entries is).
        std::vector<pollfd> attesa{{ascolto_, POLLIN, 0}};
        std::vector<size_t> chi;
        for (size_t k = 0; k < coppie.size(); ++k)
            if (!coppie[k].tagliata) {
                attesa.push_back({coppie[k].cliente, POLLIN, 0});
                attesa.push_back({coppie[k].server, POLLIN, 0});
                chi.push_back(k);
            }
        // The 20 ms limit brings the loop back to its flags even when no data moves.
        if (::poll(attesa.data(), attesa.size(), 20) <= 0) continue;
        for (size_t j = 0; j < chi.size(); ++j) {
            Coppia& c = coppie[chi[j]];
            for (int verso = 0; verso < 2; ++verso) {
                // Entry 0 is the listener, so link j has entries 1 + 2j and 2 + 2j: for j = 1, 3
                // and 4. The first direction may have closed the link, hence the test on cliente.
                if (c.cliente < 0 || !(attesa[1 + 2 * j + static_cast<size_t>(verso)].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                const int da = verso == 0 ? c.cliente : c.server, a = verso == 0 ? c.server : c.cliente;
                const ssize_t letti = ::read(da, buffer, sizeof buffer);
                // End of stream, an error or a partial send closes both ends. MSG_NOSIGNAL turns a
                // write to a closed peer into an error instead of a SIGPIPE.
                if (letti <= 0 || ::send(a, buffer, static_cast<size_t>(letti), MSG_NOSIGNAL) != letti) chiudi(c);
            }
        }
        // A new link joins once those watched have been served.
        if (attesa[0].revents & POLLIN) {
            const int cliente = ::accept(ascolto_, nullptr, nullptr);
            if (rifiuta_) {
                if (cliente >= 0) ::close(cliente);
                continue;
            }
            const int server = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a = indirizzo(server_);
            if (cliente >= 0 && ::connect(server, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
                // With silenzia_ set the link is connected but starts out cut.
                coppie.push_back({cliente, server, silenzia_.load()});
                ++collegamenti_;
            } else {
                if (cliente >= 0) ::close(cliente);
                ::close(server);
            }
        }
        // Removed only now, since chi holds positions in coppie that an earlier removal would
        // shift.
        std::erase_if(coppie, [](const Coppia& c) { return c.cliente < 0; });
    }
    for (Coppia& c : coppie) chiudi(c);
}

}  // namespace support
