// The real widgets, offscreen: every window is built to its design at 15
// twips per pixel, every text fits its box in the fonts the program uses,
// and what is on screen agrees with the game after every input.
#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QtTest>

#include "shell/qt/fonts.h"
#include "shell/qt/gamewindow.h"

#include "scenes/catalog.h"
#include "shell/qt/widgets.h"
#include "tools/script/onscreen.h"
#include "tools/script/script.h"

using namespace kvelbar;
using namespace kvelbar::qt;

namespace {

using namespace kvelbar::testing;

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

    // Client area and every box at 15 twips per pixel; auto-sized labels keep
    // their corner, or their centre when centred.
    void windowsMatchTheirDesigns() {
        Started screen;
        for (const WindowDesign* design : gameCatalog().windows) {
            GameWindow window(screen.game, WindowState::fromDesign(*design));
            window.show();
            const QString name = QString::fromStdString(design->name);
            QCOMPARE(window.windowTitle(), QString::fromStdString(design->caption));
            QVERIFY(!window.windowIcon().isNull());
            QCOMPARE(window.surface()->size(),
                     QSize(design->clientWidth, design->clientHeight) / kTwipsPerPixel);
            for (int i = 0; i < window.controlCount(); ++i) {
                const ControlDesign& control = design->controls[i];
                const QRect expected = toPixels(control.box);
                const QRect actual = window.control(i)->geometry();
                const QString what = name + "." + QString::fromStdString(control.id.text());
                if (!control.autoSize)
                    QCOMPARE(actual, expected);
                else if (control.alignment == Align::Center)
                    QVERIFY2(qAbs(actual.center().x() - expected.center().x()) <= 1,
                             qPrintable(what));
                else
                    QVERIFY2(actual.topLeft() == expected.topLeft(), qPrintable(what));
            }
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
            QCOMPARE(top->text(QAccessible::Name), QString::fromStdString(design->caption));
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
            for (QLabel* label : window.findChildren<QLabel*>()) {
                if (label->pixmap().isNull())
                    continue;
                const QPixmap picture = label->pixmap();
                QCOMPARE(picture.devicePixelRatio(), expected);
                QCOMPARE(picture.deviceIndependentSize().toSize() + QSize(4, 4), label->size());
            }
        }
    }

    // The designs' faces resolve to the substitutes chosen for them.
    void fontsAreTheChosenSubstitutes() {
        QCOMPARE(QFontInfo(fontFor(std::nullopt)).family(), QString("Liberation Sans"));
        QCOMPARE(QFontInfo(fontFor(kTitleFont)).family(), QString("Liberation Sans"));
        QCOMPARE(QFontInfo(fontFor(FontSpec{"Papyrus", 80.25, true, 0})).family(),
                 QString("TeX Gyre Chorus"));
        QCOMPARE(QApplication::font().family(), QString("MS Sans Serif"));
    }

    // No line of a label or button caption is lost; at most the descenders
    // of the last line may reach past the bottom edge.
    void textsFitTheirBoxes() {
        Started screen;
        for (const WindowDesign* design : gameCatalog().windows) {
            GameWindow window(screen.game, WindowState::fromDesign(*design));
            for (int i = 0; i < window.controlCount(); ++i) {
                const ControlDesign& control = design->controls[i];
                QWidget* widget = window.control(i);
                const QString what = QString::fromStdString(design->name + "." + control.id.text());
                QFontMetrics metrics(widget->font());
                QRect room;
                int flags = 0;
                if (auto* button = dynamic_cast<WrappingButton*>(widget)) {
                    room = button->captionRect();
                    flags = WrappingButton::kCaptionFlags;
                } else if (auto* label = qobject_cast<QLabel*>(widget);
                           label && !control.autoSize && label->pixmap().isNull()) {
                    room = label->contentsRect();
                    flags = int(label->alignment()) | Qt::TextWordWrap;
                } else {
                    continue;
                }
                QRect needed =
                    metrics.boundingRect(room, flags, widget->property("text").toString());
                QVERIFY2(
                    needed.height() <= room.height() + metrics.descent(),
                    qPrintable(
                        what +
                        QString(" needs %1 px, has %2").arg(needed.height()).arg(room.height())));
                QVERIFY2(needed.width() <= room.width(), qPrintable(what + " is too wide"));
            }
        }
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
};

QTEST_MAIN(WidgetsTest)
#include "test_widgets.moc"
