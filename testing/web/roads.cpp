// The shared road table for the web tests: compiled into a module of its own,
// so that the tests under Node and in the browser read the very table the
// C++ tests play, not a copy of it.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "testing/outcomes.h"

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

} // namespace

EMSCRIPTEN_BINDINGS(roads) {
    emscripten::function("roads", &roads);
}
