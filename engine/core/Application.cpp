/*
 * Keeps one atomic quit flag for the whole program, which any thread may set, read or clear.
 */
#include "engine/core/Application.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<bool> quitRequested{false};
}  // namespace

void Application::Quit() { quitRequested = true; }
bool Application::QuitRequested() { return quitRequested; }
void Application::ResetQuit() { quitRequested = false; }

}  // namespace engine
