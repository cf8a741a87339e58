// Form10: only its frame so far; the scene itself comes with its storyline.
#include "model/builders.h"
#include "shell/windows/windows.h"

namespace kvelbar {

const WindowDesign& form10() {
    static const WindowDesign d{.name = "Form10", .caption = "Kvelbar 2", .clientWidth = 8955, .clientHeight = 6210};
    return d;
}

} // namespace kvelbar
