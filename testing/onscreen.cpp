/*
 * Plays scripts through the real widgets and compares the screen with the game's own state.
 * playOnScreen reads the script item by item, gives each input through the session, a widget or a
 * menu action, and has settle clear the boxes that follow before disagreement compares the two
 * sides. Boxes are answered in one of two ways: without a BoxAnswerer the game is answered
 * directly from the Screen's queue, and with one, keys go to the dialog the session has opened.
 * Queued answers are used up in order, so a text must be queued before the input that opens its
 * question.
 */
#include "testing/onscreen.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>

#include "scenes/catalog.h"
#include "shell/qt/widgets.h"
#include "testing/script.h"

namespace kvelbar::testing {

namespace {
// The handler that filterNoise replaced. It is called without a null check, so filterNoise must be
// installed only through silenceOffscreenNoise.
QtMessageHandler passOn = nullptr;
void filterNoise(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text != QLatin1String("This plugin does not support propagateSizeHints()"))
        passOn(type, context, text);
}
} // namespace

void silenceOffscreenNoise() {
    QtMessageHandler previous = qInstallMessageHandler(filterNoise);
    // On a second call the previous handler is filterNoise itself; storing that would make it call
    // itself without end.
    if (previous != filterNoise)
        passOn = previous;
}

// The game is a reference into the session, so the session has to stay declared before it in
// Screen.
Screen::Screen(bool realBoxes)
    : session(gameCatalog(), realBoxes ? qt::Session::Boxes::Shown : qt::Session::Boxes::Held),
      game(session.game()) {
    QObject::connect(&session, &qt::Session::ended, [this] { ++ends; });
}

std::vector<std::string> Screen::texts() const {
    // Only answerHeld fills the boxes, so this is empty when a BoxAnswerer does the answering; its
    // record is `seen`.
    std::vector<std::string> result;
    for (const PendingBox& box : boxes)
        result.push_back(box.text);
    return result;
}

void BoxAnswerer::answer(QDialog* box) {
    if (auto* message = qobject_cast<QMessageBox*>(box)) {
        seen << message->windowTitle() + "|" + message->text() + "|" +
                    (message->iconPixmap().isNull() ? "no icon" : "icon");
        // Return goes to the focused widget only if that lies inside this box; focus left in
        // another window must not receive the key, so the box itself gets it then.
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused && message->isAncestorOf(focused) ? focused : message,
                        Qt::Key_Return);
    } else if (auto* input = qobject_cast<QInputDialog*>(box)) {
        seen << input->windowTitle() + "|" + input->labelText() + "|ask";
        auto* field = input->findChild<QLineEdit*>();
        // With no text queued, or no field to type in, the box is cancelled and the queue stays as
        // it is.
        if (answers.empty() || !field) {
            QTest::keyClick(input, Qt::Key_Escape);
            return;
        }
        // Keys go where the keyboard focus is, as a player's would.
        if (auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            focused && input->isAncestorOf(focused))
            field = focused;
        QString text = answers.front();
        answers.pop_front();
        // Long texts, and texts with characters no key types (a newline, a
        // tab, control characters), arrive as a paste; the others are typed,
        // one key press per character, whatever the keyboard layout needs.
        auto untypable = [](QChar character) { return character.unicode() < 0x20; };
        // The limit counts UTF-16 units: 200 are still typed, 201 are inserted in one go. A single
        // newline (0x0A, below 0x20) sends the whole text this way.
        if (text.size() > 200 || std::any_of(text.begin(), text.end(), untypable)) {
            field->insert(text);
        } else {
            // Going by code points keeps a character outside the basic plane, two QChars long, in
            // one key event instead of two broken halves.
            for (char32_t character : text.toUcs4())
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown,
                                    QString::fromUcs4(&character, 1), Qt::NoModifier);
        }
        QTest::keyClick(field, Qt::Key_Return);
    }
}

namespace {

void answerHeld(Screen& screen) {
    // Needs a pending box. It is copied and recorded first, because the reply below lets the game
    // move on from it.
    const PendingBox box = *screen.game.pendingBox();
    screen.boxes.push_back(box);
    if (box.kind == PendingBox::Kind::Message) {
        screen.game.acknowledge();
        return;
    }
    // Stays empty when the queue has run out, so the game then receives an empty string, where
    // BoxAnswerer would cancel.
    std::string typed;
    if (!screen.answers.empty()) {
        typed = screen.answers.front();
        screen.answers.pop_front();
    }
    screen.game.answer(typed);
}

} // namespace

bool settle(Screen& screen, BoxAnswerer* answerer) {
    // One reply may bring up the next box, so this goes on until none is pending. The five seconds
    // below start anew for each box.
    while (screen.game.pendingBox()) {
        if (!answerer) {
            answerHeld(screen);
            continue;
        }
        // The box opens once its window is painted; give the loop that time.
        QDeadlineTimer deadline(5000);
        // Each round handles events for at most about 10 ms, so the deadline is looked at often.
        while (!screen.session.openBox() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QDialog* box = screen.session.openBox();
        if (!box)
            return false;
        answerer->answer(box);
    }
    return true;
}

bool clickOnScreen(Screen& screen, const std::string& window, const std::string& control,
                   BoxAnswerer* answerer) {
    qt::GameWindow* target = screen.window(window);
    if (!target || !target->isVisible())
        return false;
    // Menu items are not child controls, so they are looked up first and triggered without a mouse
    // position.
    if (QAction* item = target->menuAction(control)) {
        item->trigger();
        return settle(screen, answerer);
    }
    QWidget* widget = target->control(target->design().indexOf(Ref::parse(control).control));
    if (!widget || !widget->isVisibleTo(target))
        return false;
    // Option buttons take the click on their mark.
    QPoint where = qobject_cast<QRadioButton*>(widget) ? QPoint(6, widget->height() / 2)
                                                       : widget->rect().center();
    // For an option button 20 pixels high the click lands at (6, 10). A false result below means
    // that a box never came, not that the click was missed.
    QTest::mouseClick(widget, Qt::LeftButton, {}, where);
    return settle(screen, answerer);
}

namespace {

// Whether the player could give the item's input on screen: its window shown
// and, for a click or a choice, the control or menu item there in it.
bool reachable(const Screen& screen, const ScriptItem& item) {
    // For "close" the rest of the item is a window's name alone; otherwise it names a window and a
    // control, as in "Form9.Command4".
    const bool closing = item.verb == "close";
    const Ref ref = Ref::parse(item.rest);
    qt::GameWindow* window = screen.window(closing ? item.rest : ref.window);
    if (!window || !window->isVisible())
        return false;
    if (closing || window->menuAction(ref.control.text()))
        return true;
    // The same lookup and visibility test as in clickOnScreen; the two must agree, or a refusal
    // would be judged by other rules than a click.
    QWidget* widget = window->control(window->design().indexOf(ref.control));
    return widget && widget->isVisibleTo(window);
}

// An input the script expects refused: out of the player's reach on screen,
// and refused by the game too. Returns what went otherwise, or nothing.
QString checkRefused(Screen& screen, const ScriptItem& item, const QString& text) {
    // The screen is checked before the game is asked, since an input the game takes could change
    // what is shown.
    if (reachable(screen, item))
        return "on screen, though the script expects it refused: " + text;
    const Ref ref = Ref::parse(item.rest);
    // Goes straight to the game, past the widgets. Any verb without a refusal to test counts as
    // taken, so marking it refused fails the script.
    bool taken = item.verb == "click"    ? screen.game.click(ref.window, ref.control)
                 : item.verb == "select" ? screen.game.select(ref.window, ref.control)
                 : item.verb == "close"  ? screen.game.closeBox(item.rest)
                                         : true;
    return taken ? "the game took it: " + text : QString();
}

} // namespace

QString playOnScreen(Screen& screen, const std::string& script, BoxAnswerer* answerer) {
    for (const ScriptItem& item : scriptItems(script)) {
        const QString text = QString::fromStdString(item.verb + " " + item.rest).trimmed();
        if (item.refused) {
            if (QString wrong = checkRefused(screen, item, text); !wrong.isEmpty())
                return wrong;
        } else if (item.verb == "start") {
            screen.session.start();
            if (!settle(screen, answerer))
                return "no box came after " + text;
        } else if (item.verb == "type") {
            if (answerer)
                answerer->answers.push_back(QString::fromStdString(item.rest));
            else
                screen.answers.push_back(item.rest);
            // Queuing a text changes nothing on screen, so there is nothing to settle or compare
            // yet.
            continue;
        } else if (item.verb == "click" || item.verb == "select") {
            Ref ref = Ref::parse(item.rest);
            if (!clickOnScreen(screen, ref.window, ref.control.text(), answerer))
                return "not on screen: " + text;
        } else if (item.verb == "close") {
            // The close box of the frame, which asks the window to close.
            qt::GameWindow* window = screen.window(item.rest);
            if (!window || !window->isVisible())
                return "not on screen: " + text;
            window->close();
            if (!settle(screen, answerer))
                return "no box came after " + text;
        } else {
            return "cannot read: " + text;
        }
        // Refused inputs come through here too, which catches one that was turned down but still
        // left screen and game apart.
        if (QString wrong = disagreement(screen); !wrong.isEmpty())
            return "after " + text + ": " + wrong;
    }
    return {};
}

QString disagreement(const Screen& screen) {
    for (const auto& [name, state] : screen.game.windows()) {
        qt::GameWindow* window = screen.window(name);
        if (!window)
            return QString::fromStdString(name) + " has no widget";
        if (window->isVisible() != state.shown)
            return QString::fromStdString(name) + " shown differs";
        // One index serves the widget, its design and the game's state, so all three must keep the
        // controls in the same order.
        for (int i = 0; i < window->controlCount(); ++i) {
            QWidget* widget = window->control(i);
            const std::string what = name + "." + state.design->controls[i].id.text();
            // Visibility is asked relative to the window: in a hidden window isVisible() would be
            // false for every control, even those the game has as shown.
            if (widget->isVisibleTo(window) != screen.game.isControlShown(name, i))
                return QString::fromStdString(what);
            if (auto* option = qobject_cast<QRadioButton*>(widget);
                option && option->isChecked() != state.value[i])
                return QString::fromStdString(what) + " selection differs";
        }
    }
    return {};
}

QRect textBox(const ControlDesign& control, const QWidget* label) {
    const QRect box = qt::pixelRect(control.box);
    if (!control.autoSize)
        return box;
    // The size hint includes the margins added for ink, so they come off again: a hint of 50 by 20
    // with margins of 2 left, 3 right and 1 on top leaves 45 by 19.
    const QMargins room = label->contentsMargins();
    const QSize line =
        label->sizeHint() - QSize(room.left() + room.right(), room.top() + room.bottom());
    // Only centred text moves with its width; every other alignment starts at the left of the
    // design box.
    const int left =
        control.alignment == Align::Center ? centredLeft(control.box, line.width()) : box.left();
    return {QPoint(left, box.top()), line};
}

} // namespace kvelbar::testing
