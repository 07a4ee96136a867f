#pragma once

// The display tree: objects that draw themselves, and containers that draw their children from first to last.
// The tree owns nothing. Whoever makes an object keeps it, and an object that is destroyed leaves its parent.
// Every change is reported up the tree as the area that it touches, so that the stage draws nothing else anew.

#include "render/Bitmap.h"
#include "render/Pose.h"
#include "render/Rect.h"

#include <optional>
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
    const Pose& getPose() const { return pose; }

    // What is set here lasts: animate leaves it alone from then on. An opacity above 1 counts as 1.
    void setX(double x);
    void setY(double y);
    void setOpacity(double opacity);
    void setVisible(bool visible);

    void animate(Pose next);

    // In the object's own coordinates.
    virtual Rect getBounds() const = 0;

    // One display frame has passed. It does not pass for what is hidden.
    virtual void advanceFrame() {}

    // The transform and the opacity take the place of the object's own pose.
    void draw(Bitmap& target, const Matrix& transform = {}, double opacity = 1) const {
        drawWithin(target, target.getArea(), transform, opacity);
    }
    virtual void drawWithin(Bitmap& target, const PixelRect& area, const Matrix& transform, double opacity) const = 0;

    // The opaque bitmap, if any, that lies unchanged at the object's origin, over all else that the object draws.
    virtual const Bitmap* getCover() const { return nullptr; }

    // Says that the object no longer looks as it did.
    void invalidate();

protected:
    virtual void invalidateArea(const Rect& area);

private:
    friend class DisplayObjectContainer;

    DisplayObjectContainer* parent = nullptr;
    Pose pose;
    std::optional<double> fixedX;
    std::optional<double> fixedY;
    std::optional<double> fixedOpacity;
    std::optional<bool> fixedVisible;
};

class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    // On top of the other children; the child leaves its former parent.
    void addChild(DisplayObject& child);
    void removeChild(DisplayObject& child);

    Rect getBounds() const override;
    void advanceFrame() override;
    void drawWithin(Bitmap& target, const PixelRect& area, const Matrix& transform, double opacity) const override;
    const Bitmap* getCover() const override;

private:
    std::vector<DisplayObject*> children;
};

} // namespace quorvale
