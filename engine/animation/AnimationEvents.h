#pragma once
// Animation events by name: each component class registers its event methods
// in a table, and a clip event calls the method of that name on the
// components of the animator's object.
//
//     AnimationEvents::Register<Fighter>("Skill1", &Fighter::Skill1);          // void()
//     AnimationEvents::Register<Fighter>("EnterSkill2", &Fighter::EnterSkill2); // void(float)
//
// A method may take nothing, a float, an int, a std::string (by value or const
// reference), a std::string_view or the whole const AnimationEvent&; the
// event's argument of that type is passed. A derived class receives the events
// registered for its bases; registering a virtual method lets a derived class
// override it, and when a name is registered for a class and for one of its
// bases, the most derived registration is used. Names nobody registered are
// ignored.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class AnimationEvents {
public:
    // A class named for checks made without an object (the clip validator).
    struct ClassRef {
        std::string name;
        void (*thrower)() = nullptr;
        template <class T> static ClassRef Of(std::string displayName) {
            static_assert(std::is_base_of_v<Component, T>, "event receivers are components");
            return ClassRef{std::move(displayName), &Thrower<T>};
        }
    };

    template <class C> static void Register(std::string_view name, void (C::*method)()) {
        static_assert(std::is_base_of_v<Component, C>, "event receivers are components");
        Add(name, Make<C>([method](C& c, const AnimationEvent&) { (c.*method)(); }));
    }
    template <class C, class Arg> static void Register(std::string_view name, void (C::*method)(Arg)) {
        static_assert(std::is_base_of_v<Component, C>, "event receivers are components");
        using A = std::remove_cvref_t<Arg>;
        if constexpr (std::is_same_v<A, float>) {
            Add(name, Make<C>([method](C& c, const AnimationEvent& e) { (c.*method)(e.floatParameter); }));
        } else if constexpr (std::is_same_v<A, int>) {
            Add(name, Make<C>([method](C& c, const AnimationEvent& e) { (c.*method)(e.intParameter); }));
        } else if constexpr (std::is_same_v<A, std::string> || std::is_same_v<A, std::string_view>) {
            Add(name, Make<C>([method](C& c, const AnimationEvent& e) { (c.*method)(e.stringParameter); }));
        } else if constexpr (std::is_same_v<A, AnimationEvent>) {
            Add(name, Make<C>([method](C& c, const AnimationEvent& e) { (c.*method)(e); }));
        } else {
            static_assert(std::is_same_v<A, float>, "event methods take nothing, float, int, a string or the event");
        }
    }

    // Calls the event's method on every component of `target` that has it;
    // returns the number of calls (0 for an unknown name).
    static int Dispatch(GameObject& target, const AnimationEvent& event);
    // Whether this component would receive an event of that name.
    static bool Receives(const Component& component, std::string_view name);
    // Whether objects of the class (through it or a base) have that method.
    static bool ClassHas(const ClassRef& cls, std::string_view name);
    template <class T> static bool ClassHas(std::string_view name) { return ClassHas(ClassRef::Of<T>(""), name); }
    // Whether any class registered the name.
    static bool IsRegistered(std::string_view name);

    struct Entry {
        std::type_index type = typeid(void);
        bool (*matches)(const Component&) = nullptr;
        void (*thrower)() = nullptr;
        bool (*catches)(void (*thrower)()) = nullptr;  // thrower's class is this class or derives from it
        std::function<void(Component&, const AnimationEvent&)> invoke;
    };

private:
    template <class T> [[noreturn]] static void Thrower() { throw static_cast<T*>(nullptr); }
    template <class T> static bool Catches(void (*thrower)()) {
        try {
            thrower();
        } catch (T*) {
            return true;
        } catch (...) {
        }
        return false;
    }
    template <class C, class F> static Entry Make(F call) {
        Entry e;
        e.type = typeid(C);
        e.matches = [](const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; };
        e.thrower = &Thrower<C>;
        e.catches = &Catches<C>;
        e.invoke = [call](Component& c, const AnimationEvent& ev) {
            if (auto* t = dynamic_cast<C*>(&c)) call(*t, ev);
        };
        return e;
    }
    static void Add(std::string_view name, Entry entry);
};

}  // namespace engine
