/*
 * Checks a whole catalog for names that lead nowhere and for menu and tab order mistakes,
 * collecting a readable line for each problem. One Checker visits every window, then the start
 * action, which belongs to no window's click list. Checking carries on after a problem, so one run
 * can report many. An empty result means none of these checks found anything.
 */
#include "engine/validate.h"

#include <algorithm>
#include <set>

namespace kvelbar {

namespace {

// Holds references to the catalog and the problem list, so both must outlive it; problems are
// appended in the order they are met.
class Checker {
public:
    Checker(const Catalog& catalog, std::vector<std::string>& problems)
        : catalog_(catalog), problems_(problems) {}

    void check(const WindowDesign& design) {
        for (const ControlDesign& control : design.controls)
            checkContainer(design, control);
        for (const ControlId& id : design.tabOrder)
            checkTabStop(design, id);
        checkTabOrderComplete(design);
        for (const ClickBinding& binding : design.clicks) {
            // A binding's action is checked even when its control is missing, so both mistakes
            // show in one run.
            if (!hasClickable(design, binding.control))
                report(design.name, "click action", binding.control);
            checkAction(design.name, binding.action);
        }
        checkMenus(design);
        if (!design.closeBoxRuns.empty() && !design.clickAction(design.closeBoxRuns))
            report(design.name, "close box", design.closeBoxRuns);
    }

    // Walks the steps and, recursively, both branches of each. `own` is the window whose action
    // runs: it prefixes the problems and stands in for references without a window.
    void checkAction(const std::string& own, const Action& action) {
        for (const Step& step : action) {
            // The count is tested first, so targets[0] is read only when it exists. A step failing
            // here is skipped along with its branches.
            if (isWindowStep(step.op) &&
                (step.targets.size() != 1 || step.targets[0].window.empty())) {
                problems_.push_back(own + ": a window step names no single window");
                continue;
            }
            for (const Ref& ref : step.targets)
                checkTarget(own, step.op, ref);
            checkAction(own, step.then);
            checkAction(own, step.otherwise);
        }
    }

private:
    void report(const std::string& window, const std::string& what, const std::string& name) {
        problems_.push_back(window + ": " + what + " names nothing: \"" + name + "\"");
    }

    static bool isWindowStep(Op op) {
        return op == Op::ShowWindow || op == Op::HideWindow || op == Op::CloseWindow;
    }

    void checkContainer(const WindowDesign& design, const ControlDesign& control) {
        if (control.container.empty())
            return;
        // The braces make a ControlId without an index, so a container is looked up by plain name.
        // It must be a frame, and not the control itself.
        int index = design.indexOf({control.container});
        if (index < 0 || design.controls[index].kind != Kind::Frame ||
            design.controls[index].id == control.id)
            report(design.name, "container of " + control.id.text(), control.container);
    }

    // Covers the opposite direction to checkTabOrderComplete: each listed stop must exist and be
    // of a kind that takes the focus.
    void checkTabStop(const WindowDesign& design, const ControlId& id) {
        int index = design.indexOf(id);
        if (index < 0 || !takesFocus(design.controls[index].kind))
            report(design.name, "tab order", id.text());
    }

    // Every control that can take the focus has its place in the tab order,
    // so that the keyboard reaches it on every front end.
    void checkTabOrderComplete(const WindowDesign& design) {
        for (const ControlDesign& control : design.controls)
            if (takesFocus(control.kind) &&
                std::find(design.tabOrder.begin(), design.tabOrder.end(), control.id) ==
                    design.tabOrder.end())
                problems_.push_back(design.name + ": " + control.id.text() +
                                    " takes the focus but is not in the tab order");
    }

    // A menu item hangs from a menu title (an item without a parent) named
    // before it, as both front ends build the bar in order; only items take
    // a shortcut, each its own and one that both front ends read.
    void checkMenus(const WindowDesign& design) {
        // Filled while walking the menus, so an item listed ahead of its title is reported
        // although the title follows later.
        std::set<std::string> titles;
        std::set<std::string> shortcuts;
        for (const MenuDesign& item : design.menus) {
            if (item.parent.empty()) {
                titles.insert(item.name);
                if (!item.shortcut.empty())
                    problems_.push_back(design.name + ": the menu title " + item.name +
                                        " has a shortcut: \"" + item.shortcut + "\"");
                continue;
            }
            if (!titles.contains(item.parent))
                report(design.name, "parent of " + item.name, item.parent);
            if (item.shortcut.empty())
                continue;
            // A malformed shortcut is reported once and not entered as taken; a second use of a
            // valid one fails the insert. The comparison is by exact text, so "K" and "Ctrl+K" do
            // not clash.
            if (!isShortcut(item.shortcut))
                problems_.push_back(design.name + ": the shortcut of " + item.name +
                                    " is no key: \"" + item.shortcut + "\"");
            else if (!shortcuts.insert(item.shortcut).second)
                problems_.push_back(design.name + ": the shortcut of " + item.name +
                                    " is taken: \"" + item.shortcut + "\"");
        }
    }

    // "Ctrl+K", "K", "F2": an optional Ctrl+, then a letter A to Z or F1 to F12.
    static bool isShortcut(const std::string& text) {
        // "Ctrl+" alone leaves an empty key, which the length test below refuses.
        const std::string key = text.starts_with("Ctrl+") ? text.substr(5) : text;
        if (key.size() == 1)
            return key[0] >= 'A' && key[0] <= 'Z';
        // A lone "F" has already passed as a letter. The zero test refuses "F0" and "F01", while
        // "F10" goes on.
        if (key.size() < 2 || key.size() > 3 || key[0] != 'F' || key[1] == '0')
            return false;
        if (!std::all_of(key.begin() + 1, key.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        // At most two digits remain here, so stoi cannot throw or overflow: "F12" passes and "F13"
        // does not.
        return std::stoi(key.substr(1)) <= 12;
    }

    // Clicks bind by name without index, so one binding can serve a whole control array. The
    // lambda serves both lists: items with an id are controls and must be command buttons, the
    // others are menu entries matched by name alone.
    static bool hasClickable(const WindowDesign& design, const std::string& name) {
        auto isNamed = [&](const auto& item) {
            if constexpr (requires { item.id; })
                return item.id.name == name && item.kind == Kind::CommandButton;
            else
                return item.name == name;
        };
        return std::any_of(design.controls.begin(), design.controls.end(), isNamed) ||
               std::any_of(design.menus.begin(), design.menus.end(), isNamed);
    }

    void checkTarget(const std::string& own, Op op, const Ref& ref) {
        bool windowStep = isWindowStep(op);
        // For a window step the window is never empty here, as checkAction has already refused
        // that.
        const std::string& window = ref.window.empty() ? own : ref.window;
        const WindowDesign* design = catalog_.find(window);
        if (!design) {
            report(own, "step", ref.window.empty() ? ref.text() : ref.window);
            return;
        }
        // A window step has no control to look up; finding the window was enough.
        if (windowStep)
            return;
        int index = design->indexOf(ref.control);
        // The index test comes first, because a control that was not found has no entry to read a
        // kind from.
        bool isOption = index >= 0 && design->controls[index].kind == Kind::OptionButton;
        bool needsOption = op == Op::IfSelected || op == Op::IfNoneSelected;
        // A reference that failed to parse has lost its wording, so the report can only say
        // "(malformed)".
        if (index < 0 || (needsOption && !isOption))
            report(own, "step", ref.resolvable() ? ref.text() : "(malformed)");
    }

    const Catalog& catalog_;
    std::vector<std::string>& problems_;
};

} // namespace

std::vector<std::string> unresolvedReferences(const Catalog& catalog) {
    std::vector<std::string> problems;
    Checker checker(catalog, problems);
    for (const WindowDesign* design : catalog.windows)
        checker.check(*design);
    if (!catalog.startWindow.empty() && !catalog.find(catalog.startWindow))
        problems.push_back("the start action's window is not in the catalog: \"" +
                           catalog.startWindow + "\"");
    // The start action runs as if it belonged to the start window, so its bare control names are
    // looked up there. If that window is missing, each such reference is reported as well.
    checker.checkAction(catalog.startWindow, catalog.startAction);
    return problems;
}

} // namespace kvelbar
