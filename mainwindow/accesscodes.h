#pragma once
// The five access codes, by role. They are settings of the program, never
// built into it, and stored only as salted, slow hashes (PBKDF2): the clear
// code is neither stored nor logged. With no codes set up every code gives
// level 0.
#include <QString>
#include <cstdint>

enum class AccessRole { None, Installer, Level2, Factory1, Factory2, Diagnostics };

// The user level of a role: none 0, installer 1, level-2 2, the others 3.
int LevelForRole(AccessRole role);

// The role of a typed code (0 and unknown codes: None). Resolved once at start.
AccessRole ResolveAccessCode(int32_t code);

// Stores the hash of `code` for `role` (replacing the one before); an empty
// code removes the role's code. The code is hashed by its number, so that
// "0815" and "815" are one code. Returns false for a code that is not a
// number from 1 to 9999 (the setup tool reports it).
bool SetAccessCode(AccessRole role, const QString &code);
bool HasAccessCode(AccessRole role);
