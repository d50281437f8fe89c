#pragma once
// How the window front end opens.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct WindowOptions {
    std::string title = "Ombrelux";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool hidden = false;          // no window on screen (drawing still works)
    bool vsync = false;           // wait for the display on present
    std::string renderDriver;     // SDL render driver ("software", "opengl"); empty: SDL's choice
    std::vector<std::filesystem::path> fontFiles;  // empty: FontCache::DefaultFontFiles()
    std::filesystem::path controlsFile;            // empty: ControlsConfig::DefaultPath()
    bool sound = true;
    bool showFrameRate = false;
    bool debugOverlay = false;
};

}  // namespace engine
