#pragma once

// The display tree: objects that draw themselves, and containers that draw their children from first to last.
// The tree owns nothing. Whoever makes an object keeps it, and an object that is destroyed leaves its parent.

#include "render/Bitmap.h"
#include "render/Matrix.h"

#include <vector>

namespace quorvale {

class DisplayObjectContainer;

class DisplayObject {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    DisplayObjectContainer* getParent() const { return parent; }

    // One display frame has passed.
    virtual void advanceFrame() {}

    virtual void draw(Bitmap& target, const Matrix& transform, double opacity) const = 0;

private:
    friend class DisplayObjectContainer;
    DisplayObjectContainer* parent = nullptr;
};

class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    // On top of the other children; the child leaves its former parent.
    void addChild(DisplayObject& child);
    void removeChild(DisplayObject& child);

    void advanceFrame() override;
    void draw(Bitmap& target, const Matrix& transform, double opacity) const override;

private:
    std::vector<DisplayObject*> children;
};

} // namespace quorvale
