#pragma once

#include "ui/riff/common/RiffViewContext.h"

namespace zevrin
{

/** The base of every lane that scrolls with the riff: they all read the one time axis of the context. */
class RiffHorizontalComponent
{
public:
    explicit RiffHorizontalComponent (RiffViewContext& sharedContext) : context (sharedContext) {}

    RiffViewContext& getContext() const noexcept { return context; }
    const RiffTimeAxis& getAxis() const noexcept { return context.axis; }
    float tickToX (double tick) const noexcept { return context.axis.tickToX (tick); }
    float getPixelsPerTick() const noexcept { return context.axis.pixelsPerTick; }

    /** The width that shows the whole riff at the present zoom, margins included. */
    int getContentWidth() const noexcept
    {
        return static_cast<int> (std::ceil (static_cast<double> (context.getRiffLength()) * context.axis.pixelsPerTick))
               + 2 * RiffTimeAxis::margin;
    }

protected:
    RiffViewContext& context;
};

} // namespace zevrin
