#pragma once

#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class Graphic;
class Text;
struct TextLayoutResult;

// One thing to draw, in drawing order. Geometry is the graphic's local rect and the matrix that
// takes it to screen pixels (origin lower-left, y up).
struct DrawCommand {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    const Graphic* graphic = nullptr;
    Matrix2D transform;
    Rect rect;
    Color color;  // canvas-group alpha already applied
    bool clipped = false;
    Rect clip;    // screen pixels
    int sortingLayer = 0, sortingOrder = 0;

    // Image
    SpritePtr sprite;
    Image::Type imageType = Image::Type::Simple;
    Image::Shape shape = Image::Shape::Rectangle;
    float cornerRadius = 0;
    Image::FillMethod fillMethod = Image::FillMethod::Horizontal;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;

    // Text: the label's placed runs (valid until the label changes).
    const Text* text = nullptr;
    const TextLayoutResult* layout = nullptr;
};

class DrawList {
public:
    // Everything visible in the scene now, back to front. Skips graphics that are fully
    // transparent or clipped away.
    static std::vector<DrawCommand> Build();
};

}  // namespace Engine
