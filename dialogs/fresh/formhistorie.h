#pragma once
// "KelvoFrescado Historie": the history the fresh-water station keeps,
// shown from its image. What this run has not read (or the image not
// complete) is read from the controller first.
#include "mainwindow/config/settingsimage.h"
#include "ui_formhistorie.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

struct SharedState;

class TForm_Historie : public QDialog, public Ui::TForm_Historie {
    Q_OBJECT
public:
    // Reads `count` bytes at `position` of the image from the controller;
    // false when it failed (its message shown).
    using BlockRead = std::function<bool(uint16_t position, uint8_t count)>;

    explicit TForm_Historie(QWidget *parent = nullptr);
    ~TForm_Historie() override;

    void SetShared(const SharedState &state) { m_state = &state; }
    void SetImage(SettingsView image) { m_image = image; }
    // The fresh-water transfer dialog's job 2 unless given.
    void SetBlockRead(BlockRead read) { m_read = std::move(read); }

    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool readHistory();
    void showTexts();
    std::array<QLabel *, 7> labels() const;

    const SharedState *m_state = nullptr;
    SettingsView m_image{std::span<uint8_t>(), ByteOrder::Big};
    BlockRead m_read;
    bool m_filled = false;
};

extern TForm_Historie *Form_Historie;
