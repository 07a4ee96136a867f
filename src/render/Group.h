#pragma once

// The children that the art gives a clip, or a plain group inside one. It owns them and poses them frame by frame.
// A path is names joined by dots, "score1.bestIcon"; groups without a name are looked through.

#include "render/ClipDefinition.h"
#include "render/DisplayObject.h"

#include <memory>
#include <string_view>
#include <vector>

namespace quorvale {

class ArtLibrary;
class Clip;
class TextField;

class Group : public DisplayObjectContainer {
public:
    Group(const std::vector<ChildDefinition>& definitions, ArtLibrary& art);

    // Null if there is none.
    DisplayObject* findChild(std::string_view path) const;

    // A path that leads to no such child is an error that names it.
    DisplayObject& getChild(std::string_view path) const;
    Group& getGroup(std::string_view path) const;
    Clip& getClip(std::string_view path) const;
    TextField& getTextField(std::string_view path) const;

protected:
    void poseChildren(int frame);

private:
    struct Member {
        const ChildDefinition* definition;
        std::unique_ptr<DisplayObject> object;
    };

    std::vector<Member> members;
};

} // namespace quorvale
