#pragma once
// A measured value in five seven-segment digits with its unit, in a square
// mini-window that can be resized and shrunk to a one-line text field.
#include "dialogs/display/dispini.h"
#include "dialogs/display/displaylayout.h"
#include "dialogs/display/mywindow.h"

#include <QColor>
#include <QFont>
#include <functional>

class TDisplayer : public TMyWindow {
    Q_OBJECT
public:
    using SettingsCallback = std::function<void(TDisplayer *)>;

    explicit TDisplayer(QWidget *owner);
    TDisplayer(QWidget *owner, const TDispIni &ini, SettingsCallback settings);

    float Value() const { return m_value; }
    // Takes x times the factor, clamped to what five digits show; a value
    // that is not a number is ignored.
    void SetWert(float x);
    QString Einheit() const { return m_unit; }
    void SetUnit(const QString &text);
    QColor Farbe() const { return m_farbe; }
    void SetColor(const QColor &colour);
    int Komma() const { return m_komma; }
    void SetKomma(int komma);
    bool Icon() const { return m_icon; }
    void SetIcon(bool icon);
    float Factor() const { return m_factor; }

    void SetConfig(const TDispIni &ini);
    void GetConfig(TDispIni &ini) const;

    // Restores the shrunk window, or shows, focuses and raises it.
    void Activate();
    // Scales position, size, the kept normal and shrunk sizes and the
    // shrunk field's font, each rounded to the nearest whole pixel.
    void MoveAndResize(double fx, double fy);

    void Paint(QPainter &canvas) override;
    void FillButton(QPainter &canvas, int index, bool pressed) override;
    void DoXButton(int index) override;
    // Toggles between the window and the shrunk field.
    void Iconify() override;

    const display::DisplayLayout &Layout() const { return m_layout; }
    QSize NormalSize() const { return m_normalSize; }
    QFont UnitFont() const { return m_unitFont; }
    QFont ShrunkFont() const { return m_shrunkFont; }
    // The hint at a point of the window: a button's, the title while shrunk,
    // none elsewhere.
    QString HintAt(QPoint pos) const;

protected:
    bool event(QEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void Relayout() override;

private:
    void SizeIt();
    void setShrunk(bool shrunk);
    void paintShrunk(QPainter &canvas);
    void paintValue(QPainter &canvas);

    float m_value = 0.0f;
    float m_factor = 1.0f;
    QString m_unit;
    QColor m_farbe{255, 0, 0};
    int m_komma = 1;
    bool m_icon = false;
    QSize m_normalSize{120, 120};
    QSize m_shrunkSize = display::kShrunkSize;
    int m_shrunkFontPx = display::kShrunkFontPx;
    display::DisplayLayout m_layout;
    QFont m_unitFont;
    QFont m_shrunkFont;
    SettingsCallback m_settings;
};
