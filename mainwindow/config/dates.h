#pragma once
// Controller dates are days since 1 January 2000 (16 bits).
#include <QDate>

// The day from which controller dates count.
inline QDate ControllerDateBase() { return QDate(2000, 1, 1); }

// `base` plus `days` days; every caller passes ControllerDateBase().
QDate AddDaysToDate(int days, const QDate &base);
