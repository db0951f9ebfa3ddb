/*
 * Builds the table of canvas pictures on the first call and hands out the same constant set from
 * then on. Articulations, tools and row labels are placed by explicit slot, the menu icons by
 * their order in a list. Lookups go through an operator that answers a bad slot with a null image,
 * so callers may compute slots without checking them first.
 */
#include "ui/riff/common/RiffImageSet.h"

#include "resources/SharedImages.h"
#include "ui/controls/common/Drawing.h"

namespace zevrin
{

const juce::Image& RiffImageSet::operator[] (int slot) const noexcept
{
    // The operator returns a reference, so the null image has to outlive the call.
    static const juce::Image none;
    return juce::isPositiveAndBelow (slot, numSlots) ? images[static_cast<size_t> (slot)] : none;
}

const RiffImageSet& getRiffImageSet()
{
    static const RiffImageSet set = []
    {
        using namespace Resources;
        RiffImageSet made;

        // Tool pictures sit at 17 plus the tool number, so Split, tool 7, is slot 24. Slots 19 and
        // 23, for Mute and Length, stay null, as does 14, which would be legato 0.
        const std::array<std::pair<int, Resource>, 27> pictures { {
            { 0, ArticulationSus_png },
            { 1, ArticulationAcc_png },
            { 2, ArticulationNH_png },
            { 3, ArticulationPM_png },
            { 4, ArticulationDN_png },
            { 5, ArticulationSliIB_png },
            { 6, ArticulationSlap_png },
            { 7, ArticulationSlap_png },
            { 8, ArticulationPop_png },
            { 9, ArticulationPop_png },
            { 10, ArticulationTap_png },
            { 11, ArticulationRepeat_png },
            { 12, ArticulationSliIA_png },
            { 13, ArticulationBuzz_png },
            { 15, ArticulationSliU_png },
            { 16, ArticulationHO_png },
            { 17, RiffButtonSelect_png },
            { 18, RiffButtonMove_png },
            { 20, RiffButtonDraw_png },
            { 21, WhiteIconDelete_png },
            { 22, WhiteIconDuplicate_png },
            { 24, RiffButtonSplit_png },
            { 25, RiffButtonGlue_png },
            { 44, ArticulationSliU_png },
            { 45, AuxAux_png },
            { 46, AuxFX_png },
            { 47, AuxLegato_png },
        } };

        for (const auto& [slot, picture] : pictures)
            made.images[static_cast<size_t> (slot)] = loadImage (picture);

        // The menu's icons are the first frame of their pictures. Item 0 has none; the four roundings share one.
        const std::array<Resource, 17> menuIcons {
            WhiteIconUndo_png,      WhiteIconRedo_png,       WhiteIconCut_png,       WhiteIconCopy_png,
            WhiteIconDuplicate_png, WhiteIconPaste_png,      WhiteIconDelete_png,    WhiteIconRemove_png,
            WhiteIconNew_png,       WhiteIconSelectAll1_png, WhiteIconDeoverlap_png, WhiteIconRounding_png,
            WhiteIconRounding_png,  WhiteIconRounding_png,   WhiteIconRounding_png,  WhiteIconLegato_png,
            WhiteIconRestrict_png
        };

        // The extra 1 skips slot 26, the menu's item 0. The first icon lands in slot 27 and the
        // seventeenth in 43, just below the row labels at 44, so a longer list would overwrite
        // those.
        for (size_t item = 0; item < menuIcons.size(); ++item)
            made.images[RiffImageSet::firstMenuIcon + 1 + item] =
                loadImage (menuIcons[item]).getClippedImage ({ 0, 0, 52, 52 });
        return made;
    }();

    return set;
}

} // namespace zevrin
