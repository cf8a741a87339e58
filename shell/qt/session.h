// The game on screen: one Session owns the game, a GameWindow for every
// window that exists, and the box the game waits on, and keeps them in step.
// The program, the tests and the picture tool all play through one.
#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/game.h"

class QWidget;

namespace kvelbar::qt {

class GameWindow;

class Session : public QObject, private GameView {
    Q_OBJECT

public:
    // Shown: the game's boxes open as real modal boxes and the player's
    // answers go back to the game. Held: no box opens; the game keeps it
    // pending for the caller to answer (tests that drive the model).
    enum class Boxes { Shown, Held };

    explicit Session(const Catalog& catalog, Boxes boxes = Boxes::Shown);
    ~Session() override;

    Game& game() { return game_; }
    const Game& game() const { return game_; }
    // Starts the game: the main window and its introduction.
    void start();

    GameWindow* window(const std::string& name) const;
    // The message or input box on screen, or null.
    QDialog* openBox() const { return box_; }
    // What opened the last box: the game's call itself (its window already
    // on screen), its window painted and, where windows get activated,
    // active, or the guard against a window that never is.
    enum class Opener { AtOnce, WindowReady, Guard };
    Opener boxOpener() const { return opener_; }

signals:
    // The program is over: every window has closed.
    void ended();

private:
    void windowCreated(const std::string& window) override;
    void windowDestroyed(const std::string& window) override;
    void windowShown(const std::string& window, bool shown) override;
    void controlShown(const std::string& window, int control, bool shown) override;
    void optionChanged(const std::string& window, int control, bool value) override;
    void boxOpened(const PendingBox& box) override;
    void inputHandled() override;
    void programEnded() override;

    QDialog* makeBox(const PendingBox& box);
    void showBox(QDialog* dialog, Opener opener);

    Game game_;
    Boxes boxes_;
    std::map<std::string, std::unique_ptr<GameWindow>> windows_;
    QPointer<QDialog> box_;
    Opener opener_ = Opener::AtOnce;
    // Whether something activates a window newly shown (start() asks).
    bool activates_ = true;
    // The windows a box has been over during the input being handled.
    std::set<std::string> boxedOver_;
};

// The application-wide settings every run and every test needs: fonts, the
// icon, the names the desktop knows the game by, and a lifetime that the
// game owns rather than Qt's last-window rule.
void setUpApplication();
// The program's name and version, as the command line and the desktop see them.
void setUpApplicationNames();

} // namespace kvelbar::qt
