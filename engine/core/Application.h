#pragma once
// The application's own requests to the program around it.
namespace engine {

class Application {
public:
    // Asks the program to end after the current frame.
    static void Quit();
    static bool QuitRequested();
    static void ResetQuit();
};

}  // namespace engine
