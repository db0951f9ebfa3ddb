#pragma once

namespace zevrin
{

/** Whatever shows the riff's name: the editor implements it, and passes it on to the riff page once that exists.

    A global preset holds a riff, so saving one under a new name renames the riff too. Message thread only.
*/
class RiffNameListener
{
public:
    virtual ~RiffNameListener() = default;

    virtual void showRiffName() = 0;
};

} // namespace zevrin
