#include "render/DisplayObject.h"

namespace quorvale {

DisplayObject::~DisplayObject() {
    if (parent != nullptr) {
        parent->removeChild(*this);
    }
}

DisplayObjectContainer::~DisplayObjectContainer() {
    for (DisplayObject* child : children) {
        child->parent = nullptr;
    }
}

void DisplayObjectContainer::addChild(DisplayObject& child) {
    if (child.parent != nullptr) {
        child.parent->removeChild(child);
    }
    child.parent = this;
    children.push_back(&child);
}

void DisplayObjectContainer::removeChild(DisplayObject& child) {
    if (std::erase(children, &child) > 0) {
        child.parent = nullptr;
    }
}

void DisplayObjectContainer::advanceFrame() {
    for (DisplayObject* child : children) {
        child->advanceFrame();
    }
}

void DisplayObjectContainer::draw(Bitmap& target, const Matrix& transform, double opacity) const {
    for (const DisplayObject* child : children) {
        child->draw(target, transform, opacity);
    }
}

} // namespace quorvale
