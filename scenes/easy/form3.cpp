// Form3: back in the bar with the blonde. Drive off at once, or go back in
// and court her with money, romance or force.
#include "engine/tables.h"
#include "engine/text.h"
#include "scenes/catalog.h"
#include "scenes/fonts.h"

namespace kvelbar {

namespace rows {
namespace {

// clang-format off
constexpr LineRow lines[] = {
    {"Line1", 4440, 0, 4440, 3120},
    {"Line2", 0, 3120, 4440, 3120},
    {"Line3", 4440, 3120, 8880, 3120},
    {"Line4", 8880, 0, 8880, 6120},
    {"Line5", 4440, 3120, 4440, 6120},
    };

constexpr ControlRow controls[] = {
    label(0, "Label1(0)", KV_TR("Form3", "Rozhodl ses.."), {0, 0, 4335, 1455}, shown, title),
    label(0, "Label2(0)", KV_TR("Form3", "Jdeš s kámošema a gorilama do auta (nevíte co budete dělat)holky nikde..."), {120, 1560, 4215, 615}, shown),
    button(0, "Command1(0)", KV_TR("Form3", "Vrátíš se někoho sbalit..."), {360, 2400, 1455, 495}, shown),
    button(0, "Command2(0)", KV_TR("Form3", "Jet domů"), {2520, 2400, 1335, 495}, shown),
    label(1, "Label1(1)", KV_TR("Form3", "Jsi zpět..."), {4560, 0, 4095, 1455}, hidden, title),
    label(1, "Label2(1)", KV_TR("Form3", "Vedle tebe sedí celkem nalitá blondýna.Jak jí chceš zbalit?"), {4560, 1560, 4095, 615}, hidden),
    button(1, "Command4", KV_TR("Form3", "Penězma"), {4680, 2400, 1335, 495}, hidden),
    button(1, "Command7", KV_TR("Form3", "Romanticky"), {6240, 2400, 1095, 495}, hidden),
    button(1, "Command3", KV_TR("Form3", "Znásilníš jí"), {7680, 2400, 1095, 495}, hidden),
    label(2, "Label1(2)", KV_TR("Form3", "Na záchodě..."), {0, 3240, 4335, 1335}, hidden, title),
    label(2, "Label2(2)", KV_TR("Form3", "Odtáhl jsi jí na záchod a 2x jsi se vyžil,tobě se to líbilo...Co uděláš teď ty prase?"), {0, 4560, 4215, 615}, hidden),
    button(2, "Command5", KV_TR("Form3", "Znásilníš jí znova"), {360, 5400, 1575, 615}, hidden),
    button(2, "Command2(2)", KV_TR("Form3", "Jet domů"), {2520, 5400, 1575, 615}, hidden),
    label(3, "Label1(3)", KV_TR("Form3", "Na záchodě..."), {4560, 3240, 4215, 1335}, hidden, title),
    label(3, "Label2(3)", KV_TR("Form3", "Po páté akci už nemůžeš skoro chodit(ona je skoro mrtvá),Tak ty  dobytku a teď už pojedeš:"), {4560, 4560, 4215, 615}, hidden),
    button(3, "Command6", KV_TR("Form3", "Domů"), {5520, 5400, 1935, 615}, hidden),
};

constexpr Text tabOrder[] = {
    "Command1(0)", "Command2(0)", "Command3", "Command2(2)", "Command4", "Command5", "Command6",
    "Command7"
};

// "Vrátíš se někoho sbalit..."
constexpr StepRow goBackIn[] = {
    show({"Label1(1)", "Label2(1)", "Command4", "Command7", "Command3"}),
    hide({"Label1(0)", "Label2(0)", "Command1(0)", "Command2(0)"}),
};
// Both "Jet domů" and "Domů"
constexpr StepRow driveHome[] = {
    showWindow("Form4"),
    hideWindow("Form3"),
};
// "Znásilníš jí"
constexpr StepRow force[] = {
    hide({"Label1(1)", "Label2(1)", "Command4", "Command7", "Command3"}),
    hide({"Label1(0)", "Label2(0)", "Command1(0)", "Command2(0)"}),
    show({"Label1(2)", "Label2(2)", "Command5", "Command2(2)"}),
};
// "Penězma"
constexpr StepRow withMoney[] = {
    hideWindow("Form3"),
    showWindow("Form5"),
    show({"Form5.Label1(1)", "Form5.Label2(1)", "Form5.Command6", "Form5.Command5", "Form5.Command3"}),
    hide({"Form5.Label1(0)", "Form5.Label2(0)", "Form5.Command1(0)", "Form5.Command2"}),
};
// "Znásilníš jí znova"
constexpr StepRow forceAgain[] = {
    hide({"Label1(1)", "Label2(1)", "Command3"}),
    hide({"Label1(0)", "Label2(0)", "Command1(0)", "Command2(0)"}),
    hide({"Label1(2)", "Label2(2)", "Command5", "Command2(2)"}),
    show({"Label2(3)", "Label1(3)", "Command6"}),
};
// "Romanticky"
constexpr StepRow romantically[] = {
    hideWindow("Form3"),
    showWindow("Form5"),
    show({"Form5.Label1(3)", "Form5.Label2(3)", "Form5.Command7", "Form5.Command8"}),
    hide({"Form5.Label1(0)", "Form5.Label2(0)", "Form5.Command1(0)", "Form5.Command2"}),
};

constexpr ClickRow clicks[] = {
    {"Command1", goBackIn},  {"Command2", driveHome},  {"Command6", driveHome},
    {"Command3", force},     {"Command4", withMoney},  {"Command5", forceAgain},
    {"Command7", romantically},
};

constexpr WindowRows window{.name = "Form3", .caption = KV_TR("Form3", "Kvelbar 2"), .clientWidth = 8985, .clientHeight = 6225,
                            .lines = lines, .controls = controls, .tabOrder = tabOrder, .clicks = clicks};
// clang-format on

} // namespace
} // namespace rows

const WindowDesign& form3() {
    static const WindowDesign d = rows::build(rows::window);
    return d;
}

} // namespace kvelbar
