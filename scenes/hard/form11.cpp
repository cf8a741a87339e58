// Form11: drunk at the car (hard). "Kvíz 1" asks, whatever the answer the
// story goes on; lights or radio, then "Jedem" to the police, Form12.
#include "engine/tables.h"
#include "engine/text.h"
#include "scenes/catalog.h"
#include "scenes/fonts.h"

namespace kvelbar {

namespace rows {
namespace {

// clang-format off
constexpr LineRow lines[] = {
    {"Line1", 4560, 3120, 4560, 0},
    {"Line2", 0, 3120, 4560, 3120},
    {"Line3", 4560, 3120, 4560, 6120},
    {"Line4", 9120, 0, 9120, 3120},
    {"Line5", 4560, 3120, 9120, 3120},
    {"Line6", 9120, 3120, 9120, 6120},
    };

// Quadrants 0 and 1 follow one another, while 2 and 3 are alternatives: the radio leads to 2,
// either lights button to 3. Both have their own "Jedem", Command3(0) and Command5. The dividing
// lines cross at x 4560, y 3120, so Label1(3) at 4680, 3240 starts just inside the bottom right
// quadrant.
constexpr ControlRow controls[] = {
    label(0, "Label1(0)", KV_TR("Form11", "Jdeš do auta-nalitej..."), {0, 0, 4455, 1695}, shown, title),
    label(0, "Label2(0)", KV_TR("Form11", "Nějaká svině ti zvrací na kapotu Co uděláš?"), {120, 1800, 4335, 375}, shown),
    button(0, "Command1", KV_TR("Form11", "Kvíz 1"), {1320, 2400, 1575, 495}, shown),
    label(1, "Label1(1)", KV_TR("Form11", "Hmm..."), {4680, 0, 4095, 1455}, hidden, title),
    label(1, "Label2(1)", KV_TR("Form11", "Ať si udělal co si udělal,zmateně za chvíli odbíhá,smrt v očích...."), {4680, 1560, 4215, 615}, hidden),
    button(1, "Command2(0)", KV_TR("Form11", "Rosvítíš"), {4680, 2400, 1335, 495}, hidden),
    button(1, "Command2(1)", KV_TR("Form11", "Nerosvítíš"), {6240, 2400, 1215, 495}, hidden),
    button(1, "Command6", KV_TR("Form11", "Pustíš rádio(290W)"), {7680, 2400, 1335, 495}, hidden),
    label(2, "Label1(2)", KV_TR("Form11", "Super..."), {0, 3240, 4455, 855}, hidden, title),
    label(2, "Label2(2)", KV_TR("Form11", "Co dál?"), {120, 4440, 4215, 255}, hidden),
    button(2, "Command3(0)", KV_TR("Form11", "Jedem"), {480, 5400, 1455, 615}, hidden),
    button(2, "Command4", KV_TR("Form11", "Začít zvracet"), {2400, 5400, 1695, 615}, hidden),
    label(3, "Label1(3)", KV_TR("Form11", "???"), {4680, 3240, 4095, 1215}, hidden, title),
    label(3, "Label2(3)", KV_TR("Form11", "To je vlastně jedno,stejně seš tak napitej,že to ani nepoznáš...tak tedy:"), {4680, 4560, 4215, 615}, hidden),
    button(3, "Command5", KV_TR("Form11", "Jedem"), {5640, 5400, 1935, 615}, hidden),
};

// Within a quadrant the order runs against the layout: in quadrant 1 it goes from Command6 at x
// 7680 to Command2(1) at 6240 and Command2(0) at 4680, and in quadrant 2 Command4 comes before
// Command3(0).
constexpr Text tabOrder[] = {
    "Command6", "Command5", "Command4", "Command2(1)", "Command3(0)", "Command2(0)", "Command1"
};

// "Kvíz 1": the answer is asked for and not used
constexpr StepRow quiz[] = {
    ask(KV_TR("Form11", "Zadej co uděláš")),
    show({"Label1(1)", "Label2(1)", "Command2(0)", "Command2(1)", "Command6"}),
    hide({"Label1(0)", "Label2(0)", "Command1"}),
};
// "Rosvítíš" and "Nerosvítíš"
constexpr StepRow lights[] = {
    hide({"Label1(1)", "Label2(1)", "Command2(0)", "Command2(1)", "Command6"}),
    hide({"Label1(0)", "Label2(0)", "Command1"}),
    show({"Label1(3)", "Label2(3)", "Command5"}),
};
// "Pustíš rádio(290W)"
constexpr StepRow radio[] = {
    hide({"Label1(1)", "Label2(1)", "Command2(0)", "Command2(1)", "Command6"}),
    hide({"Label1(0)", "Label2(0)", "Command1"}),
    show({"Label2(2)", "Label1(2)", "Command3(0)", "Command4"}),
};
// "Začít zvracet"
constexpr StepRow vomit[] = {
    message(KV_TR("Form11", "Ještě že s tebou nejede Ludan,ty ses udržel,vyběhl jsi z auta a povracel jsi vedle stojícího favorita(a svoje boty")),
};
// Both "Jedem"
constexpr StepRow driveOff[] = {
    hideWindow("Form11"),
    showWindow("Form12"),
};

// "Command2" has no index, so Command2(0) and Command2(1) share the lights steps. Cancelling the
// quiz gives an empty answer and still moves on, as no step tests it. Lights and radio both hide
// the three buttons of quadrant 1, so only one of the two can be taken. Command4 shows a message
// and changes no visibility; the player can repeat it and must still press Command3(0) to reach
// Form12.
constexpr ClickRow clicks[] = {
    {"Command1", quiz},  {"Command2", lights},   {"Command6", radio},
    {"Command4", vomit}, {"Command3", driveOff}, {"Command5", driveOff},
};

// The outer lines at x 9120 and y 6120 fall just inside the client area, so narrowing it by more
// than 30 would cut off the right border.
constexpr WindowRows window{.name = "Form11", .caption = KV_TR("Form11", "Kvelbar 2"), .clientWidth = 9150, .clientHeight = 6150,
                            .lines = lines, .controls = controls, .tabOrder = tabOrder, .clicks = clicks};
// clang-format on

} // namespace
} // namespace rows

const WindowDesign& form11() {
    // A function-local static is initialized once, even with several threads calling, and the
    // returned reference outlives any game that points to it.
    static const WindowDesign d = rows::build(rows::window);
    return d;
}

} // namespace kvelbar
