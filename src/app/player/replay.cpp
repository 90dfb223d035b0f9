#include "app/player/replay.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <mutex>
#include <sstream>
#include <utility>

#include "app/player/live_counts.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/device/input.h"
#include "engine/render/capture.h"
#include "engine/scene/application.h"
#include "engine/scene/task.h"
#include "engine/scene/time.h"

namespace App {
namespace {

using Kind = ReplayStep::Kind;
using Pointer = Engine::Input::PointerEvent;

/// How long a drag takes when the line does not say.
constexpr double dragSeconds = 0.25;

/// The time that screenshots took to write, not yet handed to the frame loop.
double writingSeconds = 0;

/// The replay's pointers, as the window gives them: the mouse, and one finger.
constexpr int mouse = -1, finger = 0;

void Send(int pointer, Pointer::Kind kind, Engine::Vector2 at, Engine::Vector2 delta = {}) {
    Engine::Input::Push(Pointer{kind, pointer, 0, at, delta});
}

/// The mouse comes over where it presses; a finger only touches there.
void Press(int pointer, Engine::Vector2 at) {
    if (pointer == mouse) Send(pointer, Pointer::Kind::Move, at);
    Send(pointer, Pointer::Kind::Down, at);
}

Engine::Task Tap(int pointer, Engine::Vector2 at) {
    Press(pointer, at);
    co_await Engine::NextFrame();
    Send(pointer, Pointer::Kind::Up, at);
}

void Key(Engine::Input::KeyEvent::Kind kind, std::string name, std::string text = {}) {
    Engine::Input::Push(Engine::Input::KeyEvent{kind, std::move(name), std::move(text)});
}

/// A drag moves an equal share of its way in each of its frames, as many as the frame rate gives
/// its time, so that a slow machine sees the same moves, only later, and no frame leaps ahead.
Engine::Task Drag(int pointer, Engine::Vector2 from, Engine::Vector2 to, double seconds) {
    Press(pointer, from);
    const int rate = Engine::Application::TargetFrameRate();
    const int frames = std::max(1, int(std::ceil(seconds * (rate > 0 ? rate : 60))));
    Engine::Vector2 at = from;
    for (int frame = 1; frame <= frames; ++frame) {
        co_await Engine::NextFrame();
        const Engine::Vector2 next = Engine::Lerp(from, to, float(frame) / float(frames));
        Send(pointer, Pointer::Kind::Move, next, next - at);
        at = next;
    }
    co_await Engine::NextFrame();
    Send(pointer, Pointer::Kind::Up, to);
}

/// The log's lines that hold the text of one of the replay's `until` steps, from the replay's start
/// on: those steps wait for the game's own word, however many frames it takes, where a wait would
/// guess how long a machine takes. Only such lines are kept, and each step drops what it has read.
class Heard {
public:
    explicit Heard(std::vector<std::string> awaited)
        : awaited(std::move(awaited)), tap([this](Engine::Log::Level, std::string_view line) {
              if (std::ranges::any_of(this->awaited, [&](const auto& text) {
                      return line.find(text) != std::string_view::npos;
                  })) {
                  const std::lock_guard lock(mutex);
                  lines.emplace_back(line);
              }
          }) {}

    /// Whether a line that holds TEXT came after the one that the last take ended on; if so,
    /// the lines up to it are read.
    bool Take(const std::string& text) {
        const std::lock_guard lock(mutex);
        const auto found = std::ranges::find_if(
            lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
        if (found == lines.end()) return false;
        lines.erase(lines.begin(), found + 1);
        return true;
    }

private:
    const std::vector<std::string> awaited;
    std::mutex mutex;
    std::deque<std::string> lines;
    const Engine::Log::Tap tap;  // last, so that it stops hearing before the rest goes
};

Engine::Task Play(std::vector<ReplayStep> steps, std::unique_ptr<Heard> heard) {
    // Where each finger of `down`, `move` and `up` is.
    std::vector<std::pair<int, Engine::Vector2>> fingers;
    const auto where = [&](int id) -> Engine::Vector2& {
        for (auto& [known, at] : fingers) {
            if (known == id) return at;
        }
        return fingers.emplace_back(id, Engine::Vector2{}).second;
    };
    for (const ReplayStep& step : steps) {
        // Each step begins in a frame of its own, so that a press and a release never share one.
        co_await Engine::NextFrame();
        switch (step.kind) {
            case Kind::Wait: co_await Engine::Seconds(step.seconds); break;
            case Kind::Until:
                while (!heard->Take(step.text)) co_await Engine::NextFrame();
                break;
            case Kind::Tap: co_await Tap(mouse, step.from); break;
            case Kind::Touch: co_await Tap(finger, step.from); break;
            case Kind::Drag: co_await Drag(mouse, step.from, step.to, step.seconds); break;
            case Kind::Swipe: co_await Drag(finger, step.from, step.to, step.seconds); break;
            case Kind::FingerDown:
                where(step.finger) = step.from;
                Send(step.finger, Pointer::Kind::Down, step.from);
                break;
            case Kind::FingerMove: {
                Engine::Vector2& at = where(step.finger);
                Send(step.finger, Pointer::Kind::Move, step.from, step.from - at);
                at = step.from;
                break;
            }
            case Kind::FingerUp: Send(step.finger, Pointer::Kind::Up, where(step.finger)); break;
            case Kind::Type: Key(Engine::Input::KeyEvent::Kind::Text, "", step.text); break;
            case Kind::Key:
                Key(Engine::Input::KeyEvent::Kind::Down, step.text);
                co_await Engine::NextFrame();
                Key(Engine::Input::KeyEvent::Kind::Up, step.text);
                break;
            case Kind::Screenshot: {
                co_await Engine::EndOfFrame();
                const double start = Engine::Time::Realtime();
                Engine::Guard([&] { Engine::ScreenCapture::Save(step.text); });
                writingSeconds += Engine::Time::Realtime() - start;
                break;
            }
            case Kind::Counts: Engine::Log::Info("live: {}", Describe(MeasureLiveCounts())); break;
            case Kind::Quit: Engine::Application::Quit(step.status); co_return;
        }
    }
}

/// The words of a line after its command, as numbers.
std::vector<double> Numbers(std::istringstream& words) {
    std::vector<double> numbers;
    std::string word;
    while (words >> word) {
        std::size_t used = 0;
        double number = 0;
        try {
            number = std::stod(word, &used);
        } catch (const std::exception&) {
        }
        if (used != word.size() || !std::isfinite(number)) {
            throw Engine::Error("\"{}\" is not a number", word);
        }
        numbers.push_back(number);
    }
    return numbers;
}

ReplayStep ReadStep(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    const auto rest = [&] {
        std::string text;
        std::getline(words >> std::ws, text);
        return text;
    };
    const auto numbers = [&](std::size_t least, std::size_t most) {
        std::vector<double> given = Numbers(words);
        if (given.size() < least || given.size() > most) {
            throw Engine::Error("{} takes {} numbers", command,
                                least == most
                                    ? std::to_string(least)
                                    : std::to_string(least) + " or " + std::to_string(most));
        }
        return given;
    };
    ReplayStep step;
    if (command == "wait") {
        step.seconds = numbers(1, 1)[0];
        if (step.seconds < 0) throw Engine::Error("wait takes no time below 0");
    } else if (command == "tap" || command == "touch") {
        const auto n = numbers(2, 2);
        step = {command == "tap" ? Kind::Tap : Kind::Touch, {float(n[0]), float(n[1])}};
    } else if (command == "drag" || command == "swipe") {
        const auto n = numbers(4, 5);
        step = {command == "drag" ? Kind::Drag : Kind::Swipe,
                {float(n[0]), float(n[1])},
                {float(n[2]), float(n[3])},
                n.size() == 5 ? n[4] : dragSeconds};
        if (step.seconds < 0) throw Engine::Error("a {} takes no time below 0", command);
    } else if (command == "down" || command == "move" || command == "up") {
        const auto n = numbers(command == "up" ? 1 : 3, command == "up" ? 1 : 3);
        if (n[0] != std::floor(n[0]) || n[0] < 1 || n[0] > 9) {
            throw Engine::Error("{} takes a finger from 1 to 9 first", command);
        }
        step.kind = command == "down"   ? Kind::FingerDown
                    : command == "move" ? Kind::FingerMove
                                        : Kind::FingerUp;
        step.finger = int(n[0]);
        if (n.size() == 3) step.from = {float(n[1]), float(n[2])};
    } else if (command == "type" || command == "key" || command == "screenshot" ||
               command == "until") {
        step.kind = command == "type"    ? Kind::Type
                    : command == "key"   ? Kind::Key
                    : command == "until" ? Kind::Until
                                         : Kind::Screenshot;
        step.text = rest();
        // Its comment is gone, and so are the blanks before it.
        if (step.kind == Kind::Until) step.text.erase(step.text.find_last_not_of(" \t") + 1);
        if (step.text.empty()) throw Engine::Error("{} needs what follows it", command);
    } else if (command == "counts") {
        numbers(0, 0);
        step.kind = Kind::Counts;
    } else if (command == "quit") {
        const auto n = numbers(0, 1);
        step.kind = Kind::Quit;
        step.status = n.empty() ? 0 : int(n[0]);
    } else {
        throw Engine::Error("no command \"{}\"", command);
    }
    return step;
}

/// How often a `repeat` line may repeat its block, and how many steps a replay may come to.
constexpr int mostRepeats = 10000;
constexpr std::size_t mostSteps = 1000000;

/// The blocks a replay has open: where each began in the steps, and how often it repeats.
struct Block {
    std::size_t start;
    int times;
    int line;
};

int RepeatCount(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    const std::vector<double> n = Numbers(words);
    if (n.size() != 1 || n[0] != std::floor(n[0]) || n[0] < 1 || n[0] > mostRepeats) {
        throw Engine::Error("repeat takes a whole number from 1 to {}", mostRepeats);
    }
    return int(n[0]);
}

}  // namespace

std::vector<ReplayStep> ReadReplay(std::string_view text, std::string_view file) {
    std::vector<ReplayStep> steps;
    std::vector<Block> blocks;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (const std::size_t hash = line.find('#'); hash != std::string::npos) {
            // A comment, unless the line types or saves text that holds the sign.
            const std::string first = line.substr(0, line.find_first_of(" \t"));
            if (first != "type" && first != "screenshot") line.erase(hash);
        }
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (line.ends_with('\r')) line.pop_back();
        try {
            std::istringstream words(line);
            std::string command, more;
            words >> command;
            if (command == "repeat") {
                blocks.push_back({steps.size(), RepeatCount(line), number});
            } else if (command == "end") {
                if (words >> more) throw Engine::Error("end takes nothing after it");
                if (blocks.empty()) throw Engine::Error("end closes no repeat");
                const Block block = blocks.back();
                blocks.pop_back();
                const std::size_t size = steps.size() - block.start;
                if (block.start + size * std::size_t(block.times) > mostSteps) {
                    throw Engine::Error("the repeat makes too many steps");
                }
                steps.reserve(block.start + size * std::size_t(block.times));
                for (int round = 1; round < block.times; ++round) {
                    for (std::size_t i = 0; i < size; ++i) steps.push_back(steps[block.start + i]);
                }
            } else {
                steps.push_back(ReadStep(line));
            }
        } catch (const Engine::Error& error) {
            throw Engine::Error("{}:{}: {}", file, number, error.what());
        }
    }
    if (!blocks.empty()) {
        throw Engine::Error("{}:{}: the repeat has no end", file, blocks.back().line);
    }
    return steps;
}

void StartReplay(std::vector<ReplayStep> steps) {
    std::vector<std::string> awaited;
    for (const ReplayStep& step : steps) {
        if (step.kind == Kind::Until && std::ranges::find(awaited, step.text) == awaited.end()) {
            awaited.push_back(step.text);
        }
    }
    std::unique_ptr<Heard> heard;
    if (!awaited.empty()) heard = std::make_unique<Heard>(std::move(awaited));
    Engine::StartTask(Play(std::move(steps), std::move(heard)));
}

double TakeScreenshotSeconds() {
    return std::exchange(writingSeconds, 0.0);
}

}  // namespace App
