/*
 * Builds the display objects that a list of child definitions describes, finds them by path and
 * poses them for a given frame. The constructor adds them to the tree in the order of the
 * definitions, which is therefore the order of drawing. Posing goes down into plain groups with
 * the same frame number, whereas a nested clip only gets its pose, as it counts its own frames.
 * The definitions are held by pointer and must outlive the group.
 */
#include "render/Group.h"

#include "render/ArtSprite.h"
#include "render/Clip.h"
#include "render/TextField.h"

#include <algorithm>
#include <stdexcept>

namespace quorvale {
namespace {

// The last key at or before the frame: with keys at 1, 5 and 9, frame 7 stops the search at 9 and
// takes 5. There must be such a key, or the step back would leave the vector.
const PoseKey& keyAt(const std::vector<PoseKey>& keys, int frame) {
    return *std::prev(
        std::partition_point(keys.begin(), keys.end(), [frame](const PoseKey& key) { return key.frame <= frame; }));
}

template <class Kind>
Kind& require(DisplayObject* found, const std::string& kind, std::string_view path) {
    // The cast gives null both for a path that leads nowhere and for a child of another type. A
    // Clip is a Group, so getGroup accepts one.
    auto* child = dynamic_cast<Kind*>(found);
    if (child == nullptr) {
        throw std::out_of_range("The clip has no " + kind + " '" + std::string(path) + "'");
    }
    return *child;
}

std::unique_ptr<DisplayObject> makeChild(const ChildDefinition& definition, ArtLibrary& art) {
    switch (definition.kind) {
    case ChildKind::Image: return std::make_unique<ArtSprite>(art, definition.images);
    case ChildKind::Clip: return art.createClip(definition.clip);
    case ChildKind::Group: return std::make_unique<Group>(definition.children, art);
    case ChildKind::Text: break;
    }
    auto field = std::make_unique<TextField>(definition.style, art.getFont());
    field->setText(definition.text);
    return field;
}

} // namespace

Group::Group(const std::vector<ChildDefinition>& definitions, ArtLibrary& art) {
    for (const ChildDefinition& definition : definitions) {
        members.push_back({&definition, makeChild(definition, art)});
        addChild(*members.back().object);
    }
}

DisplayObject* Group::findChild(std::string_view path) const {
    const std::size_t dot = path.find('.');
    for (const Member& member : members) {
        const std::string& name = member.definition->name;
        if (name == path) {
            return member.object.get();
        }
        const auto* group = dynamic_cast<const Group*>(member.object.get());
        if (group == nullptr || !(name.empty() || name == path.substr(0, dot))) {
            continue;
        }
        // A nameless group gets the whole path, a named one the part after its name. There is a
        // dot in the latter case, since without one a matching name has already returned above. If
        // nothing is found inside, the search goes on with the next member.
        if (DisplayObject* found = group->findChild(name.empty() ? path : path.substr(dot + 1))) {
            return found;
        }
    }
    return nullptr;
}

DisplayObject& Group::getChild(std::string_view path) const {
    return require<DisplayObject>(findChild(path), "child", path);
}

Group& Group::getGroup(std::string_view path) const {
    return require<Group>(findChild(path), "group", path);
}

Clip& Group::getClip(std::string_view path) const {
    return require<Clip>(findChild(path), "clip", path);
}

TextField& Group::getTextField(std::string_view path) const {
    return require<TextField>(findChild(path), "text field", path);
}

void Group::poseChildren(int frame) {
    for (const Member& member : members) {
        const PoseKey& key = keyAt(member.definition->keys, frame);
        member.object->animate(key.pose);
        if (member.definition->kind == ChildKind::Image) {
            // The casts rely on makeChild having picked the type by the same kind.
            static_cast<ArtSprite&>(*member.object).show(key.image);
        } else if (member.definition->kind == ChildKind::Group) {
            static_cast<Group&>(*member.object).poseChildren(frame);
        }
    }
}

} // namespace quorvale
