/*
 * Keeps one process-wide table of 32 layer names, built on first use, which lookups scan and
 * Define() edits. An empty entry means an unnamed layer.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {

namespace {
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    auto& n = Names();
    // Unnamed slots such as 3 are skipped, so an empty name gives -1; of duplicate names the
    // lowest index wins.
    for (int i = 0; i < kCount; ++i)
        if (!n[i].empty() && n[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string empty;
    return (layer >= 0 && layer < kCount) ? Names()[layer] : empty;
}

bool Layers::Define(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) return false;
    std::string& named = Names()[layer];
    if (named == name) return true;  // every fight scene names its layers again
    named = std::move(name);
    // On wraparound the counter skips 0, which callers may use as "not looked up yet".
    if (++names_ == 0) names_ = 1;
    return true;
}

int Layers::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto nm : names) {
        int l = NameToLayer(nm);
        // "Water" and "UI" give 1 << 4 | 1 << 5 = 48.
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}

}  // namespace engine
