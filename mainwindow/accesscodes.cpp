#include "mainwindow/accesscodes.h"

#include "platform/numbers.h"
#include "platform/settings.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>
#include <future>
#include <vector>

namespace {

const QString kGroup = QStringLiteral("AccessCodes");
const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// A value whose count was raised beyond this by hand would stall the start
// for minutes; it is taken as damaged instead.
constexpr int kMaxIterations = 5000000;

int g_iterations = kAccessCodeIterations;

QByteArray derive(int32_t code, const QByteArray &salt, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, QString::number(code).toLatin1(), salt,
                                              iterations, kHashBytes);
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

bool parseStored(const QString &value, StoredHash *out) {
    const QStringList parts = value.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != kScheme)
        return false;
    int32_t iterations = 0;
    if (!platform::ParseInt(parts[1], &iterations) || iterations < 1 || iterations > kMaxIterations)
        return false;
    StoredHash h;
    h.iterations = iterations;
    if (!decodeBase64(parts[2], &h.salt) || h.salt.isEmpty() || !decodeBase64(parts[3], &h.hash) ||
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
    // Read all values first, then derive every role's hash at once: the
    // derivation is slow by design, and five of them one after the other
    // would hold up the start by seconds.
    struct Pending {
        AccessRole role;
        StoredHash stored;
        std::future<QByteArray> derived;
    };
    std::vector<Pending> pending;
    for (AccessRole role : AccessRoles()) {
        StoredHash stored;
        if (!parseStored(storedValue(role), &stored))
            continue;
        Pending p{role, stored, {}};
        p.derived = std::async(std::launch::async, derive, code, stored.salt, stored.iterations);
        pending.push_back(std::move(p));
    }
    // Every role is checked even after a match, so the time taken does not
    // tell which role a code belongs to.
    for (Pending &p : pending) {
        if (sameBytes(p.derived.get(), p.stored.hash))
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
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(salt.data()),
                                         reinterpret_cast<quint32 *>(salt.data() + salt.size()));
    const QByteArray hash = derive(value, salt, g_iterations);
    settings->setValue(key, QStringLiteral("%1$%2$%3$%4")
                                .arg(kScheme)
                                .arg(g_iterations)
                                .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64())));
    settings->sync();
    return true;
}

bool HasAccessCode(AccessRole role) {
    const QString key = AccessRoleKey(role);
    return !key.isEmpty() && !storedValue(role).isEmpty();
}

void SetAccessCodeIterations(int iterations) { g_iterations = iterations < 1 ? kAccessCodeIterations : iterations; }
