/*
 * Shows a scaled, clamped value as seven-segment digits in a square window, or as one line of text
 * while shrunk. SetWert stores the value already multiplied by the factor, and painting turns it
 * into cells or text with the current decimals. SizeIt derives title, fonts and button places from
 * the height. The flag m_icon selects the mode for layout, painting and hints, so setShrunk sets
 * it before anything that lays out again.
 */
#include "dialogs/display/displayer.h"

#include "dialogs/display/displayvalue.h"
#include "link/catalogue.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>

using namespace display;

namespace {

constexpr int kDisplayerStyle = kStyleSquare | kStyleSizeable;
const QColor kSegmentOff(96, 96, 96);
const QColor kDarkGrey(128, 128, 128);
const QColor kSilver(192, 192, 192);
const QColor kShadow(64, 64, 64);

QFont PixelFont(const QString &family, QFont::StyleHint hint, int px) {
    QFont font(family);
    font.setStyleHint(hint);
    font.setPixelSize(std::max(1, px));
    return font;
}

QFont TitleFont(int px) { return PixelFont(QStringLiteral("Arial"), QFont::SansSerif, px); }
QFont UnitFontOf(int px) { return PixelFont(QStringLiteral("Courier"), QFont::TypeWriter, px); }

// Rounds a half upwards for negative positions too: -2.5 becomes -2 and 2.5 becomes 3.
int Scaled(int v, double f) { return int(std::floor(v * f + 0.5)); }

} // namespace

TDisplayer::TDisplayer(QWidget *owner) : TMyWindow(owner, kDisplayerStyle), m_unit(QStringLiteral("°C ")) {
    // The limits come first, since SizeIt clamps the side to them. The base constructor runs only
    // its own Relayout, as virtual calls do not reach a derived class during construction, hence
    // the SizeIt here.
    m_limits = {QSize(80, 80), QSize(400, 400)};
    m_shrunkFont = TitleFont(m_shrunkFontPx);
    resize(120, 120);
    SizeIt();
}

TDisplayer::TDisplayer(QWidget *owner, const TDispIni &ini, SettingsCallback settings)
    : TDisplayer(owner) {
    m_settings = std::move(settings);
    SetConfig(ini);
}

void TDisplayer::SetWert(float x) {
    const float v = x * m_factor;
    // A NaN passes every comparison of the clamp; infinities become the limits.
    if (std::isnan(v))
        return;
    // With one decimal 12000 becomes 9999.9. The comparison below uses the clamped value, so
    // further readings beyond the limit cause no repaint.
    const float clamped = ClampValue(v, m_komma);
    if (clamped == m_value)
        return;
    m_value = clamped;
    if (isVisible())
        repaint();
}

void TDisplayer::SetUnit(const QString &text) {
    m_unit = text.left(TDispIni::kUnitLength);
    update();
}

void TDisplayer::SetColor(const QColor &colour) {
    m_farbe = colour;
    update();
}

void TDisplayer::SetKomma(int komma) {
    // The held value keeps its earlier clamp; CellsOf clamps again for the digits. 5000 held under
    // one decimal shows as 999.99 under two.
    m_komma = ClampKomma(komma);
    update();
}

void TDisplayer::SetIcon(bool icon) {
    if (icon != m_icon)
        Iconify();
}

void TDisplayer::SetConfig(const TDispIni &ini) {
    // The geometry below belongs to the normal window, so a shrunk one is restored first.
    // Shrinking comes last, when setShrunk can keep the new size as the normal one.
    setShrunk(false);
    setWindowTitle(ini.title.left(TDispIni::kTitleLength));
    if (ini.colour.isValid())
        m_farbe = ini.colour;
    m_komma = ClampKomma(ini.decimals);
    m_factor = ini.factor;
    m_unit = ini.unit.left(TDispIni::kUnitLength);
    setGeometry(ini.left, ini.top, ini.size, ini.size);
    // Qt holds back a hidden widget's resize event until it is shown, so the layout is brought up
    // to date directly. A size of 60 also grows to the minimum of 80 here.
    SizeIt();
    setVisible(ini.visible);
    setShrunk(ini.shrunk);
    update();
}

void TDisplayer::GetConfig(TDispIni &ini) const {
    ini.title = windowTitle().left(TDispIni::kTitleLength);
    ini.left = x();
    ini.top = y();
    ini.size = m_icon ? m_normalSize.width() : width();
    ini.shrunk = m_icon;
    // Asked relative to the parent, so a display under a hidden parent still counts as visible
    // unless it was hidden itself.
    ini.visible = parentWidget() ? isVisibleTo(parentWidget()) : isVisible();
    ini.unit = m_unit.left(TDispIni::kUnitLength);
    ini.decimals = m_komma;
    ini.factor = m_factor;
    ini.colour = m_farbe;
}

void TDisplayer::Activate() {
    if (m_icon) {
        Iconify();
        return;
    }
    show();
    setFocus();
    raise();
}

void TDisplayer::MoveAndResize(double fx, double fy) {
    // The kept sizes scale with the current one, so a later change of mode fits the new scale.
    // With factors 1.5 across and 1.25 down, a 120 x 120 window becomes 180 x 150, which SizeIt
    // squares to 180.
    m_normalSize = QSize(Scaled(m_normalSize.width(), fx), Scaled(m_normalSize.height(), fy));
    m_shrunkSize = QSize(Scaled(m_shrunkSize.width(), fx), Scaled(m_shrunkSize.height(), fy));
    m_shrunkFontPx = Scaled(m_shrunkFontPx, fy);
    m_shrunkFont = TitleFont(m_shrunkFontPx);
    setGeometry(Scaled(x(), fx), Scaled(y(), fy), Scaled(width(), fx), Scaled(height(), fy));
    SizeIt();
    update();
}

void TDisplayer::Relayout() { SizeIt(); }

void TDisplayer::SizeIt() {
    if (m_icon) {
        // The field has neither title nor buttons.
        m_buttons = {};
        m_title = QRect();
        return;
    }
    const int side = SquareSide(size(), m_limits.minimum.width(), m_limits.maximum.width());
    // On a visible window resize() comes back here through resizeEvent and Relayout. The size is
    // square by then, so that inner call does not resize again.
    if (size() != QSize(side, side))
        resize(side, side);
    m_layout = LayoutFor(height());
    m_title = m_layout.title;
    m_titleFont = TitleFont(m_layout.titleFontPx);
    m_unitFont = UnitFontOf(m_layout.unitFontPx);
    m_buttons = {};
    for (size_t i = 0; i < m_layout.buttons.size(); ++i)
        m_buttons[i] = m_layout.buttons[i];
}

void TDisplayer::setShrunk(bool shrunk) {
    if (shrunk == m_icon)
        return;
    if (shrunk) {
        m_normalSize = size();
        // Set before SetStyle, whose Relayout ends in SizeIt: with the flag still false, the 93 x
        // 24 field would be squared to 93 x 93.
        m_icon = true;
        SetStyle(kStyleNoTitle);
        resize(m_shrunkSize);
    } else {
        m_icon = false;
        SetStyle(kDisplayerStyle);
        resize(m_normalSize.height(), m_normalSize.height());
        SizeIt();
    }
    update();
}

void TDisplayer::Iconify() {
    setShrunk(!m_icon);
    if (!m_icon) {
        setFocus();
        raise();
    }
}

void TDisplayer::DoXButton(int index) {
    // Calling an empty std::function throws. The constructor without settings leaves it empty, and
    // the button then does nothing.
    if (index == 3 && m_settings)
        m_settings(this);
}

void TDisplayer::FillButton(QPainter &canvas, int index, bool) {
    if (index == 3)
        DrawButtonImage(canvas, 3, m_buttons[3]);
}

QString TDisplayer::HintAt(QPoint pos) const {
    if (m_icon)
        return windowTitle();
    switch (ButtonAt(m_buttons, pos)) {
    case 0:
        return LoadText("_SAnzeigeSchliessen");
    case 1:
        return LoadText("_SAnzeigeVerkleinern");
    case 2:
        return LoadText("_SAnzeigeVerschieben");
    case 3:
        return LoadText("_SEinstellungen");
    default:
        return {};
    }
}

bool TDisplayer::event(QEvent *e) {
    if (e->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(e);
        const QString hint = HintAt(help->pos());
        // An empty hint also removes the text of a button the mouse has just left.
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, this);
        return true;
    }
    return TMyWindow::event(e);
}

void TDisplayer::mouseDoubleClickEvent(QMouseEvent *e) {
    // QWidget would treat a double click as another press. Toggling instead keeps the second press
    // from starting a move or pressing a button.
    if (e->button() == Qt::LeftButton)
        Iconify();
}

void TDisplayer::Paint(QPainter &canvas) {
    if (m_icon) {
        paintShrunk(canvas);
        return;
    }
    // The base paints background, frame, title and buttons first; the display's own parts go on
    // top.
    TMyWindow::Paint(canvas);
    const DisplayLayout &l = m_layout;
    canvas.setFont(m_unitFont);
    const QFontMetrics metrics(m_unitFont);
    const int w = metrics.horizontalAdvance(m_unit);
    const QRect unitBox(l.unitAt.x() - w / 2, l.unitAt.y(), w, metrics.height());
    canvas.fillRect(unitBox, kSilver);
    canvas.setPen(Qt::black);
    canvas.drawText(unitBox, Qt::AlignCenter, m_unit);

    canvas.setPen(kDarkGrey);
    canvas.drawLine(3, l.grooveY, width() - 3, l.grooveY);
    canvas.setPen(Qt::white);
    canvas.drawLine(3, l.grooveY + 1, width() - 3, l.grooveY + 1);

    // The box has the colour of an unlit segment, so unlit segments vanish into it.
    canvas.fillRect(l.display, kSegmentOff);
    Frame3D(canvas, l.display, kDarkGrey, Qt::white, 1);
    paintValue(canvas);
}

void TDisplayer::paintValue(QPainter &canvas) {
    const double u = m_layout.u;
    const ValueCells cells = CellsOf(m_value, m_komma);
    for (int pos = 0; pos < kDigits; ++pos) {
        // Bit n of the code lights shape n of DigitAt, so both must keep the same order. A minus
        // has code 64, bit 6, and lights just the middle bar.
        const uint8_t code = SegmentCode(cells.cells[size_t(pos)]);
        const DigitShape digit = DigitAt(u, pos);
        for (int seg = 0; seg < kSegmentCount; ++seg) {
            const QColor colour = (code & (1 << seg)) ? m_farbe : kSegmentOff;
            canvas.setPen(colour);
            canvas.setBrush(colour);
            canvas.drawPolygon(digit[size_t(seg)].data(), int(digit[size_t(seg)].size()));
        }
    }
    // 21.5 with one decimal fills the last three cells with 2, 1 and 5 and gives position 4, so
    // the point stands left of the 5.
    if (cells.pointBefore >= 0)
        canvas.fillRect(DecimalPointAt(u, cells.pointBefore), m_farbe);
}

void TDisplayer::paintShrunk(QPainter &canvas) {
    const QRect all = rect();
    canvas.setPen(Focused() ? Qt::blue : Qt::black);
    canvas.setBrush(Qt::NoBrush);
    // drawRect's outline reaches one pixel past the given width and height, so both are reduced to
    // stay inside the widget.
    canvas.drawRect(all.adjusted(0, 0, -1, -1));
    const QRect field = all.adjusted(1, 1, -1, -1);
    canvas.fillRect(field, kDarkGrey);
    Frame3D(canvas, field, kShadow, Qt::white, 1);
    canvas.setPen(Qt::white);
    canvas.setFont(m_shrunkFont);
    canvas.drawText(QRect(kShrunkTextAt, all.bottomRight()), Qt::AlignLeft | Qt::AlignTop,
                    ShrunkText(m_value, m_komma, m_unit));
}
