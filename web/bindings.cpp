// The game for the browser: the engine and the story behind one JavaScript
// class, and the window designs as plain objects. The page draws what the
// game reports and passes the player's input back, as the desktop's Qt layer
// does; it decides nothing about the story.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "engine/game.h"
#include "scenes/catalog.h"

namespace kvelbar::web {

namespace {

using emscripten::val;

// The string a control carries to the page as its "kind". The switch has no default, so a kind
// added to the enum needs its own case here.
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
    // Reached only by a value with no case above; the page then receives an empty kind.
    return "";
}

// Pushes the converted items in vector order, so a position in the JavaScript array is the same
// position in the C++ vector. An empty vector gives an empty array, not null.
template <typename Item, typename Convert> val arrayOf(const std::vector<Item>& items, Convert convert) {
    val array = val::array();
    for (const Item& item : items)
        array.call<void>("push", convert(item));
    return array;
}

val boxObject(const Box& box) {
    val object = val::object();
    object.set("left", box.left);
    object.set("top", box.top);
    object.set("width", box.width);
    object.set("height", box.height);
    return object;
}

// A control without a font of its own yields null, so the page has to test for that before it
// reads face, points or bold.
val fontObject(const std::optional<FontSpec>& font) {
    if (!font)
        return val::null();
    val object = val::object();
    object.set("face", font->face);
    object.set("points", font->points);
    object.set("bold", font->bold);
    return object;
}

// Holds the design only, which does not change during play: visibleAtStart is the starting value,
// while the current one comes from WebGame::windows(). Alignment is reduced to one flag, so every
// value other than Center arrives as centred = false.
val controlObject(const ControlDesign& control) {
    val object = val::object();
    object.set("ref", control.id.text());
    object.set("kind", kindName(control.kind));
    object.set("caption", control.caption);
    object.set("box", boxObject(control.box));
    object.set("visibleAtStart", control.visibleAtStart);
    object.set("font", fontObject(control.font));
    object.set("centred", control.alignment == Align::Center);
    object.set("autoSize", control.autoSize);
    object.set("container", control.container);
    object.set("picture", control.picture);
    object.set("description", control.description);
    object.set("quadrant", control.quadrant);
    return object;
}

val lineObject(const LineDesign& line) {
    val object = val::object();
    object.set("name", line.name);
    object.set("x1", line.x1);
    object.set("y1", line.y1);
    object.set("x2", line.x2);
    object.set("y2", line.y2);
    return object;
}

val menuObject(const MenuDesign& menu) {
    val object = val::object();
    object.set("name", menu.name);
    object.set("caption", menu.caption);
    object.set("shortcut", menu.shortcut);
    object.set("parent", menu.parent);
    return object;
}

// The pointer is dereferenced without a test, so each entry of the catalog's list has to be
// non-null.
val designObject(const WindowDesign* design) {
    val object = val::object();
    object.set("name", design->name);
    object.set("caption", design->caption);
    object.set("clientWidth", design->clientWidth);
    object.set("clientHeight", design->clientHeight);
    object.set("controls", arrayOf(design->controls, controlObject));
    object.set("lines", arrayOf(design->lines, lineObject));
    // Entries are written with the same text() as a control's "ref", so the page can match the two
    // by comparing strings.
    object.set("tabOrder", arrayOf(design->tabOrder, [](const ControlId& id) { return id.text(); }));
    object.set("menus", arrayOf(design->menus, menuObject));
    return object;
}

// Used both for pendingBox() and for the boxOpened event, so the page sees one shape whichever way
// it learns of a box. Every kind other than Message is reported as "ask".
val pendingObject(const PendingBox& box) {
    val object = val::object();
    object.set("kind", box.kind == PendingBox::Kind::Message ? "message" : "ask");
    object.set("text", box.text);
    object.set("exclamation", box.icon == Icon::Exclamation);
    object.set("over", box.over);
    return object;
}

// Iterating a const vector<bool> yields plain bool values, and the lambda passes them on, so
// {true, false} becomes [true, false].
val flags(const std::vector<bool>& values) {
    return arrayOf(values, [](bool value) { return value; });
}

} // namespace

// Every window design of the game, the main window first.
val designs() {
    // Each call builds the whole tree of objects again; the page can keep the first result, and
    // altering it does not touch the catalog.
    return arrayOf(gameCatalog().windows, designObject);
}

// One game. The listener is told of every change as it happens, through
// methods named as GameView's; it must not give input back from inside them.
class WebGame : private GameView {
public:
    // The view is set in the body, when listener_ already holds the page's object, so no event can
    // reach an empty handle.
    explicit WebGame(val listener) : game_(gameCatalog()), listener_(std::move(listener)) {
        game_.setView(this);
    }
    // Members are destroyed in reverse order, listener_ before game_. Detaching the view first
    // keeps the game from calling a listener that is gone.
    ~WebGame() override { game_.setView(nullptr); }
    // The game has been given this object's address as its view, so the object must stay where it
    // is. Deleting the copy operations also leaves the class without implicit moves.
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    bool start() { return game_.start(); }
    bool click(const std::string& window, const std::string& control) {
        return game_.click(window, control);
    }
    bool select(const std::string& window, const std::string& option) {
        Ref ref = Ref::parse(option);
        // The window comes as its own argument, so an option text that names one too is refused.
        // The && order matters: ref.control is used only once both checks have passed, and
        // otherwise the result is false without the game being asked.
        return ref.window.empty() && ref.resolvable() && game_.select(window, ref.control);
    }
    bool closeBox(const std::string& window) { return game_.closeBox(window); }
    bool acknowledge() { return game_.acknowledge(); }
    bool answer(const std::string& text) { return game_.answer(text); }

    bool takesInput() const { return game_.takesInput(); }
    bool ended() const { return game_.ended(); }
    val pendingBox() const {
        const auto& box = game_.pendingBox();
        return box ? pendingObject(*box) : val::null();
    }

    // The existing windows by name: shown, and per control its Visible and
    // (option buttons) its Value, as in the design's order.
    val windows() const {
        // A snapshot built on each call, keyed by window name; a window that does not exist has no
        // key. Later changes do not appear in it, but reach the page through the listener.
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
    bool isControlShown(const std::string& window, int control) const {
        return game_.isControlShown(window, control);
    }
    // The configuration's name ("Q1+Q2"), or "-" for a window that does not exist.
    std::string configuration(const std::string& window) const {
        const WindowState* state = game_.find(window);
        return state ? configurationName(*state) : "-";
    }

private:
    // This and the overrides below are private, so the game reaches them only through GameView.
    // Each calls the listener's method of the same name at once, inside the input being handled,
    // and the listener has to define them all, since calling a missing one throws in JavaScript.
    void windowCreated(const std::string& window) override {
        listener_.call<void>("windowCreated", window);
    }
    void windowDestroyed(const std::string& window) override {
        listener_.call<void>("windowDestroyed", window);
    }
    void windowShown(const std::string& window, bool shown) override {
        listener_.call<void>("windowShown", window, shown);
    }
    void controlShown(const std::string& window, int control, bool shown) override {
        listener_.call<void>("controlShown", window, control, shown);
    }
    void optionChanged(const std::string& window, int control, bool value) override {
        listener_.call<void>("optionChanged", window, control, value);
    }
    void boxOpened(const PendingBox& box) override {
        // The listener gets a fresh object with the box's values, not a reference to the engine's
        // box, so it may keep it after the box is closed.
        listener_.call<void>("boxOpened", pendingObject(box));
    }
    void inputHandled() override { listener_.call<void>("inputHandled"); }
    void programEnded() override { listener_.call<void>("programEnded"); }

    Game game_;
    val listener_;
};

// The quoted names are what the page's script uses: renaming a C++ method leaves them alone, while
// changing a string here breaks its callers. WebGame appears there as Game, and as with any embind
// class the script has to call delete() on an instance to run its destructor.
EMSCRIPTEN_BINDINGS(kvelbar) {
    // Boxes, lines and client sizes go out exactly as the design holds them, so scaling them is
    // left to the page, which gets the factor here.
    emscripten::constant("twipsPerPixel", kTwipsPerPixel);
    emscripten::function("designs", &designs);
    emscripten::class_<WebGame>("Game")
        .constructor<val>()
        .function("start", &WebGame::start)
        .function("click", &WebGame::click)
        .function("select", &WebGame::select)
        .function("closeBox", &WebGame::closeBox)
        .function("acknowledge", &WebGame::acknowledge)
        .function("answer", &WebGame::answer)
        .function("takesInput", &WebGame::takesInput)
        .function("ended", &WebGame::ended)
        .function("pendingBox", &WebGame::pendingBox)
        .function("windows", &WebGame::windows)
        .function("isControlShown", &WebGame::isControlShown)
        .function("configuration", &WebGame::configuration);
}

} // namespace kvelbar::web
