// Form8: the easy ending. Its one button brings the main window back with
// the easy evaluation frame.
#include "engine/tables.h"
#include "engine/text.h"
#include "scenes/catalog.h"
#include "scenes/fonts.h"

namespace kvelbar {

namespace rows {
namespace {

// clang-format off
constexpr ControlRow controls[] = {
    withFont(title, label("Label1", KV_TR("Form8", "Chudáci.."), {960, 0, 4095, 1455})),
    label("Label2", KV_TR("Form8", "Na tvýho Vipera fakt se svojí feldou neměli,dal jsi za 6 a nazdar,holka v autě,seš v náladě co víc by sis moh přát..???"), {960, 1680, 4215, 615}),
    button("Command1", KV_TR("Form8", "Tímto jsi úspěšně dohrál hru Kvelbar 2 na jednoduchou obtížnost."), {240, 2520, 5895, 735}),
};

constexpr Text tabOrder[] = {"Command1"};

constexpr StepRow finish[] = {
    showWindow("Hlavni"),
    hideWindow("Form8"),
    show({"Hlavni.Frame1"}),
    show({"Hlavni.Label8"}),
    hideWindow("Form8"),
};
constexpr ClickRow clicks[] = {
    {"Command1", finish},
};

constexpr WindowRows window{.name = "Form8", .caption = KV_TR("Form8", "Kvelbar 2 End"), .clientWidth = 6345, .clientHeight = 3390,
                            .controls = controls, .tabOrder = tabOrder, .clicks = clicks};
// clang-format on

} // namespace
} // namespace rows

const WindowDesign& form8() {
    static const WindowDesign d = rows::build(rows::window);
    return d;
}

} // namespace kvelbar
