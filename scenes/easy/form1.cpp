// Form1: arrival at the bar (easy). The birthday friend at the door, then the
// slot machine, dancing or drinking; every drink leads on to Form2.
#include "engine/tables.h"
#include "engine/text.h"
#include "scenes/catalog.h"
#include "scenes/fonts.h"

namespace kvelbar {

namespace rows {
namespace {

// clang-format off
constexpr LineRow lines[] = {
    {"Line1", 0, 2880, 4560, 2880},
    {"Line2", 4560, 0, 4560, 2880},
    {"Line3", 0, 0, 4560, 0},
    {"Line4", 0, 2880, 0, 0},
    {"Line5", 4560, 2880, 9720, 2880},
    {"Line6", 9720, 2880, 9720, 0},
    {"Line7", 4560, 0, 9720, 0},
    {"Line8", 4560, 2880, 4560, 5880},
    {"Line9", 0, 2880, 0, 5880},
    {"Line10", 4560, 5880, 0, 5880},
    {"Line11", 4560, 5880, 9720, 5880},
    {"Line12", 9720, 2880, 9720, 5880},
    };

constexpr ControlRow controls[] = {
    label(0, "Label1(0)", KV_TR("Form1", "Po příchodu..."), {120, 120, 4335, 855}, shown, title),
    label(0, "Label2(0)", KV_TR("Form1", "Hned u vchodu si potkal svýho kámoše(oslavence)Tvoje gorily zmlátily nějakýho typa na schodech...Co uděláš?"), {120, 1080, 4335, 735}, shown),
    button(0, "Command1(0)", KV_TR("Form1", "Dar 5000 Kč"), {120, 2040, 1335, 615}, shown),
    button(0, "Command2(0)", KV_TR("Form1", "Flašku Vína(1880)"), {1560, 2040, 1335, 615}, shown),
    button(0, "Command3(0)", KV_TR("Form1", "nic"), {3000, 2040, 1335, 615}, shown),
    label(1, "Label3(1)", KV_TR("Form1", "Rozhlížíš se po Královce..."), {4680, 120, 4935, 1335}, hidden, title),
    label(1, "Label4", KV_TR("Form1", "Co budeš dělat chlape?"), {4800, 1560, 4815, 615}, hidden),
    button(1, "Command4", KV_TR("Form1", "Hrát Automat"), {4800, 2040, 1335, 615}, hidden),
    button(1, "Command5", KV_TR("Form1", "Jít Tancovat"), {6240, 2040, 1335, 615}, hidden),
    button(1, "Command6", KV_TR("Form1", "Začít Kalit"), {7680, 2040, 1455, 615}, hidden),
    label(2, "Label5(1)", KV_TR("Form1", "Tancuješ..."), {120, 3000, 4335, 1335}, hidden, title),
    label(2, "Label6(1)", KV_TR("Form1", "Zjišťuješ,že Dj je dement.Co budeš dělat?"), {120, 4440, 4335, 375}, hidden),
    button(2, "Command7(1)", KV_TR("Form1", "Kalit"), {600, 5040, 1335, 615}, hidden),
    button(2, "Command8(1)", KV_TR("Form1", "Jít Balit"), {2400, 5040, 1215, 615}, hidden),
    label(3, "Label1(1)", KV_TR("Form1", "Kalíš..."), {4680, 3000, 4935, 1335}, hidden, title),
    label(3, "Label2(1)", KV_TR("Form1", "Sedíš u baru a lámeš chlast,co piješ?"), {4680, 4440, 4935, 375}, hidden),
    button(3, "Command9(1)", KV_TR("Form1", "Vodky"), {4800, 5040, 1335, 615}, hidden),
    button(3, "Command10(1)", KV_TR("Form1", "Pivka"), {6360, 5040, 1335, 615}, hidden),
    button(3, "Command11(1)", KV_TR("Form1", "Fernety"), {7920, 5040, 1335, 615}, hidden),
};

constexpr Text tabOrder[] = {
    "Command1(0)", "Command2(0)", "Command3(0)", "Command6", "Command5", "Command4", "Command8(1)",
    "Command7(1)", "Command11(1)", "Command10(1)", "Command9(1)"
};

// "Dar 5000 Kč", "Flašku Vína(1880)" and "nic"
constexpr StepRow greetFriend[] = {
    show({"Label3(1)", "Label4", "Command4", "Command5", "Command6"}),
    hide({"Label1(0)", "Label2(0)", "Command1(0)", "Command2(0)", "Command3(0)"}),
};
// "Hrát Automat"
constexpr StepRow playSlots[] = {
    message(KV_TR("Form1", "Zapaříls forbes,auta a nějakou střílečku-docela ses pobavil!")),
};
// "Jít Tancovat"
constexpr StepRow goDancing[] = {
    hide({"Label3(1)", "Label4", "Command4", "Command5", "Command6"}),
    hide({"Label1(0)", "Label2(0)", "Command1(0)", "Command2(0)", "Command3(0)"}),
    show({"Label5(1)", "Label6(1)", "Command7(1)", "Command8(1)"}),
    hide({"Command3(0)"}),
};
// "Začít Kalit" and "Kalit"
constexpr StepRow startDrinking[] = {
    hide({"Label3(1)", "Label4", "Command4", "Command5", "Command6"}),
    hide({"Label1(0)", "Label2(0)", "Command1(0)", "Command2(0)", "Command3(0)"}),
    hide({"Label5(1)", "Label6(1)", "Command7(1)", "Command8(1)"}),
    show({"Label1(1)", "Label2(1)", "Command9(1)", "Command10(1)", "Command11(1)"}),
};
// "Jít Balit"
constexpr StepRow tryFlirting[] = {
    message(KV_TR("Form1", "Ještě na žádnou nemáš náladu")),
};
// "Vodky", "Pivka" and "Fernety"
constexpr StepRow drink[] = {
    hideWindow("Form1"),
    showWindow("Form2"),
};

constexpr ClickRow clicks[] = {
    {"Command1", greetFriend}, {"Command2", greetFriend}, {"Command3", greetFriend},
    {"Command4", playSlots},   {"Command5", goDancing},   {"Command6", startDrinking},
    {"Command7", startDrinking}, {"Command8", tryFlirting}, {"Command9", drink},
    {"Command10", drink},      {"Command11", drink},
};

constexpr WindowRows window{.name = "Form1", .caption = KV_TR("Form1", "Kvelbar 2"), .clientWidth = 9855, .clientHeight = 6015,
                            .lines = lines, .controls = controls, .tabOrder = tabOrder, .clicks = clicks};
// clang-format on

} // namespace
} // namespace rows

const WindowDesign& form1() {
    static const WindowDesign d = rows::build(rows::window);
    return d;
}

} // namespace kvelbar
