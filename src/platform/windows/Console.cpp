#include "platform/Console.h"

#include <iostream>
#include <windows.h>

namespace zevrin
{

// main() gets its arguments in the system's code page, which loses every character that the page lacks.
juce::StringArray startConsoleProgram (int, char**)
{
    SetConsoleOutputCP (CP_UTF8);

    auto count = 0;
    const std::unique_ptr<wchar_t*[], decltype (&LocalFree)> words (CommandLineToArgvW (GetCommandLineW(), &count),
                                                                    LocalFree);
    return count > 1 ? juce::StringArray (words.get() + 1, count - 1) : juce::StringArray();
}

void holdConsoleOpen()
{
    DWORD process = 0, mode = 0;
    const auto isAloneOnConsole = GetConsoleProcessList (&process, 1) == 1;
    const auto readsKeyboard = GetConsoleMode (GetStdHandle (STD_INPUT_HANDLE), &mode) != 0;

    if (isAloneOnConsole && readsKeyboard)
    {
        std::cout << "Press Enter to close this window." << std::endl;
        std::cin.get();
    }
}

} // namespace zevrin
