#include "engine/scene/behaviour.h"

#include "engine/base/error.h"
#include "engine/base/global.h"

namespace Engine {
namespace {

/// Leaving makes a gap, closed before the next pass, so that steps may enable and disable freely.
struct StepList {
    std::vector<Behaviour*> members;
    bool hasGaps = false;
};

/// How many members ahead a step fetches the first two cache lines of, where each begins with
/// what its step reads.
constexpr std::size_t fetchAhead = 8;

StepList& ListOf(Behaviour::Step step) {
    return Global<std::array<StepList, 4>>()[int(step)];
}

}  // namespace

void Behaviour::SetEnabled(bool isEnabled) {
    enabled = isEnabled;
    RefreshActivity();
}

TaskHandle Behaviour::StartTask(Task task) {
    return finished ? TaskHandle() : tasks.Start(std::move(task));
}

void Behaviour::RefreshActivity() {
    const auto isActive = [this] { return !IsDying() && Owner().ActiveInHierarchy(); };
    if (!awake && isActive()) {
        awake = true;
        Guard([this] { Awake(); });
    }
    if (running == (enabled && isActive())) return;
    running = !running;
    if (running) {
        JoinSteps();
        Guard([this] { OnEnable(); });
    } else {
        for (int step = 0; step < stepCount; ++step) Leave(Step(step));
        Guard([this] { OnDisable(); });
    }
}

void Behaviour::Finish() {
    if (std::exchange(finished, true)) return;
    if (awake) Guard([this] { OnDestroy(); });
    tasks.StopAll();
}

void Behaviour::JoinSteps() {
    if (places[int(Step::Start)] != forgone) return Join(Step::Start);
    for (const Step step : {Step::FixedUpdate, Step::Update, Step::LateUpdate}) Join(step);
}

void Behaviour::Join(Step step) {
    int& place = places[int(step)];
    if (place != unlisted) return;
    std::vector<Behaviour*>& members = ListOf(step).members;
    place = static_cast<int>(members.size());
    members.push_back(this);
}

void Behaviour::Leave(Step step) {
    int& place = places[int(step)];
    if (place < 0) return;
    StepList& list = ListOf(step);
    list.members[std::exchange(place, unlisted)] = nullptr;
    list.hasGaps = true;
}

void Behaviour::Forgo(Step step) {
    Leave(step);
    places[int(step)] = forgone;
}

void Behaviour::JoinStep(Step step) {
    int& place = places[int(step)];
    if (place != forgone) return;
    place = unlisted;
    // Before its start, or while disabled, `JoinSteps` joins it when the time comes.
    if (running && places[int(Step::Start)] == forgone) Join(step);
}

void Behaviour::RunAll(Step step) {
    StepList& list = ListOf(step);
    if (std::exchange(list.hasGaps, false)) {
        std::erase(list.members, nullptr);
        for (int place = 0; Behaviour * member : list.members) member->places[int(step)] = place++;
    }
    for (std::size_t i = 0, count = list.members.size(); i < count; ++i) {
        // The members lie anywhere in memory: fetch those a few places ahead while this one runs.
        if (i + fetchAhead < count) {
            if (const auto* ahead = reinterpret_cast<const char*>(list.members[i + fetchAhead])) {
                __builtin_prefetch(ahead);
                __builtin_prefetch(ahead + 64);
            }
        }
        Behaviour* member = list.members[i];
        if (!member) continue;
        Guard([member, step] {
            switch (step) {
                case Step::Start:
                    member->Forgo(Step::Start);
                    member->JoinSteps();
                    return member->Start();
                case Step::FixedUpdate: return member->FixedUpdate();
                case Step::Update: return member->Update();
                case Step::LateUpdate: return member->LateUpdate();
            }
        });
    }
}

}  // namespace Engine
