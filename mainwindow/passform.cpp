#include "mainwindow/passform.h"

#include "platform/numbers.h"
#include "ui_passform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

TPassForm *PassForm = nullptr;

namespace {

// The product mark: a flame in a rounded square beside the maker's name.
QPixmap drawLogo(const QSize &size, qreal ratio) {
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = size.height() - 8;
    const QRectF mark(4, 4, side, side);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x4e, 0x8c));
    p.drawRoundedRect(mark, side / 6, side / 6);

    auto flame = [&](qreal scale, const QColor &color) {
        const QPointF base(mark.center().x(), mark.bottom() - side * 0.14);
        const qreal h = side * 0.7 * scale;
        const qreal w = side * 0.42 * scale;
        QPainterPath path(base);
        path.cubicTo(base + QPointF(-w, 0), base + QPointF(-w * 0.7, -h * 0.6), base + QPointF(0, -h));
        path.cubicTo(base + QPointF(w * 0.2, -h * 0.6), base + QPointF(w, -h * 0.45),
                     base + QPointF(w * 0.55, -h * 0.2));
        path.cubicTo(base + QPointF(w * 0.9, -h * 0.05), base + QPointF(w * 0.5, 0), base);
        p.setBrush(color);
        p.drawPath(path);
    };
    flame(1.0, QColor(0xf2, 0x8c, 0x28));
    flame(0.55, QColor(0xfd, 0xd8, 0x35));

    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(int(side * 0.36));
    p.setFont(font);
    p.setPen(QColor(0x1f, 0x4e, 0x8c));
    const QRectF text(mark.right() + 10, 0, size.width() - mark.right() - 12, size.height());
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("MORVANTEK"));
    return pixmap;
}

} // namespace

TPassForm::TPassForm(QWidget *parent) : TPassForm(QCoreApplication::arguments().mid(1), parent) {}

TPassForm::TPassForm(const QStringList &arguments, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TPassForm>()), m_arguments(arguments) {
    setUp();
    PassForm = this;
}

TPassForm::~TPassForm() {
    if (PassForm == this)
        PassForm = nullptr;
}

void TPassForm::setUp() {
    m_ui->setupUi(this);
    Panel1 = m_ui->Panel1;
    Panel2 = m_ui->Panel2;
    Image1 = m_ui->Image1;
    Label1 = m_ui->Label1;
    Label2 = m_ui->Label2;
    Edt_Pass = m_ui->Edt_Pass;
    Button1 = m_ui->Button1;

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(320, 288);

    QPalette white = Panel2->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel2->setPalette(white);
    Image1->setPixmap(drawLogo(QSize(240, 80), devicePixelRatioF()));

    // The mask character is a star on every platform, as users know it.
    Edt_Pass->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    Edt_Pass->installEventFilter(this);
    setFocusProxy(Edt_Pass);
    Edt_Pass->setFocus();

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TPassForm::showEvent(QShowEvent *event) {
    if (QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TPassForm::FormShow() {
    Label1->setText(Label1->text() + QLatin1Char(' ') + QLatin1String(kVersionText));
    m_versionShown = true;
    if (m_arguments.size() == 1)
        Edt_Pass->setText(m_arguments.first());
    Edt_Pass->setFocus();
}

void TPassForm::Edt_PassKeyPress(QChar &key) {
    if (key == QChar(13)) {
        Button1Click();
        key = QChar(0);
    }
}

void TPassForm::Button1Click() {
    hide();
    int32_t code = 0;
    const QString text = Edt_Pass->text();
    if (text.isEmpty() || !platform::ParseInt(text, &code))
        code = 0;
    if (m_target)
        m_target->SetUserLevel(code);
    platform::SetDecimalSeparator(QLatin1Char(','));
    if (m_target)
        m_target->RunModal();
    // The main form's close ends the program; finished() tells the entry.
    done(QDialog::Accepted);
}

bool TPassForm::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Edt_Pass && event->type() == QEvent::KeyPress) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        QChar key;
        if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter)
            key = QChar(13);
        else if (!keyEvent->text().isEmpty())
            key = keyEvent->text().front();
        if (!key.isNull()) {
            Edt_PassKeyPress(key);
            if (key.isNull())
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TPassForm::keyPressEvent(QKeyEvent *event) {
    // Escape would reject the dialog and so end the program unasked.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TPassForm::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        if (m_versionShown)
            Label1->setText(Label1->text() + QLatin1Char(' ') + QLatin1String(kVersionText));
    }
    QDialog::changeEvent(event);
}
