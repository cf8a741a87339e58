// Form4: only its frame so far; the scene itself comes with its storyline.
#include "model/builders.h"
#include "shell/windows/windows.h"

namespace kvelbar {

const WindowDesign& form4() {
    static const WindowDesign d{.name = "Form4", .caption = "Kvelbar 2", .clientWidth = 9180, .clientHeight = 6210};
    return d;
}

} // namespace kvelbar
