#include "engine/game.h"

#include <algorithm>

namespace kvelbar {

Game::Game(const Catalog& catalog) : catalog_(catalog) {}

bool Game::start() {
    if (started_)
        return false;
    // Set before the action runs, so that takesInput() can already be true when the view hears
    // inputHandled().
    started_ = true;
    begin(catalog_.startAction, catalog_.startWindow);
    return true;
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
    return state && state->shows(control);
}

bool Game::canClick(const std::string& window, const ControlId& control) const {
    const WindowState* state = find(window);
    if (!takesInput() || !state || !state->shown)
        return false;
    const WindowDesign& design = *state->design;
    auto isMenu = [&](const MenuDesign& menu) { return menu.name == control.name; };
    // Menu names match only without an array index, and menu items need no visibility test.
    // Command buttons must also be on screen, inside their frames.
    if (control.index == kNoIndex && std::any_of(design.menus.begin(), design.menus.end(), isMenu))
        return true;
    int index = design.indexOf(control);
    return index >= 0 && design.controls[index].kind == Kind::CommandButton &&
           isControlShown(window, index);
}

bool Game::click(const std::string& window, std::string_view reference) {
    Ref ref = Ref::parse(reference);
    // The window is given separately, so a reference that names one itself is refused.
    return ref.window.empty() && click(window, ref.control);
}

bool Game::click(const std::string& window, const ControlId& control) {
    if (!canClick(window, control))
        return false;
    const Action* action = find(window)->design->clickAction(control.name);
    // A button or menu item without a binding still counts as handled input: it runs this empty
    // action and reaches finishInput(). It is static because the running frame holds a pointer to
    // it.
    static const Action nothing;
    begin(action ? *action : nothing, window);
    return true;
}

bool Game::select(const std::string& window, const ControlId& option) {
    const WindowState* state = find(window);
    if (!takesInput() || !state || !state->shown)
        return false;
    int index = state->design->indexOf(option);
    if (index < 0 || state->design->controls[index].kind != Kind::OptionButton ||
        !isControlShown(window, index))
        return false;
    WindowState& target = windows_.at(window);
    const auto& controls = target.design->controls;
    // Options with the same container form one group. Changes are reported in index order, not old
    // before new: with option 5 set, choosing option 2 reports 2 as true and then 5 as false, so a
    // view briefly sees both set. Choosing the option already set reports no change but still
    // finishes the input.
    for (int i = 0; i < int(controls.size()); ++i) {
        if (controls[i].kind != Kind::OptionButton ||
            controls[i].container != controls[index].container)
            continue;
        bool value = i == index;
        if (target.value[i] != value) {
            target.value[i] = value;
            if (view_)
                view_->optionChanged(window, i, value);
        }
    }
    finishInput();
    return true;
}

bool Game::closeBox(const std::string& window) {
    const WindowState* state = find(window);
    if (!takesInput() || !state || !state->shown)
        return false;
    const WindowDesign* design = state->design;
    // The action runs without asking canClick(), so its button need not be visible. A name without
    // a click action falls through to hiding the window.
    if (const Action* action = design->clickAction(design->closeBoxRuns)) {
        begin(*action, window);
        return true;
    }
    setWindowShown(window, false);
    finishInput();
    return true;
}

bool Game::acknowledge() {
    if (ended_ || !pending_ || pending_->kind != PendingBox::Kind::Message)
        return false;
    // Cleared before resuming, because the action may pause on another box straight away; clearing
    // afterwards would discard that new box.
    pending_.reset();
    resume();
    return true;
}

bool Game::answer(std::string_view text) {
    if (ended_ || !pending_ || pending_->kind != PendingBox::Kind::Ask)
        return false;
    pending_.reset();
    // The answer stays in force across later messages and tests until another answer replaces it
    // or a new action begins.
    answer_ = std::string(text);
    resume();
    return true;
}

void Game::restore(const Snapshot& snapshot) {
    windows_ = snapshot.windows;
    ended_ = snapshot.ended;
    started_ = true;
    running_.clear();
    pending_.reset();
    // Makes the restored state the starting point for the next told() comparison. The view hears
    // nothing of the restoring, and begin() resets the remaining fields of the action.
    lastTold_ = windows_;
    told_.clear();
}

// The registry: a window comes into existence the first time it is named.
// A name that is not in the catalog names nothing.
WindowState* Game::lookUp(const std::string& window) {
    if (auto it = windows_.find(window); it != windows_.end())
        return &it->second;
    const WindowDesign* design = catalog_.find(window);
    if (!design)
        return nullptr;
    // Map entries stay in place when others are added, so the returned pointer holds until this
    // window is destroyed or the whole map is replaced.
    WindowState* created =
        &windows_.emplace(window, WindowState::fromDesign(*design)).first->second;
    if (view_)
        view_->windowCreated(window);
    return created;
}

void Game::begin(const Action& action, const std::string& own) {
    // The frame keeps the action's address, not a copy, so the action must outlive every pause.
    // Those in the catalog do as long as the catalog does.
    running_.assign(1, Frame{&action, 0});
    own_ = own;
    answer_.clear();
    resume();
}

// Runs steps until the action is done, needs the player, or ends the game.
void Game::resume() {
    while (!running_.empty()) {
        Frame& frame = running_.back();
        if (frame.next == frame.steps->size()) {
            running_.pop_back();
            continue;
        }
        // The position moves on before the step runs. After a pause, resume() therefore starts at
        // the following step, and a branch pushed by this step returns to the right place in the
        // outer list.
        const Step& step = (*frame.steps)[frame.next++];
        if (!runStep(step))
            return;
    }
    finishInput();
}

// False when the action stops here: it waits on a box, or the game is over.
bool Game::runStep(const Step& step) {
    switch (step.op) {
    case Op::Show:
    case Op::Hide:
        for (const Ref& ref : step.targets)
            setControl(ref, step.op == Op::Show);
        return true;
    case Op::ShowWindow:
    case Op::HideWindow:
        setWindowShown(step.targets.front().window, step.op == Op::ShowWindow);
        return true;
    case Op::CloseWindow:
        destroy(step.targets.front().window);
        return true;
    case Op::Message:
        pause(PendingBox::Kind::Message, step);
        return false;
    case Op::Ask:
        pause(PendingBox::Kind::Ask, step);
        return false;
    case Op::IfAnswer:
    case Op::IfSelected:
    case Op::IfNoneSelected: {
        const Action& branch = holds(step) ? step.then : step.otherwise;
        running_.push_back(Frame{&branch, 0}); // invalidates `frame` in resume()
        return true;
    }
    case Op::EndProgram:
        // Returning false keeps resume() from touching the cleared stack and from calling
        // finishInput() after the end.
        running_.clear();
        end();
        return false;
    }
    return true;
}

void Game::pause(PendingBox::Kind kind, const Step& step) {
    pending_ = PendingBox{.kind = kind,
                          .text = step.text,
                          .icon = step.icon,
                          .over = boxParent(),
                          .window = own_,
                          .expected = {}};
    // The running frame already points past the question, so the search for its expected words
    // does not stop at the question itself. The view is told last, when the box is complete.
    if (kind == PendingBox::Kind::Ask)
        pending_->expected = expectedAnswers();
    if (view_)
        view_->boxOpened(*pending_);
}

namespace {

// The words of the answer tests in `steps` from `from` on, up to the next
// question; a branch is followed to its own next question.
void collectExpected(const Action& steps, std::size_t from, std::vector<std::string>& words,
                     bool& askedAgain) {
    for (std::size_t i = from; i < steps.size() && !askedAgain; ++i) {
        const Step& step = steps[i];
        if (step.op == Op::Ask) {
            askedAgain = true;
            return;
        }
        if (step.op != Op::IfAnswer)
            continue;
        if (std::find(words.begin(), words.end(), step.text) == words.end())
            words.push_back(step.text);
        for (const Action* branch : {&step.then, &step.otherwise}) {
            // Each branch gets its own flag, because a question in one branch does not stop the
            // list around it. For a test of "a" whose then-branch asks again, followed by a test
            // of "b", both words are collected: a player who did not type "a" still reaches the
            // second test.
            bool branchAsks = false;
            collectExpected(*branch, 0, words, branchAsks);
        }
    }
}

} // namespace

// What the question just asked is compared with: the rest of the running
// action, innermost step list first, as it will run on.
std::vector<std::string> Game::expectedAnswers() const {
    std::vector<std::string> words;
    bool askedAgain = false;
    // The flag carries over from frame to frame: once an inner list asks again, the outer lists
    // are not searched.
    for (auto frame = running_.rbegin(); frame != running_.rend() && !askedAgain; ++frame)
        collectExpected(*frame->steps, frame->next, words, askedAgain);
    return words;
}

bool Game::holds(const Step& step) const {
    if (step.op == Op::IfAnswer)
        return answer_ == step.text;
    // An option of another window is read where it is: the data check
    // resolves the reference there too.
    auto selected = [&](const Ref& ref) {
        const WindowState* state = find(ref.window.empty() ? own_ : ref.window);
        int index = state ? state->design->indexOf(ref.control) : -1;
        return index >= 0 && state->value[index];
    };
    if (step.op == Op::IfSelected)
        return !step.targets.empty() && selected(step.targets.front());
    return std::none_of(step.targets.begin(), step.targets.end(), selected);
}

// A box opens over the window whose action asks, when that window is on
// screen; otherwise over the first shown window, so that it always has a
// window to belong to; failing that, over its own window if it exists.
std::string Game::boxParent() const {
    if (const WindowState* own = find(own_); own && own->shown)
        return own_;
    for (const WindowDesign* design : catalog_.windows)
        if (const WindowState* state = find(design->name); state && state->shown)
            return design->name;
    return find(own_) ? own_ : std::string();
}

void Game::setControl(const Ref& ref, bool shown) {
    // Naming a control in a window that does not exist yet creates that window, still hidden, so
    // its controls can be prepared before it is shown.
    WindowState* state = lookUp(ref.window.empty() ? own_ : ref.window);
    if (!state)
        return;
    int index = state->design->indexOf(ref.control);
    if (index < 0 || state->visible[index] == shown)
        return;
    state->visible[index] = shown;
    if (view_)
        view_->controlShown(state->design->name, index, shown);
}

void Game::setWindowShown(const std::string& window, bool shown) {
    WindowState* state = lookUp(window);
    // Unchanged state is not reported. Hiding a window named for the first time still creates it,
    // then stops here.
    if (!state || state->shown == shown)
        return;
    state->shown = shown;
    if (view_)
        view_->windowShown(window, shown);
}

void Game::destroy(const std::string& window) {
    // Erasing drops the window's whole state; the next step that names it through lookUp() starts
    // again from the design.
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
    // Compared before lastTold_ is overwritten. A pause does not come through here, so changes
    // made before and after a box are told together.
    told_ = toldBetween(lastTold_, windows_);
    lastTold_ = windows_;
    if (view_)
        view_->inputHandled();
}

void Game::end() {
    if (ended_)
        return;
    // Set before the windows close, so takesInput() is already false while the view hears of each
    // closing.
    ended_ = true;
    running_.clear();
    pending_.reset();
    // Every window closes at once.
    for (auto& [name, state] : windows_)
        if (state.shown)
            setWindowShown(name, false);
    if (view_)
        view_->programEnded();
}

} // namespace kvelbar
