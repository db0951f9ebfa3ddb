/*
 * Checks that a shared image is found by its whole name, and that other names, empty and null
 * included, give null.
 */
#include "resources/SharedImages.h"

#include <gtest/gtest.h>

namespace zevrin
{

TEST (ResourceLookupTest, OnlyTheSharedImagesAreFoundAndOnlyByTheirWholeName)
{
    int size = 0;
    EXPECT_EQ (getNamedResource ("Knob01_png", size), Resources::Knob01_png.data());
    EXPECT_EQ (size, std::ssize (Resources::Knob01_png));

    for (const auto* name : { "Knob01", "ZVRBody01_png", "Room03_wav", "", static_cast<const char*> (nullptr) })
    {
        // A nonzero start shows that a failed lookup resets the size.
        size = 1;
        EXPECT_EQ (getNamedResource (name, size), nullptr);
        EXPECT_EQ (size, 0);
    }
}

} // namespace zevrin
