// Form2: only its frame so far; the scene itself comes with its storyline.
#include "model/builders.h"
#include "shell/windows/windows.h"

namespace kvelbar {

const WindowDesign& form2() {
    static const WindowDesign d{.name = "Form2", .caption = "Kvelbar 2", .clientWidth = 8985, .clientHeight = 6135};
    return d;
}

} // namespace kvelbar
