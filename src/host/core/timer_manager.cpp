#include "host/core/timer_manager.h"

#include <algorithm>

#include "host/core/app_const.h"

namespace Corvane {

void TimerManager::Start() {
    StartTimer(float(AppConst::TimerInterval));
}

void TimerManager::StartTimer(float value) {
    interval = value;
    repetitions.Start(Repeat(value));
}

void TimerManager::StopTimer() {
    repetitions.StopAll();
}

Engine::Task TimerManager::Repeat(float seconds) {
    while (true) {
        OnTimer();
        // A repetition of 0 or less steps once a frame, not forever within one.
        co_await Engine::Seconds(std::max(seconds, 0.0f));
    }
}

void TimerManager::OnTimer() {
    if (objects.empty()) return;
    // A target may add or remove entries while it steps: walk a copy.
    const std::vector<Info> entries = objects;
    for (const Info& info : entries) {
        if (!Holds(info) || info->delete_ || info->stop) continue;
        auto* target = dynamic_cast<ITimerBehaviour*>(info->target.Get());
        if (!target) continue;
        target->TimerUpdate();
        ++info->tick;
    }
    for (auto at = objects.size(); at-- > 0;) {
        if (objects[at]->delete_) objects.erase(objects.begin() + long(at));
    }
}

bool TimerManager::Holds(const Info& info) const {
    return info && std::ranges::any_of(objects, [&](const Info& each) { return each == info; });
}

void TimerManager::AddTimerEvent(const Info& info) {
    if (info && !Holds(info)) objects.push_back(info);
}

void TimerManager::RemoveTimerEvent(const Info& info) {
    if (Holds(info)) info->delete_ = true;
}

void TimerManager::StopTimerEvent(const Info& info) {
    if (Holds(info)) info->stop = true;
}

void TimerManager::ResumeTimerEvent(const Info& info) {
    if (!Holds(info)) return;
    // A removal that the next step has not carried out is cancelled; a stopped entry stays stopped.
    info->delete_ = false;
}

}  // namespace Corvane
