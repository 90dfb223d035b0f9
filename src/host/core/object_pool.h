#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stack>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "host/core/base.h"

namespace Corvane {

/// Inactive copies of a template, made when the pool is made; it never grows. Main thread only.
class ScenePool {
public:
    ScenePool(std::string poolName, Engine::Ref<Engine::SceneObject> poolTemplate, int initCount,
              int maxSize, Engine::Ref<Engine::Transform> pool);

    /// The top object, activated; nothing, after a warning, when none is left.
    Engine::Ref<Engine::SceneObject> NextAvailableObject();
    /// Takes `po` back when `pool` is this pool's name; else logs an error naming this pool.
    void ReturnObjectToPool(const std::string& pool, const Engine::Ref<Engine::SceneObject>& po);

    int maxSize;  ///< Kept; nothing reads it.
    int poolSize;
    std::string poolName;
    Engine::WeakRef<Engine::Transform> poolRoot;
    Engine::Ref<Engine::SceneObject> poolTemplate;
    std::stack<Engine::WeakRef<Engine::SceneObject>> availableObjStack;

private:
    void AddObjectToPool(Engine::SceneObject& object);
};

/// How a scene describes a pool it wants; nothing reads it yet.
struct PoolInfo {
    std::string poolName;
    Engine::Ref<Engine::SceneObject> poolTemplate;  ///< Its template.
    int poolSize = 0;
    bool fixedSize = false;
};

/// Named pools of scene objects under the object "ObjectPool", a child of the manager's own.
class ObjectPoolManager final : public Manager {
public:
    Engine::Transform& PoolRootObject();

    /// Replaces a pool of the same name.
    ScenePool& CreatePool(const std::string& poolName, int initSize, int maxSize,
                          const Engine::Ref<Engine::SceneObject>& poolTemplate);
    ScenePool* GetPool(const std::string& poolName);
    /// Nothing, after a log line, when the pool is unknown or empty.
    Engine::Ref<Engine::SceneObject> Get(const std::string& poolName);
    void Release(const std::string& poolName, const Engine::Ref<Engine::SceneObject>& go);

private:
    Engine::WeakRef<Engine::Transform> m_PoolRootObject;
    std::map<std::string, Engine::Ref<Engine::Object>> m_ObjectPools;  ///< Nothing uses it.
    std::map<std::string, std::unique_ptr<ScenePool>> m_ScenePools;
};

/// A stack of plain objects with actions on taking and giving back.
template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    ObjectPool(Action actionOnGet, Action actionOnRelease)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    int countAll = 0;  ///< Nothing changes it.
    int countInactive() const { return int(m_Stack.size()); }
    int countActive() const { return countAll - countInactive(); }

    /// Throws on an empty pool: it makes nothing.
    T Get() {
        if (m_Stack.empty()) throw Engine::Error("the object pool is empty");
        T element = std::move(m_Stack.top());
        m_Stack.pop();
        if (m_ActionOnGet) m_ActionOnGet(element);
        return element;
    }

    /// Pushes it even when it was the last released, after saying so.
    void Release(T element) {
        if (!m_Stack.empty() && m_Stack.top() == element) {
            Engine::Log::Error(
                "Internal error. Trying to destroy object that is already released to pool.");
        }
        if (m_ActionOnRelease) m_ActionOnRelease(element);
        m_Stack.push(std::move(element));
    }

private:
    std::stack<T> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
};

}  // namespace Corvane
