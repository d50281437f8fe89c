#pragma once
// Named layers (0..31), shared by physics masks and rendering.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    // Index of a named layer, or -1.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    // Names a layer; returns false if the index is out of range.
    static bool Define(int layer, std::string name);
    // Changes whenever a layer gets another name (never 0): an index found
    // by name holds while it stays the same.
    static uint32_t names() { return names_; }
    // Bit mask of the named layers (unknown names are ignored).
    static int GetMask(std::initializer_list<std::string_view> names);

private:
    static inline uint32_t names_ = 1;
};

}  // namespace engine
