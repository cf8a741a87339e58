// Whole letters on every screen: the texts of every window, compared pixel by
// pixel with the same texts drawn where nothing clips them. Run at the device
// pixel ratios desktops use (see CMakeLists.txt); KVELBAR_TEST_DPR names the
// one a run expects.
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QtTest>
#include <optional>

#include "scenes/catalog.h"
#include "shell/qt/gamewindow.h"
#include "shell/qt/language.h"
#include "shell/qt/session.h"
#include "shell/qt/widgets.h"
#include "testing/onscreen.h"

using namespace kvelbar;
using namespace kvelbar::qt;

namespace {

using namespace kvelbar::testing;

// A text as its widget lays it out: where, how and in which colour.
struct Caption {
    QRect rect;
    int flags = 0;
    QString text;
    QPalette::ColorRole role = QPalette::WindowText;
};

// What each kind of widget hands to QStyle::drawItemText, or nothing for a
// widget without text of its own (pictures, option buttons).
std::optional<Caption> captionOf(QWidget* widget) {
    if (auto* button = dynamic_cast<WrappingButton*>(widget))
        return Caption{button->captionRect(), WrappingButton::kCaptionFlags, button->text(),
                       QPalette::ButtonText};
    if (auto* frame = dynamic_cast<EtchedFrame*>(widget))
        return Caption{frame->captionRect(), EtchedFrame::kCaptionFlags, frame->title()};
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label || !label->pixmap().isNull())
        return std::nullopt;
    int flags = int(label->alignment()) | Qt::TextForceLeftToRight;
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    const int margin = label->margin();
    return Caption{label->contentsRect().adjusted(margin, margin, -margin, -margin), flags,
                   label->text(), label->foregroundRole()};
}

// Room around a widget for ink that spills out of it.
constexpr int kRoom = 40;
// After this many logical pixels the device pixel grid repeats itself at the
// ratios checked here (8 × 1.25 = 10).
constexpr int kGridRepeat = 8;

// Where the widget's corner goes on a canvas: `kRoom` in, plus its place in
// its window modulo the grid's repeat, so that its text lands on the device
// pixel grid as it does on screen (at 1.25 a widget at x = 1 starts a quarter
// of a device pixel into a pixel).
QPoint cornerOnCanvas(QWidget* widget) {
    const QPoint inWindow = widget->mapTo(widget->window(), QPoint());
    const auto phase = [](int at) { return (at % kGridRepeat + kGridRepeat) % kGridRepeat; };
    return QPoint(kRoom + phase(inWindow.x()), kRoom + phase(inWindow.y()));
}

// A canvas that holds the widget and every line of its caption with room to
// spare, in logical pixels.
QSize canvasSize(QWidget* widget, const Caption& caption) {
    const QRect laidOut =
        widget->fontMetrics().boundingRect(caption.rect, caption.flags, caption.text);
    const int height = qMax(widget->height(), laidOut.bottom() + 1);
    return QSize(widget->width(), height) + QSize(2 * kRoom + kGridRepeat, 2 * kRoom + kGridRepeat);
}

// The widget's own pixels at its device pixel ratio, without its children (a
// frame's labels would cover its caption), on a canvas of the window colour.
QImage ownPixels(QWidget* widget, QSize canvas) {
    const qreal ratio = widget->devicePixelRatioF();
    QPixmap pixels(canvas * ratio);
    pixels.setDevicePixelRatio(ratio);
    pixels.fill(widget->palette().color(QPalette::Window));
    widget->render(&pixels, cornerOnCanvas(widget), QRegion(), QWidget::DrawWindowBackground);
    return pixels.toImage().convertToFormat(QImage::Format_RGB32);
}

// The caption drawn as the widget draws it but with nothing to clip it: the
// widget's font, palette, style, dots per inch and device pixel ratio, the
// same place on the same grid.
QImage unclippedText(QWidget* widget, const Caption& caption, QSize canvas) {
    const qreal ratio = widget->devicePixelRatioF();
    QImage image(canvas * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    const int dotsPerMeter = qRound(widget->logicalDpiY() / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(widget->palette().color(widget->backgroundRole()));
    QPainter painter(&image);
    painter.translate(cornerOnCanvas(widget));
    painter.setFont(widget->font());
    widget->style()->drawItemText(&painter, caption.rect, caption.flags | Qt::TextDontClip,
                                  widget->palette(), widget->isEnabled(), caption.text,
                                  caption.role);
    return image;
}

// A pixel of the free drawing is lost in the widget when a glyph's body, dark
// enough that anti-aliasing and a button's shaded face cannot turn it light,
// is not dark there, or when any visible ink shows only the bare canvas.
bool glyphBody(QRgb pixel) {
    return qGray(pixel) < 96;
}
bool inked(QRgb pixel) {
    return qGray(pixel) < 176;
}
bool visibleInk(QRgb pixel) {
    return qGray(pixel) < 192;
}

// The glyph pixels of the free drawing that the widget does not show, by
// where they lie. A wrapped label's box cuts off what does not fit its height
// (the design's own cut; that it costs no whole line is textsFitTheirBoxes'
// check), so for such a label `belowCut` holds the pixels below its bottom
// edge, apart from the rest.
struct Missing {
    int left = 0, right = 0, above = 0, below = 0, inside = 0, belowCut = 0;
    int inkPixels = 0;
    int total() const { return left + right + above + below + inside; }
    QString where() const {
        QStringList sides;
        const std::pair<int, const char*> counts[] = {{left, "left"},
                                                      {right, "right"},
                                                      {above, "top"},
                                                      {below, "bottom"},
                                                      {inside, "inside"}};
        for (const auto& [count, side] : counts)
            if (count > 0)
                sides << QString("%1 at the %2").arg(count).arg(side);
        return sides.join(", ");
    }
};

Missing compare(const QImage& own, const QImage& free, QRectF widgetPixels, bool heightCuts) {
    Missing missing;
    const QRgb bare = own.pixel(0, 0);
    for (int y = 0; y < free.height(); ++y) {
        const QRgb* drawn = reinterpret_cast<const QRgb*>(free.constScanLine(y));
        const QRgb* shown = reinterpret_cast<const QRgb*>(own.constScanLine(y));
        for (int x = 0; x < free.width(); ++x) {
            if (!visibleInk(drawn[x]))
                continue;
            ++missing.inkPixels;
            if (shown[x] != bare && (inked(shown[x]) || !glyphBody(drawn[x])))
                continue;
            if (heightCuts && y + 1 > widgetPixels.bottom())
                ++missing.belowCut;
            else if (x + 1 <= widgetPixels.left())
                ++missing.left;
            else if (x >= widgetPixels.right())
                ++missing.right;
            else if (y + 1 <= widgetPixels.top())
                ++missing.above;
            else if (y >= widgetPixels.bottom())
                ++missing.below;
            else
                ++missing.inside;
        }
    }
    return missing;
}

} // namespace

class InkTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        setUpApplication();
        silenceOffscreenNoise();
        // Czech unless the test is told another language.
        QVERIFY(useLanguage(qEnvironmentVariable("KVELBAR_TEST_LANGUAGE", kSourceLanguage)));
        const qreal expected = qEnvironmentVariableIsSet("KVELBAR_TEST_DPR")
                                   ? qEnvironmentVariable("KVELBAR_TEST_DPR").toDouble()
                                   : 1.0;
        QCOMPARE(qApp->devicePixelRatio(), expected);
        // The canvases' corners and the grid's repeat are whole device pixels.
        for (qreal logical : {qreal(kRoom), qreal(kGridRepeat)})
            QCOMPARE(logical * expected, qreal(qRound(logical * expected)));
    }

    void everyTextKeepsItsInk_data() {
        QTest::addColumn<QString>("window");
        for (const WindowDesign* design : gameCatalog().windows)
            QTest::newRow(design->name.c_str()) << QString::fromStdString(design->name);
    }

    // Every glyph pixel of every label, button caption and frame caption is on
    // screen: the widget shows the same ink as its text drawn unclipped, and no
    // glyph is cut at its box's edges. Hidden controls are shown for the check.
    void everyTextKeepsItsInk() {
        QFETCH(QString, window);
        Screen screen;
        const WindowDesign& design = *gameCatalog().find(window.toStdString());
        GameWindow shown(screen.game, WindowState::fromDesign(design));
        for (int i = 0; i < shown.controlCount(); ++i)
            shown.control(i)->show();
        shown.show();
        QCOMPARE(shown.devicePixelRatio(), qApp->devicePixelRatio());
        QStringList problems;
        for (int i = 0; i < shown.controlCount(); ++i) {
            QWidget* widget = shown.control(i);
            const ControlDesign& control = design.controls[i];
            const std::optional<Caption> caption = captionOf(widget);
            if (!caption || caption->text.isEmpty())
                continue;
            const QString what = window + "." + QString::fromStdString(control.id.text());
            const QSize canvas = canvasSize(widget, *caption);
            const qreal ratio = widget->devicePixelRatioF();
            const QRectF widgetPixels(QPointF(cornerOnCanvas(widget)) * ratio,
                                      QSizeF(widget->size()) * ratio);
            const bool heightCuts = control.kind == Kind::Label && !control.autoSize;
            const Missing missing =
                compare(ownPixels(widget, canvas), unclippedText(widget, *caption, canvas),
                        widgetPixels, heightCuts);
            if (missing.inkPixels == 0)
                problems << what + " drew no text";
            else if (missing.total() > 0)
                problems << QString("%1 \"%2\": %3 of %4 ink pixels missing (%5)")
                                .arg(what, caption->text)
                                .arg(missing.total())
                                .arg(missing.inkPixels)
                                .arg(missing.where());
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }
};

QTEST_MAIN(InkTest)
#include "test_ink.moc"
