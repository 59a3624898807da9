/*
 * Stores and fetches server passwords through the desktop's Secret Service over D-Bus. Each public
 * call builds its own Session, whose constructor agrees an AES key with the service and whose
 * destructor wipes that key and closes the session. Reading searches by the descriptor's
 * attributes and decrypts the item found; writing finds and unlocks the default collection,
 * encrypts the password and creates the item under the same attributes. A session that could not
 * be agreed shows as not ready, and nothing is read or stored through it.
 */
#include "platform/dao/Keyring.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QMap>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <memory>
#include <mutex>

namespace dao::keyring {

// The Secret Service's secret: (session, parameters, value, content type).
struct Secret {
    // The session whose key encrypted the value; a secret can be decrypted only through that same
    // session.
    QDBusObjectPath session;
    // The 16-byte IV of the AES-CBC encryption.
    QByteArray parameters;
    // The ciphertext, not the password itself.
    QByteArray value;
    QString contentType;
};

}  // namespace dao::keyring

// Must stand at global scope and come before the first use of Secret in a QVariant or a
// registration.
Q_DECLARE_METATYPE(dao::keyring::Secret)

namespace dao::keyring {

// Found by argument-dependent look-up, beside the type.
QDBusArgument& operator<<(QDBusArgument& a, const Secret& s) {
    // The order and types of the fields form the D-Bus signature (oayays), so this operator and
    // the reading one must stay in step with each other and with the service.
    a.beginStructure();
    a << s.session << s.parameters << s.value << s.contentType;
    a.endStructure();
    return a;
}
const QDBusArgument& operator>>(const QDBusArgument& a, Secret& s) {
    a.beginStructure();
    a >> s.session >> s.parameters >> s.value >> s.contentType;
    a.endStructure();
    return a;
}

namespace {

const QString kService = QStringLiteral("org.freedesktop.secrets");
const QString kAlgorithm = QStringLiteral("dh-ietf1024-sha256-aes128-cbc-pkcs7");
// The group the algorithm names: the 1024-bit prime of RFC 2409 (its
// second Oakley group), generator 2.
const char kPrime[] =
    "FFFFFFFFFFFFFFFFC90FDAA22168C234C4C6628B80DC1CD129024E088A67CC74020BBEA63B139B22514A08798E3404DDEF9519B3CD3A431B302B0A6"
    "DF25F14374FE1356D6D51C245E485B576625E7EC6F44C42E9A637ED6B0BFF5CB6F406B7EDEE386BFB5A899FA5AE9F24117C4B1FE649286651ECE65381"
    "FFFFFFFFFFFFFFFF";
// 1024 bits / 8: the length of the prime, and so of the padded shared value.
constexpr int kGroupBytes = 128;

// Qt can marshal Secret and the two maps only once they are registered. The Session constructor
// does this, so a Session has to exist before such a value is sent or read.
void registerTypes() {
    static std::once_flag done;
    std::call_once(done, [] {
        qDBusRegisterMetaType<Secret>();
        qDBusRegisterMetaType<QMap<QDBusObjectPath, Secret>>();
        qDBusRegisterMetaType<QMap<QString, QString>>();
    });
}

// Search key and stored attributes alike: read and write both use this map, so changing a key or
// the form of a value would leave items already stored unfound. The port goes as text because the
// service's attributes are string to string.
QMap<QString, QString> attributes(const ServerDescriptor& d) {
    return {{QStringLiteral("application"), QStringLiteral("newZelvo")},
            {QStringLiteral("server"), d.host},
            {QStringLiteral("port"), QString::number(d.port)},
            {QStringLiteral("database"), d.database},
            {QStringLiteral("user"), d.user}};
}

// Overwrites the bytes before dropping them, since clear() alone would leave them in released
// memory; OPENSSL_cleanse is a call the compiler does not optimise away.
void wipe(QByteArray& b) {
    if (!b.isEmpty()) OPENSSL_cleanse(b.data(), static_cast<size_t>(b.size()));
    b.clear();
}

// Clears the number before freeing it, because the private exponent and the shared value are held
// in this type.
struct BnFree {
    void operator()(BIGNUM* b) const { BN_clear_free(b); }
};
using Bn = std::unique_ptr<BIGNUM, BnFree>;
struct CtxFree {
    void operator()(BN_CTX* c) const { BN_CTX_free(c); }
};
struct CipherFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
struct KdfFree {
    void operator()(EVP_KDF_CTX* c) const { EVP_KDF_CTX_free(c); }
};

// A session of the service whose secrets are encrypted with a key agreed
// with it: Diffie-Hellman in the algorithm's group, the shared value (as
// long as the prime) through HKDF-SHA-256 to a 128-bit AES key, each secret
// in AES-128-CBC with an IV of its own and PKCS#7 padding.
class Session {
public:
    // Every early return leaves key_ empty, which is how a failure at any step is reported:
    // ready() is then false.
    Session() {
        if (!bus_.isConnected() || !bus_.interface() || !bus_.interface()->isServiceRegistered(kService)) return;
        registerTypes();
        BIGNUM* p0 = nullptr;
        if (!BN_hex2bn(&p0, kPrime)) return;
        // limit ends as p - 3. The draw gives 0 to p - 4, and adding 2 moves it to 2 to p - 2.
        // With p = 23, limit is 20, the draw 0 to 19 and the exponent 2 to 21.
        const Bn prime(p0), generator(BN_new()), own(BN_new()), mine(BN_new()), limit(BN_new());
        const std::unique_ptr<BN_CTX, CtxFree> ctx(BN_CTX_new());
        if (!generator || !own || !mine || !limit || !ctx || !BN_set_word(generator.get(), 2)) return;
        // The private exponent: 1 < x < p - 1.
        if (!BN_sub(limit.get(), prime.get(), BN_value_one()) || !BN_sub_word(limit.get(), 2) ||
            !BN_priv_rand_range(own.get(), limit.get()) || !BN_add_word(own.get(), 2) ||
            !BN_mod_exp(mine.get(), generator.get(), own.get(), prime.get(), ctx.get()))
            return;
        QByteArray ours(BN_num_bytes(mine.get()), '\0');
        BN_bn2bin(mine.get(), reinterpret_cast<unsigned char*>(ours.data()));
        // OpenSession takes its input as a variant; without the QDBusVariant wrapper the bytes
        // would go as a plain array and the signature would not match.
        QDBusMessage r = service().call(QStringLiteral("OpenSession"), kAlgorithm, QVariant::fromValue(QDBusVariant(ours)));
        if (r.type() != QDBusMessage::ReplyMessage || r.arguments().size() < 2) return;
        // Recorded before the peer's value is examined, so that the destructor closes the
        // service's session even when the key agreement fails below.
        path_ = qvariant_cast<QDBusObjectPath>(r.arguments().at(1));
        opened_ = true;
        const QByteArray theirs = qvariant_cast<QDBusVariant>(r.arguments().at(0)).variant().toByteArray();
        const Bn peer(BN_bin2bn(reinterpret_cast<const unsigned char*>(theirs.constData()), static_cast<int>(theirs.size()), nullptr));
        const Bn shared(BN_new());
        // A peer's value outside 1 < y < p - 1 would give a known key.
        if (!peer || !shared || BN_cmp(peer.get(), BN_value_one()) <= 0 || BN_cmp(peer.get(), limit.get()) > 0 ||
            !BN_mod_exp(shared.get(), peer.get(), own.get(), prime.get(), ctx.get()))
            return;
        // Padded on the left to the full group length: a shared value that happens to fit 127
        // bytes must keep its leading zero, or HKDF would give a key different from the service's.
        QByteArray secret(kGroupBytes, '\0');
        if (BN_bn2binpad(shared.get(), reinterpret_cast<unsigned char*>(secret.data()), kGroupBytes) != kGroupBytes) return;
        key_ = hkdf(secret);
        wipe(secret);
    }
    ~Session() {
        wipe(key_);
        if (opened_)
            QDBusInterface(kService, path_.path(), QStringLiteral("org.freedesktop.Secret.Session"), bus_).call(QStringLiteral("Close"));
    }
    // A copy would close the same service session a second time.
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool ready() const { return key_.size() == 16; }
    const QDBusObjectPath& path() const { return path_; }
    QDBusConnection& bus() { return bus_; }
    QDBusInterface service() const {
        return QDBusInterface(kService, QStringLiteral("/org/freedesktop/secrets"), QStringLiteral("org.freedesktop.Secret.Service"), bus_);
    }

    // The secret's value in clear ("" when it cannot be read).
    QByteArray open(const Secret& s) const {
        // The IV length is tested here because cipher() passes a bare pointer from which AES-CBC
        // reads 16 bytes. A secret of another session was encrypted with another key.
        if (!ready() || s.parameters.size() != 16 || s.session.path() != path_.path()) return QByteArray();
        return cipher(s.value, s.parameters, false);
    }
    // Draws a fresh IV for each secret. When the draw or the encryption fails the value stays
    // empty, which the caller must test before sending.
    Secret seal(const QByteArray& plain) const {
        Secret s{path_, QByteArray(16, '\0'), QByteArray(), QStringLiteral("text/plain; charset=utf8")};
        if (RAND_bytes(reinterpret_cast<unsigned char*>(s.parameters.data()), 16) == 1) s.value = cipher(plain, s.parameters, true);
        return s;
    }

private:
    // HKDF with neither salt nor info, as the algorithm prescribes. An empty result means failure
    // and leaves the session not ready.
    static QByteArray hkdf(const QByteArray& secret) {
        EVP_KDF* kdf = EVP_KDF_fetch(nullptr, "HKDF", nullptr);
        if (!kdf) return QByteArray();
        const std::unique_ptr<EVP_KDF_CTX, KdfFree> ctx(EVP_KDF_CTX_new(kdf));
        // The context keeps its own reference to the algorithm, so this one can go at once.
        EVP_KDF_free(kdf);
        if (!ctx) return QByteArray();
        char digest[] = "SHA256";
        OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
                               OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, const_cast<char*>(secret.constData()),
                                                                 static_cast<size_t>(secret.size())),
                               OSSL_PARAM_construct_end()};
        QByteArray key(16, '\0');
        if (EVP_KDF_derive(ctx.get(), reinterpret_cast<unsigned char*>(key.data()), 16, params) != 1) return QByteArray();
        return key;
    }
    QByteArray cipher(const QByteArray& in, const QByteArray& iv, bool encrypt) const {
        const std::unique_ptr<EVP_CIPHER_CTX, CipherFree> c(EVP_CIPHER_CTX_new());
        // Padding adds 1 to 16 bytes, so 16 extra are enough. A 6-byte password becomes 16 bytes,
        // one of 16 bytes becomes 32; truncate() then cuts the buffer to what was written.
        QByteArray out(in.size() + 16, '\0');
        int n = 0, last = 0;
        const auto* k = reinterpret_cast<const unsigned char*>(key_.constData());
        const auto* v = reinterpret_cast<const unsigned char*>(iv.constData());
        auto* o = reinterpret_cast<unsigned char*>(out.data());
        const auto* i = reinterpret_cast<const unsigned char*>(in.constData());
        const bool done = c && EVP_CipherInit_ex(c.get(), EVP_aes_128_cbc(), nullptr, k, v, encrypt ? 1 : 0) == 1 &&
                          EVP_CipherUpdate(c.get(), o, &n, i, static_cast<int>(in.size())) == 1 &&
                          EVP_CipherFinal_ex(c.get(), o + n, &last) == 1;
        // On decryption, bad padding shows only in the final step, when part of the plain text may
        // already be in the buffer; hence the wipe.
        if (!done) {
            wipe(out);
            return QByteArray();
        }
        out.truncate(n + last);
        return out;
    }

    QDBusConnection bus_ = QDBusConnection::sessionBus();
    QDBusObjectPath path_;
    QByteArray key_;
    bool opened_ = false;
};

}  // namespace

// Runs the whole key agreement and closes the session again, so it costs several blocking bus
// calls.
bool available() { return Session().ready(); }

QString read(const ServerDescriptor& d) {
    Session s;
    if (!s.ready()) return QString();
    QDBusMessage found = s.service().call(QStringLiteral("SearchItems"), QVariant::fromValue(attributes(d)));
    if (found.type() != QDBusMessage::ReplyMessage || found.arguments().isEmpty()) return QString();
    // The reply lists unlocked items first and locked ones second. Only the first list is used, so
    // a locked item reads like a missing one.
    const QList<QDBusObjectPath> unlocked = qdbus_cast<QList<QDBusObjectPath>>(found.arguments().at(0));
    if (unlocked.isEmpty()) return QString();
    QDBusMessage got = s.service().call(QStringLiteral("GetSecrets"), QVariant::fromValue(QList<QDBusObjectPath>{unlocked.first()}),
                                        QVariant::fromValue(s.path()));
    if (got.type() != QDBusMessage::ReplyMessage || got.arguments().isEmpty()) return QString();
    auto secrets = qdbus_cast<QMap<QDBusObjectPath, Secret>>(got.arguments().at(0));
    if (secrets.isEmpty()) return QString();
    QByteArray plain = s.open(secrets.first());
    const QString password = QString::fromUtf8(plain);
    wipe(plain);
    return password;
}

bool write(const ServerDescriptor& d, const QString& password, QString* why) {
    // why may be null when the caller does not want the reason.
    auto refuse = [&](const QString& reason) {
        if (why) *why = reason;
        return false;
    };
    Session s;
    if (!s.ready()) return refuse(QStringLiteral("nessun portachiavi disponibile sul desktop"));
    QDBusMessage alias = s.service().call(QStringLiteral("ReadAlias"), QStringLiteral("default"));
    const QString collection = alias.type() == QDBusMessage::ReplyMessage && !alias.arguments().isEmpty()
                                   ? qvariant_cast<QDBusObjectPath>(alias.arguments().at(0)).path()
                                   : QString();
    // The service answers "/" when no collection bears the alias.
    if (collection.isEmpty() || collection == QLatin1String("/"))
        return refuse(QStringLiteral("il portachiavi non ha una raccolta predefinita"));
    QDBusMessage unlock = s.service().call(QStringLiteral("Unlock"), QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(collection)}));
    // The second value is the path of a prompt the user would have to answer, "/" when none is
    // needed. No prompt is run here, so any other path ends the write.
    if (unlock.type() == QDBusMessage::ReplyMessage && unlock.arguments().size() >= 2 &&
        qvariant_cast<QDBusObjectPath>(unlock.arguments().at(1)).path() != QLatin1String("/"))
        return refuse(QStringLiteral("il portachiavi è bloccato: sbloccarlo e riprovare"));
    QVariantMap properties;
    // Each value goes as the variant of the map's entry (a{sv}): the label a
    // string, the attributes a{ss}.
    properties.insert(QStringLiteral("org.freedesktop.Secret.Item.Label"),
                      QStringLiteral("newZelvo ") + d.user + QLatin1Char('@') + d.host + QLatin1Char(':') + QString::number(d.port) +
                          QLatin1Char('/') + d.database);
    properties.insert(QStringLiteral("org.freedesktop.Secret.Item.Attributes"), QVariant::fromValue(attributes(d)));
    QByteArray plain = password.toUtf8();
    const Secret secret = s.seal(plain);
    wipe(plain);
    // Even an empty password encrypts to one 16-byte block of padding, so an empty value can only
    // mean failure.
    if (secret.value.isEmpty()) return refuse(QStringLiteral("la password non è stata cifrata per il portachiavi"));
    QDBusInterface items(kService, collection, QStringLiteral("org.freedesktop.Secret.Collection"), s.bus());
    // The last argument asks the service to replace an item with the same attributes, so saving a
    // changed password does not leave a second item for the role.
    QDBusMessage made = items.call(QStringLiteral("CreateItem"), properties, QVariant::fromValue(secret), true);
    // Here the reason is the bus's own error text rather than one of the messages above.
    if (made.type() != QDBusMessage::ReplyMessage) return refuse(made.errorMessage());
    return true;
}

}  // namespace dao::keyring
