#include "shell/qt/widgets.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <qdrawutil.h>
#include <utility>

namespace kvelbar::qt {

QRect WrappingButton::captionRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear(); // the style would draw it on one line
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawItemText(captionRect(), kCaptionFlags, palette(), isEnabled(), text(),
                         QPalette::ButtonText);
}

void WrappingButton::keyPressEvent(QKeyEvent* event) {
    // Enter clicks the focused button, as Space does, in any window.
    if (!event->isAutoRepeat() &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

QRect EtchedFrame::captionRect() const {
    constexpr int kCaptionIndent = 8;
    constexpr int kCaptionPadding = 2;
    QFontMetrics metrics(font());
    return {kCaptionIndent, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPadding,
            metrics.height()};
}

void EtchedFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QFontMetrics metrics(font());
    int borderTop = metrics.height() / 2;
    QRect border = rect().adjusted(0, borderTop, -1, -1);
    // Etched: a dark line with a light one just inside and below it.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(border.translated(1, 1).adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(border.adjusted(0, 0, -1, -1));
    if (title().isEmpty())
        return;
    QRect caption = captionRect();
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
}

PictureBox::PictureBox(const QPixmap& picture, QWidget* parent) : QLabel(parent) {
    setPixmap(picture);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Two lines of one pixel: dark above and left, light below and right.
    qDrawShadeRect(&painter, rect(), palette(), true, kBorder / 2, 0);
    painter.setClipRect(rect().adjusted(kBorder, kBorder, -kBorder, -kBorder));
    painter.drawPixmap(kBorder, kBorder, pixmap());
}

Surface::Surface(const WindowDesign& design, QWidget* parent)
    : QWidget(parent), lines_(design.lines),
      designSize_(toPixels(design.clientWidth), toPixels(design.clientHeight)) {}

void Surface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Lines end at the client area's design size, however large the window.
    painter.setClipRect(QRect(QPoint(0, 0), designSize_));
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
    for (const LineDesign& line : lines_)
        painter.drawLine(toPixels(line.x1), toPixels(line.y1), toPixels(line.x2),
                         toPixels(line.y2));
    if (!painted_) {
        painted_ = true;
        if (auto callback = std::exchange(firstPainted_, nullptr))
            callback();
    }
}

} // namespace kvelbar::qt
