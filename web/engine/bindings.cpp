// The game for the browser: the engine and the story behind one JavaScript
// class, and the window designs as plain objects. The page draws what the
// game reports and passes the player's input back, as the desktop's Qt layer
// does; it decides nothing about the story.
#include <algorithm>
#include <cmath>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <optional>

#include "engine/answers.h"
#include "engine/fonts.h"
#include "engine/game.h"
#include "scenes/catalog.h"
#include "testing/configurations.h"

namespace kvelbar::web {

namespace {

using emscripten::val;

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Label:
        return "Label";
    case Kind::CommandButton:
        return "CommandButton";
    case Kind::Frame:
        return "Frame";
    case Kind::OptionButton:
        return "OptionButton";
    case Kind::PictureBox:
        return "PictureBox";
    }
    return "";
}

// The designs go to the page as one JSON text: JSON.parse builds the objects
// far faster than setting their members one by one across the boundary.
class Json {
public:
    const std::string& text() const { return text_; }

    Json& open(char bracket) {
        comma();
        text_ += bracket;
        first_ = true;
        return *this;
    }
    Json& close(char bracket) {
        text_ += bracket;
        first_ = false;
        return *this;
    }
    Json& key(std::string_view name) {
        value(name);
        text_ += ':';
        first_ = true;
        return *this;
    }
    Json& value(std::string_view text) {
        comma();
        text_ += '"';
        for (char c : text) {
            if (c == '"' || c == '\\') {
                text_ += '\\';
                text_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                static const char* const hex = "0123456789abcdef";
                text_ += "\\u00";
                text_ += hex[(c >> 4) & 0xf];
                text_ += hex[c & 0xf];
            } else {
                text_ += c;
            }
        }
        text_ += '"';
        return *this;
    }
    Json& value(const char* text) { return value(std::string_view(text)); }
    Json& value(const std::string& text) { return value(std::string_view(text)); }
    Json& value(bool flag) { return raw(flag ? "true" : "false"); }
    Json& value(int number) { return raw(std::to_string(number)); }
    // A font's points, to the millionth as std::to_string gives them, but
    // without printf, which would be the wasm's largest piece of the C library.
    Json& value(double number) {
        const long long millionths = std::llround(std::abs(number) * 1e6);
        std::string fraction = std::to_string(millionths % 1000000);
        fraction.insert(0, 6 - fraction.size(), '0');
        return raw((number < 0 ? "-" : "") + std::to_string(millionths / 1000000) + "." + fraction);
    }
    template <typename Value> Json& member(std::string_view name, const Value& value) {
        key(name);
        return this->value(value);
    }

private:
    void comma() {
        if (!first_)
            text_ += ',';
        first_ = false;
    }
    Json& raw(const std::string& text) {
        comma();
        text_ += text;
        return *this;
    }

    std::string text_;
    bool first_ = true;
};

// Boxes, sizes and lines go to the page in pixels, converted here as the
// desktop's are: the page itself knows nothing of twips.
void writeBox(Json& json, const Box& box) {
    const PixelBox pixels = toPixels(box);
    json.key("box").open('{');
    json.member("left", pixels.left).member("top", pixels.top);
    json.member("width", pixels.width).member("height", pixels.height);
    json.close('}');
}

// Whether clicking the control opens a question box before any message:
// the page tells a screen reader so, which then lets typed letters through
// to the page from the click on (they are the answer's).
bool asksFirst(const WindowDesign& design, const ControlDesign& control) {
    const Action* action = design.clickAction(control.id.name);
    if (!action)
        return false;
    const auto box = std::find_if(action->begin(), action->end(), [](const Step& step) {
        return step.op == Op::Ask || step.op == Op::Message;
    });
    return box != action->end() && box->op == Op::Ask;
}

void writeControl(Json& json, const ControlDesign& control, bool asks) {
    json.open('{');
    json.member("ref", control.id.text()).member("kind", kindName(control.kind));
    json.member("caption", control.caption);
    writeBox(json, control.box);
    json.member("visibleAtStart", control.visibleAtStart);
    if (control.font) {
        json.key("font").open('{');
        json.member("face", control.font->face).member("points", control.font->points);
        json.member("bold", control.font->bold).close('}');
    }
    json.member("centred", control.alignment == Align::Center);
    // A centred label sized to its text keeps this centre (centredLeft()).
    if (control.alignment == Align::Center && control.autoSize)
        json.member("centre", centreColumn(control.box));
    json.member("autoSize", control.autoSize).member("container", control.container);
    json.member("picture", control.picture).member("description", control.description);
    json.member("quadrant", control.quadrant).member("asks", asks);
    json.close('}');
}

void writeDesign(Json& json, const WindowDesign& design) {
    json.open('{');
    json.member("name", design.name)
        .member("caption", design.caption)
        .member("guide", design.guide);
    json.member("clientWidth", toPixels(design.clientWidth));
    json.member("clientHeight", toPixels(design.clientHeight));
    json.key("controls").open('[');
    for (const ControlDesign& control : design.controls)
        writeControl(json, control, asksFirst(design, control));
    json.close(']').key("lines").open('[');
    for (const LineDesign& line : design.lines) {
        json.open('{').member("x1", toPixels(line.x1)).member("y1", toPixels(line.y1));
        json.member("x2", toPixels(line.x2)).member("y2", toPixels(line.y2)).close('}');
    }
    // The controls that take the focus, as indices, in tab order.
    json.close(']').key("tabStops").open('[');
    for (int index : tabStops(design))
        json.value(index);
    json.close(']').key("menus").open('[');
    for (const MenuDesign& menu : design.menus) {
        json.open('{').member("name", menu.name).member("caption", menu.caption);
        json.member("shortcut", menu.shortcut).member("parent", menu.parent).close('}');
    }
    json.close(']').close('}');
}

val pendingObject(const PendingBox& box) {
    val object = val::object();
    object.set("kind", box.kind == PendingBox::Kind::Message ? "message" : "ask");
    object.set("text", box.text);
    object.set("exclamation", box.icon == Icon::Exclamation);
    object.set("over", box.over);
    // The window its texts belong to, and a question's expected words: the
    // page shows the texts translated and maps a typed answer back.
    object.set("window", box.window);
    val expected = val::array();
    for (const std::string& word : box.expected)
        expected.call<void>("push", word);
    object.set("expected", expected);
    return object;
}

val flags(const std::vector<bool>& values) {
    val array = val::array();
    for (bool value : values)
        array.call<void>("push", value);
    return array;
}

} // namespace

// The names of the events the game tells its view, in order: the page
// makes its listener of them.
val viewEvents() {
    val names = val::array();
#define KVELBAR_EVENT_NAME(event, ...) names.call<void>("push", std::string(#event));
    KVELBAR_VIEW_EVENTS(KVELBAR_EVENT_NAME)
#undef KVELBAR_EVENT_NAME
    return names;
}

// Every window design of the game, the main window first, as JSON.
std::string designs() {
    Json json;
    json.open('[');
    for (const WindowDesign* design : gameCatalog().windows)
        writeDesign(json, *design);
    json.close(']');
    return json.text();
}

// The names of the game's windows, the main window first: the page builds
// their windows ahead, while it is idle.
val windowNames() {
    val names = val::array();
    for (const WindowDesign* design : gameCatalog().windows)
        names.call<void>("push", design->name);
    return names;
}

// One window's design as JSON, for the page when the window first appears;
// the empty text for a name the game has no window of.
std::string design(const std::string& name) {
    const WindowDesign* found = gameCatalog().find(name);
    if (!found)
        return {};
    Json json;
    writeDesign(json, *found);
    return json.text();
}

#ifdef KVELBAR_WEB_TEST_BINDINGS
// The left edge of a centred label of the window's design `width` pixels
// wide (engine/design.h). The page reckons it itself, to draw the start
// before the engine has loaded; its tests hold that reckoning to this.
int centredLabelLeft(const std::string& window, int control, int width) {
    const WindowDesign* found = gameCatalog().find(window);
    if (!found || control < 0 || control >= int(found->controls.size()))
        return 0;
    return centredLeft(found->controls[control].box, width);
}
#endif

// The faces drawn in place of the designs' faces, as JSON: [{ face, faces,
// generic }], for the style sheet the site's build writes.
std::string standIns() {
    Json json;
    json.open('[');
    for (const StandIns& standIns : kStandIns) {
        json.open('{').member("face", standIns.face).key("faces").open('[');
        for (std::string_view face : standIns.faces)
            json.value(face);
        json.close(']').member("generic", standIns.generic).close('}');
    }
    json.close(']');
    return json.text();
}

// The caption of every message and input box.
std::string boxTitle() {
    return gameCatalog().boxTitle;
}

// In the tests' engine, stageWindow() (below) where a test at the page finds
// it, as the page keeps its engine to itself; read once the bindings are
// complete, as a game is made.
void offerTestBinding() {
#ifdef KVELBAR_WEB_TEST_BINDINGS
    val::global("globalThis").set("kvelbarStageWindow", val::module_property("stageWindow"));
#endif
}

// One game. The listener is told of every change as it happens, through
// methods named as GameView's; it must not give input back from inside them.
class WebGame : private GameView {
public:
    explicit WebGame(val listener) : game_(gameCatalog()), listener_(std::move(listener)) {
        game_.setView(this);
        latest_ = this;
        offerTestBinding();
    }
    ~WebGame() override {
        game_.setView(nullptr);
        if (latest_ == this)
            latest_ = nullptr;
    }
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    bool start() { return game_.start(); }
    bool click(const std::string& window, const std::string& control) {
        return game_.click(window, control);
    }
    bool select(const std::string& window, const std::string& option) {
        Ref ref = Ref::parse(option);
        return ref.window.empty() && ref.resolvable() && game_.select(window, ref.control);
    }
    bool closeBox(const std::string& window) { return game_.closeBox(window); }
    bool acknowledge() { return game_.acknowledge(); }
    bool answer(const std::string& text) { return game_.answer(text); }

    bool takesInput() const { return game_.takesInput(); }
#ifdef KVELBAR_WEB_TEST_BINDINGS
    // What only the tests ask, of a game played alongside the page.
    bool ended() const {
        return game_.ended();
    }
    val pendingBox() const {
        const auto& box = game_.pendingBox();
        return box ? pendingObject(*box) : val::null();
    }
    bool isControlShown(const std::string& window, int control) const {
        return game_.isControlShown(window, control);
    }
    // The configuration's name ("Q1+Q2"), or "-" for a window that does not exist.
    std::string configuration(const std::string& window) const {
        const WindowState* state = game_.find(window);
        return state ? configurationName(*state) : "-";
    }
#endif

    // The existing windows by name: shown, and per control its Visible and
    // (option buttons) its Value, as in the design's order.
    val windows() const {
        val result = val::object();
        for (const auto& [name, state] : game_.windows()) {
            val window = val::object();
            window.set("shown", state.shown);
            window.set("visible", flags(state.visible));
            window.set("value", flags(state.value));
            result.set(name, window);
        }
        return result;
    }
    // The control that takes the focus when the focused one goes off
    // screen, or -1 (none, or no such window).
    int focusAfterHiding(const std::string& window) const {
        const WindowState* state = game_.find(window);
        return state ? state->focusAfterHiding() : -1;
    }
    // The story text that names the window for a screen reader, or -1:
    // its caption names it (engine/told.h).
    int nameText(const std::string& window) const {
        const WindowState* state = game_.find(window);
        return state ? ::kvelbar::nameText(*state) : -1;
    }
    // What the player typed into the pending question, as the game is to be
    // told it, when the page shows its expected words as `shownForms` (in
    // the order of the box's `expected`).
    std::string answerFor(const std::string& typed, val shownForms) const {
        const std::optional<PendingBox>& box = game_.pendingBox();
        if (!box)
            return typed;
        const std::vector<std::string>& expected = box->expected;
        return answerForGame(typed, expected, [&](const std::string& word) {
            auto at = std::find(expected.begin(), expected.end(), word) - expected.begin();
            return shownForms[at].as<std::string>();
        });
    }
    // What the last input brought on screen, for a player who listens
    // (engine/told.h): [{window, opened, texts: the controls' indices,
    // besidesName: those but the one the window is named by}].
    val told() const {
        val result = val::array();
        for (const Told& entry : game_.told()) {
            val window = val::object();
            window.set("window", entry.window);
            window.set("opened", entry.opened);
            val texts = val::array();
            for (int index : entry.texts)
                texts.call<void>("push", index);
            window.set("texts", texts);
            val besidesName = val::array();
            for (int index : entry.besidesName())
                besidesName.call<void>("push", index);
            window.set("besidesName", besidesName);
            result.call<void>("push", window);
        }
        return result;
    }

    // The game made last that still exists: the page's, or a test's own.
    static WebGame* latest() {
        return latest_;
    }

    // For the tests (bound in the tests' engine alone, stageWindow() below):
    // window `name` shown in the local state given (its controls' Visible
    // and Value flags, in the design's order), every other window hidden,
    // no box pending; the view is told each change as the game tells it, so
    // that the page draws the state as play would have.
    bool stage(const std::string& name, val visible, val value) {
        const WindowDesign* design = gameCatalog().find(name);
        const std::optional<WindowState> staged =
            design ? withFlags(*design, visible, value) : std::nullopt;
        if (!staged)
            return false;
        Game::Snapshot snapshot = game_.snapshot();
        for (auto& [other, state] : snapshot.windows)
            if (other != name && state.shown) {
                state.shown = false;
                windowShown(other, false);
            }
        auto found = snapshot.windows.find(name);
        if (found == snapshot.windows.end()) {
            found = snapshot.windows.emplace(name, WindowState::fromDesign(*design)).first;
            windowCreated(name);
        }
        tellChanges(name, found->second, *staged);
        found->second = *staged;
        game_.restore(snapshot);
        inputHandled();
        return true;
    }

private:
    // The window of `design` shown with the flags given; none when they are
    // not one for each of its controls.
    static std::optional<WindowState> withFlags(const WindowDesign& design, const val& visible,
                                                const val& value) {
        WindowState state = WindowState::fromDesign(design);
        if (visible["length"].as<std::size_t>() != state.visible.size() ||
            value["length"].as<std::size_t>() != state.value.size())
            return std::nullopt;
        for (std::size_t i = 0; i < state.visible.size(); ++i) {
            state.visible[i] = visible[i].as<bool>();
            state.value[i] = value[i].as<bool>();
        }
        state.shown = true;
        return state;
    }

    // The view told how window `name` goes from `from` to `to`, as the game
    // tells a click action's steps.
    void tellChanges(const std::string& name, const WindowState& from, const WindowState& to) {
        for (std::size_t i = 0; i < to.visible.size(); ++i) {
            if (from.visible[i] != to.visible[i])
                controlShown(name, int(i), to.visible[i]);
            if (from.value[i] != to.value[i])
                optionChanged(name, int(i), to.value[i]);
        }
        if (from.shown != to.shown)
            windowShown(name, to.shown);
    }

    static inline WebGame* latest_ = nullptr;

    // Every event of the game's view goes to the listener's method of its
    // name, with its arguments as JavaScript values.
#define KVELBAR_TELL(event, parameters, ...)                                                       \
    void event parameters override {                                                               \
        tell(#event __VA_OPT__(, ) __VA_ARGS__);                                                   \
    }
    KVELBAR_VIEW_EVENTS(KVELBAR_TELL)
#undef KVELBAR_TELL

    template <typename... Arguments> void tell(const char* event, const Arguments&... arguments) {
        listener_.call<void>(event, forPage(arguments)...);
    }
    template <typename Value> static const Value& forPage(const Value& value) {
        return value;
    }
    static val forPage(const PendingBox& box) {
        return pendingObject(box);
    }

    Game game_;
    val listener_;
};

#ifdef KVELBAR_WEB_TEST_BINDINGS
// The tests' binding: WebGame::stage() on the game made last (the page's
// own, in a browser); false without one.
bool stageWindow(const std::string& name, val visible, val value) {
    WebGame* game = WebGame::latest();
    return game && game->stage(name, std::move(visible), std::move(value));
}
#endif

EMSCRIPTEN_BINDINGS(kvelbar) {
    emscripten::constant("pictureBorder", kPictureBorderPixels);
    emscripten::constant("dialogPoints", kDialogFont.points);
    emscripten::function("viewEvents", &viewEvents);
    emscripten::function("designs", &designs);
    emscripten::function("design", &design);
    emscripten::function("windowNames", &windowNames);
    emscripten::function("boxTitle", &boxTitle);
    emscripten::function("standIns", &standIns);
    const auto game = emscripten::class_<WebGame>("Game");
    game.constructor<val>()
        .function("start", &WebGame::start)
        .function("click", &WebGame::click)
        .function("select", &WebGame::select)
        .function("closeBox", &WebGame::closeBox)
        .function("acknowledge", &WebGame::acknowledge)
        .function("answer", &WebGame::answer)
        .function("answerFor", &WebGame::answerFor)
        .function("takesInput", &WebGame::takesInput)
        .function("windows", &WebGame::windows)
        .function("focusAfterHiding", &WebGame::focusAfterHiding)
        .function("told", &WebGame::told)
        .function("nameText", &WebGame::nameText);
#ifdef KVELBAR_WEB_TEST_BINDINGS
    emscripten::function("centredLabelLeft", &centredLabelLeft);
    game.function("ended", &WebGame::ended)
        .function("pendingBox", &WebGame::pendingBox)
        .function("isControlShown", &WebGame::isControlShown)
        .function("configuration", &WebGame::configuration);
    emscripten::function("stageWindow", &stageWindow);
#endif
}

} // namespace kvelbar::web
