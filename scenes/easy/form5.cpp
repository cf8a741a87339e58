// Form5: only its frame so far; the scene itself comes with its storyline.
#include "model/builders.h"
#include "shell/windows/windows.h"

namespace kvelbar {

const WindowDesign& form5() {
    static const WindowDesign d{.name = "Form5", .caption = "Kvelbar 2", .clientWidth = 9345, .clientHeight = 6570};
    return d;
}

} // namespace kvelbar
