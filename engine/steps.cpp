/*
 * Turns control references between their written form and Ref and ControlId. Parsing splits off a
 * window name, then reads the control and its optional index; any failure on the way collapses to
 * an empty Ref instead of an error, so callers test resolvable(). The two text() methods do the
 * reverse.
 */
#include "engine/steps.h"

#include <charconv>
#include <optional>

namespace kvelbar {

std::string ControlId::text() const {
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
    // The closing bracket checked above keeps this length from going below zero: "Label2(1)" has
    // open 6 and size 9, so one digit.
    std::string_view digits = text.substr(open + 1, text.size() - open - 2);
    int index = kNoIndex;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // from_chars would accept a minus sign, and it stops quietly at the first non-digit, so "1x"
    // is caught only by comparing end. Too large a number comes back as an error.
    if (digits.empty() || digits.front() == '-' || digits.front() == '+' || error != std::errc() ||
        end != digits.data() + digits.size())
        return std::nullopt;
    return ControlId{std::string(name), index};
}

} // namespace

Ref Ref::parse(std::string_view text) {
    std::string_view window;
    // Only the first dot splits: "A.B.C" leaves "B.C", which isName then refuses for its dot.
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

} // namespace kvelbar
