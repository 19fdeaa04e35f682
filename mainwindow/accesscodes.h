#pragma once
// The five access codes, by role. They are settings of the program, never
// built into it, and stored only as salted, slow hashes (PBKDF2): the clear
// code is neither stored nor logged. With no codes set up every code gives
// level 0.
//
// Stored form, one settings value per role in the group "AccessCodes":
// "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>", a 16-byte salt
// and a 32-byte hash. The roles' values share one random salt, made when the
// first of them is set up. A value is taken only with the count the program
// writes (kAccessCodeIterations); any other value counts as not set up. A
// later version that raises the count must list the old one as accepted.
#include <QList>
#include <QString>
#include <cstdint>

enum class AccessRole { None, Installer, Level2, Factory1, Factory2, Diagnostics };

// The five roles that have a code, in the order in which a code is resolved.
const QList<AccessRole> &AccessRoles();
// The role's settings value name ("Installer", "Level2", "Factory1",
// "Factory2", "Diagnostics"); empty for None.
QString AccessRoleKey(AccessRole role);

// The user level of a role: none 0, installer 1, level-2 2, the others 3.
int LevelForRole(AccessRole role);

// The role of a typed code (0 and unknown codes: None). Resolved once at start.
AccessRole ResolveAccessCode(int32_t code);

// Every role whose stored code is `code`, in role order (the setup tool's
// check that no two roles share a code).
QList<AccessRole> RolesWithAccessCode(int32_t code);

// A code as the user types it: a whole number from 1 to 9999 (leading zeros
// allowed, so "0815" is 815). False for anything else.
bool ParseAccessCode(const QString &text, int32_t *code);

// Stores the hash of `code` for `role` (replacing the one before) with the
// salt of the other roles' values, or a new one when none has a value; an empty
// code removes the role's code. The code is hashed by its number, so that
// "0815" and "815" are one code. Returns false for a code that is not a
// number from 1 to 9999 (the setup tool reports it).
bool SetAccessCode(AccessRole role, const QString &code);
// True when the role's stored value is one the program takes.
bool HasAccessCode(AccessRole role);

// PBKDF2 iterations of stored codes: the count new codes get and the only one
// accepted. The default is slow on purpose; tests lower it to keep many round
// trips cheap.
constexpr int kAccessCodeIterations = 200000;
void SetAccessCodeIterations(int iterations);
