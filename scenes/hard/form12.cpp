// Form12: the police stop (hard). "Kvíz 2" must be answered "nastartovat";
// then flee and answer "Kvíz 3" with "zaplatim", or stop and pay or fight.
#include "engine/tables.h"
#include "engine/text.h"
#include "scenes/catalog.h"
#include "scenes/fonts.h"

namespace kvelbar {

namespace rows {
namespace {

// clang-format off
// Line4 and Line8 lie beyond the client area's right edge.
constexpr LineRow lines[] = {
    {"Line1", 4440, 3120, 4440, 0},
    {"Line2", 0, 3120, 4440, 3120},
    {"Line3", 4440, 3120, 9240, 3120},
    {"Line4", 9240, 0, 9240, 3120},
    {"Line5", 4440, 3120, 4440, 6480},
    {"Line8", 9240, 3120, 9240, 6480},
};

// The label arrays' indices 0, 4, 1, 2 stand in quadrants 0, 1, 2, 3.
constexpr ControlRow controls[] = {
    label(0, "Label1(0)", KV_TR("Form12", "Vyrážíte..."), {0, 0, 4335, 1335}, shown, title),
    label(0, "Label2(0)", KV_TR("Form12", "Ale nejdřív musíš udělat co???"), {120, 1440, 4215, 615}, shown),
    button(0, "Command2", KV_TR("Form12", "Kvíz 2"), {1320, 2280, 1455, 615}, shown),
    label(1, "Label1(4)", KV_TR("Form12", "fajn,hned za rohem ...."), {4560, 0, 4095, 1455}, hidden, title),
    label(1, "Label2(4)", KV_TR("Form12", "Všimli si vás poldové....Co uděláš?"), {4680, 1680, 3975, 495}, hidden),
    button(1, "Command4(1)", KV_TR("Form12", "Zazmatkuješ a začneš ujíždět"), {4680, 2280, 1455, 615}, hidden),
    button(1, "Command7(1)", KV_TR("Form12", "Zastavíš"), {6720, 2280, 1455, 615}, hidden),
    label(2, "Label1(1)", KV_TR("Form12", "blázne...."), {120, 3240, 4095, 1335}, hidden, title),
    label(2, "Label2(1)", KV_TR("Form12", "Zastavili tě a jsou hodne moc nasraný...Chtěj 1000 Kč co uděláš?"), {120, 4680, 4215, 615}, hidden),
    button(2, "Command5", KV_TR("Form12", "Kvíz 3"), {480, 5640, 2775, 735}, hidden),
    label(3, "Label1(2)", KV_TR("Form12", "hmm..."), {4560, 3240, 4095, 1335}, hidden, title),
    label(3, "Label2(2)", KV_TR("Form12", "Policajti jsou nějaký naštvaný že ti neviděj do auta přes černý folie na oknech.Za to že si jel jednosměrkou chtěj 500 Kč Co ty na to???"), {4680, 4680, 4215, 615}, hidden),
    button(3, "Command1(0)", KV_TR("Form12", "Pozvracíš jim kapotu,rozmlátíš jednoho poldu a rosekáš jim auto"), {4560, 5520, 2175, 855}, hidden),
    button(3, "Command3", KV_TR("Form12", "Zaplatíš a budeš si myslet něco o prdeli,protože víš že sou to troubové"), {6960, 5520, 1935, 855}, hidden),
};

// The order follows the story's quadrants except that the bottom right buttons, Command1(0) and
// Command3, precede Command5 at the bottom left. In the top right, Command7(1) comes before
// Command4(1), which stands to its left.
constexpr Text tabOrder[] = {
    "Command2", "Command7(1)", "Command4(1)", "Command1(0)", "Command3", "Command5"
};

// "Kvíz 2"
constexpr StepRow started[] = {
    show({"Label1(4)", "Label2(4)", "Command7(1)", "Command4(1)"}),
    hide({"Label1(0)", "Label2(0)", "Command2"}),
};
// Shows only what is visible already, so a wrong answer leaves quadrant 0 as it was and the player
// can press Command2 again, with no limit on tries.
constexpr StepRow notStarted[] = {
    show({"Label1(0)", "Label2(0)", "Command2"}),
};
// The question must come before the test, because ifAnswerIs looks at the answer the ask step left
// behind. Cancel yields an empty text, which is not "nastartovat", so it counts as a wrong answer.
// Form13 prints the same word under its own translation context; the two translations belong
// together, or the help would name another word than this scene.
constexpr StepRow startTheCar[] = {
    ask(KV_TR("Form12", "Zadej co máš udělat nejdřív!")),
    ifAnswerIs(KV_TR("Form12", "nastartovat"), started, notStarted),
};
// "Zazmatkuješ a začneš ujíždět"
constexpr StepRow flee[] = {
    hide({"Label1(0)", "Label2(0)", "Command2"}),
    show({"Label1(1)", "Label2(1)", "Command5"}),
    hide({"Label1(4)", "Label2(4)", "Command4(1)", "Command7(1)"}),
    hide({"Label1(2)", "Label2(2)", "Command1(0)", "Command3"}),
};
// "Zastavíš"
constexpr StepRow stop[] = {
    hide({"Label1(0)", "Label2(0)", "Command2"}),
    hide({"Label1(1)", "Label2(1)", "Command5"}),
    hide({"Label1(4)", "Label2(4)", "Command4(1)", "Command7(1)"}),
    show({"Label1(2)", "Label2(2)", "Command1(0)", "Command3"}),
};
// "Kvíz 3"
constexpr StepRow paidUp[] = {
    showWindow("Hlavni"), hideWindow("Form12"), show({"Hlavni.Frame2"}), show({"Hlavni.Label11"}),
};
// Keeps quadrant 2 open for another try. Since flee has hidden the other quadrants, the right word
// is the only way on from here within the scene.
constexpr StepRow notPaid[] = {
    show({"Label1(1)", "Label2(1)", "Command5"}),
};
// Works as startTheCar does, with a different word: "zaplatim" leads back to Hlavni with Frame2
// and Label11 shown, and other input, Cancel included, leaves Command5 waiting.
constexpr StepRow answerThePolice[] = {
    ask(KV_TR("Form12", "Zadej co máš teď udělat!")),
    ifAnswerIs(KV_TR("Form12", "zaplatim"), paidUp, notPaid),
};
// "Pozvracíš jim kapotu,rozmlátíš jednoho poldu a rosekáš jim auto"
constexpr StepRow fight[] = {
    message(KV_TR("Form12", "To si asi neměl ten druhej tě totiž zastřelil")),
    endProgram(),
};
// "Zaplatíš a budeš si myslet něco o prdeli,protože víš že sou to troubové"
constexpr StepRow pay[] = {
    hideWindow("Form12"),
    showWindow("Hlavni"),
    show({"Hlavni.Frame2"}),
    show({"Hlavni.Label11"}),
};

// Command4(1) leads to quadrant 2 and its typed answer, Command7(1) to quadrant 3 and its two
// buttons. Paying there ends in the same state as paidUp: Form12 hidden, Hlavni shown with its
// second evaluation frame. Only the order of the steps differs. Fighting shows its message first,
// which is modal, so the player has read it before the program ends.
constexpr ClickRow clicks[] = {
    {"Command2", startTheCar}, {"Command4", flee},  {"Command7", stop},
    {"Command5", answerThePolice}, {"Command1", fight}, {"Command3", pay},
};

// The widest controls, such as Command3 at 6960 plus 1935, end at x 8895, and the lowest at y
// 6375, so the buttons and labels fit although two of the lines do not.
constexpr WindowRows window{.name = "Form12", .caption = KV_TR("Form12", "Kvelbar 2"), .clientWidth = 8970, .clientHeight = 6585,
                            .lines = lines, .controls = controls, .tabOrder = tabOrder, .clicks = clicks};
// clang-format on

} // namespace
} // namespace rows

const WindowDesign& form12() {
    // Both the rows and this object live as long as the program, so the design may be held by
    // pointer without anyone owning it.
    static const WindowDesign d = rows::build(rows::window);
    return d;
}

} // namespace kvelbar
