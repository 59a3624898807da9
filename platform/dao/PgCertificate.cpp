// What the server's certificate is for, beyond what the TLS check of the
// link looks at: a certificate authority's is never a server's.

#include "platform/dao/Pg.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace dao::detail {

bool serverCertificateIsAuthority(PGconn* conn) {
    auto* ssl = static_cast<SSL*>(PQsslStruct(conn, "OpenSSL"));
    if (!ssl) return false;
    X509* peer = SSL_get1_peer_certificate(ssl);
    if (!peer) return false;
    // Any basic constraint saying CA:TRUE (X509_check_ca also counts old
    // forms of an authority, which a server's certificate is not either).
    const bool authority = X509_check_ca(peer) != 0;
    X509_free(peer);
    return authority;
}

}  // namespace dao::detail
