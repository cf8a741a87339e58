// Form6: the girl's offer, after the funny story. Tender gestures lead to her
// offer and the departure; every way out leads back to Form5 or Form3.
#include "engine/tables.h"
#include "engine/text.h"
#include "scenes/catalog.h"
#include "scenes/fonts.h"

namespace kvelbar {

namespace rows {
namespace {

// clang-format off
constexpr LineRow lines[] = {
    {"Line1", 4680, 3240, 4680, 0},
    {"Line2", 0, 3240, 4680, 3240},
    {"Line3", 4680, 3240, 9360, 3240},
    {"Line4", 9360, 0, 9360, 3240},
    {"Line5", 4680, 3240, 4680, 6480},
    {"Line6", 9360, 3240, 9360, 6480},
    {"Line7", 0, 6480, 9360, 6480},
    };

constexpr ControlRow controls[] = {
    label(0, "Label1(0)", KV_TR("Form6", "Směje se..."), {120, 0, 4095, 1455}, shown, title),
    label(0, "Label2(0)", KV_TR("Form6", "Sáhla ti na nohu,a pomalu tě hladí.Co uděláš?"), {120, 1680, 4215, 615}, shown),
    button(0, "Command4", KV_TR("Form6", "Pohladíš jí po ruce"), {240, 2400, 1335, 615}, shown),
    button(0, "Command2(0)", KV_TR("Form6", "Začneš ožužlávat její ucho"), {1800, 2400, 1335, 615}, shown),
    button(0, "Command3(0)", KV_TR("Form6", "Znásilníš jí"), {3360, 2400, 1215, 615}, shown),
    label(1, "Label1(1)", KV_TR("Form6", "Finále..."), {4800, 0, 4095, 1455}, hidden, title),
    label(1, "Label2(1)", KV_TR("Form6", "Jestli bys jí prej nehodil domu(nejlépe k sobě)!!!!"), {4920, 1560, 4215, 615}, hidden),
    button(1, "Command5", KV_TR("Form6", "Pojedete"), {4920, 2400, 1455, 615}, hidden),
    button(1, "Command6", KV_TR("Form6", "Znásilníš jí"), {6600, 2400, 1215, 615}, hidden),
    button(1, "Command7", KV_TR("Form6", "Sereš na ní"), {8040, 2400, 1215, 615}, hidden),
    label(2, "Label1(2)", KV_TR("Form6", "Tak vycházíte..."), {120, 3360, 4095, 1455}, hidden, title),
    label(2, "Label2(2)", KV_TR("Form6", "Jede,ještě aby ne,když ti z kapsy trčí několik tisícovek...Tak poslední rozhodnutí:"), {240, 4920, 4215, 615}, hidden),
    button(2, "Command8", KV_TR("Form6", "Jedete"), {480, 5760, 1575, 615}, hidden),
    button(2, "Command9", KV_TR("Form6", "Jedeš bez ní"), {2280, 5760, 1695, 615}, hidden),
    label(3, "Label1(3)", KV_TR("Form6", "???"), {4800, 3360, 4095, 1455}, hidden, title),
    label(3, "Label2(3)", KV_TR("Form6", "Seš docela blázen chlape,ale jak chceš...Tak tedy:"), {4920, 5040, 4215, 615}, hidden),
    button(3, "Command1(3)", KV_TR("Form6", "Jet domů"), {6240, 5880, 1695, 495}, hidden),
};

constexpr Text tabOrder[] = {
    "Command2(0)", "Command3(0)", "Command1(3)", "Command4", "Command5", "Command6", "Command7",
    "Command8", "Command9"
};

// "Pohladíš jí po ruce" and "Začneš ožužlávat její ucho"
constexpr StepRow tenderly[] = {
    hide({"Label1(0)", "Label2(0)", "Command4", "Command2(0)", "Command3(0)"}),
    show({"Label1(1)", "Label2(1)", "Command5", "Command6", "Command7"}),
};
// Both "Znásilníš jí"
constexpr StepRow force[] = {
    showWindow("Form3"),
    hideWindow("Form6"),
    show({"Form3.Label1(2)", "Form3.Label2(2)", "Form3.Command5", "Form3.Command2(2)"}),
    hide({"Form3.Label1(0)", "Form3.Label2(0)", "Form3.Command2(0)"}),
    hide({"Form3.Label1(1)", "Form3.Label2(1)", "Form3.Command4", "Form3.Command7", "Form3.Command3"}),
    hide({"Form3.Label1(0)", "Form3.Label2(0)", "Form3.Command2(0)"}),
};
// "Pojedete"
constexpr StepRow leaveTogether[] = {
    hide({"Label1(0)", "Label2(0)", "Command4", "Command2(0)", "Command3(0)"}),
    hide({"Label1(1)", "Label2(1)", "Command5", "Command6", "Command7"}),
    show({"Label1(2)", "Label2(2)", "Command8", "Command9"}),
};
// "Sereš na ní"
constexpr StepRow turnAway[] = {
    showWindow("Form5"),
    hideWindow("Form6"),
    show({"Form5.Label1(2)", "Form5.Label2(2)", "Form5.Command4"}),
    hide({"Form5.Label1(0)", "Form5.Label2(0)", "Form5.Command1(0)", "Form5.Command2"}),
    hide({"Form5.Label1(3)", "Form5.Label2(3)", "Form5.Command7", "Form5.Command8"}),
};
// "Jedete" and "Jet domů"
constexpr StepRow driveOff[] = {
    showWindow("Form5"),
    hideWindow("Form6"),
    hide({"Form5.Label1(2)", "Form5.Label2(2)", "Form5.Command4"}),
    show({"Form5.Label1(0)", "Form5.Label2(0)", "Form5.Command1(0)", "Form5.Command2"}),
    hide({"Form5.Label1(3)", "Form5.Label2(3)", "Form5.Command7", "Form5.Command8"}),
};
// "Jedeš bez ní"
constexpr StepRow leaveAlone[] = {
    hide({"Label1(0)", "Label2(0)", "Command4", "Command2(0)", "Command3(0)"}),
    hide({"Label1(1)", "Label2(1)", "Command5", "Command6", "Command7"}),
    hide({"Label1(2)", "Label2(2)", "Command8", "Command9"}),
    show({"Label1(3)", "Label2(3)", "Command1(3)"}),
};

constexpr ClickRow clicks[] = {
    {"Command4", tenderly},      {"Command2", tenderly}, {"Command3", force},
    {"Command6", force},         {"Command5", leaveTogether}, {"Command7", turnAway},
    {"Command8", driveOff},      {"Command1", driveOff}, {"Command9", leaveAlone},
};

constexpr WindowRows window{.name = "Form6", .caption = KV_TR("Form6", "Kvelbar 2"), .clientWidth = 9495, .clientHeight = 6600,
                            .lines = lines, .controls = controls, .tabOrder = tabOrder, .clicks = clicks};
// clang-format on

} // namespace
} // namespace rows

const WindowDesign& form6() {
    static const WindowDesign d = rows::build(rows::window);
    return d;
}

} // namespace kvelbar
