/*
 * Turns a password into a prefixed base64 text for storage, and back again. ProtectText seals the
 * UTF-8 bytes and puts kPrefix in front; UnprotectText tells sealed values from old clear ones by
 * that prefix, then decodes and opens them. The platform chooses the seal and open pair: the
 * system's data protection on Windows, elsewhere an HMAC-SHA256 keystream and tag under the key
 * from masterKey. A failure in either direction ends as an empty string.
 */
#include "platform/protect.h"

#include "platform/ownerfiles.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
#include <dpapi.h>
#endif

namespace platform {
namespace {

#ifdef Q_OS_WIN
// Windows: the per-user data protection of the system.
const QString kPrefix = QStringLiteral("dpapi:");

QByteArray seal(const QByteArray &clear) {
    DATA_BLOB in{DWORD(clear.size()), reinterpret_cast<BYTE *>(const_cast<char *>(clear.constData()))};
    DATA_BLOB out{};
    if (!CryptProtectData(&in, L"Morvantek Service", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return {};
    QByteArray sealed(reinterpret_cast<const char *>(out.pbData), int(out.cbData));
    LocalFree(out.pbData);
    return sealed;
}

bool open(const QByteArray &sealed, QByteArray *clear) {
    DATA_BLOB in{DWORD(sealed.size()), reinterpret_cast<BYTE *>(const_cast<char *>(sealed.constData()))};
    DATA_BLOB out{};
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return false;
    *clear = QByteArray(reinterpret_cast<const char *>(out.pbData), int(out.cbData));
    LocalFree(out.pbData);
    return true;
}
#else
// Elsewhere: authenticated encryption under a random 32-byte key that only
// the user can read (a file of mode 0600 in the user's config folder).
// Keystream HMAC-SHA256(kEnc, nonce | counter), tag HMAC-SHA256(kMac, nonce | ct).
const QString kPrefix = QStringLiteral("mvp1:");
// A sealed value is nonce, ciphertext, tag: 5 clear bytes become 16 + 5 + 32 = 53, which is 72
// characters of base64 after the prefix.
constexpr int kNonce = 16;
constexpr int kTag = 32;

// Returns the stored key, or makes one at first use; an empty result means there is no key and the
// caller must give up. A missing file passes the mode check, because MakeOwnerOnlyFile without
// create returns true for it.
QByteArray masterKey() {
    const QString path = ProtectionKeyPath();
    // A key file or folder of an earlier version may be readable by others.
    if (!MakeOwnerOnlyFolder(QFileInfo(path).absolutePath()) || !MakeOwnerOnlyFile(path, false))
        return {};
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        QByteArray key = f.readAll();
        if (key.size() == 32)
            return key;
        f.close();
    }
    QByteArray key(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(key.data()),
                                         reinterpret_cast<quint32 *>(key.data() + key.size()));
    // Created owner-only from the start, so that no other user ever sees the key.
    QFile::remove(path);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return {};
    out.write(key);
    out.close();
    return key;
}

QByteArray hmac(const QByteArray &key, const QByteArray &data) {
    return QMessageAuthenticationCode::hash(data, key, QCryptographicHash::Sha256);
}

// Joins 32-byte HMAC blocks until n bytes are covered: 40 bytes take counters 0 and 1, and the 64
// bytes are cut to 40. The counter goes in high byte first; another order would make stored texts
// longer than one block unreadable.
QByteArray keystream(const QByteArray &kEnc, const QByteArray &nonce, qsizetype n) {
    QByteArray out;
    for (quint32 counter = 0; out.size() < n; ++counter) {
        QByteArray block = nonce;
        block.append(char(counter >> 24)).append(char(counter >> 16)).append(char(counter >> 8)).append(char(counter));
        out += hmac(kEnc, block);
    }
    out.truncate(n);
    return out;
}

// Encrypts and decrypts alike, since a second XOR with the same stream undoes the first. The
// stream must be at least as long as the data.
QByteArray xorWith(QByteArray data, const QByteArray &stream) {
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char(data[i] ^ stream[i]);
    return data;
}

QByteArray seal(const QByteArray &clear) {
    const QByteArray key = masterKey();
    if (key.isEmpty())
        return {};
    const QByteArray kEnc = hmac(key, "enc"), kMac = hmac(key, "mac");
    // A fresh nonce for each call keeps the keystream from repeating under the one key, so equal
    // passwords give different sealed texts.
    QByteArray nonce(kNonce, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(nonce.data()),
                                         reinterpret_cast<quint32 *>(nonce.data() + nonce.size()));
    const QByteArray ct = xorWith(clear, keystream(kEnc, nonce, clear.size()));
    return nonce + ct + hmac(kMac, nonce + ct);
}

bool open(const QByteArray &sealed, QByteArray *clear) {
    // With fewer than 48 bytes the ciphertext length below would be negative; exactly 48 is an
    // empty text.
    if (sealed.size() < kNonce + kTag)
        return false;
    const QByteArray key = masterKey();
    if (key.isEmpty())
        return false;
    const QByteArray kEnc = hmac(key, "enc"), kMac = hmac(key, "mac");
    const QByteArray nonce = sealed.left(kNonce);
    const QByteArray ct = sealed.mid(kNonce, sealed.size() - kNonce - kTag);
    const QByteArray tag = sealed.right(kTag);
    const QByteArray expect = hmac(kMac, nonce + ct);
    // Compare without an early exit.
    unsigned diff = 0;
    for (int i = 0; i < kTag; ++i)
        diff |= uchar(tag[i]) ^ uchar(expect[i]);
    // Nothing is decrypted until the tag matches, so *clear keeps its value on failure.
    if (diff != 0)
        return false;
    *clear = xorWith(ct, keystream(kEnc, nonce, ct.size()));
    return true;
}
#endif

} // namespace

QString ProtectionKeyPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Morvantek/Service.key");
}

QString ProtectText(const QString &clear) {
    if (clear.isEmpty())
        return QString();
    const QByteArray sealed = seal(clear.toUtf8());
    // Without a working protection nothing is stored rather than the clear text.
    if (sealed.isEmpty())
        return QString();
    return kPrefix + QString::fromLatin1(sealed.toBase64());
}

QString UnprotectText(const QString &stored, bool *wasClear) {
    if (wasClear)
        *wasClear = false;
    if (stored.startsWith(kPrefix)) {
        QByteArray clear;
        // Strict decoding: one stray character makes the whole value unreadable instead of being
        // skipped.
        const auto decoded = QByteArray::fromBase64Encoding(stored.mid(kPrefix.size()).toLatin1(),
                                                             QByteArray::AbortOnBase64DecodingErrors);
        if (decoded && open(*decoded, &clear))
            return QString::fromUtf8(clear);
        // Protected for another user or with a lost key: unreadable, not clear text.
        return QString();
    }
    // An empty value is not reported as clear, as there is nothing to write back protected.
    if (wasClear)
        *wasClear = !stored.isEmpty();
    return stored;
}

} // namespace platform
