#pragma once

#include "support/Gestures.h"
#include "ui/controls/windows/QAAlertWindow.h"

#include <gtest/gtest.h>

namespace zevrin
{

/** The message box that is up, or null. */
inline QAAlertWindow* findAlert()
{
    return dynamic_cast<QAAlertWindow*> (juce::Component::getCurrentlyModalComponent());
}

/** Clicks the button of that text in the message box that is up, and delivers what the click sends. */
inline void clickAlertButton (const juce::String& buttonText)
{
    auto* alert = findAlert();
    ASSERT_NE (alert, nullptr) << "no question to answer with " << buttonText;

    for (auto* button : findAll<juce::Button> (*alert))
        if (button->getButtonText() == buttonText)
        {
            button->triggerClick();
            deliverMessages();
            return;
        }

    FAIL() << "no button " << buttonText;
}

/** The message of the box that is up, closed with its last button; empty when there is none. */
inline juce::String dismissAlert()
{
    auto* alert = findAlert();

    if (alert == nullptr)
        return {};

    const auto message = alert->getMessage();
    findAll<juce::Button> (*alert).back()->triggerClick();
    deliverMessages();
    return message;
}

} // namespace zevrin
