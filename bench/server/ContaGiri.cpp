// The round trips a server answers, counted beside it: a TCP relay that runs
// where the server runs (bench/server/rete.sh starts it in the server's
// namespace) and passes every byte between the clients and the server as
// it comes. It counts one round trip for each connection made (its TCP
// handshake) and one each time the server sends after the client has sent:
// a client's flight and the server's answer to it, whatever travels in them
// (a TLS handshake, a statement, a pipeline). A flight is what the client
// sends before it can have heard an answer: bytes that reach the relay
// sooner than a round trip of the link after the first answer to the
// flight (a batch the wire delivers packet by packet, while the server
// already answers its first statements) belong to it and count nothing of
// their own. The link's round trip in ms is the last argument (0: each
// bytes after an answer start a flight). The count is kept in a file of
// eight bytes (a native 64-bit integer), raised before the answer that makes
// it goes on to the client, so a client reading the file once it has its
// answer reads a count that holds that answer. A client that closes its
// connection right after its last bytes, sooner than it can have heard an
// answer (its goodbye, which the server may answer), waited for nothing:
// that answer is not counted (taken back when it came first).
//   contagiri <address> <port> <server address> <server port> <count file> [<round trip ms>]
// Ends on SIGTERM or SIGINT.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

volatile std::sig_atomic_t fine = 0;

// Monotonic time in ms.
double adesso() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Collegamento {
    int cliente = -1, server = -1;
    std::string versoServer, versoCliente;  // what waits to be written
    bool clienteHaParlato = false;
    // When the server first answered the client's last flight.
    double risposta = -1e18;
    // That answer was counted, and the client has sent nothing since.
    bool contata = false;
    bool chiuso = false;
};

sockaddr_in indirizzo(const char* ip, const char* porta) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(std::atoi(porta)));
    if (inet_pton(AF_INET, ip, &a.sin_addr) != 1) {
        std::fprintf(stderr, "contagiri: not an address: %s\n", ip);
        std::exit(2);
    }
    return a;
}

void senzaAttesa(int fd) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    const int uno = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &uno, sizeof uno);
}

// Reads what came on from into out; false at its end or on an error.
bool leggi(int from, std::string& out) {
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(from, buf, sizeof buf);
        if (n > 0) {
            // On to what is not there yet: an end that came with the bytes is seen with them.
            out.append(buf, static_cast<size_t>(n));
            continue;
        }
        if (n == 0) return false;
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    }
}

// Writes what it can of pending to to; false on an error.
bool scrivi(int to, std::string& pending) {
    while (!pending.empty()) {
        const ssize_t n = ::send(to, pending.data(), pending.size(), MSG_NOSIGNAL);
        if (n > 0) {
            pending.erase(0, static_cast<size_t>(n));
            continue;
        }
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6 && argc != 7) {
        std::fprintf(stderr, "usage: contagiri <address> <port> <server address> <server port> <count file> [<round trip ms>]\n");
        return 2;
    }
    // Bytes the client sends this much after an answer can be its reaction to it.
    const double reazione = argc == 7 ? std::atof(argv[6]) : 0.0;
    const sockaddr_in qui = indirizzo(argv[1], argv[2]);
    const sockaddr_in server = indirizzo(argv[3], argv[4]);
    const int fc = ::open(argv[5], O_RDWR | O_CREAT | O_TRUNC, 0644);
    if (fc < 0 || ftruncate(fc, sizeof(uint64_t)) != 0) {
        std::perror("contagiri: count file");
        return 1;
    }
    auto* conta = static_cast<volatile uint64_t*>(mmap(nullptr, sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fc, 0));
    if (conta == MAP_FAILED) {
        std::perror("contagiri: count file");
        return 1;
    }
    *conta = 0;
    struct sigaction sa {};
    sa.sa_handler = [](int) { fine = 1; };
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);

    const int ascolto = ::socket(AF_INET, SOCK_STREAM, 0);
    const int uno = 1;
    setsockopt(ascolto, SOL_SOCKET, SO_REUSEADDR, &uno, sizeof uno);
    if (ascolto < 0 || ::bind(ascolto, reinterpret_cast<const sockaddr*>(&qui), sizeof qui) != 0 || ::listen(ascolto, 64) != 0) {
        std::perror("contagiri: listen");
        return 1;
    }
    std::vector<Collegamento> aperti;
    while (!fine) {
        std::vector<pollfd> p{{ascolto, POLLIN, 0}};
        for (const Collegamento& c : aperti) {
            p.push_back({c.cliente, static_cast<short>(POLLIN | (c.versoCliente.empty() ? 0 : POLLOUT)), 0});
            p.push_back({c.server, static_cast<short>(POLLIN | (c.versoServer.empty() ? 0 : POLLOUT)), 0});
        }
        if (::poll(p.data(), p.size(), 1000) < 0) {
            if (errno == EINTR) continue;
            std::perror("contagiri: poll");
            return 1;
        }
        for (size_t i = 0; i < aperti.size(); ++i) {
            Collegamento& c = aperti[i];
            const short rc = p[1 + 2 * i].revents, rs = p[2 + 2 * i].revents;
            bool clienteFinito = false;
            if (rc & (POLLIN | POLLHUP | POLLERR)) {
                const size_t prima = c.versoServer.size();
                if (!leggi(c.cliente, c.versoServer)) clienteFinito = c.chiuso = true;
                if (c.versoServer.size() > prima) {
                    c.contata = false;
                    if (adesso() - c.risposta >= reazione) c.clienteHaParlato = true;
                }
                // A client that ends its connection sooner than it can have
                // heard the last answer did not wait for it: its goodbye
                // (the session's end, TLS's closing alert) and the server's
                // are no round trip.
                if (clienteFinito && c.contata && adesso() - c.risposta < reazione) *conta = *conta - 1;
            }
            if (rs & (POLLIN | POLLHUP | POLLERR)) {
                const size_t prima = c.versoCliente.size();
                if (!leggi(c.server, c.versoCliente)) c.chiuso = true;
                if (c.versoCliente.size() > prima && c.clienteHaParlato && !clienteFinito) {
                    c.clienteHaParlato = false;
                    c.contata = true;
                    c.risposta = adesso();
                    *conta = *conta + 1;
                }
            }
            if (!scrivi(c.server, c.versoServer) || !scrivi(c.cliente, c.versoCliente)) c.chiuso = true;
        }
        for (size_t i = aperti.size(); i-- > 0;)
            if (aperti[i].chiuso) {
                // What was read is passed on, as far as it goes, before the other side is closed.
                scrivi(aperti[i].server, aperti[i].versoServer);
                scrivi(aperti[i].cliente, aperti[i].versoCliente);
                ::close(aperti[i].cliente);
                ::close(aperti[i].server);
                aperti.erase(aperti.begin() + static_cast<std::ptrdiff_t>(i));
            }
        if (p[0].revents & POLLIN) {
            const int cl = ::accept(ascolto, nullptr, nullptr);
            if (cl < 0) continue;
            const int sv = ::socket(AF_INET, SOCK_STREAM, 0);
            if (sv < 0 || ::connect(sv, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
                ::close(cl);
                if (sv >= 0) ::close(sv);
                continue;
            }
            senzaAttesa(cl);
            senzaAttesa(sv);
            // The client's connect took a round trip of the link.
            *conta = *conta + 1;
            Collegamento c;
            c.cliente = cl;
            c.server = sv;
            aperti.push_back(std::move(c));
        }
    }
    for (const Collegamento& c : aperti) {
        ::close(c.cliente);
        ::close(c.server);
    }
    return 0;
}
