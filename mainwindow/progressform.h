#pragma once
// The bare progress window shown while the logger's records are downloaded.
// The caller sets the bar and the label, and shows and closes the window.
#include <QDialog>
#include <cstdint>
#include <memory>

class QFrame;
class QLabel;
class QProgressBar;
namespace Ui {
class TProgressForm;
}

class TProgressForm : public QDialog {
    Q_OBJECT
public:
    explicit TProgressForm(QWidget *parent = nullptr);
    ~TProgressForm() override;

    static constexpr int kRange = 1000;
    // The bar's position after `done` of `total` items: the bar always spans
    // 0..1000 whatever the number of items (0 while there is nothing to do).
    static int Position(int64_t done, int64_t total);

    // Controls.
    QFrame *Panel1 = nullptr;
    QProgressBar *PB = nullptr;
    QLabel *LP = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TProgressForm> m_ui;
};

extern TProgressForm *ProgressForm;
