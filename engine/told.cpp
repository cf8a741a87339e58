/*
 * Works out which texts to read aloud by comparing window states before and after an input. A
 * design first yields its story texts as control indices in reading order; the state then filters
 * them down to those on screen, and the comparison keeps the ones not seen earlier. The indices
 * refer to the design's controls, so they mean something only together with that design.
 */
#include "engine/told.h"

#include <algorithm>

namespace kvelbar {

namespace {

bool tellsItsLabels(const WindowDesign& design, const ControlDesign& control) {
    if (control.kind == Kind::Frame)
        return true;
    if (control.kind != Kind::Label)
        return false;
    // A label outside quadrants and containers counts only in a window without menus.
    return control.quadrant >= 0 || !control.container.empty() || design.menus.empty();
}

} // namespace

std::vector<int> storyTexts(const WindowDesign& design) {
    std::vector<int> texts;
    for (int i = 0; i < int(design.controls.size()); ++i)
        if (tellsItsLabels(design, design.controls[i]))
            texts.push_back(i);
    // Quadrant by quadrant, each in its design order (title first); the
    // rest as the design lists them.
    std::stable_sort(texts.begin(), texts.end(), [&](int a, int b) {
        // As unsigned, quadrant -1 becomes the largest value, so quadrants 1, -1, 0 sort as 0, 1,
        // -1.
        return unsigned(design.controls[a].quadrant) < unsigned(design.controls[b].quadrant);
    });
    return texts;
}

std::vector<int> shownStoryTexts(const WindowState& state) {
    std::vector<int> shown;
    for (int index : storyTexts(*state.design))
        if (state.shows(index))
            shown.push_back(index);
    return shown;
}

int nameText(const WindowState& state) {
    for (int index : shownStoryTexts(state))
        if (state.design->controls[index].quadrant >= 0)
            return index;
    return -1;
}

std::vector<int> Told::besidesName() const {
    std::vector<int> rest = texts;
    // When named is -1 nothing is removed, as texts holds indices from 0 up.
    std::erase(rest, named);
    return rest;
}

std::vector<Told> toldBetween(const std::map<std::string, WindowState>& before,
                              const std::map<std::string, WindowState>& after) {
    std::vector<Told> told;
    for (const auto& [name, state] : after) {
        if (!state.shown)
            continue;
        auto earlier = before.find(name);
        // A changed design also counts as opened, since old indices could not be compared with new
        // ones. The end() test must come first; below, opened likewise guards the use of earlier.
        const bool opened = earlier == before.end() || !earlier->second.shown ||
                            earlier->second.design != state.design;
        Told news{.window = name, .opened = opened, .texts = {}};
        for (int index : shownStoryTexts(state))
            if (opened || !earlier->second.shows(index))
                news.texts.push_back(index);
        news.named = nameText(state);
        // A change of the naming text alone is not reported, nor is a window that was hidden or
        // removed.
        if (opened || !news.texts.empty())
            told.push_back(std::move(news));
    }
    return told;
}

} // namespace kvelbar
