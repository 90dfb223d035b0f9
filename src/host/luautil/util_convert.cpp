#include <chrono>
#include <cmath>
#include <limits>

#include "engine/base/convert.h"
#include "engine/base/error.h"
#include "engine/base/md5.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "host/luautil/util.h"

namespace Corvane::Util {
namespace {

using Engine::Value;

/// The value as a whole number, as the standard conversion gives it: half to even.
template <class Integer>
Integer ToWhole(const Value& value, std::string_view what) {
    constexpr auto low = double(std::numeric_limits<Integer>::min());
    constexpr auto high = double(std::numeric_limits<Integer>::max());
    switch (value.GetKind()) {
        case Value::Kind::Nil: return 0;
        case Value::Kind::Bool: return value.Flag() ? 1 : 0;
        case Value::Kind::Integer:
            if (value.Integer() < std::numeric_limits<Integer>::min() ||
                value.Integer() > std::numeric_limits<Integer>::max()) {
                break;
            }
            return Integer(value.Integer());
        case Value::Kind::Number: {
            const double rounded = std::nearbyint(value.Number());
            // The upper bound of int64 is not a double: 2^63 itself is out of range.
            if (!(rounded >= low && rounded < high + 1.0)) break;
            return Integer(rounded);
        }
        case Value::Kind::Text:
            if (const auto parsed = Engine::ParseInteger(Engine::Trim(value.Text()))) {
                return ToWhole<Integer>(Value(*parsed), what);
            }
            throw Engine::Error("\"{}\" is no whole number", value.Text());
        default: throw Engine::Error("a {} has no {} form", value.KindName(), what);
    }
    throw Engine::Error("{} is out of the range of {}", value.ToString(), what);
}

}  // namespace

int Int(const Value& value) {
    return ToWhole<int>(value, "Int");
}

std::int64_t Long(const Value& value) {
    return ToWhole<std::int64_t>(value, "Long");
}

/// The standard conversion to a 32-bit float: nothing is 0, a flag 1 or 0, numeric text is parsed,
/// and a number beyond the float's range is an infinity.
float Float(const Value& value) {
    double number = 0;
    switch (value.GetKind()) {
        case Value::Kind::Nil: break;
        case Value::Kind::Bool: number = value.Flag() ? 1 : 0; break;
        case Value::Kind::Number: number = value.Number(); break;
        case Value::Kind::Integer: number = double(value.Integer()); break;
        case Value::Kind::Text: {
            const auto parsed = Engine::ParseNumber(Engine::Trim(value.Text()));
            if (!parsed) throw Engine::Error("\"{}\" is no number", value.Text());
            number = *parsed;
            break;
        }
        default: throw Engine::Error("a {} has no Float form", value.KindName());
    }
    // What rounds past the largest float, by half its last place, is an infinity.
    constexpr double overflow = 0x1.ffffffp127;
    const float single = std::abs(number) >= overflow
                             ? (number < 0 ? -1 : 1) * std::numeric_limits<float>::infinity()
                             : float(number);
    // Widened first, so that 0.125f rounds to 0.12 and 0.375f to 0.38.
    return float(std::nearbyint(double(single) * 100.0) / 100.0);
}

int Random(int min, int max) {
    return Engine::Random::Range(min, max);
}

float Random(float min, float max) {
    return Engine::Random::Range(min, max);
}

std::string Uid(std::string_view uid) {
    const std::size_t last = uid.rfind('_');
    return std::string(last == std::string_view::npos ? uid : uid.substr(last + 1));
}

std::int64_t GetTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string GetCurrentTimestamp() {
    return std::to_string(GetTime());
}

std::string md5(std::string_view source) {
    return Engine::Md5::Of(source);
}

std::string md5file(const std::string& file) {
    try {
        return Engine::Md5::OfFile(file);
    } catch (const std::exception& error) {
        throw Engine::Error("md5file() fail, error:{}", error.what());
    }
}

}  // namespace Corvane::Util
