#pragma once
// Frame-stamped input for headless runs and tests (format: docs/input-format.md).
// Each frame the driver calls Apply(frame) and then Input::BeginFrame(frame),
// so an event stamped N is seen by the game in frame N exactly.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ScriptedInput {
public:
    // Reads a script file. On failure returns false, keeps no events and sets
    // error to "<file>:<line>: <what is wrong>".
    bool LoadFile(const std::filesystem::path& file, std::string& error);
    // The same for text; sourceName starts the error messages.
    bool Parse(std::string_view text, std::string_view sourceName, std::string& error);

    // Feeds Input every event stamped up to `frame` that was not fed yet.
    void Apply(int64_t frame);
    // Starts over from the first event.
    void Rewind();

    bool Finished() const { return next_ >= events_.size(); }
    std::size_t EventCount() const { return events_.size(); }
    // The stamp of the last event (-1 when there is none).
    int64_t LastFrame() const { return events_.empty() ? -1 : events_.back().frame; }

private:
    enum class Kind { Press, Release, Axis, Back, PointerDown, PointerUp, PointerMove, Type };
    struct Event {
        int64_t frame = 0;
        Kind kind = Kind::Press;
        std::string name;
        float x = 0, y = 0;
    };

    std::vector<Event> events_;
    std::size_t next_ = 0;
    bool pointerHeld_ = false;
};

}  // namespace engine
