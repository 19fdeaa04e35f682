#pragma once
// A monitor window as its tests drive it: a form of its own with recorded
// interface commands, telegrams fed to it, and its controls checked against
// expectations written "Lbl_X|text" (the label's text), "CB_X|1" (the box
// checked) or "!Lbl_X|1" (the control hidden).
#include "dialogs/monitors/comforttexts.h"
#include "dialogs/monitors/solartexts.h"
#include "support/bytes.h"
#include "support/recordedcommands.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QStringList>
#include <QTranslator>
#include <QtTest>
#include <memory>

// The text of a label or button by name, "<none>" without it.
inline QString ControlText(const QWidget *form, const QString &name) {
    QWidget *w = form->findChild<QWidget *>(name);
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    return w ? qobject_cast<QAbstractButton *>(w)->text() : QStringLiteral("<none>");
}

inline void CheckControls(const QWidget *form, const QStringList &expected) {
    for (const QString &e : expected) {
        const int bar = e.indexOf(QLatin1Char('|'));
        const QString name = e.left(bar);
        const QString want = e.mid(bar + 1);
        QString got;
        if (name.startsWith(QLatin1Char('!'))) {
            QWidget *c = form->findChild<QWidget *>(name.mid(1));
            QVERIFY2(c, qPrintable(name));
            got = QString::number(c->isHidden());
        } else if (name.startsWith(QLatin1String("CB_"))) {
            auto *c = form->findChild<QCheckBox *>(name);
            QVERIFY2(c, qPrintable(name));
            got = QString::number(c->isChecked());
        } else {
            got = ControlText(form, name);
        }
        QVERIFY2(got == want, qPrintable(name + QStringLiteral(": got \"") + got + QStringLiteral("\", want \"") + want +
                                       QLatin1Char('"')));
    }
}

template <class Form> struct LiveWindow {
    RecordedCommands commands;
    std::unique_ptr<Form> form = std::make_unique<Form>();
    LiveWindow() { form->SetInterfaceCommands(&commands); }
    void feed(const QByteArray &t) const { form->OnLiveValues(testbytes::Data(t), int(t.size())); }
    // Shown, the telegrams fed in order, checked, closed.
    void showFedChecked(const QList<QByteArray> &telegrams, const QStringList &expected) const {
        form->show();
        for (const QByteArray &t : telegrams)
            feed(t);
        check(expected);
        form->close();
    }
    QString text(const QString &name) const { return ControlText(form.get(), name); }
    // Every label's text and box's state, to see that a telegram changed nothing.
    QStringList labels() const {
        QStringList out;
        for (QLabel *l : form->template findChildren<QLabel *>())
            out << l->objectName() + QLatin1Char('|') + l->text();
        for (QCheckBox *c : form->template findChildren<QCheckBox *>())
            out << c->objectName() + QLatin1Char('|') + QString::number(c->isChecked());
        return out;
    }
    void check(const QStringList &expected) const { CheckControls(form.get(), expected); }
};

// English while it lives: the language file, the layouts retranslated and
// the monitors' text tables reloaded; German again after it.
class EnglishTexts {
public:
    EnglishTexts() {
        QVERIFY(m_english.load(QStringLiteral(MV_BUILD_DIR "/morvantek_en.qm")));
        QCoreApplication::installTranslator(&m_english);
        reload();
    }
    ~EnglishTexts() {
        QCoreApplication::removeTranslator(&m_english);
        reload();
    }
    EnglishTexts(const EnglishTexts &) = delete;
    EnglishTexts &operator=(const EnglishTexts &) = delete;
    QString catalogue(const char *german, const char *name) const {
        return m_english.translate("Catalogue", german, name);
    }

private:
    static void reload() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        ComfortTables().LoadTexts();
        SolarTables().LoadTexts();
    }
    QTranslator m_english;
};
