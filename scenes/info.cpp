// The about window: the logo, a few lines about the game and the year.
#include "engine/tables.h"
#include "engine/text.h"
#include "scenes/catalog.h"

namespace kvelbar {

namespace rows {
namespace {

// clang-format off
constexpr ControlRow controls[] = {
    picture("Picture1", "logo", KV_TR("Info", "Logo Kvelbar 2"), {120, 120, 1395, 1110}),
    label("Label2", KV_TR("Info", "Volné pokračování textovky Kvelbar. První díl najdeš tam, kde jsi našel tenhle."), {1680, 120, 2415, 975}),
    button("Command1", KV_TR("Info", "Zpět"), {3240, 1080, 1335, 495}),
    label("Label4", KV_TR("Info", "Hru můžeš zdarma šířit dál, jen ji neprodávej a neměň její obsah."), {0, 1800, 4455, 495}),
    autoSized(label("Label6", KV_TR("Info", "O dalších hrách se dozvíš tam, kde jsi získal tuhle."), {0, 2520, 4590, 195})),
    autoSized(label("Label5", KV_TR("Info", "Kontakt: Na Královce"), {0, 2880, 1650, 195})),
    autoSized(label("Label1", KV_TR("Info", "Udělala parta z baru"), {2640, 2880, 1500, 195})),
    autoSized(label("Label3", KV_TR("Info", "2001"), {4200, 2880, 360, 195})),
};

// The logo is a tab stop ahead of the button, although only the button has a click action.
constexpr Text tabOrder[] = {"Picture1", "Command1"};

// Hlavni is shown before Info is hidden, so a window remains shown throughout. Form13 does the
// same two steps in the opposite order and ends in the same state.
constexpr StepRow back[] = {showWindow("Hlavni"), hideWindow("Info")};
constexpr ClickRow clicks[] = {
    {"Command1", back},
};

// The longest line, Label6, ends at x 4590 of 4650, so a longer text there soon needs a wider
// window. The bottom row ends at y 3075 of 3165.
constexpr WindowRows window{.name = "Info", .caption = KV_TR("Info", "Info"), .clientWidth = 4650, .clientHeight = 3165,
                            .controls = controls, .tabOrder = tabOrder, .clicks = clicks};
// clang-format on

} // namespace
} // namespace rows

const WindowDesign& info() {
    // The conversion happens on the first call only; callers share one read-only design.
    static const WindowDesign d = rows::build(rows::window);
    return d;
}

} // namespace kvelbar
