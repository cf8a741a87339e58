// The few widgets that Qt does not have in the shape the designs need.
#pragma once

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMargins>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "engine/design.h"

namespace kvelbar::qt {

// A push button whose caption is centred and wraps onto further lines.
class WrappingButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;
    // Where the caption is laid out, for drawing and for checking that it fits.
    QRect captionRect() const;
    static constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A label of the story. It may be grown past its text's box to give the
// glyphs' ink room (its contents margins); a screen reader is still told the
// text's box, where the design puts the text, and not the ink's.
class TextLabel : public QLabel {
    Q_OBJECT

public:
    explicit TextLabel(QWidget* parent);
};

// An option button that its whole design box answers: the box is what the
// player sees as the option, while Qt's own takes a click only on its mark and
// its caption. A screen reader is told that box too.
class OptionButton : public QRadioButton {
    Q_OBJECT

public:
    OptionButton(const QString& text, QWidget* parent);

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A captioned frame: an etched border with the caption set into its top edge.
class EtchedFrame : public QGroupBox {
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;
    // Where the caption is drawn, over the border, for drawing and for checking it.
    QRect captionRect() const;
    // Unclipped: on high-DPI screens the line comes out a fraction taller than
    // the whole pixels of its rectangle, and the clip would take the descenders.
    static constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextDontClip;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawBorder(QPainter& painter, int top) const;
};

// A picture at the top-left of its inside, within a sunken border, drawn at
// the device pixel ratio of the screen the window is on. A label
// underneath, so that screen readers know it as a graphic.
class PictureBox : public QLabel {
    Q_OBJECT

public:
    static constexpr int kBorder = kPictureBorderPixels;
    // The picture of the story named `name` ("sports-car"), compiled in.
    PictureBox(const std::string& name, QWidget* parent);
    // The picture's own size, without the border.
    QSize pictureSize() const { return size_; }
    // The picture as it is drawn: at the device pixel ratio of the window's screen.
    QPixmap shownPixmap() const { return picture_.pixmap(size_, devicePixelRatioF()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon picture_;
    QSize size_;
};

// Where the picture named `name` is compiled in: ":/sports-car.png" (and
// ":/sports-car@2x.png" beside it, which QIcon picks on high-DPI screens).
QString pictureResource(const std::string& name);

// A window's client area: it draws the design's lines and holds the controls.
class Surface : public QWidget {
    Q_OBJECT

public:
    Surface(const WindowDesign& design, QWidget* parent);
    QSize sizeHint() const override { return designSize_; }

    bool painted() const { return painted_; }
    // Called once, right after the first paint.
    void whenFirstPainted(std::function<void()> callback) { firstPainted_ = std::move(callback); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const std::vector<LineDesign>& lines_;
    QSize designSize_;
    bool painted_ = false;
    std::function<void()> firstPainted_;
};

// How far a text laid out in a box of `size` (QPainter::drawText's `flags`,
// lines from the top) reaches past it with its ink, in whole pixels: a slanted
// last letter's overhang, a swash before the first. Where it does, a pixel to
// spare goes on top, since at fractional scales a glyph lands on the device
// pixel grid a fraction away from where it was measured.
QMargins inkOverhang(const QFont& font, QSize size, int flags, const QString& text);

// A design box in pixels, as the engine converts it for every front end.
inline QRect pixelRect(const Box& box) {
    const PixelBox pixels = toPixels(box);
    return {pixels.left, pixels.top, pixels.width, pixels.height};
}

} // namespace kvelbar::qt
