#pragma once
// A sound the game can play, known by name with its length in seconds. The
// clips of a runtime live in its AudioSystem (pointers stay valid as long as it).
#include <string>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, float length) : name_(std::move(name)), length_(length > 0 ? length : 0) {}
    const std::string& name() const { return name_; }
    float length() const { return length_; }

private:
    std::string name_;
    float length_;
};

}  // namespace engine
