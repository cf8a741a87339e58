// Form12: only its frame so far; the scene itself comes with its storyline.
#include "model/builders.h"
#include "shell/windows/windows.h"

namespace kvelbar {

const WindowDesign& form12() {
    static const WindowDesign d{.name = "Form12", .caption = "Kvelbar 2", .clientWidth = 8970, .clientHeight = 6585};
    return d;
}

} // namespace kvelbar
