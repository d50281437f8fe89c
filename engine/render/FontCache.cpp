/*
 * Opens a font file at the sizes and styles asked for and turns text into textures, keeping both
 * in maps keyed by their inputs. Open picks the file and the renderer and has to succeed first,
 * since Font and Get give null until a path is set. Get draws through Font, and NextFrame advances
 * the counter by which idle pieces age. Clear has to run, by call or destructor, while the
 * renderer and SDL_ttf are still up.
 */
#include "engine/render/FontCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
int StyleBits(bool bold, bool italic) { return (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0); }
}  // namespace

std::vector<std::filesystem::path> FontCache::DefaultFontFiles() {
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
            "/usr/share/fonts/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
            "/usr/share/fonts/truetype/freefont/FreeSans.ttf"};
}

FontCache::~FontCache() { Clear(); }

void FontCache::Clear() {
    for (auto& [k, p] : pieces_)
        if (p.texture) SDL_DestroyTexture(p.texture);
    pieces_.clear();
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
    fonts_.clear();
}

int FontCache::ClampSize(float pixels) {
    // Written as !(pixels > 0), the test also sends NaN to 4. Otherwise 17.6 becomes 18 and 2.3
    // becomes 4.
    if (!(pixels > 0)) return 4;
    return std::clamp(static_cast<int>(std::lround(pixels)), 4, 400);
}

bool FontCache::Open(SDL_Renderer* renderer, const std::vector<std::filesystem::path>& files, std::string& error) {
    renderer_ = renderer;
    for (const auto& f : files) {
        TTF_Font* font = TTF_OpenFont(f.string().c_str(), 16);
        if (!font) continue;
        TTF_CloseFont(font);
        path_ = f;
        return true;
    }
    error = "no font could be opened (tried";
    for (const auto& f : files) error += " " + f.string();
    error += ")";
    return false;
}

TTF_Font* FontCache::Font(int pixelSize, bool bold, bool italic) {
    if (!ready()) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 400);
    FontKey key{pixelSize, StyleBits(bold, italic)};
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    // Many sizes can come and go while a window is resized: keep the set small.
    if (fonts_.size() > 48) {
        // The pieces go too, so a pointer from an earlier Get is invalid after this. Get calls
        // Font before it adds its own piece, which therefore survives.
        for (auto& [k, p] : pieces_)
            if (p.texture) SDL_DestroyTexture(p.texture);
        pieces_.clear();
        for (auto& [k, f] : fonts_)
            if (f) TTF_CloseFont(f);
        fonts_.clear();
    }
    TTF_Font* font = TTF_OpenFont(path_.string().c_str(), pixelSize);
    if (font) TTF_SetFontStyle(font, std::get<1>(key));
    // A failed open is stored as null as well, so the file is not tried again for this key until
    // the fonts are dropped.
    fonts_[key] = font;
    return font;
}

FontCache::Metrics FontCache::MetricsOf(int pixelSize, bool bold, bool italic) {
    TTF_Font* f = Font(pixelSize, bold, italic);
    if (!f) return {pixelSize, 0, pixelSize};
    // SDL_ttf gives the descent as a negative number below the baseline; callers get it positive.
    return {TTF_FontAscent(f), -TTF_FontDescent(f), TTF_FontLineSkip(f)};
}

int FontCache::Width(const std::string& text, int pixelSize, bool bold, bool italic) {
    if (text.empty()) return 0;
    TTF_Font* f = Font(pixelSize, bold, italic);
    if (!f) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

const FontCache::Piece* FontCache::Get(const std::string& text, int pixelSize, bool bold, bool italic) {
    if (text.empty() || !ready()) return nullptr;
    // Clamped before the key is built, so sizes 2 and 4 share one piece.
    pixelSize = std::clamp(pixelSize, 4, 400);
    PieceKey key{text, pixelSize, StyleBits(bold, italic)};
    auto it = pieces_.find(key);
    if (it != pieces_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* f = Font(pixelSize, bold, italic);
    if (!f) return nullptr;
    Piece p;
    p.lastUsed = frame_;
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
        p.texture = SDL_CreateTextureFromSurface(renderer_, s);
        p.width = s->w;
        p.height = s->h;
        SDL_FreeSurface(s);
    }
    // A failed render is kept too, with a null texture, and is not retried until it expires.
    return &pieces_.emplace(std::move(key), p).first->second;
}

void FontCache::NextFrame(int keepFrames) {
    ++frame_;
    for (auto it = pieces_.begin(); it != pieces_.end();) {
        // With keepFrames 90, a piece last used in frame 10 goes when the counter reaches 101.
        if (frame_ - it->second.lastUsed > keepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = pieces_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
