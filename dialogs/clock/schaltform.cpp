#include "dialogs/clock/schaltform.h"

#include "link/catalogue.h"
#include "mainwindow/frageform.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QShowEvent>
#include <QSignalBlocker>
#include <algorithm>

TSchaltForm *SchaltForm = nullptr;

namespace {

constexpr int kGridRows = 1 + kClockDays;        // the caption row and the days
constexpr int kGridColumns = 1 + 2 * kClockPoints; // the day names and time/level pairs

constexpr catalogue::Name kDayNames[kClockDays] = {"_SMontag",  "_SDienstag", "_SMittwoch", "_SDonnerstag",
                                                   "_SFreitag", "_SSamstag",  "_SSonntag"};

bool isTimeColumn(int column) { return column % 2 == 1; }
int pointOf(int column) { return (column - 1) / 2; }

} // namespace

TSchaltForm::TSchaltForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setupUi(this);
    m_scale = logicalDpiX() / 96.0;

    // The caption row and the day column are fixed: they can be neither
    // selected nor become the current cell.
    const QBrush fixed = palette().brush(QPalette::Button);
    for (int r = 0; r < kGridRows; ++r)
        for (int c = 0; c < kGridColumns; ++c) {
            auto *item = new QTableWidgetItem;
            if (r == 0 || c == 0) {
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(fixed);
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                item->setTextAlignment(Qt::AlignCenter);
            }
            SG_Prog->setItem(r, c, item);
        }

    for (int i = 0; i < ClockEditor::kTimeItems; ++i)
        CB_Zeit->addItem(ClockEditor::TimeText(i));

    connect(SG_Prog, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { SG_ProgSelectCell(column, row); });
    // `activated` only: selecting a cell sets the boxes' items in code, and a
    // handler on every index change would then store what the user never
    // chose (a kind-2 level 2 shown as "Gesperrt" would become 3).
    connect(CB_Zeit, &QComboBox::activated, this, &TSchaltForm::CB_ZeitChange);
    connect(CB_Niveau, &QComboBox::activated, this, &TSchaltForm::CB_NiveauChange);
    connect(CB_Zeit->lineEdit(), &QLineEdit::editingFinished, this, &TSchaltForm::takeTypedTime);
    QToolButton *copyButtons[] = {SpeedButton1, SpeedButton2, SpeedButton3,
                                  SpeedButton4, SpeedButton5, SpeedButton6};
    for (int k = 0; k < 6; ++k)
        connect(copyButtons[k], &QToolButton::clicked, this, [this, k] { SpeedButtonClick(k + 1); });
    connect(Btn_Standard, &QPushButton::clicked, this, &TSchaltForm::Btn_StandardClick);
    connect(Btn_Close, &QPushButton::clicked, this, &TSchaltForm::Btn_CloseClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TSchaltForm::reject);

    // Key preview: Enter is the form's before the grid or a box sees it.
    SG_Prog->installEventFilter(this);
    CB_Zeit->installEventFilter(this);
    CB_Zeit->lineEdit()->installEventFilter(this);
    CB_Niveau->installEventFilter(this);

    LoadTexts();
    SchaltForm = this;
}

TSchaltForm::~TSchaltForm() {
    if (SchaltForm == this)
        SchaltForm = nullptr;
}

void TSchaltForm::LoadTexts() {
    const double s = m_scale;
    for (int d = 0; d < kClockDays; ++d) {
        SG_Prog->item(d + 1, 0)->setText(LoadText(kDayNames[d]));
        SG_Prog->setRowHeight(d + 1, int(20 * s));
    }
    SG_Prog->setRowHeight(0, int(22 * s));
    SG_Prog->setColumnWidth(0, int(60 * s));
    for (int p = 0; p < kClockPoints; ++p) {
        SG_Prog->item(0, 2 * p + 1)->setText(LoadText("_SZeit"));
        SG_Prog->setColumnWidth(2 * p + 1, int(30 * s));
        SG_Prog->item(0, 2 * p + 2)->setText(LoadText("_SNiv"));
        SG_Prog->setColumnWidth(2 * p + 2, int(25 * s));
    }

    fitGridFont();

    // No scroll bars: the grid is as large as its cells, the form as large
    // as the grid with the copy buttons beside it and the buttons below.
    int width = 2 * SG_Prog->frameWidth(), height = 2 * SG_Prog->frameWidth();
    for (int c = 0; c < kGridColumns; ++c)
        width += SG_Prog->columnWidth(c);
    for (int r = 0; r < kGridRows; ++r)
        height += SG_Prog->rowHeight(r);
    const int margin = int(8 * s);
    SG_Prog->setGeometry(margin, margin, width, height);
    placeSpeedButtons();
    const int buttonTop = SG_Prog->geometry().bottom() + margin;
    const int buttonWidth = std::max({Btn_Standard->sizeHint().width(), Btn_Close->sizeHint().width(),
                                      BitBtn1->sizeHint().width(), int(90 * s)});
    const int buttonHeight = std::max(Btn_Close->sizeHint().height(), int(25 * s));
    const int right = SpeedButton1->geometry().right();
    BitBtn1->setGeometry(right - buttonWidth + 1, buttonTop, buttonWidth, buttonHeight);
    Btn_Close->setGeometry(BitBtn1->x() - margin - buttonWidth, buttonTop, buttonWidth, buttonHeight);
    Btn_Standard->setGeometry(margin, buttonTop, buttonWidth, buttonHeight);
    setFixedSize(right + 1 + margin, buttonTop + buttonHeight + margin);
}

void TSchaltForm::fitGridFont() {
    // The cells are as narrow as the controllers' documentation draws them
    // (30 pixels for "hh:mm" at 96 dpi); a desktop font larger than the one
    // they were drawn for would elide every time to "0...". The grid takes
    // the largest size at which a time, a column caption and every day name
    // fit their cells.
    QStringList dayNames;
    for (int d = 0; d < kClockDays; ++d)
        dayNames << SG_Prog->item(d + 1, 0)->text();
    const struct {
        QStringList texts;
        int column;
    } fits[] = {{{QStringLiteral("00:00"), SG_Prog->item(0, 1)->text()}, 1},
                {{SG_Prog->item(0, 2)->text(), QStringLiteral(" W ")}, 2},
                {dayNames, 0}};
    const auto fitsAll = [&](const QFont &font) {
        const QFontMetrics metrics(font);
        for (const auto &f : fits)
            for (const QString &t : f.texts)
                if (metrics.horizontalAdvance(t) > SG_Prog->columnWidth(f.column) - 4)
                    return false;
        return true;
    };
    QFont font = this->font();
    const qreal smallest = 6;
    while (!fitsAll(font) && font.pointSizeF() > smallest)
        font.setPointSizeF(std::max(smallest, font.pointSizeF() - 0.5));
    SG_Prog->setFont(font);
    // The boxes open over single cells: the same size keeps them small.
    CB_Zeit->setFont(font);
    CB_Niveau->setFont(font);
}

void TSchaltForm::placeSpeedButtons() {
    // One between each pair of neighbouring day rows, beside the grid.
    QToolButton *copyButtons[] = {SpeedButton1, SpeedButton2, SpeedButton3,
                                  SpeedButton4, SpeedButton5, SpeedButton6};
    const int w = int(20 * m_scale), h = int(16 * m_scale);
    const int left = SG_Prog->geometry().right() + 1 + int(4 * m_scale);
    int boundary = SG_Prog->y() + SG_Prog->frameWidth() + SG_Prog->rowHeight(0);
    for (int k = 0; k < 6; ++k) {
        boundary += SG_Prog->rowHeight(k + 1);
        copyButtons[k]->setGeometry(left, boundary - h / 2, w, h);
    }
}

int TSchaltForm::Edit(const QString &caption, uint8_t *program, const uint8_t *defaults, int kind) {
    setWindowTitle(caption);
    if (!program)
        return kCancel;
    m_program = program;
    m_editor.Begin(program, defaults, kind);
    CB_Niveau->clear();
    CB_Niveau->addItems(m_editor.LevelItems());
    ShowProgram();
    CB_Zeit->hide();
    CB_Niveau->hide();
    const int result = exec();
    m_program = nullptr;
    return result;
}

void TSchaltForm::ShowProgram() {
    for (int d = 0; d < kClockDays; ++d)
        for (int p = 0; p < kClockPoints; ++p)
            showPoint(d, p);
}

void TSchaltForm::showPoint(int day, int point) {
    SG_Prog->item(day + 1, 2 * point + 1)->setText(m_editor.TimeCell(day, point));
    SG_Prog->item(day + 1, 2 * point + 2)->setText(m_editor.LevelCell(day, point));
}

void TSchaltForm::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TSchaltForm::FormShow() {
    // The time box opens over Monday's first time.
    SG_Prog->setFocus();
    {
        const QSignalBlocker blocker(SG_Prog);
        SG_Prog->setCurrentCell(1, 1);
    }
    SG_ProgSelectCell(1, 1);
}

void TSchaltForm::SG_ProgSelectCell(int column, int row) {
    if (row < 1 || column < 1 || row >= kGridRows || column >= kGridColumns) {
        // The fixed row and column are never the current cell.
        const QSignalBlocker blocker(SG_Prog);
        SG_Prog->setCurrentCell(m_row, m_col);
        return;
    }
    m_col = column;
    m_row = row;
    const int day = row - 1, point = pointOf(column);
    const QRect cell = SG_Prog->visualItemRect(SG_Prog->item(row, column));
    const QPoint at = SG_Prog->viewport()->mapTo(this, cell.topLeft());
    QComboBox *shown = isTimeColumn(column) ? CB_Zeit : CB_Niveau;
    QComboBox *hidden = isTimeColumn(column) ? CB_Niveau : CB_Zeit;
    hidden->hide();
    // Setting the item here is no choice of the user: only `activated`
    // reaches the change handlers.
    if (shown == CB_Zeit)
        CB_Zeit->setCurrentIndex(m_editor.TimeItem(day, point));
    else
        CB_Niveau->setCurrentIndex(m_editor.LevelItem(day, point));
    shown->setGeometry(at.x(), at.y(), shown->sizeHint().width(), shown->sizeHint().height());
    shown->raise();
    shown->show();
}

void TSchaltForm::CB_ZeitChange(int index) {
    if (!isTimeColumn(m_col))
        return;
    const int day = m_row - 1, point = pointOf(m_col);
    m_editor.ChooseTime(day, point, index);
    showPoint(day, point);
    CB_Zeit->setCurrentIndex(m_editor.TimeItem(day, point));
}

void TSchaltForm::takeTypedTime() {
    const QString typed = CB_Zeit->currentText();
    const int index = CB_Zeit->findText(typed, Qt::MatchFixedString);
    if (CB_Zeit->isVisible() && index >= 0 && typed != CB_Zeit->itemText(CB_Zeit->currentIndex()))
        CB_ZeitChange(index);
    // Anything else typed is no time: the box shows the point's time again.
    CB_Zeit->setEditText(CB_Zeit->itemText(CB_Zeit->currentIndex()));
}

void TSchaltForm::CB_NiveauChange(int index) {
    if (isTimeColumn(m_col))
        return;
    const int day = m_row - 1, point = pointOf(m_col);
    m_editor.ChooseLevel(day, point, index);
    showPoint(day, point);
    CB_Niveau->setCurrentIndex(m_editor.LevelItem(day, point));
}

void TSchaltForm::SpeedButtonClick(int day) {
    m_editor.CopyDay(day);
    ShowProgram();
    SG_ProgSelectCell(m_col, m_row);
}

void TSchaltForm::Btn_StandardClick() {
    if (!FrageForm)
        return;
    // Only "Ja": "Nein" and the close box keep the program.
    if (FrageForm->Ask(LoadText("_SSollenAlleSchaltpunkteMit"), LoadText("_SBestatigung")) != TFrageForm::kYes)
        return;
    m_editor.Reset();
    ShowProgram();
    SG_ProgSelectCell(m_col, m_row);
}

void TSchaltForm::Btn_CloseClick() {
    m_editor.SortDays();
    if (m_program)
        std::copy(m_editor.program().begin(), m_editor.program().end(), m_program);
    done(kOk);
}

void TSchaltForm::reject() { done(kCancel); }

void TSchaltForm::changeEvent(QEvent *event) {
    // The layout's captions and hints; the caption of an open edit is the
    // caller's and stays.
    if (event->type() == QEvent::LanguageChange) {
        const QString caption = windowTitle();
        retranslateUi(this);
        setWindowTitle(caption);
    }
    QDialog::changeEvent(event);
}

bool TSchaltForm::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && FormKeyUp())
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool TSchaltForm::FormKeyUp() {
    QWidget *focus = focusWidget();
    if (focus == SG_Prog) {
        (isTimeColumn(m_col) ? static_cast<QWidget *>(CB_Zeit) : CB_Niveau)->setFocus();
        return true;
    }
    if (focus == CB_Zeit || focus == CB_Zeit->lineEdit()) {
        takeTypedTime();
        SG_Prog->setFocus();
        return true;
    }
    if (focus == CB_Niveau) {
        SG_Prog->setFocus();
        return true;
    }
    return false;
}
