// Form6: only its frame so far; the scene itself comes with its storyline.
#include "model/builders.h"
#include "shell/windows/windows.h"

namespace kvelbar {

const WindowDesign& form6() {
    static const WindowDesign d{.name = "Form6", .caption = "Kvelbar 2", .clientWidth = 9495, .clientHeight = 6600};
    return d;
}

} // namespace kvelbar
