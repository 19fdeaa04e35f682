#include "link/catalogue.h"

#include <QCoreApplication>

QString LoadText(catalogue::Name name) {
    const auto &row = catalogue::kRows[name.index()];
    return QCoreApplication::translate("Catalogue", row.text.german, row.text.name);
}
