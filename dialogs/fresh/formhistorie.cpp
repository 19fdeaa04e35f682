#include "dialogs/fresh/formhistorie.h"

#include "dialogs/fresh/freshfields.h"
#include "link/exchange/kommfrischform.h"
#include "mainwindow/sharedstate.h"

#include <QEvent>
#include <QShowEvent>

TForm_Historie *Form_Historie = nullptr;

TForm_Historie::TForm_Historie(QWidget *parent) : QDialog(parent) {
    setupUi(this);
    Form_Historie = this;
    connect(BitBtn1, &QAbstractButton::clicked, this, [this] { done(2); });
}

TForm_Historie::~TForm_Historie() {
    if (Form_Historie == this)
        Form_Historie = nullptr;
}

bool TForm_Historie::readHistory() {
    bool ok = false;
    if (m_read)
        ok = m_read(fresh::kHistoryAt, fresh::kHistoryCount);
    else if (KommFrischForm)
        ok = KommFrischForm->ReadBlock(uint16_t(fresh::kHistoryAt), uint8_t(fresh::kHistoryCount));
    if (ok)
        m_image.record(fresh::kHistoryAt, fresh::kHistoryCount);
    return ok;
}

void TForm_Historie::FormShow() {
    // A complete image may still lack the history: a file does not carry it.
    const bool valid = m_state && m_state->FwrDataValid;
    if ((!valid || fresh::HistoryUnread(m_image)) && !readHistory())
        return;
    showTexts();
}

std::array<QLabel *, 7> TForm_Historie::labels() const { return {Label1, Label2, Label3, Label4, Label5, Label6, Label7}; }

void TForm_Historie::showTexts() {
    m_filled = true;
    const std::array<QString, 7> texts = fresh::HistoryTexts(m_image);
    for (size_t i = 0; i < texts.size(); ++i)
        labels()[i]->setText(texts[i]);
}

void TForm_Historie::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm_Historie::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        // The layout's texts would stand in for the values shown.
        std::array<QString, 7> texts;
        for (size_t i = 0; i < texts.size(); ++i)
            texts[i] = labels()[i]->text();
        retranslateUi(this);
        if (m_filled)
            for (size_t i = 0; i < texts.size(); ++i)
                labels()[i]->setText(texts[i]);
    }
    QDialog::changeEvent(event);
}
