// Form5: courting the blonde (right half and bottom left) and the drive off
// (top left). Every way in sets its quadrants right after showing it.
#include "engine/tables.h"
#include "engine/text.h"
#include "scenes/catalog.h"
#include "scenes/fonts.h"

namespace kvelbar {

namespace rows {
namespace {

// clang-format off
constexpr LineRow lines[] = {
    {"Line1", 4440, 3120, 4440, 0},
    {"Line2", 0, 3120, 4440, 3120},
    {"Line3", 4440, 3120, 9240, 3120},
    {"Line4", 9240, 0, 9240, 3120},
    {"Line5", 4440, 3120, 4440, 6480},
    {"Line6", 0, 6480, 4440, 6480},
    {"Line7", 4440, 6480, 9240, 6480},
    {"Line8", 9240, 3120, 9240, 6480},
    };

constexpr ControlRow controls[] = {
    label(0, "Label1(0)", KV_TR("Form5", "Vyrážíte..."), {0, 0, 4335, 1335}, shown, title),
    label(0, "Label2(0)", KV_TR("Form5", "Co buděš dělat teď?"), {120, 1440, 4215, 615}, shown),
    button(0, "Command1(0)", KV_TR("Form5", "Rozhulíš to na 250"), {480, 2280, 1455, 615}, shown),
    button(0, "Command2", KV_TR("Form5", "Začneš používat ručku"), {2280, 2280, 1455, 615}, shown),
    label(1, "Label1(1)", KV_TR("Form5", "Peníze dělaj divy..."), {4560, 0, 4575, 1455}, hidden, title),
    label(1, "Label2(1)", KV_TR("Form5", "Pětilitrem jsi jí začal hladiv ve výstřihu,usmívá se,nic víc..."), {4560, 1560, 4575, 495}, hidden),
    button(1, "Command6", KV_TR("Form5", "Romanticky"), {4680, 2280, 1335, 615}, hidden),
    button(1, "Command5", KV_TR("Form5", "Znásilníš jí"), {6360, 2280, 1215, 615}, hidden),
    button(1, "Command3", KV_TR("Form5", "Sereš na ní"), {7920, 2280, 1215, 615}, hidden),
    label(2, "Label1(2)", KV_TR("Form5", "Zjištění..."), {0, 3240, 4095, 1455}, hidden, title),
    label(2, "Label2(2)", KV_TR("Form5", "Sereš na ní,stejně je hnusná jak 20 vožralejch ukrajinců!!!"), {120, 4920, 4215, 615}, hidden),
    button(2, "Command4", KV_TR("Form5", "Jet domů"), {960, 5760, 1935, 495}, hidden),
    label(3, "Label1(3)", KV_TR("Form5", "Lichotíš jí..."), {4560, 3240, 4095, 1335}, hidden, title),
    label(3, "Label2(3)", KV_TR("Form5", "oči,vlasy, a tak....usmívá se a je polichocená"), {4680, 4800, 4215, 615}, hidden),
    button(3, "Command7", KV_TR("Form5", "řekneš veselou story"), {4800, 5640, 1455, 615}, hidden),
    button(3, "Command8", KV_TR("Form5", "Sereš na ní"), {6840, 5640, 1455, 615}, hidden),
};

constexpr Text tabOrder[] = {
    "Command1(0)", "Command3", "Command4", "Command5", "Command6", "Command7", "Command8",
    "Command2"
};

// "Rozhulíš to na 250" and "Začneš používat ručku"
constexpr StepRow drive[] = {
    hideWindow("Form5"),
    showWindow("Form7"),
};
// "Sereš na ní" in quadrant 1: its own quadrant stays
constexpr StepRow turnAway[] = {
    show({"Label1(2)", "Label2(2)", "Command4"}),
    hide({"Label1(0)", "Label2(0)", "Command1(0)", "Command2"}),
};
// "Jet domů"
constexpr StepRow driveHome[] = {
    showWindow("Form4"),
    hideWindow("Form5"),
    hide({"Form4.Label1(1)", "Form4.Label2(1)", "Form4.Command4"}),
    hide({"Form4.Label1(0)", "Form4.Label2(0)", "Form4.Command6", "Form4.Command2(0)", "Form4.Command2(1)", "Form4.Command5"}),
    show({"Form4.Label1(2)", "Form4.Label2(2)", "Form4.Command3(0)", "Form4.Command4"}),
    hide({"Form4.Command7", "Form4.Command8", "Form4.Command1"}),
};
// "Znásilníš jí"
constexpr StepRow force[] = {
    hideWindow("Form5"),
    showWindow("Form3"),
    hide({"Form3.Label1(1)", "Form3.Label2(1)", "Form3.Command4", "Form3.Command7", "Form3.Command3"}),
    hide({"Form3.Label1(0)", "Form3.Label2(0)", "Form3.Command1(0)", "Form3.Command2(0)"}),
    show({"Form3.Label1(2)", "Form3.Label2(2)", "Form3.Command5", "Form3.Command2(2)"}),
};
// "Romanticky"
constexpr StepRow romantically[] = {
    hide({"Label1(1)", "Label2(1)", "Command6", "Command5", "Command3"}),
    show({"Label1(3)", "Label2(3)", "Command7", "Command8"}),
    hide({"Label1(0)", "Label2(0)", "Command1(0)", "Command2"}),
};
// "řekneš veselou story"
constexpr StepRow tellAStory[] = {
    showWindow("Form6"),
    hideWindow("Form5"),
};
// "Sereš na ní" in quadrant 3
constexpr StepRow turnAwayLater[] = {
    hide({"Label1(3)", "Label2(3)", "Command7", "Command8"}),
    show({"Label1(2)", "Label2(2)", "Command4"}),
    hide({"Label1(0)", "Label2(0)", "Command1(0)", "Command2"}),
};

constexpr ClickRow clicks[] = {
    {"Command1", drive},        {"Command2", drive},      {"Command3", turnAway},
    {"Command4", driveHome},    {"Command5", force},      {"Command6", romantically},
    {"Command7", tellAStory},   {"Command8", turnAwayLater},
};

constexpr WindowRows window{.name = "Form5", .caption = KV_TR("Form5", "Kvelbar 2"), .clientWidth = 9345, .clientHeight = 6570,
                            .lines = lines, .controls = controls, .tabOrder = tabOrder, .clicks = clicks};
// clang-format on

} // namespace
} // namespace rows

const WindowDesign& form5() {
    static const WindowDesign d = rows::build(rows::window);
    return d;
}

} // namespace kvelbar
