#pragma once
#include <QByteArray>
#include <QString>

// Turn passwords of human managers. Only a salted one-way form is ever kept:
//   "pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>"
// (PBKDF2-HMAC-SHA256, 16 random salt bytes, a 32-byte hash). An empty password is no password.
namespace TurnPassword {

constexpr int kIterations = 120000;
constexpr int kMinIterations = 100000;
constexpr int kMaxIterations = 10000000;  // bound on what a stored form may ask for
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

// PBKDF2 with HMAC-SHA256 (RFC 8018); length at most 32 bytes.
QByteArray Pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length = kHashBytes);

// The stored form of a password with a fresh random salt; empty for an empty password.
QString MakeStoredForm(const QString& password);
// True when the text is a well-formed stored form (not an old plain-text password).
bool IsStoredForm(const QString& stored);
// True when the typed password hashes to the stored form; false for anything malformed.
// Compares in constant time.
bool Matches(const QString& typed, const QString& stored);

}  // namespace TurnPassword
