#include "shell/qt/session.h"

#include <QApplication>
#include <QIcon>
#include <QInputDialog>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <memory>
#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#include "shell/qt/fonts.h"
#include "shell/qt/gamewindow.h"
#include "shell/qt/language.h"
#include "shell/qt/widgets.h"

namespace kvelbar::qt {

Session::Session(const Catalog& catalog, Boxes boxes) : game_(catalog), boxes_(boxes) {
    game_.setView(this);
}

Session::~Session() {
    game_.setView(nullptr);
    delete box_.data();
    // The windows the game destroyed, should the event loop not have come
    // round to them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

GameWindow* Session::window(const std::string& name) const {
    auto it = windows_.find(name);
    return it == windows_.end() ? nullptr : it->second.get();
}

void Session::windowCreated(const std::string& name) {
    windows_[name] = std::make_unique<GameWindow>(game_, *game_.find(name));
}

void Session::windowDestroyed(const std::string& name) {
    auto it = windows_.find(name);
    if (it == windows_.end())
        return;
    // Deleted once control is back in the event loop: the destroying action
    // may run from one of the window's own menus.
    GameWindow* gone = it->second.release();
    windows_.erase(it);
    gone->hide();
    gone->deleteLater();
}

void Session::windowShown(const std::string& name, bool shown) {
    if (GameWindow* target = window(name)) {
        if (shown)
            target->showFirstTime();
        else
            target->hide();
    }
}

void Session::controlShown(const std::string& name, int control, bool shown) {
    if (GameWindow* target = window(name))
        target->setControlShown(control, shown);
}

void Session::optionChanged(const std::string& name, int control, bool value) {
    if (GameWindow* target = window(name))
        target->setOption(control, value);
}

void Session::inputHandled() {
    const std::vector<Told>& told = game_.told();
    for (auto& [name, window] : windows_) {
        auto news = std::find_if(told.begin(), told.end(),
                                 [&name](const Told& entry) { return entry.window == name; });
        window->afterInput(news == told.end() ? nullptr : &*news, boxedOver_.contains(name));
    }
    boxedOver_.clear();
}

void Session::programEnded() {
    emit ended();
}

namespace {

#if QT_CONFIG(xcb)
// Whether an X11 window manager runs on the display: it names a window of
// its own in the root window's _NET_SUPPORTING_WM_CHECK, and that window
// names itself the same way (a manager that has quit leaves the root's
// property behind, but its window is gone).
bool x11WindowManagerRuns(xcb_connection_t* connection) {
    static const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t check = atom->atom;
    std::free(atom);
    if (check == XCB_ATOM_NONE)
        return false;
    auto checkedWindow = [connection, check](xcb_window_t of) -> xcb_window_t {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, of, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
        xcb_window_t named = XCB_WINDOW_NONE;
        if (reply && xcb_get_property_value_length(reply) == sizeof named)
            named = *static_cast<xcb_window_t*>(xcb_get_property_value(reply));
        std::free(reply);
        return named;
    };
    for (auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection)); roots.rem;
         xcb_screen_next(&roots)) {
        xcb_window_t manager = checkedWindow(roots.data->root);
        if (manager != XCB_WINDOW_NONE && checkedWindow(manager) == manager)
            return true;
    }
    return false;
}
#endif

// Whether something will make a newly shown window the active one: on X11
// the window manager does, and a display without one (a bare virtual
// display) activates nothing. Elsewhere the platform itself does.
bool windowsGetActivated() {
#if QT_CONFIG(xcb)
    // The offscreen platform answers as X11 too, without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection())
        return x11WindowManagerRuns(x11->connection());
#endif
    return true;
}

} // namespace

// Whether windows get activated is asked once, before the first window is
// shown: the display's answer then costs no wait, whereas asked for each box,
// with the window manager busy taking over the window just shown, every
// question waits for it. A window manager started or stopped while the game
// runs is not noticed (the guard still opens the box).
void Session::start() {
    if (boxes_ == Boxes::Shown)
        activates_ = windowsGetActivated();
    game_.start();
}

// A box for a window that has just been shown opens once that window has
// been painted and, where something activates windows, has become the
// active window: the player sees the window at once and the box over it
// (the introduction, at start), and a screen reader, which follows the
// active window, reads the box after the window instead of losing it to the
// window's late activation. Where nothing activates windows (an X display
// without a window manager) the paint alone opens it. A guard keeps a window
// that is never painted or never activated (a compositor without a keyboard
// seat) from holding the box back for long.
void Session::boxOpened(const PendingBox& box) {
    boxedOver_.insert(box.over);
    if (boxes_ == Boxes::Held)
        return;
    GameWindow* over = window(box.over);
    if (!over || !over->isVisible() || over->surface()->painted()) {
        showBox(makeBox(box), Opener::AtOnce);
        return;
    }
    // Built, with its own window on the display, while the window manager
    // takes the window over: once the window is ready, only the showing is
    // left. Taken by the first opener; a later one builds afresh.
    auto built = std::make_shared<QPointer<QDialog>>(makeBox(box));
    (*built)->ensurePolished();
    (*built)->winId();
    const bool activates = activates_;
    auto ready = [over = QPointer<GameWindow>(over), activates] {
        return over && over->surface()->painted() && (!activates || over->isActiveWindow());
    };
    constexpr int kGuardMilliseconds = 1500;
    // Whichever comes last of the paint and the activation opens the box,
    // or the guard; the others find it open, or answered and gone.
    auto openOnce = [this, box, built](Opener opener) {
        if (box_ || !(game_.pendingBox() == box))
            return;
        QDialog* dialog = *built ? built->data() : makeBox(box);
        built->clear();
        showBox(dialog, opener);
    };
    auto openWhenReady = [this, ready, openOnce] {
        QTimer::singleShot(0, this, [ready, openOnce] {
            if (ready())
                openOnce(Opener::WindowReady);
        });
    };
    over->surface()->whenFirstPainted(openWhenReady);
    if (activates)
        connect(over, &GameWindow::activated, this, openWhenReady, Qt::SingleShotConnection);
    QTimer::singleShot(kGuardMilliseconds, this, [openOnce] { openOnce(Opener::Guard); });
}

namespace {

QMessageBox* makeMessageBox(const PendingBox& box, QWidget* parent) {
    auto* dialog = new QMessageBox(parent);
    dialog->setTextFormat(Qt::PlainText);
    dialog->setText(translated(box.window, box.text));
    if (box.icon == Icon::Exclamation) {
        // Our own picture: the platform's warning icon costs a search through
        // the whole icon theme, which on a machine without an icon cache
        // takes longer than building a window.
        int size = dialog->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, dialog);
        dialog->setIconPixmap(
            QIcon(":/exclamation.png").pixmap(QSize(size, size), dialog->devicePixelRatio()));
    }
    dialog->setStandardButtons(QMessageBox::Ok);
    dialog->setEscapeButton(QMessageBox::Ok);
    return dialog;
}

QInputDialog* makeInputBox(const PendingBox& box, QWidget* parent) {
    auto* dialog = new QInputDialog(parent);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setLabelText(translated(box.window, box.text));
    dialog->setTextValue(QString());
    return dialog;
}

} // namespace

// The box is modal to the whole application and opens without a nested
// event loop; closing it in any way answers the game, which resumes.
QDialog* Session::makeBox(const PendingBox& box) {
    // A box always has a parent: without one, Qt quits the application when
    // the box closes while every window is hidden.
    QWidget* parent = window(box.over);
    QDialog* dialog = nullptr;
    if (box.kind == PendingBox::Kind::Message) {
        dialog = makeMessageBox(box, parent);
        connect(dialog, &QDialog::finished, this, [this] {
            box_.clear();
            game_.acknowledge();
        });
    } else {
        QInputDialog* input = makeInputBox(box, parent);
        // The player types the words as the language shows them; the game
        // gets its own.
        connect(input, &QDialog::finished, this, [this, input, box](int result) {
            box_.clear();
            game_.answer(result == QDialog::Accepted ? answerForGame(input->textValue(), box)
                                                     : std::string());
        });
        dialog = input;
    }
    dialog->setWindowTitle(QString::fromStdString(game_.catalog().boxTitle));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
}

void Session::showBox(QDialog* dialog, Opener opener) {
    opener_ = opener;
    box_ = dialog;
    dialog->show();
}

namespace {

// The platform's style, with plain buttons in message and input boxes: the
// boxes show their text and OK (and Cancel), and no pictures on the buttons.
class GameStyle : public QProxyStyle {
    Q_OBJECT

public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

void setUpApplicationNames() {
    QCoreApplication::setApplicationName("kvelbar2");
    QCoreApplication::setApplicationVersion(KVELBAR_VERSION);
}

void setUpApplication() {
    QApplication::setStyle(new GameStyle);
    // A box's own window is made before it is shown (winId()); the other
    // widgets of the window it belongs to are drawn in that window's, as
    // ever, not given windows of their own too.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QApplication::setQuitOnLastWindowClosed(false);
    setUpApplicationNames();
    // Lets the desktop match the windows to the installed desktop entry.
    QGuiApplication::setDesktopFileName(KVELBAR_APP_ID);
    QApplication::setApplicationDisplayName(QString());
    QApplication::setWindowIcon(QIcon(":/icon.png"));
    installFonts();
}

} // namespace kvelbar::qt

#include "session.moc"
