// The help window: a short guide and the two words the typed questions expect.
#include "engine/tables.h"
#include "engine/text.h"
#include "scenes/catalog.h"

namespace kvelbar {

namespace rows {
namespace {

// clang-format off
constexpr ControlRow controls[] = {
    label("Label1", KV_TR("Form13", "Jelikož je hra dělaná jako textovka(adventrura),mohou se vyskytnout problémy v některých posážích hry.A proto je tu takový stručný návod."), {120, 120, 6735, 495}),
    frame("Frame1", KV_TR("Form13", "Použitá slova"), {240, 960, 2535, 2535}),
    inFrame("Frame1", label("Label2", KV_TR("Form13", "zaplatim"), {720, 360, 1215, 495})),
    inFrame("Frame1", label("Label3", KV_TR("Form13", "nastartovat"), {720, 840, 1335, 495})),
    label("Label4", KV_TR("Form13", "Hra má tři dobré konce....."), {3000, 1080, 3255, 495}),
    button("Command1", KV_TR("Form13", "Zpět"), {5520, 1800, 1695, 375}),
    frame("Frame2", KV_TR("Form13", "Co musíte znát před hraním,abyste měli šanci to dohrát"), {2880, 2400, 4335, 1335}),
    inFrame("Frame2", label("Label5", KV_TR("Form13", "1+1=2"), {240, 240, 1455, 375})),
    inFrame("Frame2", label("Label6", KV_TR("Form13", "musíte vědět k čemu složí myš"), {240, 720, 2415, 375})),
};

// The button is the only entry; the labels and frames take no part in the tab order.
constexpr Text tabOrder[] = {"Command1"};

// The main menu opens this window without hiding Hlavni, so coming from there the main window is
// already up when this shows it.
constexpr StepRow back[] = {hideWindow("Form13"), showWindow("Hlavni")};
constexpr ClickRow clicks[] = {
    {"Command1", back},
};

// There are no dividing lines and no menus, so those members keep their defaults. Command1 and
// Frame2 both end at x 7215, and Frame2 ends at y 3735, which leaves a narrow margin inside 7305
// by 3840.
constexpr WindowRows window{.name = "Form13", .caption = KV_TR("Form13", "Kvelbar 2 nápověda"), .clientWidth = 7305, .clientHeight = 3840,
                            .controls = controls, .tabOrder = tabOrder, .clicks = clicks};
// clang-format on

} // namespace
} // namespace rows

const WindowDesign& form13() {
    // The tables are converted once, on the first call; later calls return the same object, whose
    // address the catalog can keep.
    static const WindowDesign d = rows::build(rows::window);
    return d;
}

} // namespace kvelbar
