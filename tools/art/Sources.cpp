/*
 * Loads an art folder into two lists, image recipes and baked clips, and looks names up in them by
 * linear search. The palette is read first because baking a clip and rendering an image both take
 * it. The recipe files follow, and the clips' references are checked after the last of them, since
 * a clip may name an image or a clip from a later file. Rendering comes as a separate step that
 * leaves the lists unchanged.
 */
#include "art/Sources.h"

#include "art/ClipRecipe.h"
#include "art/Parallel.h"

#include <algorithm>
#include <optional>
#include <set>

namespace quorvale::art {
namespace {

constexpr const char* PALETTE_FILE = "palette.json";
// Checking starts at 0, so the check fails at the 17th step from one clip into another. This limit
// is what ends the walk when clips contain each other.
constexpr int MAX_NESTING = 16;

std::set<std::filesystem::path> findRecipes(const std::filesystem::path& folder,
                                            const std::vector<std::string>& prefixes) {
    // The set sorts the paths, so images and clips come out in the same order whatever order the
    // directory iterator happens to use.
    std::set<std::filesystem::path> files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string path = item.path().lexically_relative(folder).generic_string();
        const auto leadsPath = [&](const std::string& prefix) { return path.starts_with(prefix); };
        if (path.ends_with(".json") && path != PALETTE_FILE &&
            (prefixes.empty() || std::ranges::any_of(prefixes, leadsPath))) {
            files.insert(item.path());
        }
    }
    return files;
}

// Answers null for an unknown name. The pointer goes stale once the vector grows.
template <class Named>
const Named* findByName(const std::vector<Named>& items, const std::string& name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    return found == items.end() ? nullptr : &*found;
}

template <class Named>
void addUnique(std::vector<Named>& items, Named item) {
    if (findByName(items, item.name) != nullptr) {
        throw ArtError("the name '" + item.name + "' is taken");
    }
    items.push_back(std::move(item));
}

} // namespace

Sources::Sources(const std::filesystem::path& folder, const std::vector<std::string>& prefixes)
    : palette(within(PALETTE_FILE, [&] { return Palette(readJson(folder / PALETTE_FILE)); })) {
    for (const std::filesystem::path& file : findRecipes(folder, prefixes)) {
        within(file.string(), [&] { read(file); });
    }
    if (prefixes.empty()) {
        for (const ClipDefinition& clip : clips) {
            within("clip " + clip.name, [&] { checkChildren(clip.children, 0); });
        }
    }
}

std::vector<Image> Sources::renderImages() const {
    // Each task fills just its own slot, so the parallel work needs no lock and the result keeps
    // the order of the recipes.
    std::vector<std::optional<Image>> slots(images.size());
    forEachInParallel(images.size(), [&](std::size_t index) { slots[index] = images[index].render(palette); });
    std::vector<Image> rendered;
    rendered.reserve(slots.size());
    for (std::optional<Image>& slot : slots) {
        rendered.push_back(std::move(slot.value()));
    }
    return rendered;
}

void Sources::read(const std::filesystem::path& file) {
    // Adding at the end of a deque leaves references to its earlier elements valid. In a vector
    // the documents could move while recipes still point into them.
    for (const Entry& recipe : Entry::expand(documents.emplace_back(readJson(file)), Scope())) {
        recipe.allowOnly({"images", "clips"});
        recipe.forEachInList("images", [&](const Entry& entry) {
            for (ImageRecipe& frame : ImageRecipe::framesOf(entry, file)) {
                addUnique(images, std::move(frame));
            }
        });
        recipe.forEachInList("clips", [&](const Entry& entry) { addUnique(clips, bakeClip(entry, palette)); });
    }
}

void Sources::checkChildren(const std::vector<ChildDefinition>& children, int nesting) const {
    if (nesting > MAX_NESTING) {
        throw ArtError("a clip contains itself");
    }
    for (const ChildDefinition& child : children) {
        for (const std::string& image : child.images) {
            if (findByName(images, image) == nullptr) {
                throw ArtError("there is no image '" + image + "'");
            }
        }
        // Children of a child belong to the same clip, so the nesting stays as it is; it grows
        // below, where the walk enters another clip.
        checkChildren(child.children, nesting);
        if (child.kind == ChildKind::Clip) {
            const ClipDefinition* clip = findByName(clips, child.clip);
            if (clip == nullptr) {
                throw ArtError("there is no clip '" + child.clip + "'");
            }
            checkChildren(clip->children, nesting + 1);
        }
    }
}

} // namespace quorvale::art
