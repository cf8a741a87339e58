// One top-level window, built from its design; it mirrors the game state
// and passes the player's clicks to the game.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <map>
#include <vector>

#include "engine/game.h"

class QAction;

namespace kvelbar::qt {

class Surface;

class GameWindow : public QMainWindow {
    Q_OBJECT

public:
    GameWindow(Game& game, const WindowState& state);

    const WindowDesign& design() const { return design_; }
    Surface* surface() const { return surface_; }
    // The widget of design control `index`, or null when there is none.
    QWidget* control(int index) const;
    int controlCount() const { return int(controls_.size()); }
    QAction* menuAction(const std::string& name) const;

    void setControlShown(int index, bool shown);
    void setOption(int index, bool value);
    // The option buttons' marks as the game holds them.
    void syncOptions();
    void showFirstTime();
    // After an input: gives the focus back when the focused control has been
    // hidden, and tells a screen reader what the input brought on screen
    // here (null: nothing). A window that opened describes itself with its
    // story texts, read with its title; otherwise the control that has the
    // focus, or takes it, is described by the new texts, so they are read
    // with it, or at once when the focus stays. A description lasts until
    // the next input. `boxedOver`: a box was over the window during the
    // input, and the screen reader reads its name again as it comes back.
    void afterInput(const Told* told, bool boxedOver = false);

signals:
    // The window has become the active window.
    void activated();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QWidget* createControl(int index, const WindowState& state);
    QWidget* containerOf(const ControlDesign& control);
    void buildMenus();
    // The game's own rule, WindowState::focusAfterHiding(), as a widget.
    QWidget* focusAfterHiding() const;
    QString texts(const std::vector<int>& controls) const;
    void nameAfter(const WindowState& state);

    Game& game_;
    const WindowDesign& design_;
    Surface* surface_;
    std::vector<QWidget*> controls_;
    std::map<std::string, QAction*> menuActions_;
    bool shownBefore_ = false;
    bool focusLost_ = false;
    QPointer<QWidget> described_;
};

} // namespace kvelbar::qt
