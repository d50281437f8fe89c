#include "engine/core/Object.h"

namespace engine {

namespace {
uint64_t g_nextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<detail::Life>()), instanceId_(g_nextInstanceId++) {}

Object::~Object() { life_->alive = false; }

}  // namespace engine
