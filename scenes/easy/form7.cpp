// Form7: only its frame so far; the scene itself comes with its storyline.
#include "model/builders.h"
#include "shell/windows/windows.h"

namespace kvelbar {

const WindowDesign& form7() {
    static const WindowDesign d{.name = "Form7", .caption = "Kvelbar 2", .clientWidth = 9270, .clientHeight = 6630};
    return d;
}

} // namespace kvelbar
