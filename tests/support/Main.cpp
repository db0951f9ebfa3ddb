#include "support/DisplayErrors.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <cstdlib>

namespace
{

/** Connects to the display that ctest gave this test, when it was given one ("id:NUMBER,slots:1"), so that the
    windows of tests that run at the same time never share a pointer or an input focus.
*/
void useTheDisplayThatThisTestWasGiven()
{
    const auto* given = std::getenv ("CTEST_RESOURCE_GROUP_0_DISPLAYS");

    if (given == nullptr)
        return;

    const auto number =
        juce::String (given).fromFirstOccurrenceOf ("id:", false, false).upToFirstOccurrenceOf (",", false, false);

    if (number.isNotEmpty())
        setenv ("DISPLAY", (":" + number).toRawUTF8(), 1);
}

} // namespace

int main (int argc, char** argv)
{
    useTheDisplayThatThisTestWasGiven();
    const zevrin::TemporaryHome home;
    zevrin::ignoreDisplayErrors();
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;

    testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
