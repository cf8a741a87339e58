/*
 * Turns the short strings of a scene into Step values, and references back into text. The builders
 * that name controls pass each string through Ref::parse, which splits off the window and leaves
 * the rest to parseControl; the window builders store their name unparsed. Nothing is looked up
 * here: a malformed reference becomes an empty Ref and travels on inside its step.
 */
#include "engine/steps.h"

#include <charconv>
#include <optional>

namespace kvelbar {

std::string ControlId::text() const {
    // Only kNoIndex drops the brackets; index 0 is a real array member and prints as "(0)".
    return index == kNoIndex ? name : name + "(" + std::to_string(index) + ")";
}

namespace {

// A name is a non-empty run of anything but the reference's punctuation.
bool isName(std::string_view text) {
    return !text.empty() && text.find_first_of(".() \t") == std::string_view::npos;
}

// A control: "Name" or "Name(n)" with n written in decimal digits only.
std::optional<ControlId> parseControl(std::string_view text) {
    auto open = text.find('(');
    if (open == std::string_view::npos)
        return isName(text) ? std::optional(ControlId{std::string(text)}) : std::nullopt;
    std::string_view name = text.substr(0, open);
    if (!isName(name) || text.back() != ')')
        return std::nullopt;
    // For "Label2(1)" open is 6 and the size 9, so one digit is taken from position 7. The last
    // character is known to be ')' by now, so the length cannot fall below zero.
    std::string_view digits = text.substr(open + 1, text.size() - open - 2);
    int index = kNoIndex;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // from_chars accepts a minus sign, so "(-1)" would otherwise pass as kNoIndex. The end test
    // catches trailing text such as "1x", the error test a number too large for int.
    if (digits.empty() || digits.front() == '-' || digits.front() == '+' || error != std::errc() ||
        end != digits.data() + digits.size())
        return std::nullopt;
    return ControlId{std::string(name), index};
}

} // namespace

Ref Ref::parse(std::string_view text) {
    std::string_view window;
    // Only the first dot splits: "A.B.C" leaves "B.C", which isName then rejects.
    if (auto dot = text.find('.'); dot != std::string_view::npos) {
        window = text.substr(0, dot);
        text.remove_prefix(dot + 1);
        if (!isName(window))
            return {};
    }
    std::optional<ControlId> control = parseControl(text);
    if (!control)
        return {};
    return Ref{std::string(window), std::move(*control)};
}

std::string Ref::text() const {
    return window.empty() ? control.text() : window + "." + control.text();
}

namespace {

Step flagStep(Op op, std::initializer_list<std::string_view> refs) {
    Step step{.op = op};
    for (auto ref : refs)
        step.targets.push_back(Ref::parse(ref));
    return step;
}

Step windowStep(Op op, std::string_view window) {
    // The control stays empty, so resolvable() is false for this target although its window is
    // set.
    return Step{.op = op, .targets = {Ref{.window = std::string(window)}}};
}

} // namespace

Step show(std::initializer_list<std::string_view> refs) {
    return flagStep(Op::Show, refs);
}
Step hide(std::initializer_list<std::string_view> refs) {
    return flagStep(Op::Hide, refs);
}
Step showWindow(std::string_view window) {
    return windowStep(Op::ShowWindow, window);
}
Step hideWindow(std::string_view window) {
    return windowStep(Op::HideWindow, window);
}
Step closeWindow(std::string_view window) {
    return windowStep(Op::CloseWindow, window);
}

Step message(std::string_view text, Icon icon) {
    return Step{.op = Op::Message, .text = std::string(text), .icon = icon};
}

Step ask(std::string_view prompt) {
    return Step{.op = Op::Ask, .text = std::string(prompt)};
}

Step ifAnswerIs(std::string_view word, Action then, Action otherwise) {
    return Step{.op = Op::IfAnswer,
                .text = std::string(word),
                .then = std::move(then),
                .otherwise = std::move(otherwise)};
}

Step ifSelected(std::string_view option, Action then) {
    Step step = flagStep(Op::IfSelected, {option});
    step.then = std::move(then);
    return step;
}

Step ifNoneSelected(std::initializer_list<std::string_view> options, Action then) {
    Step step = flagStep(Op::IfNoneSelected, options);
    step.then = std::move(then);
    return step;
}

Step endProgram() {
    return Step{.op = Op::EndProgram};
}

} // namespace kvelbar
