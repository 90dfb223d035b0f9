/*
 * Keeps named pools of inactive scene objects, so that callers borrow and return copies instead of
 * making new ones. A pool clones its template when constructed, hands the copies out from a stack
 * and takes them back under a root object shared by all pools. The manager finds pools by name and
 * makes that root on first use.
 */
#include "host/core/object_pool.h"

#include "engine/scene/instantiate.h"

namespace Corvane {

using Engine::Ref;
using Engine::SceneObject;

ScenePool::ScenePool(std::string poolName, Ref<SceneObject> poolTemplate, int initCount,
                     int maxSize, Ref<Engine::Transform> pool)
    : maxSize(maxSize),
      poolSize(initCount),
      poolName(std::move(poolName)),
      poolRoot(pool),
      poolTemplate(poolTemplate) {
    // A count of 3 makes three copies; zero or less makes none, and the first request then gets
    // null.
    for (int i = 0; i < initCount; ++i) {
        const Ref<SceneObject> copy = Engine::Instantiate(*poolTemplate);
        AddObjectToPool(*copy);
    }
}

void ScenePool::AddObjectToPool(SceneObject& object) {
    object.SetActive(false);
    // The last object returned is the first handed out. Return an object once per loan: a second
    // entry would give it to two borrowers.
    availableObjStack.push(&object);
    object.SetParent(&poolRoot->Owner(), Engine::Keep::Local);
}

Ref<SceneObject> ScenePool::NextAvailableObject() {
    // Objects destroyed while pooled are passed over.
    while (!availableObjStack.empty() && !availableObjStack.top()) availableObjStack.pop();
    if (availableObjStack.empty()) {
        Engine::Log::Warning("No object available & cannot grow pool: " + poolName);
        return nullptr;
    }
    const Ref<SceneObject> object = availableObjStack.top();
    availableObjStack.pop();
    object->SetActive(true);
    // The object is active but still a child of the pool's root until the caller moves it.
    return object;
}

void ScenePool::ReturnObjectToPool(const std::string& pool, const Ref<SceneObject>& po) {
    if (pool == poolName) {
        // Dereferences the object, so it must not be null.
        AddObjectToPool(*po);
    } else {
        Engine::Log::Error("Trying to add object to incorrect pool {} ", poolName);
    }
}

Engine::Transform& ObjectPoolManager::PoolRootObject() {
    // Also makes a new root when the former one is gone.
    if (!m_PoolRootObject) {
        const Ref<SceneObject> root = SceneObject::Create("ObjectPool", &Owner());
        root->GetTransform().SetLocalScale({1, 1, 1});
        root->GetTransform().SetLocalPosition({0, 0, 0});
        m_PoolRootObject = &root->GetTransform();
    }
    return *m_PoolRootObject;
}

ScenePool& ObjectPoolManager::CreatePool(const std::string& poolName, int initSize, int maxSize,
                                         const Ref<SceneObject>& poolTemplate) {
    auto pool =
        std::make_unique<ScenePool>(poolName, poolTemplate, initSize, maxSize, &PoolRootObject());
    ScenePool& made = *pool;
    // An existing pool of this name is destroyed here, so references to it must not be used
    // afterwards.
    m_ScenePools[poolName] = std::move(pool);
    return made;
}

ScenePool* ObjectPoolManager::GetPool(const std::string& poolName) {
    const auto found = m_ScenePools.find(poolName);
    return found == m_ScenePools.end() ? nullptr : found->second.get();
}

Ref<SceneObject> ObjectPoolManager::Get(const std::string& poolName) {
    ScenePool* pool = GetPool(poolName);
    if (!pool) {
        Engine::Log::Error("Invalid pool name specified: " + poolName);
        return nullptr;
    }
    Ref<SceneObject> result = pool->NextAvailableObject();
    // An exhausted pool logs twice, once in the pool and once here.
    if (!result) {
        Engine::Log::Warning("No object available in pool. Consider setting fixedSize to false.: " +
                             poolName);
    }
    return result;
}

void ObjectPoolManager::Release(const std::string& poolName, const Ref<SceneObject>& go) {
    if (ScenePool* pool = GetPool(poolName)) {
        // The name that found the pool is the one it was made with, so its mismatch error arises
        // only in direct calls to the pool.
        pool->ReturnObjectToPool(poolName, go);
    } else {
        Engine::Log::Warning("No pool available with name: " + poolName);
    }
}

}  // namespace Corvane
