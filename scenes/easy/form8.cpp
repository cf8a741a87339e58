// Form8: only its frame so far; the scene itself comes with its storyline.
#include "model/builders.h"
#include "shell/windows/windows.h"

namespace kvelbar {

const WindowDesign& form8() {
    static const WindowDesign d{.name = "Form8", .caption = "Kvelbar 2 End", .clientWidth = 6345, .clientHeight = 3390};
    return d;
}

} // namespace kvelbar
