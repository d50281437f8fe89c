#pragma once
// Fonts by pixel size and style, and textures of drawn text pieces, kept
// while they are in use (a piece not drawn for a while is released).
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

class FontCache {
public:
    struct Piece {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int64_t lastUsed = 0;
    };
    struct Metrics {
        int ascent = 0, descent = 0, lineSkip = 0;
    };

    // The fonts tried when none is given, in order.
    static std::vector<std::filesystem::path> DefaultFontFiles();

    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Opens the first readable file of `files`; false (and no text) when none opens.
    bool Open(SDL_Renderer* renderer, const std::vector<std::filesystem::path>& files, std::string& error);
    bool ready() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }

    TTF_Font* Font(int pixelSize, bool bold, bool italic);
    Metrics MetricsOf(int pixelSize, bool bold, bool italic);
    int Width(const std::string& text, int pixelSize, bool bold, bool italic);
    // A white texture of the text (tint it when drawing); null for empty text.
    const Piece* Get(const std::string& text, int pixelSize, bool bold, bool italic);

    // Marks a new frame and releases pieces unused for `keepFrames` frames.
    void NextFrame(int keepFrames = 90);
    size_t pieceCount() const { return pieces_.size(); }
    void Clear();

    static int ClampSize(float pixels);

private:
    using FontKey = std::tuple<int, int>;  // size, style
    using PieceKey = std::tuple<std::string, int, int>;
    SDL_Renderer* renderer_ = nullptr;
    std::filesystem::path path_;
    std::map<FontKey, TTF_Font*> fonts_;
    std::map<PieceKey, Piece> pieces_;
    int64_t frame_ = 0;
};

}  // namespace engine
