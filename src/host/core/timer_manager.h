#pragma once

#include <cstdint>
#include <vector>

#include "host/core/base.h"

namespace Corvane {

/// What a timer entry's target implements to be stepped.
class ITimerBehaviour {
public:
    virtual void TimerUpdate() = 0;

protected:
    ~ITimerBehaviour() = default;
};

/// One entry of the timer. Entries are compared by identity. Lua can hold one, not make one.
class TimerInfo final : public Engine::Object {
public:
    TimerInfo(std::string className, Engine::Object* target)
        : target(target), className(std::move(className)) {}

    std::int64_t tick = 0;  ///< Steps run so far.
    bool stop = false;
    bool delete_ = false;
    Engine::WeakRef<Engine::Object> target;
    std::string className;
};

/// A repeating step, on game time, that calls `TimerUpdate` on the targets of its entries. It
/// starts at `AppConst::TimerInterval` when the manager starts. Main thread only.
class TimerManager final : public Manager {
public:
    /// The list keeps its entries alive until they leave it.
    using Info = Engine::Ref<TimerInfo>;

    float Interval() const { return interval; }
    /// Does not change a repetition that runs.
    void SetInterval(float value) { interval = value; }

    /// Adds one more repetition every `value` seconds, the first step at once.
    void StartTimer(float value);
    /// Ends every repetition.
    void StopTimer();

    /// Appends the entry unless it is there already.
    void AddTimerEvent(const Info& info);
    /// Marks it to leave the list at the end of the next step.
    void RemoveTimerEvent(const Info& info);
    void StopTimerEvent(const Info& info);
    /// Cancels a removal that is still pending and lets a stopped entry step again.
    void ResumeTimerEvent(const Info& info);

    /// One step of every entry that is neither stopped nor removed. For the repetitions.
    void OnTimer();

    const std::vector<Info>& Objects() const { return objects; }

private:
    void Start() override;
    Engine::Task Repeat(float seconds);
    bool Holds(const Info& info) const;

    float interval = 0;
    std::vector<Info> objects;
    Engine::TaskScope repetitions;
};

}  // namespace Corvane
