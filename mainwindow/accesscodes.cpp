#include "mainwindow/accesscodes.h"

#include "platform/numbers.h"
#include "platform/settings.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QStringList>
#include <future>
#include <openssl/evp.h>
#include <vector>

namespace {

const QString kGroup = QStringLiteral("AccessCodes");
const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// Longer than any value the program writes (scheme, count, 24 + 44 base64
// characters); a longer one is not even split.
constexpr qsizetype kMaxStoredLength = 128;

int g_iterations = kAccessCodeIterations;

// OpenSSL's PBKDF2 rather than Qt's: Qt recomputes the HMAC key pads in every
// iteration and is about six times slower, which the user waits for at Start.
// Empty on a failure, which then matches no stored hash.
QByteArray derive(int32_t code, const QByteArray &salt, int iterations) {
    const QByteArray secret = QByteArray::number(code);
    QByteArray key(kHashBytes, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()), iterations,
                          EVP_sha256(), kHashBytes, reinterpret_cast<unsigned char *>(key.data())) != 1)
        return {};
    return key;
}

// Every byte is compared whatever the earlier ones were, so the time taken
// does not tell how much of a hash matched.
bool sameBytes(const QByteArray &a, const QByteArray &b) {
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

struct StoredHash {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

bool decodeBase64(const QString &text, QByteArray *out) {
    auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return false;
    *out = *result;
    return true;
}

// Only a value of the program's own making is taken. Whoever can write the
// settings could otherwise choose the count: one iteration makes a forged
// code cheap to compute, millions stall every start. So the count must be the
// one the program writes, as the program writes it; anything else counts as
// not set up and is never derived.
bool parseStored(const QString &value, StoredHash *out) {
    if (value.size() > kMaxStoredLength)
        return false;
    const QStringList parts = value.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != kScheme || parts[1] != QString::number(g_iterations))
        return false;
    StoredHash h;
    h.iterations = g_iterations;
    if (!decodeBase64(parts[2], &h.salt) || h.salt.size() != kSaltBytes || !decodeBase64(parts[3], &h.hash) ||
        h.hash.size() != kHashBytes)
        return false;
    *out = h;
    return true;
}

QString storedValue(AccessRole role) {
    auto settings = platform::OpenSettings();
    settings->beginGroup(kGroup);
    return settings->value(AccessRoleKey(role)).toString();
}

bool validCode(int32_t code) { return code >= 1 && code <= 9999; }

// The salt of the first other role with a value the program takes, or a new
// random one. The roles share one salt, so a typed code costs one derivation
// at Start however many codes are set up; five salts of their own would cost
// five. The salt still keeps tables computed for one installation from
// serving another, and a code is only four digits, so five salts would not
// make searching a stolen file for all five codes much dearer.
QByteArray saltFor(AccessRole role) {
    for (AccessRole other : AccessRoles()) {
        StoredHash stored;
        if (other != role && parseStored(storedValue(other), &stored))
            return stored.salt;
    }
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(salt.data()),
                                         reinterpret_cast<quint32 *>(salt.data() + salt.size()));
    return salt;
}

} // namespace

const QList<AccessRole> &AccessRoles() {
    static const QList<AccessRole> roles{AccessRole::Installer, AccessRole::Level2, AccessRole::Factory1,
                                         AccessRole::Factory2, AccessRole::Diagnostics};
    return roles;
}

QString AccessRoleKey(AccessRole role) {
    switch (role) {
    case AccessRole::Installer:
        return QStringLiteral("Installer");
    case AccessRole::Level2:
        return QStringLiteral("Level2");
    case AccessRole::Factory1:
        return QStringLiteral("Factory1");
    case AccessRole::Factory2:
        return QStringLiteral("Factory2");
    case AccessRole::Diagnostics:
        return QStringLiteral("Diagnostics");
    case AccessRole::None:
        break;
    }
    return {};
}

int LevelForRole(AccessRole role) {
    switch (role) {
    case AccessRole::None:
        return 0;
    case AccessRole::Installer:
        return 1;
    case AccessRole::Level2:
        return 2;
    case AccessRole::Factory1:
    case AccessRole::Factory2:
    case AccessRole::Diagnostics:
        return 3;
    }
    return 0;
}

QList<AccessRole> RolesWithAccessCode(int32_t code) {
    QList<AccessRole> matches;
    if (!validCode(code))
        return matches;
    // All values taken have the one count, so values that share a salt need
    // the same bytes and each salt is derived once: with the shared salt of
    // the program's own values that is one derivation. Values of earlier
    // versions, a salt each, are derived at once on threads of their own, as
    // the derivation is slow by design.
    struct Derivation {
        QByteArray salt;
        std::shared_future<QByteArray> key;
    };
    struct Pending {
        AccessRole role;
        QByteArray hash;
        size_t derivation;
    };
    std::vector<Derivation> derivations;
    std::vector<Pending> pending;
    for (AccessRole role : AccessRoles()) {
        StoredHash stored;
        if (!parseStored(storedValue(role), &stored))
            continue;
        size_t d = 0;
        while (d < derivations.size() && derivations[d].salt != stored.salt)
            ++d;
        if (d == derivations.size())
            derivations.push_back(
                {stored.salt, std::async(std::launch::async, derive, code, stored.salt, stored.iterations).share()});
        pending.push_back({role, stored.hash, d});
    }
    // Every role is checked even after a match, so the time taken does not
    // tell which role a code belongs to.
    for (const Pending &p : pending) {
        if (sameBytes(derivations[p.derivation].key.get(), p.hash))
            matches.append(p.role);
    }
    return matches;
}

AccessRole ResolveAccessCode(int32_t code) {
    const QList<AccessRole> matches = RolesWithAccessCode(code);
    return matches.isEmpty() ? AccessRole::None : matches.first();
}

bool ParseAccessCode(const QString &text, int32_t *code) {
    int32_t value = 0;
    if (!platform::ParseInt(text, &value) || !validCode(value))
        return false;
    *code = value;
    return true;
}

bool SetAccessCode(AccessRole role, const QString &code) {
    const QString key = AccessRoleKey(role);
    if (key.isEmpty())
        return false;
    auto settings = platform::OpenSettings();
    settings->beginGroup(kGroup);
    if (code.trimmed().isEmpty()) {
        settings->remove(key);
        settings->sync();
        return true;
    }
    int32_t value = 0;
    if (!ParseAccessCode(code, &value))
        return false;
    const QByteArray salt = saltFor(role);
    const QByteArray hash = derive(value, salt, g_iterations);
    if (hash.isEmpty())
        return false;
    settings->setValue(key, QStringLiteral("%1$%2$%3$%4")
                                .arg(kScheme)
                                .arg(g_iterations)
                                .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64())));
    settings->sync();
    return true;
}

bool HasAccessCode(AccessRole role) {
    StoredHash stored;
    return !AccessRoleKey(role).isEmpty() && parseStored(storedValue(role), &stored);
}

void SetAccessCodeIterations(int iterations) { g_iterations = iterations < 1 ? kAccessCodeIterations : iterations; }
