/*
 * Makes Ed25519 key pairs and detached signatures with OpenSSL for test fixtures. Every OpenSSL
 * object is held by Owned, so it is freed on each path, including when require throws
 * std::runtime_error after a failed call. Keys leave as PEM text drawn from memory BIOs, and
 * signForTest reads the private one back from that same text.
 */
#include "tests/support/signing/test_signing.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <stdexcept>

namespace {

// The deleter is a std::integral_constant that holds the free function, so the pointer stays
// pointer-sized and calls Free(ptr) when it goes out of scope.
template <typename T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// data points into the BIO's own buffer, and QByteArray(data, size) copies it, so the result
// outlives the BIO.
QByteArray bioBytes(BIO* bio)
{
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, static_cast<qsizetype>(size));
}

void require(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(what);
}

}  // namespace

TestKeyPair makeTestKeyPair()
{
    Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    require(key != nullptr, "Ed25519 key generation failed");
    Owned<BIO, BIO_free_all> priv(BIO_new(BIO_s_mem()));
    Owned<BIO, BIO_free_all> pub(BIO_new(BIO_s_mem()));
    // The private key is written without a cipher, so signForTest reads it with no passphrase.
    require(PEM_write_bio_PrivateKey(priv.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1 &&
                PEM_write_bio_PUBKEY(pub.get(), key.get()) == 1,
            "writing the key pair failed");
    return {bioBytes(priv.get()), bioBytes(pub.get())};
}

QByteArray signForTest(const QByteArray& data, const QByteArray& privatePem)
{
    Owned<BIO, BIO_free_all> bio(BIO_new_mem_buf(privatePem.constData(), static_cast<int>(privatePem.size())));
    Owned<EVP_PKEY, EVP_PKEY_free> key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    require(key != nullptr, "reading the private key failed");
    Owned<EVP_MD_CTX, EVP_MD_CTX_free> ctx(EVP_MD_CTX_new());
    // The digest is null because Ed25519 signs the whole message in one call, so EVP_DigestSign is
    // used rather than update and final.
    require(EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1, "signing failed");
    // size goes in as the buffer's 64 bytes and comes back as the length written, which the resize
    // below keeps.
    QByteArray sig(64, Qt::Uninitialized);
    size_t size = static_cast<size_t>(sig.size());
    require(EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(sig.data()), &size,
                           reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size())) == 1,
            "signing failed");
    sig.resize(static_cast<qsizetype>(size));
    return sig;
}
