#pragma once
// Makes publisher keys and signatures for fixtures: the counterpart of the check in
// platform/signature, for tests only.

#include <QByteArray>

struct TestKeyPair {
    QByteArray privatePem;  // PEM "PRIVATE KEY"
    QByteArray publicPem;   // PEM "PUBLIC KEY", the value of the publisher key setting
};

// A fresh Ed25519 key pair.
TestKeyPair makeTestKeyPair();

// The 64-byte detached Ed25519 signature of `data`, as the ".sig" file holds it.
QByteArray signForTest(const QByteArray& data, const QByteArray& privatePem);
