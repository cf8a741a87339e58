// Form11: only its frame so far; the scene itself comes with its storyline.
#include "model/builders.h"
#include "shell/windows/windows.h"

namespace kvelbar {

const WindowDesign& form11() {
    static const WindowDesign d{.name = "Form11", .caption = "Kvelbar 2", .clientWidth = 9150, .clientHeight = 6150};
    return d;
}

} // namespace kvelbar
