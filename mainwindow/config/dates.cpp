#include "mainwindow/config/dates.h"

QDate AddDaysToDate(int days, const QDate &base) { return base.addDays(days); }
