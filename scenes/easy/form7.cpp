// Form7: the police chase (easy). Ramming them or a wall ends the game;
// the three escapes lead to the ending, Form8.
#include "engine/tables.h"
#include "engine/text.h"
#include "scenes/catalog.h"
#include "scenes/fonts.h"

namespace kvelbar {

namespace rows {
namespace {

// clang-format off
constexpr LineRow lines[] = {
    {"Line1", 0, 3120, 4440, 3120},
    {"Line2", 4440, 0, 4440, 3120},
    {"Line3", 4440, 3120, 9120, 3120},
    {"Line4", 9120, 0, 9120, 3120},
    {"Line5", 4440, 3120, 4440, 6480},
    {"Line6", 9120, 6480, 9120, 3120},
    };

// The leading number is the control's quadrant: 0 top left, 1 top right, 2 bottom left, 3 bottom
// right, split at x 4440 and y 3120. A rectangle is left, top, width, height, so Command2(2) spans
// x 7080 to 8655. Only quadrant 0 starts shown. The step tables reveal the rest by name, index
// included, so a renamed control must be renamed there and in the tab order too.
constexpr ControlRow controls[] = {
    label(0, "Label1(0)", KV_TR("Form7", "Jak si tak blázníš..."), {0, 0, 4095, 1455}, shown, title),
    label(0, "Label2(0)", KV_TR("Form7", "Všimli si vás poldové....Co uděláš?"), {120, 1560, 3975, 495}, shown),
    button(0, "Command4", KV_TR("Form7", "Sereš na ně"), {600, 2280, 1455, 615}, shown),
    button(0, "Command7", KV_TR("Form7", "Nabourám do nich"), {2640, 2280, 1455, 615}, shown),
    label(1, "Label1(1)", KV_TR("Form7", "OOOPPPSS...."), {4560, 0, 4095, 1335}, hidden, title),
    label(1, "Label2(1)", KV_TR("Form7", "Tos asi neměl,roztřískal jsi auto,gorily mrtví,tak tě ty svině zabásly."), {4680, 1440, 4215, 615}, hidden),
    button(1, "Command1(1)", KV_TR("Form7", "To je tvůj neúspěšnej konec"), {4800, 2280, 4215, 615}, hidden),
    label(2, "Label1(2)", KV_TR("Form7", "Ale oni ne tebe ne..."), {120, 3240, 4095, 1455}, hidden, title),
    label(2, "Label2(2)", KV_TR("Form7", "Začali houkat a ženou se za tebou....Co uděláš?"), {240, 4920, 4095, 615}, hidden),
    button(2, "Command5", KV_TR("Form7", "Ujedeš jim"), {120, 5760, 1215, 495}, hidden),
    button(2, "Command8", KV_TR("Form7", "Zpomalíš"), {1560, 5760, 1215, 495}, hidden),
    button(2, "Command3", KV_TR("Form7", "Nabouráš do zdi"), {3120, 5760, 1095, 495}, hidden),
    label(3, "Label1(3)", KV_TR("Form7", "Dohnali tě..."), {4560, 3240, 4095, 1455}, hidden, title),
    label(3, "Label2(3)", KV_TR("Form7", "Předjeli tě a hodlaj tě zastavit..."), {4680, 4800, 3975, 615}, hidden),
    button(3, "Command6", KV_TR("Form7", "Ujedeš jim"), {4800, 5760, 1575, 495}, hidden),
    button(3, "Command2(2)", KV_TR("Form7", "Ukážeš na ně fakáče a ujedeš..."), {7080, 5760, 1575, 495}, hidden),
};

// Lists the buttons of all four quadrants, hidden ones too, since the order is fixed while
// visibility changes. On opening, only Command4 and Command7 are visible, and they come in that
// order.
constexpr Text tabOrder[] = {
    "Command1(1)", "Command3", "Command2(2)", "Command4", "Command5", "Command6", "Command7",
    "Command8"
};

// "Sereš na ně"
constexpr StepRow ignoreThem[] = {
    show({"Label1(2)", "Label2(2)", "Command5", "Command3", "Command8"}),
    hide({"Label1(0)", "Label2(0)", "Command4", "Command7"}),
};
// "Nabourám do nich"
constexpr StepRow ramThem[] = {
    show({"Label1(1)", "Label2(1)", "Command1(1)"}),
    hide({"Label1(0)", "Label2(0)", "Command4", "Command7"}),
};
// "Nabouráš do zdi"
constexpr StepRow hitTheWall[] = {
    show({"Label1(1)", "Label2(1)", "Command1(1)"}),
    hide({"Label1(0)", "Label2(0)", "Command7"}),
    hide({"Label1(2)", "Label2(2)", "Command3", "Command5", "Command8"}),
};
// "Zpomalíš"
constexpr StepRow slowDown[] = {
    show({"Label1(3)", "Label2(3)", "Command6", "Command2(2)"}),
    hide({"Label1(2)", "Label2(2)", "Command4", "Command3", "Command5", "Command8"}),
};
// "To je tvůj neúspěšnej konec"
constexpr StepRow lose[] = {
    message(KV_TR("Form7", "Tak tos to teda pos... musíš hrát znovu!")),
    endProgram(),
};
// Both "Ujedeš jim" and "Ukážeš na ně fakáče a ujedeš..."
constexpr StepRow getAway[] = {
    hideWindow("Form7"),
    showWindow("Form8"),
};

// Keys leave out the array index: "Command1" serves Command1(1) and "Command2" serves Command2(2).
// One path is Command4, which opens quadrant 2, then Command8, which opens quadrant 3, then
// Command6 to Form8. The hitTheWall steps need not hide Command4, because Command3 only becomes
// visible through ignoreThem, which has hidden it already.
constexpr ClickRow clicks[] = {
    {"Command4", ignoreThem}, {"Command7", ramThem}, {"Command3", hitTheWall},
    {"Command8", slowDown},   {"Command1", lose},    {"Command5", getAway},
    {"Command6", getAway},    {"Command2", getAway},
};

// The name must stay equal to the one getAway passes to hideWindow. Designated initializers have
// to follow the member order of WindowRows.
constexpr WindowRows window{.name = "Form7", .caption = KV_TR("Form7", "Kvelbar 2"), .clientWidth = 9270, .clientHeight = 6630,
                            .lines = lines, .controls = controls, .tabOrder = tabOrder, .clicks = clicks};
// clang-format on

} // namespace
} // namespace rows

const WindowDesign& form7() {
    // Built on the first call and then kept until the program ends, so the pointers that the
    // catalog and WindowState hold to it stay valid.
    static const WindowDesign d = rows::build(rows::window);
    return d;
}

} // namespace kvelbar
