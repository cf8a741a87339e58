// The few widgets that Qt does not have in the shape the designs need.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <functional>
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

// A captioned frame: an etched border with the caption set into its top edge.
class EtchedFrame : public QGroupBox {
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;
    // Where the caption is drawn, set into the top border; for drawing and
    // for checking that it fits the frame.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A picture at the top-left of its inside, within a sunken border. A label
// underneath, so that screen readers know it as a graphic.
class PictureBox : public QLabel {
    Q_OBJECT

public:
    static constexpr int kBorder = 2; // pixels: 30 twips
    PictureBox(const QPixmap& picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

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

inline int toPixels(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
inline QRect toPixels(const Box& box) {
    return {toPixels(box.left), toPixels(box.top), toPixels(box.width), toPixels(box.height)};
}

} // namespace kvelbar::qt
