// The main window: title, difficulty choice, car comparison, the menus and
// the two evaluation frames that the winning endings show.
#include "engine/tables.h"
#include "engine/text.h"
#include "scenes/catalog.h"

namespace kvelbar {

namespace rows {
namespace {

// These two fonts are local to this window; the scene windows take theirs from scenes/fonts.h. The
// size is in points and may be fractional.
constexpr FontRow mainTitle{"Papyrus", 80.25, true};
constexpr FontRow heading{"MS Sans Serif", 24, true};

constexpr Text kIntroduction =
    KV_TR("Hlavni", "Je sobota večer,a ty jdeš na kalbu na oslavu kamarádových narozenin.Po "
                    "příjezdu do baru Na královku již začíná tvůj příběh...Cílem hry je "
                    "zaplatit co nejmíň peněz poldům...");

// The heading above the difficulty options names their group.
constexpr Text kDifficulty = KV_TR("Hlavni", "Výběr obtížnosti");

// clang-format off
constexpr ControlRow controls[] = {
    withFont(mainTitle, centred(autoSized(label("Label1(0)", KV_TR("Hlavni", "Kvelbar 2"), {765, -240, 8205, 2295})))),
    withFont(heading, centred(autoSized(label("Label1(1)", KV_TR("Hlavni", "Výběr obtížnosti"), {2880, 2160, 3705, 555})))),
    inGroup(kDifficulty, option("Option1", KV_TR("Hlavni", "Lehká"), {3600, 3120, 1095, 495})),
    inGroup(kDifficulty, option("Option2", KV_TR("Hlavni", "Těžká"), {6120, 3120, 1095, 495})),
    picture("Picture2", "sports-car", KV_TR("Hlavni", "Dodge Viper"), {3840, 3840, 540, 540}),
    picture("Picture3", "older-car", KV_TR("Hlavni", "Škoda 120L"), {6360, 3840, 540, 540}),
    autoSized(label("Label2", KV_TR("Hlavni", "Auto"), {2040, 4080, 330, 195})),
    autoSized(label("Label4", KV_TR("Hlavni", "Typ:"), {1680, 4440, 315, 195})),
    autoSized(label("Label5", KV_TR("Hlavni", "Výkon:"), {1680, 4800, 495, 195})),
    autoSized(label("Label6", KV_TR("Hlavni", "Max.Rychlost:"), {1680, 5160, 1005, 195})),
    autoSized(label("Label3", KV_TR("Hlavni", "Peníze"), {2040, 5880, 495, 195})),
    centred(autoSized(label("Label7", KV_TR("Hlavni", "Dodge Viper"), {3600, 4440, 915, 195}))),
    autoSized(label("Label10", KV_TR("Hlavni", "450KW"), {3840, 4800, 540, 195})),
    autoSized(label("Label13", KV_TR("Hlavni", "300Km/H"), {3720, 5160, 690, 195})),
    autoSized(label("Label18", KV_TR("Hlavni", "350 000Kč"), {3720, 5880, 780, 195})),
    autoSized(label("Label9", KV_TR("Hlavni", "Škoda 120L"), {6240, 4440, 870, 195})),
    label("Label12", KV_TR("Hlavni", "38,5KW"), {6360, 4800, 615, 255}),
    autoSized(label("Label15", KV_TR("Hlavni", "130Km/H"), {6360, 5160, 690, 195})),
    autoSized(label("Label17", KV_TR("Hlavni", "650Kč"), {6480, 5880, 465, 195})),
    hiddenAtStart(frame("Frame1", KV_TR("Hlavni", "Vyhodnocení"), {7680, 2760, 2175, 2415})),
    hiddenAtStart(inFrame("Frame1", label("Label8", KV_TR("Hlavni", "Seš dobrej,zkus to na tu těžkou obtížnost..."), {240, 480, 1815, 1455}))),
    hiddenAtStart(frame("Frame2", KV_TR("Hlavni", "Vyhodnocení"), {0, 2160, 2655, 1695})),
    hiddenAtStart(inFrame("Frame2", label("Label11", KV_TR("Hlavni", "Seš dobrej,ale na naše penězu chtivý policajty nemáš,jako asi nikdo..."), {120, 240, 2415, 1335}))),
};

// Line1 sets the money row apart from the technical data, and Line2 sets the row captions apart
// from the two car columns. Line3 and Line4 underline "Peníze" and "Auto": each lies 45 below its
// label, for instance 4080 + 195 + 45 = 4320. Moving one of those labels means moving its line.
constexpr LineRow lines[] = {
    {"Line1", 2760, 5760, 8160, 5760},
    {"Line2", 2760, 6960, 2760, 2040},
    {"Line3", 1920, 6120, 2640, 6120},
    {"Line4", 1920, 4320, 2520, 4320},
};

// The car pictures come before the options and are tab stops, though they have no click row.
constexpr Text tabOrder[] = {"Picture3", "Picture2", "Option1", "Option2"};

// The fields are name, text, shortcut and parent menu; a parent stands before its entries. Mind
// the similar names: mnuInfo is the "Nápověda" menu, mnunápověda opens the help and mnuInformace
// the about window. Shortcuts are not marked for translation, so they stay the same in each
// language.
constexpr MenuRow menus[] = {
    {"mnuSoubor", KV_TR("Hlavni", "Soubor"), "", ""},
    {"mnuNová", KV_TR("Hlavni", "Nová hra"), "", "mnuSoubor"},
    {"mnuKonec", KV_TR("Hlavni", "Konec"), "Ctrl+K", "mnuSoubor"},
    {"mnuInfo", KV_TR("Hlavni", "Nápověda"), "", ""},
    {"mnunápověda", KV_TR("Hlavni", "nápověda"), "F2", "mnuInfo"},
    {"mnuInformace", KV_TR("Hlavni", "Info"), "F1", "mnuInfo"},
};

// "Nová hra": the chosen difficulty's first window
constexpr StepRow noDifficulty[] = {message(KV_TR("Hlavni", "Nemáš zaškrtlou obtížnost"))};
// Hlavni is hidden here, not closed as in quit, because the winning endings show it again with an
// evaluation frame.
constexpr StepRow easyGame[] = {showWindow("Form1"), hideWindow("Hlavni")};
constexpr StepRow hardGame[] = {showWindow("Form9"), hideWindow("Hlavni")};
// A new window has no option selected, so the first step catches a player who skipped the choice.
// The options form one group, so at most one of the other two steps applies: with Option2
// selected, the first two do nothing and the third opens Form9.
constexpr StepRow newGame[] = {
    ifNoneSelected({"Option1", "Option2"}, noDifficulty),
    ifSelected("Option1", easyGame),
    ifSelected("Option2", hardGame),
};
// Closes the main window, where the losing scenes use endProgram instead.
constexpr StepRow quit[] = {closeWindow("Hlavni")};
// Hlavni stays shown behind the help, and the same holds for the about window below.
constexpr StepRow help[] = {showWindow("Form13")};
constexpr StepRow about[] = {showWindow("Info")};
// Keys must match the menu names exactly, accents and case included. The options have no row:
// selecting one only changes its value, which newGame reads later.
constexpr ClickRow clicks[] = {
    {"mnuNová", newGame},
    {"mnuKonec", quit},
    {"mnunápověda", help},
    {"mnuInformace", about},
};

// The close box runs the mnuKonec action, so both ways of leaving share quit and a change there
// affects both. The guide gives the order newGame relies on: difficulty first, then the menu.
constexpr WindowRows window{.name = "Hlavni", .caption = KV_TR("Hlavni", "Kvelbar 2"), .clientWidth = 9930, .clientHeight = 6705,
                            .lines = lines, .controls = controls, .tabOrder = tabOrder, .menus = menus, .clicks = clicks,
                            .guide = KV_TR("Hlavni", "Vyber obtížnost a hru začni v nabídce Soubor, Nová hra."),
                            .closeBoxRuns = "mnuKonec"};
// clang-format on

constexpr StepRow start[] = {
    showWindow("Hlavni"),
    message(kIntroduction, Icon::Exclamation),
};

} // namespace
} // namespace rows

const WindowDesign& hlavni() {
    // Kept for the whole run, because window states refer to their design by address and compare
    // those addresses.
    static const WindowDesign d = rows::build(rows::window);
    return d;
}

// Supplies what runs at program start: Hlavni is shown first, so the modal introduction has its
// window behind it.
const Action& programStart() {
    // The qualifier on rows::start is needed: a plain "start" would name the static being
    // initialized.
    static const Action start = rows::build(rows::start);
    return start;
}

} // namespace kvelbar
