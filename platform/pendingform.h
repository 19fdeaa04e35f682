#pragma once
// A form of the program that exists from the start but whose content is still
// to come: a dialog of its own class that sets its single global instance, so
// that the program entry creates every form in its order and tables that name
// their controls can find them. A form that gets its content moves out of
// its subsystem's pendingforms.h into files of its own.
#include <QDialog>

#define MV_PENDING_FORM(Class, Instance)                                                                    \
    class Class : public QDialog {                                                                          \
    public:                                                                                                 \
        explicit Class(QWidget *parent = nullptr) : QDialog(parent) {                                       \
            setObjectName(QStringLiteral(#Class));                                                          \
            Instance = this;                                                                                \
        }                                                                                                   \
    };
