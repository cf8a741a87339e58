// Form9: only its frame so far; the scene itself comes with its storyline.
#include "model/builders.h"
#include "shell/windows/windows.h"

namespace kvelbar {

const WindowDesign& form9() {
    static const WindowDesign d{.name = "Form9", .caption = "Kvelbar 2", .clientWidth = 9810, .clientHeight = 5955};
    return d;
}

} // namespace kvelbar
