/*
 * Turns the graphics found by UIWalk into draw commands, keeping the order of the walk. Tests on
 * the context come first, so hidden graphics cost no command, and Populate then adds what is
 * particular to the graphic.
 */
#include "engine/ui/DrawList.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UIWalk.h"

namespace Engine {

std::vector<DrawCommand> DrawList::Build() {
    std::vector<DrawCommand> out;
    for (auto& e : UIWalk::Graphics()) {
        const UIContext& ctx = e.context;
        if (ctx.alpha <= 0) continue;
        if (ctx.clipped && (ctx.clip.width <= 0 || ctx.clip.height <= 0)) continue;
        if (!ctx.hasRect) continue;
        DrawCommand cmd;
        cmd.graphic = e.graphic;
        cmd.transform = ctx.world;
        cmd.rect = ctx.rect;
        cmd.clipped = ctx.clipped;
        cmd.clip = ctx.clip;
        cmd.sortingLayer = ctx.sortingLayer;
        cmd.sortingOrder = ctx.sortingOrder;
        cmd.color = e.graphic->EffectiveColor();
        cmd.color.a *= ctx.alpha;
        // A clear graphic (an input blocker) shows nothing; drawing it would still blend every pixel.
        if (cmd.color.a <= 0) continue;
        // Must follow the shared fields: Image, for one, reads cmd.rect and narrows it to the
        // drawn part.
        if (!e.graphic->Populate(cmd)) continue;
        out.push_back(std::move(cmd));
    }
    return out;
}

}  // namespace Engine
