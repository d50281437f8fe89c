#pragma once
// Creates state behaviours by the names an animator controller uses.
//
//     StateBehaviourRegistry::Register<AttackFMS>("AttackFMS");
//     StateBehaviourRegistry::Register("Custom", [](const BehaviourFields& f) { ... });
//
// Register<T> builds T from the state's fields when T has a constructor
// taking const BehaviourFields&, else default-constructs it. Register every
// behaviour at start-up, before controllers are validated or used.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/animation/BehaviourFields.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

class StateBehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>(const BehaviourFields&)>;

    static void Register(std::string_view name, Factory factory);
    template <class T> static void Register(std::string_view name) {
        static_assert(std::is_base_of_v<StateMachineBehaviour, T>, "a state behaviour derives from StateMachineBehaviour");
        Register(name, [](const BehaviourFields& fields) -> std::unique_ptr<StateMachineBehaviour> {
            if constexpr (std::is_constructible_v<T, const BehaviourFields&>) return std::make_unique<T>(fields);
            else return std::make_unique<T>();
        });
    }
    static void Unregister(std::string_view name);
    static bool Has(std::string_view name);
    // Null for an unknown name.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name, const BehaviourFields& fields);
};

}  // namespace engine
