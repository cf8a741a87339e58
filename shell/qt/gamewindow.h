// One top-level window, built from its design; it mirrors the game state
// and passes the player's clicks to the game.
#pragma once

#include <QMainWindow>
#include <map>
#include <vector>

#include "model/game.h"

class QAction;

namespace kvelbar::qt {

class Surface;

class GameWindow : public QMainWindow {
public:
    GameWindow(Game& game, const WindowState& state);

    const WindowDesign& design() const { return design_; }
    Surface* surface() const { return surface_; }
    QWidget* control(int index) const { return controls_[index]; }
    int controlCount() const { return int(controls_.size()); }
    QAction* menuAction(const std::string& name) const;

    void setControlShown(int index, bool shown);
    void setOption(int index, bool value);
    void showFirstTime();
    // Gives the focus back when the focused control has been hidden.
    void mendFocus();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* createControl(int index, const WindowState& state);
    QWidget* containerOf(const ControlDesign& control);
    void buildMenus();
    void applyTabOrder();
    void focusFirstInTabOrder();

    Game& game_;
    const WindowDesign& design_;
    Surface* surface_;
    std::vector<QWidget*> controls_;
    std::map<std::string, QAction*> menuActions_;
    bool shownBefore_ = false;
    bool focusLost_ = false;
};

} // namespace kvelbar::qt
