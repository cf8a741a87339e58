/*
 * Drives the real widgets from the same kind of script and compares them with the game. An input
 * goes through clickOnScreen as a mouse click or menu action; boxes it opens are answered by
 * BoxAnswerer from inside their own event loops. Once the input returns, disagreement checks
 * windows, controls and option buttons against the model, and the first difference ends the
 * script.
 */
#include "screen.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <sstream>

#include "shell/windows/windows.h"

namespace kvelbar::testing {

namespace {
QtMessageHandler passOn = nullptr;
void filterNoise(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text != QLatin1String("This plugin does not support propagateSizeHints()"))
        passOn(type, context, text);
}
} // namespace

void silenceOffscreenNoise() {
    QtMessageHandler previous = qInstallMessageHandler(filterNoise);
    // On a second call the previous handler is filterNoise itself; storing it would make the
    // filter pass messages on to itself without end.
    if (previous != filterNoise)
        passOn = previous;
}

namespace {
// Called while the game is being initialised: player and dialogs are declared before game in
// Screen, so both exist by then.
Player& choosePlayer(Screen& screen, bool realBoxes) {
    return realBoxes ? static_cast<Player&>(screen.dialogs) : screen.player;
}
} // namespace

Screen::Screen(bool realBoxes) : game(gameCatalog(), choosePlayer(*this, realBoxes)) {
    // The shell is declared last and built from the game, so the two can be joined to it only
    // here, once every member exists.
    dialogs.setShell(&shell);
    game.setView(&shell);
}

BoxAnswerer::BoxAnswerer() {
    // A filter on the application sees the events of every widget, so boxes are caught without
    // knowing who opens them.
    qApp->installEventFilter(this);
}

BoxAnswerer::~BoxAnswerer() {
    qApp->removeEventFilter(this);
}

// A box is answered as soon as its own event loop runs, once it is shown.
bool BoxAnswerer::eventFilter(QObject* watched, QEvent* event) {
    // The Show event comes before the box waits for input. The zero timer puts the answer off
    // until events are processed again.
    if (event->type() == QEvent::Show &&
        (qobject_cast<QMessageBox*>(watched) || qobject_cast<QInputDialog*>(watched)))
        QTimer::singleShot(0, this, &BoxAnswerer::answer);
    // The event is only observed; returning true would keep it from the box.
    return false;
}

// Takes the active modal widget, not the one that triggered the timer, and does nothing if it is
// neither kind of box.
void BoxAnswerer::answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen << box->windowTitle() + "|" + box->text() + "|" +
                    (box->iconPixmap().isNull() ? "no icon" : "icon");
        QWidget* focused = QApplication::focusWidget();
        // Return goes to the focused child, such as a button, and to the box itself when nothing
        // in it has focus.
        QTest::keyClick(focused && box->isAncestorOf(focused) ? focused : box, Qt::Key_Return);
    } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
        seen << input->windowTitle() + "|" + input->labelText() + "|ask";
        auto* field = input->findChild<QLineEdit*>();
        // Escape cancels the box, which would otherwise keep its event loop, and the input that
        // opened it, waiting.
        if (answers.empty() || !field) {
            QTest::keyClick(input, Qt::Key_Escape);
            return;
        }
        // Keys go where the keyboard focus is, as a player's would.
        if (QWidget* focused = QApplication::focusWidget(); focused && input->isAncestorOf(focused))
            field = qobject_cast<QLineEdit*>(focused) ? static_cast<QLineEdit*>(focused) : field;
        QString text = answers.front();
        answers.pop_front();
        // Long texts arrive as a paste would; short ones are typed, one key
        // press per character, whatever the keyboard layout would need.
        if (text.size() > 200) {
            field->setText(text);
        } else {
            // Going by code points keeps an emoji, two UTF-16 units in a QString, together as one
            // key press.
            for (char32_t character : text.toUcs4())
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown,
                                    QString::fromUcs4(&character, 1), Qt::NoModifier);
        }
        QTest::keyClick(field, Qt::Key_Return);
    }
}

// Menu items are tried first, by name; anything else is looked up in the design, whose index also
// picks the widget.
bool clickOnScreen(Screen& screen, const std::string& window, const std::string& control) {
    qt::GameWindow* target = screen.window(window);
    if (!target || !target->isVisible())
        return false;
    if (QAction* item = target->menuAction(control)) {
        item->trigger();
        return true;
    }
    int index = target->design().indexOf(Ref::parse(control).control);
    if (index < 0)
        return false;
    QWidget* widget = target->control(index);
    if (!widget->isVisibleTo(target))
        return false;
    // Option buttons take the click on their mark.
    QPoint where = qobject_cast<QRadioButton*>(widget) ? QPoint(6, widget->height() / 2)
                                                       : widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, {}, where);
    return true;
}

QString playOnScreen(Screen& screen, const std::string& script, BoxAnswerer* answerer) {
    std::stringstream items(script);
    std::string item;
    while (std::getline(items, item, ';')) {
        QString text = QString::fromStdString(item).trimmed();
        if (text.isEmpty())
            continue;
        QString verb = text.section(' ', 0, 0);
        QString rest = text.section(' ', 1);
        if (verb == "start") {
            screen.game.start();
        } else if (verb == "type" && answerer) {
            // Only queues the text for a later box. Nothing on screen changes, so the check below
            // is skipped.
            answerer->answers.push_back(rest);
            continue;
        } else if (verb == "click" || verb == "select") {
            Ref ref = Ref::parse(rest.toStdString());
            if (!clickOnScreen(screen, ref.window, ref.control.text()))
                return "not on screen: " + text;
        } else {
            return "cannot read: " + text;
        }
        // Checked after each input, so the message names the first one that left screen and game
        // apart.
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
        // One index serves the widget, its design and its value, so the window must keep its
        // controls in design order.
        for (int i = 0; i < window->controlCount(); ++i) {
            QWidget* widget = window->control(i);
            const std::string what = name + "." + state.design->controls[i].id.text();
            // Visibility is asked relative to the window, so the controls of a hidden window are
            // compared too.
            if (widget->isVisibleTo(window) != screen.game.isControlShown(name, i))
                return QString::fromStdString(what);
            if (auto* option = qobject_cast<QRadioButton*>(widget);
                option && option->isChecked() != state.value[i])
                return QString::fromStdString(what) + " selection differs";
        }
    }
    return {};
}

} // namespace kvelbar::testing
