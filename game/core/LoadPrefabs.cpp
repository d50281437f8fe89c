/*
 * Requests one fixed template and keeps no hold on the result.
 */
#include "game/core/LoadPrefabs.h"

#include "engine/assets/AssetLoader.h"

void LoadPrefabs::LoadPrefabsTest() { engine::AssetLoader::Get().InstantiateAsync("NPC/78", nullptr); }
