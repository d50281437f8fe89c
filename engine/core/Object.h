#pragma once
// Base of every engine object, and Weak<T>: a reference that reads as null
// once its object is destroyed (static slots and registries use it).
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

namespace detail {
struct Life {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t GetInstanceID() const { return instanceId_; }
    bool IsAlive() const { return life_->alive; }
    // True once Destroy was requested (the object still works until the end of the frame).
    bool IsDestroying() const { return destroying_; }
    const std::shared_ptr<detail::Life>& LifeToken() const { return life_; }

protected:
    void MarkDead() { life_->alive = false; }
    friend class Runtime;
    friend class GameObject;
    bool destroying_ = false;

private:
    std::shared_ptr<detail::Life> life_;
    uint64_t instanceId_;
};

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* p) { Set(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Weak(const Weak<U>& o) { Set(o.Get()); }

    Weak& operator=(T* p) { Set(p); return *this; }
    Weak& operator=(std::nullptr_t) { Reset(); return *this; }

    T* Get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(const Weak& o) const { return Get() == o.Get(); }
    void Reset() { ptr_ = nullptr; life_.reset(); }

private:
    void Set(T* p) {
        ptr_ = p;
        if (p) life_ = static_cast<const Object*>(p)->LifeToken(); else life_.reset();
    }
    T* ptr_ = nullptr;
    std::shared_ptr<detail::Life> life_;
};

}  // namespace engine
