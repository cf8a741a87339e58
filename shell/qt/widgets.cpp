#include "shell/qt/widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGlyphRun>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>
#include <QtMath>
#include <qdrawutil.h>
#include <utility>

namespace kvelbar::qt {

namespace {

// The ink of a text laid out in a box of `width` as QPainter::drawText lays it
// out: lines from the top, each moved along by its alignment, glyph by glyph.
QRectF textInk(const QFont& font, qreal width, int flags, const QString& text) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(flags & Qt::TextWordWrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const qreal free = width - line.horizontalAdvance();
        const qreal left = flags & Qt::AlignHCenter ? free / 2 : flags & Qt::AlignRight ? free : 0;
        line.setPosition({left, top});
        top += line.height();
    }
    layout.endLayout();
    QRectF ink;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> origins = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            ink |= face.boundingRect(glyphs[i]).translated(origins[i]);
    }
    return ink;
}

} // namespace

QMargins inkOverhang(const QFont& font, QSize size, int flags, const QString& text) {
    constexpr qreal kSparePixel = 1; // at least one device pixel at any scale of 1 or more
    const QRectF ink = textInk(font, size.width(), flags, text);
    if (ink.isEmpty())
        return {};
    const auto room = [](qreal reach) { return reach > 0 ? qCeil(reach + kSparePixel) : 0; };
    return {room(-ink.left()), room(-ink.top()), room(ink.right() - size.width()),
            room(ink.bottom() - size.height())};
}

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

// Etched: a dark line with a light one just inside and below it. Drawn on the
// device pixel grid, each line as many whole device pixels as the scale rounds
// to, as Qt's styles draw their shaded lines; every edge comes out equally
// crisp at fractional scales, and the last light line stays inside the
// widget's last whole device pixel.
void EtchedFrame::drawBorder(QPainter& painter, int top) const {
    const qreal ratio = devicePixelRatioF();
    const int line = qMax(1, qRound(ratio));
    const int deviceTop = qRound(top * ratio);
    const QRect dark(0, deviceTop, qFloor(width() * ratio) - line,
                     qFloor(height() * ratio) - line - deviceTop);
    const auto outline = [&painter, line](const QRect& edges, const QColor& colour) {
        painter.fillRect(edges.x(), edges.y(), edges.width(), line, colour);
        painter.fillRect(edges.x(), edges.bottom() + 1 - line, edges.width(), line, colour);
        painter.fillRect(edges.x(), edges.y(), line, edges.height(), colour);
        painter.fillRect(edges.right() + 1 - line, edges.y(), line, edges.height(), colour);
    };
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    outline(dark.translated(line, line), palette().color(QPalette::Light));
    outline(dark, palette().color(QPalette::Mid));
    painter.restore();
}

void EtchedFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawBorder(painter, QFontMetrics(font()).height() / 2);
    if (title().isEmpty())
        return;
    QRect caption = captionRect();
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, kCaptionFlags, title());
}

QString pictureResource(const std::string& name) {
    return ":/" + QString::fromStdString(name) + ".png";
}

namespace {

// What Qt tells of a plain-text label, but with the text's box as its
// extents rather than the widget's, which includes the ink's room.
class TextLabelAccessible : public QAccessibleWidget {
public:
    explicit TextLabelAccessible(TextLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        const auto* label = static_cast<const QLabel*>(widget());
        if (kind == QAccessible::Name && label->accessibleName().isEmpty())
            return label->text();
        return QAccessibleWidget::text(kind);
    }

    QRect rect() const override {
        const QWidget* label = widget();
        const QRect text = label->contentsRect();
        return {label->mapToGlobal(text.topLeft()), text.size()};
    }
};

// What Qt tells of a radio button, but with the whole widget, the option's
// design box, as its extents rather than the mark and the caption alone.
class OptionButtonAccessible : public QAccessibleWidget {
public:
    explicit OptionButtonAccessible(OptionButton* option)
        : QAccessibleWidget(option, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text().replace(QRegularExpression("&(.)"), "\\1"); // "&&" is "&"
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled())
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (!widget()->isEnabled())
            return;
        if (action == toggleAction())
            button()->toggle();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// Asked before Qt's own factory, which would know these only as what they
// derive from.
QAccessibleInterface* ownAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(TextLabel::staticMetaObject.className()))
        return new TextLabelAccessible(static_cast<TextLabel*>(object));
    if (className == QLatin1String(OptionButton::staticMetaObject.className()))
        return new OptionButtonAccessible(static_cast<OptionButton*>(object));
    return nullptr;
}

void installOwnAccessible() {
    static const bool installed = (QAccessible::installFactory(ownAccessible), true);
    Q_UNUSED(installed);
}

} // namespace

TextLabel::TextLabel(QWidget* parent) : QLabel(parent) {
    installOwnAccessible();
}

OptionButton::OptionButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
    installOwnAccessible();
}

PictureBox::PictureBox(const std::string& name, QWidget* parent)
    : QLabel(parent), picture_(pictureResource(name)),
      size_(QImageReader(pictureResource(name)).size()) {
    setPixmap(picture_.pixmap(size_, 1.0));
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Two lines of one pixel: dark above and left, light below and right.
    qDrawShadeRect(&painter, rect(), palette(), true, kBorder / 2, 0);
    painter.setClipRect(rect().adjusted(kBorder, kBorder, -kBorder, -kBorder));
    painter.drawPixmap(kBorder, kBorder, shownPixmap());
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
