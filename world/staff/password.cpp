/*
 * Turns a typed password into a salted text form and later tests a typed password against that
 * text. MakeStoredForm draws a salt, derives the hash and joins both with scheme and iteration
 * count; Matches parses the text, derives again with the parsed salt and count, and compares.
 * Parse is the single gate for stored text, shared by IsStoredForm and Matches.
 */
#include "world/staff/password.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

namespace TurnPassword {
namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");
const QChar kSeparator = QLatin1Char('$');

struct StoredForm {
  int iterations = 0;
  QByteArray salt;
  QByteArray hash;
};

bool Parse(const QString& stored, StoredForm* form) {
  const QStringList parts = stored.split(kSeparator);
  if (parts.size() != 4 || parts.at(0) != kScheme) return false;
  bool ok = false;
  const int iterations = parts.at(1).toInt(&ok);
  if (!ok || iterations < kMinIterations || iterations > kMaxIterations) return false;
  const auto decode = [](const QString& text, int bytes, QByteArray* out) {
    const QByteArray raw = text.toLatin1();
    QByteArray::FromBase64Result r = QByteArray::fromBase64Encoding(raw, QByteArray::AbortOnBase64DecodingErrors);
    // Encoding the bytes again must give the same text, so unpadded base64 or stray trailing bits
    // fail here, as does a wrong length.
    if (!r || r.decoded.size() != bytes || r.decoded.toBase64() != raw) return false;
    *out = r.decoded;
    return true;
  };
  if (!decode(parts.at(2), kSaltBytes, &form->salt) || !decode(parts.at(3), kHashBytes, &form->hash)) return false;
  form->iterations = iterations;
  return true;
}

bool ConstantTimeEquals(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  // Differences gather in diff with no early exit: 0x41 against 0x43 leaves 0x02 set, whatever
  // bytes follow.
  for (int i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
  return diff == 0;
}

QString Compose(int iterations, const QByteArray& salt, const QByteArray& hash) {
  return QStringList{kScheme, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                     QString::fromLatin1(hash.toBase64())}
      .join(kSeparator);
}

}  // namespace

QByteArray Pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length) {
  if (iterations < 1 || length < 1 || length > kHashBytes) return QByteArray();
  QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
  mac.addData(salt);
  // The length is explicit because the literal starts with zero bytes. One block is enough, as
  // length cannot exceed SHA-256's 32 bytes.
  mac.addData(QByteArray::fromRawData("\x00\x00\x00\x01", 4));  // block index 1
  QByteArray u = mac.result();
  QByteArray t = u;
  // Starts at 1 because u already holds the first round; reset() keeps the key.
  for (int i = 1; i < iterations; ++i) {
    mac.reset();
    mac.addData(u);
    u = mac.result();
    for (int k = 0; k < t.size(); ++k) t[k] = static_cast<char>(t.at(k) ^ u.at(k));
  }
  return t.left(length);
}

QString MakeStoredForm(const QString& password) {
  if (password.isEmpty()) return QString();
  quint32 words[kSaltBytes / sizeof(quint32)];
  QRandomGenerator::system()->fillRange(words);
  const QByteArray salt(reinterpret_cast<const char*>(words), kSaltBytes);
  return Compose(kIterations, salt, Pbkdf2Sha256(password.toUtf8(), salt, kIterations));
}

bool IsStoredForm(const QString& stored) {
  StoredForm form;
  return Parse(stored, &form);
}

bool Matches(const QString& typed, const QString& stored) {
  StoredForm form;
  if (!Parse(stored, &form)) return false;
  // The count comes from the stored form, so forms made with another kIterations still match.
  return ConstantTimeEquals(Pbkdf2Sha256(typed.toUtf8(), form.salt, form.iterations), form.hash);
}

}  // namespace TurnPassword
