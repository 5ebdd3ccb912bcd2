/*
 * Checks a downloaded program against a detached Ed25519 signature fetched from the program's
 * address plus ".sig". verify() fetches the signature through IHttp, and verifyEd25519() checks
 * its length and the key before OpenSSL parses the PEM key and verifies in a single call. Each
 * failure returns false rather than throwing, and verify() also says why through reason.
 */
#include "platform/signature/program_signature.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace {

// An Ed25519 signature is always 64 bytes; any other length is turned down before OpenSSL is
// called.
constexpr int kSignatureSize = 64;

// Pairs each OpenSSL object with its own free function as a stateless deleter, so every early
// return releases whatever was allocated up to that point.
template <typename T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

bool verifyWithOpenSsl(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKeyPem)
{
    Owned<BIO, BIO_free_all> bio(BIO_new_mem_buf(publicKeyPem.constData(), static_cast<int>(publicKeyPem.size())));
    if (!bio)
        return false;
    Owned<EVP_PKEY, EVP_PKEY_free> key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    // A key of another algorithm, such as RSA, is turned down even when its PEM parses.
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_ED25519)
        return false;
    Owned<EVP_MD_CTX, EVP_MD_CTX_free> ctx(EVP_MD_CTX_new());
    // Ed25519 takes no digest type, hence the null one, and OpenSSL verifies it in one
    // EVP_DigestVerify call rather than through update and final steps.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Only a result of 1 means a valid signature; 0 and negative error results both give false.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            static_cast<size_t>(signature.size()),
                            reinterpret_cast<const unsigned char*>(data.constData()),
                            static_cast<size_t>(data.size())) == 1;
}

}  // namespace

bool verifyEd25519(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKeyPem)
{
    // An empty or whitespace-only key fails here, without any parsing.
    if (signature.size() != kSignatureSize || publicKeyPem.trimmed().isEmpty())
        return false;
    const bool valid = verifyWithOpenSsl(data, signature, publicKeyPem);
    // A failed check leaves entries on this thread's error queue; other users of
    // OpenSSL on the thread (the TLS of the fetches) must not find them there.
    ERR_clear_error();
    return valid;
}

// The key is read from the settings once, so a later change to the setting does not reach this
// instance.
ProgramSignatureCheck::ProgramSignatureCheck(IHttp& http, const Settings& settings)
    : http_(http), publisherKey_(settings.get(Setting::PublisherKey).toLatin1())
{
}

bool ProgramSignatureCheck::verify(const QString& address, const QByteArray& bytes, QString* reason,
                                   const FetchCancel& cancel) const
{
    auto fail = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    // With no key configured every program fails, and no network fetch is made.
    if (publisherKey_.trimmed().isEmpty())
        return fail(QStringLiteral("no publisher key is configured"));
    // The cancel token is passed on, so the signature fetch can be stopped along with the
    // download.
    const FetchResult sig = http_.get(address + QStringLiteral(".sig"), FetchKind::Text, false, cancel);
    if (!sig.ok)
        return fail(QStringLiteral("no signature: ") + sig.error);
    if (!verifyEd25519(bytes, sig.body, publisherKey_))
        return fail(QStringLiteral("the signature does not match the publisher key"));
    return true;
}
