/*
 * Carries changes up the display tree, and drawing and the passing of frames down it. A setter
 * notes a fixed value and runs the current pose through animate, which reports the area before and
 * after the change; each parent on the way up maps that area into its own parent's coordinates.
 * Parents and children hold plain pointers to each other, and both destructors cut them, so either
 * side may be destroyed first.
 */
#include "render/DisplayObject.h"

#include <algorithm>

namespace quorvale {

DisplayObject::~DisplayObject() {
    if (parent != nullptr) {
        parent->removeChild(*this);
    }
}

void DisplayObject::setX(double x) {
    fixedX = x;
    animate(pose);
}

void DisplayObject::setY(double y) {
    fixedY = y;
    animate(pose);
}

void DisplayObject::setOpacity(double opacity) {
    fixedOpacity = std::min(opacity, 1.0);
    animate(pose);
}

void DisplayObject::setVisible(bool visible) {
    fixedVisible = visible;
    animate(pose);
}

// Fixed values win over the incoming ones: after setX(5), a key with x = 40 still gives 5, while
// its scale and turn pass through.
void DisplayObject::animate(Pose next) {
    next.x = fixedX.value_or(next.x);
    next.y = fixedY.value_or(next.y);
    next.opacity = fixedOpacity.value_or(next.opacity);
    next.visible = fixedVisible.value_or(next.visible);
    if (next != pose) {
        // invalidateArea reads pose, so the old place must be reported before the assignment and
        // the new one after it. An object that becomes hidden thus reports only its old place.
        invalidate();
        pose = next;
        invalidate();
    }
}

void DisplayObject::invalidate() {
    invalidateArea(getBounds());
}

void DisplayObject::invalidateArea(const Rect& area) {
    if (parent != nullptr && pose.isSeen()) {
        parent->invalidateArea(transformed(area, pose.toMatrix()));
    }
}

DisplayObjectContainer::~DisplayObjectContainer() {
    for (DisplayObject* child : children) {
        child->parent = nullptr;
    }
}

void DisplayObjectContainer::addChild(DisplayObject& child) {
    // Also holds for a child that is already here: it moves to the top instead of being listed
    // twice.
    if (child.parent != nullptr) {
        child.parent->removeChild(child);
    }
    child.parent = this;
    children.push_back(&child);
    child.invalidate();
}

void DisplayObjectContainer::removeChild(DisplayObject& child) {
    if (std::erase(children, &child) > 0) {
        child.parent = nullptr;
        // A child that is being destroyed can no longer say where it was.
        invalidateArea(Rect{}.grown(FAR_AWAY));
    }
}

Rect DisplayObjectContainer::getBounds() const {
    Rect bounds;
    for (const DisplayObject* child : children) {
        if (child->pose.visible) {
            bounds = bounds.joinedWith(transformed(child->getBounds(), child->pose.toMatrix()));
        }
    }
    return bounds;
}

void DisplayObjectContainer::advanceFrame() {
    for (DisplayObject* child : children) {
        // Tests visible rather than isSeen, so a clip faded to nothing plays on.
        if (child->pose.visible) {
            child->advanceFrame();
        }
    }
}

void DisplayObjectContainer::drawWithin(Bitmap& target, const PixelRect& area, const Matrix& transform,
                                        double opacity) const {
    for (const DisplayObject* child : children) {
        if (child->pose.isSeen()) {
            child->drawWithin(target, area, child->pose.toMatrix().then(transform),
                              std::min(opacity, 1.0) * child->pose.opacity);
        }
    }
}

const Bitmap* DisplayObjectContainer::getCover() const {
    const auto top = std::find_if(children.rbegin(), children.rend(), [](const DisplayObject* child) {
        return child->pose.visible && !child->getBounds().isEmpty();
    });
    // Only the topmost child with an area can lie over all else, and any pose but the default
    // would move, scale or fade its bitmap.
    return top != children.rend() && (*top)->pose == Pose{} ? (*top)->getCover() : nullptr;
}

} // namespace quorvale
