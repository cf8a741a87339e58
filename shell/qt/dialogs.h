// The real message and input boxes, and the real end of the program.
#pragma once

#include <functional>

class QWidget;

#include "model/game.h"

namespace kvelbar::qt {

class Shell;

class Dialogs : public Player {
public:
    // What ending the program does once the game has closed every window;
    // by default the event loop stops with status 0.
    explicit Dialogs(std::function<void()> onEnd = {});
    void setShell(Shell* shell) { shell_ = shell; }

    void message(const std::string& window, const std::string& text, Icon icon) override;
    std::string ask(const std::string& window, const std::string& prompt) override;
    void endProgram() override;

private:
    // The window a box for `window`'s action opens over, once it is painted.
    QWidget* parentFor(const std::string& window) const;

    Shell* shell_ = nullptr;
    std::function<void()> onEnd_;
};

// The caption of every message and input box.
inline constexpr const char* kApplicationTitle = "Kvelbar2";

} // namespace kvelbar::qt
