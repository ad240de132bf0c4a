// The resource loaders over the table the program installed.
#include "platform/resources.h"

#include <algorithm>

namespace {

// Resolves integer ids to strings, menus, menu bars, accelerators and typed text by a linear
// search through one global table. installResources replaces that table as a whole, and a lookup
// that finds nothing gives a null or empty result.
ResourceTable gTable;

template <typename Resource>
const Resource* findById(std::span<const Resource> resources, int id) {
    // The first match wins: with duplicate ids, the earlier entry hides the later ones.
    auto it = std::find_if(resources.begin(), resources.end(), [id](const Resource& r) { return r.id == id; });
    return it == resources.end() ? nullptr : &*it;
}

}  // namespace

void installResources(const ResourceTable& table) { gTable = table; }

std::u16string loadString(int id) {
    const StringResource* found = findById(gTable.strings, id);
    // A missing id and an empty text look the same to the caller.
    return found ? std::u16string(found->text) : std::u16string();
}

const MenuTemplate* loadMenu(int id) {
    const MenuResource* found = findById(gTable.menus, id);
    return found ? found->menu : nullptr;
}

const MenuBarTemplate* loadMenuBar(int id) {
    const MenuBarResource* found = findById(gTable.menuBars, id);
    return found ? found->menuBar : nullptr;
}

const AcceleratorTable* loadAccelerators(int id) {
    const AcceleratorResource* found = findById(gTable.accelerators, id);
    return found ? found->table : nullptr;
}

std::u16string_view loadTextResource(std::string_view type, int id) {
    // Type and id must both match, so one id may recur under different types.
    for (const TypedResource& r : gTable.typed)
        if (r.type == type && r.id == id) return r.units;
    return {};
}
