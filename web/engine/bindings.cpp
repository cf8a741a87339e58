// The game for the browser: the engine and the story behind plain C
// functions, which web/engine/module.js makes into one JavaScript class, and
// the window designs as JSON. The page draws what the game reports and
// passes the player's input back, as the desktop's Qt layer does; it decides
// nothing about the story. Everything that crosses to JavaScript is a number
// or a UTF-8 text (JSON where it has a shape): a binding library would cost
// more bytes to download than all the game's own code that it carries.
#include <algorithm>
#include <cmath>
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <optional>

#include "engine/answers.h"
#include "engine/fonts.h"
#include "engine/game.h"
#include "scenes/catalog.h"
#include "testing/configurations.h"

namespace kvelbar::web {

namespace {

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

void writeBox(Json& json, const PendingBox& box) {
    json.open('{');
    json.member("kind", box.kind == PendingBox::Kind::Message ? "message" : "ask");
    json.member("text", box.text).member("exclamation", box.icon == Icon::Exclamation);
    // The window its texts belong to, and a question's expected words: the
    // page shows the texts translated and maps a typed answer back.
    json.member("over", box.over).member("window", box.window);
    json.key("expected").open('[');
    for (const std::string& word : box.expected)
        json.value(word);
    json.close(']').close('}');
}

void writeFlags(Json& json, std::string_view name, const std::vector<bool>& values) {
    json.key(name).open('[');
    for (bool value : values)
        json.value(value);
    json.close(']');
}

// A value of an event's arguments, as the listener's method is given it.
template <typename Value> void writeArgument(Json& json, const Value& value) {
    json.value(value);
}
void writeArgument(Json& json, const PendingBox& box) {
    writeBox(json, box);
}

// The text handed to JavaScript: it stays until the next one is, and the
// module reads it at once.
const char* handOver(std::string text) {
    static std::string handed;
    handed = std::move(text);
    return handed.c_str();
}

const WindowDesign* findDesign(const char* name) {
    return gameCatalog().find(name);
}

// An event for the page's listener `listener` (module.js keeps them by
// number): its method's name and its arguments as a JSON array.
EM_JS(void, kvelbar_tell, (int listener, const char* event, const char* values),
      { kvelbarTell(listener, UTF8ToString(event), UTF8ToString(values)); });

} // namespace

// One game. The listener is told of every change as it happens, through
// methods named as GameView's; it must not give input back from inside them.
class WebGame : private GameView {
public:
    explicit WebGame(int listener) : game_(gameCatalog()), listener_(listener) {
        game_.setView(this);
        latest_ = this;
    }
    ~WebGame() override {
        game_.setView(nullptr);
        if (latest_ == this)
            latest_ = nullptr;
    }
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    Game& game() { return game_; }

    // The existing windows by name: shown, and per control its Visible and
    // (option buttons) its Value, as in the design's order.
    std::string windows() const {
        Json json;
        json.open('{');
        for (const auto& [name, state] : game_.windows()) {
            json.key(name).open('{').member("shown", state.shown);
            writeFlags(json, "visible", state.visible);
            writeFlags(json, "value", state.value);
            json.close('}');
        }
        json.close('}');
        return json.text();
    }
    // What the last input brought on screen, for a player who listens
    // (engine/told.h): [{window, opened, texts: the controls' indices,
    // besidesName: those but the one the window is named by}].
    std::string told() const {
        Json json;
        json.open('[');
        for (const Told& entry : game_.told()) {
            json.open('{').member("window", entry.window).member("opened", entry.opened);
            json.key("texts").open('[');
            for (int index : entry.texts)
                json.value(index);
            json.close(']').key("besidesName").open('[');
            for (int index : entry.besidesName())
                json.value(index);
            json.close(']').close('}');
        }
        json.close(']');
        return json.text();
    }

    // The game made last that still exists: the page's, or a test's own.
    static WebGame* latest() { return latest_; }

    // For the tests (bound in the tests' engine alone, kvelbar_stage_window()
    // below): window `name` shown in the local state given (its controls'
    // Visible and Value flags, in the design's order, each '0' or '1'), every
    // other window hidden, no box pending; the view is told each change as
    // the game tells it, so that the page draws the state as play would have.
    bool stage(const std::string& name, std::string_view visible, std::string_view value) {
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
    static std::optional<WindowState> withFlags(const WindowDesign& design,
                                                std::string_view visible, std::string_view value) {
        WindowState state = WindowState::fromDesign(design);
        if (visible.size() != state.visible.size() || value.size() != state.value.size())
            return std::nullopt;
        for (std::size_t i = 0; i < state.visible.size(); ++i) {
            state.visible[i] = visible[i] == '1';
            state.value[i] = value[i] == '1';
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
    // name, with its arguments as JSON.
#define KVELBAR_TELL(event, parameters, ...)                                                       \
    void event parameters override {                                                               \
        tell(#event __VA_OPT__(, ) __VA_ARGS__);                                                   \
    }
    KVELBAR_VIEW_EVENTS(KVELBAR_TELL)
#undef KVELBAR_TELL

    template <typename... Arguments> void tell(const char* event, const Arguments&... arguments) {
        Json json;
        json.open('[');
        (writeArgument(json, arguments), ...);
        json.close(']');
        kvelbar_tell(listener_, event, json.text().c_str());
    }

    Game game_;
    int listener_;
};

// The functions module.js calls. Texts come in as UTF-8, each ending in
// NUL; a text that goes out is valid until the next one (handOver()).
extern "C" {

// The names of the events the game tells its view, in order, as a JSON
// array: the page makes its listener of them.
EMSCRIPTEN_KEEPALIVE const char* kvelbar_view_events() {
    Json json;
    json.open('[');
#define KVELBAR_EVENT_NAME(event, ...) json.value(#event);
    KVELBAR_VIEW_EVENTS(KVELBAR_EVENT_NAME)
#undef KVELBAR_EVENT_NAME
    json.close(']');
    return handOver(json.text());
}

// Every window design of the game, the main window first, as JSON.
EMSCRIPTEN_KEEPALIVE const char* kvelbar_designs() {
    Json json;
    json.open('[');
    for (const WindowDesign* design : gameCatalog().windows)
        writeDesign(json, *design);
    json.close(']');
    return handOver(json.text());
}

// One window's design as JSON, for the page when the window first appears;
// the empty text for a name the game has no window of.
EMSCRIPTEN_KEEPALIVE const char* kvelbar_design(const char* name) {
    const WindowDesign* found = findDesign(name);
    if (!found)
        return "";
    Json json;
    writeDesign(json, *found);
    return handOver(json.text());
}

// The names of the game's windows, the main window first, as a JSON array:
// the page builds their windows ahead, while it is idle.
EMSCRIPTEN_KEEPALIVE const char* kvelbar_window_names() {
    Json json;
    json.open('[');
    for (const WindowDesign* design : gameCatalog().windows)
        json.value(design->name);
    json.close(']');
    return handOver(json.text());
}

// The faces drawn in place of the designs' faces, as JSON: [{ face, faces,
// generic }], for the style sheet the site's build writes.
EMSCRIPTEN_KEEPALIVE const char* kvelbar_stand_ins() {
    Json json;
    json.open('[');
    for (const StandIns& standIns : kStandIns) {
        json.open('{').member("face", standIns.face).key("faces").open('[');
        for (std::string_view face : standIns.faces)
            json.value(face);
        json.close(']').member("generic", standIns.generic).close('}');
    }
    json.close(']');
    return handOver(json.text());
}

// The caption of every message and input box.
EMSCRIPTEN_KEEPALIVE const char* kvelbar_box_title() {
    return gameCatalog().boxTitle.c_str();
}

EMSCRIPTEN_KEEPALIVE int kvelbar_picture_border() {
    return kPictureBorderPixels;
}

EMSCRIPTEN_KEEPALIVE double kvelbar_dialog_points() {
    return kDialogFont.points;
}

// A buffer of at least `size` bytes for the texts of the next call.
EMSCRIPTEN_KEEPALIVE char* kvelbar_buffer(int size) {
    static std::string buffer;
    if (buffer.size() < std::size_t(size))
        buffer.resize(std::size_t(size));
    return buffer.data();
}

EMSCRIPTEN_KEEPALIVE WebGame* kvelbar_game_new(int listener) {
    return new WebGame(listener);
}
EMSCRIPTEN_KEEPALIVE void kvelbar_game_delete(WebGame* game) {
    delete game;
}
EMSCRIPTEN_KEEPALIVE bool kvelbar_game_start(WebGame* game) {
    return game->game().start();
}
EMSCRIPTEN_KEEPALIVE bool kvelbar_game_click(WebGame* game, const char* window,
                                             const char* control) {
    return game->game().click(window, std::string_view(control));
}
EMSCRIPTEN_KEEPALIVE bool kvelbar_game_select(WebGame* game, const char* window,
                                              const char* option) {
    const Ref ref = Ref::parse(option);
    return ref.window.empty() && ref.resolvable() && game->game().select(window, ref.control);
}
EMSCRIPTEN_KEEPALIVE bool kvelbar_game_close_box(WebGame* game, const char* window) {
    return game->game().closeBox(window);
}
EMSCRIPTEN_KEEPALIVE bool kvelbar_game_acknowledge(WebGame* game) {
    return game->game().acknowledge();
}
EMSCRIPTEN_KEEPALIVE bool kvelbar_game_answer(WebGame* game, const char* text) {
    return game->game().answer(text);
}
EMSCRIPTEN_KEEPALIVE bool kvelbar_game_takes_input(WebGame* game) {
    return game->game().takesInput();
}
EMSCRIPTEN_KEEPALIVE const char* kvelbar_game_windows(WebGame* game) {
    return handOver(game->windows());
}
// The control that takes the focus when the focused one goes off screen,
// or -1 (none, or no such window).
EMSCRIPTEN_KEEPALIVE int kvelbar_game_focus_after_hiding(WebGame* game, const char* window) {
    const WindowState* state = game->game().find(window);
    return state ? state->focusAfterHiding() : -1;
}
// The story text that names the window for a screen reader, or -1: its
// caption names it (engine/told.h).
EMSCRIPTEN_KEEPALIVE int kvelbar_game_name_text(WebGame* game, const char* window) {
    const WindowState* state = game->game().find(window);
    return state ? nameText(*state) : -1;
}
// What the player typed into the pending question, as the game is to be
// told it, when the page shows its expected words as `shownForms` (in the
// order of the box's `expected`, each line one).
EMSCRIPTEN_KEEPALIVE const char* kvelbar_game_answer_for(WebGame* game, const char* typed,
                                                         const char* shownForms) {
    const std::optional<PendingBox>& box = game->game().pendingBox();
    if (!box)
        return handOver(typed);
    const std::vector<std::string>& expected = box->expected;
    return handOver(answerForGame(typed, expected, [&](const std::string& word) {
        std::string_view forms = shownForms;
        for (auto at = std::find(expected.begin(), expected.end(), word) - expected.begin(); at > 0;
             --at)
            forms.remove_prefix(std::min(forms.size(), forms.find('\n') + 1));
        return std::string(forms.substr(0, forms.find('\n')));
    }));
}
EMSCRIPTEN_KEEPALIVE const char* kvelbar_game_told(WebGame* game) {
    return handOver(game->told());
}

#ifdef KVELBAR_WEB_TEST_BINDINGS
// What only the tests ask, of a game played alongside the page; the
// players' engine has none of it.
EMSCRIPTEN_KEEPALIVE bool kvelbar_game_ended(WebGame* game) {
    return game->game().ended();
}
// The pending box as JSON, or "null".
EMSCRIPTEN_KEEPALIVE const char* kvelbar_game_pending_box(WebGame* game) {
    const std::optional<PendingBox>& box = game->game().pendingBox();
    if (!box)
        return "null";
    Json json;
    writeBox(json, *box);
    return handOver(json.text());
}
EMSCRIPTEN_KEEPALIVE bool kvelbar_game_is_control_shown(WebGame* game, const char* window,
                                                        int control) {
    return game->game().isControlShown(window, control);
}
// The configuration's name ("Q1+Q2"), or "-" for a window that does not exist.
EMSCRIPTEN_KEEPALIVE const char* kvelbar_game_configuration(WebGame* game, const char* window) {
    const WindowState* state = game->game().find(window);
    return handOver(state ? configurationName(*state) : "-");
}
// The left edge of a centred label of the window's design `width` pixels
// wide (engine/design.h). The page reckons it itself, to draw the start
// before the engine has loaded; its tests hold that reckoning to this.
EMSCRIPTEN_KEEPALIVE int kvelbar_centred_label_left(const char* window, int control, int width) {
    const WindowDesign* found = findDesign(window);
    if (!found || control < 0 || control >= int(found->controls.size()))
        return 0;
    return centredLeft(found->controls[control].box, width);
}
// WebGame::stage() on the game made last (the page's own, in a browser);
// false without one.
EMSCRIPTEN_KEEPALIVE bool kvelbar_stage_window(const char* name, const char* visible,
                                               const char* value) {
    WebGame* game = WebGame::latest();
    return game && game->stage(name, visible, value);
}
#endif
}

} // namespace kvelbar::web
