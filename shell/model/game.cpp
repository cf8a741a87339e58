/*
 * Runs the story: a click, a selection or a press of the close box is checked against what is on
 * screen, the steps of its action are carried out in order, and the program ends once no window is
 * left shown. run and runStep call each other for branches and hand the last typed answer along by
 * reference. windows_ holds a state for each window used so far, made by lookUp and dropped by
 * destroy. The view hears of a change after the state has it; restore alone replaces the state
 * without telling the view.
 */
#include "game.h"

#include <algorithm>

namespace kvelbar {

// An unknown name gives null. setControl and setWindowShown test for this before they call lookUp,
// which does not.
const WindowDesign* Catalog::find(const std::string& name) const {
    auto it = std::find_if(windows.begin(), windows.end(),
                           [&](const WindowDesign* design) { return design->name == name; });
    return it == windows.end() ? nullptr : *it;
}

// Goes by the controls' own flags, not by whether the window is shown. Form11 starts with 3 of 3
// controls visible in quadrant 0, which gives "Q0"; after "Kvíz 1" all 5 of quadrant 1 are
// visible, which gives "Q1".
std::string configurationName(const WindowState& state) {
    std::string result;
    const auto& controls = state.design->controls;
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        std::vector<std::string> visible;
        int members = 0;
        for (int i = 0; i < int(controls.size()); ++i) {
            if (controls[i].quadrant != quadrant)
                continue;
            ++members;
            if (state.visible[i])
                visible.push_back(controls[i].id.text());
        }
        if (visible.empty())
            continue;
        if (!result.empty())
            result += '+';
        result += 'Q';
        result += char('0' + quadrant);
        if (int(visible.size()) == members)
            continue;
        result += '[';
        for (size_t i = 0; i < visible.size(); ++i) {
            if (i)
                result += ',';
            result += visible[i];
        }
        result += ']';
    }
    return result.empty() ? "none" : result;
}

WindowState WindowState::fromDesign(const WindowDesign& design) {
    WindowState state{.design = &design};
    for (const ControlDesign& control : design.controls)
        state.visible.push_back(control.visibleAtStart);
    // Both lists are as long as the design's controls, so one index from indexOf fits all three.
    state.value.assign(design.controls.size(), false);
    return state;
}

Game::Game(const Catalog& catalog, Player& player) : catalog_(catalog), player_(player) {}

void Game::start() {
    // Each input starts with an empty answer; nothing typed earlier carries over.
    std::string answer;
    run(catalog_.startAction, {}, answer);
    finishInput();
}

const WindowState* Game::find(const std::string& window) const {
    auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

bool Game::anyWindowShown() const {
    return std::any_of(windows_.begin(), windows_.end(),
                       [](const auto& entry) { return entry.second.shown; });
}

bool Game::isControlShown(const std::string& window, int control) const {
    const WindowState* state = find(window);
    if (!state || control < 0 || control >= int(state->visible.size()))
        return false;
    if (!state->visible[control])
        return false;
    // A control inside a hidden frame is not seen, whatever its own flag.
    const std::string& container = state->design->controls[control].container;
    // An unknown container gives a negative index, which the range check above turns into false.
    return container.empty() || isControlShown(window, state->design->indexOf({container}));
}

bool Game::canClick(const std::string& window, const ControlId& control) const {
    const WindowState* state = find(window);
    if (ended_ || !state || !state->shown)
        return false;
    const WindowDesign& design = *state->design;
    auto isMenu = [&](const MenuDesign& menu) { return menu.name == control.name; };
    // Menu entries have no visibility of their own, so a shown window is enough. A menu without an
    // action is accepted too and does nothing.
    if (std::any_of(design.menus.begin(), design.menus.end(), isMenu))
        return true;
    int index = design.indexOf(control);
    return index >= 0 && design.controls[index].kind == Kind::CommandButton &&
           isControlShown(window, index);
}

void Game::click(const std::string& window, std::string_view reference) {
    // Only the control part of the reference counts; the window comes from the first argument.
    click(window, Ref::parse(reference).control);
}

void Game::click(const std::string& window, const ControlId& control) {
    if (!canClick(window, control))
        return;
    // Copy the design pointer: the action may destroy its own window.
    const WindowDesign* design = find(window)->design;
    if (const Action* action = design->clickAction(control.name)) {
        std::string answer;
        run(*action, window, answer);
    }
    finishInput();
}

void Game::select(const std::string& window, const ControlId& option) {
    const WindowState* state = find(window);
    if (ended_ || !state || !state->shown)
        return;
    int index = state->design->indexOf(option);
    if (index < 0 || state->design->controls[index].kind != Kind::OptionButton ||
        !isControlShown(window, index))
        return;
    // The entry exists, as find has just returned it, so the brackets create nothing.
    WindowState& target = windows_[window];
    const auto& controls = target.design->controls;
    for (int i = 0; i < int(controls.size()); ++i) {
        if (controls[i].kind != Kind::OptionButton ||
            controls[i].container != controls[index].container)
            continue;
        bool value = i == index;
        // Only real changes are reported. Going from Option1 to Option2 gives two reports, one off
        // and one on; choosing Option2 again gives none.
        if (target.value[i] != value) {
            target.value[i] = value;
            if (view_)
                view_->optionChanged(window, i, value);
        }
    }
    finishInput();
}

void Game::closeBox(const std::string& window) {
    const WindowState* state = find(window);
    if (ended_ || !state || !state->shown)
        return;
    const WindowDesign* design = state->design;
    // The design pointer was taken beforehand because the action may destroy the window's state.
    // Without a matching action the window is only hidden and keeps its state.
    if (const Action* action = design->clickAction(design->closeBoxRuns)) {
        std::string answer;
        run(*action, window, answer);
    } else {
        setWindowShown(window, false);
    }
    finishInput();
}

void Game::restore(const Snapshot& snapshot) {
    windows_ = snapshot.windows;
    ended_ = snapshot.ended;
}

// The name must be in the catalog, since the result of find is used unchecked. References to other
// states stay valid when a window is added, as std::map does not move its entries.
WindowState& Game::lookUp(const std::string& window) {
    auto it = windows_.find(window);
    if (it != windows_.end())
        return it->second;
    WindowState& created =
        windows_.emplace(window, WindowState::fromDesign(*catalog_.find(window))).first->second;
    if (view_)
        view_->windowCreated(window);
    return created;
}

// False means that the program has ended. It passes up through nested branches, so that no outer
// step runs either.
bool Game::run(const Action& action, const std::string& own, std::string& answer) {
    for (const Step& step : action)
        if (!runStep(step, own, answer))
            return false;
    return true;
}

bool Game::runStep(const Step& step, const std::string& own, std::string& answer) {
    switch (step.op) {
    case Op::Show:
    case Op::Hide:
        for (const Ref& ref : step.targets)
            setControl(ref, own, step.op == Op::Show);
        return true;
    case Op::ShowWindow:
    case Op::HideWindow:
        setWindowShown(step.targets.front().window, step.op == Op::ShowWindow);
        return true;
    case Op::CloseWindow:
        destroy(step.targets.front().window);
        return true;
    case Op::Message:
        player_.message(own, step.text, step.icon);
        return true;
    case Op::Ask:
        answer = player_.ask(own, step.text);
        return true;
    case Op::IfAnswer:
        return run(answer == step.text ? step.then : step.otherwise, own, answer);
    case Op::IfSelected:
    case Op::IfNoneSelected: {
        WindowState& state = lookUp(own);
        auto selected = [&](const Ref& ref) {
            int index = state.design->indexOf(ref.control);
            // An unknown control counts as not selected.
            return index >= 0 && state.value[index];
        };
        bool holds = step.op == Op::IfSelected
                         ? selected(step.targets.front())
                         : std::none_of(step.targets.begin(), step.targets.end(), selected);
        return run(holds ? step.then : step.otherwise, own, answer);
    }
    case Op::EndProgram:
        end();
        return false;
    }
    return true;
}

void Game::setControl(const Ref& ref, const std::string& own, bool shown) {
    const std::string& window = ref.window.empty() ? own : ref.window;
    if (!catalog_.find(window))
        return;
    WindowState& state = lookUp(window);
    int index = state.design->indexOf(ref.control);
    // Unchanged flags are not reported, so actions may hide what is already hidden. The window
    // itself need not be shown: its controls can be set beforehand.
    if (index < 0 || state.visible[index] == shown)
        return;
    state.visible[index] = shown;
    if (view_)
        view_->controlShown(window, index, shown);
}

void Game::setWindowShown(const std::string& window, bool shown) {
    if (!catalog_.find(window))
        return;
    WindowState& state = lookUp(window);
    if (state.shown == shown)
        return;
    state.shown = shown;
    if (view_)
        view_->windowShown(window, shown);
}

void Game::destroy(const std::string& window) {
    // The erase must stand first in the condition; behind view_ it would be skipped when no view
    // is set.
    if (windows_.erase(window) && view_)
        view_->windowDestroyed(window);
}

// The program never runs on without a window on screen: once an input has
// been handled to its end, no shown window means the end of the program.
void Game::finishInput() {
    if (ended_)
        return;
    if (!anyWindowShown()) {
        end();
        return;
    }
    if (view_)
        view_->inputHandled();
}

void Game::end() {
    if (ended_)
        return;
    // Set before the windows close, so that input arriving meanwhile is ignored and a second call
    // returns at once.
    ended_ = true;
    // Every window closes at once.
    for (auto& [name, state] : windows_)
        if (state.shown)
            setWindowShown(name, false);
    player_.endProgram();
}

} // namespace kvelbar
