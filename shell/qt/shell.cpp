#include "shell.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>

#include "fonts.h"
#include "gamewindow.h"

namespace kvelbar::qt {

Shell::Shell(Game& game) : game_(game) {}

Shell::~Shell() {
    for (auto& [name, window] : windows_)
        delete window.data();
}

GameWindow* Shell::window(const std::string& name) const {
    auto it = windows_.find(name);
    return it == windows_.end() ? nullptr : it->second.data();
}

QWidget* Shell::dialogParent(const std::string& name) const {
    // A box always has a parent: without one, Qt quits the application when
    // the box closes while every window is hidden.
    if (GameWindow* own = window(name); own && own->isVisible())
        return own;
    for (const auto& [other, widget] : windows_)
        if (widget && widget->isVisible())
            return widget;
    if (GameWindow* own = window(name))
        return own;
    return windows_.empty() ? nullptr : windows_.begin()->second.data();
}

void Shell::windowCreated(const std::string& name) {
    windows_[name] = new GameWindow(game_, *game_.find(name));
}

void Shell::windowDestroyed(const std::string& name) {
    auto it = windows_.find(name);
    if (it == windows_.end())
        return;
    if (GameWindow* window = it->second) {
        window->hide();
        // The destroying action may be running from this very window's menu.
        window->deleteLater();
    }
    windows_.erase(it);
}

void Shell::windowShown(const std::string& name, bool shown) {
    if (GameWindow* target = window(name)) {
        if (shown)
            target->showFirstTime();
        else
            target->hide();
    }
}

void Shell::controlShown(const std::string& name, int control, bool shown) {
    if (GameWindow* target = window(name))
        target->setControlShown(control, shown);
}

void Shell::optionChanged(const std::string& name, int control, bool value) {
    if (GameWindow* target = window(name))
        target->setOption(control, value);
}

void Shell::inputHandled() {
    for (auto& [name, window] : windows_)
        if (window)
            window->mendFocus();
}

namespace {

// The platform's style, with plain buttons in message and input boxes: the
// boxes show their text and OK (and Cancel), and no pictures on the buttons.
class GameStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

void setUpApplication() {
    QApplication::setStyle(new GameStyle);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName("kvelbar2");
    // Lets the desktop match the windows to the installed desktop entry.
    QGuiApplication::setDesktopFileName("cz.kvelbar.kvelbar2");
    QApplication::setApplicationDisplayName(QString());
    QApplication::setWindowIcon(QIcon(":/icon.png"));
    installFonts();
}

} // namespace kvelbar::qt
