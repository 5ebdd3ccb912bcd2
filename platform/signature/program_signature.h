#pragma once
// The publisher's signature on a downloaded program: a detached Ed25519 signature, the
// 64 raw bytes at the program's address + ".sig", checked against the publisher's public
// key from the settings. Without a key no program passes.

#include "platform/http.h"
#include "platform/runtime/settings.h"

#include <QByteArray>
#include <QString>

// True when `signature` is an Ed25519 signature of `data` by the holder of the private
// key that belongs to `publicKeyPem` (a PEM "PUBLIC KEY").
bool verifyEd25519(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKeyPem);

class ProgramSignatureCheck {
public:
    ProgramSignatureCheck(IHttp& http, const Settings& settings);

    // Fetches address + ".sig" and checks `bytes`, fetched from `address`, against it.
    // On false, `reason` (when given) says why.
    bool verify(const QString& address, const QByteArray& bytes, QString* reason = nullptr,
                const FetchCancel& cancel = {}) const;

private:
    IHttp& http_;
    QByteArray publisherKey_;
};
