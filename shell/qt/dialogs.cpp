#include "dialogs.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QIcon>
#include <QInputDialog>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>

#include "gamewindow.h"
#include "shell.h"
#include "widgets.h"

namespace kvelbar::qt {

Dialogs::Dialogs(std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {
    if (!onEnd_)
        onEnd_ = [] { QCoreApplication::exit(0); };
}

namespace {

// A box for a window that has just been shown waits until that window has
// been painted, so the player sees the window at once and the box over it
// (the introduction, at start). A short guard keeps a window that is never
// painted from holding the box back.
void waitUntilPainted(QWidget* parent) {
    auto* window = dynamic_cast<GameWindow*>(parent);
    if (!window || !window->isVisible() || window->surface()->painted())
        return;
    constexpr int kGuardMilliseconds = 500;
    QEventLoop loop;
    window->surface()->whenFirstPainted([&loop] { loop.quit(); });
    QTimer::singleShot(kGuardMilliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    window->surface()->whenFirstPainted(nullptr);
}

} // namespace

QWidget* Dialogs::parentFor(const std::string& window) const {
    QWidget* parent = shell_ ? shell_->dialogParent(window) : nullptr;
    waitUntilPainted(parent);
    return parent;
}

void Dialogs::message(const std::string& window, const std::string& text, Icon icon) {
    QMessageBox box(parentFor(window));
    box.setWindowTitle(kApplicationTitle);
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));
    if (icon == Icon::Exclamation) {
        // Our own picture: the platform's warning icon costs a search through
        // the whole icon theme, which on a machine without an icon cache
        // takes longer than building a window.
        int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        box.setIconPixmap(
            QIcon(":/exclamation.png").pixmap(QSize(size, size), box.devicePixelRatio()));
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

std::string Dialogs::ask(const std::string& window, const std::string& prompt) {
    QInputDialog box(parentFor(window));
    box.setWindowTitle(kApplicationTitle);
    box.setInputMode(QInputDialog::TextInput);
    box.setLabelText(QString::fromStdString(prompt));
    box.setTextValue(QString());
    if (box.exec() != QDialog::Accepted)
        return {};
    return box.textValue().toStdString();
}

void Dialogs::endProgram() {
    onEnd_();
}

} // namespace kvelbar::qt
