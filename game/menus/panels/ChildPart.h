#pragma once
// The object at a path below a component's object, and a part on it; null
// when either is missing (the parts a view finds by name are optional).
#include <string_view>

#include "engine/core/GameObject.h"

inline engine::GameObject* ChildObject(const engine::Component& root, std::string_view path) {
    engine::Transform* t = root.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

template <class T> T* ChildPart(const engine::Component& root, std::string_view path) {
    engine::GameObject* go = ChildObject(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}
