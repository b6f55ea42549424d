// Looking a control up in a window's catalogue (see controls.h).
#include "ports/controls/controls.h"

namespace kav {

const CatalogueEntry* Catalogue::Find(std::string_view name) const
{
    for (const CatalogueEntry& e : controls) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

}  // namespace kav
