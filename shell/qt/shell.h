// The Qt side of the game: one GameWindow per existing window, kept in step
// with the game state as it changes.
#pragma once

#include <QPointer>
#include <map>
#include <string>

#include "model/game.h"

class QWidget;

namespace kvelbar::qt {

class GameWindow;

class Shell : public GameView {
public:
    explicit Shell(Game& game);
    ~Shell() override;
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    GameWindow* window(const std::string& name) const;
    // The window a box opened by `name`'s action belongs to.
    QWidget* dialogParent(const std::string& name) const;

    void windowCreated(const std::string& window) override;
    void windowDestroyed(const std::string& window) override;
    void windowShown(const std::string& window, bool shown) override;
    void controlShown(const std::string& window, int control, bool shown) override;
    void optionChanged(const std::string& window, int control, bool value) override;
    void inputHandled() override;

private:
    Game& game_;
    std::map<std::string, QPointer<GameWindow>> windows_;
};

// The application-wide settings every run and every test needs: fonts, the
// icon, and a lifetime that the game owns rather than Qt's last-window rule.
void setUpApplication();

} // namespace kvelbar::qt
