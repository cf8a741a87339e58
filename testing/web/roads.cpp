// The shared road table for the web tests: compiled into a module of its own,
// so that the tests under Node and in the browser read the very table the
// C++ tests play, not a copy of it.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <initializer_list>
#include <utility>

#include "testing/keyboard.h"
#include "testing/outcomes.h"
#include "testing/scriptitems.h"

namespace {

using emscripten::val;

val roadObject(const kvelbar::testing::RoadOutcome& road) {
    val object = val::object();
    object.set("name", road.name);
    object.set("script", road.script);
    object.set("configurations", road.configurations);
    object.set("shown", road.shown);
    val boxes = val::array();
    for (const std::string& text : road.boxes)
        boxes.call<void>("push", text);
    object.set("boxes", boxes);
    object.set("onScreen", road.onScreen);
    object.set("selected", road.selected);
    object.set("ended", road.ended);
    return object;
}

val roads() {
    val array = val::array();
    for (const auto& road : kvelbar::testing::roadOutcomes)
        array.call<void>("push", roadObject(road));
    return array;
}

// The roads the table's scripts are made of, by the names testing/roads.h
// gives them: the web tests start from them as the C++ tests do.
val namedRoads() {
    using namespace kvelbar::testing;
    val named = val::object();
    for (const auto& [name, script] : std::initializer_list<std::pair<const char*, std::string>>{
             {"easy", easy},
             {"easyWon", easyWon},
             {"form1Q1", form1Q1},
             {"hard", hard},
             {"toForm11", toForm11},
             {"toForm12", toForm12},
             {"form12Q2", form12Q2},
             {"hardWon", hardWon},
         })
        named.set(name, script);
    return named;
}

// The keyboard road (testing/keyboard.h): [focus before, key, answer] each.
val keyboardRoad() {
    val presses = val::array();
    for (const kvelbar::testing::KeyPress& press : kvelbar::testing::keyboardHardRoad) {
        val entry = val::array();
        entry.call<void>("push", press.focusBefore);
        entry.call<void>("push", press.key);
        if (!press.answer.empty())
            entry.call<void>("push", press.answer);
        presses.call<void>("push", entry);
    }
    val road = val::object();
    road.set("presses", presses);
    road.set("endsAs", kvelbar::testing::keyboardHardRoadEndsAs);
    return road;
}

// A script's items as the C++ tests read it (testing/scriptitems.h):
// [{ verb, rest, refused }, ...].
val scriptItems(const std::string& script) {
    val items = val::array();
    for (const kvelbar::testing::ScriptItem& item : kvelbar::testing::scriptItems(script)) {
        val object = val::object();
        object.set("verb", item.verb);
        object.set("rest", item.rest);
        object.set("refused", item.refused);
        items.call<void>("push", object);
    }
    return items;
}

} // namespace

EMSCRIPTEN_BINDINGS(roads) {
    emscripten::function("scriptItems", &scriptItems);
    emscripten::function("keyboardRoad", &keyboardRoad);
    emscripten::function("roads", &roads);
    emscripten::function("namedRoads", &namedRoads);
}
