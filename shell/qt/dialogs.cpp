#include "dialogs.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>

#include "shell.h"

namespace kvelbar::qt {

Dialogs::Dialogs(std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {
    if (!onEnd_)
        onEnd_ = [] { QCoreApplication::exit(0); };
}

void Dialogs::message(const std::string& window, const std::string& text, Icon icon) {
    QMessageBox box(shell_ ? shell_->dialogParent(window) : nullptr);
    box.setWindowTitle(kApplicationTitle);
    box.setText(QString::fromStdString(text));
    box.setIcon(icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

std::string Dialogs::ask(const std::string& window, const std::string& prompt) {
    QInputDialog box(shell_ ? shell_->dialogParent(window) : nullptr);
    box.setWindowTitle(kApplicationTitle);
    box.setInputMode(QInputDialog::TextInput);
    box.setLabelText(QString::fromStdString(prompt));
    box.setTextValue(QString());
    if (box.exec() != QDialog::Accepted)
        return {};
    return box.textValue().toStdString();
}

void Dialogs::endProgram() { onEnd_(); }

} // namespace kvelbar::qt
