#include "scenes/catalog.h"

namespace kvelbar {

const Catalog& gameCatalog() {
    static const Catalog catalog{
        .windows = {&hlavni(), &info(), &form13(), &form1(), &form2(), &form3(), &form4(), &form5(),
                    &form6(), &form7(), &form8(), &form9(), &form10(), &form11(), &form12()},
        .startAction = programStart(),
        .startWindow = "Hlavni", // the introduction is the main window's
        .boxTitle = "Kvelbar2",  // the application's title, with no space
    };
    return catalog;
}

} // namespace kvelbar
