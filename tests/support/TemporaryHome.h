#pragma once

#include <cstdlib>
#include <filesystem>

namespace zevrin
{

/** A home and temporary folder of the process's own, so that no test touches the user's Documents folder. */
class TemporaryHome
{
public:
    TemporaryHome()
    {
        if (mkdtemp (path.data()) == nullptr)
            std::abort();

        setenv ("HOME", path.c_str(), 1);
        setenv ("TMPDIR", path.c_str(), 1);
    }

    ~TemporaryHome()
    {
        std::error_code ignored;
        std::filesystem::remove_all (path, ignored);
    }

private:
    std::string path = std::filesystem::temp_directory_path() / "zevrin-test-XXXXXX";
};

} // namespace zevrin
