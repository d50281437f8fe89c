#pragma once
// One price button of a fighter's unlock area.
namespace engine {
class GameObject;
class LocalizedText;
}  // namespace engine

struct ButtonPrice {
    engine::GameObject* objParent = nullptr;
    engine::LocalizedText* txtPrice = nullptr;

    void SetActive_Object() const;
    void Disable_Object() const;
};
