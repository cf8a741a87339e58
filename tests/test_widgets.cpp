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

#include "qt/dialogs.h"
#include "qt/fonts.h"
#include "qt/gamewindow.h"
#include "qt/shell.h"
#include "qt/widgets.h"
#include "shell/windows/windows.h"
#include "support/screen.h"

using namespace kvelbar;
using namespace kvelbar::qt;

namespace {

using namespace kvelbar::testing;

// A started game with real widgets and a scripted player.
struct Session : Screen {
    Session() { game.start(); }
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
    // their corner, or their centre when centred. A label's box is where its
    // text is laid out, inside any room the label keeps for its glyphs' ink.
    void windowsMatchTheirDesigns() {
        Session session;
        for (const WindowDesign* design : gameCatalog().windows) {
            GameWindow window(session.game, WindowState::fromDesign(*design));
            window.show();
            const QString name = QString::fromStdString(design->name);
            QCOMPARE(window.windowTitle(), QString::fromStdString(design->caption));
            QVERIFY(!window.windowIcon().isNull());
            QCOMPARE(window.surface()->size(),
                     QSize(design->clientWidth, design->clientHeight) / kTwipsPerPixel);
            for (int i = 0; i < window.controlCount(); ++i) {
                const ControlDesign& control = design->controls[i];
                const QRect expected = toPixels(control.box);
                const QWidget* widget = window.control(i);
                const QRect actual =
                    control.kind == Kind::Label
                        ? widget->geometry().marginsRemoved(widget->contentsMargins())
                        : widget->geometry();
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
        Session session;
        const std::map<Kind, QAccessible::Role> roles = {
            {Kind::Label, QAccessible::StaticText},
            {Kind::CommandButton, QAccessible::Button},
            {Kind::Frame, QAccessible::Grouping},
            {Kind::OptionButton, QAccessible::RadioButton},
            {Kind::PictureBox, QAccessible::Graphic},
        };
        for (const WindowDesign* design : gameCatalog().windows) {
            GameWindow window(session.game, WindowState::fromDesign(*design));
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
        Session session;
        for (const WindowDesign* design : gameCatalog().windows) {
            GameWindow window(session.game, WindowState::fromDesign(*design));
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
        QVERIFY(
            QFontInfo(fontFor(FontSpec{"Papyrus", 80.25, true, 0})).family().startsWith("Z003"));
        QCOMPARE(QApplication::font().family(), QString("MS Sans Serif"));
    }

    // No line of a label or button caption is lost; at most the descenders
    // of the last line may reach past the bottom edge.
    void textsFitTheirBoxes() {
        Session session;
        for (const WindowDesign* design : gameCatalog().windows) {
            GameWindow window(session.game, WindowState::fromDesign(*design));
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
        Session session;
        GameWindow* main = session.window("Hlavni");
        QVERIFY(main->isVisible());
        QVERIFY(disagreement(session).isEmpty());

        QVERIFY(clickOnScreen(session, "Hlavni", "mnuNová"));
        QCOMPARE(session.player.texts().back(), std::string("Nemáš zaškrtlou obtížnost"));
        auto* easy = main->findChild<QRadioButton*>("Option1");
        QTest::mouseClick(easy, Qt::LeftButton, {}, QPoint(6, easy->height() / 2));
        QVERIFY(easy->isChecked());
        QVERIFY(clickOnScreen(session, "Hlavni", "mnuNová"));
        QVERIFY(!main->isVisible());
        QVERIFY(session.window("Form1")->isVisible());
        QVERIFY(disagreement(session).isEmpty());

        for (const char* button : {"Command3(0)", "Command5", "Command7(1)", "Command10(1)"}) {
            QVERIFY2(clickOnScreen(session, "Form1", button), button);
            QVERIFY2(disagreement(session).isEmpty(), qPrintable(disagreement(session)));
        }
        QVERIFY(session.window("Form2")->isVisible());
        // Hidden now: the player cannot click it, and neither can the test.
        QVERIFY(!clickOnScreen(session, "Form1", "Command9(1)"));
        QVERIFY(!clickOnScreen(session, "Form1", "Command1(0)"));
    }

    // The first focus follows the tab order; when an action hides the focused
    // button, the focus goes to the first visible control in tab order.
    void focusFollowsTheTabOrder() {
        Session session;
        QCOMPARE(session.window("Hlavni")->focusWidget()->objectName(), QString("Picture3"));
        QVERIFY(clickOnScreen(session, "Hlavni", "mnuInformace"));
        QCOMPARE(session.window("Info")->focusWidget()->objectName(), QString("Picture1"));
        QVERIFY(clickOnScreen(session, "Hlavni", "mnunápověda"));
        QCOMPARE(session.window("Form13")->focusWidget()->objectName(), QString("Command1"));

        session.game.select("Hlavni", {"Option1"});
        QVERIFY(clickOnScreen(session, "Hlavni", "mnuNová"));
        GameWindow* form1 = session.window("Form1");
        QCOMPARE(form1->focusWidget()->objectName(), QString("Command1(0)"));
        QVERIFY(clickOnScreen(session, "Form1", "Command1(0)"));
        QCOMPARE(form1->focusWidget()->objectName(), QString("Command6"));
        // Enter and Space click the focused button.
        QTest::keyClick(form1->focusWidget(), Qt::Key_Return);
        QCOMPARE(testing::configuration(session.game, "Form1"), std::string("Q3"));
        QCOMPARE(form1->focusWidget()->objectName(), QString("Command11(1)"));
        QTest::keyClick(form1->focusWidget(), Qt::Key_Space);
        QVERIFY(session.window("Form2")->isVisible());
    }

    // The shortcuts are shown with the items and act only in the main window.
    void menuShortcuts() {
        Session session;
        GameWindow* main = session.window("Hlavni");
        QCOMPARE(main->menuAction("mnuKonec")->shortcut(), QKeySequence("Ctrl+K"));
        QCOMPARE(main->menuAction("mnunápověda")->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(main->menuAction("mnuInformace")->shortcut(), QKeySequence(Qt::Key_F1));
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, Qt::Key_F2);
        QVERIFY(session.window("Form13") && session.window("Form13")->isVisible());
        GameWindow* help = session.window("Form13");
        help->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help, Qt::Key_F1);
        QVERIFY(!session.window("Info"));
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, Qt::Key_F1);
        QVERIFY(session.window("Info")->isVisible());
        QTest::keyClick(main, Qt::Key_K, Qt::ControlModifier);
        QVERIFY(!session.game.find("Hlavni"));
        QVERIFY(disagreement(session).isEmpty());
        // "Zpět" builds the main window anew, in its design state.
        QVERIFY(clickOnScreen(session, "Info", "Command1"));
        GameWindow* fresh = session.window("Hlavni");
        QVERIFY(fresh && fresh->isVisible());
        QVERIFY(!fresh->findChild<QRadioButton*>("Option1")->isChecked());
        QVERIFY(fresh->findChild<QGroupBox*>("Frame1")->isHidden());
    }

    // The real boxes: captioned "Kvelbar2", the text, one OK, the icon only
    // where the story gives one; the end hides every window.
    void realMessageBoxes() {
        int ended = 0;
        Dialogs dialogs([&ended] { ++ended; });
        Game game(gameCatalog(), dialogs);
        Shell shell(game);
        dialogs.setShell(&shell);
        game.setView(&shell);

        // Answers each box with Esc once it is open, noting what it shows.
        QStringList seen;
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, [&seen, &shell] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // The main window is on screen, painted, before any box opens over it.
            QVERIFY(shell.window("Hlavni")->surface()->painted());
            seen << box->windowTitle() << box->text()
                 << QString(box->iconPixmap().isNull() ? "no icon" : "icon")
                 << QString::number(box->buttons().size())
                 << QString::number(box->parentWidget() != nullptr);
            QVERIFY(box->buttons().value(0) && box->buttons()[0]->icon().isNull()); // a plain OK
            QTest::keyClick(box, Qt::Key_Escape);
        });
        answerer.start(1);
        game.start();
        shell.window("Hlavni")->menuAction("mnuNová")->trigger();
        QCOMPARE(seen.size(), 10);
        QCOMPARE(seen[0], QString("Kvelbar2"));
        QVERIFY(seen[1].startsWith("Je sobota večer,a ty jdeš na kalbu"));
        QCOMPARE(seen[2], QString("icon")); // the exclamation mark
        QCOMPARE(seen.mid(3, 2), QStringList({"1", "1"}));
        QCOMPARE(seen.mid(5),
                 QStringList({"Kvelbar2", "Nemáš zaškrtlou obtížnost", "no icon", "1", "1"}));
        QVERIFY(shell.window("Hlavni")->isVisible());

        shell.window("Hlavni")->menuAction("mnuKonec")->trigger();
        QCOMPARE(ended, 1);
    }
};

QTEST_MAIN(WidgetsTest)
#include "test_widgets.moc"
