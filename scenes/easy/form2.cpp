// Form2: drinking at the bar (easy). Back to dancing in Form1, drink on, or
// sit down; every road ends with a "Jet domů" to Form3.
#include "engine/tables.h"
#include "engine/text.h"
#include "scenes/catalog.h"
#include "scenes/fonts.h"

namespace kvelbar {

namespace rows {
namespace {

// clang-format off
constexpr LineRow lines[] = {
    {"Line1", 4440, 0, 4440, 3000},
    {"Line2", 0, 3000, 4440, 3000},
    {"Line3", 8880, 0, 8880, 3000},
    {"Line4", 4440, 3000, 8880, 3000},
    {"Line5", 4440, 3000, 4440, 6120},
    {"Line6", 8880, 3000, 8880, 6120},
    };

constexpr ControlRow controls[] = {
    label(0, "Label1(0)", KV_TR("Form2", "Chlastáš jak drak..."), {0, 0, 4335, 1335}, shown, title),
    label(0, "Label2(0)", KV_TR("Form2", "Máš v sobě už pár pivek,fernetů a hodně vodky...Co buděš dělat?"), {120, 1440, 4215, 375}, shown),
    button(0, "Command1(0)", KV_TR("Form2", "Tancovat"), {120, 2160, 1215, 615}, shown),
    button(0, "Command2(0)", KV_TR("Form2", "Kalit dál"), {1560, 2160, 1335, 615}, shown),
    button(0, "Command3(0)", KV_TR("Form2", "Sednout"), {3120, 2160, 1215, 615}, shown),
    label(1, "Label1(1)", KV_TR("Form2", "Už jseš docela zkalenej..."), {4560, 0, 4095, 1335}, hidden, title),
    label(1, "Label2(1)", KV_TR("Form2", "Je 3 30 Tak co budeš podnikat dál?"), {4560, 1440, 4215, 375}, hidden),
    button(1, "Command7", KV_TR("Form2", "Sednout"), {4680, 2160, 1215, 615}, hidden),
    button(1, "Command8", KV_TR("Form2", "Jet domů"), {6120, 2160, 1215, 615}, hidden),
    button(1, "Command4", KV_TR("Form2", "Zabiješ Dj"), {7560, 2160, 1215, 615}, hidden),
    label(2, "Label1(2)", KV_TR("Form2", "Sedíš,motáček hlavy..."), {0, 3120, 4335, 1455}, hidden, title),
    label(2, "Label2(2)", KV_TR("Form2", "Co bude dál?"), {0, 4680, 4335, 375}, hidden),
    button(2, "Command5", KV_TR("Form2", "Jet domů"), {1080, 5280, 1695, 615}, hidden),
    label(3, "Label1(3)", KV_TR("Form2", "Idilka...."), {4560, 3120, 4215, 1215}, hidden, title),
    label(3, "Label2(3)", KV_TR("Form2", "Tvoje skalený gorily zabili(kenyho:-))Dj,tys koupil tenhle pajzl a vyhodil jsi všechny hosty stejného pohlaví... Co teď kámo?"), {4560, 4440, 4215, 615}, hidden),
    button(3, "Command6", KV_TR("Form2", "Jet domů"), {5760, 5280, 1815, 615}, hidden),
};

constexpr Text tabOrder[] = {
    "Command1(0)", "Command2(0)", "Command3(0)", "Command4", "Command5", "Command6", "Command7",
    "Command8"
};

// "Tancovat"
constexpr StepRow backToDancing[] = {
    showWindow("Form1"),
    hideWindow("Form2"),
    show({"Form1.Label5(1)", "Form1.Label6(1)", "Form1.Command7(1)", "Form1.Command8(1)"}),
    hide({"Form1.Label1(1)", "Form1.Label2(1)", "Form1.Command9(1)", "Form1.Command10(1)", "Form1.Command11(1)"}),
};
// "Kalit dál"
constexpr StepRow drinkOn[] = {
    hide({"Label1(0)", "Label2(0)", "Command1(0)", "Command2(0)", "Command3(0)"}),
    show({"Label1(1)", "Label2(1)", "Command7", "Command8", "Command4"}),
};
// "Sednout" in quadrant 0
constexpr StepRow sitDown[] = {
    hide({"Label1(0)", "Label2(0)", "Command1(0)", "Command2(0)", "Command3(0)"}),
    show({"Label1(2)", "Label2(2)", "Command5"}),
};
// "Zabiješ Dj"
constexpr StepRow killTheDj[] = {
    hide({"Label1(1)", "Label2(1)", "Command7", "Command8", "Command4"}),
    show({"Label1(3)", "Label2(3)", "Command6"}),
};
// "Sednout" in quadrant 1
constexpr StepRow sitDownLater[] = {
    hide({"Label1(1)", "Label2(1)", "Command7", "Command8", "Command4"}),
    hide({"Label1(0)", "Label2(0)", "Command1(0)", "Command2(0)", "Command3(0)"}),
    show({"Label1(2)", "Label2(2)", "Command5"}),
};
// The three "Jet domů"
constexpr StepRow driveHome[] = {
    showWindow("Form3"),
    hideWindow("Form2"),
};

constexpr ClickRow clicks[] = {
    {"Command1", backToDancing}, {"Command2", drinkOn},      {"Command3", sitDown},
    {"Command4", killTheDj},     {"Command7", sitDownLater}, {"Command5", driveHome},
    {"Command6", driveHome},     {"Command8", driveHome},
};

constexpr WindowRows window{.name = "Form2", .caption = KV_TR("Form2", "Kvelbar 2"), .clientWidth = 8985, .clientHeight = 6135,
                            .lines = lines, .controls = controls, .tabOrder = tabOrder, .clicks = clicks};
// clang-format on

} // namespace
} // namespace rows

const WindowDesign& form2() {
    static const WindowDesign d = rows::build(rows::window);
    return d;
}

} // namespace kvelbar
