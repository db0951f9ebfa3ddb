#pragma once

#include "core/app/Language.h"
#include "instrument/ProcessorRig.h"
#include "support/Gestures.h"
#include "ui/pages/editor/Zvr2AudioProcessorEditor.h"

#include <gmock/gmock.h>

namespace zevrin
{

/** A real processor with its editor open in a window, played with the mouse in the editor's coordinates. */
class EditorRig : public testing::Test
{
protected:
    using Point = juce::Point<int>;

    void SetUp() override
    {
        if (! hasDisplay())
            GTEST_SKIP() << "needs a display";

        installTranslations (Language::english);
        open();
    }

    ~EditorRig() override
    {
        juce::Desktop::getInstance().setGlobalScaleFactor (1.0f);
        juce::ModifierKeys::currentModifiers = juce::ModifierKeys::currentModifiers.withoutMouseButtons();
    }

    void open()
    {
        editor.reset();
        editor.reset (static_cast<Zvr2AudioProcessorEditor*> (processor.createEditorIfNeeded()));
        editor->setVisible (true);
        editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
    }

    /** Plays a few blocks, and lets the editor hear of whatever came of them. */
    void settle()
    {
        host.render (0.03);
        processor.getController().deliverUpdates();
        processor.getController().periodicRefresh();
        deliverMessages();
    }

    void moveTo (Point position) { sendMouse (position, juce::ModifierKeys::noModifiers); }
    void dragTo (Point position) { sendMouse (position, juce::ModifierKeys::leftButtonModifier); }
    void release() { moveTo (mousePosition); }

    void press (Point position)
    {
        moveTo (position);
        dragTo (position);
    }

    void click (Point position)
    {
        press (position);
        release();
        settle();
    }

    /** What sounds from now on, once any earlier note has died away. */
    ProcessorRig::Take listen()
    {
        settle();
        host.render (0.7);
        return host.render (0.3);
    }

    template <typename Kind>
    Kind& find()
    {
        return *findAll<Kind> (*editor).at (0);
    }

    juce::String getLabelText() { return find<InstrumentBody>().getNoteLabel().getText(); }

    static void installTranslations (int language)
    {
        const juce::File project (ZEVRIN_SOURCE_DIR);
        project.getChildFile ("resources/translations").copyDirectoryTo (getLocalAppInfo().getLocalisationFolder());

        setLanguage (Language::notChosen);
        setLanguage (language);
    }

    const ScopedUserFolders folders;
    const juce::File libraryFolder =
        TestLibraries { .groups = { 81, 97 }, .roots = { 40, 41, 42, 43, 44, 45, 46, 47 } }.install (folders);

    PageFactories pageFactories = getStandardPages();
    ProcessorRig host { {}, [this] (auto& owner) {
                           return std::make_unique<Zvr2AudioProcessorEditor> (owner, pageFactories);
                       } };
    Zvr2AudioProcessor& processor = host.processor;
    InterfaceSettings& settings = processor.getParameterList().getSettings();
    std::unique_ptr<Zvr2AudioProcessorEditor> editor;

private:
    void sendMouse (Point position, juce::ModifierKeys buttons)
    {
        // Far enough apart that no two presses make a double click.
        static auto time = juce::Time::currentTimeMillis();

        // Noted as a real press is noted. While a button is held, the real pointer's entering or leaving the window,
        // as when the window opens beneath it or other windows come and go above it, is then no gesture; otherwise
        // such a crossing would let go of whatever the rig holds.
        juce::ModifierKeys::currentModifiers =
            juce::ModifierKeys::currentModifiers.withoutMouseButtons().withFlags (buttons.getRawFlags());

        mousePosition = position;
        editor->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position.toFloat(),
                                             buttons, juce::MouseInputSource::defaultPressure,
                                             juce::MouseInputSource::defaultOrientation, time += 1000);
    }

    Point mousePosition;
};

} // namespace zevrin
