// The real widgets, offscreen: every window is built to its design at 15
// twips per pixel, every text fits its box in the fonts the program uses,
// and what is on screen agrees with the game after every input.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QtTest>

#include "shell/qt/fonts.h"
#include "shell/qt/gamewindow.h"
#include "shell/qt/language.h"

#include "scenes/catalog.h"
#include "scenes/fonts.h"
#include "shell/qt/widgets.h"
#include "testing/onscreen.h"
#include "testing/roads.h"
#include "testing/script.h"

using namespace kvelbar;
using namespace kvelbar::qt;

namespace {

using namespace kvelbar::testing;

// A screen rectangle in the coordinates of the widget's container, where
// its design box is.
QRect boxInContainer(const QWidget* widget, const QRect& global) {
    return {widget->parentWidget()->mapFromGlobal(global.topLeft()), global.size()};
}

// The pairs of controls whose designs overlap (testing/overlaps.json),
// as "window: first and second".
QSet<QString> overlapsByDesign() {
    QFile file(KVELBAR_TESTING_DIR "/overlaps.json");
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no overlaps.json");
    QSet<QString> pairs;
    const QJsonObject windows = QJsonDocument::fromJson(file.readAll())["overlaps"].toObject();
    for (auto window = windows.begin(); window != windows.end(); ++window)
        for (const QJsonValue& pair : window.value().toArray())
            pairs << window.key() + ": " + pair[0].toString() + " and " + pair[1].toString();
    return pairs;
}

// A started game with real widgets, its boxes answered at once.
struct Started : Screen {
    Started() {
        session.start();
        settle(*this);
    }
};

} // namespace

class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        setUpApplication();
        silenceOffscreenNoise();
    }

    // Every window is captioned as designed in the player's language (its
    // title bar and what a screen reader names it), carries the icon and
    // has a client area of its design's size at 15 twips per pixel.
    void windowsMatchTheirDesigns_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : availableLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void windowsMatchTheirDesigns() {
        QFETCH(QString, language);
        QVERIFY(useLanguage(language));
        auto backToCzech = qScopeGuard([] { useLanguage(kSourceLanguage); });
        Started screen;
        // A screen reader names a window by its caption, but a scene
        // window, which shares its caption with the main window, by a text
        // it shows; the caption the player sees stays.
        for (const WindowDesign* design : gameCatalog().windows) {
            GameWindow window(screen.game, WindowState::fromDesign(*design));
            window.show();
            const QString title = translated(design->name, design->caption);
            QCOMPARE(window.windowTitle(), title);
            // What the player is to do here is told in the player's language.
            if (!design->guide.empty())
                QVERIFY2(window.accessibleDescription().contains(
                             translated(design->name, design->guide)),
                         qPrintable(window.accessibleDescription()));
            const QString name =
                QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Name);
            const bool scene = std::any_of(design->controls.begin(), design->controls.end(),
                                           [](const ControlDesign& c) { return c.quadrant >= 0; });
            bool shownText = false;
            for (QLabel* label : window.findChildren<QLabel*>())
                shownText |= label->isVisibleTo(&window) && label->text() == name;
            QVERIFY2(scene ? shownText && name != title : name == title, design->name.c_str());
            QVERIFY(!window.windowIcon().isNull());
            QCOMPARE(window.surface()->size(),
                     QSize(toPixels(design->clientWidth), toPixels(design->clientHeight)));
        }
        // The help window's own title, as a translator wrote it.
        if (language == "en")
            QCOMPARE(translated("Form13", gameCatalog().find("Form13")->caption),
                     QString("Kvelbar 2 help"));
    }

    // Labels and pictures as designed in every window: a label of a fixed
    // box never reaches below it (it may grow sideways and up for its ink);
    // a picture is a tab stop as the buttons are, taking the focus by Tab
    // and by click, and nothing else of the window takes it.
    void labelsAndPicturesAsDesigned() {
        Started screen;
        for (const WindowDesign* design : gameCatalog().windows) {
            GameWindow window(screen.game, WindowState::fromDesign(*design));
            for (int i = 0; i < window.controlCount(); ++i) {
                const ControlDesign& control = design->controls[i];
                const QWidget* widget = window.control(i);
                const QString what = QString::fromStdString(design->name + "." + control.id.text());
                if (control.kind == Kind::Label) {
                    const QRect box = pixelRect(control.box);
                    const QRect text = widget->geometry().marginsRemoved(widget->contentsMargins());
                    QVERIFY2(text.top() == box.top(), qPrintable(what));
                    if (!control.autoSize)
                        QVERIFY2(widget->geometry().bottom() == box.bottom() && text == box,
                                 qPrintable(what));
                }
                const Qt::FocusPolicy expected =
                    control.kind == Kind::Frame || control.kind == Kind::Label ? Qt::NoFocus
                                                                               : Qt::StrongFocus;
                QVERIFY2(
                    widget->focusPolicy() == expected,
                    qPrintable(what + QString(": focus policy %1").arg(widget->focusPolicy())));
            }
        }
    }

    // No two controls of a window overlap unless their designs put them so
    // (a label whose box reaches under the buttons below its one line): a
    // box moved onto its neighbour, in the data or by the layout, in either
    // language. Labels are measured by their text's box, without the room
    // they keep for their glyphs' ink.
    void shownControlsOverlapOnlyByDesign_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : availableLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void shownControlsOverlapOnlyByDesign() {
        QFETCH(QString, language);
        QVERIFY(useLanguage(language));
        auto backToCzech = qScopeGuard([] { useLanguage(kSourceLanguage); });
        Started screen;
        const QSet<QString> byDesign = overlapsByDesign();
        QVERIFY(!byDesign.isEmpty());
        QStringList overlaps;
        for (const WindowDesign* design : gameCatalog().windows) {
            GameWindow window(screen.game, WindowState::fromDesign(*design));
            auto placed = [&](int i) {
                const QWidget* widget = window.control(i);
                return qobject_cast<const QLabel*>(widget)
                           ? widget->geometry().marginsRemoved(widget->contentsMargins())
                           : widget->geometry();
            };
            for (int i = 0; i < window.controlCount(); ++i)
                for (int j = i + 1; j < window.controlCount(); ++j) {
                    const ControlDesign& a = design->controls[i];
                    const ControlDesign& b = design->controls[j];
                    const QString pair = QString::fromStdString(design->name + ": " + a.id.text() +
                                                                " and " + b.id.text());
                    if (a.container == b.container && !byDesign.contains(pair) &&
                        placed(i).intersects(placed(j)))
                        overlaps << pair;
                }
        }
        QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join('\n')));
    }

    // A few boxes worked out by hand from the designs' twips: the client
    // areas, plain boxes, a box above the client area, a frame's child
    // measured from the frame, a picture sized to its icon and its border,
    // and auto-sized labels that keep their corner or their centre.
    void controlsSitWhereTheDesignsPutThem_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control"); // empty: the client area
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QString>("keeps"); // "box", "corner" or "centre"
        QTest::newRow("Hlavni client") << "Hlavni"
                                       << "" << QRect(0, 0, 662, 447) << "box";
        QTest::newRow("Form12 client") << "Form12"
                                       << "" << QRect(0, 0, 598, 439) << "box";
        QTest::newRow("Form12.Command3") << "Form12"
                                         << "Command3" << QRect(464, 368, 129, 57) << "box";
        QTest::newRow("Form12.Label1(4)") << "Form12"
                                          << "Label1(4)" << QRect(304, 0, 273, 97) << "box";
        QTest::newRow("Hlavni.Label12") << "Hlavni"
                                        << "Label12" << QRect(424, 320, 41, 17) << "box";
        QTest::newRow("Hlavni.Frame2") << "Hlavni"
                                       << "Frame2" << QRect(0, 144, 177, 113) << "box";
        QTest::newRow("Hlavni.Label11 in Frame2") << "Hlavni"
                                                  << "Label11" << QRect(8, 16, 161, 89) << "box";
        QTest::newRow("Hlavni.Option2") << "Hlavni"
                                        << "Option2" << QRect(408, 208, 73, 33) << "box";
        QTest::newRow("Hlavni.Picture3") << "Hlavni"
                                         << "Picture3" << QRect(424, 256, 36, 36) << "box";
        QTest::newRow("Hlavni.Label4") << "Hlavni"
                                       << "Label4" << QRect(112, 296, 21, 13) << "corner";
        // 765 + 8205 / 2 twips: the centre at 324.5 px; the top 16 px above.
        QTest::newRow("Hlavni.Label1(0)") << "Hlavni"
                                          << "Label1(0)" << QRect(51, -16, 547, 153) << "centre";
    }
    void controlsSitWhereTheDesignsPutThem() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QRect, box);
        QFETCH(QString, keeps);
        Started screen;
        GameWindow shown(screen.game,
                         WindowState::fromDesign(*gameCatalog().find(window.toStdString())));
        shown.show();
        // A label's box is where its text is laid out, inside any room the
        // label keeps for its glyphs' ink.
        QWidget* widget =
            control.isEmpty()
                ? shown.surface()
                : shown.control(shown.design().indexOf(Ref::parse(control.toStdString()).control));
        const QRect actual = control.isEmpty() ? widget->rect()
                             : qobject_cast<QLabel*>(widget)
                                 ? widget->geometry().marginsRemoved(widget->contentsMargins())
                                 : widget->geometry();
        if (keeps == "box")
            QCOMPARE(actual, box);
        else if (keeps == "corner")
            QCOMPARE(actual.topLeft(), box.topLeft());
        else
            QVERIFY2(qAbs((actual.left() + actual.right() + 1) / 2.0 - 324.5) <= 1 &&
                         actual.top() == box.top(),
                     qPrintable(QString("%1,%2 %3x%4")
                                    .arg(actual.left())
                                    .arg(actual.top())
                                    .arg(actual.width())
                                    .arg(actual.height())));
    }

    // Resizing or maximizing a window moves and resizes nothing inside it.
    void resizingMovesNothing() {
        Started screen;
        for (const char* name : {"Hlavni", "Form12", "Form13"}) {
            GameWindow window(screen.game, WindowState::fromDesign(*gameCatalog().find(name)));
            window.show();
            auto boxes = [&window] {
                QList<QRect> result;
                for (int i = 0; i < window.controlCount(); ++i)
                    result << window.control(i)->geometry();
                return result;
            };
            const QList<QRect> before = boxes();
            for (QSize size : {window.size() * 2, window.size() / 2, QSize(1, 1)}) {
                window.resize(size);
                QCoreApplication::processEvents();
                QCOMPARE(boxes(), before);
            }
            window.showMaximized();
            QCoreApplication::processEvents();
            QCOMPARE(boxes(), before);
        }
    }

    // What a screen reader is told: every control's caption (a picture's
    // description) as its name, the role of its kind, and hidden ones marked
    // invisible.
    void accessibleNamesAndRoles() {
        Started screen;
        const std::map<Kind, QAccessible::Role> roles = {
            {Kind::Label, QAccessible::StaticText},
            {Kind::CommandButton, QAccessible::Button},
            {Kind::Frame, QAccessible::Grouping},
            {Kind::OptionButton, QAccessible::RadioButton},
            {Kind::PictureBox, QAccessible::Graphic},
        };
        for (const WindowDesign* design : gameCatalog().windows) {
            GameWindow window(screen.game, WindowState::fromDesign(*design));
            window.show();
            QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window);
            QVERIFY(!top->text(QAccessible::Name).isEmpty());
            for (int i = 0; i < window.controlCount(); ++i) {
                const ControlDesign& control = design->controls[i];
                const QString what = QString::fromStdString(design->name + "." + control.id.text());
                QAccessibleInterface* face =
                    QAccessible::queryAccessibleInterface(window.control(i));
                QVERIFY2(face, qPrintable(what));
                QCOMPARE(face->role(), roles.at(control.kind));
                QString name = QString::fromStdString(
                    control.kind == Kind::PictureBox ? control.description : control.caption);
                QCOMPARE(face->text(QAccessible::Name), name);
                bool shownAtStart =
                    control.visibleAtStart &&
                    (control.container.empty() ||
                     design->controls[design->indexOf({control.container})].visibleAtStart);
                QCOMPARE(bool(face->state().invisible), !shownAtStart);
                if (control.kind == Kind::Label)
                    QCOMPARE(boxInContainer(window.control(i), face->rect()),
                             textBox(control, window.control(i)));
                if (control.kind == Kind::OptionButton && shownAtStart)
                    QCOMPARE(boxInContainer(window.control(i), face->rect()),
                             pixelRect(control.box));
            }
        }
    }

    // Run on a screen of device pixel ratio 2 (see CMakeLists.txt) every window
    // is twice its size in device pixels, its layout in logical pixels is that
    // of the design (checked above), and pictures come in full resolution.
    void windowsAndPicturesFitTheScreen() {
        const qreal expected = qEnvironmentVariableIsSet("KVELBAR_TEST_DPR")
                                   ? qEnvironmentVariable("KVELBAR_TEST_DPR").toDouble()
                                   : 1.0;
        QCOMPARE(qApp->devicePixelRatio(), expected);
        Started screen;
        for (const WindowDesign* design : gameCatalog().windows) {
            GameWindow window(screen.game, WindowState::fromDesign(*design));
            window.show();
            QCOMPARE(window.devicePixelRatio(), expected);
            QCOMPARE(window.surface()->grab().size(), window.surface()->size() * expected);
            for (PictureBox* box : window.findChildren<PictureBox*>()) {
                const QPixmap picture = box->shownPixmap();
                QCOMPARE(picture.devicePixelRatio(), expected);
                QCOMPARE(picture.deviceIndependentSize().toSize() + QSize(4, 4), box->size());
            }
        }
    }

    // Every line of every window is on the screen: along each, inside the
    // client area, the grab of the client area is in the text colour, but
    // where a control lies over it.
    void linesAreDrawn() {
        Started screen;
        for (const WindowDesign* design : gameCatalog().windows) {
            if (design->lines.empty())
                continue;
            GameWindow window(screen.game, WindowState::fromDesign(*design));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const QImage image = window.surface()->grab().toImage();
            const qreal ratio = image.devicePixelRatio();
            const QColor ink = window.surface()->palette().color(QPalette::WindowText);
            const QSize client = window.surface()->sizeHint();
            for (const LineDesign& line : design->lines) {
                const QLine pixels(toPixels(line.x1), toPixels(line.y1), toPixels(line.x2),
                                   toPixels(line.y2));
                const int steps = qMax(qAbs(pixels.dx()), qAbs(pixels.dy()));
                int inside = 0;
                int drawn = 0;
                for (int i = 0; i <= steps; ++i) {
                    const QPoint at(pixels.x1() + qRound(qreal(pixels.dx()) * i / qMax(steps, 1)),
                                    pixels.y1() + qRound(qreal(pixels.dy()) * i / qMax(steps, 1)));
                    if (!QRect(QPoint(0, 0), client).contains(at))
                        continue;
                    ++inside;
                    const QColor seen = image.pixelColor((QPointF(at) * ratio).toPoint());
                    drawn += qAbs(seen.lightness() - ink.lightness()) < 64;
                }
                QVERIFY2(inside == 0 || drawn * 10 > inside * 6,
                         qPrintable(QString("%1.%2: %3 of %4 pixels drawn")
                                        .arg(QString::fromStdString(design->name),
                                             QString::fromStdString(line.name))
                                        .arg(drawn)
                                        .arg(inside)));
            }
        }
    }

    // The designs' faces resolve to the substitutes chosen for them.
    void fontsAreTheChosenSubstitutes() {
        QCOMPARE(QFontInfo(fontFor(std::nullopt)).family(), QString("Liberation Sans"));
        QCOMPARE(QFontInfo(fontFor(kTitleFont)).family(), QString("Liberation Sans"));
        QCOMPARE(QFontInfo(fontFor(FontSpec{"Papyrus", 80.25, true})).family(),
                 QString("TeX Gyre Chorus"));
        QCOMPARE(QApplication::font().family(), QString("MS Sans Serif"));
    }

    // In every language the game can be shown in, no line of a label or
    // button caption is lost (at most the descenders of the last line may
    // reach past the bottom edge), a frame's caption ends inside the frame,
    // an option button's caption inside its box, and a label sized to its
    // text runs into no control its design box kept clear of.
    void textsFitTheirBoxes_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : availableLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void textsFitTheirBoxes() {
        QFETCH(QString, language);
        QVERIFY(useLanguage(language));
        auto backToCzech = qScopeGuard([] { useLanguage(kSourceLanguage); });
        Started screen;
        QStringList misfits; // all of them at once, for whoever shortens the texts
        for (const WindowDesign* design : gameCatalog().windows) {
            GameWindow window(screen.game, WindowState::fromDesign(*design));
            for (int i = 0; i < window.controlCount(); ++i) {
                const ControlDesign& control = design->controls[i];
                QWidget* widget = window.control(i);
                const QString what = QString::fromStdString(design->name + "." + control.id.text());
                if (auto* label = qobject_cast<QLabel*>(widget);
                    label && control.autoSize && label->pixmap().isNull()) {
                    for (int j = 0; j < window.controlCount(); ++j) {
                        const ControlDesign& other = design->controls[j];
                        if (j == i || other.container != control.container ||
                            pixelRect(control.box).intersects(pixelRect(other.box)))
                            continue;
                        if (label->geometry().intersects(window.control(j)->geometry()))
                            misfits << what + " runs into " +
                                           QString::fromStdString(other.id.text()) + ": \"" +
                                           label->text() + "\"";
                    }
                    continue;
                }
                if (auto* frame = dynamic_cast<EtchedFrame*>(widget)) {
                    if (frame->captionRect().right() >= frame->width() - 1)
                        misfits << what + " is too wide: \"" + frame->title() + "\"";
                    continue;
                }
                if (auto* option = qobject_cast<QRadioButton*>(widget)) {
                    if (option->sizeHint().width() > option->width())
                        misfits << what + " is too wide: \"" + option->text() + "\"";
                    continue;
                }
                QFontMetrics metrics(widget->font());
                QRect room;
                int flags = 0;
                if (auto* button = qobject_cast<WrappingButton*>(widget)) {
                    room = button->captionRect();
                    flags = WrappingButton::kCaptionFlags;
                } else if (auto* label = qobject_cast<QLabel*>(widget);
                           label && !control.autoSize && label->pixmap().isNull()) {
                    room = label->contentsRect();
                    flags = int(label->alignment()) | Qt::TextWordWrap;
                } else {
                    continue;
                }
                const QString text = widget->property("text").toString();
                QRect needed = metrics.boundingRect(room, flags, text);
                if (needed.height() > room.height() + metrics.descent())
                    misfits << what + QString(" needs %1 px, has %2: \"%3\"")
                                          .arg(needed.height())
                                          .arg(room.height())
                                          .arg(text);
                if (needed.width() > room.width())
                    misfits << what + " is too wide: \"" + text + "\"";
            }
        }
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join('\n')));
    }

    // A click anywhere in an option button's design box chooses it, near
    // each of its corners too, far from its mark and its caption: a mouse
    // click at that point of the window, which Qt hands to the widget under it.
    void anOptionIsChosenAnywhereInItsBox_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("corner");
        for (const char* option : {"Option1", "Option2"})
            for (const char* corner : {"top left", "top right", "bottom left", "bottom right"})
                QTest::newRow(qPrintable(QString("%1 %2").arg(option, corner)))
                    << QString(option) << QString(corner);
    }
    void anOptionIsChosenAnywhereInItsBox() {
        QFETCH(QString, option);
        QFETCH(QString, corner);
        constexpr int kInside = 2; // pixels in from the box's edges
        Started screen;
        GameWindow* main = screen.window("Hlavni");
        const int index = main->design().indexOf({option.toStdString()});
        const QRect box = pixelRect(main->design().controls[index].box);
        const int x = corner.endsWith("left") ? box.left() + kInside : box.right() - kInside;
        const int y = corner.startsWith("top") ? box.top() + kInside : box.bottom() - kInside;
        const QPoint point(x, y);
        auto* widget = main->findChild<QRadioButton*>(option);
        QCOMPARE(widget->geometry(), box);
        QVERIFY(!widget->isChecked());
        QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {},
                          widget->parentWidget()->mapTo(main, point));
        QVERIFY(widget->isChecked());
        QVERIFY(screen.game.find("Hlavni")->value[index]);
    }

    // A play through real widgets; the screen agrees with the game throughout.
    void clicksThroughTheWidgets() {
        Started screen;
        GameWindow* main = screen.window("Hlavni");
        QVERIFY(main->isVisible());
        QVERIFY(disagreement(screen).isEmpty());

        QVERIFY(clickOnScreen(screen, "Hlavni", "mnuNová"));
        QCOMPARE(screen.texts().back(), std::string("Nemáš zaškrtlou obtížnost"));
        auto* easy = main->findChild<QRadioButton*>("Option1");
        QTest::mouseClick(easy, Qt::LeftButton, {}, QPoint(6, easy->height() / 2));
        QVERIFY(easy->isChecked());
        QVERIFY(clickOnScreen(screen, "Hlavni", "mnuNová"));
        QVERIFY(!main->isVisible());
        QVERIFY(screen.window("Form1")->isVisible());
        QVERIFY(disagreement(screen).isEmpty());

        for (const char* button : {"Command3(0)", "Command5", "Command7(1)", "Command10(1)"}) {
            QVERIFY2(clickOnScreen(screen, "Form1", button), button);
            QVERIFY2(disagreement(screen).isEmpty(), qPrintable(disagreement(screen)));
        }
        QVERIFY(screen.window("Form2")->isVisible());
        // Hidden now: the player cannot click it, and neither can the test.
        QVERIFY(!clickOnScreen(screen, "Form1", "Command9(1)"));
        QVERIFY(!clickOnScreen(screen, "Form1", "Command1(0)"));
    }

    // Tab and Shift+Tab go through every visible control of the main
    // window's tab order, each option button a stop of its own, and round.
    void tabVisitsEveryControlInOrder_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("Tab") << int(Qt::Key_Tab)
                             << QStringList{"Picture2", "Option1", "Option2", "Picture3",
                                            "Picture2"};
        QTest::newRow("Shift+Tab")
            << int(Qt::Key_Backtab)
            << QStringList{"Option2", "Option1", "Picture2", "Picture3", "Option2"};
    }
    void tabVisitsEveryControlInOrder() {
        QFETCH(int, key);
        QFETCH(QStringList, stops);
        Started screen;
        GameWindow* main = screen.window("Hlavni");
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Picture3"));
        QStringList visited;
        for (int i = 0; i < stops.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, stops);
    }

    // The first focus follows the tab order; when an action hides the focused
    // button, the focus goes to the first visible control in tab order.
    void focusFollowsTheTabOrder() {
        Started screen;
        QCOMPARE(screen.window("Hlavni")->focusWidget()->objectName(), QString("Picture3"));
        QVERIFY(clickOnScreen(screen, "Hlavni", "mnuInformace"));
        QCOMPARE(screen.window("Info")->focusWidget()->objectName(), QString("Picture1"));
        QVERIFY(clickOnScreen(screen, "Hlavni", "mnunápověda"));
        QCOMPARE(screen.window("Form13")->focusWidget()->objectName(), QString("Command1"));

        screen.game.select("Hlavni", {"Option1"});
        QVERIFY(clickOnScreen(screen, "Hlavni", "mnuNová"));
        GameWindow* form1 = screen.window("Form1");
        QCOMPARE(form1->focusWidget()->objectName(), QString("Command1(0)"));
        QVERIFY(clickOnScreen(screen, "Form1", "Command1(0)"));
        QCOMPARE(form1->focusWidget()->objectName(), QString("Command6"));
        // Enter and Space click the focused button.
        QTest::keyClick(form1->focusWidget(), Qt::Key_Return);
        QCOMPARE(testing::configuration(screen.game, "Form1"), std::string("Q3"));
        QCOMPARE(form1->focusWidget()->objectName(), QString("Command11(1)"));
        QTest::keyClick(form1->focusWidget(), Qt::Key_Space);
        QVERIFY(screen.window("Form2")->isVisible());
    }

    // What a screen reader is told: a window that opens is named by its
    // first shown quadrant's title and described by its other story texts;
    // a revealed quadrant's texts describe the control that takes the
    // focus, and only until the next input; the name follows the reveals.
    void screenReaderDescriptions() {
        Started screen;
        screen.game.select("Hlavni", {"Option1"});
        QVERIFY(clickOnScreen(screen, "Hlavni", "mnuNová"));
        GameWindow* form1 = screen.window("Form1");
        QCOMPARE(form1->accessibleName(), QString("Po příchodu..."));
        QCOMPARE(form1->accessibleDescription(),
                 QString("Hned u vchodu si potkal svýho kámoše(oslavence)Tvoje "
                         "gorily zmlátily nějakýho typa na schodech...Co uděláš?"));
        QCOMPARE(form1->focusWidget()->accessibleDescription(), QString());

        QVERIFY(clickOnScreen(screen, "Form1", "Command1(0)"));
        QCOMPARE(form1->accessibleName(), QString("Rozhlížíš se po Královce..."));
        QCOMPARE(form1->accessibleDescription(), QString());
        QWidget* drinking = form1->focusWidget();
        QCOMPARE(drinking->objectName(), QString("Command6"));
        QCOMPARE(drinking->accessibleDescription(),
                 QString("Rozhlížíš se po Královce... Co budeš dělat chlape?"));

        QVERIFY(clickOnScreen(screen, "Form1", "Command6"));
        QCOMPARE(drinking->accessibleDescription(), QString());
        QCOMPARE(form1->focusWidget()->objectName(), QString("Command11(1)"));
        QCOMPARE(form1->focusWidget()->accessibleDescription(),
                 QString("Kalíš... Sedíš u baru a lámeš chlast,co piješ?"));
        QCOMPARE(form1->accessibleName(), QString("Kalíš..."));
    }

    // The shortcuts are shown with the items and act only in the main window.
    void menuShortcuts() {
        Started screen;
        GameWindow* main = screen.window("Hlavni");
        QCOMPARE(main->menuAction("mnuKonec")->shortcut(), QKeySequence("Ctrl+K"));
        QCOMPARE(main->menuAction("mnunápověda")->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(main->menuAction("mnuInformace")->shortcut(), QKeySequence(Qt::Key_F1));
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, Qt::Key_F2);
        QVERIFY(screen.window("Form13") && screen.window("Form13")->isVisible());
        GameWindow* help = screen.window("Form13");
        help->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help, Qt::Key_F1);
        QVERIFY(!screen.window("Info"));
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, Qt::Key_F1);
        QVERIFY(screen.window("Info")->isVisible());
        QTest::keyClick(main, Qt::Key_K, Qt::ControlModifier);
        QVERIFY(!screen.game.find("Hlavni"));
        QVERIFY(disagreement(screen).isEmpty());
        // "Zpět" builds the main window anew, in its design state.
        QVERIFY(clickOnScreen(screen, "Info", "Command1"));
        GameWindow* fresh = screen.window("Hlavni");
        QVERIFY(fresh && fresh->isVisible());
        QVERIFY(!fresh->findChild<QRadioButton*>("Option1")->isChecked());
        QVERIFY(fresh->findChild<QGroupBox*>("Frame1")->isHidden());
    }

    // The real boxes: captioned "Kvelbar2", the text, one plain OK, the icon
    // only where the story gives one, each over the window whose action
    // opened it, once that window is painted; the end hides every window.
    void realMessageBoxes() {
        Screen screen(true);
        screen.session.start();
        QTRY_VERIFY(screen.session.openBox());
        auto* box = qobject_cast<QMessageBox*>(screen.session.openBox());
        QVERIFY(box);
        QVERIFY(screen.window("Hlavni")->surface()->painted());
        QCOMPARE(box->parentWidget(), screen.window("Hlavni"));
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QCOMPARE(box->windowTitle(), QString("Kvelbar2"));
        QVERIFY(box->text().startsWith("Je sobota večer,a ty jdeš na kalbu"));
        QVERIFY(!box->iconPixmap().isNull()); // the exclamation mark
        QCOMPARE(box->buttons().size(), 1);
        QVERIFY(box->buttons()[0]->icon().isNull());
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!screen.game.pendingBox());

        screen.window("Hlavni")->menuAction("mnuNová")->trigger();
        box = qobject_cast<QMessageBox*>(screen.session.openBox());
        QVERIFY(box);
        QCOMPARE(box->text(), QString("Nemáš zaškrtlou obtížnost"));
        QVERIFY(box->iconPixmap().isNull());
        QCOMPARE(box->buttons().size(), 1);
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(screen.window("Hlavni")->isVisible());

        screen.window("Hlavni")->menuAction("mnuKonec")->trigger();
        QCOMPARE(screen.ends, 1);
    }

    // "Konec" while a scene window is shown beside the main window removes
    // the main window only; the scene window stays shown and plays on.
    void konecBesideASceneWindow() {
        Started screen;
        QString problem = playOnScreen(screen, "click Hlavni.mnunápověda; select Hlavni.Option1;"
                                               "click Hlavni.mnuNová; click Form13.Command1");
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(screen.window("Hlavni")->isVisible());
        QVERIFY(screen.window("Form1")->isVisible());
        QVERIFY(clickOnScreen(screen, "Hlavni", "mnuKonec"));
        QVERIFY(!screen.game.find("Hlavni"));
        QVERIFY(!screen.window("Hlavni"));
        QVERIFY(!screen.game.ended());
        QVERIFY(screen.window("Form1")->isVisible());
        QVERIFY(clickOnScreen(screen, "Form1", "Command2(0)"));
        QCOMPARE(testing::configuration(screen.game, "Form1"), std::string("Q1"));
        QVERIFY(disagreement(screen).isEmpty());
        QCOMPARE(screen.ends, 0);
    }

    // While a real box is open no other input reaches the game, not even
    // what a screen reader does through the accessibility actions, nor a
    // close box or a menu item: the box stays open and the game unchanged.
    void noInputWhileABoxIsOpen_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control"); // "close": the window's close box
        QTest::newRow("paying while the police shoot")
            << QString::fromStdString(form12Q3 + "click Form12.Command1(0)") << "Form12"
            << "Command3";
        QTest::newRow("another losing click")
            << QString::fromStdString(form12Q3 + "click Form12.Command1(0)") << "Form12"
            << "Command1(0)";
        QTest::newRow("an option") << "click Hlavni.mnuNová"
                                   << "Hlavni"
                                   << "Option1";
        QTest::newRow("a menu item") << "click Hlavni.mnuNová"
                                     << "Hlavni"
                                     << "mnuInformace";
        QTest::newRow("Konec") << "click Hlavni.mnuNová"
                               << "Hlavni"
                               << "mnuKonec";
        QTest::newRow("the main window's close box") << "click Hlavni.mnuNová"
                                                     << "Hlavni"
                                                     << "close";
        QTest::newRow("a scene window's close box")
            << QString::fromStdString(form12Q3 + "click Form12.Command1(0)") << "Form12"
            << "close";
    }
    void noInputWhileABoxIsOpen() {
        QFETCH(QString, road);
        QFETCH(QString, window);
        QFETCH(QString, control);
        Screen screen(true);
        BoxAnswerer answerer;
        // The road up to its last click, answered; the last click's box stays open.
        const std::string script = road.toStdString();
        const auto last = script.rfind("click ");
        QString problem = playOnScreen(screen, "start;" + script.substr(0, last), &answerer);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const Ref lastClick = Ref::parse(script.substr(last + 6));
        GameWindow* own = screen.window(lastClick.window);
        if (QAction* item = own->menuAction(lastClick.control.name))
            item->trigger();
        else
            QTest::mouseClick(own->control(own->design().indexOf(lastClick.control)),
                              Qt::LeftButton);
        QDialog* box = screen.session.openBox();
        QVERIFY(box && box->isVisible());
        const Game::Snapshot before = screen.game.snapshot();

        GameWindow* target = screen.window(window.toStdString());
        if (control == "close") {
            target->close();
        } else if (QAction* item = target->menuAction(control.toStdString())) {
            item->trigger(); // what the menu's accessible press does
        } else {
            QWidget* widget = target->control(
                target->design().indexOf(Ref::parse(control.toStdString()).control));
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(face && face->actionInterface());
            const QStringList actions = face->actionInterface()->actionNames();
            QVERIFY(!actions.isEmpty());
            face->actionInterface()->doAction(actions.first());
        }
        QCoreApplication::processEvents();
        QCOMPARE(screen.game.snapshot(), before);
        QCOMPARE(screen.session.openBox(), box);
        QVERIFY(screen.game.pendingBox());
        QVERIFY(disagreement(screen).isEmpty());
        // The box answered, its own action goes on as if nothing had happened.
        answerer.answer(box);
        QVERIFY(!screen.game.pendingBox());
        if (window == "Form12") {
            QVERIFY(screen.game.ended());
            QCOMPARE(screen.ends, 1);
        } else {
            QVERIFY(screen.window("Hlavni")->isVisible());
            QVERIFY(!screen.game.find("Info"));
        }
    }
};

QTEST_MAIN(WidgetsTest)
#include "test_widgets.moc"
