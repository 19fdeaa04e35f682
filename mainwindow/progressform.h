#pragma once
// The bare progress window shown while the logger's records are downloaded.
// The caller sets the bar and the label, and shows and closes the window.
#include "ui_progressform.h"

#include <QDialog>
#include <cstdint>

// The controls (Panel1, the bar PB, the label LP) are the members of its
// layout class.
class TProgressForm : public QDialog, public Ui::TProgressForm {
    Q_OBJECT
public:
    explicit TProgressForm(QWidget *parent = nullptr);
    ~TProgressForm() override;

    static constexpr int kRange = 1000;
    // The bar's position after `done` of `total` items: the bar always spans
    // 0..1000 whatever the number of items (0 while there is nothing to do).
    static int Position(int64_t done, int64_t total);

protected:
    void changeEvent(QEvent *event) override;

};

extern TProgressForm *ProgressForm;
