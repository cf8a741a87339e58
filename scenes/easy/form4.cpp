// Form4: the car and the wheel thief. Deal with the thief, then lights or
// the radio, and "Jedem" on to Form5.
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

constexpr ControlRow controls[] = {
    label(0, "Label1(0)", KV_TR("Form4", "Jdeš do auta,spokojenej.."), {0, 0, 4455, 1695}, shown, title),
    label(0, "Label2(0)", KV_TR("Form4", "Nějaká svině (rusák)ti krade kola u fára.Co uděláš?"), {120, 1800, 4335, 375}, shown),
    button(0, "Command7", KV_TR("Form4", "Pošleš gorily"), {120, 2400, 1215, 495}, shown),
    button(0, "Command8", KV_TR("Form4", "Ustřelíš mu ruce"), {1560, 2400, 1215, 495}, shown),
    button(0, "Command1", KV_TR("Form4", "Zastřelíš ho"), {3000, 2400, 1335, 495}, shown),
    label(1, "Label1(1)", KV_TR("Form4", "Zase ta idilka..."), {4680, 0, 4095, 1455}, hidden, title),
    label(1, "Label2(1)", KV_TR("Form4", "Je mrtvej,což vyvolalo úsměv na tvých rtech...Zasedáte do auta a vyrážíš..."), {4680, 1560, 4215, 615}, hidden),
    button(1, "Command2(0)", KV_TR("Form4", "Rosvítíš"), {4680, 2400, 1335, 495}, hidden),
    button(1, "Command2(1)", KV_TR("Form4", "Nerosvítíš"), {6240, 2400, 1215, 495}, hidden),
    button(1, "Command6", KV_TR("Form4", "Pustíš rádio(2000W)"), {7680, 2400, 1335, 495}, hidden),
    label(2, "Label1(2)", KV_TR("Form4", "Super..."), {0, 3240, 4455, 855}, hidden, title),
    label(2, "Label2(2)", KV_TR("Form4", "Co dál?"), {120, 4440, 4215, 255}, hidden),
    button(2, "Command3(0)", KV_TR("Form4", "Jedem"), {480, 5400, 1455, 615}, hidden),
    button(2, "Command4", KV_TR("Form4", "Začít zvracet"), {2400, 5400, 1695, 615}, hidden),
    label(3, "Label1(3)", KV_TR("Form4", "???"), {4680, 3240, 4095, 1215}, hidden, title),
    label(3, "Label2(3)", KV_TR("Form4", "To je vlastně jedno,stejně seš tak napitej,že to ani nepoznáš...tak tedy:"), {4680, 4560, 4215, 615}, hidden),
    button(3, "Command5", KV_TR("Form4", "Jedem"), {5640, 5400, 1935, 615}, hidden),
};

constexpr Text tabOrder[] = {
    "Command2(0)", "Command3(0)", "Command2(1)", "Command4", "Command5", "Command6", "Command1",
    "Command7", "Command8"
};

// "Zastřelíš ho", "Pošleš gorily" and "Ustřelíš mu ruce"
constexpr StepRow dealWithTheThief[] = {
    hide({"Label1(0)", "Label2(0)", "Command7", "Command8", "Command1"}),
    show({"Label1(1)", "Label2(1)", "Command2(0)", "Command2(1)", "Command6"}),
};
// "Rosvítíš" and "Nerosvítíš"
constexpr StepRow lights[] = {
    hide({"Label1(1)", "Label2(1)", "Command2(0)", "Command2(1)", "Command6"}),
    hide({"Label1(0)", "Label2(0)", "Command7", "Command8", "Command1"}),
    show({"Label1(3)", "Label2(3)", "Command5"}),
};
// "Pustíš rádio(2000W)"
constexpr StepRow radio[] = {
    hide({"Label1(1)", "Label2(1)", "Command2(0)", "Command2(1)", "Command6"}),
    hide({"Label1(0)", "Label2(0)", "Command7", "Command8", "Command1"}),
    show({"Label2(2)", "Label1(2)", "Command3(0)", "Command4"}),
};
// "Jedem" in quadrant 2: Form5 with its quadrant 0 alone
constexpr StepRow driveOffFresh[] = {
    hideWindow("Form4"),
    showWindow("Form5"),
    hide({"Form5.Label1(3)", "Form5.Label2(3)", "Form5.Command7", "Form5.Command8"}),
    hide({"Form5.Label1(1)", "Form5.Label2(1)", "Form5.Command6", "Form5.Command5", "Form5.Command3"}),
    hide({"Form5.Label1(2)", "Form5.Label2(2)", "Form5.Command4"}),
    show({"Form5.Label1(0)", "Form5.Label2(0)", "Form5.Command1(0)", "Form5.Command2"}),
};
// "Začít zvracet"
constexpr StepRow vomit[] = {
    message(KV_TR("Form4", "To radši ne -to by sis pozracel auto")),
};
// "Jedem" in quadrant 3: Form5's quadrants 1 and 2 stay as they are
constexpr StepRow driveOff[] = {
    hideWindow("Form4"),
    showWindow("Form5"),
    show({"Form5.Label1(0)", "Form5.Label2(0)", "Form5.Command1(0)", "Form5.Command2"}),
    hide({"Form5.Label1(3)", "Form5.Label2(3)", "Form5.Command7", "Form5.Command8"}),
};

constexpr ClickRow clicks[] = {
    {"Command1", dealWithTheThief}, {"Command7", dealWithTheThief},
    {"Command8", dealWithTheThief}, {"Command2", lights},
    {"Command6", radio},            {"Command3", driveOffFresh},
    {"Command4", vomit},            {"Command5", driveOff},
};

constexpr WindowRows window{.name = "Form4", .caption = KV_TR("Form4", "Kvelbar 2"), .clientWidth = 9180, .clientHeight = 6210,
                            .lines = lines, .controls = controls, .tabOrder = tabOrder, .clicks = clicks};
// clang-format on

} // namespace
} // namespace rows

const WindowDesign& form4() {
    static const WindowDesign d = rows::build(rows::window);
    return d;
}

} // namespace kvelbar
