/*
 * Lists the roles explicitly; a value outside the enumerators passes the switch and is refused.
 */
#include "dialogs/plantaccess.h"

bool PlantDataAllowed(AccessRole role) {
    switch (role) {
    case AccessRole::Installer:
    case AccessRole::Level2:
    case AccessRole::Factory1:
    case AccessRole::Factory2: return true;
    case AccessRole::None:
    case AccessRole::Diagnostics: return false;
    }
    return false;
}
