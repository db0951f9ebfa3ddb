#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

namespace zevrin
{

/** The bytes of a file that the build compiled into the module. "resources/<Set>.h" declares one for each file. */
using Resource = std::span<const char>;

/** One row of the table behind getNamedResource(). */
struct NamedResource
{
    std::uint32_t nameHash;
    const Resource* resource;
};

constexpr std::uint32_t hashResourceName (std::string_view name) noexcept
{
    std::uint32_t hash = 0;

    for (const auto character : name)
        hash = hash * 31 + static_cast<unsigned char> (character);

    return hash;
}

inline const char* findNamedResource (std::span<const NamedResource> table, const char* name, int& size) noexcept
{
    const auto row =
        name == nullptr ? table.end() : std::ranges::find (table, hashResourceName (name), &NamedResource::nameHash);
    const auto found = row == table.end() ? Resource {} : *row->resource;

    size = static_cast<int> (found.size());
    return found.data();
}

} // namespace zevrin
